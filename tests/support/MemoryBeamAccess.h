#pragma once
// A plane-notation beam given span by span in memory: its input rows, the
// component's parameters and an empty result set with the result-row columns.
// Shared by the beam tests and the beam-notation fuzz harness.
#include <map>
#include <string>
#include <vector>

#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"

namespace beamtest {

// One span: column -> text. Columns not given are written empty.
typedef std::map<std::wstring, std::wstring> SpanRow;

class MemoryBeamAccess : public CBizDataAccess
{
public:
    // type: the beam type code; spans: the input rows in order.
    MemoryBeamAccess(int type, const std::vector<SpanRow>& spans) : m_type(type)
    {
        static const wchar_t* const kColumns[] = {L"kh",     L"KC",      L"JM",      L"A1",     L"A2", L"A3",
                                                  L"A4",     L"BG",      L"jd",      L"SBKZGJ", L"SBZZZGJ",
                                                  L"SBYZZGJ", L"XBGJ"};
        for (const wchar_t* c : kColumns) m_input.AddField(c, 15, 0);
        for (const SpanRow& span : spans)
            for (const auto& cell : span)
                m_input.AddField(cell.first.c_str(), 15, 0);
        // The columns of a result row, so that rules run through the real engine write theirs.
        static const wchar_t* const kResults[] = {
            L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD", L"ZZ", L"GSMS", L"TH", L"JT", L"JTParms",
            L"JTFormula", L"WG", L"GJLX", L"TQD", L"INDEX0", L"INDEX1", L"INDEX2", L"resulttype", L"DJXS",
            L"errortype", L"cc", L"ccAmount"};
        for (const wchar_t* c : kResults) m_result.AddField(c, 15, 0);
        int n = 0;
        for (const SpanRow& span : spans)
        {
            const int row = m_input.InsertRow(0);
            ++n;
            CString kh;
            kh.Format(L"%d", n);
            m_input.SetAsString(L"kh", row, kh);
            for (const auto& cell : span) m_input.SetAsString(cell.first.c_str(), row, cell.second.c_str());
        }
    }

    int GetCalMode() override { return 1; }
    int GetComType() override { return m_type; }
    CString Describe() override { return L"memory beam"; }
    NDataModelDataSet* GetInputDataSet() override { return &m_input; }
    NDataModelDataSet* GetResultDataSet() override { return &m_result; }
    CParms* GetParmsOf(int) override { return &m_parms; }
    CParms* GetParms() override { return &m_parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return 0; }
    int GetFloorId() override { return 0; }
    int GetVectorParms(CParms&, int) override { return 0; }

    CParms m_parms; // the component's parameters
    NDataModelDataSet m_input;
    NDataModelDataSet m_result;

private:
    int m_type;
};

} // namespace beamtest
