#include "column/CPF_ANZHU_GJAnalyse.h"

#include "beam/CPF_LIANG_GJRules.h"
#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_GJRegularExp.h"
#include "common/FirstMatch.h"
#include "common/NestedText.h"
#include "frame/CBizDataAccess.h"
#include <memory>
#include "platform/base/CParm.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"
#include "common/BarTextParts.h"
#include "frame/CFieldCheck.h"

namespace {

// What the pieces' readers take: a stirrup with legs and a second spacing, a tie.
const wchar_t* const kPiecePattern =
    L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)?(\\d+)?(?>\\((\\d+)\\))?(?>/(\\d+)(?>\\((\\d+)\\))?)?";
const wchar_t* const kTiePattern = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)?(\\d+)?(?>/(\\d+))?";
// Whole texts of a piece. A stirrup piece takes a count (its scripts' GJSL),
// its spacings and legs, and is no spiral; legs written after the second
// spacing hold for the piece, so legs after the first as well are named. A
// tie takes its count (the ties across) and a leading "L" as written.
const CString kPieceText = L"(?:\\d+)?[A-G]\\d+(?>\\.\\d+)?(?>-|@)\\d+(?:\\(\\d+\\))?(?:/\\d+(?:\\(\\d+\\))?)?";
const CString kTieText = CString(L"L?") + kTiePattern;

// The pieces a drawn 23109 reads, all from its one "kj".
const wchar_t* const kDrawnKjPieces[] = {L"kj3", L"kj4", L"kj5", L"kj6"};

// Count scripts of a concealed column's pieces: first line that applies.
struct ConcealedFacts
{
    int position, row;
    CString kind;
    int twoSpacings;
};
struct ConcealedScriptRow
{
    bool (*applies)(const ConcealedFacts&);
    const wchar_t* stirrup;
    const wchar_t* tie;
};
const ConcealedScriptRow kConcealedScripts[] = {
    {[](const ConcealedFacts& f) { return f.position == 0; }, L"柱\\箍筋\\根数\\框架柱\\基础层根数.js",
     L"柱\\暗柱\\基础层根数.js"},
    {[](const ConcealedFacts& f) { return f.row == 0 && f.kind == L"3"; }, L"柱\\箍筋\\根数\\梁上柱\\根数.js",
     L"柱\\箍筋\\根数\\梁上柱\\根数.js"},
    {[](const ConcealedFacts& f) { return f.row == 0 && f.kind == L"2"; }, L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js",
     L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js"},
    {[](const ConcealedFacts& f) { return f.twoSpacings != 0; }, L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js",
     L"柱\\暗柱\\两个间距根数.js"},
    {[](const ConcealedFacts&) { return true; }, L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js", L"柱\\暗柱\\单个间距根数.js"},
};

using Piece = CPF_ANZHU_GJAnalyse::ShapePiece;
using Run = CPF_ANZHU_GJAnalyse::PieceRun;

const Piece k23101[] = {{L"kj3", Run::Legs, {L"Bb", L"b2", L"Hb", L"h1+h2"}, nullptr},
                        {L"kj4", Run::Legs, {L"Bb", L"h2", L"Hb", L"b1+b2"}, nullptr}};
const Piece k23103[] = {{L"kj3", Run::Direct, {}, L"柱\\暗柱\\箍筋3.js"},
                        {L"kj4", Run::Direct, {}, L"柱\\暗柱\\箍筋4.js"}};
const Piece k23104[] = {{L"kj4", Run::Legs, {L"Bb", L"h2", L"Hb", L"b1+b2+b3"}, nullptr},
                        {L"kj5", Run::Legs, {L"Bb", L"b2", L"Hb", L"h1+h2"}, nullptr}};
const Piece k23106[] = {{L"kj5", Run::Legs, {L"Bb", L"h2", L"Hb", L"b2"}, nullptr},
                        {L"kj4", Run::Legs, {L"k3", L"h1", L"k2", L"b2", L"k1", L"h2"}, L"柱\\暗柱\\箍筋3.js"}};
const Piece k23107[] = {{L"kj2", Run::Direct, {}, L"柱\\暗柱\\箍筋7.js"}};
const Piece k23109[] = {{L"kj4", Run::Legs, {L"Hb", L"b1+b2", L"Bb", L"h4"}, nullptr},
                        {L"kj5", Run::Legs, {L"Hb", L"h1+h2+h3+h4", L"Bb", L"b2"}, nullptr},
                        {L"kj6", Run::Legs, {L"Hb", L"b2+b3", L"Bb", L"h2"}, nullptr},
                        {L"lj1", Run::Tie, {L"BD", L"b2"}, nullptr},
                        {L"lj2", Run::Tie, {L"BD", L"h2"}, nullptr},
                        {L"lj3", Run::Tie, {L"BD", L"h4"}, nullptr}};
const Piece k23110[] = {{L"kj4", Run::Legs, {L"Hb", L"b2+b3", L"Bb", L"h3"}, nullptr},
                        {L"kj5", Run::Legs, {L"Hb", L"h1+h2+h3", L"Bb", L"b2"}, nullptr},
                        {L"kj6", Run::Legs, {L"Hb", L"b1+b2", L"Bb", L"h2"}, nullptr}};
const Piece k23111[] = {{L"kj3", Run::Legs, {L"Hb", L"h1+h2+h3", L"Bb", L"b2"}, nullptr},
                        {L"kj4", Run::Legs, {L"Hb", L"b1+b2+b3", L"Bb", L"h2"}, nullptr}};
const Piece k23112[] = {{L"kj5", Run::Legs, {L"Hb", L"h1+h2", L"Bb", L"b2"}, nullptr},
                        {L"kj6", Run::Legs, {L"Hb", L"b1+b2+b3", L"Bb", L"h2"}, nullptr},
                        {L"kj7", Run::Legs, {L"Hb", L"b5+b6", L"Bb", L"h3"}, nullptr},
                        {L"kj8", Run::Legs, {L"Hb", L"h5+h3+h4", L"Bb", L"b5"}, nullptr}};

template <size_t N>
constexpr int Count(const Piece (&)[N])
{
    return static_cast<int>(N);
}

} // namespace

CPF_ANZHU_GJAnalyse::CPF_ANZHU_GJAnalyse(CBizContext_PF_ZHU* context)
    : CPF_KJZHU_GJAnalyse(context), m_pAnzhuContext(context)
{
}

CPF_ANZHU_GJAnalyse::~CPF_ANZHU_GJAnalyse()
{
    for (CPF_ZHU_GJCell* cell : m_AnzhuGjCells) delete cell;
    m_AnzhuGjCells.clear();
}

int CPF_ANZHU_GJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    if (!context) return 0;
    CBizDataAccess* access = context->GetDataAccess();
    if (access && access->GetCalMode() == 2) AnalyseGraphic(context);
    else AnalyseComponent(context);
    return 1;
}

