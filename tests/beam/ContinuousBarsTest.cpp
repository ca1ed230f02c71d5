// Continuous bars of a whole beam ("stcj", "xbtcj").
#include <string>

#include "beam/CPF_LIANG_STCJRegularExp.h"
#include "beam/CPF_LIANG_TCJAnalyse.h"
#include "beam/RunFixture.h"
#include "platform/base/CParms.h"

using namespace beamtest;

namespace {

class ContinuousBars : public BeamFixture
{
protected:
    // The three-span fixture beam 6001 (spans numbered from 1) with the notation.
    CBizContext_PF_LIANG* WithNotation(const wchar_t* text, const wchar_t* parm = L"stcj")
    {
        CBizContext_PF_LIANG* ctx = Open(6001, 111);
        CParms* parms = m_access->GetParms();
        if (!parms->SetValue(parm, text)) parms->Add(parm, text);
        return ctx;
    }

    // Builds the matrix of the notation on beam 6001 and compares its runs.
    void ExpectRuns(const wchar_t* notation, const char* runs)
    {
        CBizContext_PF_LIANG* ctx = WithNotation(notation);
        CPF_LIANG_TCJAnalyse analysis(L"stcj");
        std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> matrix(analysis.BuildMatrix(ctx));
        ASSERT_NE(nullptr, matrix) << CString(notation).ToUtf8();
        EXPECT_EQ(runs, Describe(matrix.get())) << CString(notation).ToUtf8();
        EXPECT_EQ(nullptr, analysis.m_pMatrix); // handed to the caller
        for (BarRun* run : *matrix->GetCells()) EXPECT_EQ(run->GetText() == L"C25" ? 25.0f : 22.0f, run->GetDiameter());
    }

    // "span:row:count text" of every run, in matrix order.
    static std::string Describe(CPF_LIANG_Analyse::CLIANG_Matrix* matrix)
    {
        std::string out;
        for (BarRun* run : *matrix->GetCells()) {
            CString line;
            line.Format(L"%d-%d:%d:%d%s ", run->GetFirstSpan(), run->GetLastSpan(), run->GetRow(), run->GetCount(),
                        run->GetText().GetString());
            out += line.ToUtf8();
        }
        return out;
    }
};

} // namespace

TEST_F(ContinuousBars, RunsPerItemRowAndSpan)
{
    struct Case { const wchar_t* notation; const char* runs; };
    const Case cases[] = {
        {L"2C25+2C22", "0-0:1:2C25 0-0:1:2C22 1-1:1:2C25 1-1:1:2C22 2-2:1:2C25 2-2:1:2C22 "},
        {L"2C25/2C22", "0-0:1:2C25 0-0:2:2C22 1-1:1:2C25 1-1:2:2C22 2-2:1:2C25 2-2:2:2C22 "},
        {L"4C25 2/2", "0-0:1:2C25 0-0:2:2C25 1-1:1:2C25 1-1:2:2C25 2-2:1:2C25 2-2:2:2C25 "},
        {L"6C25 4/2", "0-0:1:4C25 0-0:2:2C25 1-1:1:4C25 1-1:2:2C25 2-2:1:4C25 2-2:2:2C25 "},
        // Shape prefixes and parentheses change nothing.
        {L"(2C25)+1-2C22", "0-0:1:2C25 0-0:1:2C22 1-1:1:2C25 1-1:1:2C22 2-2:1:2C25 2-2:1:2C22 "},
        {L"", ""},
    };
    for (const Case& c : cases) ExpectRuns(c.notation, c.runs);
}

TEST_F(ContinuousBars, ARangedItemAddsItsRunsOnce)
{
    struct Case { const wchar_t* notation; const char* runs; };
    const Case cases[] = {
        // Spans are numbered from 1 on this beam.
        {L"2C25[1-2] 2", "0-0:1:2C25 1-1:1:2C25 "},
        {L"4C25[2-3] 2/2", "1-1:1:2C25 1-1:2:2C25 2-2:1:2C25 2-2:2:2C25 "},
        {L"4C25[3-3] 3/1", "2-2:1:3C25 2-2:2:1C25 "},
    };
    for (const Case& c : cases) ExpectRuns(c.notation, c.runs);
}

