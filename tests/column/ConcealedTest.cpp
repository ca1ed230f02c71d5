// Longitudinal bars of concealed columns: the chain of each kind, the member
// passes, the shared row counter, names and index rows, and bad texts.
#include <gtest/gtest.h>

#include <memory>
#include <typeinfo>

#include "column/CPF_ANZHU_BZJAnalyse.h"
#include "column/CPF_ANZHU_HZJAnalyse.h"
#include "column/CPF_ANZHU_JJAnalyse.h"
#include "column/CPF_ANZHU_QBZJAnalyse.h"
#include "column/CellDescription.h"
#include "column/ChainColumn.h"
#include "platform/base/CParms.h"

namespace {

using tavrintest::Describe;
using Lines = std::vector<std::string>;
using AllCell = CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell;

class Concealed : public tavrintest::ChainColumn
{
protected:
    // The script of the run the per-cell step made for one all-bar cell, "-" for none.
    std::string Step(const std::wstring& column, const wchar_t* item, const std::wstring& marks)
    {
        Shape(L"t231 " + column);
        CPF_ANZHU_QBZJAnalyse a(&context());
        if (!a.ParseItem(new AllCell(), 0, item)) return "no cell";
        Mark(*a.Cells().back(), marks);
        a.CalcCell(&context(), a.Cells().back());
        return context().runs.empty() ? "-" : context().runs.back().script.ToUtf8();
    }

