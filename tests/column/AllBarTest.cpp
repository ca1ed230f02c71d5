// All longitudinal bars of frame and constructional columns: the script chosen
// per cell, the rows and parameters, the count pass and the side-count passes.
#include <gtest/gtest.h>

#include <memory>

#include "column/CPF_KJZHU_QBZJAnalyse.h"
#include "column/CellDescription.h"
#include "column/ChainColumn.h"
#include "column/ColumnFrameRules.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrintest::Describe;
using QCell = CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell;
using Chain = int (CPF_KJZHU_QBZJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);
using Lines = std::vector<std::string>;

class AllBars : public tavrintest::ChainColumn
{
};

TEST_F(AllBars, ChainsPickOneScriptPerCell)
{
    const Chain frame = &CPF_KJZHU_QBZJAnalyse::CalcCell;
    const Chain wall = &CPF_KJZHU_QBZJAnalyse::CalcCellOnWall;
    const Chain beam = &CPF_KJZHU_QBZJAnalyse::CalcCellOnBeam;
    const Chain kzz = &CPF_KJZHU_QBZJAnalyse::CalcCellFrameSupporting;
    const Chain gz = &CPF_KJZHU_QBZJAnalyse::CalcCellConstructional;
    const Chain gzBeam = &CPF_KJZHU_QBZJAnalyse::CalcCellConstructionalOnBeam;
    const Chain gzWall = &CPF_KJZHU_QBZJAnalyse::CalcCellConstructionalOnWall;
    const struct
    {
        Chain chain;
        const wchar_t* column;
        const wchar_t* item;
        const wchar_t* marks;
        std::string script;
    } cases[] = {
        // foundation layer: "jtsz" of row 1 matters in the graphic method only
        {frame, L"F", L"16B25", L"r0", "柱\\框架柱\\基础层插筋.js"},
        {frame, L"F j2", L"16B25", L"r0", "柱\\框架柱\\基础层插筋.js"},
        {frame, L"F G", L"16B25", L"r0", "柱\\框架柱\\图形法基础层插筋.js"},
        {frame, L"F G j2", L"16B25", L"r0", ""},
        // next to the foundation, bottom row, storeys by code
        {frame, L"F", L"16B25", L"r1", "柱\\框架柱\\与基础相邻层.js"},
        {frame, L"F", L"16B25", L"r1 c4", "柱\\框架柱\\层间直径变化\\与基础相邻层.js"},
        {frame, L"F", L"16B25", L"r1 c5", "柱\\框架柱\\层间直径变化\\中间层小5.js"},
        {frame, L"F G j2", L"16B25", L"r1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {frame, L"", L"16B25", L"r0", "柱\\框架柱\\底层柱.js"},
        {frame, L"x-1", L"16B25", L"r2 c3", "柱\\框架柱\\层间直径变化\\中间层中.js"},
        {frame, L"", L"16B25", L"r1", "柱\\框架柱\\中间层.js"},
        {frame, L"", L"16B25", L"r1 c1", "柱\\框架柱\\层间直径变化\\中间层小1.js"},
        // data changes
        {frame, L"", L"*4B22", L"r2", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"s", L"*4B22", L"r2", "柱\\数据变化\\截面变化不能伸入上层钢筋.js"},
        {frame, L"", L"16B25", L"r2 b", "柱\\数据变化\\截面变化上层插筋.js"},
        {frame, L"", L"16B25", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {frame, L"E", L"16B25", L"r2 x1", "柱\\框架柱\\中间层.js"},
        {frame, L"n2 E", L"16B25", L"r0 x1", "柱\\框架柱\\底层柱.js"},
        {frame, L"n3 F E", L"16B25", L"r1 x1", "柱\\框架柱\\与基础相邻层.js"},
        {frame, L"n3 F G j2 E", L"16B25", L"r1 x1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {frame, L"e", L"16B25", L"r1 x2", ""},
        {frame, L"", L"16B25", L"r2 x2", "柱\\数据变化\\上层钢筋多出.js"},
        // top floor: the B/H choice of the single-storey scripts and of group 12
        {frame, L"", L"16B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"", L"16B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {frame, L"n1", L"16B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"n2 F j2", L"16B25", L"", "柱\\框架柱\\单层\\单层中柱.js"},
        {frame, L"z22", L"#8B25", L"", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {frame, L"z23", L"#8B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层柱1.js"},
        {frame, L"z22 n2 F j2", L"#8B25", L"", "柱\\框架柱\\单层\\单层柱1.js"},
        {frame, L"z24", L"#8B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z21", L"#8B25", L"g11", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {frame, L"z21", L"#8B25", L"g12", "柱\\框架柱\\边柱、角柱\\顶层柱2B.js"},
        {frame, L"z21 h", L"#8B25", L"g12", "柱\\框架柱\\边柱、角柱\\顶层柱2H.js"},
        {frame, L"z21 h", L"#8B25", L"g12 c2", "柱\\框架柱\\层间直径变化\\顶层柱2H.js"},
        {frame, L"z21", L"#8B25", L"g12 c2", "柱\\框架柱\\层间直径变化\\顶层柱2B.js"},
        {frame, L"z21 n2 F j2", L"#8B25", L"g12", "柱\\框架柱\\单层\\单层柱2B.js"},
        {frame, L"z21 h n2 F j2", L"#8B25", L"g12", "柱\\框架柱\\单层\\单层柱2H.js"},
        {frame, L"z21", L"8B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z24", L"(4B25)", L"", "柱\\芯柱\\顶层.js"},
        {frame, L"z24 n2 F j2", L"(4B25)", L"", "柱\\芯柱\\单层芯柱.js"},
        // on a wall: the single-storey scripts by the B/H choice
        {wall, L"t213", L"16B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {wall, L"t213 F", L"16B25", L"r0 c4", "柱\\框架柱\\层间直径变化\\中间层小4.js"},
        {wall, L"t213", L"16B25", L"r0", "柱\\框架柱\\中间层.js"},
        {wall, L"t213 n2 F j2", L"16B25", L"", "柱\\墙上柱\\单层\\单层中柱B边.js"},
        {wall, L"t213 h n2 F j2", L"16B25", L"", "柱\\墙上柱\\单层\\单层中柱H边.js"},
        {wall, L"t213 n2 F j2 z22", L"#8B25", L"", "柱\\墙上柱\\单层\\单层柱1B边.js"},
        {wall, L"t213 h n2 F j2 z22", L"#8B25", L"", "柱\\墙上柱\\单层\\单层柱1H边.js"},
        {wall, L"t213 h n2 F j2 z21", L"#8B25", L"g11", "柱\\墙上柱\\单层\\单层柱1H边.js"},
        {wall, L"t213 n2 F j2 z21", L"#8B25", L"g12", "柱\\墙上柱\\单层\\单层柱2B.js"},
        {wall, L"t213 h n2 F j2 z24", L"8B25", L"", "柱\\墙上柱\\单层\\单层中柱H边.js"},
        // on a beam
        {beam, L"t212 F", L"16B25", L"r0", "柱\\梁上柱\\基础层插筋.js"},
        {beam, L"t212", L"16B25", L"r0", "柱\\梁上柱\\基础层插筋.js"},
        {beam, L"t212 n2 F j2", L"16B25", L"", "柱\\梁上柱\\单层\\单层中柱.js"},
        {beam, L"t212 n2 F j2 z21", L"#8B25", L"g12", "柱\\梁上柱\\单层\\单层柱2B.js"},
        // frame-supporting
        {kzz, L"t214 F", L"16B25", L"r0", "柱\\框架柱\\基础层插筋.js"},
        {kzz, L"t214", L"*4B22", L"r2", "柱\\框支柱\\顶层.js"},
        {kzz, L"t214", L"16B25", L"", "柱\\框支柱\\顶层.js"},
        {kzz, L"t214", L"16B25", L"c2", "柱\\框支柱\\层间直径变化\\顶层.js"},
        {kzz, L"t214 n2 F j2", L"16B25", L"", "柱\\框支柱\\单层.js"},
        {kzz, L"t214 z21", L"#8B25", L"g11", "-"},
        // constructional: the wall-top rule leads 221; the secondary-lap dowel stays off the foundation layer
        {gz, L"t221 F", L"8B14", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {gz, L"t221 F", L"8B14", L"r0 l", "柱\\构造柱\\基础层插筋.js"},
        {gz, L"t221", L"8B14", L"r1 l", "柱\\构造柱\\二次搭接插筋.js"},
        {gz, L"t221", L"8B14", L"l", "柱\\构造柱\\二次搭接插筋顶层.js"},
        {gzBeam, L"t223 F", L"8B14", L"r0 l", "柱\\梁上构造柱\\基础层插筋.js"},
        {gzBeam, L"t223", L"8B14", L"r1 l", "柱\\构造柱\\二次搭接插筋.js"},
        // the floor next to the foundation: single, foundation present, or neither
        {gz, L"t221 F G j2", L"8B14", L"r1", "柱\\构造柱\\与基础相邻层且与基础插筋连通.js"},
        {gz, L"t221 F", L"8B14", L"r1", "柱\\构造柱\\与基础相邻层.js"},
        {gz, L"t221 F2", L"8B14", L"r1", "柱\\构造柱\\与基础相邻层 1.js"},
        {gz, L"t221 n3 F2 E", L"8B14", L"r1 x1", "柱\\构造柱\\与基础相邻层 1.js"},
        {gz, L"t221 n3 F G j2 E", L"8B14", L"r1 x1", "柱\\构造柱\\与基础相邻层且与基础插筋连通.js"},
        {gz, L"t221 n2 E", L"8B14", L"r0 x1", "柱\\构造柱\\底层柱.js"},
        {gz, L"t221 E", L"8B14", L"r2 x1", "柱\\构造柱\\中间层.js"},
        {gz, L"t221", L"8B14", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {gz, L"t221", L"8B14", L"r0", "柱\\构造柱\\底层柱.js"},
        {gz, L"t221 x-1", L"8B14", L"r2", "柱\\构造柱\\中间层.js"},
        {gz, L"t221", L"8B14", L"", "柱\\构造柱\\顶层.js"},
        {gz, L"t221 n1", L"8B14", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {gz, L"t221 n1 G F2", L"*4B14", L"", "柱\\构造柱\\单层柱(无基础).js"},
        {gz, L"t221 n2 G F2", L"*4B14", L"r0", "柱\\构造柱\\单层(小于).js"},
        {gz, L"t221 s", L"*4B14", L"r2", "柱\\数据变化\\截面变化不能伸入上层钢筋(构造柱).js"},
        {gz, L"t221 e", L"8B14", L"r1 x2", ""},
        {gzBeam, L"t223 n2 F j2", L"8B14", L"", "柱\\梁上构造柱\\单层.js"},
        {gzWall, L"t222", L"8B14", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {gzWall, L"t222 n2 F j2", L"8B14", L"", "柱\\墙上构造柱\\单层.js"},
        {gzWall, L"t222", L"8B14", L"", "柱\\构造柱\\顶层.js"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.script, (Pick<CPF_KJZHU_QBZJAnalyse, QCell>(c.chain, c.column, c.item, c.marks)))
            << CString(c.column).ToUtf8() << " | " << CString(c.item).ToUtf8() << " " << CString(c.marks).ToUtf8();
}

TEST_F(AllBars, FirstStoreyRuleTakesPositionsThreeAndFive)
{
    // In the chains the bottom-row and dowel rules come first; the rule itself
    // reads both the storey numbered 1 and the bottom row.
    const ColumnRule* const rule[] = {&column_rules::allbar::RuleFirstStorey};
    const struct
    {
        const wchar_t* column;
        const wchar_t* marks;
        std::string script;
    } cases[] = {
        {L"x-1", L"r2 c2", "柱\\框架柱\\层间直径变化\\中间层大.js"},
        {L"", L"r0 c4", "柱\\框架柱\\层间直径变化\\中间层小4.js"},
        {L"", L"r1", "-"},
    };
    for (const auto& c : cases)
    {
        Shape(c.column);
        CPF_KJZHU_QBZJAnalyse a(&context());
        ASSERT_EQ(1, a.ParseItem(new QCell(), 0, L"16B25"));
        Mark(*a.Cells().back(), c.marks);
        CString script;
        const int applied = a.WalkChain(&context(), a.Cells().back(), rule, 1, script);
        EXPECT_EQ(c.script, applied ? script.ToUtf8() : "-") << CString(c.marks).ToUtf8();
    }
}

} // namespace

namespace {

std::vector<std::string> Runs(const tavrintest::RecordingColumnContext& ctx)
{
    std::vector<std::string> out;
    for (const auto& r : ctx.runs)
    {
        CString script = r.script;
        const int slash = script.ReverseFind(L'\\');
        out.push_back(script.Mid(slash + 1).ToUtf8() + " | " + r.parms.GetValue(L"GJLB").ToUtf8() + " | " +
                      r.parms.GetValue(L"GJSL").ToUtf8());
    }
    return out;
}

class AllBarRows : public tavrintest::ChainColumn
{
protected:
    // A column of the given all-bar texts (floor numbers from firstXh), started.
    tavrintest::RecordingColumnContext& Texts(int type, std::vector<const wchar_t*> texts, int firstXh = 1,
                                              bool foundation = false)
    {
        std::vector<tavrintest::ColumnRow> rows;
        for (size_t i = 0; i < texts.size(); ++i)
        {
            tavrintest::ColumnRow row = tavrintest::FloorRow(firstXh + static_cast<int>(i), L"");
            row[L"qbzj"] = texts[i];
            rows.push_back(row);
        }
        Column(type, 1, rows);
        if (foundation) access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        return Start();
    }
};

TEST_F(AllBarRows, RowsOfAFrameColumn)
{
    auto& ctx = Texts(211, {L"16B25", L"12B25+*4B22", L"12B25"}, 0, true);
    CPF_KJZHU_QBZJAnalyse a(&ctx);
    a.Analyse(&ctx);
    EXPECT_TRUE(a.m_strErrorInfo.IsEmpty());
    // No section split: each item is its count of bars. The foundation dowel is
    // named with the floor above; the "*" bars end below a top floor of the
    // same section as top-floor bars.
    EXPECT_EQ((Lines{"基础层插筋.js | 1.全部纵筋插筋 1", "顶层中柱.js | 1.全部纵筋 1", "与基础相邻层.js | 1.全部纵筋 2",
                     "顶层中柱.js | 2.全部纵筋 1"}),
              [&] {
                  Lines l;
                  for (const auto& line : Runs(ctx)) l.push_back(line.substr(0, line.rfind(" | ")));
                  return l;
              }());
    for (const auto& r : ctx.runs)
    {
        EXPECT_EQ("19", r.parms.GetValue(L"INDEX1").ToUtf8());
        EXPECT_EQ(nullptr, r.parms.GetParm(L"cz"));
    }
    // The top floor reads its own lengths and has no stirrup zone above; a
    // lower floor reads the floor above.
    const CParms& top = ctx.runs.back().parms;
    EXPECT_EQ("0", top.GetValue(L"xlxcds").ToUtf8());
    EXPECT_EQ(ctx.GetXlccdFormula(2).ToUtf8(), top.GetValue(L"scxlccd").ToUtf8());
    EXPECT_EQ(ctx.GetFxlccdFormula(2).ToUtf8(), top.GetValue(L"scfxlccd").ToUtf8());
    EXPECT_EQ(ctx.GetXlxcdFormula(2).ToUtf8(), ctx.runs[2].parms.GetValue(L"xlxcds").ToUtf8());
    EXPECT_EQ(ctx.GetXlccdFormula(2).ToUtf8(), ctx.runs[2].parms.GetValue(L"scxlccd").ToUtf8());
}

TEST_F(AllBarRows, SectionOffsetDensifiedLengthsAndLapCountFromTheListedParameters)
{
    // Without "bjmwzcd" in the list nothing adds it; with it, case 4 of the
    // offset formula between the row and the one its bars reach.
    {
        auto& ctx = Texts(211, {L"16B25", L"16B25"});
        CPF_KJZHU_QBZJAnalyse a(&ctx);
        a.Analyse(&ctx);
        ASSERT_FALSE(ctx.runs.empty());
        for (const auto& r : ctx.runs) EXPECT_EQ(nullptr, r.parms.GetParm(L"bjmwzcd"));
    }
    std::vector<tavrintest::ColumnRow> rows;
    for (int i = 0; i < 2; ++i)
    {
        rows.push_back(tavrintest::FloorRow(i + 1, L""));
        rows.back()[L"qbzj"] = i == 0 ? L"12B25+*4B22" : L"12B25";
    }
    Column(211, 1, rows);
    access().parms.Add(L"bjmwzcd", L"", L"", 1);
    access().parms.Add(L"gzjmcd", L"0$max(层高/6,500);0$搭接长度+层高/10", L"", 1);
    access().parms.Add(L"gzdjcs", L"2", L"", 2);
    auto& ctx = Start();
    CPF_KJZHU_QBZJAnalyse a(&ctx);
    a.Analyse(&ctx);
    ASSERT_EQ(3u, ctx.runs.size());
    for (const auto& r : ctx.runs)
    {
        const int row = numbertext::Integer(r.parms.GetValue(L"RowNum"));
        const bool star = r.parms.GetValue(L"GJSL") == L"4";
        EXPECT_EQ(ctx.GetBjmwzcdFormula(row, star ? row + 1 : row, 4).ToUtf8(), r.parms.GetValue(L"bjmwzcd").ToUtf8());
        EXPECT_EQ("2", r.parms.GetValue(L"SJDJGS").ToUtf8());
        EXPECT_EQ("max(cg/6,500)", r.parms.GetValue(L"scgzjmcd1").ToUtf8());
        EXPECT_EQ("DJ+cg/10", r.parms.GetValue(L"scgzjmcd2").ToUtf8());
    }
}

TEST_F(AllBarRows, EmptyAndBadTextsCalculateNothing)
{
    {
        auto& ctx = Texts(211, {L"", L"", L""});
        CPF_KJZHU_QBZJAnalyse a(&ctx);
        a.Analyse(&ctx);
        EXPECT_TRUE(a.Cells().empty());
        EXPECT_TRUE(ctx.runs.empty());
    }
    {
        auto& ctx = Texts(211, {L"16B25", L"16B25 4B22", L"16B25"});
        CPF_KJZHU_QBZJAnalyse a(&ctx);
        a.Analyse(&ctx);
        EXPECT_EQ("第2行，B一侧中部钢筋格式不正确", a.m_strErrorInfo.ToUtf8());
        EXPECT_TRUE(a.Cells().empty());
        EXPECT_TRUE(ctx.runs.empty());
    }
}

TEST_F(AllBarRows, CoreColumnOnAWallKeepsTheWallTypeAndNamesItsFirstRowAsDowels)
{
    std::vector<tavrintest::ColumnRow> rows;
    for (int i = 0; i < 3; ++i)
    {
        rows.push_back(tavrintest::FloorRow(i + 1, L""));
        rows.back()[L"qbzj"] = L"16B25";
    }
    Column(215, 1, rows);
    access().parms.Add(L"XZLX", L"2", L"", 2);
    auto& ctx = Start();
    CPF_KJZHU_QBZJAnalyse a(&ctx);
    a.AnalyseCoreColumn(&ctx);
    EXPECT_EQ(213, ctx.GetComType());
    ASSERT_FALSE(ctx.runs.empty());
    for (const auto& r : ctx.runs)
        if (r.parms.GetValue(L"RowNum") == L"0")
        {
            EXPECT_EQ("1", r.parms.GetValue(L"IsLSQSCJ_ZLL").ToUtf8());
            EXPECT_EQ("2.全部纵筋插筋 1", r.parms.GetValue(L"GJLB").ToUtf8());
        }
}

TEST_F(AllBarRows, TopFloorOuterBarsOfAnEdgeColumnSplitIntoTheirGroups)
{
    // Letter "A" of an edge column: the "#" bars of the top floor split into
    // group 11 (65 per cent) and group 12; the other bars take the edge rule.
    std::vector<tavrintest::ColumnRow> rows;
    for (const wchar_t* text : {L"#20B25+4B22", L"#20B25+4B22"})
    {
        rows.push_back(tavrintest::FloorRow(static_cast<int>(rows.size()) + 1, L""));
        rows.back()[L"qbzj"] = text;
    }
    Column(211, 1, rows);
    access().parms.Add(L"ZLX", L"21", L"", 2);
    auto& ctx = Start();
    CPF_KJZHU_QBZJAnalyse a(&ctx);
    a.Analyse(&ctx);
    Lines top;
    for (const auto& line : Runs(ctx))
        if (line.find("| 2.") != std::string::npos) top.push_back(line);
    EXPECT_EQ((Lines{"顶层柱2B.js | 2.全部纵筋 1 | 7", "顶层柱1.js | 2.全部纵筋 2 | 13", "顶层中柱.js | 2.全部纵筋 3 | 4"}),
              top);
}

TEST_F(AllBarRows, SecondaryLapCopiesOfConstructionalColumns)
{
    auto& ctx = Texts(221, {L"4B14", L"4B14", L"4B14"});
    CPF_KJZHU_QBZJAnalyse a(&ctx);
    a.AnalyseConstructional(&ctx);
    bool lapRow = false;
    for (const auto& r : ctx.runs)
        if (r.parms.GetValue(L"GJLB").Find(L"楼层插筋") >= 0)
        {
            lapRow = true;
            EXPECT_NE(-1, r.script.Find(L"二次搭接插筋"));
        }
    EXPECT_TRUE(lapRow);

    QCell cell;
    cell.m_nSecondLap = 1;
    cell.SetUpperLapSpec(L"B14");
    std::unique_ptr<CPF_ZHU_Cell> copy(cell.Clone());
    EXPECT_EQ(0, copy->m_nSecondLap);
    EXPECT_EQ("B14", copy->GetUpperLapSpec().ToUtf8());
    EXPECT_NE(nullptr, dynamic_cast<QCell*>(copy.get()));
}

} // namespace

namespace {

class AllBarCounts : public tavrintest::ChainColumn
{
};

TEST_F(AllBarCounts, SideCountsFromTheAllBarTextAndTheLegCounts)
{
    const struct
    {
        const wchar_t* qbzj;
        const wchar_t* kjzh;
        const char* b;
        const char* h;
    } cases[] = {
        {L"16B25", L"4*3", "4", "4"},         // (16 - 2*4) / 2
        {L"16B25", L"4", "5", "5"},           // 16 * 0.25 + 1
        {L"16B25", L"", "5", "5"},
        {L"12B25+4B22", L"5*5", "5", "3"},   // (16 - 10) / 2
        {L"10B25", L"6*4", "6", "-1"},       // (10 - 12) / 2 truncates toward zero
        {L"14B25", L"a*b*c", "5", "5"},      // 14 * 0.25 + 1 = 4.5 rounds up
        {L"16B25", L"4*x", "5", "5"},        // not two numbers
        {L"", L"4*3", "", ""},
    };
    for (const auto& c : cases)
    {
        tavrintest::ColumnRow row = tavrintest::FloorRow(1, L"");
        row[L"qbzj"] = c.qbzj;
        row[L"kjzh"] = c.kjzh;
        Column(211, 1, {row});
        auto& ctx = Start();
        EXPECT_EQ(c.b, ctx.GetFloorValue(L"BBZJSL", 0).ToUtf8()) << CString(c.qbzj).ToUtf8() << " " << CString(c.kjzh).ToUtf8();
        EXPECT_EQ(c.h, ctx.GetFloorValue(L"HBZJSL", 0).ToUtf8()) << CString(c.qbzj).ToUtf8() << " " << CString(c.kjzh).ToUtf8();
    }
}

TEST_F(AllBarCounts, AFailingTextLeavesTheEarlierCounts)
{
    tavrintest::ColumnRow row = tavrintest::FloorRow(1, L"4B20");
    row[L"qbzj"] = L"16B25 x";
    row[L"kjzh"] = L"4*3";
    Column(211, 1, {row});
    auto& ctx = Start();
    EXPECT_EQ("4", ctx.GetFloorValue(L"BBZJSL", 0).ToUtf8());
    EXPECT_EQ("", ctx.GetFloorValue(L"HBZJSL", 0).ToUtf8());
}

TEST_F(AllBarCounts, FourPassesInOrder)
{
    // B side 2, H side 3; all bars 8 added to both (10, 11), then the legs 4*3:
    // B := 4, H := (11 - 8) / 2 = 1; last the corner bars, half of 4 to each side.
    tavrintest::ColumnRow row = tavrintest::FloorRow(1, L"2B20");
    row[L"hbzbj"] = L"3B20";
    row[L"qbzj"] = L"8B25";
    row[L"kjzh"] = L"4*3";
    row[L"jj"] = L"4B25";
    Column(211, 1, {row});
    auto& ctx = Start();
    EXPECT_EQ("6", ctx.GetFloorValue(L"BBZJSL", 0).ToUtf8());
    EXPECT_EQ("3", ctx.GetFloorValue(L"HBZJSL", 0).ToUtf8());
}

} // namespace
