#pragma once
// Component-method data access: everything comes from, and goes back to, the
// component tables of the open project.
#include "frame/CBizDataAccess.h"

class CBizDataAccess_Com : public CBizDataAccess
{
public:
    CBizDataAccess_Com(int comId, int comType);
    ~CBizDataAccess_Com() override;

    int GetCalMode() override;
    int GetComType() override;
    CString Describe() override;
    // A clone of the component's input rows, with "kc" repaired from "hc".
    NDataModelDataSet* GetInputDataSet() override;
    // The component's result table; the first call drops every row whose
    // "resulttype" is not "2".
    NDataModelDataSet* GetResultDataSet() override;
    CParms* GetParmsOf(int key) override;
    // A copy of the component's parameters ("ctpzgj" added for 131 and 132).
    CParms* GetParms() override;
    // The service's answer: 0 when the rows could not be stored (the earlier
    // rows then stay).
    int SaveResult(const CComponentCalcState::Verdict& verdict) override;
    int GetFloorIdOf(int key) override;
    int GetFloorId() override;
    int GetVectorParms(CParms& out, int unused) override;
    std::unique_ptr<CBizDataAccess> Again(const std::vector<numbertext::Fraction>& read) override;

    int GetComId() const { return m_nComID; }

    // 1 when the open project knows the component.
    static int Exists(int comId);

protected:
    void AddCtpzgj(CParms& parms);
    void RemoveOldResults(NDataModelDataSet* resultDataSet);

    int m_nComID;
    int m_nComType;
    NDataModelDataSet* m_pInputDataSet = nullptr;  // owned clone
    NDataModelDataSet* m_pResultDataSet = nullptr; // the service's
    CParms* m_pParms = nullptr;                    // owned copy
};
