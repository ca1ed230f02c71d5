#include "fuzz/FoundationBeamHarness.h"

#include <string>
#include <vector>

#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"
#include "beam/CPF_LIANG_SBPJAnalyse.h"
#include "support/MemoryBeamAccess.h"
#include "support/RecordingBeamContext.h"

namespace fuzz {
namespace {

const wchar_t* const kSpanFields[] = {L"JM",      L"A1",      L"A2",     L"A3",      L"A4",     L"SBKZGJ",
                                      L"SBZZZGJ", L"SBYZZGJ", L"XBGJ",   L"leftwidth", L"BG",   L"zzzType",
                                      L"yzzType", L"zzctjl",  L"zzzk",   L"yzctjl",  L"yzzk"};

const size_t kMaxLine = 96;
// Sizes and levels keep a few digits: the notation and the reconciliation are
// what is fuzzed, not lengths near the int range.
const size_t kMaxSize = 6;

bool IsSize(const std::wstring& field)
{
    return field == L"JM" || field[0] == L'A' || field == L"leftwidth" || field == L"BG" || field == L"zzctjl" ||
           field == L"zzzk" || field == L"yzctjl" || field == L"yzzk";
}

std::wstring Bounded(const std::wstring& field, std::wstring text)
{
    if (field == L"JM")
    {
        const size_t star = text.find(L'*');
        if (star != std::wstring::npos)
            return Bounded(L"A", text.substr(0, star)) + L"*" + Bounded(L"A", text.substr(star + 1));
    }
    if (IsSize(field) && text.size() > kMaxSize) text.resize(kMaxSize);
    return text;
}

} // namespace

int FoundationBeamOneInput(const uint8_t* data, size_t size)
{
    if (size < 2) return 0;
    static const int kTypes[] = {131, 132, 144};
    const int type = kTypes[data[0] % 3];
    const int spans = 1 + data[0] / 3 % 4;
    std::vector<std::wstring> lines(1);
    for (size_t i = 2; i < size; ++i)
    {
        if (data[i] == '\n')
            lines.emplace_back();
        else if (lines.back().size() < kMaxLine)
            lines.back() += static_cast<wchar_t>(data[i]);
    }
    auto line = [&](size_t k) { return k < lines.size() ? lines[k] : std::wstring(); };

    std::vector<beamtest::SpanRow> rows;
    size_t k = 1;
    for (int s = 0; s < spans; ++s)
    {
        beamtest::SpanRow row = {{L"KC", L"6000"}, {L"jd", L"0"}};
        for (const wchar_t* field : kSpanFields) row[field] = Bounded(field, line(k++));
        rows.push_back(row);
    }
    beamtest::MemoryBeamAccess access(type, rows);
    access.m_parms.Add(L"xbtcj", line(0).c_str());
    access.m_parms.Add(L"stcj", line(0).c_str());
    access.m_parms.Add(L"bhc", L"25");
    access.m_parms.Add(L"jcsrcd1", L"Ln/3");
    access.m_parms.Add(L"jcsrcd2", L"Ln/4");
    access.m_parms.Add(L"d_length", L"9");
    static const wchar_t* const kSbpjfs[] = {nullptr, L"2", L"3", L"1", L""};
    static const wchar_t* const kFjpjfs[] = {nullptr, L"0", L"1"};
    if (const wchar_t* v = kSbpjfs[data[1] % 5]) access.m_parms.Add(L"sbpjfs", v);
    if (const wchar_t* v = kFjpjfs[data[1] / 5 % 3]) access.m_parms.Add(L"fjpjfs", v);
    if (data[1] / 15 % 2) access.m_parms.Add(L"ldgz", L"10703");

    beamtest::RecordingBeamContext context;
    context.Attach(&access);
    context.Init();
    if (type == 144)
    {
        CPF_LIANG_SBPJAnalyse coordinator;
        coordinator.Calculate(&context);
    }
    else
    {
        CPF_JCZLIANG_XBPJAnalyse coordinator;
        coordinator.Calculate(&context);
    }
    return 0;
}

} // namespace fuzz
