// The wall notation: which span texts pass the check and which cell each makes.
#include <algorithm>
#include <string>
#include <vector>

#include "tavrin/CCalcReport.h"
#include "wall/CJLQAnalyse.h"
#include "wall/CJLQ_CRegularExp.h"
#include "wall/WallFixture.h"

using namespace walltest;

namespace {
class WallNotation : public WallFixture
{
};
} // namespace

TEST_F(WallNotation, TextsCategoriesAndCells)
{
    // A text of the wall's notation makes its category's cell; what the cell
    // does not read is named: the spans other than 6 and 7 take their count
    // from "GJGS", only ties read a second spacing (after "*", their rows'
    // spacing), and no category reads a mark or legs. A tie without a
    // spacing makes no cell: it is reported with its span's field.
    struct Case {
        const wchar_t* text;
        const wchar_t* category;
        int accepted;
        bool cell;
        int count;
        const char* grade;
        double diameter;
        int spacing;
        int spacing2;
        const char* reported;           // what the span's line says after the value; null: nothing
        std::vector<std::string> named; // each "... is not read by this item"
    };
    const std::string notRead = " is not read by this item";
    const std::string fromRows = notRead + ": its count comes from GJGS";
    const Case cases[] = {
        {L"C12@200", L"1", 1, true, 0, "C", 12, 200, 200, nullptr, {}},
        {L"C12", L"1", 1, true, 0, "C", 12, 0, 0, nullptr, {}},
        {L"C12-200", L"2", 1, true, 0, "C", 12, 200, 200, nullptr, {}},
        {L"C12 -200", L"3", 1, true, 0, "C", 12, 200, 200, nullptr, {}},
        {L"C12.5@150", L"1", 1, true, 0, "C", 12.5, 150, 150, nullptr, {}},
        {L"2C12@200", L"7", 1, true, 2, "C", 12, 200, 200, nullptr, {}},
        {L"3C16", L"6", 1, true, 3, "C", 16, 0, 0, nullptr, {}},
        {L"A6@600*600", L"5", 1, true, 0, "A", 6, 600, 600, nullptr, {}},
        {L"A6@600*900", L"5", 1, true, 0, "A", 6, 600, 900, nullptr, {}},
        {L"A6@600", L"5", 1, true, 0, "A", 6, 600, 600, nullptr, {}},
        // A count named stays in the cell as read; its runs are handed none (below).
        {L"2C12@200", L"1", 1, true, 2, "C", 12, 200, 200, nullptr, {"the count 2" + fromRows}},
        {L"20C14", L"3", 1, true, 20, "C", 14, 0, 0, nullptr, {"the count 20" + fromRows}},
        {L"20A6", L"5", 1, false, 0, "", 0, 0, 0, "its item counts its bars from a spacing, and the text gives none", {}},
        {L"A6", L"5", 1, false, 0, "", 0, 0, 0, "its item counts its bars from a spacing, and the text gives none", {}},
        {L"C14@200/300", L"3", 1, true, 0, "C", 14, 200, 200, nullptr, {"the second spacing 300" + notRead}},
        {L"C12@200*300", L"1", 1, true, 0, "C", 12, 200, 200, nullptr, {"the spacing after \"*\" 300" + notRead}},
        {L"A6@600/600", L"5", 1, true, 0, "A", 6, 600, 600, nullptr, {"the second spacing 600" + notRead}},
        {L"C10@100(4)/200(2)", L"1", 1, true, 0, "C", 10, 100, 100, nullptr,
         {"the leg count (4)" + notRead, "the second spacing 200" + notRead,
          "the leg count of the second spacing (2)" + notRead}},
        {L"N2C12@200", L"7", 1, true, 2, "C", 12, 200, 200, nullptr, {"the mark N" + notRead}},
        {L"0", L"1", 1, false, 0, "", 0, 0, 0, nullptr, {}},
        {L"", L"1", 1, false, 0, "", 0, 0, 0, nullptr, {}},
        {L"c12@200", L"1", 0, false, 0, "", 0, 0, 0, nullptr, {}},
        {L"C12@200x", L"1", 0, false, 0, "", 0, 0, 0, nullptr, {}},
        {L"C12@200", L"8", 1, false, 0, "", 0, 0, 0, nullptr, {}},
        {L"C12@200", L"9", 1, false, 0, "", 0, 0, 0, nullptr, {}},
        {L"C12@200", L"12", 1, false, 0, "", 0, 0, 0, nullptr, {}},
        // A spacing beyond the int range fails the check; read alone it saturates.
        {L"C12@99999999999", L"1", 0, true, 0, "C", 12, 2147483647, 2147483647, nullptr, {}},
    };
    for (const Case& c : cases) {
        auto access = Access(3002);
        AddSpan(access.get(), {{L"GJXX", c.text}, {L"GJLB", c.category}});
        CBizContext_JLQ ctx;
        ctx.Attach(access.get());
        CJLQ_CRegularExp parser(&ctx);
        const std::string trace = U(c.text) + " / " + U(c.category);
        EXPECT_EQ(c.accepted, parser.Check(0)) << trace;
        CStringArray items;
        parser.Split(0, 0, items);
        CCalcReport::Instance()->Reset();
        CJLQAnalyse::CJLQ_Matrix matrix;
        for (int i = 0; i < items.GetSize(); ++i) matrix.AddItem(0, 0, items.GetAt(i), &ctx);
        const std::vector<CString>& said = CCalcReport::Instance()->GetInputErrorTexts();
        if (c.reported) {
            ASSERT_EQ(1u, said.size()) << trace;
            EXPECT_EQ("input row 1, GJXX = \"" + U(c.text) + "\": not a bar text of its item's form: " + c.reported,
                      U(said[0]))
                << trace;
        } else if (c.category != std::wstring(L"12")) {
            EXPECT_TRUE(said.empty()) << trace;
        }
        std::vector<std::string> named;
        for (const CString& line : CCalcReport::Instance()->GetUnread())
            named.push_back(U(line).substr(("input row 1, GJXX = \"" + U(c.text) + "\": ").size()));
        EXPECT_EQ(c.named, named) << trace;
        ASSERT_EQ(c.cell ? 1u : 0u, matrix.m_cells.size()) << trace;
        if (!c.cell) continue;
        const CJLQAnalyse::CJLQ_MatrixCell* cell = matrix.m_cells[0];
        EXPECT_EQ(c.count, cell->m_nCount) << trace;
        // A count named reaches no run; a count read does.
        const bool countNamed = std::any_of(c.named.begin(), c.named.end(),
                                            [](const std::string& n) { return n.rfind("the count ", 0) == 0; });
        EXPECT_EQ(countNamed ? 0 : c.count, cell->HandedCount()) << trace;
        EXPECT_EQ(c.grade, U(cell->m_strGrade)) << trace;
        EXPECT_FLOAT_EQ(static_cast<float>(c.diameter), cell->m_fDiameter) << trace;
        EXPECT_EQ(c.spacing, cell->m_nSpacing) << trace;
        EXPECT_EQ(c.spacing2, cell->m_nSpacing2) << trace;
        EXPECT_EQ(0, cell->m_nSpan);
    }
}

TEST_F(WallNotation, LongTextsEndWithAClearAnswer)
{
    auto access = Access(3002);
    CString longDigits(L"C");
    for (int i = 0; i < 10000; ++i) longDigits += L'1';
    CString longJunk;
    for (int i = 0; i < 2000; ++i) longJunk += L"C12@";
    AddSpan(access.get(), {{L"GJXX", longDigits.GetString()}, {L"GJLB", L"1"}});
    AddSpan(access.get(), {{L"GJXX", longJunk.GetString()}, {L"GJLB", L"1"}});
    CBizContext_JLQ ctx;
    ctx.Attach(access.get());
    CJLQ_CRegularExp parser(&ctx);
    EXPECT_EQ(0, parser.Check(0));
    EXPECT_EQ(0, parser.Check(1));
    EXPECT_EQ("", U(parser.GetText(2)));
    EXPECT_EQ("", U(parser.GetText(-1)));
}
