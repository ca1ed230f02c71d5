#include "wizard/CXDF_Biz.h"

#include <vector>

#include "common/CheckedInt.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

struct ParmRow
{
    const wchar_t* name;
    const wchar_t* value;
    const wchar_t* caption;
    int type;
};

// What every item starts from before the component says otherwise.
const ParmRow kDefaults[] = {
    {L"d", L"0", L"直径", 2},      {L"GJSL", L"1", L"数量", 2},     {L"JB", L"B", L"级别", 1},
    {L"jj", L"0", L"间距", 2},     {L"jmjj", L"0", L"加密间距", 2}, {L"MGZ", L"0", L"锚固值", 2},
};

// The results every script run reads back; the engine reads them by position.
const ParmRow kResults[] = {
    {L"GJLB", L"", L"钢筋类别", 1},
    {L"JB", L"", L"钢筋级别", 1},
    {L"d", L"", L"钢筋直径", 2},
    {L"GJSL", L"", L"钢筋根数", 2},
    {L"GJJT", L"", L"简图", 2},
    {L"expression", L"", L"计算公式", 1},
    {L"jtgs", L"0", L"接头个数", 2},
    {L"gs", L"0", L"个数", 2},
    {L"DJ", L"0", L"搭接", 1},
    {L"cd", L"", L"长度", 2},
    {L"GJ_weight", L"", L"总重量", 2},
    {L"CDEXPRESSION", L"", L"长度公式描述", 1},
    {L"gsms", L"", L"公式描述", 1},
    {L"gjth", L"", L"图号", 2},
    {L"GJ_LENGTH", L"", L"总长度", 2},
    {L"countExpression", L"", L"根数公式", 1},
    {L"g_DWeight", L"", L"单重", 2},
    {L"wg", L"0", L"弯勾", 1},
    {L"g_bSuccess", L"1", L"是否写入记录asd", 2},
    {L"INDEX0", L"0", L"序号0", 2},
    {L"INDEX1", L"0", L"序号1", 2},
    {L"INDEX2", L"0", L"序号2", 2},
};

// Anchorage and lap settings the component carries as formula texts.
const wchar_t* const kTextSettings[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6",
                                        L"DJ1", L"DJ2", L"DJ3", L"DJ4", L"DJ5", L"DJ6"};

// The settings the anchorage lookup reads, in the order it is handed them.
const wchar_t* const kAnchorageSettings[] = {L"ZDCMG", L"MG1", L"MG2",  L"MG3",  L"MG4", L"MG5", L"MG6",
                                             L"MGB1",  L"MGB2", L"MGB3", L"GJLX", L"TQD", L"KZDJ"};

const wchar_t kDiagramCaption[] = L"配筋图参数";

void AddRows(const ParmRow* rows, size_t n, CParms& parms)
{
    for (size_t i = 0; i < n; ++i) parms.Add(rows[i].name, rows[i].value, rows[i].caption, rows[i].type);
}

} // namespace

CXDF_Biz::CXDF_Biz() = default;

CXDF_Biz::~CXDF_Biz() = default;

void CXDF_Biz::SetDataAccess(CBizDataAccess* dataAccess)
{
    CBizCommon::SetDataAccess(dataAccess);
    m_pInputDataSet = dataAccess ? dataAccess->GetInputDataSet() : nullptr;
    m_pComParms = dataAccess ? dataAccess->GetParms() : nullptr;
    m_pResultDataSet = dataAccess ? dataAccess->GetResultDataSet() : nullptr;
    m_nComType = dataAccess ? dataAccess->GetComType() : 0;
}

int CXDF_Biz::ExeCalculate()
{
    Prepare();
    CalcByType();
    return 1;
}

int CXDF_Biz::CalcByType()
{
    return 1;
}

void CXDF_Biz::Prepare()
{
    ReadRulesAndLapTable();
    InitDefaultParms(m_parms);
    SetRuleParms(m_parms);
    ReadFloorCount();
}

void CXDF_Biz::ReadRulesAndLapTable()
{
    ReadRuleSettings();
    BuildLapFormTable();
}

void CXDF_Biz::ReadRuleSettings()
{
    m_GJJSGZ = m_pComParms ? numbertext::Integer(m_pComParms->GetValue(L"GJJSGZ"), L"GJJSGZ") : 0;
    m_GJ_rule = m_pComParms ? numbertext::Integer(m_pComParms->GetValue(L"GJ_rule"), L"GJ_rule") : 0;
    m_GJWG = m_pComParms ? m_pComParms->GetValue(L"GJWG") : CString();
    m_ZJWG = m_pComParms ? m_pComParms->GetValue(L"ZJWG") : CString();
}

CString CXDF_Biz::BuildLapFormTable()
{
    const CString own = m_pComParms ? m_pComParms->GetValue(L"DJXS") : CString();
    m_strLapFormTable = tavrin::LapFormTable(own, m_pDataAccess ? m_pDataAccess->GetFloorId() : 0, m_nComType);
    return m_strLapFormTable;
}

void CXDF_Biz::InitDefaultParms(CParms& parms)
{
    AddRows(kDefaults, sizeof kDefaults / sizeof kDefaults[0], parms);

    CParms drawing;
    AddDiagramParms(m_pInputDataSet, drawing);
    // A number a drawing row stores as a text reaches the scripts as a number.
    if (m_pDataAccess)
        CFieldCheck::TypeNumbers(m_nComType, m_pDataAccess->GetCalMode() == 2 ? CFieldCheck::kGraphicMethod
                                                                                : CFieldCheck::kComponentMethod,
                                 drawing);
    // The drawing parameters become component parameters too: handlers read
    // both through the component's list.
    if (m_pComParms) {
        m_pComParms->Append(drawing);
        parms.Append(*m_pComParms);
    } else {
        parms.Append(drawing);
    }

    CParms results;
    BuildResultParms(results);
    parms.AppendNotReplace(results);

    // Only settings the component carries are retyped; none is invented.
    for (const wchar_t* name : kTextSettings)
        if (CParm* p = parms.GetParm(name)) p->SetType(1);
}

