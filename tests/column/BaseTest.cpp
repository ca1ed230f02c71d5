// Floor-by-floor arrangement of column bar cells, on small columns.
#include <gtest/gtest.h>

#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CellDescription.h"
#include "column/RecordingColumnContext.h"
#include "platform/base/CParms.h"

namespace {

using tavrintest::Describe;
using tavrintest::FloorRow;
using Lines = std::vector<std::string>;

class ColumnBase : public tavrintest::ColumnFixture
{
protected:
    // A column of the given B-side texts (floor numbers from firstXh), started.
    CPF_KJZHU_BZJAnalyse& Texts(std::vector<const wchar_t*> texts, int firstXh = 1, int method = 1, int type = 211,
                                bool foundation = false)
    {
        std::vector<tavrintest::ColumnRow> rows;
        for (size_t i = 0; i < texts.size(); ++i) rows.push_back(FloorRow(firstXh + static_cast<int>(i), texts[i]));
        Column(type, method, rows);
        if (foundation) access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        return Build();
    }
    CPF_KJZHU_BZJAnalyse& Build()
    {
        Start();
        m_analysis = std::make_unique<CPF_KJZHU_BZJAnalyse>(&context());
        m_analysis->BuildCells(&context());
        return *m_analysis;
    }
    Lines Cells() const { return Describe(m_analysis->Cells()); }

    std::unique_ptr<CPF_KJZHU_BZJAnalyse> m_analysis;

