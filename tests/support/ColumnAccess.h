#pragma once
// A column given floor row by floor row in memory: its input rows (from the
// family's standard layout), component and floor parameters, calculation
// method and an empty result set. Shared by the column tests and the
// column-notation fuzz harness.
#include <initializer_list>
#include <map>
#include <utility>
#include <vector>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/InputLayout.h"
#include "platform/table/NDataModelDataSet.h"

namespace columntest {

typedef std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> Fields;

class ColumnAccess : public CBizDataAccess
{
public:
    // layout false: only the fields the test adds, all text (rows a host sends).
    explicit ColumnAccess(int comType, int mode = 1, bool layout = true) : m_comType(comType), m_mode(mode)
    {
        static const wchar_t* const kText[] = {L"GJLB", L"GJJB", L"ZJ",   L"JT",         L"JSGS",    L"JTGS",
                                               L"DJ",   L"CD",   L"ZZ",   L"GSMS",       L"TH",      L"JTParms",
                                               L"JTFormula", L"WG", L"GJLX", L"TQD",      L"INDEX0",  L"INDEX1",
                                               L"INDEX2", L"resulttype", L"DJXS", L"errortype"};
        for (const wchar_t* f : kText) result.AddField(f, 15, 0);
        result.AddField(L"GS", 3, 0);
        result.AddField(L"cc", 3, 0);
        result.AddField(L"ccAmount", 3, 0);
        // The rows start from the family's standard layout, as the service's do.
        const steellayout::InputLayout fields = steellayout::ColumnInputLayout();
        for (int i = 0; layout && i < fields.count; ++i) input.AddField(fields.fields[i].name, fields.fields[i].type, 0);
    }

    // Appends a floor row; fields the input lacks are added as text fields.
    void AddRow(Fields fields)
    {
        const int r = input.InsertRow(0);
        for (const auto& f : fields) {
            if (input.GetColNum(f.first) == -1) input.AddField(f.first, 15, 0);
            input.SetAsString(f.first, r, f.second);
        }
    }

    int GetCalMode() override { return m_mode; }
    int GetComType() override { return m_comType; }
    CString Describe() override { return L"ComID : 7,ComType :211"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int key) override
    {
        auto it = floorParms.find(key);
        return it != floorParms.end() ? &it->second : &parms;
    }
    CParms* GetParms() override { return &parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int OnResultRow(int row, int key) override
    {
        resultRows.emplace_back(row, key);
        return 1;
    }
    int GetFloorIdOf(int) override { return 11; }
    int GetFloorId() override { return 11; }
    int GetVectorParms(CParms&, int) override { return 0; }
    // Drawn components answer with their floor's parameters (graphic method only).
    int GetGraphParms(CParms& out, int key, int) override
    {
        auto it = floorParms.find(key);
        if (m_mode != 2 || it == floorParms.end()) return 1;
        for (CParm* p : it->second) out.Add(*p);
        return 1;
    }

    NDataModelDataSet input;
    NDataModelDataSet result;
    CParms parms;                      // the component's
    std::map<int, CParms> floorParms;  // graphic method: by floor id
    std::vector<std::pair<int, int>> resultRows;

private:
    int m_comType;
    int m_mode;
};

} // namespace columntest
