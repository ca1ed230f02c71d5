#include "frame/CBizDataAccess_Com.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CAccessComponentsTable.h"
#include "platform/steel/CComponentGjManager.h"
#include "platform/steel/DataSetFun.h"
#include "platform/table/NDataModelDataSet.h"

CBizDataAccess_Com::CBizDataAccess_Com(int comId, int comType) : m_nComID(comId), m_nComType(comType) {}

CBizDataAccess_Com::~CBizDataAccess_Com()
{
    delete m_pInputDataSet;
    m_pInputDataSet = nullptr;
    delete m_pParms;
    m_pParms = nullptr;
}

int CBizDataAccess_Com::Exists(int comId)
{
    return CAccessComponentsTable::Instance()->GetComType(comId) != 0 ? 1 : 0;
}

int CBizDataAccess_Com::GetCalMode()
{
    return 1;
}

int CBizDataAccess_Com::GetComType()
{
    return m_nComType;
}

CString CBizDataAccess_Com::Describe()
{
    CString text;
    text.Format(L"ComID : %d,ComType :%d", m_nComID, m_nComType);
    return text;
}

NDataModelDataSet* CBizDataAccess_Com::GetInputDataSet()
{
    if (m_pInputDataSet) return m_pInputDataSet;
    NDataModelDataSet* stored = CAccessComponentsGjTable::Instance()->GetInputDataSet(m_nComID);
    if (!stored) return nullptr;
    // A clone, so that neither the repair below nor the calculation reaches the service's rows.
    m_pInputDataSet = stored->Clone();
    CFieldCheck::ReadInputNumbers(m_nComType, *m_pInputDataSet);
    WriteIntegers(*m_pInputDataSet);

    // Rows without a span length take it from "hc".
    const bool hasHc = m_pInputDataSet->GetColNum(L"hc") != -1;
    for (int r = 1, n = m_pInputDataSet->GetRowCount(); r <= n; ++r) {
        const CString kc = m_pInputDataSet->GetAsString(L"kc", r);
        if (!kc.IsEmpty() && kc != L"0") continue;
        const CString hc = m_pInputDataSet->GetAsString(L"hc", r);
        if (!hc.IsEmpty() && hasHc) m_pInputDataSet->SetAsString(L"kc", r, hc);
    }
    return m_pInputDataSet;
}

NDataModelDataSet* CBizDataAccess_Com::GetResultDataSet()
{
    if (!m_pResultDataSet) {
        m_pResultDataSet = CAccessComponentsGjTable::Instance()->GetCalResultDataSet(m_nComID);
        if (m_pResultDataSet) RemoveOldResults(m_pResultDataSet);
    }
    return m_pResultDataSet;
}

void CBizDataAccess_Com::RemoveOldResults(NDataModelDataSet* resultDataSet)
{
    // Rows of result type "2" survive a recalculation, in their order.
    for (int r = resultDataSet->GetRowCount(); r >= 1; --r)
        if (resultDataSet->GetAsString(L"resulttype", r) != L"2") resultDataSet->DeleteRow(r);
}

CParms* CBizDataAccess_Com::GetParmsOf(int /*key*/)
{
    return GetParms();
}

CParms* CBizDataAccess_Com::GetParms()
{
    if (!m_pParms) {
        m_pParms = new CParms;
        if (CParms* stored = CAccessComponentsGjTable::Instance()->GetComponentParms(m_nComID)) *m_pParms = *stored;
        CFieldCheck::TypeNumbers(m_nComType, CFieldCheck::kComponentMethod, *m_pParms);
        WriteIntegers(*m_pParms);
        AddCtpzgj(*m_pParms);
    }
    return m_pParms;
}

void CBizDataAccess_Com::AddCtpzgj(CParms& parms)
{
    if (m_nComType != 131 && m_nComType != 132) return;
    CParm parm(L"ctpzgj", L"2", CString(), 2);
    parm.SetInsertExpress(L"$parm=$value;");
    parm.SetInsertValue(L"2");
    parms.Add(parm);
}

int CBizDataAccess_Com::SaveResult(const CComponentCalcState::Verdict& verdict)
{
    return CComponentGjManager::SetCalResultDataSet(m_nComID, m_pResultDataSet, verdict);
}

int CBizDataAccess_Com::GetFloorIdOf(int /*key*/)
{
    return GetFloorId();
}

int CBizDataAccess_Com::GetFloorId()
{
    return CAccessComponentsGjTable::Instance()->GetFloorID(m_nComID);
}

int CBizDataAccess_Com::GetVectorParms(CParms& out, int /*unused*/)
{
    NDataModelDataSet* vector = CAccessComponentsTable::Instance()->GetVectorParms(m_nComID);
    if (!vector) return 0;
    const int from = out.GetSize();
    DataSetFun::GetGrighParmsFromDataset(vector, out);
    CFieldCheck::TypeNumbers(m_nComType, CFieldCheck::kComponentMethod, out, from);
    WriteIntegers(out, from);
    return 1;
}

std::unique_ptr<CBizDataAccess> CBizDataAccess_Com::Again(const std::vector<numbertext::Fraction>& read)
{
    std::unique_ptr<CBizDataAccess_Com> again(new CBizDataAccess_Com(m_nComID, m_nComType));
    again->m_integers = ReadAsIntegers(read);
    return again;
}
