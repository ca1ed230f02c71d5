// Bottom bars: end kinds, the rules and choosers of every beam type, the
// joining up to the stock bar length and the measuring pass it relies on.
#include "beam/CPF_LIANG_XBGJAnalyse.h"

#include "beam/BeamEndTypes.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_XBGJRules.h"
#include "beam/StockLengthJoin.h"
#include "common/FirstMatch.h"
#include "frame/CBizContext.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"

using namespace xbgjrules;

namespace {

const int kMask = 61;

CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell* Bottom(CPF_LIANG_Analyse::CLIANG_MatrixCell* cell)
{
    return static_cast<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell*>(cell);
}

RunFacts ReadFacts(CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_MatrixCell* cell)
{
    RunFacts facts;
    CPF_LIANG_XBGJAnalyse::GetEndKinds(context, cell, kMask, facts.left, facts.right);
    facts.code = cell->m_strCantileverCode;
    facts.height = cell->m_strHeightLetter;
    facts.width = cell->m_strWidthLetter;
    facts.notAnchored = Bottom(cell)->NotAnchoredCount;
    CParms* parms = context->GetParms();
    facts.xbpjfs = parms ? parms->GetValue(L"xbpjfs") : CString();
    facts.spanCount = context->GetRowCount();
    return facts;
}

// The four anchorage lengths of folded secondary beams from "clmg"
// ("A-part;other-part", each "x$value"). A chosen part without "$" adds nothing.
void AddFoldedAnchorage(CParms* parms)
{
    CParm* clmg = parms->GetParm(L"clmg");
    if (!clmg) return;
    const CString text = clmg->GetParmValue();
    CStringArray parts;
    CString value;
    qvcommon::Split(text, L";", parts);
    if (parts.GetSize() <= 1) {
        value = text;
    } else {
        CStringArray pieces;
        const CString part = parms->GetValue(L"JB") <= CString(L"A") ? parts[0] : parts[1];
        qvcommon::Split(part, L"$", pieces);
        if (pieces.GetSize() < 2) return;
        value = pieces[1];
    }
    for (const wchar_t* name : {L"xbzmcd1", L"xbzmcd2", L"xbfzmcd1", L"xbfzmcd2"}) parms->Add(name, value, CString(), 2);
}

} // namespace

void CPF_LIANG_XBGJAnalyse::GetEndKinds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int mask, int& left,
                                        int& right)
{
    const int breaks = cell->GetBreakCode();
    const CString code = cell->m_strCantileverCode;
    const int support = Bottom(cell)->GetEndSupportBits(context);
    const bool height = cell->m_strHeightLetter != L"Z";
    const bool width = cell->m_strWidthLetter != L"Z";
    auto kind = [mask](bool fold, bool free, bool h, bool w, bool end) {
        if ((mask & 16) && fold) return 16;
        if ((mask & 1) && free) return 1;
        if ((mask & 4) && h) return 4;
        if ((mask & 8) && w) return 8;
        if ((mask & 32) && end) return 32;
        return 0;
    };
    left = kind(breaks & 1, code == L"1" || code == L"3", height, width, support & 1);
    right = kind(breaks & 2, code == L"2" || code == L"3", height, width, support & 2);
}

int CPF_LIANG_XBGJAnalyse::MatchNotAnchored(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script)
{
    return MatchTable(NotAnchoredTable, Frame, ReadFacts(context, cell), script);
}

int CPF_LIANG_XBGJAnalyse::MatchSpanEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script)
{
    return MatchTable(SpanEnds, Frame, ReadFacts(context, cell), script);
}

int CPF_LIANG_XBGJAnalyse::MatchCantilever(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script)
{
    return MatchTable(Cantilever, Frame, ReadFacts(context, cell), script);
}

int CPF_LIANG_XBGJAnalyse::MatchSectionChange(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell,
                                              CString& script, int variant)
{
    const Variant v = variant == 113 ? Variant113 : variant == 112 ? Variant112 : Frame;
    return MatchTable(SectionChange, v, ReadFacts(context, cell), script);
}

int CPF_LIANG_XBGJAnalyse::MatchSecondaryBeam(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell,
                                              CString& script)
{
    return MatchTable(SecondaryBeam, Frame, ReadFacts(context, cell), script);
}

int CPF_LIANG_XBGJAnalyse::MatchSecondarySectionChange(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell,
                                                       CString& script)
{
    return MatchTable(SecondarySection, Frame, ReadFacts(context, cell), script);
}

int CPF_LIANG_XBGJAnalyse::MatchArcSectionChange(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell,
                                                 CString& script)
{
    return MatchTable(ArcSection, Frame, ReadFacts(context, cell), script);
}

