// Column stirrups: the per-floor flow, the notation parsers, the count
// scripts of compound pieces, the one place a stirrup run reaches the
// context, and the largest lap and anchorage of constructional columns.
#include "column/CPF_KJZHU_GJAnalyse.h"

#include <climits>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CPF_KJZHU_JJAnalyse.h"
#include "column/CPF_KJZHU_QBZJAnalyse.h"
#include "column/CPF_ZHU_Cell.h"
#include "column/CPF_ZHU_GJRegularExp.h"
#include "common/FirstMatch.h"
#include "common/NestedText.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParm.h"
#include "common/BarTextParts.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"

namespace {

const wchar_t* const kKJPattern = L"L?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)(?>/(\\d+))?";
const wchar_t* const kJointCorePattern = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)?(\\d+)?(?>/(\\d+))?";
// What a joint-core text may say: its stirrups by their count ("20C10": the
// count script is then left out, and the count is that many of each piece),
// by their spacings ("C10@100", "C10@100/200"), or both, the spacings reaching
// the length scripts. With neither, nothing counts them. The pieces of a drawn
// section take legs as well, one count for both zones ("C10@100(4)/200"); a
// floor's own stirrups have theirs from "kjzh".
#define JOINT_BAR L"[A-G]\\d+(?>\\.\\d+)?"
#define JOINT_SPACING L"0*[1-9]\\d*"
const wchar_t* const kJointCoreText =
    L"(?:[1-9]\\d*" JOINT_BAR L"(?:(?>-|@)" JOINT_SPACING L"(?>/" JOINT_SPACING L")?)?)|" JOINT_BAR L"(?>-|@)" JOINT_SPACING
    L"(?>/" JOINT_SPACING L")?";
const wchar_t* const kJointCorePieceText =
    L"[1-9]\\d*" JOINT_BAR L"(?:\\(\\d+\\))?|(?:[1-9]\\d*)?" JOINT_BAR L"(?>-|@)" JOINT_SPACING
    L"(?:\\((\\d+)\\)(?:/" JOINT_SPACING L"(?:\\(\\1\\))?)?|(?:/" JOINT_SPACING L"(?:\\(\\d+\\))?)?)";
#undef JOINT_BAR
#undef JOINT_SPACING
const wchar_t* const kSubStirrupPattern =
    L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)?(\\d+)?(?>\\((\\d+)\\))?(?>/(\\d+)(?>\\((\\d+)\\))?)?";
const wchar_t* const kTiePattern = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>-|@)?(\\d+)?(?>/(\\d+))?";

// A spacing a count script can divide by: digits worth 1 to INT_MAX.
bool IsUsableSpacing(const CString& digits)
{
    if (digits.IsEmpty() || digits.GetLength() > 10) return false;
    double v = 0;
    return numbertext::ReadWhole(digits, v, numbertext::Form::Whole) && v >= 1 && v <= INT_MAX;
}

// A "KJ" text that the pattern takes is still refused when a spacing is 0
// or beyond an int: the count scripts would divide by zero or read garbage.
bool HasUsableSpacings(const CString& text)
{
    CStringArray g;
    if (!CQvRegex::getValue(kKJPattern, text, g) || g.GetSize() < 4) return false;
    if (!IsUsableSpacing(g[2])) return false;
    return g[3].IsEmpty() || IsUsableSpacing(g[3]);
}

int NumberOr(const CString& text, int fallback) { return text.IsEmpty() ? fallback : numbertext::Integer(text); }

bool IsCompoundFrameCode(int code) { return code >= 20114 && code <= 20119; }

// The parts of a "|"-joined list after the first, each behind a "|".
CString TailParts(const CStringArray& parts)
{
    CString tail;
    for (int i = 1; i < parts.GetSize(); ++i) tail += CString(L"|") + parts[i];
    return tail;
}

