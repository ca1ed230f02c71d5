#include "common/BarTextParts.h"

#include <cwctype>
#include <string>

#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"

namespace tavrin {

namespace {

// One bar with every part a notation may give it, blanks taken out: 1 mark,
// 2 count, 3 grade, 4 diameter, 5 spacing with its separator, 6 legs, 7 a
// second spacing with its separator, 8 its legs.
const wchar_t kOneBar[] = L"([NG])?(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)((?>@|-)\\d+)?(\\(\\d+(?>-\\d+)?\\))?"
                          L"([*/]\\d+)?(\\(\\d+(?>-\\d+)?\\))?";

CString Quoted(const CString& part)
{
    return L"\"" + part + L"\"";
}

} // namespace

CString LeftUnread(const wchar_t* reads, const CString& part)
{
    return CString(L"its item reads ") + reads + L", and " + Quoted(part) + L" would be left unread";
}

bool ReadBarParts(const CString& text, BarParts& parts)
{
    std::wstring bare;
    for (wchar_t c : text.str())
        if (!std::iswspace(c)) bare += static_cast<wchar_t>(std::towupper(c));
    CQvWhat what;
    if (!CQvRegex::matchValue(kOneBar, CString(bare), what) || what.size() < 9) return false;
    parts = {what[1], what[2], what[5], what[6], what[7], what[8]};
    return true;
}

CString UnreadPart(const CString& text, const BarReading& reading)
{
    BarParts parts;
    if (!ReadBarParts(text, parts)) return CString();
    const CString &mark = parts.mark, &count = parts.count, &spacing = parts.spacing, &legs1 = parts.legs,
                  &second = parts.second, &legs2 = parts.secondLegs;
    const unsigned reads = reading.reads;
    if (!mark.IsEmpty() && !(reads & kPartMark)) return LeftUnread(L"no mark before the bar", mark);
    if (!count.IsEmpty() && !(reads & kPartCount)) {
        if (reading.countFrom)
            return CString(L"its count comes from ") + reading.countFrom + L", and " + Quoted(count) +
                   L" would be left unread";
        return LeftUnread(L"no count", count);
    }
    if (!spacing.IsEmpty() && !(reads & kPartSpacing)) return LeftUnread(L"no spacing", spacing);
    if (!legs1.IsEmpty() && !(reads & kPartLegs)) return LeftUnread(L"no legs", legs1);
    if (!second.IsEmpty() && !(reads & (second[0] == L'*' ? kPartStarSpacing : kPartSecondSpacing)))
        return LeftUnread(L"no second spacing", second);
    if (!legs2.IsEmpty() && !(reads & kPartLegs)) return LeftUnread(L"no legs", legs2);
    if (reading.countOrSpacing && !count.IsEmpty() && !spacing.IsEmpty())
        return L"its item counts its bars by a count or by a spacing, not both";
    if (reading.needsSpacing && spacing.IsEmpty())
        return L"its item counts its bars from a spacing, and the text gives none";
    return CString();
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