int CPF_LIANG_XBGJAnalyse::GetFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, CString& script,
                                         CString& ztype, CString& ytype)
{
    int left = 0, right = 0;
    GetEndKinds(context, cell, kMask, left, right);
    if ((left != 16 && right != 16) || context->GetComType() == 125) return 0;
    struct End
    {
        int kind;
        const wchar_t* left;
        const wchar_t* right;
        const wchar_t* type;
    };
    static const End kEnds[] = {
        {16, L"梁\\框架梁\\下部钢筋\\左折点.js", L"梁\\框架梁\\下部钢筋\\右折点.js", L"3"},
        {32, L"梁\\框架梁\\下部钢筋\\左端端支座.js", L"梁\\框架梁\\下部钢筋\\右端端支座.js", L"5"},
        {1, L"梁\\框架梁\\下部钢筋\\左端悬挑.js", L"梁\\框架梁\\下部钢筋\\右端悬挑.js", L"2"},
        {-1, L"梁\\框架梁\\下部钢筋\\左端锚固.js", L"梁\\框架梁\\下部钢筋\\右端锚固.js", L"1"},
    };
    auto find = [](int kind) {
        return tavrin::FirstMatch(kEnds, [kind](const End& e) { return e.kind == kind || e.kind < 0; });
    };
    const End* l = find(left);
    const End* r = find(right);
    script = CString(l->left) + L"|" + r->right + L"|" + L"梁\\框架梁\\下部钢筋\\下部钢筋有折点.js" + L"|" +
             L"梁\\框架梁\\下部钢筋\\折梁下部筋图号.js";
    ztype = l->type;
    ytype = r->type;
    return 1;
}

int CPF_LIANG_XBGJAnalyse::ChooseFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CString script, ztype, ytype;
    if (!GetFoldedEnds(context, cell, script, ztype, ytype)) return 0;
    CParms parms;
    parms.Add(L"ztype", ztype, L"左端类型", 2);
    parms.Add(L"ytype", ytype, L"右端类型", 2);
    Bottom(cell)->BuildScriptParms(context, &parms);
    // The run's own end types hold over whatever the template carried.
    beam::KeepEndType(parms, L"ztype", ztype, L"左端类型");
    beam::KeepEndType(parms, L"ytype", ytype, L"右端类型");
    if (context->GetComType() == 121) AddFoldedAnchorage(&parms);
    context->ImpMacro(script, parms);
    return 1;
}

// ---- choosers ----

void CPF_LIANG_XBGJAnalyse::CalculateWithChain(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int chain)
{
    int count = 0;
    const Link* links = GetChain(static_cast<Chain>(chain), count);
    const RunFacts facts = ReadFacts(context, cell);
    CString script;
    for (int i = 0; i < count; ++i) {
        if (links[i].table == FoldedEnds) {
            if (ChooseFoldedEnds(context, cell)) return;
            continue;
        }
        if (!MatchTable(links[i].table, links[i].variant, facts, script)) continue;
        CParms parms;
        Bottom(cell)->BuildScriptParms(context, &parms);
        context->ImpMacroLnz(script, parms);
        return;
    }
}

void CPF_LIANG_XBGJAnalyse::CalculateCell(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CalculateWithChain(context, cell, Chain111);
}

void CPF_LIANG_XBGJAnalyse::CalculateCell113(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CalculateWithChain(context, cell, Chain113);
}

void CPF_LIANG_XBGJAnalyse::CalculateCell112(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CalculateWithChain(context, cell, Chain112);
}

void CPF_LIANG_XBGJAnalyse::CalculateCell121(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CalculateWithChain(context, cell, Chain121);
}

void CPF_LIANG_XBGJAnalyse::CalculateCellArc(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CalculateWithChain(context, cell, ChainArc);
}

// ---- measuring ----

int CPF_LIANG_XBGJAnalyse::MeasureWithChain(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell, int chain)
{
    int count = 0;
    const Link* links = GetChain(static_cast<Chain>(chain), count);
    const RunFacts facts = ReadFacts(context, cell);
    CString script, ztype, ytype;
    for (int i = 0; i < count; ++i) {
        if (links[i].table == FoldedEnds) {
            // Measured like any run, with its end types: no row is written here.
            if (!GetFoldedEnds(context, cell, script, ztype, ytype)) continue;
            CParms parms;
            Bottom(cell)->BuildLengthParms(context, &parms);
            beam::KeepEndType(parms, L"ztype", ztype, L"左端类型");
            beam::KeepEndType(parms, L"ytype", ytype, L"右端类型");
            return EvaluateCellLength(context, script, &parms, cell);
        }
        if (!MatchTable(links[i].table, links[i].variant, facts, script)) continue;
        CParms parms;
        Bottom(cell)->BuildLengthParms(context, &parms);
        return EvaluateCellLength(context, script, &parms, cell);
    }
    return 0;
}