// Count scripts of compound pieces: first case that applies.
struct PieceFacts
{
    int position, row, type, twoSpacings, compoundFrame;
};
struct CountScriptRow
{
    bool (*applies)(const PieceFacts&);
    const wchar_t* stirrup;
    const wchar_t* tie;
};
const CountScriptRow kCountScripts[] = {
    {[](const PieceFacts& f) { return f.position == 0; }, L"柱\\箍筋\\根数\\梁上柱\\根数.js",
     L"柱\\箍筋\\根数\\梁上柱\\根数.js"},
    {[](const PieceFacts& f) { return f.row == 0 && (f.type == 212 || f.type == 223); },
     L"柱\\箍筋\\根数\\梁上柱\\根数.js", L"柱\\箍筋\\根数\\梁上柱\\根数.js"},
    {[](const PieceFacts& f) { return f.row == 0 && (f.type == 213 || f.type == 222); },
     L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js", L"柱\\箍筋\\根数\\墙上柱\\两个间距根数.js"},
    {[](const PieceFacts& f) { return f.twoSpacings && f.compoundFrame; }, L"柱\\箍筋\\根数\\框架柱\\两个间距根数.js",
     L"柱\\暗柱\\两个间距根数.js"},
    {[](const PieceFacts& f) { return f.twoSpacings != 0; }, L"柱\\箍筋\\根数\\构造柱\\两个间距根数.js",
     L"柱\\箍筋\\根数\\构造柱\\两个间距根数.js"},
    {[](const PieceFacts&) { return true; }, L"柱\\箍筋\\根数\\框架柱\\单个间距根数.js", L"柱\\暗柱\\单个间距根数.js"},
};

} // namespace

// ---- construction ----------------------------------------------------------

CPF_KJZHU_GJAnalyse::CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context) : m_pContext(context) {}

CPF_KJZHU_GJAnalyse::CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context, CPF_KJZHU_JJAnalyse* corner,
                                         CPF_KJZHU_HZJAnalyse* hSide, CPF_KJZHU_BZJAnalyse* bSide,
                                         CPF_KJZHU_QBZJAnalyse* allBars)
    : m_pContext(context)
{
    for (CPF_KJZHU_Analyse* a : {static_cast<CPF_KJZHU_Analyse*>(corner), static_cast<CPF_KJZHU_Analyse*>(hSide),
                                 static_cast<CPF_KJZHU_Analyse*>(bSide), static_cast<CPF_KJZHU_Analyse*>(allBars)})
        if (a) m_ZjCells.insert(m_ZjCells.end(), a->Cells().begin(), a->Cells().end());
}

CPF_KJZHU_GJAnalyse::~CPF_KJZHU_GJAnalyse()
{
    ClearCells();
    m_ZjCells.clear();
}

void CPF_KJZHU_GJAnalyse::ClearCells()
{
    for (CPF_ZHU_GJCell* cell : m_GjCells) delete cell;
    m_GjCells.clear();
}

// ---- entries ---------------------------------------------------------------

int CPF_KJZHU_GJAnalyse::Check(CBizContext_PF_ZHU* context)
{
    if (!context) return 0;
    CPF_ZHU_GJRegularExp parser(context);
    for (int i = 0; i < context->GetRowCount(); ++i) {
        const CString text = parser.GetKJText(i);
        if (parser.Check(i) && (text.IsEmpty() || HasUsableSpacings(text))) continue;
        SetRowErrorInfo(L"第%d行，箍筋格式不正确", parser.GetChecked(i), i);
        return 0;
    }
    return 1;
}

namespace {
// The row's stirrup section code. A list made by AddRowParms holds, for each
// name, the value of the row template's last parameter of that name: read
// there, instead of making (and destroying) the whole list for one value.
int SectionCodeOf(CBizContext_PF_ZHU* context, int row)
{
    const CParm* p = context->GetRowParm(row, L"VectorID_Gj");
    return p ? numbertext::Integer(p->GetParmValue(), L"VectorID_Gj") : 0;
}
} // namespace

int CPF_KJZHU_GJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    return AnalyseRows(context, Driver::Frame, 20114, 20119);
}

int CPF_KJZHU_GJAnalyse::AnalyseOnWall(CBizContext_PF_ZHU* context)
{
    return AnalyseRows(context, Driver::OnWall, 20114, 20119);
}