int CPF_ANZHU_GJAnalyse::AnalyseComponent(CBizContext_PF_ZHU* context)
{
    SetDefaultLengthScripts();
    for (int i = 0; i < context->GetRowCount(); ++i) {
        const int code = context->GetInteger(i, L"JMLX");
        LoadVectorParms(i, context);
        switch (code) {
        case 23101: CalcSection23101(i, context); break;
        case 23102: CalcSection23102(i, context); break;
        case 23103: CalcSection23103(i, context); break;
        case 23104: CalcSection23104(i, context); break;
        case 23105: CalcSection23105(i, context); break;
        case 23106: CalcSection23106(i, context); break;
        case 23107: CalcSection23107(i, context); break;
        case 23108: CalcSection23108(i, context); break;
        case 23109: CalcSection23109(i, context); break;
        case 23110: CalcSection23110(i, context); break;
        case 23111: CalcSection23111(i, context); break;
        case 23112: CalcSection23112(i, context); break;
        default: break;
        }
    }
    return 1;
}

void CPF_ANZHU_GJAnalyse::LoadVectorParms(int row, CBizContext_PF_ZHU* context)
{
    CBizContext_PF_ZHU::ImportVectorXml(context->GetValue(row, L"VectorParms"), m_VectorParms);
}

void CPF_ANZHU_GJAnalyse::RunDrawnSection(int row, int code, CBizContext_PF_ZHU* context)
{
    SetDefaultLengthScripts();
    m_VectorParms.RemoveAll();
    if (CBizDataAccess* access = context->GetDataAccess())
        access->GetGraphParms(m_VectorParms, context->GetInteger(row, L"cc"), 0);
    switch (code) {
    case 20308:
        // A drawn 23109: one "kj" stands for the three pieces.
        if (const CParm* kj = m_VectorParms.GetParm(L"kj")) {
            const CString value = kj->GetParmValue();
            for (const wchar_t* name : kDrawnKjPieces) m_VectorParms.Add(name, value, L"箍筋", 1);
        }
        m_kjStandsForPieces = true;
        CalcSection23109(row, context);
        m_kjStandsForPieces = false;
        break;
    case 20309: CalcSection20114(row, context); break;
    case 20310: CalcSection20115(row, context); break;
    case 20311: CalcSection20116(row, context); break;
    case 20312: CalcSection20119(row, context); break;
    case 20313: CalcSection20117(row, context); break;
    case 20314: CalcSection20118(row, context); break;
    default: break;
    }
}

