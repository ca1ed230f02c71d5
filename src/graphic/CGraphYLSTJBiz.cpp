#include "graphic/CGraphYLSTJBiz.h"

#include <algorithm>

#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "graphic/GraphicComId.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/CStringArray.h"
#include "platform/steel/CComsContainer.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "platform/mfc/NumberText.h"

// A bar row kind ("1" to "4" and the tie row "7"): its rebar name, code
// parameter, category, notation form and script list.
struct CGraphYLSTJBiz::RowKind
{
    const wchar_t* gjlb;
    const wchar_t* name;
    const wchar_t* code;
    int category;
    tavrin::ItemForm form;
    const wchar_t* script;
    bool mainBarGate;      // only when 2 * bhc <= tjk
    bool intoComParms;     // the bar also joins the component parameters
};

namespace {

using tavrin::ItemForm;

const CGraphYLSTJBiz::RowKind kBarRows[] = {
    {L"1", L"上部筋", L"sbj", 3, ItemForm(1), L"条形基础\\有梁式条基\\上部筋.js|条形基础\\有梁式条基\\上部筋图号.js", false, true},
    {L"2", L"下部筋", L"xbj", 4, ItemForm(1), L"条形基础\\有梁式条基\\下部筋.js|条形基础\\有梁式条基\\下部筋图号.js", false, true},
    {L"3", L"受力筋", L"slj", 1, ItemForm(8), L"条形基础\\有梁式条基\\条基主筋.js", true, false},
    {L"4", L"分布筋", L"fbj", 2, ItemForm(8), L"条形基础\\有梁式条基\\条基分布筋.js|条形基础\\有梁式条基\\分布筋图号.js", false, false},
};
const wchar_t* const kStirrupKind = L"5";
const wchar_t* const kWaistKind = L"6";
const wchar_t* const kTieKind = L"7";
const wchar_t* const kWaistScript = L"条形基础\\有梁式条基\\腰筋.js";
const wchar_t* const kTieScript = L"条形基础\\有梁式条基\\拉筋.js";
const int kWaistCategory = 6;
const int kTieCategory = 7;

// The row's own fields that become working parameters on every row.
struct RowField
{
    const wchar_t* field;
    const wchar_t* parm;
    const wchar_t* caption;
};
const RowField kRowFields[] = {
    {L"zzlx", L"zzlx", L"左支座类型"}, {L"yzlx", L"yzlx", L"右支座类型"}, {L"zzk1", L"zzk1", L"左支座宽"},
    {L"zzk2", L"zzk2", L"右支座宽"},   {L"Ln", L"Ln", L"净长"},
};

} // namespace

CString CGraphYLSTJBiz::Field(const wchar_t* field, int row) const
{
    if (!m_pInputDataSet || m_pInputDataSet->GetColNum(field) < 0) return CString();
    return m_pInputDataSet->GetAsString(field, row);
}

void CGraphYLSTJBiz::BuildIndexParms(CParms& parms, int category, int sequence)
{
    AddIndexParms(parms, m_pDataAccess ? m_pDataAccess->GetFloorId() : 0, category, sequence);
}

void CGraphYLSTJBiz::PrepareExpressions()
{
    for (const wchar_t* name : {L"sbjwzcd", L"xbjwzcd", L"yjmg", L"fbjdjmg"}) {
        CParm* parm = m_parms.GetParm(name);
        if (!parm) continue;
        CString text = parm->GetParmValue();
        text.Replace(L"LlE(Ll)", L"eval(DJ)");
        qvcommon::ReplaceWholeName(text, L"Ll", L"eval(DJ)");
        text.Replace(L"max", L"Math.max");
        text.Replace(L"min", L"Math.min");
        parm->SetParmValue(text);
        m_parms.MoveParmToLast(name);
    }
}

int CGraphYLSTJBiz::CalcByType()
{
    m_waistRun = false;
    m_waistFound = false;
    if (m_pComParms) m_pComParms->Add(L"TQD", GetParmValue(L"JCTQD"), L"铜墙度", CParm::TEXT);
    for (const wchar_t* name : {L"JCTQD", L"DCTQD", L"fsljcd", L"sljqpcd", L"fbjqpcd"})
        if (CParm* parm = m_parms.GetParm(name)) parm->SetType(CParm::TEXT);
    PrepareExpressions();

    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        for (const RowField& f : kRowFields) SetOrAddParm(f.parm, Field(f.field, r), f.caption, CParm::NUMBER);
        // The main-bar length: the untouched formula with this row's width and the cover.
        CString length;
        if (m_parms.GetParm(L"sljcdsz1")) {
            length = GetParmValue(L"sljcdsz1");
        } else {
            length = GetParmValue(L"sljcdsz");
            m_parms.Add(L"sljcdsz1", length, L"条基宽", CParm::TEXT);
        }
        qvcommon::ReplaceWholeName(length, L"jck", Field(L"Ln", r));
        qvcommon::ReplaceWholeName(length, L"bhc", GetParmValue(L"bhc"));
        SetOrAddParm(L"sljcdsz", length, CString(), CParm::NUMBER);
        SetOrAddParm(L"tjk", Field(L"ln", r), L"条基宽", CParm::NUMBER);
        SetOrAddParm(L"gjsl", Field(L"gs", r), L"钢筋数量", CParm::NUMBER);

        const CString kind = Field(L"GJLB", r);
        if (kind == kStirrupKind) {
            RunStirrupRow(r);
        } else if (kind == kTieKind) {
            RunTieRow(r);
        } else {
            for (const RowKind& k : kBarRows)
                if (kind == k.gjlb) RunBarRow(k, r);
        }
    }
    // Waist bars with no tie row still count, each with its own sequence.
    if (!m_waistRun) RunWaistRows(0);
    return 1;
}

