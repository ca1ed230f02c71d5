// The per-cell steps of the stirrup passes: the chain a cell walks (the rows
// are in CPF_LIANG_GJRules.cpp) and the stirrup pieces (closed shapes of a
// multi-leg stirrup) it runs the chosen count script with. What is not
// first-match (the haunch stirrups, the variable-height cantilever steps, the
// pile-cap anchorages) stays code at its place in the steps.
#include <algorithm>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GJRules.h"
#include "common/FirstMatch.h"
#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CPfLiang.h"
#include "platform/steel/CVectorParms.h"
#include "platform/steel/CVectorParmsTable.h"

typedef CPF_LIANG_GJAnalyse GJ;
typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell GJCell;

using namespace gjrules;

namespace {

// The leg-piece rule: every piece whose condition holds runs count + its length
// script, the one list refilled by BuildParms for each. 1 when a piece ran.
int RunPieces(GJ* analysis, CBizContext_PF_LIANG* context, GJCell* cell, const CString& count, PieceFolder folder,
              bool pileCap)
{
    const int n = cell->GetLegs();
    const int k = cell->GetLegsTypeOrCombined(context);
    CParms parms;
    int ran = 0;
    for (const PieceRule& p : kPieces) {
        if (!p.applies(n, k)) continue;
        cell->BuildParms(context, parms);
        if (pileCap) analysis->AddPileCapParms(cell, context, parms);
        context->ImpMacro(count + PieceScript(folder, p.piece), parms);
        ran = 1;
    }
    return ran;
}

// A substitution only changes a name the list holds.
void Substitute(CParms& parms, const wchar_t* name, const wchar_t* from)
{
    if (CParm* p = parms.GetParm(name)) p->SetParmValue(parms.GetValue(from));
}

// The steps a frame, frame-supporting or foundation main-beam cell shares; the
// chains and the variable-height cantilever's count scripts differ.
struct CantileverCounts
{
    const wchar_t* plain;
    const wchar_t* haunched; // outside the haunch
};
const CantileverCounts kFrameCantilever = {L"梁\\框架梁\\箍筋\\根数\\悬挑端根数.js",
                                           L"梁\\框架梁\\加腋箍筋\\除加腋部分箍筋根数\\除加腋部分悬挑端根数.js"};
const CantileverCounts kMainCantilever = {L"梁\\基础主梁\\箍筋\\悬挑端根数.js",
                                          L"梁\\基础主梁\\除加腋部分箍筋\\悬挑端根数.js"};

void RunFrameCell(GJ* analysis, CBizContext_PF_LIANG* context, GJCell* cell, Chain plain, Chain haunched,
                  const CantileverCounts& cantilever = kFrameCantilever)
{
    const CellFacts facts = GetCellFacts(context, cell);
    const bool variableCantilever = cell->m_strCantilever == L"1" && cell->m_strVariableHeight == L"1";
    const StirrupRule* rule = nullptr;
    if (facts.h == 0) {
        if (variableCantilever && RunPieces(analysis, context, cell, cantilever.plain, VariableHeightPieces, false))
            return;
        rule = FirstRule(plain, facts);
    } else {
        // The haunch stirrups come first and whatever follows.
        RunPieces(analysis, context, cell,
                  facts.h == 3 ? L"梁\\框架梁\\加腋箍筋\\加腋箍筋根数\\两端加腋根数.js"
                               : L"梁\\框架梁\\加腋箍筋\\加腋箍筋根数\\一端加腋根数.js",
                  HaunchPieces, false);
        if (variableCantilever && RunPieces(analysis, context, cell, cantilever.haunched, VariableHeightPieces, false))
            return;
        rule = FirstRule(haunched, facts);
    }
    if (rule && rule->count[0]) analysis->CalcStirrupPieces(context, cell, rule->count);
}

bool IsPileCap(CBizContext_PF_LIANG* context, int span, const wchar_t* column)
{
    return context->GetValue(span, column) == L"4";
}

} // namespace

// ---- per-cell steps ----

void GJ::RunCell(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    RunFrameCell(this, context, cell, FrameChain, FrameHaunchChain);
}

void GJ::RunCell113(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    RunFrameCell(this, context, cell, SupportingChain, SupportingHaunchChain);
}

void GJ::RunCell131(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    RunFrameCell(this, context, cell, MainChain, MainHaunchChain, kMainCantilever);
}

void GJ::RunSpecialSectionCell131(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    // Without regard to a haunch.
    if (const StirrupRule* rule = FirstRule(MainChain, GetCellFacts(context, cell)))
        CalcSpecialSectionStirrup(context, cell, rule->count);
}