    // A concealed column of kind anzlx ("" for none): per floor, field -> text.
    tavrintest::RecordingColumnContext& Floors(const wchar_t* anzlx, const std::vector<tavrintest::ColumnRow>& texts)
    {
        std::vector<tavrintest::ColumnRow> rows;
        for (size_t i = 0; i < texts.size(); ++i)
        {
            tavrintest::ColumnRow row = tavrintest::FloorRow(static_cast<int>(i) + 1, L"");
            for (const auto& kv : texts[i]) row[kv.first] = kv.second;
            rows.push_back(row);
        }
        Column(231, 1, rows);
        if (*anzlx) access().parms.Add(L"ANZLX", anzlx, L"", 2);
        return Start();
    }
};

TEST_F(Concealed, ChainOfEachKind)
{
    const struct
    {
        const wchar_t* column;
        const wchar_t* item;
        const wchar_t* marks;
        std::string script;
    } cases[] = {
        // kind 1: as a frame column, without the core rule
        {L"a1 F", L"4B25", L"r0", "柱\\框架柱\\基础层插筋.js"},
        {L"a1", L"4B25", L"r0", "柱\\框架柱\\底层柱.js"},
        {L"a1", L"4B25", L"r1", "柱\\框架柱\\中间层.js"},
        {L"a1", L"*2B22", L"r2", "柱\\框架柱\\顶层中柱.js"},
        {L"a1", L"4B25", L"r1 x1", "柱\\数据变化\\下层钢筋多出.js"},
        {L"a1", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        {L"a1 z22", L"#4B25", L"", "柱\\框架柱\\边柱、角柱\\顶层柱1.js"},
        {L"a1 z21", L"#4B25", L"g12", "柱\\框架柱\\边柱、角柱\\顶层柱2B.js"},
        {L"a1", L"(4B25)", L"", "-"},
        // a rule without a script writes nothing
        {L"a1 F G j2", L"4B25", L"r0", "-"},
        {L"a1 e", L"4B25", L"r1 x2", "-"},
        // kind 2: on a wall, no bottom-row rule
        {L"a2", L"4B25", L"r0 w", "柱\\墙上柱\\基础层插筋.js"},
        {L"a2", L"4B25", L"r0", "柱\\框架柱\\中间层.js"},
        {L"a2", L"4B25", L"r0 c4", "柱\\框架柱\\层间直径变化\\中间层小4.js"},
        {L"a2 F", L"4B25", L"r1", "柱\\框架柱\\与基础相邻层.js"},
        {L"a2", L"4B25", L"", "柱\\框架柱\\顶层中柱.js"},
        // kind 3: on a beam
        {L"a3", L"4B25", L"r0", "柱\\梁上柱\\基础层插筋.js"},
        {L"a3 F", L"4B25", L"r0", "柱\\梁上柱\\基础层插筋.js"},
        {L"a3", L"4B25", L"r1 b", "柱\\数据变化\\截面变化上层插筋.js"},
        // one storey: every top-floor family maps the concealed column by its kind
        {L"a1 n2 F j2", L"4B25", L"", "柱\\框架柱\\单层\\单层中柱.js"},
        {L"a2 n2 F j2", L"4B25", L"", "柱\\墙上柱\\单层\\单层中柱B边.js"},
        {L"a3 n2 F j2", L"4B25", L"", "柱\\梁上柱\\单层\\单层中柱.js"},
        {L"a2 n2 F j2 z22", L"#4B25", L"", "柱\\墙上柱\\单层\\单层柱1B边.js"},
        {L"a3 n2 F j2 z22", L"#4B25", L"", "柱\\梁上柱\\单层\\单层柱1.js"},
        {L"a3 n2 F j2 z24", L"4B25", L"", "柱\\梁上柱\\单层\\单层中柱.js"},
        {L"a2 n2 F j2 z21", L"#4B25", L"g11", "柱\\墙上柱\\单层\\单层柱1B边.js"},
        {L"a3 n2 F j2 z21", L"#4B25", L"g12", "柱\\梁上柱\\单层\\单层柱2B.js"},
        {L"a1 n2 F j2 z21", L"4B25", L"", "柱\\框架柱\\单层\\单层中柱.js"},
        // any other kind: nothing
        {L"a4", L"4B25", L"r1", "-"},
        {L"", L"4B25", L"", "-"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.script, Step(c.column, c.item, c.marks))
            << CString(c.column).ToUtf8() << " | " << CString(c.item).ToUtf8() << " " << CString(c.marks).ToUtf8();
}

// The four members in the driver's order; their rows as "name | count".
Lines RunAll(tavrintest::RecordingColumnContext& ctx, CString* messages = nullptr)
{
    CPF_ANZHU_QBZJAnalyse all(&ctx);
    CPF_ANZHU_JJAnalyse corner(&ctx);
    CPF_ANZHU_HZJAnalyse h(&ctx);
    CPF_ANZHU_BZJAnalyse b(&ctx);
    CPF_ANZHU_QBZJAnalyse* members[] = {&all, &corner, &h, &b};
    for (CPF_ANZHU_QBZJAnalyse* m : members)
    {
        m->Analyse(&ctx);
        if (messages) *messages += m->m_strErrorInfo + L"|";
    }
    Lines out;
    for (const auto& r : ctx.runs)
        out.push_back(r.parms.GetValue(L"GJLB").ToUtf8() + " | " + r.parms.GetValue(L"GJSL").ToUtf8() + " | " +
                      r.parms.GetValue(L"INDEX0").ToUtf8());
    return out;
}

TEST_F(Concealed, SharedCounterNamesAndIndexRowsPerMember)
{
    // Kind 1 without a foundation layer: all bars, corner, H side, B side
    // share the floor's counter in that order.
    auto& ctx = Floors(L"1", {{{L"qbzj", L"4B20"}, {L"jj", L"4B25"}, {L"hbzbj", L"2B22"}, {L"bbzbj", L"2B18"}},
                              {{L"qbzj", L"4B20"}, {L"jj", L"4B25"}, {L"hbzbj", L"2B22"}, {L"bbzbj", L"2B18"}}});
    // The corner and side members move their first row to wall-top dowels
    // whatever the kind: named with their own floor, indexed to the one above.
    EXPECT_EQ((Lines{"1.纵筋 1 | 4 | 11901", "2.纵筋 1 | 4 | 21901", "1.角筋 2 | 4 | 21902", "2.角筋 2 | 4 | 21902",
                     "1.H纵筋 3 | 4 | 21903", "2.H纵筋 3 | 4 | 21903", "1.B边筋 4 | 4 | 21904",
                     "2.B边筋 4 | 4 | 21904"}),
              RunAll(ctx));
    for (const auto& r : ctx.runs) EXPECT_EQ("19", r.parms.GetValue(L"INDEX1").ToUtf8());
}

TEST_F(Concealed, FirstRowOfWallAndBeamKindsIsNamedAsDowels)
{
    const struct
    {
        const wchar_t* kind;
        Lines rows;
    } cases[] = {
        {L"1", {"1.纵筋 1 | 4 | 11901", "2.纵筋 1 | 4 | 21901", "1.角筋 2 | 4 | 21902", "2.角筋 2 | 4 | 21902"}},
        // The all-bar dowel of row 0 keeps its own index row: only dowels, the
        // foundation layer and wall-top dowels index the row above.
        {L"3", {"2.插筋 1 | 4 | 11901", "2.纵筋 1 | 4 | 21901", "2.角筋插筋 2 | 4 | 21902", "2.角筋 2 | 4 | 21902"}},
    };
    for (const auto& c : cases)
    {
        auto& ctx = Floors(c.kind, {{{L"qbzj", L"4B20"}, {L"jj", L"4B25"}}, {{L"qbzj", L"4B20"}, {L"jj", L"4B25"}}});
        EXPECT_EQ(c.rows, RunAll(ctx)) << CString(c.kind).ToUtf8();
        for (const auto& r : ctx.runs)
            if (r.parms.GetValue(L"RowNum") == L"0")
            {
                EXPECT_EQ(CString(c.kind) == L"1" ? "0" : "1", r.parms.GetValue(L"IsLSQSCJ_ZLL").ToUtf8());
            }
    }
}

TEST_F(Concealed, WallKindMovesTheFirstRowToWallTopDowels)
{
    auto& ctx = Floors(L"2", {{{L"bbzbj", L"2B18"}}, {{L"bbzbj", L"2B18"}}, {{L"bbzbj", L"2B18"}}});
    CPF_ANZHU_BZJAnalyse b(&ctx);
    b.Analyse(&ctx);
    ASSERT_EQ(3u, ctx.runs.size());
    const auto& first = ctx.runs[1]; // the moved first row is ordered after the top floor's cells
    EXPECT_EQ("柱\\墙上柱\\基础层插筋.js", first.script.ToUtf8());
    EXPECT_EQ("2.B插筋 1", first.parms.GetValue(L"GJLB").ToUtf8());
    EXPECT_EQ("2", first.parms.GetValue(L"INDEX2").ToUtf8());
}

TEST_F(Concealed, SideCopiesForTheOppositeFace)
{
    // Row 0's cells after the member's passes (both floors alike).
    const struct
    {
        const wchar_t* text;
        Lines cells;
    } cases[] = {
        {L"2B25", {"0:B25x4"}},
        {L"2B25+*2B22", {"0:B25x2", "0:B22x2 *"}},
        {L"#2B25", {"0:B25x2 #", "0:B25x2"}},
    };
    for (const auto& c : cases)
    {
        auto& ctx = Floors(L"1", {{{L"bbzbj", c.text}}, {{L"bbzbj", c.text}}});
        CPF_ANZHU_BZJAnalyse b(&ctx);
        b.Analyse(&ctx);
        Lines got;
        for (const CPF_ZHU_Cell* cell : b.Cells())
            if (cell->m_nRow == 0)
                got.push_back("0:" + cell->GetBarSpec().ToUtf8() + "x" + std::to_string(cell->m_nCount) +
                              (cell->m_CB ? " #" : "") + (cell->m_Star ? " *" : ""));
        EXPECT_EQ(c.cells, got) << CString(c.text).ToUtf8();
    }
}

TEST_F(Concealed, BadTextsStopTheirMembersWithAMessage)
{
    {
        // A failing all-bar text stops all four, each with the message.
        auto& ctx = Floors(L"1", {{{L"qbzj", L"4B20 x"}, {L"jj", L"4B25"}}, {{L"jj", L"4B25"}}});
        CString messages;
        EXPECT_TRUE(RunAll(ctx, &messages).empty());
        EXPECT_EQ("第1行，B一侧中部钢筋格式不正确|第1行，B一侧中部钢筋格式不正确|第1行，B一侧中部钢筋格式不正确|"
                  "第1行，B一侧中部钢筋格式不正确|",
                  messages.ToUtf8());
    }
    {
        // A failing H-side text stops the H side only.
        auto& ctx = Floors(L"1", {{{L"hbzbj", L"2B22"}, {L"jj", L"4B25"}}, {{L"hbzbj", L"2B22 2B20"}, {L"jj", L"4B25"}}});
        CString messages;
        const Lines rows = RunAll(ctx, &messages);
        EXPECT_EQ("||第2行，B一侧中部钢筋格式不正确||", messages.ToUtf8());
        EXPECT_EQ(2u, rows.size());
        for (const auto& r : rows) EXPECT_NE(std::string::npos, r.find("角筋"));
    }
    {
        // An unknown kind computes nothing; the all-bar member says which.
        auto& ctx = Floors(L"7", {{{L"qbzj", L"4B20"}, {L"jj", L"4B25"}}, {{L"jj", L"4B25"}}});
        CString messages;
        EXPECT_TRUE(RunAll(ctx, &messages).empty());
        EXPECT_EQ("暗柱类型ANZLX为\"7\"，不是1、2或3，暗柱纵筋未计算||||", messages.ToUtf8());
    }
}

TEST_F(Concealed, CopiesKeepLapsAndDropTheSecondaryLapFlag)
{
    CPF_ANZHU_BZJAnalyse::CPF_ANZHU_BBZJCell b;
    CPF_ANZHU_HZJAnalyse::CPF_ANZHU_HBZJCell h;
    CPF_ANZHU_JJAnalyse::CPF_ANZHU_JJCell j;
    AllCell q;
    CPF_ZHU_Cell* cells[] = {&b, &h, &j, &q};
    for (CPF_ZHU_Cell* cell : cells)
    {
        cell->SetUpperLapSpec(L"B25");
        cell->SetLowerLapSpec(L"B22");
        cell->m_nSecondLap = 1;
        std::unique_ptr<CPF_ZHU_Cell> copy(cell->Clone());
        EXPECT_EQ("B25", copy->GetUpperLapSpec().ToUtf8());
        EXPECT_EQ("B22", copy->GetLowerLapSpec().ToUtf8());
        EXPECT_EQ(0, copy->m_nSecondLap);
        EXPECT_EQ(typeid(*cell), typeid(*copy));
    }
}

} // namespace
