#include "macro/RowWeight.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwctype>

#include "frame/CFieldCheck.h"
#include "frame/ContextHelpers.h"
#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessSpecificGravityTable.h"
#include "platform/table/NDataModelBaseDataSet.h"

const tavrin::RowFigureOutputs tavrin::kRowFigures = {L"JB", L"d", L"GJSL", L"cd", L"GJ_weight"};

namespace {

enum { kGrade, kDiameter, kCount, kLength, kWeight, kFigureCount };

// The decimals a number is written to: "143.541" 3, "144" 0, "1.5e-7" 8.
int DecimalsWritten(const CString& text)
{
    const wchar_t* p = text.GetString();
    while (*p && *p != L'.' && *p != L'e' && *p != L'E') ++p;
    int decimals = 0;
    if (*p == L'.')
        for (++p; *p >= L'0' && *p <= L'9'; ++p) ++decimals;
    if (*p == L'e' || *p == L'E') {
        double exponent = 0;
        numbertext::ReadWhole(p + 1, exponent, numbertext::Form::Whole);
        decimals -= static_cast<int>(std::max(std::min(exponent, 1000.0), -1000.0));
    }
    return std::max(decimals, 0);
}

// The bar as the unit weights name it: its grade and its diameter ("C22").
CString BarName(const CString& grade, double diameter)
{
    return grade + NDataModelBaseDataSet::FormatReal(diameter);
}

CString Said(const wchar_t* name, const CString& value)
{
    return CString(name) + L" = " + (value.IsEmpty() ? CString(L"\"\"") : value);
}

} // namespace

CString tavrin::RowWeightFault(const CParms& out)
{
    static const ParmNameGroup names = {kRowFigures.grade, kRowFigures.diameter, kRowFigures.count,
                                        kRowFigures.length, kRowFigures.weight};
    const CParm* found[kFigureCount];
    names.Find(out, found);
    // A run that hands back a length alone makes no row.
    if (!found[kWeight]) return CString();
    auto value = [&found](int i) -> const CString& { return ParmNameGroup::ValueAt(found, i); };
    // An error row is saved as the calculation marks it (its figure aside,
    // which the weight does not depend on).
    if (ErrorTypeOf(0, value(kCount), value(kDiameter), value(kLength), value(kWeight), L"1") == L"1")
        return CString();
    double diameter = 0, count = 0, length = 0, weight = 0;
    if (!qvcommon::ReadDecimal(value(kDiameter), diameter) || !qvcommon::ReadDecimal(value(kCount), count) ||
        !qvcommon::ReadDecimal(value(kLength), length) || !qvcommon::ReadDecimal(value(kWeight), weight))
        return CString();
    // The row stores the whole part of its count (StoredCount): its weight is that many bars'.
    count = std::trunc(count);

    // A row of the unit weights that does not read is the project's fault, named once as a setting is.
    if (CFieldCheck::NameUnreadWeight(value(kGrade), diameter)) return CString();
    double kgPerMetre = 0;
    switch (CAccessSpecificGravityTable::Instance()->FindBar(value(kGrade), diameter, kgPerMetre)) {
    case CAccessSpecificGravityTable::kNoGrade:
        return Said(kRowFigures.grade, value(kGrade)) +
               L": a grade the project's unit weights (specific_gravity) do not hold: its bars cannot be weighed";
    case CAccessSpecificGravityTable::kNoDiameter: {
        CString problem;
        problem.Format(CFieldCheck::kUnweighed, BarName(value(kGrade), diameter).GetString());
        return Said(kRowFigures.diameter, value(kDiameter)) + L": " + problem;
    }
    case CAccessSpecificGravityTable::kBar: break;
    }
    // To the decimals the weight is written with, with room for the last bits
    // of the arithmetic that worked it out.
    const double expected = count * length / 1000 * kgPerMetre;
    const int decimals = DecimalsWritten(value(kWeight));
    const double within = 0.5 * std::pow(10.0, -decimals) + 1e-9 * std::max(1.0, expected);
    if (std::fabs(weight - expected) <= within) return CString();
    // Said to the decimals the check held it to, which the margin caps: never
    // the binary tail of a weight written with every digit a double has.
    const int shown = std::max(2, static_cast<int>(std::ceil(std::log10(0.5 / within))));
    return Said(kRowFigures.weight, value(kWeight)) + L": the row's " + NDataModelBaseDataSet::FormatReal(count) +
           (count == 1 ? L" bar of " : L" bars of ") + BarName(value(kGrade), diameter) + L", " + value(kLength) +
           L" mm, weigh" + (count == 1 ? L"s " : L" ") + qvcommon::SimpleStr(expected, shown) + L" kg";
}
