// Corner bars of frame and constructional columns: the corner's own splits,
// the scripts its chains pick, its rows and its count pass.
#include <gtest/gtest.h>

#include "column/CPF_KJZHU_JJAnalyse.h"
#include "column/CellDescription.h"
#include "column/ChainColumn.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::Describe;
using tavrintest::FloorRow;
using JJCell = CPF_KJZHU_JJAnalyse::CPF_ZHU_JJCell;
using Chain = int (CPF_KJZHU_JJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);
using Lines = std::vector<std::string>;

class Corner : public tavrintest::ChainColumn
{
protected:
    // Floors with the given corner texts; more fields per row through extra.
    tavrintest::RecordingColumnContext& Texts(int type, int method, std::vector<const wchar_t*> texts,
                                              std::map<std::wstring, std::wstring> extra = {},
                                              std::map<std::wstring, std::wstring> parms = {}, int firstXh = 1)
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < texts.size(); ++i)
        {
            rows.push_back(FloorRow(firstXh + static_cast<int>(i), L""));
            rows.back()[L"jj"] = texts[i];
            for (const auto& kv : extra) rows.back()[kv.first] = kv.second;
        }
        Column(type, method, rows);
        for (const auto& kv : parms) access().parms.Add(kv.first.c_str(), kv.second.c_str(), L"", 2);
        return Start();
    }
};

TEST_F(Corner, SectionChangeSplitGivesEachCornerAQuarterOfTheBars)
{
    const struct
    {
        const wchar_t* text;
        const wchar_t* setting;
        Lines expected;
    } cases[] = {
        // two changed corners take one bar each from the cell
        {L"4B25", L"0|0|0|0|120|0|0|120", {"0:B25x2", "0:B25x1 flag v120", "0:B25x1 flag v120"}},
        // a bent corner adds its dowel and leaves the cell whole
        {L"4B25", L"1|0|0|0|0|0|0|0", {"0:B25x4", "0:B25x1 bend"}},
        // the cell loses what its copies take: no bar made or lost
        {L"8B25", L"0|0|0|0|120|0|0|120", {"0:B25x4", "0:B25x2 flag v120", "0:B25x2 flag v120"}},
        {L"3B25", L"0|0|0|0|120|0|0|0", {"0:B25x3", "0:B25x0 flag v120"}},
        {L"2B25+2B22", L"0|0|0|0|120|0|0|0", {"0:B25x2", "0:B22x2", "0:B25x0 flag v120", "0:B22x0 flag v120"}},
        // parts past the eighth have no corner; a part that is no number reads 0
        {L"4B25", L"0|0|0|0|0|0|0|0|120|120", {"0:B25x4"}},
        {L"4B25", L"x|0|0|0|0|0|0|50", {"0:B25x3", "0:B25x1 flag v50"}},
        {L"4B25", L"", {"0:B25x4"}},
    };
    for (const auto& c : cases)
    {
        auto& ctx = Texts(211, 2, {c.text}, {{L"bjmjcz", c.setting}}, {{L"Graphicbjmwzcd", L"20105"}});
        CPF_KJZHU_JJAnalyse a(&ctx);
        a.BuildCells(&ctx);
        a.SectionChangeSplit(&ctx, a.Cells());
        EXPECT_EQ(c.expected, Describe(a.Cells())) << CString(c.text).ToUtf8() << " " << CString(c.setting).ToUtf8();
    }
    // Without the graphic setting nothing is split.
    auto& ctx = Texts(211, 2, {L"4B25"}, {{L"bjmjcz", L"0|0|0|0|120|0|0|120"}});
    CPF_KJZHU_JJAnalyse a(&ctx);
    a.BuildCells(&ctx);
    a.SectionChangeSplit(&ctx, a.Cells());
    EXPECT_EQ((Lines{"0:B25x4"}), Describe(a.Cells()));
}

