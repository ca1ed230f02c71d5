#pragma once
// Beam tests that are about which rule script a bar group gets and with which
// parameters: a beam given span by span in memory (MemoryBeamAccess), a beam
// context whose two script entries record each call and answer as the test
// says (RecordingBeamContext), and a fixture with the steel service running on
// the beam fixture project.
#include <map>
#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"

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
    int SaveResult() override { return 1; }
    int GetFloorIdOf(int) override { return 0; }
    int GetFloorId() override { return 0; }
    int GetVectorParms(CParms&, int) override { return 0; }

    CParms m_parms; // the component's parameters
    NDataModelDataSet m_input;
    NDataModelDataSet m_result;

private:
    int m_type;
};

// A script run as the context was asked for it.
struct ScriptCall
{
    CString script;
    CParms parms;
    bool lnz;
};

class RecordingBeamContext : public CBizContext_PF_LIANG
{
public:
    int ImpMacro(const CString& script, CParms& in) override { return Record(script, in, false); }
    int ImpMacroLnz(const CString& script, CParms& in) override { return Record(script, in, true); }

    std::vector<ScriptCall> calls;
    int answer = 1;          // what each recorded run answers
    bool runScripts = false; // also run them through the real context

private:
    int Record(const CString& script, CParms& in, bool lnz)
    {
        calls.push_back({script, in, lnz});
        if (!runScripts) return answer;
        return lnz ? CBizContext_PF_LIANG::ImpMacroLnz(script, in) : CBizContext_PF_LIANG::ImpMacro(script, in);
    }
};

// The steel service on the beam fixture project, and a beam built from rows.
class RecordingBeamFixture : public tavrintest::ProjectFixture
{
protected:
    RecordingBeamFixture() : ProjectFixture("beam", "tavrin-beam") {}

    // A context of the type over the spans, attached and initialised; parms
    // are the component's parameters (name, value).
    RecordingBeamContext& MakeBeam(int type, const std::vector<SpanRow>& spans,
                                   const std::vector<std::pair<const wchar_t*, const wchar_t*>>& parms = {})
    {
        m_access = std::make_unique<MemoryBeamAccess>(type, spans);
        for (const auto& p : parms) m_access->m_parms.Add(p.first, p.second);
        m_context = std::make_unique<RecordingBeamContext>();
        m_context->Attach(m_access.get());
        m_context->Init();
        return *m_context;
    }

    std::unique_ptr<MemoryBeamAccess> m_access;
    std::unique_ptr<RecordingBeamContext> m_context;
};

} // namespace beamtest
