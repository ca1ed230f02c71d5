#include "common/CheckedInt.h"

#include <climits>
#include <cmath>

#include "common/SaturatedInt.h"
#include "tavrin/CCalcReport.h"

const wchar_t tavrin::kWorkedOutOfRange[] = L"a length or count worked out from its values is out of range: ";

void tavrin::RefuseOutOfRange(const CString& what)
{
    CCalcReport* report = CCalcReport::Instance();
    if (report->GetRefusal().IsEmpty()) report->SetRefusal(kWorkedOutOfRange + what);
    report->StopRuns();
}

int tavrin::CheckedInt(long long value)
{
    if (value > INT_MAX || value < INT_MIN) RefuseOutOfRange(IntToCString(value));
    return SaturatedInt(value);
}

int tavrin::CheckedInt(double value)
{
    if (!std::isnan(value) && (value >= 2147483648.0 || value <= -2147483649.0)) {
        CString text;
        text.Format(L"%.0f", value);
        RefuseOutOfRange(text);
    }
    return SaturatedInt(value);
}
