#include "wizard/CXDF_RegularExp.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "common/BarTextParts.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/Blanks.h"

namespace {

// The notation patterns as stored.
const wchar_t kP1[] = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))?";
const wchar_t kP2[] = L"[NG]?(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)?(\\d+))?";
const wchar_t kP3[] = L"(?>G|N)?(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>#(\\d+))?";
const wchar_t kP4[] = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>@|\\s*-)(\\d+)(?>\\(\\d+\\))?(?>/(\\d+)(?>\\(\\d+\\))?)?";
const wchar_t kP5[] = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)";
const wchar_t kP6[] = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>@|\\s*-)(\\d+)(?>\\*(\\d+))?";
const wchar_t kP7[] =
    L"([NG]?(?>\\d+)?[A-G]\\d+(?>\\.\\d+)?)(?>\\+([NG]?(?>\\d+)?[A-G]\\d+(?>\\.\\d+)?))*"
    L"(?>/([NG]?(?>\\d+)?[A-G]\\d+(?>\\.\\d+)?)(?>\\+([NG]?(?>\\d+)?[A-G]\\d+(?>\\.\\d+)?))*)*"
    L"((?>@|\\s*-|#)?(?>\\d+))?";
const wchar_t kP8[] =
    L"(?>([NG]?)(?>\\d+)?([A-G]\\d+(?>\\.\\d+)?))(?>\\s+(\\d+)(?>/(\\d+))*)?((?>@|\\s*-|#)?(?>\\d+))?";

// The forms' notations as a whole text takes them (the same groups). Only
// the stirrup form reads a second spacing and legs, and it reads the legs
// in every way a stirrup is written ("(4-1)" too); the other forms take no
// tail, since their items would drop it without a word.
const wchar_t kWhole4[] =
    L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>@|\\s*-)(\\d+)(?>\\(\\d+(?>-\\d)?\\))?"
    L"(?>/(\\d+)(?>\\(\\d+(?>-\\d)?\\))?)?";
// A second spacing and legs at the end of a text: what a form that reads
// neither would leave unread.
const wchar_t kTail[] = L"(.*?)((?>/\\d+)?(?>\\(\\d+(?>-\\d)?\\))?)";

// What a form writes after the common count, grade and diameter.
enum Extra { kSpacing, kHanger, kStirrup, kTwoSpacing, kScaled };

struct FormRow
{
    int form;
    const wchar_t* pattern; // its first match: ParseFirstByForm
    const wchar_t* whole;   // the text whole: the forms
    bool clears;
    Extra extra;
};

const FormRow kForms[] = {
    {1, kP1, kP1, true, kSpacing},    {2, kP2, kP2, true, kSpacing}, {3, kP3, kP3, true, kHanger},
    {4, kP4, kWhole4, true, kStirrup}, {5, kP2, kP2, true, kSpacing}, {6, kP6, kP6, true, kTwoSpacing},
    {7, kP1, kP1, true, kSpacing},    {8, kP1, kP1, false, kScaled},
};

using namespace tavrin;

// What each form hands its scripts of the parts its notation writes: every
// group it captures. Forms 2, 3 and 5 match a mark ("N", "G") and drop it,
// form 4 its legs: those are named.
const BarReading kFormReadings[] = {
    {kPartCount | kPartSpacing},                                                   // 1
    {kPartCount | kPartSpacing, kPartMark},                                        // 2
    {kPartCount | kPartSpacing, kPartMark},                                        // 3: its spacing is the "#" width
    {kPartCount | kPartSpacing | kPartSecondSpacing, kPartLegs | kPartSecondLegs}, // 4
    {kPartCount | kPartSpacing, kPartMark},                                        // 5
    {kPartCount | kPartSpacing | kPartStarSpacing},                                // 6
    {kPartCount | kPartSpacing},                                                   // 7
    {kPartCount | kPartSpacing},                                                   // 8
};

// Captions of the parsed parameters.
const wchar_t kCount[] = L"数量";
const wchar_t kGrade[] = L"类型";
const wchar_t kDiameter[] = L"直径";
const wchar_t kSpacingCaption[] = L"间距";
const wchar_t kDense[] = L"加密间距";
const wchar_t kLoose[] = L"非加密间距";
const wchar_t kHangerWidth[] = L"次梁宽";
const wchar_t kSpacing1[] = L"间距1";
const wchar_t kSpacing2[] = L"间距2";

