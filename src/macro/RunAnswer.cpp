#include "macro/RunAnswer.h"
#include "macro/RowWeight.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "frame/CBizDataAccess.h"
#include "frame/ContextHelpers.h"
#include "platform/base/CParms.h"
#include "platform/base/ScriptLexicon.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CMacroImplement.h"
#include "tavrin/QVCommon.h"

namespace {

// How an output is judged: as the result-row column it fills holds (a number
// column by its type; a text column holds any text), or by what it means: a
// formula in words, or the row's length formula, which is in figures or names
// the run's values.
enum Meaning { kAsColumn, kLap, kFormula, kLengthFormula };

struct OutputColumn
{
    const wchar_t* output;
    const wchar_t* column;
    Meaning meaning;
};

// The outputs a result row is made of, in both methods, and the column each
// fills (the figure number fills JT as well, of TH's type).
const OutputColumn kOutputs[] = {
    {L"d", L"ZJ", kAsColumn},        {L"GJSL", L"GS", kAsColumn},       {L"jtgs", L"JTGS", kAsColumn},
    {L"cd", L"CD", kAsColumn},       {L"GJ_weight", L"ZZ", kAsColumn},  {L"gjth", L"TH", kAsColumn},
    {L"INDEX0", L"INDEX0", kAsColumn}, {L"INDEX1", L"INDEX1", kAsColumn}, {L"INDEX2", L"INDEX2", kAsColumn},
    {L"DJ", L"DJ", kLap},            {L"expression", L"JSGS", kLengthFormula}, {L"gsms", L"GSMS", kFormula},
};
constexpr size_t kOutputCount = sizeof kOutputs / sizeof kOutputs[0];
// Where the outputs the other judgements read stand in kOutputs.
enum { kLength = 3, kFigure = 5, kExpression = 10 };

// The outputs of kOutputs in its order, then whether the row is written at all.
const size_t kSuccess = kOutputCount;
const tavrin::ParmNameGroup& OutputNames()
{
    static const tavrin::ParmNameGroup names = [] {
        std::vector<const wchar_t*> list;
        for (const OutputColumn& o : kOutputs) list.push_back(o.output);
        list.push_back(L"g_bSuccess");
        return tavrin::ParmNameGroup(list);
    }();
    return names;
}

// The type of each output's column in the project's result rows (0: the
// layout has no such column), found again only when the layout is another.
const int* ColumnTypes()
{
    static const NDataModelDataSet* seen = nullptr;
    static uint64_t stamp = 0;
    static int types[kOutputCount] = {};
    const NDataModelDataSet* layout = CBizDataAccess::GetResultLayout();
    if (layout != seen || (layout && layout->GetFieldsStamp() != stamp)) {
        for (size_t i = 0; i < kOutputCount; ++i) {
            const int col = layout ? layout->GetColNum(kOutputs[i].column) : -1;
            types[i] = col < 0 ? 0 : layout->GetFieldType(col);
        }
        seen = layout;
        stamp = layout ? layout->GetFieldsStamp() : 0;
    }
    return types;
}

// Where a number an answer gives is held, which bounds it: a real column
// (counted in the bill up to its bound), an integer column (an int, whole),
// or an int of the calculation (a figure's parameter, whose value below 1 the
// row is marked for); a text column holds no number.
enum Held { kText, kRealColumn, kIntegerColumn, kInt };

Held HeldIn(int columnType)
{
    return columnType == NDataModelDataSet::FT_FLOAT     ? kRealColumn
           : columnType == NDataModelDataSet::FT_INTEGER ? kIntegerColumn
                                                         : kText;
}

const wchar_t kOutOfRange[] = L"out of range";

// What is wrong with a number an answer gives, held so; "" when nothing.
// zero, where given, is set for a number below 0 that is 0 as a figure is
// kept (BelowZero: the -2.8e-17 "0.3-0.1-0.2" works out to), which is 0:
// the row's check would find it below 0. One above 0 is a number above 0
// (a count of 1e-9 marks its row).
CString NumberProblem(const CString& text, Held held, bool* zero = nullptr)
{
    double number = 0;
    if (!qvcommon::ReadDecimal(text, number)) return L"not a number";
    if (!std::isfinite(number)) return L"not a finite number";
    if (held != kInt && numbertext::BelowZero(number)) return L"below 0";
    if (zero && held != kInt && number < 0) {
        *zero = true;
        return CString();
    }
    if (held == kRealColumn) return number > CProjectReport::kLargestFigure ? kOutOfRange : L"";
    if (std::fabs(number) > INT_MAX) return kOutOfRange;
    if (held == kIntegerColumn && number != std::floor(number)) return L"not a whole number";
    return CString();
}

// What a value is said as: the text the script's value gave, "" for none.
CString Said(const wchar_t* name, const CString& value)
{
    return CString(name) + L" = " + (value.IsEmpty() ? CString(L"\"\"") : value);
}

// A formula of figures alone, numbers in whatever form the number reader
// takes ("585", "5.85e2", "1e-9") and + - * / ( ): the arithmetic evaluator
// works it out as the script wrote it.
bool InFigures(const CString& formula)
{
    bool number = false;
    for (const wchar_t* p = formula.GetString(); *p;) {
        if (scriptlex::IsAsciiDigit(*p) || *p == L'.') {
            double value = 0;
            const wchar_t* end = numbertext::Read(p, value);
            if (end == p) return false;
            p = end;
            number = true;
        } else if (std::wcschr(L"+-*/() \t", *p)) {
            ++p;
        } else {
            return false;
        }
    }
    return number && qvcommon::IsArithmeticFormula(formula);
}

// What a row's length formula that is not in figures must be: a formula
// whose words are figures, functions it calls and at least one of the run's
// values ("Ln+2*15*d"); or one of figures and calls alone ("590+sqrt(280^2+
// 200^2)"). A text of no such words ("0x10", "abc", blanks) describes no
// length at all. "" when it is one.
CString LengthFormulaProblem(const CString& formula, CMacroImplement& engine)
{
    if (formula.IsEmpty()) return CString();
    if (!qvcommon::IsFormulaInWords(formula)) return L"not a formula";
    const wchar_t* p = formula.GetString();
    bool words = false, stray = false, named = false;
    while (*p) {
        if (qvcommon::EndsFormulaWord(*p)) {
            ++p;
            continue;
        }
        const wchar_t* start = p;
        while (*p && !qvcommon::EndsFormulaWord(*p)) ++p;
        words = true;
        double value = 0;
        if (numbertext::Read(start, value) == p) continue;
        // A word that begins as a number and is none as the number reader
        // reads it ("0x10", which the script engine reads as 16) makes no
        // formula, whatever else the formula names.
        if (scriptlex::IsAsciiDigit(*start) || (*start == L'.' && scriptlex::IsAsciiDigit(start[1])))
            return L"not a formula";
        // One of the run's values is enough; the words after it are still read for numbers.
        if (named) continue;
        if (*blanks::Skip(p) == L'(') continue;
        bool name = scriptlex::IsPlainNameStart(*start);
        for (const wchar_t* c = start; name && c < p; ++c) name = scriptlex::IsPlainNamePart(*c) || *c == L'.';
        if (!name) {
            stray = true;
            continue;
        }
        // Math.PI and the like are figures too.
        if (p - start > 5 && std::wcsncmp(start, L"Math.", 5) == 0) continue;
        CString runValue;
        if (engine.EvalParam(CString(std::wstring(start, p).c_str()), runValue))
            named = true;
        else
            stray = true;
    }
    return named || (words && !stray) ? CString() : CString(L"not a formula");
}

// Whether a formula of figures writes a number with a minus of its own
// ("585+4800+-5000", "-150+6000", "2*(-3)"): a part of the length its script
// worked out below 0, which the sum may hide. A minus before a number the
// number reader reads as 0 ("-0+2230"), or that is 0 as a figure is kept
// ("-1.4e-14"), is no part below 0.
bool HasNegativePart(const CString& formula)
{
    wchar_t before = L'(';
    for (const wchar_t* p = formula.GetString(); *p; ++p) {
        if (blanks::IsBlank(*p)) continue;
        if (*p == L'-' && std::wcschr(L"+-*/(", before)) {
            const wchar_t* number = blanks::Skip(p + 1);
            double value = 0;
            if (numbertext::Read(number, value) == number || numbertext::BelowZero(-value)) return true;
        }
        before = *p;
    }
    return false;
}

// The lap a run hands back: plain arithmetic of numbers and the run's values
// (the settings' lap formulas are held to the same), worked out as the
// script would work it out.
CString LapProblem(const CString& lap, CMacroImplement& engine, bool* zero)
{
    if (lap.IsEmpty()) return CString();
    CString value = lap;
    double number = 0;
    // A number needs no working out; a formula is worked out in the engine's
    // reading, as the run was handed the settings' laps ("070*d" is 70*d),
    // and stays as written.
    if (!qvcommon::ReadDecimal(lap, number)) {
        CString reading;
        if (!qvcommon::ReadArithmeticFormula(lap, reading)) return L"not an arithmetic formula";
        if (!engine.EvalParam(reading, value)) return L"not a number";
        zero = nullptr;
    }
    return NumberProblem(value, kRealColumn, zero);
}

// The figure's parameters, each as the run's values give it: a number in the
// int the figure holds it in. One the run does not give, leaves empty or gives
// below 1, is the figure the row cannot draw, which the row is marked for.
CString FigureProblem(const CString& figure, CMacroImplement& engine)
{
    CStringArray names;
    QVCommon::Split(CBizDataAccess::GetSteeldiagramParmsDataSet(numbertext::Integer(figure, L"gjth")), L"|", names);
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        CString value;
        // An empty one counts as 0, as one the run does not give.
        if (!engine.EvalParam(names.GetAt(i), value) || value.IsEmpty()) continue;
        const CString problem = NumberProblem(value, kInt);
        if (!problem.IsEmpty()) return Said(names.GetAt(i).GetString(), value) + L": " + problem;
    }
    return CString();
}