int CPF_KJZHU_GJAnalyse::AnalyseConstructional(CBizContext_PF_ZHU* context)
{
    return AnalyseRows(context, Driver::Constructional, 20209, 20212);
}

int CPF_KJZHU_GJAnalyse::AnalyseCoreColumn(CBizContext_PF_ZHU* context)
{
    // A core column has no drawn sections: no code is compound.
    return AnalyseRows(context, Driver::CoreColumn, 1, 0);
}

int CPF_KJZHU_GJAnalyse::AnalyseRows(CBizContext_PF_ZHU* context, Driver driver, int firstCompound, int lastCompound)
{
    if (!context || !Check(context)) return 0;
    for (int i = 0; i < context->GetRowCount(); ++i) {
        const int code = firstCompound <= lastCompound ? SectionCodeOf(context, i) : 0;
        if (code >= firstCompound && code <= lastCompound) {
            BuildCompoundStirrups(context, code, i);
            continue;
        }
        CPF_ZHU_GJRegularExp parser(context);
        CStringArray items;
        parser.SplitKJ(i, items);
        // A spiral ("L") winds round a round section only: elsewhere its rules
        // read hoops, and the mark is named.
        if (items.GetSize() > 0 && items[0].Left(1) == L"L" && !context->IsCircularSection(i))
            CFieldCheck::NameUnread(CFieldCheck::kInput, i + 1, L"kj", items[0],
                                    {tavrin::NotRead(L"the spiral mark L", L"a spiral winds round a round section only")});
        for (int k = 0; k < items.GetSize(); ++k) ParseKJCells(0, i, items[k]);
    }
    for (CPF_ZHU_GJCell* cell : m_GjCells) DriveCell(context, driver, cell);
    return 1;
}

void CPF_KJZHU_GJAnalyse::DriveCell(CBizContext_PF_ZHU* context, Driver driver, CPF_ZHU_GJCell* cell)
{
    switch (driver) {
    case Driver::Frame: DriveFrameStirrup(context, cell); break;
    case Driver::OnWall: DriveOnWallStirrup(context, cell); break;
    case Driver::Constructional: DriveConstructionalStirrup(context, cell); break;
    case Driver::CoreColumn: DriveCoreColumnStirrup(context, cell); break;
    }
}

int CPF_KJZHU_GJAnalyse::AnalyseJointCoreStirrups(CBizContext_PF_ZHU* context)
{
    if (!context || !Check(context)) return 0;
    ClearCells();
    m_bJointCore = 1;
    CBizDataAccess* access = context->GetDataAccess();
    const int type = access ? access->GetComType() : 0;
    for (int i = 0; i < context->GetRowCount(); ++i) {
        if (context->GetFloorPosition(i) == 0) continue;
        if (i == 0 && (type == 212 || type == 213)) continue;
        const int code = SectionCodeOf(context, i);
        if (!ReadsJointCoreText(context, i, IsCompoundFrameCode(code))) continue;
        if (IsCompoundFrameCode(code)) {
            BuildCompoundStirrups(context, code, i);
            continue;
        }
        CPF_ZHU_GJRegularExp parser(context);
        CStringArray items;
        parser.SplitJdygj(i, items);
        for (int k = 0; k < items.GetSize(); ++k) ParseJointCoreCells(0, i, items[k]);
    }
    for (CPF_ZHU_GJCell* cell : m_GjCells) {
        cell->m_bJointCore = 1;
        DriveFrameStirrup(context, cell);
    }
    m_bJointCore = 0;
    return 1;
}

int CPF_KJZHU_GJAnalyse::ReadsJointCoreText(CBizContext_PF_ZHU* context, int row, bool pieces)
{
    CPF_ZHU_GJRegularExp parser(context);
    const CString text = parser.GetJdygjText(row);
    const CString held = tavrin::PlaneText(text);
    if (held.IsEmpty() || held == L"0") return 1;
    // The notation must take the whole text: one read in part ("C10@15O" as
    // spacing 15) would give other stirrups; any other is left out, said so.
    if (tavrin::ReadsWhole(pieces ? kJointCorePieceText : kJointCoreText, held)) return 1;
    SetRowErrorInfo(L"第%d行，节点域箍筋格式不正确", CRegularExp::Checked{L"jdygj", text}, row);
    return 0;
}