// Every form needs a grade letter: a text without one is answered at once,
// not by a search that retries each of its digits.
bool HasGrade(const CString& text)
{
    return text.str().find_first_of(L"ABCDEFG") != std::wstring::npos;
}

const wchar_t kSeparators[] = L"@+/;()#*-";

bool IsOneOf(const wchar_t* set, wchar_t c)
{
    return c != L'\0' && std::wcschr(set, c);
}

} // namespace

// Other blanks stay for the pattern to judge: the one before the row counts
// of "4C25 2/2" belongs to that notation, one between two digits to none.
CString CXDF_RegularExp::WithoutLooseBlanks(const CString& text)
{
    const std::wstring& s = text.str();
    if (std::none_of(s.begin(), s.end(), blanks::IsBlank)) return text;
    std::wstring out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        if (!blanks::IsBlank(s[i])) {
            out += s[i];
            continue;
        }
        size_t end = i;
        while (end < s.size() && blanks::IsBlank(s[end])) ++end;
        const bool atEnd = out.empty() || end == s.size();
        const bool bySeparator =
            (!out.empty() && IsOneOf(kSeparators, out.back())) || (end < s.size() && IsOneOf(kSeparators, s[end]));
        if (!atEnd && !bySeparator) out.append(s, i, end - i);
        i = end - 1;
    }
    return CString(out);
}

namespace {

CString OrZero(const CString& s)
{
    return s.IsEmpty() ? CString(L"0") : s;
}

int Parse(const FormRow& row, const CString& text, CParms* parms, bool whole)
{
    if (!parms) return 0;
    if (row.clears) parms->RemoveAll();
    CQvWhat what;
    const int read = whole ? CXDF_RegularExp::ReadWhole(row.whole, text, what)
                           : HasGrade(text) && CQvRegex::getValue(row.pattern, CXDF_RegularExp::WithoutLooseBlanks(text), what);
    if (!read || what.size() < 4) return 0;
    auto group = [&what](int k) { return what[k]; };
    const CString count = OrZero(group(1));
    parms->Add(L"GJSL", count, kCount, 2);
    if (row.extra == kScaled) {
        // The count scales a count the caller already holds (per-row counts).
        CParm* scaled = parms->GetParm(L"gjsl");
        if (scaled && count != L"0") scaled->SetParmValue(count + L"*" + scaled->GetParmValue());
    }
    parms->Add(L"JB", group(2), kGrade, 1);
    parms->Add(L"d", group(3), kDiameter, 2);
    switch (row.extra) {
    case kSpacing:
    case kScaled: {
        const CString jj = OrZero(group(4));
        parms->Add(L"jj", jj, kSpacingCaption, 2);
        parms->Add(L"jmjj", jj, kDense, 2);
        break;
    }
    case kHanger: parms->Add(L"clk", OrZero(group(4)), kHangerWidth, 2); break;
    case kStirrup: {
        const CString jj = OrZero(group(4));
        parms->Add(L"jj", jj, kSpacingCaption, 2);
        parms->Add(L"jmjj", jj, kDense, 2);
        parms->Add(L"fjmjj", group(5).IsEmpty() ? group(4) : group(5), kLoose, 2);
        break;
    }
    case kTwoSpacing: {
        const CString jj1 = OrZero(group(4));
        parms->Add(L"jj1", jj1, kSpacing1, 2);
        parms->Add(L"jj2", group(5).IsEmpty() ? jj1 : group(5), kSpacing2, 2);
        break;
    }
    }
    return 1;
}

int FormIndex(tavrin::ItemForm form)
{
    return (form.number >= 1 && form.number <= 8 ? form.number : 1) - 1;
}

const FormRow& RowOf(tavrin::ItemForm form)
{
    return kForms[FormIndex(form)];
}

} // namespace

CXDF_RegularExp::CXDF_RegularExp() : CRegularExp(nullptr) {}

int CXDF_RegularExp::ReadWhole(const CString& pattern, const CString& text, CQvWhat& what, int flags)
{
    what.clear();
    return HasGrade(text) && CQvRegex::matchValue(pattern, WithoutLooseBlanks(text), what, flags) ? 1 : 0;
}

CXDF_RegularExp::~CXDF_RegularExp() = default;

int CXDF_RegularExp::Check(int)
{
    return 1;
}

int CXDF_RegularExp::ParseByForm(tavrin::ItemForm form, const CString& text, CParms* parms)
{
    return Parse(RowOf(form), text, parms, true);
}