    void TearDown() override
    {
        m_analysis.reset();
        ColumnFixture::TearDown();
    }
};

TEST_F(ColumnBase, TopFloorOuterBarsSplitAtSixtyFivePerCent)
{
    const struct
    {
        const wchar_t* top;
        Lines expected;
    } cases[] = {
        // quota 5 of 7: the first cell whole, the second split 1 + 2
        {L"#4B25+3B22", {"1:B25x4 # mg11", "1:B22x2 # mg12", "1:B22x1 # mg11"}},
        // 65 per cent of 6 is 3.9: 4 and 2
        {L"#6B25", {"1:B25x2 # mg12", "1:B25x4 # mg11"}},
        // the quota used up exactly: a group-11 part of no bars, removed later
        {L"#4B25+2B22", {"1:B25x4 # mg11", "1:B22x2 # mg12", "1:B22x0 # mg11"}},
        // no outer bars: nothing changes
        {L"4B25+2B22", {"1:B25x4", "1:B22x2"}},
    };
    for (const auto& c : cases)
    {
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25", c.top});
        a.SplitTopFloorOuterBars(&context(), 1);
        const Lines cells = Cells();
        EXPECT_EQ(c.expected, Lines(cells.begin() + 1, cells.end())) << CString(c.top).ToUtf8();
        m_analysis.reset();
    }
}

TEST_F(ColumnBase, ExtraBarsBetweenFloors)
{
    {
        // The floor below has more: its surplus becomes main-bar-named dowels at the end.
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25+2B22", L"4B25", L"4B25"});
        a.CompareFloorCounts(&context());
        EXPECT_EQ((Lines{"0:B25x4", "0:B22x0", "1:B25x4", "2:B25x4", "0:B22x2 cj zj e1"}), Cells());
    }
    {
        // The floor above has more: dowels for its extra bars, the upper cells keep theirs.
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25", L"4B25+2B22", L"4B25+2B22"});
        a.CompareFloorCounts(&context());
        EXPECT_EQ((Lines{"0:B25x4", "1:B25x4", "1:B22x2", "2:B25x4", "2:B22x2", "1:B22x2 cj e2"}), Cells());
    }
    {
        // Nothing above on the floor: every bar below is extra.
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25", L"", L"4B25"});
        a.CompareFloorCounts(&context());
        EXPECT_EQ((Lines{"0:B25x4 e1", "2:B25x4"}), Cells());
    }
}

TEST_F(ColumnBase, SectionChangeBetweenFloorsByMethod)
{
    for (int method : {1, 2})
    {
        Column(211, method,
               {FloorRow(1, L"4B25"), FloorRow(2, L"4B25+2B22", L"500*500"), FloorRow(3, L"4B25+2B22", L"500*500")});
        Build();
        m_analysis->CompareFloorCounts(&context());
        if (method == 1)
            EXPECT_EQ((Lines{"0:B25x4", "1:B25x4", "1:B22x2", "2:B25x4", "2:B22x2", "1:B22x2 cj bjm"}), Cells());
        else // the graphic method leaves a changed section to its own pass
            EXPECT_EQ((Lines{"0:B25x4", "1:B25x4", "1:B22x2", "2:B25x4", "2:B22x2"}), Cells());
        // Looking past the section, the same floors get the plain extra-bar dowel.
        m_analysis = std::make_unique<CPF_KJZHU_BZJAnalyse>(&context());
        m_analysis->BuildCells(&context());
        m_analysis->CompareFloorCountsSameSection(&context());
        EXPECT_EQ("1:B22x2 cj e2", Cells().back());
        m_analysis.reset();
    }
}

TEST_F(ColumnBase, DiameterChangesPairFloorsAndStaggerTheFloorBelow)
{
    {
        // 4B20 under 4B25 over 4B20 with code 0: halves 2 + 2 with codes 4 and 5.
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B20", L"4B20", L"4B25"});
        a.MatchFloorDiameters(&context());
        EXPECT_EQ((Lines{"0:B20x2 c5", "1:B20x2 c4", "2:B25x4 c2"}), Cells());
    }
    {
        // On a foundation layer the foundation's bars give way to the code-4 bars.
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B20", L"4B20", L"4B25"}, 0, 1, 211, true);
        a.MatchFloorDiameters(&context());
        EXPECT_EQ((Lines{"1:B20x4 c4", "2:B25x4 c2"}), Cells());
    }
    {
        // Thicker below: paired without a code.
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25", L"4B20", L"4B20"});
        a.MatchFloorDiameters(&context());
        EXPECT_EQ((Lines{"0:B25x4", "1:B20x4", "2:B20x4"}), Cells());
    }
}

TEST_F(ColumnBase, LapsOnlyForTwoToFourRows)
{
    const struct
    {
        std::vector<const wchar_t*> texts;
        int firstXh;
        bool foundation;
        Lines expected;
    } cases[] = {
        {{L"4B25", L"4B22"}, 1, false, {"0:B25x4 upB22", "1:B22x4 loB25"}},
        // on a foundation layer two rows are not linked
        {{L"4B25", L"4B22"}, 0, true, {"0:B25x4", "1:B22x4"}},
        // floors 1 and 2, then 0 and 1: floor 1 keeps both laps
        {{L"4B28", L"4B25", L"4B22"}, 1, false, {"2:B22x4 loB25", "0:B28x4 upB25", "1:B25x4 upB22 loB28"}},
        {{L"4B28", L"4B25", L"4B22", L"4B20"}, 0, true, {"0:B28x4", "3:B20x4", "1:B25x4 upB22", "2:B22x4 loB25"}},
        {{L"4B28", L"4B25", L"4B22", L"4B20", L"4B20"}, 1, false,
         {"0:B28x4", "1:B25x4", "2:B22x4", "3:B20x4", "4:B20x4"}},
        // more bars above: the rest of the upper cell stays unlapped
        {{L"4B25", L"6B22"}, 1, false, {"1:B22x2", "0:B25x4 upB22", "1:B22x4 loB25"}},
    };
    for (const auto& c : cases)
    {
        CPF_KJZHU_BZJAnalyse& a = Texts(c.texts, c.firstXh, 1, 211, c.foundation);
        a.LinkFloorLaps(&context());
        a.RemoveEmptyCells(&context());
        EXPECT_EQ(c.expected, Cells()) << c.texts.size() << " rows";
        m_analysis.reset();
    }
}

TEST_F(ColumnBase, SectionChangeSplitInTheGraphicMethod)
{
    // Without the setting: a copy per cell for the second face, without "#".
    Texts({L"#4B25"}, 1, 2);
    m_analysis->SectionChangeSplit(&context(), 1, 2, 0, 1);
    EXPECT_EQ((Lines{"0:B25x4 #", "0:B25x4"}), Cells());
    m_analysis.reset();

    // Entry 0 bends half the bars of face 1 (value of entry 2); entry 4 marks
    // the face changed (value 3) and shares half of its bars.
    tavrintest::ColumnRow row = FloorRow(1, L"#4B25");
    row[L"bjmcz"] = L"1;0.5|0;1|2.5;1|0;1|3;0.5|0;1|0;1|0;1";
    Column(211, 2, {row});
    access().parms.Add(L"Graphicbjmwzcd", L"20105", L"", 2);
    Build();
    m_analysis->SectionChangeSplit(&context(), 1, 2, 0, 1);
    EXPECT_EQ((Lines{"0:B25x2 # flag share v3", "0:B25x2 # bend v2.5", "0:B25x2 # flag v3", "0:B25x4"}), Cells());
    m_analysis.reset();

    // An unflagged face with a ratio in its second group splits off a changed
    // part valued by entry 6.
    row[L"bjmcz"] = L"0;1|0;1|0;1|0;1|0;0.5|0;1|2;1|0;1";
    Column(211, 2, {row});
    access().parms.Add(L"Graphicbjmwzcd", L"20105", L"", 2);
    Build();
    m_analysis->SectionChangeSplit(&context(), 1, 2, 0, 1);
    EXPECT_EQ((Lines{"0:B25x2 #", "0:B25x2 # flag v2", "0:B25x4"}), Cells());
}

TEST_F(ColumnBase, MergeCriteria)
{
    Texts({L"4B25", L"4B25"});
    auto add = [&](int row, const wchar_t* barText, auto change) {
        CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell* c = new CPF_KJZHU_BZJAnalyse::CPF_ZHU_BZJCell();
        c->m_nRow = row;
        c->SetBarSpec(barText);
        c->m_nCount = 1;
        change(*c);
        m_analysis->Cells().push_back(c);
    };
    auto none = [](CPF_ZHU_Cell&) {};
    add(0, L"B25", none);                                             // equal to the first: merged
    add(0, L"B25", [](CPF_ZHU_Cell& c) { c.m_CJ = 1; c.m_strExtra = L"1"; });
    add(0, L"B25", [](CPF_ZHU_Cell& c) { c.m_CJ = 1; c.m_strExtra = L"2"; }); // dowels: merged
    add(0, L"B25", [](CPF_ZHU_Cell& c) { c.m_nBjmBend = 1; c.m_dBjmValue = 1; });
    add(0, L"B25", [](CPF_ZHU_Cell& c) { c.m_nBjmBend = 1; c.m_dBjmValue = 2; }); // bends: merged
    add(0, L"B25", [](CPF_ZHU_Cell& c) { c.m_nCore = 1; });           // not the last row: merged
    add(1, L"B25", [](CPF_ZHU_Cell& c) { c.m_nCore = 1; });           // last row: kept apart
    add(1, L"B22", none);
    m_analysis->MergeEqualCells(&context());
    EXPECT_EQ((Lines{"0:B25x6", "1:B25x4", "0:B25x2 cj e1", "0:B25x2 bend v1", "1:B25x1 core", "1:B22x1"}), Cells());
}

TEST_F(ColumnBase, FoundationRowWallDowelsAndSecondLaps)
{
    {
        // A single storey on a foundation loses its foundation-row cells.
        Column(211, 1, {FloorRow(0, L"4B25"), FloorRow(1, L"4B25")});
        access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        access().parms.Add(L"jtsz", L"2", L"", 2);
        Build().DropFoundationRowCells(&context());
        EXPECT_EQ((Lines{"1:B25x4"}), Cells());
    }
    {
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25", L"4B25"});
        a.MoveFirstRowToWallDowels(&context());
        EXPECT_EQ((Lines{"0:B25x0", "1:B25x4", "0:B25x4 wall"}), Cells());
    }
    {
        // Three rows: the middle row gets its second lap; a setting other than 2 stops it.
        CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25", L"4B22", L"4B20"}, 1, 1, 221);
        a.AddSecondaryLapCells(&context());
        EXPECT_EQ((Lines{"0:B25x4", "1:B22x4", "2:B20x4", "1:B22x4 lap2"}), Cells());
    }
    {
        Column(221, 1, {FloorRow(1, L"4B25"), FloorRow(2, L"4B22"), FloorRow(3, L"4B20")});
        access().parms.Add(L"gzdjcs", L"1", L"", 2);
        Build().AddSecondaryLapCells(&context());
        EXPECT_EQ((Lines{"0:B25x4", "1:B22x4", "2:B20x4"}), Cells());
    }
}

TEST_F(ColumnBase, CopiesWithoutOuterMarkAndTallTopFloor)
{
    Column(211, 1, {FloorRow(1, L"#4B25+2B22"), FloorRow(2, L"*4B20+2B20", L"600*600", L"2999")});
    CPF_KJZHU_BZJAnalyse& a = Build();
    CPF_KJZHU_Analyse::CellArray copies;
    for (CPF_ZHU_Cell* c : a.Cells()) copies.push_back(c);
    CPF_KJZHU_Analyse::DuplicateWithoutOuterMark(copies);
    // Only the floor without "*" is copied, each copy without "#".
    const Lines all = Describe(copies);
    EXPECT_EQ((Lines{"0:B25x4 #", "0:B22x2 #", "1:B20x4 * bjm", "1:B20x2", "0:B25x4", "0:B22x2"}), all);
    for (size_t k = a.Cells().size(); k < copies.size(); ++k) delete copies[k];
    EXPECT_EQ(0, a.IsTopFloorTall(&context()));
    m_analysis.reset();

    Column(211, 1, {FloorRow(1, L"4B25"), FloorRow(2, L"4B25", L"600*600", L"3000")});
    EXPECT_EQ(1, Build().IsTopFloorTall(&context()));
}

TEST_F(ColumnBase, StoreyTestsByMethodSettingAndJtsz)
{
    const struct
    {
        int rows, method;
        const wchar_t* setting; // nullptr: no foundation setting
        const wchar_t* jtsz;
        int single, skips, onFoundation;
    } cases[] = {
        {1, 1, nullptr, L"2", 1, 1, 1}, {1, 1, nullptr, L"1", 1, 0, 0}, {2, 1, nullptr, L"2", 1, 1, 1},
        {3, 1, nullptr, L"2", 0, 0, 0}, {2, 2, nullptr, L"2", 0, 0, 0}, {2, 2, L"0", L"2", 0, 0, 0},
        {2, 2, L"1", L"2", 1, 0, 1},    {2, 2, L"2", L"2", 1, 1, 0},    {2, 2, L"2", L"1", 1, 0, 0},
        {3, 2, L"1", L"2", 0, 0, 1},
    };
    for (const auto& c : cases)
    {
        std::vector<tavrintest::ColumnRow> rows;
        for (int i = 0; i < c.rows; ++i) rows.push_back(FloorRow(i + 1, L"4B25"));
        Column(211, c.method, rows);
        if (c.setting) access().parms.Add(L"IsExistJc_G", c.setting, L"", 2);
        access().parms.Add(L"jtsz", c.jtsz, L"", 2);
        CPF_KJZHU_BZJAnalyse& a = Build();
        const std::string label = std::to_string(c.rows) + " rows, method " + std::to_string(c.method);
        EXPECT_EQ(c.single, a.IsSingleStorey(&context())) << label;
        EXPECT_EQ(c.skips, a.SkipsFloorLinks(&context())) << label;
        EXPECT_EQ(c.onFoundation, a.IsSingleStoreyOnFoundation(&context())) << label;
        EXPECT_EQ(c.onFoundation, a.IsRowJoinedToFoundationDowels(&context(), a.Cells()[0])) << label;
        m_analysis.reset();
    }
}

TEST_F(ColumnBase, SectionChangeScriptByCellAndFloor)
{
    Column(211, 1, {FloorRow(0, L"4B25"), FloorRow(1, L"4B25"), FloorRow(2, L"4B25"), FloorRow(3, L"4B25")});
    access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
    access().parms.Add(L"jtsz", L"2", L"", 2);
    Build();
    const struct
    {
        int row, bend, share, flag;
        const wchar_t* script; // nullptr: the rule does not apply
    } cases[] = {
        {2, 1, 1, 1, L"柱\\柱\\变截面插筋.js"},
        {2, 0, 1, 1, L"柱\\柱\\变截面柱1.js"},
        {2, 0, 1, 0, L"柱\\柱\\变截面柱2.js"},
        {2, 0, 0, 0, nullptr},
        {0, 0, 0, 1, L"柱\\柱\\变截面柱4.js"},
        {1, 0, 0, 1, L"柱\\柱\\一端与基础插筋拉通一端变截面.js"},
        {2, 0, 0, 1, L"柱\\柱\\变截面柱.js"},
    };
    for (const auto& c : cases)
    {
        CPF_ZHU_Cell cell;
        cell.m_nRow = c.row;
        cell.m_nBjmBend = c.bend;
        cell.m_nBjmShare = c.share;
        cell.m_nBjmFlag = c.flag;
        CString script;
        EXPECT_EQ(c.script ? 1 : 0, CPF_KJZHU_Analyse::ChooseSectionChangeScript(&context(), &cell, script));
        EXPECT_EQ(CString(c.script ? c.script : L""), script);
    }
    EXPECT_EQ(CString(L"1"), context().GetRowParms(2)->GetValue(L"bjmcjgj"));

    access().parms.SetValue(L"jtsz", L"1");
    CPF_ZHU_Cell cell;
    cell.m_nRow = 1;
    cell.m_nBjmFlag = 1;
    CString script;
    CPF_KJZHU_Analyse::ChooseSectionChangeScript(&context(), &cell, script);
    EXPECT_EQ(CString(L"柱\\柱\\一端与基础插筋不拉通一端变截面.js"), script);
}

TEST(ColumnBaseText, BarTextToParameters)
{
    const struct
    {
        const wchar_t* text;
        int ok;
        const wchar_t *count, *grade, *dia, *spacing;
    } cases[] = {
        {L"2B25@100", 1, L"2", L"B", L"25", L"100"},
        {L"B25", 1, L"1", L"B", L"25", L"0"},
        {L"4C12 -150", 1, L"4", L"C", L"12", L"150"},
        {L"xyz", 0, L"", L"", L"", L""},
    };
    for (const auto& c : cases)
    {
        CParms parms;
        parms.Add(L"old", L"1", L"", 1);
        EXPECT_EQ(c.ok, CPF_KJZHU_Analyse::BarTextToParms(c.text, parms));
        EXPECT_EQ(nullptr, parms.GetParm(L"old"));
        EXPECT_EQ(CString(c.count), parms.GetValue(L"GJSL"));
        EXPECT_EQ(CString(c.grade), parms.GetValue(L"JB"));
        EXPECT_EQ(CString(c.dia), parms.GetValue(L"d"));
        EXPECT_EQ(CString(c.spacing), parms.GetValue(L"jj"));
        EXPECT_EQ(CString(c.spacing), parms.GetValue(L"jmjj"));
    }
}

TEST_F(ColumnBase, LargestAndSmallestDiameterPerFloor)
{
    CPF_KJZHU_BZJAnalyse& a = Texts({L"4B25+2B20", L"4C22"});
    a.SetFloorMaxDia(&context());
    a.SetFloorMinDia(&context());
    EXPECT_EQ(CString(L"25"), context().GetFloorValue(L"MaxDia", 0));
    EXPECT_EQ(CString(L"B"), context().GetFloorValue(L"JBWithMaxDia", 0));
    EXPECT_EQ(CString(L"20"), context().GetFloorValue(L"MinDia", 0));
    EXPECT_EQ(CString(L"22"), context().GetFloorValue(L"MaxDia", 1));
    EXPECT_EQ(CString(L"C"), context().GetFloorValue(L"JBWithMaxDia", 1));
    EXPECT_EQ(CString(L"22"), context().GetFloorValue(L"MinDia", 1));
    CString mgz;
    mgz.Format(L"%d", context().GetMGZ(0, 25.0f, L"B", context().GetTQD(0)));
    EXPECT_EQ(mgz, context().GetFloorValue(L"MGZWithMaxDia", 0));
}

} // namespace
