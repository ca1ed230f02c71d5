#include "platform/steel/FloorNames.h"

#include "platform/steel/CAccessFloorTable.h"

namespace floornames {

namespace {

// One floor number: a sign, ASCII digits, blanks around; nothing else (a
// full-width digit or tilde is a typing slip, not a number).
bool ReadNumber(const CString& text, int& out)
{
    CString t = text;
    t.Trim(L" \t");
    const int n = t.GetLength();
    int i = 0;
    const bool negative = n > 0 && t[0] == L'-';
    if (n > 0 && (t[0] == L'-' || t[0] == L'+')) ++i;
    if (i == n) return false;
    long long v = 0;
    for (; i < n; ++i) {
        if (t[i] < L'0' || t[i] > L'9') return false;
        v = v * 10 + (t[i] - L'0');
        if (v > 2147483647LL) return false;
    }
    out = static_cast<int>(negative ? -v : v);
    return true;
}

// What is wrong with a name that does not read, to follow "floor 2 "; empty
// for a name that reads.
CString NameProblem(const CString& name)
{
    int lo = 0, hi = 0;
    CString text;
    switch (Read(name, lo, hi)) {
    case kStoreys: break;
    case kNoStoreys:
        if (name.IsEmpty())
            text = L"has an empty name";
        else
            text.Format(L"is named \"%s\"", name.GetString());
        text += L", which is neither a floor number nor a range a~b of floor numbers with a ≤ b";
        break;
    case kTooMany: text.Format(L"is named \"%s\", a range of more than %d storeys", name.GetString(), kMostStoreys); break;
    }
    return text;
}

} // namespace

Reading Read(const CString& name, int& lo, int& hi)
{
    const int tilde = name.Find(L'~');
    int a = 0, b = 0;
    if (tilde < 0) {
        if (!ReadNumber(name, a)) return kNoStoreys;
        b = a;
    } else if (!ReadNumber(name.Left(tilde), a) || !ReadNumber(name.Mid(tilde + 1), b) || b < a) {
        // A second "~" leaves the second part no number.
        return kNoStoreys;
    }
    if (static_cast<long long>(b) - a + 1 > kMostStoreys) return kTooMany;
    lo = a;
    hi = b;
    return kStoreys;
}

int Storeys(const CString& name)
{
    int lo = 0, hi = 0;
    return Read(name, lo, hi) == kStoreys ? hi - lo + 1 : 0;
}

CString Problem(int floorId)
{
    CString name;
    const int found = CAccessFloorTable::Instance()->GetFloorLCMC(floorId, name);
    return Problem(floorId, found, name);
}

CString Problem(int floorId, int found, const CString& name)
{
    CString text;
    if (!found)
        text.Format(L"floor %d is not in the project", floorId);
    else if (const CString problem = NameProblem(name); !problem.IsEmpty())
        text.Format(L"floor %d %s", floorId, problem.GetString());
    return text;
}

} // namespace floornames