tavrin::BarReading CXDF_RegularExp::FormReading(tavrin::ItemForm form)
{
    tavrin::BarReading reading = kFormReadings[FormIndex(form)];
    reading.needsSpacing = form.needsSpacing;
    reading.needsCountOrSpacing = form.needsCountOrSpacing;
    return reading;
}

tavrin::ItemForm CXDF_RegularExp::ItemRowForm(tavrin::ItemForm form, const CString& name)
{
    if ((form.number == 1 || form.number == 7) && name.Find(L"箍筋") >= 0) form.needsCountOrSpacing = true;
    return form;
}

CString CXDF_RegularExp::SettlePart(tavrin::ItemForm form, const CString& text, std::vector<CString>* named)
{
    CParms parsed;
    if (!ParseByForm(form, text, &parsed)) return CString();
    return tavrin::SettleParts(text, FormReading(form), named);
}

CString CXDF_RegularExp::UnreadTail(tavrin::ItemForm form, const CString& text)
{
    return UnreadTail(RowOf(form).whole, text);
}

CString CXDF_RegularExp::UnreadTail(const CString& wholePattern, const CString& text)
{
    CQvWhat split;
    if (!CQvRegex::matchValue(kTail, WithoutLooseBlanks(text), split) || split.size() < 3 || split[2].IsEmpty())
        return CString();
    CQvWhat what;
    if (ReadWhole(wholePattern, text, what) || !ReadWhole(wholePattern, split[1], what)) return CString();
    return split[2];
}

int CXDF_RegularExp::ParseFirstByForm(tavrin::ItemForm form, const CString& text, CParms* parms)
{
    return Parse(RowOf(form), text, parms, false);
}

int CXDF_RegularExp::ParseBarSpec(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(1), text, parms); }
int CXDF_RegularExp::ParsePrefixedBarSpec(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(2), text, parms); }
int CXDF_RegularExp::ParseHangerBarSpec(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(3), text, parms); }
int CXDF_RegularExp::ParseStirrupSpec(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(4), text, parms); }
int CXDF_RegularExp::ParsePrefixedBarSpec2(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(5), text, parms); }
int CXDF_RegularExp::ParseTwoSpacingSpec(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(6), text, parms); }
int CXDF_RegularExp::ParseBarSpec2(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(7), text, parms); }
int CXDF_RegularExp::ParseBarSpecScaled(CString text, CParms* parms) { return ParseByForm(tavrin::ItemForm(8), text, parms); }

int CXDF_RegularExp::ParseCountBar(CString text, CParms* parms)
{
    if (!parms) return 0;
    parms->RemoveAll();
    CQvWhat g;
    if (!ReadWhole(kP5, text, g) || g.size() < 4) return 0;
    parms->Add(L"GJSL", g[1].IsEmpty() ? CString(L"1") : g[1], kCount, 2);
    parms->Add(L"JB", g[2], kGrade, 1);
    parms->Add(L"d", g[3], kDiameter, 2);
    return 1;
}

int CXDF_RegularExp::ParseMultiRowBars(CString text, CParms* parms)
{
    if (!parms) return 0;
    parms->RemoveAll();
    CQvWhat what;
    if (!ReadWhole(kP7, text, what, CQvRegex::match_extra)) return 0;
    const CString suffix = what[5];
    if (!what[1].IsEmpty()) parms->Add(what[1] + suffix, L"1", L"", 1);
    if (!what[3].IsEmpty()) parms->Add(what[3] + suffix, L"2", L"", 1);
    for (int j = 0, n = what.capturesSize(2); j < n; ++j) parms->Add(what.captures(2, j) + suffix, L"1", L"", 1);
    for (int j = 0, n = what.capturesSize(4); j < n; ++j) parms->Add(what.captures(4, j) + suffix, L"2", L"", 1);
    return 1;
}

int CXDF_RegularExp::ParseRowCounts(CString text, CParms* parms)
{
    if (!parms) return 0;
    CQvWhat what;
    if (!ReadWhole(kP8, text, what, CQvRegex::match_extra)) return 0;
    const CString prefix = what[1], bar = what[2], suffix = what[5];
    if (!what[3].IsEmpty()) parms->Add(prefix + what[3] + bar + suffix, L"1", L"", 1);
    for (int j = 0, n = what.capturesSize(4); j < n; ++j)
        parms->Add(prefix + what.captures(4, j) + bar + suffix, L"2", L"", 1);
    return 1;
}

int CXDF_RegularExp::IsMatch(const CString& pattern, const CString& text)
{
    return CQvRegex::checkValue(pattern, text, 0) ? 1 : 0;
}