TEST_F(Corner, TopFloorOuterThree)
{
    const struct
    {
        const wchar_t* corner;
        const wchar_t* bSide;
        const wchar_t* hSide;
        Lines expected;
    } cases[] = {
        {L"#4B25", L"", L"", {"1:B25x1", "1:B25x3 #"}},
        {L"4B25", L"#2B20", L"#2B20", {"1:B25x1", "1:B25x3 #"}},
        {L"4B25", L"#2B20", L"2B20", {"1:B25x4"}},
        {L"#3B25", L"", L"", {"1:B25x3 #"}},
        {L"#4B25+2B22", L"", L"", {"1:B25x1", "1:B22x2", "1:B25x3 #"}},
    };
    for (const auto& c : cases)
    {
        std::vector<ColumnRow> rows = {FloorRow(1, L""), FloorRow(2, c.bSide)};
        rows[0][L"jj"] = L"4B25";
        rows[1][L"jj"] = c.corner;
        rows[1][L"hbzbj"] = c.hSide;
        Column(211, 1, rows);
        auto& ctx = Start();
        CPF_KJZHU_JJAnalyse a(&ctx);
        a.BuildCells(&ctx);
        a.SplitTopOuterCornerBars(1, a.Cells());
        const Lines cells = Describe(a.Cells());
        EXPECT_EQ(c.expected, Lines(cells.begin() + 1, cells.end())) << CString(c.corner).ToUtf8();
    }
    // With letter "A" the outer three then split 2 and 1 into the groups.
    std::vector<ColumnRow> rows = {FloorRow(1, L""), FloorRow(2, L"")};
    rows[0][L"jj"] = L"4B25";
    rows[1][L"jj"] = L"#4B25";
    Column(211, 1, rows);
    access().parms.Add(L"ZLX", L"21", L"", 2);
    auto& ctx = Start();
    CPF_KJZHU_JJAnalyse a(&ctx);
    a.BuildCells(&ctx);
    a.SplitTopOuterCornerBars(1, a.Cells());
    a.SplitTopFloorOuterBars(&ctx, 1);
    EXPECT_EQ((Lines{"0:B25x4", "1:B25x1", "1:B25x1 # mg12", "1:B25x2 # mg11"}), Describe(a.Cells()));
}

