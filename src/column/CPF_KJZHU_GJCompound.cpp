// Compound stirrups of drawn special sections: the drawing gives the stirrup
// set as named pieces (sub-stirrups "kj3" to "kj6", ties "lj1" to "lj3",
// strengthening ties "Hlj", "Blj", "Llj") with the section's sizes. Each
// section is a table of pieces walked by one function.
#include "beam/CPF_LIANG_GJRules.h"
#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParm.h"

namespace {

using Piece = CPF_KJZHU_GJAnalyse::SectionPiece;

#define SUB(n, p1, e1, p2, e2) {n, false, p1, e1, p2, e2, nullptr, nullptr}
#define TIE(n, e) {n, true, L"BD", e, nullptr, nullptr, nullptr, nullptr}
#define HLJ(e) {L"Hlj", true, L"BD", e, nullptr, nullptr, L"%d.H边加强拉筋", L"%d.节点域H边加强拉筋"}
#define BLJ(e) {L"Blj", true, L"BD", e, nullptr, nullptr, L"%d.B边加强拉筋", L"%d.节点域B边加强拉筋"}
#define LLJ(e) {L"Llj", true, L"BD", e, nullptr, nullptr, L"%d.L边加强拉筋", L"%d.节点域L边加强拉筋"}

const Piece k20114[] = {SUB(L"kj3", L"Bb", L"B1", L"Hb", L"H1+H2"), SUB(L"kj4", L"Bb", L"H2", L"Hb", L"B1+B2"),
                        TIE(L"lj1", L"B1"), TIE(L"lj2", L"H2")};
const Piece k20115[] = {SUB(L"kj3", L"Bb", L"B1", L"Hb", L"H1+H2"), SUB(L"kj4", L"Bb", L"H2", L"Hb", L"B1+B2"),
                        TIE(L"lj1", L"B1"), TIE(L"lj2", L"H2"), HLJ(L"B1"), BLJ(L"H2")};
const Piece k20116[] = {SUB(L"kj4", L"Bb", L"H1", L"Hb", L"B1+B+B2"), SUB(L"kj5", L"Bb", L"B", L"Hb", L"H1+H2"),
                        TIE(L"lj1", L"B"), TIE(L"lj2", L"H1"), TIE(L"lj3", L"H1")};
const Piece k20119[] = {SUB(L"kj4", L"Bb", L"H1", L"Hb", L"B1+B+B2"), SUB(L"kj5", L"Bb", L"B", L"Hb", L"H1+H2"),
                        TIE(L"lj1", L"B"), TIE(L"lj2", L"H1"), TIE(L"lj3", L"H1"),
                        HLJ(L"B"), BLJ(L"H1"), LLJ(L"H1")};
const Piece k20117[] = {SUB(L"kj4", L"Hb", L"B2+B3", L"Bb", L"H1"), SUB(L"kj5", L"Hb", L"H1+H2+H3", L"Bb", L"B2"),
                        SUB(L"kj6", L"Hb", L"B1+B2", L"Bb", L"H3"), TIE(L"lj1", L"H1"), TIE(L"lj2", L"B2"),
                        TIE(L"lj3", L"H1")};
const Piece k20118[] = {SUB(L"kj3", L"Hb", L"H1+H2+H3", L"Bb", L"B2"), SUB(L"kj4", L"Hb", L"B1+B2+B3", L"Bb", L"H2"),
                        TIE(L"lj1", L"B2"), TIE(L"lj2", L"H2")};

#undef SUB
#undef TIE
#undef HLJ
#undef BLJ
#undef LLJ

} // namespace

// Ties of row 0 are left out of an outer-hoop-only floor ("gjfg" 2) that
// stands on a foundation layer, a beam or a wall.
int CPF_KJZHU_GJAnalyse::TiesLeftOut(CBizContext_PF_ZHU* context, const CString& gjfg, int row)
{
    if (gjfg != L"2" || row != 0) return 0;
    if (context->GetFloorPosition(0) == 0) return 1;
    const int type = context->GetComType();
    if (type == 212 || type == 213 || type == 222 || type == 223) return 1;
    const int kind = context->GetANZLX();
    return type == 231 && (kind == 2 || kind == 3) ? 1 : 0;
}

void CPF_KJZHU_GJAnalyse::BuildCompoundStirrups(CBizContext_PF_ZHU* context, int code, int row)
{
    if (!context || context->GetValue(row, L"bFillGjxx") != L"1") return;
    SetDefaultLengthScripts();
    LoadFloorVectorParms(row, context);
    switch (code) {
    case 20114:
    case 20209: CalcSection20114(row, context); break;
    case 20115:
    case 20210: CalcSection20115(row, context); break;
    case 20116: CalcSection20116(row, context); break;
    case 20117:
    case 20211: CalcSection20117(row, context); break;
    case 20118:
    case 20212: CalcSection20118(row, context); break;
    case 20119: CalcSection20119(row, context); break;
    default: break;
    }
}

