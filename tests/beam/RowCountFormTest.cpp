// The row-count form ("6C25 4/2", "4C25+2C22 3/3"), read alike by every field
// that takes it: the mid-span and continuous bars, the bottom bars, the
// support bars, and the erection-bar check of the mid-span text, which must
// take what the others take.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>

#include "RecordingBeamContext.h"
#include "beam/CPF_LIANG_JLJRegularExp.h"
#include "beam/CPF_LIANG_KZJRegularExp.h"
#include "beam/CPF_LIANG_STCJRegularExp.h"
#include "beam/CPF_LIANG_XBGJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"

using namespace beamtest;

namespace {

typedef std::vector<std::vector<std::string>> Rows; // items of rows 1..n

SpanRow Span(const wchar_t* column, const wchar_t* text)
{
    return {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"}, {L"A3", L"150"},
            {L"A4", L"150"},  {L"BG", L"3.0"},     {column, text}};
}

// The check of span 0 and, when it passes, the items of its rows.
template <class Parser>
bool Read(Parser& parser, Rows& rows)
{
    if (!parser.Check(0)) return false;
    for (int j = 1;; ++j) {
        CStringArray out;
        parser.GetRowItems(0, j, out);
        if (out.GetSize() == 0) break;
        std::vector<std::string> items;
        for (int i = 0; i < out.GetSize(); ++i) items.push_back(out[i].ToUtf8());
        rows.push_back(items);
    }
    return true;
}

class RowCountForm : public RecordingBeamFixture
{
public:
    RecordingBeamContext& Beam(int type, const std::vector<SpanRow>& spans,
                               const std::vector<std::pair<const wchar_t*, const wchar_t*>>& parms = {})
    {
        return MakeBeam(type, spans, parms);
    }
};

} // namespace

TEST_F(RowCountForm, EveryFieldOfTheFormReadsItsRowsAlike)
{
    struct Field
    {
        const char* name;
        std::function<bool(RowCountForm&, const wchar_t*, Rows&)> read;
    };
    const std::vector<Field> fields = {
        {"SBKZGJ",
         [](RowCountForm& f, const wchar_t* text, Rows& rows) {
             CPF_LIANG_KZJRegularExp parser(&f.Beam(111, {Span(L"SBKZGJ", text)}));
             return Read(parser, rows);
         }},
        {"stcj",
         [](RowCountForm& f, const wchar_t* text, Rows& rows) {
             CPF_LIANG_STCJRegularExp parser(&f.Beam(111, {Span(L"SBKZGJ", L"")}, {{L"stcj", text}}), L"stcj");
             return Read(parser, rows);
         }},
        {"xbtcj",
         [](RowCountForm& f, const wchar_t* text, Rows& rows) {
             CPF_LIANG_STCJRegularExp parser(&f.Beam(131, {Span(L"SBKZGJ", L"")}, {{L"xbtcj", text}}), L"xbtcj");
             return Read(parser, rows);
         }},
        {"XBGJ",
         [](RowCountForm& f, const wchar_t* text, Rows& rows) {
             CPF_LIANG_XBGJRegularExp parser(&f.Beam(111, {Span(L"XBGJ", text)}));
             return Read(parser, rows);
         }},
        {"SBZZZGJ",
         [](RowCountForm& f, const wchar_t* text, Rows& rows) {
             CPF_LIANG_ZZZFJRegularExp parser(&f.Beam(131, {Span(L"SBZZZGJ", text)}));
             return Read(parser, rows);
         }},
        // The erection bars read no item of the form; their check takes it.
        {"SBKZGJ (erection bars)",
         [](RowCountForm& f, const wchar_t* text, Rows& rows) {
             RecordingBeamContext& ctx = f.Beam(111, {Span(L"SBKZGJ", text)});
             CPF_LIANG_KZJRegularExp midSpan(&ctx);
             CPF_LIANG_JLJRegularExp erection(&ctx);
             Rows none;
             return Read(erection, none) && none.empty() && Read(midSpan, rows);
         }},
    };
    struct Case
    {
        const wchar_t* text;
        Rows rows; // empty: refused
    };
    const Case cases[] = {
        {L"6C25 4/2", {{"4C25"}, {"2C25"}}},
        {L"4C25+2C22 4/2", {{"4C25"}, {"2C22"}}},
        {L"4C25+2C22 3/3", {{"3C25"}, {"1C25", "2C22"}}},
        {L"2C25+2C22+2C20 1/4/1", {{"1C25"}, {"1C25", "2C22", "1C20"}, {"1C20"}}},
        // The rows take every bar written, at least one a row.
        {L"4C25+2C22 4/1", {}},
        {L"4C25+2C22 4/2/0", {}},
        {L"4C2 5", {}},
    };
    for (const Field& field : fields) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(field.name) + " = " + CString(c.text).ToUtf8());
            Rows rows;
            EXPECT_EQ(!c.rows.empty(), field.read(*this, c.text, rows));
            EXPECT_EQ(c.rows, rows);
        }
    }
}

// A span range stays with the one group that gives it; no group after it.
TEST_F(RowCountForm, TheContinuousBarsKeepASpanRangeOnEveryItem)
{
    struct Case
    {
        const wchar_t* text;
        Rows rows;
    };
    const Case cases[] = {
        {L"2-4C25[1-2] 3/1", {{"2-3C25[1-2]"}, {"2-1C25[1-2]"}}},
        {L"4C25[1-2]+2C22 4/2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(CString(c.text).ToUtf8());
        CPF_LIANG_STCJRegularExp parser(&MakeBeam(111, {Span(L"SBKZGJ", L""), Span(L"SBKZGJ", L"")}, {{L"stcj", c.text}}),
                                        L"stcj");
        Rows rows;
        EXPECT_EQ(!c.rows.empty(), Read(parser, rows));
        EXPECT_EQ(c.rows, rows);
    }
}
