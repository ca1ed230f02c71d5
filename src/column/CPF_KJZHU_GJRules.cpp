// Column stirrup script rules. A stirrup record of one floor gives several
// rows: the outer hoop, the inner hoops and single legs of each direction.
// A driver tries its stages in order (the first stage with a run ends them);
// inside a stage every rule of the nine positions that applies is run at once.
// The rules and tables are data; one function runs a stage, one walks stages.
#include <cmath>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParm.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/DizParam.h"

using GJCell = CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell;

namespace {

// What a rule reads of the record and its row.
struct StirrupFacts
{
    int s2;       // second spacing, 0 with one spacing
    int spiral;   // "L" notation
    int circular; // the row's section is a single number
    int lb, lh;   // leg counts along B and H, -1 unknown
    int tb, th;   // leg types along B and H
};

// One position of the nine-rule template.
struct StirrupScriptRule
{
    int position;
    bool (*applies)(const StirrupFacts&);
    const wchar_t* lengthScript; // null: the table's spiral length script
};

bool Odd(int legs) { return legs > 0 && legs % 2 == 1; }

const StirrupScriptRule kTemplate[] = {
    // OuterHoop: not where 4 legs of type 2 leave it to the inner hoops.
    {1, [](const StirrupFacts& f) { return !f.circular && !((f.lb == 4 && f.tb == 2) || (f.lh == 4 && f.th == 2)); },
     L"梁\\框架梁\\箍筋\\长度\\外侧钢筋1#.js"},
    // SingleLegB
    {2, [](const StirrupFacts& f) { return !f.circular && Odd(f.lb); }, L"梁\\框架梁\\箍筋\\长度\\单肢箍3#.js"},
    // InnerHoop2B
    {3, [](const StirrupFacts& f) { return !f.circular && f.lb >= 4 && f.lb <= 10; },
     L"梁\\框架梁\\箍筋\\长度\\内侧钢筋2#.js"},
    // InnerHoop4B
    {4, [](const StirrupFacts& f) { return !f.circular && f.lb == 6 && f.tb == 3; },
     L"梁\\框架梁\\箍筋\\长度\\内侧钢筋4#.js"},
    // SingleLegH
    {5, [](const StirrupFacts& f) { return !f.circular && Odd(f.lh); }, L"柱\\箍筋\\长度\\单肢箍3#.js"},
    // InnerHoop2H
    {6, [](const StirrupFacts& f) { return !f.circular && f.lh >= 4 && f.lh <= 10; },
     L"柱\\箍筋\\长度\\内侧钢筋2#.js"},
    // InnerHoop4H
    {7, [](const StirrupFacts& f) { return !f.circular && f.lh == 6 && f.th == 3; }, L"柱\\箍筋\\长度\\内侧钢筋4#.js"},
    // CircularHoop
    {8, [](const StirrupFacts& f) { return f.circular && f.spiral != 1; }, L"柱\\箍筋\\长度\\圆形箍.js"},
    // Spiral
    {9, [](const StirrupFacts& f) { return f.circular && f.spiral == 1; }, nullptr},
};

enum class Spacing { Any, One, Two };

// One rule table: its spacing condition and scripts. The "213" variants serve
// row 0 of a column on a wall (null: the same as the ordinary one).
struct StirrupRuleTable
{
    Spacing spacing;
    const wchar_t* count;
    const wchar_t* count213;
    const wchar_t* spiralCount;
    const wchar_t* spiralCount213;
    const wchar_t* spiralLength;
};

const StirrupRuleTable OneSpacingRules = {Spacing::One, L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js",
                                          L"柱\\箍筋\\根数\\墙上柱\\单个间距根数.js",
                                          L"柱\\箍筋\\根数\\螺旋形箍筋.js", nullptr,
                                          L"柱\\箍筋\\长度\\单个间距螺旋形箍.js"};
const StirrupRuleTable FoundationRules = {Spacing::Any, L"柱\\箍筋\\根数\\框架柱\\基础层根数.js", nullptr,
                                          L"柱\\箍筋\\根数\\螺旋形箍筋.js", nullptr,
                                          L"柱\\箍筋\\长度\\单个间距螺旋形箍.js"};
const StirrupRuleTable TwoSpacingRules = {Spacing::Two, L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js", nullptr,
                                          L"柱\\箍筋\\根数\\螺旋形箍筋.js", nullptr,
                                          L"柱\\箍筋\\长度\\两个间距螺旋形箍筋\\框架柱.js"};
const StirrupRuleTable ConstructionalTwoSpacingRules = {
    Spacing::Two, L"柱\\箍筋\\根数\\构造柱\\两个间距根数.js", nullptr, L"柱\\箍筋\\根数\\螺旋形箍筋.js", nullptr,
    L"柱\\箍筋\\长度\\两个间距螺旋形箍筋\\构造柱.js"};
const StirrupRuleTable OnWallTwoSpacingRules = {
    Spacing::Two, L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js", L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js",
    L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js", L"柱\\箍筋\\根数\\螺旋形箍筋.js",
    L"柱\\箍筋\\长度\\两个间距螺旋形箍筋\\墙上柱.js"};
const StirrupRuleTable WallTopTwoSpacingRules = {Spacing::Two, L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js", nullptr,
                                                 L"柱\\箍筋\\根数\\螺旋形箍筋.js", nullptr,
                                                 L"柱\\箍筋\\长度\\两个间距螺旋形箍筋\\构造柱.js"};
const StirrupRuleTable WallTopOneSpacingRules = {Spacing::One, L"柱\\箍筋\\根数\\墙上柱\\单个间距根数.js", nullptr,
                                                 L"柱\\箍筋\\根数\\螺旋形箍筋.js", nullptr,
                                                 L"柱\\箍筋\\长度\\单个间距螺旋形箍.js"};

// The inner ring of a circular spiral, tried once after the stages.
const wchar_t* const FoundationInnerRingRule = L"柱\\箍筋\\根数\\框架柱\\基础层根数.js|柱\\箍筋\\长度\\内环箍筋.js";
const wchar_t* const InnerRingRule = L"柱\\箍筋\\根数\\内环箍筋.js|柱\\箍筋\\长度\\内环箍筋.js";

// Facts of a driver call that gate its stages.
struct RowKind
{
    bool foundation; // F
    bool wallTop;    // W
    int position;    // P
};
enum class Gate { NotF, F, W, NotFNotW, PNotZero };
struct Stage
{
    Gate gate;
    const StirrupRuleTable* table;
    bool dowelGrade; // the foundation dowel stirrup's grade and diameter
};

const Stage kFrameStages[] = {
    {Gate::NotF, &OneSpacingRules, false}, {Gate::F, &FoundationRules, true}, {Gate::NotF, &TwoSpacingRules, false}};
const Stage kOnWallStages[] = {
    {Gate::NotF, &OneSpacingRules, false}, {Gate::F, &FoundationRules, false}, {Gate::NotF, &OnWallTwoSpacingRules, false}};
const Stage kConstructionalStages[] = {{Gate::NotFNotW, &OneSpacingRules, false},
                                       {Gate::F, &FoundationRules, false},
                                       {Gate::W, &WallTopOneSpacingRules, false},
                                       {Gate::W, &WallTopTwoSpacingRules, false},
                                       {Gate::PNotZero, &ConstructionalTwoSpacingRules, false}};

bool GateHolds(Gate gate, const RowKind& k)
{
    switch (gate) {
    case Gate::NotF: return !k.foundation;
    case Gate::F: return k.foundation;
    case Gate::W: return k.wallTop;
    case Gate::NotFNotW: return !k.foundation && !k.wallTop;
    case Gate::PNotZero: return k.position != 0;
    }
    return false;
}

StirrupFacts FactsOf(CBizContext_PF_ZHU* context, const GJCell* cell)
{
    const int r = cell->m_nRow;
    // A joint core's stirrups lie within the joint: its rules count them at
    // one spacing, so that the storey's looser spacing beyond it, which
    // still reaches the scripts, never counts them over the storey.
    return StirrupFacts{cell->m_bJointCore ? 0 : cell->m_nFjmjj,
                        cell->m_bSpiral,
                        context->IsCircularSection(r),
                        context->GetBLegCount(r),
                        context->GetHLegCount(r),
                        context->GetBLegType(r),
                        context->GetHLegType(r)};
}

// The dowel stirrup notation of a foundation row gives the grade and diameter.
void TakeDowelGrade(CBizContext_PF_ZHU* context, GJCell* cell)
{
    const CParm* dowel = context->GetRowParm(cell->m_nRow, L"cjgj");
    if (!dowel || dowel->GetParmValue().IsEmpty()) return;
    CStringArray g;
    if (!CQvRegex::getValue(L"([A-G])(\\d+(?>\\.\\d+)?)?", dowel->GetParmValue(), g) || g.GetSize() < 2) return;
    cell->m_strGrade = g[0];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[1]));
}