// ---- parsers ---------------------------------------------------------------

void CPF_KJZHU_GJAnalyse::ParseKJCells(int index, int row, const CString& item)
{
    CStringArray g;
    if (!CQvRegex::getValue(kKJPattern, item, g) || g.GetSize() < 4) return;
    auto* cell = new CPF_ZHU_GJCell;
    cell->m_nIndex = index;
    cell->m_nRow = row;
    cell->m_strGrade = g[0];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[1]));
    cell->m_nJj = NumberOr(g[2], 0);
    cell->m_nFjmjj = NumberOr(g[3], 0);
    cell->m_bSpiral = item.Left(1) == L"L" ? 1 : 0;
    m_GjCells.push_back(cell);
}

void CPF_KJZHU_GJAnalyse::ParseJointCoreCells(int index, int row, const CString& item)
{
    CStringArray g;
    if (!CQvRegex::getValue(kJointCorePattern, item, g) || g.GetSize() < 5) return;
    auto* cell = new CPF_ZHU_GJCell;
    cell->m_nIndex = index;
    cell->m_nRow = row;
    cell->m_nCount = NumberOr(g[0], 0);
    cell->m_strGrade = g[1];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[2]));
    cell->m_nJj = NumberOr(g[3], 0);
    cell->m_nFjmjj = NumberOr(g[4], 0);
    cell->m_bJointCore = 1;
    m_GjCells.push_back(cell);
}

CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell* CPF_KJZHU_GJAnalyse::ParseSubStirrup(int index, int row, const CString& notation,
                                                                         const CString& pieceName)
{
    CStringArray g;
    if (!CQvRegex::getValue(kSubStirrupPattern, notation, g) || g.GetSize() < 7) return nullptr;
    auto* cell = new CPF_ZHU_GJCell;
    cell->m_nIndex = index;
    cell->m_nRow = row;
    cell->m_nCount = NumberOr(g[0], 0);
    cell->m_strGrade = g[1];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[2]));
    cell->m_nJj = NumberOr(g[3], 0);
    cell->m_nFjmjj = NumberOr(g[5], 0);
    if (!g[6].IsEmpty()) cell->m_nLegs = numbertext::Integer(g[6]);
    else if (!g[4].IsEmpty()) cell->m_nLegs = numbertext::Integer(g[4]);
    cell->m_strName = pieceName;
    cell->m_bSpiral = notation.Left(1) == L"L" ? 1 : 0;
    cell->m_bJointCore = m_bJointCore;
    return cell;
}

CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell* CPF_KJZHU_GJAnalyse::ParseTie(int index, int row, const CString& notation,
                                                                  const CString& pieceName)
{
    CStringArray g;
    if (!CQvRegex::getValue(kTiePattern, notation, g) || g.GetSize() < 5) return nullptr;
    auto* cell = new CPF_ZHU_GJCell;
    cell->m_nIndex = index;
    cell->m_nRow = row;
    cell->m_nCount = NumberOr(g[0], 0);
    cell->m_strGrade = g[1];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(g[2]));
    cell->m_nJj = NumberOr(g[3], 0);
    cell->m_nFjmjj = NumberOr(g[4], 0);
    cell->m_strName = pieceName;
    cell->m_bSpiral = notation.Left(1) == L"L" ? 1 : 0;
    cell->m_bJointCore = m_bJointCore;
    return cell;
}

int CPF_KJZHU_GJAnalyse::ParseDowelStirrup(int row, CBizContext_PF_ZHU* context, CParm* notation)
{
    if (!context || !notation || context->GetFloorPosition(row) != 0) return 0;
    CParms* prepared = context->GetRowParms(row);
    const CString dowel = prepared ? prepared->GetValue(L"cjgj") : CString();
    if (dowel.IsEmpty()) return 0;
    const CString old = notation->GetParmValue();
    const int at = old.Find(L'@');
    notation->SetParmValue(dowel + (at >= 0 ? old.Mid(at) : old));
    return 1;
}

