#pragma once
// A wizard or graphic component in memory: drawing-parameter input rows
// (parmName, ParmValue, DataType), the component's parameters, a result set
// with the 25 result columns, the calculation method and the floor id. Shared
// by the wizard and graphic tests.
#include <initializer_list>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"

namespace tavrintest {

struct DrawingRow
{
    const wchar_t* name;
    const wchar_t* value;
    int type;
};

class MemoryWizardAccess : public CBizDataAccess
{
public:
    // method: 1 component, 2 graphic.
    explicit MemoryWizardAccess(int type, int floorId = 1, int method = 1)
        : m_type(type), m_floorId(floorId), m_method(method)
    {
        m_input.AddField(L"parmName", 15, 0);
        m_input.AddField(L"ParmValue", 15, 0);
        m_input.AddField(L"DataType", 3, 0);
        for (const wchar_t* c : ResultColumns()) m_result.AddField(c, 15, 0);
    }

    static const std::initializer_list<const wchar_t*>& ResultColumns()
    {
        static const std::initializer_list<const wchar_t*> kColumns = {
            L"GJLB",     L"GJJB", L"ZJ",     L"GS",     L"JSGS",   L"JTGS",       L"DJ",   L"CD",       L"ZZ",
            L"GSMS",     L"TH",   L"JT",     L"JTParms", L"JTFormula", L"WG",     L"GJLX", L"TQD",      L"INDEX0",
            L"INDEX1",   L"INDEX2", L"resulttype", L"DJXS", L"errortype", L"cc",   L"ccAmount"};
        return kColumns;
    }

    void AddDrawing(std::initializer_list<DrawingRow> rows)
    {
        for (const DrawingRow& r : rows) {
            const int row = m_input.InsertRow(0);
            m_input.SetAsString(L"parmName", row, r.name);
            m_input.SetAsString(L"ParmValue", row, r.value);
            m_input.SetAsInteger(L"DataType", row, r.type);
        }
    }

    int GetCalMode() override { return m_method; }
    int GetComType() override { return m_type; }
    CString Describe() override { return L"memory wizard component"; }
    NDataModelDataSet* GetInputDataSet() override { return m_noInput ? nullptr : &m_input; }
    NDataModelDataSet* GetResultDataSet() override { return m_noResult ? nullptr : &m_result; }
    CParms* GetParmsOf(int) override { return GetParms(); }
    CParms* GetParms() override { return m_noParms ? nullptr : &m_parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return m_floorId; }
    int GetFloorId() override { return m_floorId; }
    int GetVectorParms(CParms& out, int) override
    {
        for (const CParm* p : m_shape) out.Add(*p);
        return m_shape.IsEmpty() ? 0 : 1;
    }

    CParms m_parms;
    CParms m_shape; // a drawn component's shape parameters
    NDataModelDataSet m_input;
    NDataModelDataSet m_result;
    // Data accesses that hand out null pointers.
    bool m_noInput = false, m_noParms = false, m_noResult = false;

private:
    int m_type;
    int m_floorId;
    int m_method;
};

} // namespace tavrintest