void AddFlag(CParms& parms, const CString& name, int value, const wchar_t* description = L"")
{
    parms.Add(name, value, description, CParm::NUMBER);
}

const wchar_t* const kFirstRowDescription = L"是否要用插筋来计算（只针对墙上柱或梁上柱的首行）";

// "IsExistJc_G" "1": every row counts its foundation hoop only.
void AddFoundationFlag(CBizContext_PF_ZHU* context, CParms& parms)
{
    CParms* component = context->GetParms(nullptr);
    if (component && component->GetValue(DizParam::ZhuParam::IsExistJc_G) == L"1") AddFlag(parms, L"ISFHGJ", 1);
}

} // namespace

// Runs one table for the record; true when a rule applied.
static bool RunStage(CPF_KJZHU_GJAnalyse* analysis, CBizContext_PF_ZHU* context, GJCell* cell, CParms& parms,
                     const Stage& stage)
{
    const StirrupRuleTable& table = *stage.table;
    const StirrupFacts f = FactsOf(context, cell);
    const bool spacingHolds =
        table.spacing == Spacing::Any || (table.spacing == Spacing::One ? f.s2 == 0 : f.s2 != 0);
    const bool first213 = context->GetComType() == 213 && cell->m_nRow == 0;
    const wchar_t* count = first213 && table.count213 ? table.count213 : table.count;
    const wchar_t* spiralCount = first213 && table.spiralCount213 ? table.spiralCount213 : table.spiralCount;

    cell->m_nLegs = f.lb;
    cell->m_nLegType = f.tb;
    if (stage.dowelGrade) TakeDowelGrade(context, cell);
    bool ran = false;
    for (const StirrupScriptRule& rule : kTemplate) {
        if (rule.position == 5) {
            cell->m_nLegs = f.lh;
            cell->m_nLegType = f.th;
        }
        if (!spacingHolds || !rule.applies(f)) continue;
        const CString script = rule.lengthScript ? CString(count) + L"|" + rule.lengthScript
                                                 : CString(spiralCount) + L"|" + table.spiralLength;
        cell->BuildStirrupParms(context, parms);
        analysis->RunStirrupScript(context, &parms, script);
        ran = true;
    }
    return ran;
}