// What is wrong with the value of output i (of kOutputs), its column's type
// the one given; "" when nothing. zero, where given, as NumberProblem's.
CString OutputProblem(size_t i, const CString& value, int columnType, CMacroImplement& engine, bool* zero = nullptr)
{
    switch (kOutputs[i].meaning) {
    case kAsColumn: return HeldIn(columnType) != kText ? NumberProblem(value, HeldIn(columnType), zero) : CString();
    case kLap: return LapProblem(value, engine, zero);
    case kFormula: return qvcommon::IsFormulaInWords(value) ? CString() : CString(L"not a formula");
    case kLengthFormula: return InFigures(value) ? CString() : LengthFormulaProblem(value, engine);
    }
    return CString();
}

} // namespace

CString tavrin::AnswerFault(CParms& out, CMacroImplement& engine, CString* beyond)
{
    const CParm* found[kOutputCount + 1];
    OutputNames().Find(out, found);
    auto value = [&found](size_t i) -> const CString& { return ParmNameGroup::ValueAt(found, i); };
    if (found[kSuccess]) {
        const CString& success = value(kSuccess);
        if (success == L"0") return CString();
        if (success != L"1") return Said(L"g_bSuccess", success) + L": neither 0 nor 1";
    }
    const int* types = ColumnTypes();
    for (size_t i = 0; i < kOutputCount; ++i) {
        if (!found[i]) continue;
        const OutputColumn& o = kOutputs[i];
        bool zero = false;
        const CString problem = OutputProblem(i, value(i), types[i], engine, &zero);
        // What the checks after this one and the row read.
        if (zero) out.SetValue(o.output, L"0");
        if (problem.IsEmpty()) continue;
        if (beyond && problem == kOutOfRange && HeldIn(types[i]) == kRealColumn)
            *beyond = L"row \"" + out.GetValue(L"GJLB") + L"\", " + o.column + L" = " + value(i);
        return Said(o.output, value(i)) + L": " + problem;
    }
    // A row's formula in figures and its length are two sayings of one length.
    double length = 0;
    if (found[kExpression] && found[kLength] && InFigures(value(kExpression)) &&
        qvcommon::ReadDecimal(value(kLength), length)) {
        // Figures of no finite value ("1/0") describe no length, never one of 0.
        double figures = 0;
        if (qvcommon::EvaluateTold(value(kExpression).GetString(), figures) != qvcommon::Evaluation::Value)
            return Said(L"expression", value(kExpression)) + L": not a finite number";
        if (!(std::fabs(figures - length) < 1)) {
            return Said(L"cd", value(kLength)) + L", while " + Said(L"expression", value(kExpression)) + L" gives " +
                   qvcommon::SimpleStr(figures, 3) + L": the row contradicts itself";
        }
        if (HasNegativePart(value(kExpression))) return Said(L"expression", value(kExpression)) + L": a part below 0";
    }
    if (found[kFigure]) {
        const CString figure = FigureProblem(value(kFigure), engine);
        if (!figure.IsEmpty()) return figure;
    }
    // And the row, whose figures are numbers now, with the project's unit weights.
    return RowWeightFault(out);
}

CString tavrin::HandedOnFault(const CString& name, const CString& value, CMacroImplement& engine)
{
    CString problem;
    size_t i = 0;
    while (i < kOutputCount && name != kOutputs[i].output) ++i;
    if (i < kOutputCount) {
        problem = OutputProblem(i, value, ColumnTypes()[i], engine);
    } else {
        // A value of the rule's own: only one that is none is known to be wrong.
        const wchar_t* word = value.GetString();
        if (*word == L'-' || *word == L'+') ++word;
        if (scriptlex::IsMissingValueWord(word, std::wcslen(word))) problem = L"no value";
    }
    return problem.IsEmpty() ? problem : Said(name.GetString(), value) + L": " + problem;
}
