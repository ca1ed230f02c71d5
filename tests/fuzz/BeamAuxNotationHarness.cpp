#include "fuzz/BeamAuxNotationHarness.h"

#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_DJAnalyse.h"
#include "beam/CPF_LIANG_FJGJAnalyse.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GZJAnalyse.h"
#include "beam/CPF_LIANG_JLJAnalyse.h"
#include "beam/CPF_LIANG_JYJAnalyse.h"
#include "beam/CPF_LIANG_LJAnalyse.h"
#include "beam/CPF_LIANG_NJAnalyse.h"
#include "fuzz/FuzzSupport.h"
#include "support/MemoryBeamAccess.h"

namespace fuzz {
namespace {

const int kTypes[] = {111, 112, 113, 114, 121, 122, 123, 124, 125};
const wchar_t* const kSpanFields[] = {L"KJ", L"DJ", L"cljj", L"CMYJ", L"CMLJ", L"SBKZGJ", L"jygj"};
const size_t kFieldCount = sizeof(kSpanFields) / sizeof(kSpanFields[0]);
const size_t kMaxLine = 96;

// The beam context with its script runs answered at once.
class NoScriptBeamContext : public CBizContext_PF_LIANG
{
public:
    int ImpMacro(const CString&, CParms&) override { return 1; }
    int ImpMacroLnz(const CString&, CParms&) override { return 1; }
};

template <class A>
void Calculate(CBizContext_PF_LIANG* context)
{
    A analysis;
    analysis.Calculate(context);
}

} // namespace

int BeamAuxNotationOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    const int spans = 1 + data[0] % 4;
    const int type = kTypes[data[1] % (sizeof(kTypes) / sizeof(kTypes[0]))];
    const std::vector<std::wstring> lines = Lines(data, size, 2, kMaxLine);

    std::vector<beamtest::SpanRow> rows;
    for (int s = 0; s < spans; ++s) {
        beamtest::SpanRow row = {{L"KC", L"6000"}, {L"BG", L"0"},   {L"jd", L"0"},   {L"JM", L"300*600"},
                                 {L"A1", L"150"},  {L"A2", L"150"}, {L"A3", L"150"}, {L"A4", L"150"}};
        for (size_t k = 0; k < kFieldCount; ++k) {
            const size_t at = s * kFieldCount + k;
            row[kSpanFields[k]] = at < lines.size() ? lines[at] : std::wstring();
        }
        rows.push_back(row);
    }
    beamtest::MemoryBeamAccess access(type, rows);
    access.m_parms.Add(L"bhc", L"25");
    NoScriptBeamContext context;
    context.Attach(&access);
    context.Init();
    Calculate<CPF_LIANG_GJAnalyse>(&context);
    Calculate<CPF_LIANG_DJAnalyse>(&context);
    Calculate<CPF_LIANG_FJGJAnalyse>(&context);
    Calculate<CPF_LIANG_GZJAnalyse>(&context);
    Calculate<CPF_LIANG_NJAnalyse>(&context);
    Calculate<CPF_LIANG_LJAnalyse>(&context);
    Calculate<CPF_LIANG_JLJAnalyse>(&context);
    Calculate<CPF_LIANG_JYJAnalyse>(&context);
    TrimNotationLog();
    return 0;
}

} // namespace fuzz