void CPF_ANZHU_GJAnalyse::RunDrawnRow(int row, CBizContext_PF_ZHU* context)
{
    CParms list;
    context->AddRowParms(row, list);
    const int code = numbertext::Integer(list.GetValue(L"VectorID_Gj"), L"VectorID_Gj");
    // A free notation: the row's "KJ", or in the joint-core pass its "jdygj".
    if (code == 20315) {
        CPF_ZHU_GJRegularExp parser(context);
        CStringArray items;
        if (m_bJointCore) parser.SplitJdygj(row, items);
        else parser.SplitKJ(row, items);
        // A stirrup text the split drops would leave the floor's stirrups out unsaid.
        if (!m_bJointCore && items.GetSize() == 0 && !parser.GetKJText(row).IsEmpty()) {
            SetRowErrorInfo(L"第%d行，箍筋格式不正确", parser.GetChecked(row), row);
        }
        for (int k = 0; k < items.GetSize(); ++k) {
            if (m_bJointCore) ParseJointCoreCells(0, row, items[k]);
            else ParseKJCells(0, row, items[k]);
        }
    }
    RunDrawnSection(row, code, context);
}

int CPF_ANZHU_GJAnalyse::AnalyseGraphic(CBizContext_PF_ZHU* context)
{
    for (int i = 0; i < context->GetRowCount(); ++i) {
        if (context->GetValue(i, L"bFillGjxx") != L"1") continue;
        RunDrawnRow(i, context);
    }
    for (CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell* cell : m_GjCells) {
        CParms row;
        context->AddRowParms(cell->m_nRow, row);
        const CString kind = row.GetValue(L"ANZLX");
        // The type stays changed for the analyses that follow on this column.
        if (kind == L"2") {
            context->SetComType(213);
            DriveOnWallStirrup(context, cell);
        } else {
            if (kind == L"3") context->SetComType(212);
            DriveFrameStirrup(context, cell);
        }
    }
    return 1;
}

int CPF_ANZHU_GJAnalyse::AnalyseGraphicJointCore(CBizContext_PF_ZHU* context)
{
    if (!context) return 0;
    CBizDataAccess* access = context->GetDataAccess();
    if (!access || access->GetCalMode() != 2) return 1;
    m_bJointCore = 1;
    AnalyseGraphicJointCorePass(context);
    m_bJointCore = 0;
    return 1;
}

int CPF_ANZHU_GJAnalyse::AnalyseGraphicJointCorePass(CBizContext_PF_ZHU* context)
{
    for (int i = 0; i < context->GetRowCount(); ++i) {
        if (context->GetValue(i, L"bFillGjxx") != L"1" || context->GetFloorPosition(i) == 0) continue;
        ClearCells();
        // A free notation (20315) is read as a floor's own; the section codes' pieces take legs.
        CParms list;
        context->AddRowParms(i, list);
        if (!ReadsJointCoreText(context, i, numbertext::Integer(list.GetValue(L"VectorID_Gj"), L"VectorID_Gj") != 20315))
            continue;
        RunDrawnRow(i, context);
        for (CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell* cell : m_GjCells) DriveFrameStirrup(context, cell);
    }
    return 1;
}

CString CPF_ANZHU_GJAnalyse::ChooseConcealedScript(const CString& name, int row, CBizContext_PF_ZHU* context, bool tie)
{
    const CParm* piece = m_VectorParms.GetParm(name);
    if (!piece || !context) return CString();
    CParms list;
    context->AddRowParms(row, list);
    const ConcealedFacts facts{context->GetFloorPosition(row), row, list.GetValue(L"ANZLX"),
                               HasSecondSpacing(piece->GetParmValue())};
    const ConcealedScriptRow* hit = tavrin::FirstMatch(kConcealedScripts, [&facts](const ConcealedScriptRow& r) {
        return r.applies(facts);
    });
    return tie ? hit->tie : hit->stirrup;
}

CString CPF_ANZHU_GJAnalyse::GetCountScript(const CString& name, int row, CBizContext_PF_ZHU* context)
{
    return ChooseConcealedScript(name, row, context, false);
}

