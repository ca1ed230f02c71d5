// Left and right support bars: items from the notation, their extension
// lengths, the pipeline steps and the script each chooser gives an item.
#include <memory>

#include "BottomBeam.h"
#include "beam/CPF_LIANG_YZZFJAnalyse.h"
#include "beam/CPF_LIANG_ZZZFJAnalyse.h"
#include "platform/mfc/NumberText.h"

namespace bottomtest {
namespace {

using Item = CPF_LIANG_SupportBarAnalyse::CSupportCell;
using Side = CPF_LIANG_SupportBarAnalyse::Side;
const Side kLeft = CPF_LIANG_SupportBarAnalyse::LeftSide;
const Side kRight = CPF_LIANG_SupportBarAnalyse::RightSide;

std::unique_ptr<CPF_LIANG_SupportBarAnalyse> MakeAnalysis(Side side)
{
    if (side == kLeft) return std::make_unique<CPF_LIANG_ZZZFJAnalyse>();
    return std::make_unique<CPF_LIANG_YZZFJAnalyse>();
}

const wchar_t* Column(Side side)
{
    return side == kLeft ? L"SBZZZGJ" : L"SBYZZGJ";
}

// "row:countText len" of every item of a built matrix.
std::vector<std::string> Items(CPF_LIANG_Analyse::CLIANG_Matrix* m)
{
    std::vector<std::string> out;
    for (auto* c : *m->GetCells()) {
        CString s;
        s.Format(L"%d:%d%s %d", c->m_nRow, c->m_nCount, c->m_strText.GetString(), static_cast<Item*>(c)->Extension);
        out.push_back(s.ToUtf8());
    }
    return out;
}

TEST_F(BottomTest, SupportNotationGivesItemsWithTheirRowLengths)
{
    struct Case
    {
        const wchar_t* text;
        std::vector<std::string> items; // row:count text explicit length (0 none)
    } cases[] = {
        {L"4C25", {"1:4C25 0"}},
        {L"4C25+2C22/2C20 -2500/2000", {"1:4C25 2500", "1:2C22 2500", "2:2C20 2000"}},
        {L"4C25/2C22 -2500", {"1:4C25 2500", "2:2C22 0"}},
        {L"6C25 4/2", {"1:4C25 0", "2:2C25 0"}},
        {L"4C25+2C22 2/4 -3000/2500", {"1:2C25 3000", "2:2C25 2500", "2:2C22 2500"}},
        {L"2C25+2C25 4", {"1:4C25 0"}},
        {L"2C25+2C25", {"1:4C25 0"}}, // identical items of one support merge
        {L"", {}},
    };
    for (Side side : {kLeft, kRight})
        for (const Case& c : cases) {
            Beam beam(111, 2);
            beam.Set(0, Column(side), c.text);
            auto analysis = MakeAnalysis(side);
            std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> m(analysis->BuildMatrix(&beam.Context()));
            ASSERT_NE(nullptr, m) << CString(c.text).ToUtf8();
            EXPECT_EQ(c.items, Items(m.get())) << side << " " << CString(c.text).ToUtf8();
        }
}

TEST_F(BottomTest, MalformedSupportTextNamesItsKindAndSpan)
{
    struct Case
    {
        Side side;
        const wchar_t* message;
    } cases[] = {{kLeft, L"第2跨，左支座负筋格式不正确"}, {kRight, L"第2跨，右支座负筋格式不正确"}};
    for (const Case& c : cases)
        for (const wchar_t* text : {L"4C25 -", L"4C25/", L"4C25 X"}) {
            Beam beam(111, 3);
            beam.Set(1, Column(c.side), text);
            auto analysis = MakeAnalysis(c.side);
            EXPECT_EQ(nullptr, analysis->BuildMatrix(&beam.Context()));
            EXPECT_EQ(CString(c.message).ToUtf8(), analysis->m_strErrorInfo.ToUtf8());
            EXPECT_EQ(0, analysis->Calculate(&beam.Context()));
        }
}

// Extension lengths: explicit lengths as written, formulas capped at the span.
TEST_F(BottomTest, ExtensionLengthsOfSupportItems)
{
    struct Case
    {
        int type;
        Side side;
        int span;
        const wchar_t* text;
        const wchar_t* flag; // the flag of the item's own end
        int own, next;       // right items: own span and next span; left items: own only
    } cases[] = {
        // Explicit lengths: neither capped nor changed, on both sides.
        {111, kRight, 1, L"4C25 -9000", L"2", 9000, 9000},
        {111, kLeft, 1, L"4C25 -9000", L"2", 9000, 9000},
        // srcd1 = Ln/3 over the larger clear span (5700 and 4500 beside support 1).
        {111, kRight, 1, L"4C25", L"1", 1900, 1900},
        {111, kRight, 0, L"4C25", L"1", 1900, 1900},
        // srcd2 = Ln*2 is cut to the span.
        {111, kRight, 0, L"2C25/2C25", L"2", 5700, 5700},
        // 134 takes the formula as it comes.
        {134, kRight, 0, L"2C25/2C25", L"2", 11400, 11400},
        // End supports of non-frame beams: clsrcd1 = 300.
        {121, kLeft, 0, L"4C25", L"2", 300, 300},
        {123, kRight, 2, L"4C25", L"2", 300, 300},
        // 144: jcsrcd1 = 700.
        {144, kRight, 0, L"4C25", L"2", 700, 700},
    };
    for (const Case& c : cases) {
        Beam beam(c.type, 3);
        beam.Set(1, L"KC", L"4800"); // clear spans 5700, 4500, 5700
        beam.Parm(L"R", L"20000");     // arc beams: 30° spans
        for (int s = 0; s < 3; ++s) beam.Set(s, L"jd", L"30");
        beam.Parm(L"srcd1", L"Ln/3").Parm(L"srcd2", L"Ln*2").Parm(L"clsrcd1", L"300").Parm(L"jcsrcd1", L"700");
        beam.Set(c.span, Column(c.side), c.text);
        auto analysis = MakeAnalysis(c.side);
        std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> m(analysis->BuildMatrix(&beam.Context()));
        auto* matrix = static_cast<CPF_LIANG_SupportBarAnalyse::CSupportMatrix*>(m.get());
        Item* item = static_cast<Item*>(matrix->m_Cells[matrix->m_Cells.GetSize() - 1]);
        (c.side == kLeft ? item->m_strLeftEndFlag : item->m_strRightEndFlag) = c.flag;
        SCOPED_TRACE(testing::Message() << c.type << " side " << c.side << " span " << c.span << " "
                                        << CString(c.text).ToUtf8());
        EXPECT_EQ(c.own, matrix->GetExtensionLength(item, 0));
        if (c.side == kRight) {
            EXPECT_EQ(c.next, matrix->GetExtensionLength(item, 1));
        }
    }
}

TEST_F(BottomTest, SupportPipelineStepsSetMasksFlagsAndRatios)
{
    Beam beam(111, 3);
    RecordingBeamContext& context = beam.Context();
    CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix right(&context);
    CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix left(&context);
    right.AddCellFromItem(1, 0, L"2C25 -1500");
    right.AddCellFromItem(1, 2, L"2C25");
    left.AddCellFromItem(1, 0, L"2C25");
    left.AddCellFromItem(1, 1, L"2C25");
    right.m_Cells[0]->m_strRightEndFlag = L"1";
    left.m_Cells[1]->m_strLeftEndFlag = L"1";

    right.SetEndMasks();
    left.SetEndMasks();
    EXPECT_EQ(0, static_cast<Item*>(right.m_Cells[0])->SupportEndMask);
    EXPECT_EQ(2, static_cast<Item*>(right.m_Cells[1])->SupportEndMask);
    EXPECT_EQ(1, static_cast<Item*>(left.m_Cells[0])->SupportEndMask);
    EXPECT_EQ(0, static_cast<Item*>(left.m_Cells[1])->SupportEndMask);

    right.MarkEndSupportCells();
    left.MarkEndSupportCells();
    EXPECT_EQ(CString(L"0").ToUtf8(), static_cast<Item*>(right.m_Cells[0])->EndSupport.ToUtf8());
    EXPECT_EQ(CString(L"1").ToUtf8(), static_cast<Item*>(right.m_Cells[1])->EndSupport.ToUtf8());
    EXPECT_EQ(CString(L"1").ToUtf8(), static_cast<Item*>(left.m_Cells[0])->EndSupport.ToUtf8());

    // A right item that continues over its support reaches into the next span,
    // both ratios from its own-span extension; a continuing left item stays whole.
    Item* over = static_cast<Item*>(right.m_Cells[0]);
    right.SplitCellAtBreakPoints(over, 0);
    EXPECT_EQ(1, over->m_nLastSpan);
    EXPECT_DOUBLE_EQ(1 - 1650.0 / 6000, over->m_dStartRatio);
    EXPECT_DOUBLE_EQ(1650.0 / 6000, over->m_dEndRatio);
    Item* stays = static_cast<Item*>(left.m_Cells[1]);
    left.SplitCellAtBreakPoints(stays, 0);
    EXPECT_EQ(1, stays->m_nFirstSpan);
    EXPECT_EQ(1, stays->m_nLastSpan);
    EXPECT_DOUBLE_EQ(1.0, stays->m_dEndRatio);

    // Copies keep every field.
    CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix copy(right);
    ASSERT_EQ(2, copy.m_Cells.GetSize());
    EXPECT_EQ(1500, static_cast<Item*>(copy.m_Cells[0])->Extension);
    EXPECT_EQ(1, copy.m_Cells[0]->m_nLastSpan);
}

#define SAME L"梁\\框架梁\\同一支座上下两跨支座负筋标注相同\\"
#define DIFF L"梁\\框架梁\\同一支座上下两跨支座负筋标注不同\\"
#define ROOF L"梁\\屋面框架梁\\同一支座上下两跨支座负筋标注不同\\"

struct ChooseCase
{
    int type;
    Side side;
    int span;            // of a three-span beam
    const wchar_t* flag; // right-end flag of a right item, left-end flag of a left item
    const wchar_t* height;
    const wchar_t* width;
    const wchar_t* script; // "" no row
};

CString ChooseSupport(const ChooseCase& c, ScriptCall* ran = nullptr, int breaks = 0)
{
    Beam beam(c.type, 3);
    beam.Set(c.span, Column(c.side), L"2C25");
    RecordingBeamContext& context = beam.Context();
    auto analysis = MakeAnalysis(c.side);
    analysis->m_pMatrix = analysis->BuildMatrix(&context);
    CPF_LIANG_Analyse::CLIANG_MatrixCell* item = analysis->m_pMatrix->GetCells()->GetAt(0);
    (c.side == kLeft ? item->m_strLeftEndFlag : item->m_strRightEndFlag) = c.flag;
    item->m_strHeightLetter = c.height;
    item->m_strWidthLetter = c.width;
    item->m_nLeftBreak = breaks & 1;
    item->m_nRightBreak = (breaks & 2) >> 1;
    switch (c.type) {
    case 113: analysis->Calculate113(&context); break;
    case 112: analysis->Calculate112(&context); break;
    case 121:
    case 122:
    case 123:
    case 125: analysis->Calculate121(&context); break;
    default: analysis->Calculate(&context); break;
    }
    if (context.calls.empty()) return CString();
    EXPECT_EQ(1u, context.calls.size());
    EXPECT_FALSE(context.calls[0].lnz);
    if (ran) *ran = context.calls[0];
    return context.calls[0].script;
}

TEST_F(BottomTest, SupportChoosersTakeTheFirstRuleThatApplies)
{
    const ChooseCase cases[] = {
        // Frame beams: a paired middle support is calculated once, with the right item.
        {111, kRight, 0, L"1", L"Z", L"Z", SAME L"右支座负筋.js"},
        {111, kLeft, 1, L"1", L"Z", L"Z", L""},
        // Sides marked differently: each side its own row.
        {111, kRight, 0, L"2", L"Z", L"Z", DIFF L"右支座负筋.js"},
        {111, kLeft, 1, L"2", L"Z", L"Z", DIFF L"左支座负筋.js"},
        {111, kRight, 2, L"2", L"Z", L"Z", DIFF L"右支座负筋.js"},
        // A width letter alone leaves the ends as they are; a level step takes Y3/Z3.
        {111, kRight, 0, L"2", L"Z", L"H", DIFF L"右支座负筋.js"},
        {111, kRight, 0, L"2", L"L", L"Z", L"梁\\框架梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
        {111, kLeft, 1, L"1", L"H", L"Z", L"梁\\框架梁\\截面改变\\支座负筋\\左支座负筋弯锚.js"},
        // 113 and 112: the beam's end spans.
        {113, kRight, 2, L"2", L"Z", L"Z", ROOF L"最后跨右支座负筋.js"},
        {112, kRight, 2, L"2", L"Z", L"Z", ROOF L"最后跨右支座负筋.js"},
        {113, kLeft, 0, L"2", L"Z", L"Z", ROOF L"首跨左支座负筋.js"},
        {113, kRight, 1, L"1", L"Z", L"Z", SAME L"右支座负筋.js"},
        {113, kRight, 1, L"2", L"Z", L"Z", DIFF L"右支座负筋.js"},
        {113, kLeft, 2, L"2", L"Z", L"Z", DIFF L"左支座负筋.js"},
        {113, kRight, 1, L"2", L"H", L"Z", L"梁\\框架梁\\截面改变\\支座负筋\\右支座负筋弯锚.js"},
        {112, kRight, 1, L"2", L"L", L"Z", L"梁\\次梁\\截面改变\\支座负筋\\右支座负筋直锚.js"},
        {112, kLeft, 1, L"2", L"L", L"Z", L"梁\\次梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
        // Secondary and arc beams.
        {121, kRight, 2, L"2", L"Z", L"Z", L"梁\\次梁\\右侧端支座负筋.js"},
        {125, kLeft, 0, L"2", L"Z", L"Z", L"梁\\次梁\\左侧端支座负筋.js"},
        {121, kRight, 1, L"2", L"Z", L"Z", DIFF L"右支座负筋.js"},
        {121, kRight, 1, L"1", L"Z", L"Z", SAME L"右支座负筋.js"},
        {121, kLeft, 1, L"1", L"Z", L"Z", L""},
        {125, kRight, 1, L"2", L"H", L"Z", L"梁\\次梁\\截面改变\\支座负筋\\右支座负筋弯锚.js"},
        {122, kRight, 1, L"2", L"H", L"Z", L"梁\\弧形非框架梁\\截面改变\\支座负筋\\右支座负筋弯锚.js"},
        {123, kLeft, 1, L"2", L"L", L"Z", L"梁\\弧形非框架梁\\截面改变\\支座负筋\\左支座负筋直锚.js"},
    };
    for (const ChooseCase& c : cases)
        EXPECT_EQ(CString(c.script).ToUtf8(), ChooseSupport(c).ToUtf8())
            << c.type << " side " << c.side << " span " << c.span << " flag " << CString(c.flag).ToUtf8() << " "
            << CString(c.height).ToUtf8() << CString(c.width).ToUtf8();
}

TEST_F(BottomTest, FoldedSupportItemsRunTheirFourScripts)
{
    // A right item of span 1 with a fold point at its left end; its right end
    // stops at an inner support; the item's own end types win over the template.
    ChooseCase c{112, kRight, 1, L"2", L"Z", L"Z", nullptr};
    ScriptCall ran;
    EXPECT_EQ(CString(L"梁\\框架梁\\支座负筋\\左折点.js|梁\\框架梁\\上部钢筋\\右端中间支座锚固.js|"
                      L"梁\\框架梁\\支座负筋\\支座钢筋有折点.js|梁\\框架梁\\支座负筋\\折梁支座负筋图号.js")
                  .ToUtf8(),
              ChooseSupport(c, &ran, 1).ToUtf8());
    EXPECT_EQ(CString(L"4").ToUtf8(), ran.parms.GetValue(L"ztype").ToUtf8());
    EXPECT_EQ(CString(L"1").ToUtf8(), ran.parms.GetValue(L"ytype").ToUtf8());

    // A fold point at the right end, a free left end: Lnz gains the item's A2.
    ChooseCase free{121, kRight, 1, L"2", L"Z", L"Z", nullptr};
    ScriptCall ran2;
    const CString script = ChooseSupport(free, &ran2, 2);
    EXPECT_EQ(0, script.Find(L"梁\\框架梁\\支座负筋\\左端悬空.js|梁\\框架梁\\支座负筋\\右折点.js|"));
    EXPECT_EQ(CString(L"6").ToUtf8(), ran2.parms.GetValue(L"ztype").ToUtf8());
    Beam beam(121, 3);
    const int between = beam.Context().GetLengthBetween(1, 1, 2, 0, 1);
    EXPECT_EQ(between + 150, numbertext::Integer(ran2.parms.GetValue(L"Lnz")));
}

TEST_F(BottomTest, SupportItemsAreNamedPerSpanAndSide)
{
    Beam beam(111, 3);
    beam.Set(1, L"SBYZZGJ", L"2C25/2C22");
    RecordingBeamContext& context = beam.Context();
    context.SetWorkInt(1, L"yzzfj", 0);
    CPF_LIANG_YZZFJAnalyse analysis;
    analysis.m_pMatrix = analysis.BuildMatrix(&context);
    EXPECT_EQ(1, analysis.Calculate(&context));
    ASSERT_EQ(2u, context.calls.size());
    EXPECT_EQ(CString(L"2.右支座负筋 0").ToUtf8(), context.calls[0].parms.GetValue(L"GJLB").ToUtf8());
    EXPECT_EQ(CString(L"2.右支座负筋 1").ToUtf8(), context.calls[1].parms.GetValue(L"GJLB").ToUtf8());
    EXPECT_EQ(CString(L"4").ToUtf8(), context.calls[0].parms.GetValue(L"INDEX1").ToUtf8());
}

TEST_F(BottomTest, SupportItemThroughTheRealEngine)
{
    // The last span's right support, marked on its own: Y2, through the component folder.
    Beam beam(111, 2);
    beam.Parm(L"srcd1", L"Ln/3");
    beam.Set(1, L"SBYZZGJ", L"2C25");
    beam.Context().runScripts = true;
    CPF_LIANG_YZZFJAnalyse analysis;
    analysis.m_pMatrix = analysis.BuildMatrix(&beam.Context());
    EXPECT_EQ(1, analysis.Calculate(&beam.Context()));
    ASSERT_EQ(1, beam.access.m_result.GetRowCount());
    EXPECT_EQ(1900 + 150 + 150 + 1900, numbertext::Integer(beam.access.m_result.GetAsString(L"CD", 1)));
    EXPECT_EQ(2, numbertext::Integer(beam.access.m_result.GetAsString(L"GS", 1)));

    // The tie-beam calculation of both kinds answers 1 on good notation.
    CPF_LIANG_ZZZFJAnalyse left;
    EXPECT_EQ(1, left.Calculate144(&beam.Context()));
    EXPECT_EQ(1, analysis.Calculate144(&beam.Context()));
}

} // namespace
} // namespace bottomtest