void CXDF_Biz::SetRuleParms(CParms& parms)
{
    if (CParm* p = parms.GetParm(L"GJJSGZ")) p->SetParmValue(m_GJJSGZ);
    if (CParm* p = parms.GetParm(L"GJ_rule")) p->SetParmValue(m_GJ_rule);
    if (CParm* p = parms.GetParm(L"GJWG")) p->SetParmValue(m_GJWG);
    if (CParm* p = parms.GetParm(L"ZJWG")) p->SetParmValue(m_ZJWG);
}

void CXDF_Biz::ReadFloorCount()
{
    // A floor the table lacks or a name that does not read stands for one floor.
    m_nFloorCount = 1;
    tavrin::ReadFloorCount(m_pDataAccess, m_nFloorId, m_nFloorCount);
}

void CXDF_Biz::BuildResultParms(CParms& parms)
{
    AddRows(kResults, sizeof kResults / sizeof kResults[0], parms);
}

void CXDF_Biz::AddDiagramParms(NDataModelDataSet* input, CParms& parms)
{
    if (!input) return;
    for (int r = 1, n = input->GetRowCount(); r <= n; ++r) {
        const CString name = input->GetAsString(L"parmName", r);
        if (name.IsEmpty()) continue; // a row without a name names nothing
        parms.Add(name, input->GetAsString(L"ParmValue", r), kDiagramCaption, input->GetAsInteger(L"DataType", r));
    }
}

CString CXDF_Biz::LookupLapForm(const CString& diameter)
{
    return tavrin::LookupLapForm(m_strLapFormTable, numbertext::Number(diameter, L"d"), m_lapForms);
}

NDataModelDataSet* CXDF_Biz::GetSetupDataSet()
{
    if (!m_pSetupDataSet) m_pSetupDataSet = CBizDataAccess::GetGJSetupDataSet();
    return m_pSetupDataSet;
}

void CXDF_Biz::SetOrAddParm(const CString& name, const CString& value, const CString& caption, int type)
{
    if (CParm* p = m_parms.GetParm(name))
        p->SetParm(name, value, caption, type);
    else
        m_parms.Add(name, value, caption, type);
}

CString CXDF_Biz::GetParmValue(const CString& name) const
{
    return m_parms.GetValue(name);
}

CString CXDF_Biz::GetMGZ(double diameter, const CString& grade)
{
    return GetMGZOf(m_pComParms, diameter, grade);
}

CString CXDF_Biz::GetMGZOf(CParms* parms, double diameter, const CString& grade)
{
    if (!parms) return L"-1";
    for (const wchar_t* name : kTextSettings) {
        if (name[0] != L'M') break;
        if (CParm* p = parms->GetParm(name)) p->SetType(1);
    }
    if (!parms->GetParm(L"TQD")) return L"";

    CParms settings;
    for (const wchar_t* name : kAnchorageSettings)
        if (const CParm* p = parms->GetParm(name)) settings.Add(*p);
    CString d;
    d.Format(L"%f", diameter);
    settings.Add(L"d", d, L"直径", 2);
    settings.Add(L"JB", grade, L"级别", 1);
    return IntToCString(tavrin::CheckedInt(CGetTZSheet::GetMGZ(settings)));
}

CString CXDF_Biz::CalcMGZ(const CString& barText)
{
    // Read as the bar itself is, upper-cased: a lower-case text would anchor its bar by 0.
    CString text(barText);
    text.MakeUpper();
    CParms parsed;
    if (!CXDF_RegularExp::ParseFirstByForm(tavrin::ItemForm(2), text, &parsed)) return L"0";
    return GetMGZ(numbertext::Number(parsed.GetValue(L"d"), L"d"), parsed.GetValue(L"JB"));
}

CString CXDF_Biz::EvalSteeldiagramParms(const CString& figure)
{
    QVCommon::BeginClock(18, L"EvalSteeldiagramParms");
    NDataModelDataSet rows;
    rows.AddField(L"parmName", 15, 0);
    rows.AddField(L"ParmValue", 15, 0);
    CStringArray names;
    std::vector<int> values;
    // Every name gives its row, in the figure's order; one that is empty or
    // cannot be evaluated reads 0 and marks the row as erroneous.
    tavrin::EvalFigureParms(figure, names, values, m_nDiagramFlag);
    QVCommon::EndClock(18);
    QVCommon::BeginClock(20, L"EvalSteeldiagramParms rows");
    for (int i = 0, n = static_cast<int>(names.GetSize()); i < n; ++i) {
        const int row = rows.InsertRow(0);
        rows.SetAsString(L"parmName", row, names.GetAt(i));
        rows.SetAsString(L"ParmValue", row, IntToCString(values[static_cast<size_t>(i)]));
    }
    CString xml;
    rows.SaveDataSetXMLBuf(xml);
    QVCommon::EndClock(20);
    return xml;
}

CString CXDF_Biz::GetJTFormula(const CString& figure)
{
    return CBizDataAccess::GetFormula_Steeldiagram(numbertext::Integer(figure, L"gjth"));
}