TEST_F(ContinuousBars, BadNotationsFailAtTheFirstSpan)
{
    const wchar_t* const bad[] = {
        L"2C25 X",
        L"2C25[1-2]",            // a range needs the row counts
        L"2C25[3-2] 2",          // backwards
        L"2C25[1-4] 2",          // past the last span
        L"2C25[0-1] 2",          // before the first span (numbered from 1)
        L"99999999999C25",       // a count no int holds
        L"2C25[1-99999999999] 2",
        L"8C25 99999999999/2",
    };
    for (const wchar_t* text : bad) {
        for (const wchar_t* parm : {L"stcj", L"xbtcj"}) {
            CBizContext_PF_LIANG* ctx = WithNotation(text, parm);
            CPF_LIANG_TCJAnalyse analysis(parm);
            EXPECT_EQ(nullptr, std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix>(analysis.BuildMatrix(ctx)))
                << CString(text).ToUtf8();
            EXPECT_EQ(L"第1跨，上通长筋格式不正确", analysis.m_strErrorInfo) << CString(text).ToUtf8();
        }
    }
}

TEST_F(ContinuousBars, ABeamWithoutSpansOrNotation)
{
    CBizContext_PF_LIANG* ctx = Open(6005, 111);
    CParms* parms = m_access->GetParms();
    parms->Add(L"stcj", L"2C25 X");
    CPF_LIANG_TCJAnalyse analysis(L"stcj");
    EXPECT_EQ(1, analysis.CheckNotation(ctx));
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> matrix(analysis.BuildMatrix(ctx));
    ASSERT_NE(nullptr, matrix);
    EXPECT_EQ(0, matrix->GetCells()->GetSize());

    // An absent parameter reads as empty and is valid.
    ctx = Open(6001, 111);
    CPF_LIANG_TCJAnalyse bottom(L"xbtcj");
    EXPECT_EQ(1, bottom.CheckNotation(ctx));
    EXPECT_TRUE(bottom.m_strErrorInfo.IsEmpty());
}

TEST_F(ContinuousBars, ParserRowsAndItems)
{
    CBizContext_PF_LIANG* ctx = WithNotation(L"2C25+(2C22)/3C20");
    CPF_LIANG_STCJRegularExp parser(ctx, L"stcj");
    EXPECT_EQ(0, parser.GetPatternIndex(parser.GetSpanText(0)));
    EXPECT_EQ(L"", parser.GetSpanText(3));
    EXPECT_EQ(L"", parser.GetSpanText(-1));
    EXPECT_EQ(2, parser.GetRowCount(1));
    EXPECT_EQ(0, parser.GetRowCount(5));
    CStringArray items;
    parser.GetRowItems(0, 1, items);
    ASSERT_EQ(2, items.GetSize());
    EXPECT_EQ(L"(2C22)", items[1]);
    items.RemoveAll();
    parser.GetRowItems(0, 2, items);
    ASSERT_EQ(1, items.GetSize());
    EXPECT_EQ(L"3C20", items[0]);

    ctx = WithNotation(L"1-6C25[1-3] 4/2");
    CPF_LIANG_STCJRegularExp distributed(ctx, L"stcj");
    EXPECT_EQ(1, distributed.GetPatternIndex(distributed.GetSpanText(0)));
    items.RemoveAll();
    distributed.GetRowItems(0, 2, items);
    ASSERT_EQ(1, items.GetSize());
    EXPECT_EQ(L"1-2C25[1-3]", items[0]);
    items.RemoveAll();
    distributed.GetRowItems(0, 3, items);
    EXPECT_EQ(0, items.GetSize());
}
