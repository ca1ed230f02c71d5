// H-side middle bars of frame and constructional columns: the script chosen
// per cell, the arrangement and parameters of the rows, the count pass.
#include <gtest/gtest.h>

#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CellDescription.h"
#include "column/ChainColumn.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrintest::Describe;
using HCell = CPF_KJZHU_HZJAnalyse::CPF_ZHU_HZJCell;
using Chain = int (CPF_KJZHU_HZJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);
using Lines = std::vector<std::string>;

class HSide : public tavrintest::ChainColumn
{
};

TEST_F(HSide, ChainsPickOneScriptPerCell)
{
    const Chain frame = &CPF_KJZHU_HZJAnalyse::CalcCell;
    const Chain wall = &CPF_KJZHU_HZJAnalyse::CalcCellOnWall;
    const Chain beam = &CPF_KJZHU_HZJAnalyse::CalcCellOnBeam;
    const Chain kzz = &CPF_KJZHU_HZJAnalyse::CalcCellFrameSupporting;
    const Chain gz = &CPF_KJZHU_HZJAnalyse::CalcCellConstructional;
    const Chain gzBeam = &CPF_KJZHU_HZJAnalyse::CalcCellConstructionalOnBeam;
    const Chain gzWall = &CPF_KJZHU_HZJAnalyse::CalcCellConstructionalOnWall;
    const struct
    {
        Chain chain;
        const wchar_t* column;
        const wchar_t* item;
        const wchar_t* marks;
        std::string script;
    } cases[] = {
        // foundation layer, floor next to it, bottom row, storeys by code
        {frame, L"F", L"4B25", L"r0", "柱\\框架柱\\基础层插筋.js"},
        {frame, L"F G", L"4B25", L"r0", "柱\\框架柱\\图形法基础层插筋.js"},
        {frame, L"F j2", L"4B25", L"r0", "-"},
        {frame, L"F", L"4B25", L"r1", "柱\\框架柱\\与基础相邻层.js"},
        {frame, L"F", L"4B25", L"r1 c4", "柱\\框架柱\\层间直径变化\\与基础相邻层.js"},
        {frame, L"F", L"4B25", L"r1 c5", "柱\\框架柱\\层间直径变化\\中间层小5.js"},
        {frame, L"F G j2", L"4B25", L"r1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {frame, L"", L"4B25", L"r0", "柱\\框架柱\\底层柱.js"},
        {frame, L"x-1", L"4B25", L"r2 c3", "柱\\框架柱\\层间直径变化\\中间层中.js"},
        {frame, L"x-1", L"4B25", L"r2 c9", ""},
        {frame, L"", L"4B25", L"r1", "柱\\框架柱\\中间层.js"},
        {frame, L"", L"4B25", L"r1 c2", "柱\\框架柱\\层间直径变化\\中间层大.js"},
        // data changes: "*" bars, section-change dowels, extra bars either way
        {frame, L"", L"*2B22", L"r2", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"s", L"*2B22", L"r2", "柱\\数据变化\\截面变化不能伸入上层钢筋.js"},
        {frame, L"", L"4B25", L"r2 b", "柱\\数据变化\\截面变化上层插筋.js"},
        {frame, L"", L"4B25", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {frame, L"E", L"4B25", L"r2 x1", "柱\\框架柱\\中间层.js"},
        {frame, L"n2 E", L"4B25", L"r0 x1", "柱\\框架柱\\底层柱.js"},
        {frame, L"n3 F E", L"4B25", L"r1 x1", "柱\\框架柱\\与基础相邻层.js"},
        {frame, L"n3 F G j2 E", L"4B25", L"r1 x1", "柱\\框架柱\\与基础相邻层且与基础插筋连通.js"},
        {frame, L"e", L"4B25", L"r1 x2", ""},
        {frame, L"", L"4B25", L"r2 x2", "柱\\数据变化\\上层钢筋多出.js"},
        // top floor: middle, edge 1 and edge 2 ("2H") families, core bars
        {frame, L"", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"", L"4B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {frame, L"n1", L"4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"n2 F j2", L"4B25", L"", "柱\\框架柱\\单层\\单层中柱.js"},
        {frame, L"z22", L"#4B25", L"", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {frame, L"z23", L"#4B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层柱1.js"},
        {frame, L"z22 n1", L"#4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {frame, L"z22", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z24", L"4B25", L"c2", "柱\\框架柱\\层间直径变化\\顶层中柱.js"},
        {frame, L"z25", L"#4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z21", L"#4B25", L"g11", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {frame, L"z21", L"#4B25", L"g12", "柱\\框架柱\\边柱、角柱\\顶层柱2H.js"},
        {frame, L"z21", L"#4B25", L"g12 c2", "柱\\框架柱\\层间直径变化\\顶层柱2H.js"},
        {frame, L"z21 n2 F j2", L"#4B25", L"g12", "柱\\框架柱\\单层\\单层柱2H.js"},
        {frame, L"z21", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {frame, L"z24", L"(4B25)", L"", "柱\\芯柱\\顶层.js"},
        {frame, L"z24 n2 F j2", L"(4B25)", L"", "柱\\芯柱\\单层芯柱.js"},
        // on a wall: the H-side wall-top dowel and single storeys
        {wall, L"t213", L"4B25", L"r0 w", "柱\\墙上柱\\H边一侧基础层插筋.js"},
        {wall, L"t213 F", L"4B25", L"r0 c4", "柱\\框架柱\\层间直径变化\\中间层小4.js"},
        {wall, L"t213", L"4B25", L"r0", "柱\\框架柱\\中间层.js"},
        {wall, L"t213 n2 F j2", L"4B25", L"", "柱\\墙上柱\\单层\\单层中柱H边.js"},
        {wall, L"t213 n2 F j2 z22", L"#4B25", L"", "柱\\墙上柱\\单层\\单层柱1H边.js"},
        {wall, L"t213 n2 F j2 z21", L"#4B25", L"g12", "柱\\墙上柱\\单层\\单层柱2H.js"},
        // on a beam
        {beam, L"t212 F", L"4B25", L"r0", "柱\\梁上柱\\基础层插筋.js"},
        {beam, L"t212 n2 F j2", L"4B25", L"", "柱\\梁上柱\\单层\\单层中柱.js"},
        {beam, L"t212 n2 F j2 z21", L"#4B25", L"g11", "柱\\梁上柱\\单层\\单层柱1.js"},
        // frame-supporting: a "*" cell on the top floor takes the starred rule first
        {kzz, L"t214", L"*2B22", L"", "柱\\数据变化\\截面变化不能伸入上层钢筋.js"},
        {kzz, L"t214", L"*2B22", L"r2", "柱\\框支柱\\顶层.js"},
        {kzz, L"t214", L"4B25", L"", "柱\\框支柱\\顶层.js"},
        {kzz, L"t214", L"4B25", L"c2", "柱\\框支柱\\层间直径变化\\顶层.js"},
        {kzz, L"t214 n2 F j2", L"4B25", L"", "柱\\框支柱\\单层.js"},
        {kzz, L"t214 z21", L"#4B25", L"g11", "-"},
        // constructional columns
        {gz, L"t221", L"4B25", L"r1 l", "柱\\构造柱\\二次搭接插筋.js"},
        {gz, L"t221", L"4B25", L"l", "柱\\构造柱\\二次搭接插筋顶层.js"},
        {gz, L"t221 F", L"4B25", L"r0", "柱\\构造柱\\基础层插筋.js"},
        {gz, L"t221", L"4B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {gz, L"t221 F", L"4B25", L"r1", "柱\\构造柱\\与基础相邻层.js"},
        {gz, L"t221", L"4B25", L"r0", "柱\\构造柱\\底层柱.js"},
        {gz, L"t221 x-1", L"4B25", L"r2", "柱\\构造柱\\中间层.js"},
        {gz, L"t221", L"4B25", L"r1", "柱\\构造柱\\中间层.js"},
        {gz, L"t221", L"4B25", L"", "柱\\构造柱\\顶层.js"},
        {gz, L"t221 n1", L"4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {gz, L"t221 n1 G F2", L"*2B22", L"", "柱\\构造柱\\单层柱(无基础).js"},
        {gz, L"t221 n2 G F2", L"*2B22", L"r0", "柱\\构造柱\\单层(小于).js"},
        {gz, L"t221", L"*2B22", L"r2", "柱\\构造柱\\顶层.js"},
        {gz, L"t221 s", L"*2B22", L"r2", "柱\\数据变化\\截面变化不能伸入上层钢筋(构造柱).js"},
        {gz, L"t221 n2 E", L"4B25", L"r0 x1", "柱\\构造柱\\底层柱.js"},
        {gz, L"t221 n3 F E", L"4B25", L"r1 x1", "柱\\构造柱\\与基础相邻层.js"},
        {gz, L"t221", L"4B25", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {gz, L"t221 e", L"4B25", L"r1 x2", ""},
        {gz, L"t221", L"4B25", L"r1 x2", "柱\\数据变化\\上层钢筋多出.js"},
        {gzBeam, L"t223 F", L"4B25", L"r0", "柱\\梁上构造柱\\基础层插筋.js"},
        {gzBeam, L"t223 n2 F j2", L"4B25", L"", "柱\\梁上构造柱\\单层.js"},
        {gzBeam, L"t223 n1", L"4B25", L"", "柱\\框架柱\\单层\\单层柱.js"},
        {gzWall, L"t222", L"4B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {gzWall, L"t222 n2 F j2", L"4B25", L"", "柱\\墙上构造柱\\单层.js"},
        {gzWall, L"t222", L"4B25", L"", "柱\\构造柱\\顶层.js"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.script, (Pick<CPF_KJZHU_HZJAnalyse, HCell>(c.chain, c.column, c.item, c.marks)))
            << CString(c.column).ToUtf8() << " | " << CString(c.item).ToUtf8() << " " << CString(c.marks).ToUtf8();
}

} // namespace

namespace {

// A short line per recorded run: script file, name, count.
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

class HSideRows : public tavrintest::ChainColumn
{
protected:
    // A column of the given H-side texts (floor numbers from firstXh), started.
    tavrintest::RecordingColumnContext& Texts(int type, std::vector<const wchar_t*> texts, int firstXh = 1,
                                              bool foundation = false)
    {
        std::vector<tavrintest::ColumnRow> rows;
        for (size_t i = 0; i < texts.size(); ++i)
        {
            tavrintest::ColumnRow row = tavrintest::FloorRow(firstXh + static_cast<int>(i), L"");
            row[L"hbzbj"] = texts[i];
            rows.push_back(row);
        }
        Column(type, 1, rows);
        if (foundation) access().parms.Add(L"IsExistJc_G", L"1", L"", 2);
        return Start();
    }
};

TEST_F(HSideRows, RowsOfAFrameColumn)
{
    auto& ctx = Texts(211, {L"4B25", L"4B25+*2B22", L"4B25"}, 0, true);
    CPF_KJZHU_HZJAnalyse a(&ctx);
    a.Analyse(&ctx);
    EXPECT_TRUE(a.m_strErrorInfo.IsEmpty());
    // The foundation layer's cell is a dowel named with the floor above; the
    // "*" bars stop below the top floor; the top floor's cells end the column.
    // Each text is one face: the section split gives the other face its copy,
    // merged back, so 4B25 is 8 bars. The "*" bars of the second-last floor
    // under a top floor of the same section end as top-floor bars.
    EXPECT_EQ((Lines{"基础层插筋.js | 1.H边插筋 1 | 8", "顶层中柱.js | 1.H边纵筋 1 | 4",
                     "与基础相邻层.js | 1.H边纵筋 2 | 8", "顶层中柱.js | 2.H边纵筋 1 | 8"}),
              Runs(ctx));
    for (const auto& r : ctx.runs)
    {
        EXPECT_EQ("22", r.parms.GetValue(L"INDEX1").ToUtf8());
        EXPECT_EQ("0.000", r.parms.GetValue(L"cz").ToUtf8());
    }
    // The top floor reads its own lengths and has no stirrup zone above.
    const CParms& top = ctx.runs.back().parms;
    EXPECT_EQ("0", top.GetValue(L"xlxcds").ToUtf8());
    EXPECT_EQ(ctx.GetXlccdFormula(2).ToUtf8(), top.GetValue(L"scxlccd").ToUtf8());
    EXPECT_EQ(ctx.GetXlxcdFormula(2).ToUtf8(), ctx.runs[1].parms.GetValue(L"xlxcds").ToUtf8());
}

} // namespace

namespace {

int Occurrences(const CParms& parms, const wchar_t* name)
{
    int n = 0;
    for (const CParm* p : parms)
        if (p->GetParmName() == name) ++n;
    return n;
}

TEST_F(HSideRows, FirstRowDowelFlagOnWallsAndBeamsOnly)
{
    using Entry = void (CPF_KJZHU_HZJAnalyse::*)(CBizContext_PF_ZHU*);
    const struct
    {
        int type;
        Entry entry;
        bool flagged;
    } cases[] = {
        {211, &CPF_KJZHU_HZJAnalyse::Analyse, false},
        {212, &CPF_KJZHU_HZJAnalyse::AnalyseOnBeam, true},
        {213, &CPF_KJZHU_HZJAnalyse::AnalyseOnWall, true},
        {214, &CPF_KJZHU_HZJAnalyse::AnalyseFrameSupporting, false},
        {221, &CPF_KJZHU_HZJAnalyse::AnalyseConstructional, false},
        {222, &CPF_KJZHU_HZJAnalyse::AnalyseConstructionalOnWall, true},
        {223, &CPF_KJZHU_HZJAnalyse::AnalyseConstructionalOnBeam, true},
    };
    for (const auto& c : cases)
    {
        auto& ctx = Texts(c.type, {L"4B25", L"4B25", L"4B25"});
        CPF_KJZHU_HZJAnalyse a(&ctx);
        (a.*c.entry)(&ctx);
        ASSERT_FALSE(ctx.runs.empty()) << c.type;
        CParms prepared;
        ctx.AddRowParms(0, prepared);
        const int already = Occurrences(prepared, L"IsLSQSCJ_ZLL");
        for (const auto& r : ctx.runs)
        {
            const int row = numbertext::Integer(r.parms.GetValue(L"RowNum"));
            EXPECT_EQ(already + (c.flagged ? 1 : 0), Occurrences(r.parms, L"IsLSQSCJ_ZLL")) << c.type;
            if (c.flagged)
            {
                EXPECT_EQ(row == 0 ? "1" : "0", r.parms.GetValue(L"IsLSQSCJ_ZLL").ToUtf8()) << c.type;
            }
        }
    }
}

TEST_F(HSideRows, CoreColumnRoutedByItsKindKeepsTheNewType)
{
    const struct
    {
        const wchar_t* kind;
        int type;
    } cases[] = {{L"2", 213}, {L"3", 212}, {L"1", 211}, {nullptr, 211}};
    for (const auto& c : cases)
    {
        std::vector<tavrintest::ColumnRow> rows;
        for (int i = 0; i < 3; ++i)
        {
            rows.push_back(tavrintest::FloorRow(i + 1, L""));
            rows.back()[L"hbzbj"] = L"4B25";
        }
        Column(215, 1, rows);
        if (c.kind) access().parms.Add(L"XZLX", c.kind, L"", 2);
        auto& ctx = Start();
        CPF_KJZHU_HZJAnalyse a(&ctx);
        a.AnalyseCoreColumn(&ctx);
        EXPECT_EQ(c.type, ctx.GetComType());
        // On a wall or a beam the first row is calculated from dowels.
        bool first = false;
        for (const auto& r : ctx.runs)
        {
            if (r.parms.GetValue(L"RowNum") != L"0") continue;
            first = true;
            if (c.type != 211)
            {
                EXPECT_EQ("1", r.parms.GetValue(L"IsLSQSCJ_ZLL").ToUtf8()) << c.type;
            }
            EXPECT_EQ(c.type == 211 ? "1.H边纵筋 1" : "2.H边插筋 1", r.parms.GetValue(L"GJLB").ToUtf8()) << c.type;
        }
        EXPECT_TRUE(first) << c.type;
    }
}

TEST_F(HSideRows, EmptyAndBadTextsCalculateNothing)
{
    {
        auto& ctx = Texts(211, {L"", L"", L""});
        CPF_KJZHU_HZJAnalyse a(&ctx);
        a.Analyse(&ctx);
        EXPECT_TRUE(a.Cells().empty());
        EXPECT_TRUE(ctx.runs.empty());
    }
    {
        // Row 1 fails: nothing of the column is calculated, and the count pass
        // leaves the per-floor counts alone.
        auto& ctx = Texts(211, {L"4B25", L"4B25 2B22", L"4B25"});
        EXPECT_EQ("", ctx.GetFloorValue(L"HBZJSL", 0).ToUtf8());
        CPF_KJZHU_HZJAnalyse a(&ctx);
        a.Analyse(&ctx);
        EXPECT_EQ("第2行，B一侧中部钢筋格式不正确", a.m_strErrorInfo.ToUtf8());
        EXPECT_TRUE(a.Cells().empty());
        EXPECT_TRUE(ctx.runs.empty());
        EXPECT_NE(std::string::npos, ErrorLog().find("第2行，B一侧中部钢筋格式不正确"));
    }
    {
        // A count of five digits fails the check too.
        auto& ctx = Texts(211, {L"4B25", L"99999B25"});
        CPF_KJZHU_HZJAnalyse a(&ctx);
        EXPECT_EQ(0, a.Check(&ctx));
        EXPECT_EQ("第2行，B一侧中部钢筋格式不正确", a.m_strErrorInfo.ToUtf8());
    }
}

TEST_F(HSideRows, ItemsAndCounts)
{
    auto& ctx = Texts(211, {L"4B25+2B22", L"*2B22+#2B22(2B20)", L"#4B25+2B22"});
    // The count pass ran while the context was built: every item of a floor counts.
    EXPECT_EQ("6", ctx.GetFloorValue(L"HBZJSL", 0).ToUtf8());
    EXPECT_EQ("6", ctx.GetFloorValue(L"HBZJSL", 1).ToUtf8());
    EXPECT_EQ("6", ctx.GetFloorValue(L"HBZJSL", 2).ToUtf8());
    CPF_KJZHU_HZJAnalyse a(&ctx);
    a.BuildCells(&ctx);
    EXPECT_EQ((Lines{"0:B25x4", "0:B22x2", "1:B22x2 * bjm", "1:B22x2 #", "1:B20x2 core", "2:B25x4 #", "2:B22x2 #"}),
              Describe(a.Cells()));
    EXPECT_EQ(0, a.Cells()[0]->m_nFloorStar);
    EXPECT_EQ(1, a.Cells()[3]->m_nFloorStar);
    EXPECT_EQ(0, a.ParseItem(new HCell(), 0, L"B25"));
}

TEST_F(HSideRows, CopiesKeepTheirLaps)
{
    // Three floors without a foundation layer: floors 1 and 2 are linked first,
    // then floors 0 and 1 on copies of floor 1's linked cells.
    auto& ctx = Texts(211, {L"4B25", L"4B25", L"4B25"});
    CPF_KJZHU_HZJAnalyse a(&ctx);
    a.Analyse(&ctx);
    EXPECT_EQ((Lines{"2:B25x8 loB25", "0:B25x8 upB25", "1:B25x8 upB25 loB25"}), Describe(a.Cells()));

    HCell cell;
    cell.SetUpperLapSpec(L"B25");
    cell.SetLowerLapSpec(L"B22");
    cell.m_nSecondLap = 1;
    std::unique_ptr<CPF_ZHU_Cell> copy(cell.Clone());
    EXPECT_EQ("B25", copy->GetUpperLapSpec().ToUtf8());
    EXPECT_EQ("B22", copy->GetLowerLapSpec().ToUtf8());
    EXPECT_EQ(0, copy->m_nSecondLap);
    EXPECT_NE(nullptr, dynamic_cast<HCell*>(copy.get()));
}

} // namespace
