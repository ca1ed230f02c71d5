#pragma once
// A beam held in memory for the bottom-bar tests: its span rows and component
// parameters, a beam context built on them, and the script runs the analysis
// asked for (recorded, or run on the real engine when asked to).
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <vector>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_XBGJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"

// Texts in failure messages as text, not as pointers.
inline std::ostream& operator<<(std::ostream& os, const CString& s)
{
    return os << '"' << s.ToUtf8() << '"';
}
inline void PrintTo(const CString& s, std::ostream* os)
{
    *os << s;
}

namespace bottomtest {

class MemoryAccess : public CBizDataAccess
{
public:
    explicit MemoryAccess(int type) : m_type(type)
    {
        static const wchar_t* const kResult[] = {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD",
                                                 L"ZZ", L"GSMS", L"TH", L"JT", L"JTParms", L"JTFormula", L"WG",
                                                 L"GJLX", L"TQD", L"INDEX0", L"INDEX1", L"INDEX2", L"resulttype",
                                                 L"DJXS", L"errortype", L"cc", L"ccAmount"};
        for (const wchar_t* f : kResult) result.AddField(f, 15, 0);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return m_type; }
    CString Describe() override { return L"bottom-bar test beam"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult() override { return 1; }
    int GetFloorIdOf(int) override { return 0; }
    int GetFloorId() override { return 0; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input;
    NDataModelDataSet result;
    CParms parms;

private:
    int m_type;
};

// One script run the analysis asked for.
struct ScriptRun
{
    CString script;
    CParms parms;
    bool lnz; // through the bottom-bar entry
};

class RecordingBeam : public CBizContext_PF_LIANG
{
public:
    int ImpMacro(const CString& script, CParms& in) override { return Record(script, in, false); }
    int ImpMacroLnz(const CString& script, CParms& in) override { return Record(script, in, true); }

    std::vector<ScriptRun> runs;
    bool realEngine = false; // run the scripts as the context does, rows and all

private:
    int Record(const CString& script, CParms& in, bool lnz)
    {
        runs.push_back({script, in, lnz});
        if (!realEngine) return 1;
        return lnz ? CBizContext_PF_LIANG::ImpMacroLnz(script, in) : CBizContext_PF_LIANG::ImpMacro(script, in);
    }
};

// A beam of equal spans: 6000 axis, 300*600, supports 150 + 150, level 0.
class Beam
{
public:
    // bottomColumn false: rows without the column "XBGJ".
    Beam(int type, int spans, bool bottomColumn = true) : access(type)
    {
        static const wchar_t* const kFields[] = {L"kh", L"KC", L"JM", L"A1", L"A2", L"A3",
                                                 L"A4", L"BG", L"XBGJ", L"jd", L"SBZZZGJ", L"SBYZZGJ"};
        for (const wchar_t* f : kFields)
            if (bottomColumn || CString(f) != L"XBGJ") access.input.AddField(f, 15, 0);
        for (int i = 0; i < spans; ++i) {
            const int row = access.input.InsertRow(0);
            CString kh;
            kh.Format(L"%d", i + 1);
            const wchar_t* values[] = {kh, L"6000", L"300*600", L"150", L"150", L"150", L"150", L"0", L"", L"0", L"", L""};
            for (size_t f = 0; f < std::size(kFields); ++f)
                if (bottomColumn || CString(kFields[f]) != L"XBGJ") access.input.SetAsString(kFields[f], row, values[f]);
        }
        access.parms.Add(L"DJXS", L"");
    }

    Beam& Set(int span, const wchar_t* field, const wchar_t* value)
    {
        access.input.SetAsString(field, span + 1, value);
        return *this;
    }
    Beam& Parm(const wchar_t* name, const wchar_t* value)
    {
        access.parms.Remove(name);
        access.parms.Add(name, value);
        return *this;
    }

    // The context on the rows as they are now.
    RecordingBeam& Context()
    {
        if (!context) {
            context = std::make_unique<RecordingBeam>();
            context->Attach(&access);
            context->Init();
        }
        return *context;
    }

    // The analysis with the matrix built from the rows.
    CPF_LIANG_XBGJAnalyse& Analysis()
    {
        if (!analysis) {
            analysis = std::make_unique<CPF_LIANG_XBGJAnalyse>();
            analysis->m_pMatrix = analysis->BuildMatrix(&Context());
        }
        return *analysis;
    }
    CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix* Matrix()
    {
        return static_cast<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix*>(Analysis().m_pMatrix);
    }

    MemoryAccess access;
    std::unique_ptr<RecordingBeam> context;
    std::unique_ptr<CPF_LIANG_XBGJAnalyse> analysis;
};

// A bottom run over first..last with its codes set as a test needs them.
inline std::unique_ptr<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell> MakeRun(int first, int last, int count = 2,
                                                                            const wchar_t* text = L"C25")
{
    auto run = std::make_unique<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell>();
    run->SetSpan(first);
    run->m_nLastSpan = last;
    run->m_nCount = count;
    run->m_nRow = 1;
    run->SetText(text);
    run->ParseDiameter();
    return run;
}

// "row:count text[ NA k][ tag t] first-last" of every run of an array.
inline std::vector<std::string> Describe(const CPF_LIANG_Analyse::CellArray& cells)
{
    std::vector<std::string> out;
    for (CPF_LIANG_Analyse::CLIANG_MatrixCell* c : cells) {
        auto* b = static_cast<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell*>(c);
        CString s;
        s.Format(L"%d:%d%s %d-%d", b->m_nRow, b->m_nCount, b->m_strText.GetString(), b->m_nFirstSpan,
                 b->m_nLastSpan);
        if (b->NotAnchoredCount != -1) s += CString(L" NA");
        if (b->CantileverSpanTag != L"0") s += L" tag" + b->CantileverSpanTag;
        out.push_back(s.ToUtf8());
    }
    return out;
}

class BottomTest : public tavrintest::ProjectFixture
{
protected:
    BottomTest() : ProjectFixture("beam_bottom", "tavrin-bottom") {}
};

} // namespace bottomtest
