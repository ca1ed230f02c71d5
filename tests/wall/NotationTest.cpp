// The wall notation: which span texts pass the check and which cell each makes.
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
    struct Case {
        const wchar_t* text;
        const wchar_t* category;
        int accepted;
        bool cell;
        int count;
        const char* grade;
        double diameter;
        int spacing;
    };
    const Case cases[] = {
        {L"2C12@200", L"1", 1, true, 2, "C", 12, 200},
        {L"C12", L"1", 1, true, 0, "C", 12, 0},
        {L"C12-200", L"2", 1, true, 0, "C", 12, 200},
        {L"C12 -200", L"3", 1, true, 0, "C", 12, 200},
        {L"C12.5@150", L"1", 1, true, 0, "C", 12.5, 150},
        {L"A6@600*600", L"5", 1, true, 0, "A", 6, 600},
        {L"A6", L"5", 1, false, 0, "", 0, 0},             // ties need a spacing
        {L"N2C12@200", L"1", 1, true, 2, "C", 12, 200}, // the prefix is not part of the cell
        {L"C10@100(4)/200(2)", L"1", 1, true, 0, "C", 10, 100},
        {L"0", L"1", 1, false, 0, "", 0, 0},
        {L"", L"1", 1, false, 0, "", 0, 0},
        {L"c12@200", L"1", 0, false, 0, "", 0, 0},
        {L"C12@200x", L"1", 0, false, 0, "", 0, 0},
        {L"C12@200", L"8", 1, false, 0, "", 0, 0},
        {L"C12@200", L"9", 1, false, 0, "", 0, 0},
        {L"C12@200", L"12", 1, false, 0, "", 0, 0},
        // A spacing beyond the int range fails the check; read alone it saturates.
        {L"C12@99999999999", L"1", 0, true, 0, "C", 12, 2147483647},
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
        CJLQAnalyse::CJLQ_Matrix matrix;
        for (int i = 0; i < items.GetSize(); ++i) matrix.AddItem(0, 0, items.GetAt(i), &ctx);
        ASSERT_EQ(c.cell ? 1u : 0u, matrix.m_cells.size()) << trace;
        if (!c.cell) continue;
        const CJLQAnalyse::CJLQ_MatrixCell* cell = matrix.m_cells[0];
        EXPECT_EQ(c.count, cell->m_nCount) << trace;
        EXPECT_EQ(c.grade, U(cell->m_strGrade)) << trace;
        EXPECT_FLOAT_EQ(static_cast<float>(c.diameter), cell->m_fDiameter) << trace;
        EXPECT_EQ(c.spacing, cell->m_nSpacing) << trace;
        EXPECT_EQ(c.spacing, cell->m_nSpacing2) << trace;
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