void CPF_KJZHU_GJAnalyse::SetDefaultLengthScripts()
{
    m_LengthScripts.Add(L"柱\\暗柱\\箍筋1.js");
    m_LengthScripts.Add(L"梁\\框架梁\\箍筋\\长度\\单肢箍3#.js");
    m_LengthScripts.Add(L"梁\\框架梁\\箍筋\\长度\\内侧钢筋2#.js");
    m_LengthScripts.Add(L"梁\\框架梁\\箍筋\\长度\\内侧钢筋4#.js");
}

void CPF_KJZHU_GJAnalyse::LoadFloorVectorParms(int row, CBizContext_PF_ZHU* context)
{
    m_VectorParms.RemoveAll();
    if (CBizDataAccess* access = context ? context->GetDataAccess() : nullptr)
        access->GetGraphParms(m_VectorParms, context->GetRowFloorId(row), 0);
}

void CPF_KJZHU_GJAnalyse::CalcSection20114(int row, CBizContext_PF_ZHU* context) { CalcSection(row, context, k20114, 4); }
void CPF_KJZHU_GJAnalyse::CalcSection20115(int row, CBizContext_PF_ZHU* context) { CalcSection(row, context, k20115, 6); }
void CPF_KJZHU_GJAnalyse::CalcSection20116(int row, CBizContext_PF_ZHU* context) { CalcSection(row, context, k20116, 5); }
void CPF_KJZHU_GJAnalyse::CalcSection20117(int row, CBizContext_PF_ZHU* context) { CalcSection(row, context, k20117, 6); }
void CPF_KJZHU_GJAnalyse::CalcSection20118(int row, CBizContext_PF_ZHU* context) { CalcSection(row, context, k20118, 4); }
void CPF_KJZHU_GJAnalyse::CalcSection20119(int row, CBizContext_PF_ZHU* context) { CalcSection(row, context, k20119, 8); }

void CPF_KJZHU_GJAnalyse::CalcSection(int row, CBizContext_PF_ZHU* context, const SectionPiece* pieces, int count)
{
    if (!context) return;
    CParms rowParms;
    context->AddRowParms(row, rowParms);
    const CString gjfg = rowParms.GetValue(L"gjfg");
    bool gateTried = false;
    for (int i = 0; i < count; ++i) {
        const SectionPiece& piece = pieces[i];
        CParm* p = m_VectorParms.GetParm(piece.name);
        if (piece.tie && !gateTried) {
            gateTried = true;
            if (TiesLeftOut(context, gjfg, row)) return;
        }
        if (!p) continue;
        ParseDowelStirrup(row, context, p);
        if (!piece.tie) {
            const CString countScript = GetCountScript(piece.name, row, context);
            CParms pieceParms;
            if (m_bJointCore) p->SetParmValue(rowParms.GetValue(L"jdygj"));
            CPF_ZHU_GJCell* cell = ParseSubStirrup(0, row, p->GetParmValue(), piece.name);
            pieceParms.Append(m_VectorParms);
            pieceParms.Add(piece.parm1, piece.expr1, CString(), 2);
            pieceParms.Add(piece.parm2, piece.expr2, CString(), 2);
            RunSubStirrup(context, cell, &pieceParms, countScript, m_LengthScripts);
            delete cell;
            continue;
        }
        const CString tieScripts = GetTieScripts(piece.name, row, context);
        CParms pieceParms(m_VectorParms);
        if (m_bJointCore) p->SetParmValue(rowParms.GetValue(L"jdygj"));
        CPF_ZHU_GJCell* cell = ParseTie(0, row, p->GetParmValue(), piece.name);
        if (!cell) continue;
        cell->BuildTieParms(context, &pieceParms);
        pieceParms.Add(piece.parm1, piece.expr1, CString(), 2);
        if (piece.label) {
            CString label;
            if (m_bJointCore && !pieceParms.GetValue(L"jdygj").IsEmpty())
                label.Format(piece.jointCoreLabel, context->GetRowXh(row));
            else
                label.Format(piece.label, context->GetRowXh(cell->m_nRow));
            pieceParms.Add(L"GJLB", label, L"钢筋类别", 1);
        }
        SubstituteMaxLapAndAnchorage(&pieceParms, L"gzjmcd1");
        SubstituteMaxLapAndAnchorage(&pieceParms, L"gzjmcd2");
        RunStirrupScript(context, &pieceParms, tieScripts);
        delete cell;
    }
}

int CPF_KJZHU_GJAnalyse::RunSubStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CParms* pieceParms,
                                       const CString& countScript, const CStringArray& lengthScripts)
{
    if (!context || !cell || !pieceParms) return 0;
    const int legs = cell->m_nLegs == 0 ? 2 : cell->m_nLegs;
    const int type = context->GetCombinedType(legs);
    int ran = 0;
    // The leg rules are the beam stirrups' own: one definition for both.
    for (const gjrules::PieceRule& rule : gjrules::kPieces) {
        if (!rule.applies(legs, type) || rule.piece >= lengthScripts.GetSize()) continue;
        const CString script = countScript + L"|" + lengthScripts[rule.piece];
        cell->BuildSubStirrupParms(context, pieceParms);
        SubstituteMaxLapAndAnchorage(pieceParms, L"gzjmcd1");
        SubstituteMaxLapAndAnchorage(pieceParms, L"gzjmcd2");
        RunStirrupScript(context, pieceParms, script);
        ran = 1;
    }
    return ran;
}