// Tries the stages in order until one had a run, then the inner ring.
template <size_t N>
static void WalkStages(CPF_KJZHU_GJAnalyse* analysis, CBizContext_PF_ZHU* context, GJCell* cell, CParms& parms,
                       const Stage (&stages)[N], const RowKind& kind)
{
    for (const Stage& stage : stages)
        if (GateHolds(stage.gate, kind) && RunStage(analysis, context, cell, parms, stage)) break;
    const StirrupFacts f = FactsOf(context, cell);
    if (!(f.circular && f.spiral == 1)) return;
    cell->BuildStirrupParms(context, parms);
    analysis->RunStirrupScript(context, &parms, kind.foundation ? FoundationInnerRingRule : InnerRingRule);
}

void CPF_KJZHU_GJAnalyse::DriveFrameStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell)
{
    if (!context || !cell) return;
    const int row = cell->m_nRow, type = context->GetComType();
    CParms parms;
    AddFlag(parms, L"ISFHGJ", 0);
    context->AddRowParms(row, parms);
    AddFlag(parms, L"iRow", row);
    if (type == 212) {
        AddFlag(parms, DizParam::ZhuParam::IsLSQSCJ, row == 0 ? 1 : 0, kFirstRowDescription);
        AddFlag(parms, L"ISFHGJ", row == 0 ? 1 : 0);
    }
    AddFoundationFlag(context, parms);
    const int p = context->GetFloorPosition(row);
    WalkStages(this, context, cell, parms, kFrameStages, RowKind{p == 0 || (p == 5 && type == 212), false, p});
}

