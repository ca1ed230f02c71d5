#include "irregular/CBizContext_PF_YIXING.h"

#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "irregular/IrregularTables.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/qvcommon.h"
#include "platform/base/CTiming.h"
#include "platform/steel/CVectorParmsTable.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "platform/mfc/NumberText.h"

namespace {

// Loads a vector table ("parmname", "parmvalue") from XML; its row count, 0
// when the text is empty or does not load.
int LoadTable(const CString& xml, CVectorParmsTable& t, int flag)
{
    if (xml.IsEmpty() || !t.LoadDataSetXMLBuf(xml, flag)) return 0;
    return t.GetRowCount();
}

} // namespace

CBizContext_PF_YIXING::CBizContext_PF_YIXING() = default;
CBizContext_PF_YIXING::~CBizContext_PF_YIXING() = default;

void CBizContext_PF_YIXING::Init()
{
    CBizContext::Init();
    InitBarSettings();
    ReadFloorCount();
}

void CBizContext_PF_YIXING::CopyCommonSettings(CParms* parms)
{
    if (parms) tavrin::AddCommonSettings(*parms);
}

void CBizContext_PF_YIXING::InitBarSettings()
{
    m_barParms.RemoveAll();
    BuildResultParms(m_barParms);
    m_barParms.Add(L"MGZ", L"0", L"锚固值", 2);
    m_barParms.Add(L"ComType", m_nComType, L"构件编码类型", 2);
    CopyCommonSettings(&m_barParms);
    if (CParms* component = GetParms()) m_barParms.Append(*component);
    for (const wchar_t* name : irregular::SupportSettingNames()) PrepareSupportParms(name, m_barParms);
    CStringArray anchorage;
    for (const wchar_t* name : irregular::AnchorageSettingNames()) anchorage.Add(name);
    ReadAnchorage(anchorage, m_barParms);
    SetRuleParms(m_barParms);
    for (const wchar_t* name : irregular::FormulaSettingNames())
        if (CParm* p = m_barParms.GetParm(name)) p->SetType(1);
}

void CBizContext_PF_YIXING::PrepareSupportParms(const CString& name, CParms& list)
{
    const CParm* setting = list.GetParm(name);
    if (!setting || setting->GetInvalidMsg().IsEmpty()) return;
    const CString xml = setting->GetInvalidMsg();
    const int code = numbertext::Integer(setting->GetParmValue(), name);
    CVectorParmsTable rows;
    const int n = LoadTable(xml, rows, 0);
    const irregular::SupportCodeRule& rule = irregular::SupportRuleOf(code);
    for (int r = 1; r <= n; ++r) {
        const CString parm = rows.GetAsString(L"parmname", r);
        CString value = rows.GetAsString(L"parmvalue", r);
        if (!value.IsEmpty()) irregular::ToScriptNames(value);
        if (rule.kind == irregular::SupportCodeRule::Plain) {
            list.Add(parm, value, CString(), 2);
            continue;
        }
        CString left = value, right = value;
        if (rule.kind == irregular::SupportCodeRule::SplitWidths) {
            // The left copy reads the left support's width, the right copy the right one's.
            qvcommon::ReplaceWholeName(left, L"zzk", L"zzk1");
            qvcommon::ReplaceWholeName(right, L"zzk", L"zzk2");
        }
        list.Add(L"z" + parm + rule.suffix, left, CString(), 2);
        list.Add(L"y" + parm + rule.suffix, right, CString(), 2);
    }
}

void CBizContext_PF_YIXING::ReadAnchorage(const CStringArray& names, CParms& list)
{
    for (int i = 0, n = static_cast<int>(names.GetSize()); i < n; ++i) {
        const CParm* setting = list.GetParm(names.GetAt(i));
        if (!setting) continue;
        const CString xml = setting->GetInvalidMsg();
        CVectorParmsTable rows;
        const int count = LoadTable(xml, rows, 1);
        for (int r = 1; r <= count; ++r) {
            CString value = rows.GetAsString(L"parmvalue", r);
            // "LaE" first: replacing only "La" would leave "MGZE", a name no script declares.
            qvcommon::ReplaceWholeName(value, L"LaE", L"MGZ");
            qvcommon::ReplaceWholeName(value, L"La", L"MGZ");
            list.Add(rows.GetAsString(L"parmname", r), value, CString(), 2);
        }
    }
}

CString CBizContext_PF_YIXING::GetParmValue(const CString& name) const
{
    return m_barParms.GetValue(name);
}

void CBizContext_PF_YIXING::AppendBarParms(CParms* out)
{
    if (out) out->Append(m_barParms);
}

int CBizContext_PF_YIXING::ReadFloorCount()
{
    return tavrin::ReadFloorCount(m_pDataAccess, m_floorId, m_floorCount);
}

CString CBizContext_PF_YIXING::LookupLapForm(CString diameter)
{
    return tavrin::LookupLapForm(GetLapFormTable(), diameter, m_lapForms);
}

int CBizContext_PF_YIXING::GetMGZ(const float* diameter, CString grade)
{
    CParms* component = GetParms();
    if (!component) return -1;
    for (const wchar_t* name : {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6"})
        if (CParm* p = component->GetParm(name)) p->SetType(1);
    if (!component->GetParm(L"TQD")) return 0;
    return tavrin::AnchorageValue(*component, diameter, grade);
}

int CBizContext_PF_YIXING::ImpMacro(const CString& scripts, CParms& parms)
{
    CTiming timing(L"CBizContext_PF_YIXING::ImpMacro", true, L"ImpMacro", false);
    // The analyses add every bar group's values to one list that later groups
    // see: what of it a script can tell apart stays a few groups long, so each
    // run declares that much, whatever number of groups came before.
    parms.DropShadowedWhenGrown([]() -> const CQuietCalls& { return CMacroImpManager::Instance()->GetQuietCalls(); });
    const bool graphic = m_pDataAccess && m_pDataAccess->GetCalMode() == 2;
    const wchar_t* folder = graphic ? L"图形法钢筋" : L"向导法宏";
    CString text = LoadMacroScripts(scripts, folder);
    const CString logName = CString(folder) + L"\\" + scripts;
    CParms outputs;
    BuildResultParms(outputs);

    const CString d = parms.GetValue(L"d");
    CFieldCheck::AddUnitWeight(m_pDataAccess, parms);
    const CString lapForm = LookupLapForm(d);
    if (CParm* form = parms.GetParm(L"DJXS"))
        if (QVCommon::IsNumeric(lapForm)) form->SetParmValue(lapForm);
    if (CParm* dj = parms.GetParm(L"DJ")) dj->SetParmValue(CGetTZSheet::GetDJZ(parms));
    if (CParm* p = parms.GetParm(L"bdjmcd")) {
        CString value = p->GetParmValue();
        qvcommon::ReplaceWholeName(value, L"Ln", L"fbfw");
        p->SetParmValue(value);
    }
    SubstituteParmExpressions(text, parms);

    if (!RunScriptLogged(text, logName, parms, outputs)) return 0;
    return WriteResultRow(parms, outputs, m_floorId, m_floorCount, RowDropBelowOne) > 0 ? 1 : 0;
}