int CPF_KJZHU_GJAnalyse::HasSecondSpacing(const CString& text)
{
    CStringArray parts;
    QVCommon::Split(text, L"/", parts);
    return parts.GetSize() == 2 ? 1 : 0;
}

// ---- count scripts of compound pieces ----------------------------------------

CString CPF_KJZHU_GJAnalyse::ChooseCountScript(const CString& pieceName, int row, CBizContext_PF_ZHU* context,
                                               bool tie)
{
    const CParm* piece = m_VectorParms.GetParm(pieceName);
    if (!piece || !context) return CString();
    CParms prepared;
    context->AddRowParms(row, prepared);
    CBizDataAccess* access = context->GetDataAccess();
    const PieceFacts facts{context->GetFloorPosition(row), row, access ? access->GetComType() : 0,
                           HasSecondSpacing(piece->GetParmValue()),
                           IsCompoundFrameCode(numbertext::Integer(prepared.GetValue(L"VectorID_Gj"), L"VectorID_Gj")) ? 1 : 0};
    const CountScriptRow* hit = tavrin::FirstMatch(kCountScripts, [&facts](const CountScriptRow& r) {
        return r.applies(facts);
    });
    return tie ? hit->tie : hit->stirrup;
}

CString CPF_KJZHU_GJAnalyse::GetCountScript(const CString& pieceName, int row, CBizContext_PF_ZHU* context)
{
    return ChooseCountScript(pieceName, row, context, false);
}

CString CPF_KJZHU_GJAnalyse::GetTieScripts(const CString& pieceName, int row, CBizContext_PF_ZHU* context)
{
    const CString count = ChooseCountScript(pieceName, row, context, true);
    if (!m_VectorParms.GetParm(pieceName)) return CString();
    return count + L"|柱\\暗柱\\拉筋.js";
}

// ---- runs ------------------------------------------------------------------

void CPF_KJZHU_GJAnalyse::RunStirrupScript(CBizContext_PF_ZHU* context, CParms* parms, const CString& scripts)
{
    if (!context || !parms) return;
    CBizDataAccess* access = context->GetDataAccess();
    const int mode = access ? access->GetCalMode() : 0;
    CString s = scripts;

    // In the graphic method an outer-hoop-only hit runs nothing but the outer hoop.
    if (mode == 2 && parms->GetParm(L"ISFHGJ") && parms->GetValue(L"ISFHGJ") == L"1" &&
        parms->GetValue(L"iRow") == L"0" && parms->GetValue(L"gjfg") == L"2" && s.Find(L"外侧钢筋1#.js") < 0)
        return;

    const int type = access ? access->GetComType() : 0;
    const bool jointCoreRow =
        (type == 211 || type == 212 || type == 213 || type == 231) && !parms->GetValue(L"jdygj").IsEmpty();
    if (jointCoreRow && m_bJointCore && numbertext::Number(parms->GetValue(L"GJSL"), L"GJSL") > 0) {
        // A joint-core notation with a count needs no count script, in either
        // method: the count is the stirrups of each piece.
        CStringArray parts;
        QVCommon::Split(s, L"|", parts);
        s = parts.GetSize() > 1 ? TailParts(parts) : CString(L"|");
    } else if (mode == 2 && jointCoreRow) {
        CStringArray parts;
        QVCommon::Split(s, L"|", parts);
        if (!m_bJointCore) {
            if (parts.GetSize() == 0) {
                context->ImpMacro(s, *parms);
                return;
            }
            if (parts[0].Find(L"两个间距根数") >= 0)
                s = CString(L"柱\\箍筋\\节点根数\\两个间距根数.js") + TailParts(parts);
            else if (parts[0].Find(L"单个间距根数") >= 0)
                s = CString(L"柱\\箍筋\\节点根数\\单个间距.js") + TailParts(parts);
        } else {
            const CString count = L"柱\\箍筋\\节点根数\\柱节点域箍筋.js";
            s = parts.GetSize() > 1 ? count + TailParts(parts) : count + L"|";
        }
    }

    context->ImpMacro(s, *parms);

    // Stirrups of section-change dowels: a second row over the same lengths.
    if (parms->GetValue(L"bjmcjgj") != L"1") return;
    CStringArray parts;
    QVCommon::Split(s, L"|", parts);
    if (parts.GetSize() < 2) return;
    const CString dowels = CString(L"柱\\箍筋\\根数\\框架柱\\变截面插筋箍筋根数.js") + TailParts(parts);
    if (CParm* name = parms->GetParm(L"GJLB")) {
        const CString old = name->GetParmValue();
        const int dot = old.Find(L'.');
        name->SetParmValue((dot >= 0 ? old.Left(dot) : old) + L".变截面插筋箍筋");
    }
    context->ImpMacro(dowels, *parms);
}