void CPF_KJZHU_GJAnalyse::DriveOnWallStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell)
{
    if (!context || !cell) return;
    const int row = cell->m_nRow;
    CParms parms;
    context->AddRowParms(row, parms);
    AddFlag(parms, L"iRow", row);
    AddFlag(parms, L"ISFHGJ", row == 0 ? 1 : 0);
    AddFlag(parms, DizParam::ZhuParam::IsLSQSCJ, row == 0 ? 1 : 0, kFirstRowDescription);
    AddFoundationFlag(context, parms);
    const int p = context->GetFloorPosition(row);
    WalkStages(this, context, cell, parms, kOnWallStages, RowKind{p == 0, false, p});
}

void CPF_KJZHU_GJAnalyse::DriveConstructionalStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell)
{
    if (!context || !cell) return;
    const int row = cell->m_nRow, type = context->GetComType();
    CParms parms;
    AddFlag(parms, L"ISFHGJ", 0);
    context->AddRowParms(row, parms);
    SubstituteMaxLapAndAnchorage(&parms, L"gzjmcd1");
    SubstituteMaxLapAndAnchorage(&parms, L"gzjmcd2");
    AddFlag(parms, L"iRow", row);
    if (type == 222 || type == 223) {
        AddFlag(parms, DizParam::ZhuParam::IsLSQSCJ, row == 0 ? 1 : 0, kFirstRowDescription);
        AddFlag(parms, L"ISFHGJ", row == 0 ? 1 : 0);
    }
    AddFoundationFlag(context, parms);
    const int p = context->GetFloorPosition(row);
    const RowKind kind{p == 0 || (p == 5 && type == 223), type == 222 && (p == 5 || context->GetRowCount() == 1), p};
    WalkStages(this, context, cell, parms, kConstructionalStages, kind);
}

int CPF_KJZHU_GJAnalyse::DriveCoreColumnStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell)
{
    if (!context || !cell) return 0;
    const int row = cell->m_nRow;
    const CString shape = context->GetValue(row, L"kjzh");
    const bool rectangle = shape == L"矩形", circle = shape == L"圆形";
    if (!rectangle && !circle) return 0;

    const CString count = row == 0 ? L"柱\\箍筋\\根数\\框架柱\\基础层根数.js" : L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js";
    const CString outer = L"|梁\\框架梁\\箍筋\\长度\\外侧钢筋1#.js";
    CParms parms;
    context->AddRowParms(row, parms);
    CParms* component = context->GetParms(nullptr);
    if (component && numbertext::Integer(component->GetValue(L"XZLX"), L"XZLX") > 1)
        AddFlag(parms, DizParam::ZhuParam::IsLSQSCJ, row == 0 ? 1 : 0, kFirstRowDescription);
    AddLegTypeXmlParms(context, cell, parms);

    auto set = [&parms](const wchar_t* name, const CString& value) {
        if (CParm* p = parms.GetParm(name)) p->SetParmValue(value);
    };
    if (rectangle) {
        const CString hn = parms.GetValue(L"Hn"), bn = parms.GetValue(L"Bn");
        const CString script = count + outer;
        for (int run = 0; run < 4; ++run) {
            cell->BuildStirrupParms(context, parms);
            if (run == 1 || run == 3) set(L"Bb", bn);
            if (run == 2 || run == 3) set(L"Hb", hn);
            context->ImpMacro(script, parms);
        }
        return 1;
    }
    const CString hn = parms.GetValue(L"Hn");
    cell->BuildStirrupParms(context, parms);
    context->ImpMacro(count + L"|柱\\箍筋\\长度\\圆形箍.js", parms);
    cell->BuildStirrupParms(context, parms);
    set(L"Hb", hn);
    set(L"Bb", hn);
    context->ImpMacro(count + outer, parms);
    cell->BuildStirrupParms(context, parms);
    // The inner hoop's side: the diagonal of half the core and half the column.
    const double h = numbertext::Integer(parms.GetValue(L"Hb"), L"Hb") / 2, n = numbertext::Integer(hn, L"Hn") / 2;
    CString diagonal;
    diagonal.Format(L"%.3f", std::sqrt(h * h + n * n));
    set(L"Hb", diagonal);
    set(L"Bb", hn);
    const CString coreCount = row == 0 ? L"柱\\箍筋\\根数\\芯柱\\基础层根数.js" : L"柱\\箍筋\\根数\\芯柱\\两个间距根数.js";
    context->ImpMacro(coreCount + outer, parms);
    return 1;
}
