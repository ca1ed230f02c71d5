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
#include "RecordingBeamContext.h"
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

using beamtest::MemoryBeamAccess;
using beamtest::RecordingBeamContext;
using beamtest::ScriptCall;

// Spans of 6000 axis, 300*600, supports 150 + 150, level 0.
inline std::vector<beamtest::SpanRow> EqualSpans(int spans)
{
    beamtest::SpanRow span = {{L"KC", L"6000"}, {L"JM", L"300*600"}, {L"A1", L"150"}, {L"A2", L"150"},
                              {L"A3", L"150"},  {L"A4", L"150"},     {L"BG", L"0"},   {L"jd", L"0"}};
    return std::vector<beamtest::SpanRow>(spans, span);
}

// A beam of equal spans whose texts and parameters a test sets.
class Beam
{
public:
    Beam(int type, int spans) : access(type, EqualSpans(spans))
    {
        static const wchar_t* const kResult[] = {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD",
                                                 L"ZZ", L"GSMS", L"TH", L"JT", L"JTParms", L"JTFormula", L"WG",
                                                 L"GJLX", L"TQD", L"INDEX0", L"INDEX1", L"INDEX2", L"resulttype",
                                                 L"DJXS", L"errortype", L"cc", L"ccAmount"};
        for (const wchar_t* f : kResult) access.m_result.AddField(f, 15, 0);
        access.m_parms.Add(L"DJXS", L"");
    }

    Beam& Set(int span, const wchar_t* field, const wchar_t* value)
    {
        access.m_input.SetAsString(field, span + 1, value);
        return *this;
    }
    Beam& Parm(const wchar_t* name, const wchar_t* value)
    {
        access.m_parms.Remove(name);
        access.m_parms.Add(name, value);
        return *this;
    }

    // The context on the rows as they are now.
    RecordingBeamContext& Context()
    {
        if (!context) {
            context = std::make_unique<RecordingBeamContext>();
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

    MemoryBeamAccess access;
    std::unique_ptr<RecordingBeamContext> context;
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
    BottomTest() : ProjectFixture("beam", "tavrin-bottom") {}
};

} // namespace bottomtest
