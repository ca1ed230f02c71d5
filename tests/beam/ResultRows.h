#pragma once
// A data access that holds only result rows of one beam, as the analyses
// leave them: the row merge's tests and benchmark work on it.
#include <string>
#include <vector>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"

namespace beamtest {

// Result rows of one beam, as the analyses leave them.
class ResultRows : public CBizDataAccess
{
public:
    explicit ResultRows(bool withHandles = false)
    {
        const struct { const wchar_t* name; int type; } fields[] = {
            {L"INDEX0", 3}, {L"INDEX1", 3}, {L"INDEX2", 3}, {L"GJLB", 15}, {L"GJJB", 15}, {L"JSGS", 15},
            {L"WG", 15},    {L"DJ", 15},    {L"DJXS", 3},   {L"JTGS", 3},  {L"JT", 3},    {L"ZJ", 6},
            {L"GS", 3},     {L"ZZ", 6},     {L"TH", 15},
        };
        for (const auto& f : fields) m_result.AddField(f.name, f.type);
        if (withHandles) m_result.AddField(L"cadhandle", 15);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return 111; }
    CString Describe() override { return L"rows"; }
    NDataModelDataSet* GetInputDataSet() override { return nullptr; }
    NDataModelDataSet* GetResultDataSet() override { return &m_result; }
    CParms* GetParmsOf(int) override { return &m_parms; }
    CParms* GetParms() override { return &m_parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return 0; }
    int GetFloorId() override { return 0; }
    int GetVectorParms(CParms&, int) override { return 0; }

    // One row of category 1 ("上通长筋") of a span, ordinal seq.
    int Add(int span, int count, double weight, double diameter = 25, int seq = 1, const wchar_t* handle = L"")
    {
        int row = m_result.InsertRow(0);
        m_result.SetAsInteger(L"INDEX1", row, 1);
        m_result.SetAsInteger(L"INDEX2", row, span);
        m_result.SetAsInteger(L"INDEX0", row, span * 10000 + 100 + seq);
        CString name;
        name.Format(L"%d.上通长筋%2d", span, seq);
        m_result.SetAsString(L"GJLB", row, name);
        m_result.SetAsString(L"GJJB", row, L"C");
        m_result.SetAsString(L"JSGS", row, L"6000+2*35*d");
        m_result.SetAsString(L"WG", row, L"0");
        m_result.SetAsString(L"DJ", row, L"0");
        m_result.SetAsInteger(L"DJXS", row, 1);
        m_result.SetAsInteger(L"JTGS", row, 0);
        m_result.SetAsInteger(L"JT", row, 18);
        m_result.SetAsFloat(L"ZJ", row, diameter);
        m_result.SetAsInteger(L"GS", row, count);
        m_result.SetAsFloat(L"ZZ", row, weight);
        m_result.SetAsString(L"TH", row, L"18");
        if (m_result.GetColNum(L"cadhandle") >= 0) m_result.SetAsString(L"cadhandle", row, handle);
        return row;
    }

    std::vector<std::string> Names()
    {
        std::vector<std::string> names;
        for (int row = 1; row <= m_result.GetRowCount(); ++row)
            names.push_back(m_result.GetAsString(L"GJLB", row).ToUtf8());
        return names;
    }

    NDataModelDataSet m_result;
    CParms m_parms;
};

} // namespace beamtest