int CPF_LIANG_XBGJAnalyse::CalculateCellLength(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    switch (context->GetComType()) {
    case 111:
    case 115:
    case 116:
    case 134: // calculated by the frame rules, so measured by them too
        return CalculateCellLength111(context, cell);
    case 112: return CalculateCellLength112(context, cell);
    case 113: return CalculateCellLength113(context, cell);
    case 121:
    case 122:
    case 123:
    case 125: return CalculateCellLength121(context, cell);
    case 144: {
        // Tie beams measure with the script that writes their row.
        const CString script = ChooseScript144(cell);
        if (script.IsEmpty()) return 0;
        CParms parms;
        Bottom(cell)->BuildLengthParms(context, &parms);
        return EvaluateCellLength(context, script, &parms, cell);
    }
    default: return 0;
    }
}

int CPF_LIANG_XBGJAnalyse::CalculateCellLength111(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    return MeasureWithChain(context, cell, Chain111);
}

int CPF_LIANG_XBGJAnalyse::CalculateCellLength112(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    return MeasureWithChain(context, cell, Chain112);
}

int CPF_LIANG_XBGJAnalyse::CalculateCellLength113(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    return MeasureWithChain(context, cell, Chain113);
}

int CPF_LIANG_XBGJAnalyse::CalculateCellLength121(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    return MeasureWithChain(context, cell, Measure121);
}

int beam::RunLengthScript(CBizContext_PF_LIANG* context, const CString& script, CParms& parms, double& length)
{
    QVCommon::BeginClock(6, CString());
    const int lapForm = numbertext::Integer(context->AddRunParms(parms), L"DJXS");

    CParms out;
    out.Add(L"cd", CString(), L"长度", 2);
    out.Add(L"DJ", CString(), L"搭接", 1);
    CString text = LoadMacroScripts(script, L"平法宏");
    context->SubstituteParmExpressions(text, parms);
    const int ran = context->RunScriptLogged(text, script, parms, out);
    QVCommon::EndClock(6);
    if (!ran) return 0;

    const double cd = numbertext::Number(out.GetValue(L"cd"), L"cd");
    length = cd;
    if (lapForm >= 1 && lapForm <= 3) {
        // A lapped bar is cut into stock lengths: take the laps back out. The
        // lap was judged a number as the run works it out (tavrin::AnswerFault):
        // one the evaluator cannot read ("56*d") is read so too, never as 0.
        const CString& dj = out.GetValue(L"DJ");
        double lap = 0;
        if (qvcommon::EvaluateTold(dj.GetString(), lap) == qvcommon::Evaluation::Malformed) {
            CString reading, worked;
            if (qvcommon::ReadArithmeticFormula(dj, reading) && !reading.IsEmpty() &&
                CMacroImpManager::Instance()->EvalParam(reading, worked))
                lap = numbertext::Number(worked, L"DJ");
        }
        const double stock = numbertext::Number(parms.GetValue(L"d_length"), L"d_length") * 1000;
        if (stock > 0) length = cd / (1 + lap / stock);
    }
    return 1;
}

int CPF_LIANG_XBGJAnalyse::EvaluateCellLength(CBizContext_PF_LIANG* context, const CString& script, CParms* parms,
                                              CLIANG_MatrixCell* cell)
{
    ++m_nMeasureCount;
    double length = 0;
    if (!beam::RunLengthScript(context, script, *parms, length)) return 0;
    Bottom(cell)->BarLength = length;
    return 1;
}

// ---- joining up to the stock length ----

namespace {

// How the bottom runs are copied and measured for the shared join.
struct BottomJoinOps
{
    CPF_LIANG_XBGJAnalyse* analysis;
    CBizContext_PF_LIANG* context;

    CPF_LIANG_Analyse::CLIANG_MatrixCell* Copy(CPF_LIANG_Analyse::CLIANG_MatrixCell* run)
    {
        return Bottom(run)->MakeCopy();
    }
    int Fits(CPF_LIANG_Analyse::CLIANG_MatrixCell* run, double stock)
    {
        CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell* cell = Bottom(run);
        if (cell->Unmeasurable) return 0;
        if (cell->BarLength == 0 && (!analysis->CalculateCellLength(context, cell) || !(cell->BarLength > 0)))
        {
            // No rule, a failed script or no usable "cd": a bar of unknown
            // length never fits, and is not measured again.
            cell->Unmeasurable = true;
            return 0;
        }
        return cell->BarLength <= stock;
    }
};

} // namespace

void CPF_LIANG_XBGJAnalyse::JoinCellsUpToLength(CellArray* cells, CBizContext_PF_LIANG* context, double maxLength)
{
    BottomJoinOps ops{this, context};
    beam::JoinUpToLength(cells, maxLength, ops);
}

int CPF_LIANG_XBGJAnalyse::JoinCellPair(CellArray* cells, CBizContext_PF_LIANG* context, int i, int k,
                                        double maxLength)
{
    BottomJoinOps ops{this, context};
    return beam::JoinPairUpToLength(cells, i, k, maxLength, ops);
}