void CGraphYLSTJBiz::RunBarRow(const RowKind& kind, int row)
{
    if (kind.mainBarGate) {
        // Compared as the single-precision figures the footing stores.
        const float cover = static_cast<float>(numbertext::Number(GetParmValue(L"bhc"), L"bhc"));
        const float width = static_cast<float>(numbertext::Number(GetParmValue(L"tjk"), L"tjk"));
        if (2 * cover > width) return;
    }
    CStringArray parts;
    const CString text = Field(L"gjxx", row);
    if (!SplitPlus(text, parts) && HoldsBar(text))
        CFieldCheck::Report(CFieldCheck::kInput, row, L"gjxx", text, UnreadBarMessage(kind.form, text));
    const CString length = GetParmValue(L"sljcdsz");
    for (int i = 0; i < static_cast<int>(parts.GetSize()); ++i) {
        BuildIndexParms(m_parms, kind.category, row + i);
        // A part marked "N" is read by the row's form as any other.
        CString part = parts[i];
        TakeTorsionMark(part);
        SetOrAddParm(kind.code, part, kind.name, CParm::TEXT);
        if (kind.intoComParms && m_pComParms) m_pComParms->Add(kind.code, part, kind.name, CParm::TEXT);
        if (kind.mainBarGate) {
            CParms shown;
            CComsContainer::Instance()->GetGJDisAllAttParm(tavrin::GraphicComId(m_pDataAccess), shown);
            CFieldCheck::ReadAttributes(m_nComType, CFieldCheck::kGraphicMethod, shown);
            SetOrAddParm(L"gsms", shown.GetValue(L"sljcdsz"), CString(), CParm::TEXT);
            SetOrAddParm(L"expression", length, CString(), CParm::TEXT);
        }
        ImpMacroFromCell(row, L"gjxx", kind.code, kind.name, kind.script, kind.form);
    }
}

void CGraphYLSTJBiz::RunStirrupRow(int row)
{
    CGraph_GJAnalyse stirrups(this);
    const int d = std::max(0, std::max(GetRebarDiameter(L"sbj"), GetRebarDiameter(L"xbj")));
    SetOrAddParm(L"D", IntToCString(d), L"箍筋计算用大D", CParm::NUMBER);
    SetOrAddParm(L"kj", Field(L"gjxx", row), L"箍筋", CParm::TEXT);
    SetOrAddParm(L"fbfw", Field(L"fbfw", row), L"箍筋分部范围", CParm::NUMBER);
    SetOrAddParm(L"b", Field(L"Ln", row), L"b边", CParm::NUMBER);
    SetOrAddParm(L"h", Field(L"tjdlcd", row), L"h边", CParm::NUMBER);
    stirrups.Analyse();
    // A stirrup text that made no cell would count no stirrup without a word.
    const CString text = Field(L"gjxx", row);
    if (stirrups.CountsNothing() && HoldsBar(text))
        CFieldCheck::Report(CFieldCheck::kInput, row, L"gjxx", text, stirrups.UnreadProblem());
    CFieldCheck::NameUnread(CFieldCheck::kInput, row, L"gjxx", text, stirrups.GetUnreadParts());
}

void CGraphYLSTJBiz::RunWaistRows(int tieRow)
{
    m_waistRun = true;
    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int j = 1; j <= rows; ++j) {
        if (Field(L"GJLB", j) != kWaistKind) continue;
        BuildIndexParms(m_parms, kWaistCategory, tieRow > 0 ? tieRow : j);
        SetOrAddParm(L"Ln", Field(L"Ln", j), L"净长", CParm::NUMBER);
        const CString bar = Field(L"gjxx", j);
        SetOrAddParm(L"yj", bar, L"腰筋", CParm::TEXT);
        const int before = m_pResultDataSet ? m_pResultDataSet->GetRowCount() : 0;
        ImpMacroFromCell(j, L"gjxx", L"yj", bar.Find(L'N') >= 0 ? L"扭筋" : L"构造筋", kWaistScript, ItemForm(2));
        const int after = m_pResultDataSet ? m_pResultDataSet->GetRowCount() : 0;
        // Only a row this waist item wrote tells the ties their length and count.
        if (after > before) {
            m_yjcd = GetParmValue(L"Ln");
            m_yjsl = m_pResultDataSet->GetAsString(L"GS", after);
            m_waistFound = true;
        }
    }
}

void CGraphYLSTJBiz::RunTieRow(int row)
{
    const CString ownLength = GetParmValue(L"Ln");
    if (!m_waistRun) RunWaistRows(row);
    if (!m_waistFound) return;
    SetOrAddParm(L"yjcd", m_yjcd, L"腰筋", CParm::TEXT);
    SetOrAddParm(L"yjsl", m_yjsl, L"腰筋", CParm::TEXT);
    BuildIndexParms(m_parms, kTieCategory, row);
    SetOrAddParm(L"Ln", ownLength, L"净长", CParm::NUMBER);
    SetOrAddParm(L"lj", Field(L"gjxx", row), L"拉筋", CParm::TEXT);
    ImpMacroFromCell(row, L"gjxx", L"lj", L"拉筋", kTieScript, ItemForm(4));
}
