#pragma once
// A wizard component in memory for the benchmarks: drawing-parameter rows,
// stored parameters that each calculation starts from, a result set, on the
// wizard fixture project.
#include <string>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"

inline std::string WizardFixtureDir()
{
    return TAVRIN_FIXTURES "/wizard";
}

// The wizard fixture project in memory; false when it cannot be loaded.
inline bool OpenWizardFixture()
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    return db->OpenMemory() && CProjectFolderLoader::LoadFolder(*db, CString(WizardFixtureDir().c_str()));
}

class WizardBenchComponent : public CBizDataAccess
{
public:
    WizardBenchComponent(int type, int floorId) : m_type(type), m_floorId(floorId)
    {
        input.AddField(L"parmName", 15, 0);
        input.AddField(L"ParmValue", 15, 0);
        input.AddField(L"DataType", 3, 0);
    }
    // One drawing-parameter row.
    void AddInput(const wchar_t* name, const wchar_t* value, int dataType)
    {
        const int row = input.InsertRow(0);
        input.SetAsString(L"parmName", row, name);
        input.SetAsString(L"ParmValue", row, value);
        input.SetAsInteger(L"DataType", row, dataType);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return m_type; }
    CString Describe() override { return L"bench"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return m_floorId; }
    int GetFloorId() override { return m_floorId; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input, result;
    CParms base, parms;

private:
    int m_type;
    int m_floorId;
};
