#include "common/BarTextParts.h"

#include <array>
#include <cwctype>
#include <string>

#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/Blanks.h"

namespace tavrin {

namespace {

// One bar with every part a notation may give it, blanks taken out: 1 mark,
// 2 count, 3 grade, 4 diameter, 5 spacing with its separator (a hanger's
// width after "#" too), 6 legs, 7 a second spacing with its separator, 8 its legs.
const wchar_t kOneBar[] = L"([NG])?(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)((?>@|-|#)\\d+)?(\\(\\d+(?>-\\d)?\\))?"
                          L"([*/]\\d+)?(\\(\\d+(?>-\\d)?\\))?";

CString Quoted(const CString& part)
{
    return L"\"" + part + L"\"";
}

// A part's words in a line that names it: "the count 2", "the second spacing 200".
struct PartWords
{
    unsigned part;
    const wchar_t* words;
    int skip; // characters of the separator before the value
};

const PartWords kPartWords[] = {
    {kPartMark, L"the mark ", 0},          {kPartCount, L"the count ", 0},
    {kPartSpacing, L"the spacing ", 1},    {kPartLegs, L"the leg count ", 0},
    {kPartSecondSpacing, L"the second spacing ", 1}, {kPartStarSpacing, L"the spacing after \"*\" ", 1},
    {kPartSecondLegs, L"the leg count of the second spacing ", 0},
};

CString Named(unsigned part, const CString& written, const BarReading& reading)
{
    for (const PartWords& w : kPartWords) {
        if (w.part != part) continue;
        const CString why = part == kPartCount && reading.countFrom ? CString(L"its count comes from ") + reading.countFrom
                                                                   : CString();
        return NotRead(w.words + written.Mid(w.skip), why);
    }
    return NotRead(written);
}

// A part a text gives (empty where it gives none), in the order a line names them.
struct GivenPart
{
    unsigned part;
    const CString* written;
    bool unread; // left unread by where it stands
    const wchar_t* refused;
};

std::array<GivenPart, 6> GivenParts(const BarParts& parts, const BarReading& reading)
{
    const unsigned secondKind = !parts.second.IsEmpty() && parts.second[0] == L'*' ? kPartStarSpacing : kPartSecondSpacing;
    // What a reader that ends at the legs leaves after them is unread, whatever it is.
    const bool afterLegs = reading.stopsAtLegs && !parts.legs.IsEmpty();
    return {{
        {kPartMark, &parts.mark, false, L"no mark before the bar"},
        {kPartCount, &parts.count, false, L"no count"},
        {kPartSpacing, &parts.spacing, false, L"no spacing"},
        {kPartLegs, &parts.legs, false, L"no legs"},
        {secondKind, &parts.second, afterLegs, L"no second spacing"},
        {kPartSecondLegs, &parts.secondLegs, afterLegs, L"no legs"},
    }};
}

} // namespace

CString NotRead(const CString& part, const CString& why)
{
    CString line = part + L" " + kNotReadByItem;
    if (!why.IsEmpty()) line += L": " + why;
    return line;
}

CString LeftUnread(const wchar_t* reads, const CString& part)
{
    return CString(L"its item reads ") + reads + L", and " + Quoted(part) + L" would be left unread";
}

bool ReadBarParts(const CString& text, BarParts& parts)
{
    std::wstring bare;
    for (wchar_t c : text.str())
        if (!blanks::IsBlank(c)) bare += static_cast<wchar_t>(std::towupper(c));
    CQvWhat what;
    if (!CQvRegex::matchValue(kOneBar, CString(bare), what) || what.size() < 9) return false;
    parts = {what[1], what[2], what[5], what[6], what[7], what[8]};
    return true;
}

CString SettleParts(const CString& text, const BarReading& reading, std::vector<CString>* named)
{
    BarParts parts;
    if (!ReadBarParts(text, parts)) return CString();
    std::vector<CString> lines;
    for (const GivenPart& g : GivenParts(parts, reading)) {
        if (g.written->IsEmpty() || ((reading.reads & g.part) && !g.unread)) continue;
        if (!(reading.names & g.part) && !(reading.reads & g.part)) {
            if (reading.countFrom && g.part == kPartCount)
                return CString(L"its count comes from ") + reading.countFrom + L", and " + Quoted(*g.written) +
                       L" would be left unread";
            return LeftUnread(g.refused, *g.written);
        }
        lines.push_back(Named(g.part, *g.written, reading));
    }
    if (reading.needsSpacing && parts.spacing.IsEmpty())
        return L"its item counts its bars from a spacing, and the text gives none";
    if (reading.needsCountOrSpacing && parts.count.IsEmpty() && parts.spacing.IsEmpty())
        return kNeitherCountNorSpacing;
    if (named) named->insert(named->end(), lines.begin(), lines.end());
    return CString();
}

unsigned NamedParts(const CString& text, const BarReading& reading)
{
    BarParts parts;
    if (!ReadBarParts(text, parts)) return 0;
    unsigned named = 0;
    for (const GivenPart& g : GivenParts(parts, reading))
        if (!g.written->IsEmpty() && (!(reading.reads & g.part) || g.unread)) named |= g.part;
    return named;
}

bool EmptyBarOfRow(const CString& text, const CString& figure, const CString& count)
{
    auto given = [](const CString& value) {
        CString held(value);
        held.Trim();
        return !held.IsEmpty() && held != L"0";
    };
    CString bar(text);
    bar.Trim();
    return bar.IsEmpty() && given(figure) && given(count);
}

CString UnreadBarProblem(const CString& why)
{
    return why.IsEmpty() ? CString(kUnreadBar) : CString(kUnreadBar) + L": " + why;
}

} // namespace tavrin