int CPF_KJZHU_GJAnalyse::SubstituteMaxLapAndAnchorage(CParms* parms, const CString& parameterName)
{
    if (!parms || parms->IsEmpty()) return 0;
    CParm* target = parms->GetParm(parameterName);
    if (!target) return 0;
    CString v = target->GetParmValue();
    static const wchar_t* const kSymbols[] = {L"LlE(Ll)", L"LaE(La)", L"LlE", L"Ll", L"LaE",
                                              L"La",      L"MGZ",     L"eval(get_dj())", L"DJ"};
    bool any = false;
    for (const wchar_t* s : kSymbols) any = any || v.Find(s) >= 0;
    if (!any) return 1;

    CParm* grade = parms->GetParm(L"JB");
    CParm* diameter = parms->GetParm(L"d");
    // Nowhere to put a bar's grade and diameter: the formula stays as it is.
    if (!grade || !diameter) return 0;
    const CString keptGrade = grade->GetParmValue(), keptDiameter = diameter->GetParmValue();

    double maxLap = 0, maxAnchorage = 0;
    for (CPF_ZHU_Cell* cell : m_ZjCells) {
        if (!cell || cell->GetBarSpec().IsEmpty()) continue;
        grade->SetParmValue(cell->GetGrade());
        diameter->SetParmValue(IntToCString(cell->GetDiameter()));
        const CString lap = CGetTZSheet::GetDJZ(*parms);
        const int star = lap.Find(L'*');
        if (star < 0) continue;
        const double length = numbertext::Number(lap.Left(star), L"lap") * cell->GetDiameter();
        if (length >= maxLap) maxLap = length;
        const double anchorage = CGetTZSheet::GetMGZ(*parms);
        if (anchorage >= maxAnchorage) maxAnchorage = anchorage;
    }

    // Whole words only: "DJ" inside "DJXS" or "DJZ" is another name.
    CString lapText, anchorageText;
    lapText.Format(L"%f", maxLap);
    anchorageText.Format(L"%f", maxAnchorage);
    for (const wchar_t* s : {L"LlE(Ll)", L"LlE", L"Ll", L"eval(get_dj())", L"DJ"})
        qvcommon::ReplaceWholeName(v, s, lapText);
    for (const wchar_t* s : {L"LaE(La)", L"LaE", L"La", L"MGZ"}) qvcommon::ReplaceWholeName(v, s, anchorageText);
    target->SetParmValue(v);
    grade->SetParmValue(keptGrade);
    diameter->SetParmValue(keptDiameter);
    return 1;
}

void CPF_KJZHU_GJAnalyse::AddLegTypeXmlParms(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CParms& parms)
{
    if (!context || !cell) return;
    CStringArray parts;
    QVCommon::Split(context->GetValue(cell->m_nRow, L"kjzhlx"), L"|", parts);
    if (parts.GetSize() < 2) return;
    NDataModelDataSet table;
    table.AddField(L"VectorID", 3, 0);
    table.AddField(L"DataType", 3, 0);
    table.AddField(L"parmname", 15, 0);
    table.AddField(L"parmvalue", 15, 0);
    if (!table.LoadDataSetXMLBuf(parts[1], 0)) return;
    for (int r = 1; r <= table.GetRowCount(); ++r)
        parms.Add(table.GetAsString(L"parmname", r), table.GetAsString(L"parmvalue", r), CString(), 2);
}
