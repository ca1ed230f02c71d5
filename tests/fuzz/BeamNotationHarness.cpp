#include "fuzz/BeamNotationHarness.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_SBPJAnalyse.h"
#include "beam/CPF_LIANG_TCJAnalyse.h"
#include "support/MemoryBeamAccess.h"

namespace fuzz {
namespace {

const wchar_t* const kSpanFields[] = {L"JM",      L"A1",      L"A2",   L"A3",     L"A4",       L"SBKZGJ",
                                      L"SBZZZGJ", L"SBYZZGJ", L"XBGJ", L"zdInfo", L"leftwidth"};

// The notation texts are short; longer lines add nothing but time.
const size_t kMaxLine = 96;
// Sizes (section, support halves, leftwidth) stay below 10 km: the notation is
// what is fuzzed here, not clear spans near the int range.
const size_t kMaxSize = 7;

// Sizes keep at most kMaxSize digits per number ("JM" holds two, around "*").
std::wstring Bounded(const std::wstring& field, std::wstring text)
{
    if (field == L"JM") {
        const size_t star = text.find(L'*');
        if (star != std::wstring::npos)
            return Bounded(L"A", text.substr(0, star)) + L"*" + Bounded(L"A", text.substr(star + 1));
    }
    if (field == L"JM" || field[0] == L'A' || field == L"leftwidth")
        if (text.size() > kMaxSize) text.resize(kMaxSize);
    return text;
}

template <class A>
void BuildAndSplit(CBizContext_PF_LIANG* context, int splitSide)
{
    A analysis;
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> matrix(analysis.BuildMatrix(context));
    if (matrix && splitSide >= 0) matrix->SplitAtBreakPoints(splitSide);
}

} // namespace

int BeamNotationOneInput(const uint8_t* data, size_t size)
{
    if (size == 0) return 0;
    const int spans = 1 + data[0] % 4;
    std::vector<std::wstring> lines(1);
    for (size_t i = 1; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else if (lines.back().size() < kMaxLine)
            lines.back() += static_cast<wchar_t>(data[i]);
    }
    auto line = [&](size_t k) { return k < lines.size() ? lines[k] : std::wstring(); };

    // The context's own texts at their fixed values; only the notation varies.
    std::vector<beamtest::SpanRow> rows;
    size_t k = 1;
    for (int s = 0; s < spans; ++s) {
        beamtest::SpanRow row = {{L"KC", L"6000"}, {L"BG", L"0"}, {L"jd", L"0"}};
        for (const wchar_t* field : kSpanFields) row[field] = Bounded(field, line(k++));
        rows.push_back(row);
    }
    beamtest::MemoryBeamAccess access(114, rows);
    access.m_parms.Add(L"stcj", line(0).c_str());
    access.m_parms.Add(L"bhc", L"25");
    CBizContext_PF_LIANG context;
    context.Attach(&access);
    context.Init();

    CPF_LIANG_TCJAnalyse continuous(L"stcj");
    std::unique_ptr<CPF_LIANG_Analyse::CLIANG_Matrix> checked(continuous.BuildMatrix(&context));
    BuildAndSplit<CPF_LIANG_KZJAnalyse>(&context, 0);
    BuildAndSplit<CPF_LIANG_ZZZFJAnalyse>(&context, -1);
    BuildAndSplit<CPF_LIANG_YZZFJAnalyse>(&context, -1);
    BuildAndSplit<CPF_LIANG_XBGJAnalyse>(&context, 1);
    CPF_LIANG_SBPJAnalyse coordinator;
    coordinator.Calculate(&context);

    // Every bad notation appends its message to the log in the current folder.
    static unsigned runs = 0;
    if (++runs % 4096 == 0) std::remove("error_analyse.log");
    return 0;
}

} // namespace fuzz