TEST_F(Corner, ChainsPickOneScriptPerCell)
{
    const Chain frame = &CPF_KJZHU_JJAnalyse::CalcCell;
    const Chain wall = &CPF_KJZHU_JJAnalyse::CalcCellOnWall;
    const Chain beam = &CPF_KJZHU_JJAnalyse::CalcCellOnBeam;
    const Chain kzz = &CPF_KJZHU_JJAnalyse::CalcCellFrameSupporting;
    const Chain gz = &CPF_KJZHU_JJAnalyse::CalcCellConstructional;
    const Chain gzBeam = &CPF_KJZHU_JJAnalyse::CalcCellConstructionalOnBeam;
    const Chain gzWall = &CPF_KJZHU_JJAnalyse::CalcCellConstructionalOnWall;
    const struct
    {
        Chain chain;
        const wchar_t* column;
        const wchar_t* item;
        const wchar_t* marks;
        std::string script;
    } cases[] = {
        // one storey on a wall: Hc < Bc takes the H-side script of each pair
        {wall, L"t213 n2 F j2 h", L"4B25", L"", "柱\\墙上柱\\单层\\单层中柱H边.js"},
        {wall, L"t213 n2 F j2", L"4B25", L"", "柱\\墙上柱\\单层\\单层中柱B边.js"},
        {wall, L"t213 n2 F j2 z22 h", L"#4B25", L"", "柱\\墙上柱\\单层\\单层柱1H边.js"},
        {wall, L"t213 n2 F j2 z22", L"#4B25", L"", "柱\\墙上柱\\单层\\单层柱1B边.js"},
        {wall, L"t213 n2 F j2 z23 h", L"#4B25", L"", "柱\\墙上柱\\单层\\角柱CH边.js"},
        {wall, L"t213 n2 F j2 z23", L"#4B25", L"", "柱\\墙上柱\\单层\\角柱CB边.js"},
        {wall, L"t213 n2 F j2 z21 h", L"#4B25", L"g12", "柱\\墙上柱\\单层\\单层柱2H.js"},
        {wall, L"t213 n2 F j2 z21", L"#4B25", L"g12", "柱\\墙上柱\\单层\\单层柱2B.js"},
        {wall, L"t213 h", L"4B25", L"r0 w", "柱\\墙上柱\\H边一侧基础层插筋.js"},
        {wall, L"t213", L"4B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {wall, L"t213", L"4B25", L"r0 c5", "柱\\框架柱\\层间直径变化\\中间层小5.js"},
        // letter "C": the corner family
        {frame, L"z23", L"#4B25", L"", "柱\\框架柱\\边柱、角柱\\角柱C.js"},
        {frame, L"z23", L"#4B25", L"c2", "柱\\框架柱\\层间直径变化\\角柱C.js"},
        {frame, L"z23 n2 F j2", L"#4B25", L"", "柱\\框架柱\\单层\\角柱C.js"},
        {frame, L"z23 n1", L"#4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {beam, L"t212 z23 n2 F j2", L"#4B25", L"", "柱\\梁上柱\\单层\\角柱C.js"},
        // group 12: edge 2 by the B/H choice, on row 0 the single-column script
        {frame, L"z21", L"#4B25", L"g12", "柱\\框架柱\\边柱、角柱\\顶层柱2B.js"},
        {frame, L"z21 h", L"#4B25", L"g12", "柱\\框架柱\\边柱、角柱\\顶层柱2H.js"},
        {frame, L"z21 h", L"#4B25", L"g12 c2", "柱\\框架柱\\层间直径变化\\顶层柱2H.js"},
        {frame, L"z21", L"#4B25", L"g12 c2", "柱\\框架柱\\层间直径变化\\顶层柱2B.js"},
        {frame, L"z21 n1", L"#4B25", L"g12", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"z21 n1 h", L"#4B25", L"g12", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"z21 n2 F j2 h", L"#4B25", L"g12", "柱\\框架柱\\单层\\单层柱2H.js"},
        {frame, L"z21", L"#4B25", L"g11", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        // letters "B" and "D" on outer bars; bars not outer; core bars
        {frame, L"z22", L"#4B25", L"", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {frame, L"z22", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z24", L"#4B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {frame, L"z24", L"(4B25)", L"", "柱\\芯柱\\顶层.js"},
        {frame, L"", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        // outer bars no rule of the Part takes keep the middle family
        {frame, L"z25", L"#4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z21 n1", L"#4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"z21", L"#4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        // the bottom row takes its script only without a diameter change
        {frame, L"", L"4B25", L"r0", "柱\\框架柱\\底层柱.js"},
        {frame, L"F", L"4B25", L"r0", "柱\\框架柱\\基础层插筋.js"},
        {frame, L"", L"4B25", L"r1 c1", "柱\\框架柱\\层间直径变化\\中间层小1.js"},
        {kzz, L"t214", L"4B25", L"", "柱\\框支柱\\顶层.js"},
        {kzz, L"t214", L"4B25", L"r0", "柱\\框架柱\\底层柱.js"},
        // constructional columns
        {gz, L"t221 F", L"4B25", L"r1", "柱\\构造柱\\与基础相邻层.js"},
        {gz, L"t221 n3 F G j2", L"4B25", L"r1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {gz, L"t221 n3 F E", L"4B25", L"r1 x1", "柱\\构造柱\\与基础相邻层.js"},
        {gz, L"t221 n3 F G j2 E", L"4B25", L"r1 x1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {gz, L"t221 n2 E", L"4B25", L"r0 x1", "柱\\构造柱\\底层柱.js"},
        {gz, L"t221", L"4B25", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {gz, L"t221 n1 G F2", L"*2B22", L"", "柱\\构造柱\\单层柱(无基础).js"},
        {gzBeam, L"t223 F", L"4B25", L"r1", "柱\\构造柱\\与基础相邻层.js"},
        {gzBeam, L"t223 n2 F j2", L"4B25", L"", "柱\\梁上构造柱\\单层.js"},
        {gzWall, L"t222 n2 F j2", L"4B25", L"", "柱\\墙上构造柱\\单层.js"},
        {gzWall, L"t222", L"4B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.script, (Pick<CPF_KJZHU_JJAnalyse, JJCell>(c.chain, c.column, c.item, c.marks)))
            << CString(c.column).ToUtf8() << " | " << CString(c.item).ToUtf8() << " " << CString(c.marks).ToUtf8();
}

} // namespace

namespace {

std::vector<std::string> Names(const tavrintest::RecordingColumnContext& ctx)
{
    std::vector<std::string> out;
    for (const auto& r : ctx.runs)
        out.push_back(r.parms.GetValue(L"GJLB").ToUtf8() + " | " + r.parms.GetValue(L"GJSL").ToUtf8());
    return out;
}

TEST_F(Corner, RowsNamesAndParameters)
{
    auto& ctx = Texts(211, 1, {L"4B25", L"4B25", L"4B25"}, {}, {{L"IsExistJc_G", L"1"}}, 0);
    CPF_KJZHU_JJAnalyse a(&ctx);
    a.Analyse(&ctx);
    EXPECT_EQ((Lines{"1.角部插筋 1 | 4", "1.角筋 1 | 4", "2.角筋 1 | 4"}), Names(ctx));
    for (const auto& r : ctx.runs)
    {
        const int row = numbertext::Integer(r.parms.GetValue(L"RowNum"));
        EXPECT_EQ("20", r.parms.GetValue(L"INDEX1").ToUtf8());
        // The section offset by the larger change of Bc and Hc; none of the
        // upper floor's stirrup or lap-count values.
        ASSERT_NE(nullptr, r.parms.GetParm(L"bjmwzcd"));
        EXPECT_EQ(ctx.GetBjmwzcdFormula(row, row, 1).ToUtf8(), r.parms.GetValue(L"bjmwzcd").ToUtf8());
        EXPECT_EQ(nullptr, r.parms.GetParm(L"xlxcds"));
        EXPECT_EQ(nullptr, r.parms.GetParm(L"SJDJGS"));
    }

    // A list without "bjmwzcd" gets one.
    CParms parms;
    JJCell cell;
    cell.SetBarSpec(L"B25");
    cell.m_nCount = 4;
    cell.m_nRow = 1;
    cell.AddResultParms(&ctx, parms);
    ASSERT_NE(nullptr, parms.GetParm(L"bjmwzcd"));
    EXPECT_EQ(ctx.GetBjmwzcdFormula(1, 1, 1).ToUtf8(), parms.GetValue(L"bjmwzcd").ToUtf8());
    EXPECT_EQ("1.角筋 2", parms.GetValue(L"GJLB").ToUtf8());

    // Its copy keeps every field, laps and secondary lap included.
    cell.SetUpperLapSpec(L"B22");
    cell.m_nSecondLap = 1;
    cell.m_nReserved = 7;
    std::unique_ptr<CPF_ZHU_Cell> copy(cell.Clone());
    auto* corner = dynamic_cast<JJCell*>(copy.get());
    ASSERT_NE(nullptr, corner);
    EXPECT_EQ("B22", corner->GetUpperLapSpec().ToUtf8());
    EXPECT_EQ(1, corner->m_nSecondLap);
    EXPECT_EQ(7, corner->m_nReserved);
}

TEST_F(Corner, EntriesOnEmptyOrBadTexts)
{
    using Entry = void (CPF_KJZHU_JJAnalyse::*)(CBizContext_PF_ZHU*);
    const struct
    {
        int type;
        Entry entry;
    } entries[] = {
        {211, &CPF_KJZHU_JJAnalyse::Analyse},
        {212, &CPF_KJZHU_JJAnalyse::AnalyseOnBeam},
        {213, &CPF_KJZHU_JJAnalyse::AnalyseOnWall},
        {214, &CPF_KJZHU_JJAnalyse::AnalyseFrameSupporting},
        {221, &CPF_KJZHU_JJAnalyse::AnalyseConstructional},
        {222, &CPF_KJZHU_JJAnalyse::AnalyseConstructionalOnWall},
        {223, &CPF_KJZHU_JJAnalyse::AnalyseConstructionalOnBeam},
    };
    for (const auto& e : entries)
    {
        // No corner bars at all: the passes run on an empty array, no row.
        auto& ctx = Texts(e.type, 1, {L"", L"", L""}, {{L"bbzbj", L"#2B20"}, {L"hbzbj", L"#2B20"}});
        CPF_KJZHU_JJAnalyse a(&ctx);
        (a.*e.entry)(&ctx);
        EXPECT_TRUE(ctx.runs.empty()) << e.type;
        EXPECT_TRUE(a.Cells().empty()) << e.type;
    }
    // A text that fails on row 2: the message, no cell, no row; several
    // items and brackets are fine.
    auto& ctx = Texts(211, 1, {L"4B25+2B22", L"4B25(2B20)", L"4B2 5"});
    CPF_KJZHU_JJAnalyse a(&ctx);
    a.Analyse(&ctx);
    EXPECT_EQ("第3行，B一侧中部钢筋格式不正确", a.m_strErrorInfo.ToUtf8());
    EXPECT_TRUE(a.Cells().empty());
    EXPECT_TRUE(ctx.runs.empty());
    EXPECT_EQ(0, a.CountAllCornerBars(&ctx));
}

TEST_F(Corner, CountPassGivesHalfToEachSide)
{
    auto& ctx = Texts(211, 1, {L"4B25", L"5B25", L"2B25+2B22", L"3B25+3B22"});
    // One cell per floor, halves rounded down: 4 → 2, 5 → 2, 2+2 → 2, 3+3 → 3.
    for (int row : {0, 1, 2})
    {
        EXPECT_EQ("2", ctx.GetFloorValue(L"BBZJSL", row).ToUtf8()) << row;
        EXPECT_EQ("2", ctx.GetFloorValue(L"HBZJSL", row).ToUtf8()) << row;
    }
    EXPECT_EQ("3", ctx.GetFloorValue(L"BBZJSL", 3).ToUtf8());
    EXPECT_EQ("3", ctx.GetFloorValue(L"HBZJSL", 3).ToUtf8());
    CPF_KJZHU_JJAnalyse a(&ctx);
    EXPECT_EQ(19, a.CountAllCornerBars(&ctx));
    EXPECT_TRUE(a.Cells().empty());
}

TEST_F(Corner, SideCountsOfEveryFloorFromTheThreePasses)
{
    // B side, then H side, then the corners; a bad H-side text stops only its pass.
    std::vector<ColumnRow> rows = {FloorRow(1, L"4B25+2B22"), FloorRow(2, L"3B20"), FloorRow(3, L"")};
    rows[0][L"hbzbj"] = L"3B20";
    rows[0][L"jj"] = L"4B25";
    rows[1][L"hbzbj"] = L"2B20";
    rows[1][L"jj"] = L"5B25";
    rows[2][L"jj"] = L"4B25";
    Column(211, 1, rows);
    auto& ctx = Start();
    const char* b[] = {"8", "5", "2"};
    const char* h[] = {"5", "4", "2"};
    for (int row = 0; row < 3; ++row)
    {
        EXPECT_EQ(b[row], ctx.GetFloorValue(L"BBZJSL", row).ToUtf8()) << row;
        EXPECT_EQ(h[row], ctx.GetFloorValue(L"HBZJSL", row).ToUtf8()) << row;
    }

    rows[1][L"hbzbj"] = L"2B20+";
    Column(211, 1, rows);
    auto& bad = Start();
    EXPECT_EQ("2", bad.GetFloorValue(L"HBZJSL", 0).ToUtf8());
    EXPECT_EQ("2", bad.GetFloorValue(L"HBZJSL", 1).ToUtf8());
    EXPECT_EQ("8", bad.GetFloorValue(L"BBZJSL", 0).ToUtf8());
}

} // namespace