CString CPF_ANZHU_GJAnalyse::GetTieScripts(const CString& name, int row, CBizContext_PF_ZHU* context)
{
    const CString count = ChooseConcealedScript(name, row, context, true);
    return count.IsEmpty() ? count : count + L"|柱\\暗柱\\拉筋.js";
}

// ---- section shapes ------------------------------------------------------------

void CPF_ANZHU_GJAnalyse::CalcSection23101(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23101, Count(k23101)); }
void CPF_ANZHU_GJAnalyse::CalcSection23102(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23101, Count(k23101)); }
void CPF_ANZHU_GJAnalyse::CalcSection23103(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23103, Count(k23103)); }
void CPF_ANZHU_GJAnalyse::CalcSection23104(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23104, Count(k23104)); }
void CPF_ANZHU_GJAnalyse::CalcSection23105(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23104, Count(k23104)); }
void CPF_ANZHU_GJAnalyse::CalcSection23106(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23106, Count(k23106)); }
void CPF_ANZHU_GJAnalyse::CalcSection23107(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23107, Count(k23107)); }
void CPF_ANZHU_GJAnalyse::CalcSection23108(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23107, Count(k23107)); }
void CPF_ANZHU_GJAnalyse::CalcSection23109(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23109, Count(k23109)); }
void CPF_ANZHU_GJAnalyse::CalcSection23110(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23110, Count(k23110)); }
void CPF_ANZHU_GJAnalyse::CalcSection23111(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23111, Count(k23111)); }
void CPF_ANZHU_GJAnalyse::CalcSection23112(int r, CBizContext_PF_ZHU* c) { CalcShape(r, c, k23112, Count(k23112)); }

void CPF_ANZHU_GJAnalyse::CalcShape(int row, CBizContext_PF_ZHU* context, const ShapePiece* pieces, int count)
{
    CParms rowParms;
    context->AddRowParms(row, rowParms);
    const CBizDataAccess* access = context->GetDataAccess();
    const bool graphic = access && const_cast<CBizDataAccess*>(access)->GetCalMode() == 2;
    bool gateTried = false;
    for (int i = 0; i < count; ++i) {
        const ShapePiece& piece = pieces[i];
        if (piece.run == PieceRun::Tie) {
            // In the component method the tie analysis writes a section's ties;
            // here they would be counted twice.
            if (!graphic) return;
            if (!gateTried) {
                gateTried = true;
                if (TiesLeftOut(context, rowParms.GetValue(L"gjfg"), row)) return;
            }
        }
        RunShapePiece(row, context, piece, rowParms);
    }
}

void CPF_ANZHU_GJAnalyse::RunShapePiece(int row, CBizContext_PF_ZHU* context, const ShapePiece& piece,
                                        const CParms& rowParms)
{
    CParm* p = m_VectorParms.GetParm(piece.name);
    if (!p) return;
    if (piece.run == PieceRun::Tie) {
        const CString script = GetTieScripts(piece.name, row, context);
        if (m_bJointCore) p->SetParmValue(rowParms.GetValue(L"jdygj"));
        else if (!ReadsPiece(*this, context, row, *p, kTieText, L"拉筋")) return;
        CParms list(m_VectorParms);
        std::unique_ptr<CPF_ZHU_GJCell> tie(ParseTieRecord(0, row, p->GetParmValue(), piece.name));
        if (!tie) return;
        tie->BuildStirrupParms(context, list);
        list.Add(piece.parms[0], piece.parms[1], CString(), 2);
        // Named as a tie, numbered as a stirrup of the floor.
        if (CParm* name = list.GetParm(L"GJLB")) {
            CString v = name->GetParmValue();
            v.Replace(L"箍筋", L"拉筋");
            name->SetParmValue(v);
        }
        RunStirrupScript(context, &list, script);
        return;
    }
    const CString countScript = GetCountScript(piece.name, row, context);
    if (m_bJointCore) p->SetParmValue(rowParms.GetValue(L"jdygj"));
    else if (!ReadsPiece(*this, context, row, *p, kPieceText, L"箍筋", KeptAs(piece.name)))
        return;
    else
        NameFirstLegs(context, row, *p);
    CPF_ZHU_GJCell* cell = ParseStirrupRecord(0, row, p->GetParmValue(), piece.name);
    CParms list(m_VectorParms);
    if (piece.run == PieceRun::Direct) {
        if (!cell) return;
        cell->BuildStirrupParms(context, list);
        // A joint-core notation with a count needs no count script.
        const CString count = m_bJointCore && cell->m_nCount > 0 ? CString() : countScript;
        context->ImpMacro(count + L"|" + piece.lengthScript, list);
        return;
    }
    for (int k = 0; k + 1 < 6 && piece.parms[k]; k += 2) list.Add(piece.parms[k], piece.parms[k + 1], CString(), 2);
    // A piece with its own outer hoop takes it for this piece only.
    if (piece.lengthScript && m_LengthScripts.GetSize() > 0) m_LengthScripts.SetAt(0, piece.lengthScript);
    RunLegScripts(context, cell, list, countScript, m_LengthScripts);
    if (piece.lengthScript && m_LengthScripts.GetSize() > 0) m_LengthScripts.SetAt(0, L"柱\\暗柱\\箍筋1.js");
}

