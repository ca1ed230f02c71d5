// Stirrup texts: which form a text is read in, and the cells it becomes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GJRegularExp.h"

namespace {

typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell Cell;

struct Want
{
    int count, known1, known2, dense, dense2, spacing, denseLegs, legs2, legsType;
    const wchar_t* plus;
};

struct Case
{
    const wchar_t* text;
    int form;
    std::vector<Want> cells;
};

std::string U(const wchar_t* s) { return CString(s).ToUtf8(); }

TEST(StirrupNotation, TextsBecomeCellsOfTheirForm)
{
    const Case cases[] = {
        {L"", -1, {}},
        {L"C8@100/200(2)", 0, {{0, 0, 0, 100, 0, 200, 2, 2, 0, L"0"}}},
        // Legs written only after the second spacing hold for the dense zone too.
        {L"10C10@100/200(4)", 0, {{10, 10, 0, 100, 0, 200, 4, 4, 0, L"0"}}},
        {L"C8@100(4)/200", 0, {{0, 0, 0, 100, 0, 200, 4, 2, 0, L"0"}}},
        {L"C10@100(4-2)/200(4-2)", 0, {{0, 0, 0, 100, 0, 200, 4, 4, 2, L"0"}}},
        {L"C8@150(2)", 0, {{0, 0, 0, 150, 0, 0, 2, 2, 0, L"0"}}},
        {L"C8-100/200(2)", 0, {{0, 0, 0, 100, 0, 200, 2, 2, 0, L"0"}}},
        // A leading count of 0 is "not given".
        {L"0C10@100/200(2)", 0, {{0, 0, 0, 100, 0, 200, 2, 2, 0, L"0"}}},
        {L"C10@100(4)+C10@200(2)", 1,
         {{0, 0, 0, 100, 0, 0, 4, 2, 0, L"1"}, {0, 0, 0, 0, 0, 200, 2, 2, 0, L"1"}}},
        {L"C10@100(6-3)+C10@200(2)", 1,
         {{0, 0, 0, 100, 0, 0, 6, 2, 3, L"1"}, {0, 0, 0, 0, 0, 200, 2, 2, 0, L"1"}}},
        // Each zone of the "+" form has the legs written with it.
        {L"C10@100(2)+C10@200(4-1)", 1,
         {{0, 0, 0, 100, 0, 0, 2, 2, 0, L"1"}, {0, 0, 0, 0, 0, 200, 4, 4, 1, L"1"}}},
        // Three zones: the legs at the end hold for the whole text.
        {L"13C10@100/8C10@150/C10@200(4)", 2, {{0, 13, 8, 100, 150, 200, 4, 4, 0, L"0"}}},
        {L"20C10", 3, {{20, 0, 0, 0, 0, 0, 2, 2, 0, L"0"}}},
    };
    CPF_LIANG_GJRegularExp parser(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(U(c.text));
        EXPECT_EQ(c.form, parser.GetPatternIndex(c.text));
        CPF_LIANG_GJAnalyse::CLIANG_GJMatrix matrix(nullptr, 0);
        CPF_LIANG_Analyse::CellArray added;
        matrix.AddCells(3, 2, c.text, added);
        ASSERT_EQ(c.cells.size(), static_cast<size_t>(matrix.GetSize()));
        ASSERT_EQ(c.cells.size(), static_cast<size_t>(added.GetSize()));
        for (int i = 0; i < matrix.GetSize(); ++i) {
            SCOPED_TRACE(i);
            const Want& w = c.cells[i];
            Cell* cell = matrix.Cell(i);
            EXPECT_EQ(cell, added[i]);
            EXPECT_EQ(w.count, cell->GetCount());
            EXPECT_EQ(w.known1, cell->m_nKnownDenseCount);
            EXPECT_EQ(w.known2, cell->m_nKnownDenseCount2);
            EXPECT_EQ(w.dense, cell->m_nDenseSpacing);
            EXPECT_EQ(w.dense2, cell->m_nDenseSpacing2);
            EXPECT_EQ(w.spacing, cell->m_nSpacing);
            EXPECT_EQ(w.denseLegs, cell->m_nDenseLegs);
            EXPECT_EQ(w.legs2, cell->m_nLegs2);
            EXPECT_EQ(w.legsType, cell->m_nLegsType);
            EXPECT_EQ(U(w.plus), cell->m_strPlus.ToUtf8());
            EXPECT_EQ(U(c.text).find(cell->GetText().ToUtf8()), U(c.text).find_first_of("ABCDEFG"));
            EXPECT_EQ(3, cell->GetRow());
            EXPECT_EQ(2, cell->GetSpan());
            EXPECT_EQ(2, cell->GetFirstSpan());
            EXPECT_EQ(2, cell->GetLastSpan());
        }
    }
}

TEST(StirrupNotation, CellTakesBarTextAndDiameter)
{
    CPF_LIANG_GJAnalyse::CLIANG_GJMatrix matrix(nullptr, 0);
    matrix.AddItem(0, 0, L"B6.5@100/200(2)");
    matrix.AddItem(0, 0, L"20C12");
    ASSERT_EQ(2, matrix.GetSize());
    EXPECT_EQ("B6.5", matrix.Cell(0)->GetText().ToUtf8());
    EXPECT_FLOAT_EQ(6.5f, matrix.Cell(0)->GetDiameter());
    EXPECT_EQ("C12", matrix.Cell(1)->GetText().ToUtf8());
    EXPECT_FLOAT_EQ(12.0f, matrix.Cell(1)->GetDiameter());
}

TEST(StirrupNotation, BadTextsAreRejectedAndMakeNoCell)
{
    const wchar_t* const bad[] = {
        L"C10@100/200(2", L"C10@100//200(2)", L"C10@100/200(2)(2)", L"C10@100/200(2-12)", L"c10@100/200(2)",
        L"H10@100/200(2)", L"C10@/200(2)", L"C10@100/(2)", L"13C10@100/8C12@150/C10@200(4)",
        L"C10@100(4)+C10@200", L"C10@100(4)+C10@200(2)+C10@150(2)", L"C8@100 (2)", L" ", L"C10＠100/200(2)",
        L"C10@100/200（2)",
        // A count with decimals, read before as its whole part.
        L"20.5C10",
        // Numbers the patterns accept but no stirrup can have.
        L"C10@0/200(2)", L"C10@100/0(2)", L"C10-0/200(2)", L"0C10", L"0.5C10", L"C10@100(0)/200(0)",
        L"C10@100(0)+C10@200(2)", L"C10@100(4)+C10@0(2)", L"13C10@100/8C10@0/C10@200(4)",
        L"13C10@100/8C10@150/C10@200(0)", L"C10@99999999999/200(2)", L"99999999999C10@100/200(2)",
        L"99999999999C10", L"C10@100(99999999999)/200(2)"};
    CPF_LIANG_GJRegularExp parser(nullptr);
    for (const wchar_t* text : bad) {
        SCOPED_TRACE(U(text));
        EXPECT_EQ(-1, parser.GetPatternIndex(text));
        CPF_LIANG_GJAnalyse::CLIANG_GJMatrix matrix(nullptr, 0);
        matrix.AddItem(0, 0, text);
        EXPECT_EQ(0, matrix.GetSize());
    }
    // Zero counts that mean "not given" stay valid, so does a legs type of 0.
    EXPECT_EQ(2, parser.GetPatternIndex(L"0C10@100/0C10@150/C10@200(4)"));
    EXPECT_EQ(0, parser.GetPatternIndex(L"C10@100(4-0)/200(4-0)"));
}

TEST(StirrupNotation, ParseItemDefaults)
{
    CPF_LIANG_GJRegularExp::Item item;
    ASSERT_EQ(1, CPF_LIANG_GJRegularExp::ParseItem(L"C8 -150", item));
    EXPECT_EQ(0, item.count);
    EXPECT_EQ(150, item.spacing);
    EXPECT_EQ(2, item.legs);
    EXPECT_EQ(0, item.legsType);
    ASSERT_EQ(1, CPF_LIANG_GJRegularExp::ParseItem(L"12A6.5@100(6-3)", item));
    EXPECT_EQ(12, item.count);
    EXPECT_EQ("A", item.grade.ToUtf8());
    EXPECT_EQ("6.5", item.diameter.ToUtf8());
    EXPECT_EQ(6, item.legs);
    EXPECT_EQ(3, item.legsType);
    EXPECT_EQ(0, CPF_LIANG_GJRegularExp::ParseItem(L"C8", item));
}

} // namespace