void GJ::RunSpecialSectionCell(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    if (const StirrupRule* rule = FirstRule(FrameChain, GetCellFacts(context, cell)))
        CalcSpecialSectionStirrup(context, cell, rule->count);
}

void GJ::RunSpecialSectionCell113(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    if (const StirrupRule* rule = FirstRule(SupportingChain, GetCellFacts(context, cell)))
        CalcSpecialSectionStirrup(context, cell, rule->count);
}

namespace {

// The tie-beam chain of a cell, by its span's pile caps: the plain chain
// without caps or when "zzkj" is "2". Filling the scratch list takes one row
// number of the span: the tie beam's first stirrup row of a span is its second.
Chain TieChainOf(CBizContext_PF_LIANG* context, GJCell* cell)
{
    const int span = cell->GetSpan();
    const bool left = IsPileCap(context, span, CPfLiang::zzzType);
    const bool right = IsPileCap(context, span, CPfLiang::yzzType);
    CParms scratch;
    cell->BuildParms(context, scratch);
    const bool excluded = scratch.GetValue(L"zzkj") == L"2";
    if (excluded || (!left && !right)) return TiePlainChain;
    return left && right ? TieTwoCapsChain : TieOneCapChain;
}

} // namespace

void GJ::RunCell144(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell)
{
    const Chain chain = TieChainOf(context, cell);
    const CellFacts facts = GetCellFacts(context, cell);
    // A rule holds only when one of its pieces ran.
    tavrin::FirstMatch(GetChain(chain), [&](const StirrupRule* r) {
        return Holds(*r, facts) && RunPieces(this, context, cell, r->count, FramePieces, r->pileCap);
    });
}

int GJ::ChooseOtherStirrupCountScript144(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, CString& script)
{
    const Chain chain = TieChainOf(context, cell);
    // The tie beam's count rules alone: an other stirrup has no pieces and no
    // anchorage into the cap.
    const StirrupRule* rule = FirstRule(chain, GetCellFacts(context, cell));
    script = rule ? CString(rule->count) : CString();
    return rule ? 1 : 0;
}

// ---- pieces ----

int GJ::CalcStirrupPieces(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count)
{
    const CString shape = context->GetScriptParmValue(L"JMLX");
    if (shape == L"L形1" || shape == L"T形" || shape == L"花篮形4")
        return CalcFlangedStirrupPieces(context, cell, count, shape);
    return RunPieces(this, context, cell, count, FramePieces, false);
}

int GJ::CalcFlangedStirrupPieces(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count,
                                 const CString& shape)
{
    context->LoadSectionParms();
    CParms parms;
    context->AddFlangeParms(cell->GetSpan(), parms);
    auto runOnce = [&](const wchar_t* length) {
        cell->BuildParms(context, parms);
        context->ImpMacro(count + length, parms);
        return 1;
    };
    if (shape == L"花篮形4") return runOnce(L"|梁\\异形梁\\附加箍筋4.js");

    const int n = cell->GetLegs();
    if (shape == L"L形1" && n <= 2) return runOnce(L"|梁\\异形梁\\箍筋L形1.js");

    const bool lShape = shape == L"L形1";
    const int k = cell->GetLegsTypeOrCombined(context);
    int ran = 0;
    for (int pass = 1; pass <= 2; ++pass) {
        for (const PieceRule& p : kPieces) {
            if (!p.applies(n, k)) continue;
            cell->BuildParms(context, parms);
            const bool single = p.piece == SingleLeg;
            if (lShape && pass == 1) {
                if (single)
                    Substitute(parms, L"Hb", L"Bb");
                else
                    Substitute(parms, L"Bb", L"YBWSCD");
            } else if (lShape && !single) {
                Substitute(parms, L"Hb", L"YBWSGD");
            } else if (!lShape && pass == 1) {
                if (single) {
                    Substitute(parms, L"Hb", L"YBWSCD");
                } else {
                    Substitute(parms, L"Bb", L"YBWSCD");
                    Substitute(parms, L"Hb", L"YBWSGD");
                }
            }
            context->ImpMacro(count + PieceScript(FramePieces, p.piece), parms);
            ran = 1;
        }
    }
    return ran;
}