int CPF_ANZHU_GJAnalyse::RunLegScripts(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CParms& pieceParms,
                                       const CString& countScript, const CStringArray& lengthScripts)
{
    if (!context || !cell) return 0;
    const int legs = cell->m_nLegs;
    const int type = context->GetCombinedType(legs);
    int ran = 0;
    // The leg rules are the beam stirrups' own: one definition for all.
    for (const gjrules::PieceRule& rule : gjrules::kPieces) {
        if (!rule.applies(legs, type) || rule.piece >= lengthScripts.GetSize()) continue;
        cell->BuildStirrupParms(context, pieceParms);
        RunStirrupScript(context, &pieceParms, countScript + L"|" + lengthScripts[rule.piece]);
        ran = 1;
    }
    return ran;
}

// ---- records -------------------------------------------------------------------

namespace {

CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell* NewRecord(const CStringArray& g, int index, int row, const CString& notation,
                                               const CString& name, int jointCore)
{
    auto* cell = new CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell;
    cell->m_strName = name;
    cell->m_nIndex = index;
    cell->m_nRow = row;
    cell->m_strGrade = g[1];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[2]));
    cell->m_bSpiral = notation.Left(1) == L"L" ? 1 : 0;
    cell->m_bJointCore = jointCore;
    if (!g[0].IsEmpty()) cell->m_nCount = numbertext::Integer(g[0]);
    if (!g[3].IsEmpty()) cell->m_nJj = numbertext::Integer(g[3]);
    return cell;
}

} // namespace

CString CPF_ANZHU_GJAnalyse::KeptAs(const CString& piece) const
{
    if (m_kjStandsForPieces)
        for (const wchar_t* name : kDrawnKjPieces)
            if (piece == name) return L"kj";
    return CString();
}

int CPF_ANZHU_GJAnalyse::ReadsPiece(CAnalyse& analysis, CBizContext_PF_ZHU* context, int row, const CParm& piece,
                                    const CString& pattern, const wchar_t* kind, const CString& keptAs)
{
    CBizDataAccess* access = context->GetDataAccess();
    const bool drawn = access && access->GetCalMode() == 2;
    // Stirrup notation, drawn or not, is read as written (upper case only).
    const CString held = tavrin::PlaneText(piece.GetParmValue());
    if (held.IsEmpty() || held == L"0") return 0;
    if (tavrin::ReadsWhole(pattern, held)) return 1;
    // Read in part ("C10@1,50" as spacing 1), the piece would give other bars.
    CString message;
    message.Format(L"第%d行，%s格式不正确", row + 1, kind);
    const CString path =
        tavrin::NestedField(drawn ? L"drawing" : L"VectorParms", keptAs.IsEmpty() ? piece.GetParmName() : keptAs);
    analysis.SetErrorInfo(message, tavrin::NestedChecked(path, piece.GetParmValue(), false), row);
    return 0;
}

void CPF_ANZHU_GJAnalyse::NameFirstLegs(CBizContext_PF_ZHU* context, int row, const CParm& piece)
{
    CStringArray g;
    if (!CQvRegex::getValue(kPiecePattern, piece.GetParmValue(), g) || g.GetSize() < 7 || g[4].IsEmpty() ||
        g[6].IsEmpty())
        return;
    CBizDataAccess* access = context->GetDataAccess();
    const bool drawn = access && access->GetCalMode() == 2;
    const CString path = tavrin::NestedField(drawn ? L"drawing" : L"VectorParms", piece.GetParmName());
    CFieldCheck::NameUnread(tavrin::NestedChecked(path, piece.GetParmValue(), false), row,
                            {tavrin::NotRead(L"the leg count (" + g[4] + L")", L"the legs after the second spacing hold")});
}

CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell* CPF_ANZHU_GJAnalyse::ParseStirrupRecord(int index, int row,
                                                                           const CString& notation, const CString& name)
{
    CStringArray g;
    if (!CQvRegex::getValue(kPiecePattern, notation, g) || g.GetSize() < 7)
        return nullptr;
    CPF_ZHU_GJCell* cell = NewRecord(g, index, row, notation, name, m_bJointCore);
    if (!g[5].IsEmpty()) cell->m_nFjmjj = numbertext::Integer(g[5]);
    if (!g[6].IsEmpty()) cell->m_nLegs = numbertext::Integer(g[6]);
    else if (!g[4].IsEmpty()) cell->m_nLegs = numbertext::Integer(g[4]);
    m_AnzhuGjCells.push_back(cell);
    return cell;
}

CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell* CPF_ANZHU_GJAnalyse::ParseTieRecord(int index, int row, const CString& notation,
                                                                       const CString& name)
{
    CStringArray g;
    if (!CQvRegex::getValue(kTiePattern, notation, g) || g.GetSize() < 5) return nullptr;
    CPF_ZHU_GJCell* cell = NewRecord(g, index, row, notation, name, m_bJointCore);
    if (!g[4].IsEmpty()) cell->m_nFjmjj = numbertext::Integer(g[4]);
    return cell;
}

void CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell::DeclareResultParms(CParms& parms)
{
    DeclareTemplate(parms, m_nRow, m_strGrade, m_fDiameter, CString());
}

void CPF_ANZHU_GJAnalyse::CPF_ZHU_GJCell::BuildStirrupParms(CBizContext_PF_ZHU* context, CParms& parms)
{
    const int r = m_nRow;
    auto number = [&parms](const wchar_t* name, long long value, const wchar_t* caption) {
        parms.Add(name, IntToCString(value), caption, 2);
    };
    context->AddRowParms(r, parms);
    DeclareResultParms(parms);
    const int seq = context->GetWorkInt(r, L"gj");
    context->SetWorkInt(r, L"gj", seq + 1);
    context->BuildIndexParms(r, 23, seq, parms);
    CString name;
    name.Format(L"%d.箍筋 %2d", context->GetRowXh(r), seq);
    if (!parms.GetValue(L"jdygj").IsEmpty() && m_bJointCore) {
        const int n = NextJointCoreNumber(r);
        name.Format(L"%d.节点域箍筋 %2d", context->GetRowXh(r), n);
        context->BuildIndexParms(r, 26, n, parms);
    }
    parms.Add(L"GJLB", name, L"钢筋类别", 1);
    number(L"MGZ", context->GetMGZ(r, m_fDiameter, m_strGrade, context->GetTQD(r)), L"锚固值");
    number(L"spgs", m_nCount != 0 ? m_nCount : 1, L"水平根数");
    number(L"jj", m_nJj, L"间距");
    number(L"jmjj", m_nJj, L"加密间距");
    number(L"fjmjj", m_nFjmjj, L"非加密间距");
    number(L"zs", m_nLegs, L"肢数");
    number(L"Nz", context->GetSideBarTotal(r, m_nLegs), L"纵筋数量");
    number(L"lx", context->GetCombinedType(m_nLegs), L"箍筋类型");
    number(L"GJJSGZ", context->GetGJJSGZ(), L"箍筋计算规则");
    QVCommon::BeginClock(22, CString());
    parms.Add(L"D", context->GetFloorValue(L"MaxDia", r), L"主筋最大直径", 2);
    number(L"Dz", context->GetQBZJDiameter(r), L"全部纵筋直径");
    CParms* component = context->GetParms(nullptr);
    parms.Add(L"GJLX", component ? component->GetValue(L"GJLX") : CString(), L"钢筋类型", 2);
    number(L"zcg", context->GetTotalHeight(), L"总层高");
    QVCommon::EndClock(22);

    // The frame record's shared steps, on the concealed fields.
    CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell shared;
    shared.m_nRow = r;
    shared.m_fDiameter = m_fDiameter;
    shared.AddLapForm(context, parms);
    shared.AddLapValues(context, parms, false);
    shared.AddSpacingFormula(context, parms);
    shared.AddAnchorageFormula(context, parms);
    shared.AddRowPosition(context, parms);
    context->AddFloorParms(r, parms);
    shared.AddNeighbourFloorParms(context, parms);
    shared.AddOwnLapForm(context, parms);
    parms.Add(L"GJSL", IntToCString(m_nCount), L"", 2);
}