int GJ::CalcSpecialSectionStirrup(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, const CString& count)
{
    static const struct
    {
        const wchar_t* shape;
        const wchar_t* length;
    } kShapes[] = {
        {L"花篮形1", L"|梁\\异形梁\\附加箍筋1.js"},   {L"花篮形2", L"|梁\\异形梁\\附加箍筋2.js"},
        {L"花篮形3", L"|梁\\异形梁\\附加箍筋3.js"},   {L"单侧花篮形1", L"|梁\\异形梁\\附加箍筋5.js"},
        {L"单侧花篮形2", L"|梁\\异形梁\\附加箍筋6.js"}, {L"倒T型", L"|梁\\异形梁\\附加箍筋7.js"},
        {L"L形2", L"|梁\\异形梁\\附加箍筋8.js"},
    };
    const CString shape = context->GetScriptParmValue(L"JMLX");
    const auto* row = tavrin::FirstMatch(kShapes, [&shape](const auto& r) { return shape == r.shape; });
    if (!row) return 0;
    CParms parms;
    context->AddFlangeParms(cell->GetSpan(), parms);
    cell->m_nAdditional = 1;
    cell->BuildParms(context, parms);
    context->ImpMacro(count + row->length, parms);
    return 1;
}

// ---- pile caps ----

namespace {

// The largest anchorage of the copied runs that cover the cell's span; runs
// without a grade letter or a diameter have none and are left out.
int MaxAnchorage(CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_Matrix& copy, GJCell* cell, int from)
{
    CPF_LIANG_Analyse::CellArray* runs = copy.GetCells();
    if (!runs) return from;
    int best = from;
    for (CPF_LIANG_Analyse::CLIANG_MatrixCell* run : *runs) {
        if (!run || run->GetFirstSpan() > cell->GetFirstSpan() || run->GetLastSpan() < cell->GetLastSpan()) continue;
        const CString grade = run->GetText().Left(1);
        const float d = run->GetDiameter();
        if (grade.IsEmpty() || grade[0] < L'A' || grade[0] > L'Z' || !(d > 0)) continue;
        best = std::max(best, context->GetMGZ(d, grade));
    }
    return best;
}

// The formula with its anchorage names replaced by the length.
CString WithAnchorage(const CString& formula, int length)
{
    CString text = formula;
    const CString value = IntToCString(length);
    qvcommon::ReplaceWholeName(text, L"LaE", value);
    qvcommon::ReplaceWholeName(text, L"La", value);
    return text;
}

} // namespace

void GJ::AddPileCapParms(CLIANG_GJMatrixCell* cell, CBizContext_PF_LIANG* context, CParms& parms)
{
    const CParm* ldgz = parms.GetParm(L"ldgz");
    if (!ldgz || ldgz->GetInvalidMsg().IsEmpty()) return;
    const CString kind = ldgz->GetParmValue();
    CVectorParmsTable rows;
    rows.InitFieldStr();
    if (!rows.LoadDataSetXMLBuf(ldgz->GetInvalidMsg(), 1)) {
        const CString message = L"承台参数ldgz的表格式不正确，承台内锚固参数未加入";
        if (m_strErrorInfo != message) SetErrorInfo(message);
        return;
    }
    int top = 0, left = 0, right = 0, bottom = 0; // kept over the rows
    for (int r = 1, n = rows.GetRowCount(); r <= n; ++r) {
        const CString name = rows.GetAsString(CVectorParms::parmName, r);
        const CString value = rows.GetAsString(CVectorParms::ParmValue, r);
        if (name.IsEmpty()) {
            const CString message = L"承台参数ldgz有行缺少parmname，该行未加入";
            if (m_strErrorInfo != message) SetErrorInfo(message);
            continue;
        }
        parms.Add(name, value, CString(), CParm::NUMBER);
        if (kind == L"10702" && name == L"msrcd") {
            top = MaxAnchorage(context, m_KZJMatrix, cell, top);
            left = MaxAnchorage(context, m_ZZZFJMatrix, cell, left);
            parms.Add(L"msrcd1", WithAnchorage(value, std::max(left, top)), CString(), CParm::NUMBER);
            right = MaxAnchorage(context, m_YZZFJMatrix, cell, right);
            parms.Add(L"msrcd2", WithAnchorage(value, std::max(right, top)), CString(), CParm::NUMBER);
        } else if ((kind == L"10702" || kind == L"10703") && name == L"dsrcd") {
            bottom = MaxAnchorage(context, m_XBGJMatrix, cell, bottom);
            const CString text = WithAnchorage(value, bottom);
            parms.Add(L"dsrcd1", text, CString(), CParm::NUMBER);
            parms.Add(L"dsrcd2", text, CString(), CParm::NUMBER);
            if (kind == L"10703") {
                parms.Add(L"msrcd1", text, CString(), CParm::NUMBER);
                parms.Add(L"msrcd2", text, CString(), CParm::NUMBER);
            }
        }
    }
}
