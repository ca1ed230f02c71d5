#include "frame/CFieldCheck.h"

#include <algorithm>
#include <cmath>
#include <climits>
#include <cwchar>
#include <cwctype>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "common/NestedText.h"
#include "frame/CBizContext.h"
#include "frame/CBizDataAccess.h"
#include "frame/CBizDataAccess_Com.h"
#include "frame/CBizDataAccess_Graph.h"
#include "frame/FieldRules.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/ScriptLexicon.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CAccessSpecificGravityTable.h"
#include "platform/steel/CComsContainer.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CGetTZSheet.h"

namespace {

// The one text of a number written in another form ("1" of "+1", "1.0",
// "1e0"); false for a text that is no number's, or that is written so.
bool OneText(const CString& text, CString& number)
{
    // Most numbers are written in their one text already: digits, no leading 0.
    const std::wstring& s = text.str();
    bool plain = !s.empty() && (s[0] != L'0' || s.size() == 1);
    for (size_t i = 0; plain && i < s.size(); ++i) plain = s[i] >= L'0' && s[i] <= L'9';
    if (plain) return false;
    std::wstring one;
    if (!numbertext::Canonical(text.GetString(), one) || one == s) return false;
    number = CString(std::move(one));
    return true;
}

// How the calculation reads a field's value where it may read it otherwise
// than written: a number in its one text, each of a list of numbers so, a
// formula in the engine's reading (qvcommon::ReadArithmeticFormula), the
// formula of each "code$formula" entry of a list. A bounded number (a size,
// a length or cover that may be 0) written as a formula of numbers alone that
// works out to 0 up to rounding ("0.3-0.1-0.2") is 0, as the check judges it:
// the runs read "0", never the rounding's -2.8e-17.
enum class ReadAs { Written, Number, NumberList, NumberOrFormula, BoundedNumber, Formula, FormulaList, FormulaOrList };

// Each number of a list of numbers joined by "|" in its one text; false when none is written otherwise.
bool NumberListReading(const CString& text, CString& read)
{
    CStringArray pieces;
    qvcommon::Split(text, L"|", pieces);
    std::wstring out;
    bool changed = false;
    for (INT_PTR i = 0; i < pieces.GetSize(); ++i) {
        if (i) out += L'|';
        CString number;
        changed = OneText(pieces[i], number) || changed;
        out += number.IsEmpty() ? pieces[i].str() : number.str();
    }
    if (!changed) return false;
    read = CString(std::move(out));
    return true;
}

// The formula of each entry of a "code$formula;..." list in the engine's
// reading, codes without their end blanks (as the list's readers take them)
// and empty entries as written; false when an entry's formula does not read.
bool ListReading(const CString& text, CString& read)
{
    CStringArray entries;
    qvcommon::Split(text, L";", entries);
    std::wstring out;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        if (i) out += L';';
        const CString& entry = entries[i];
        const int dollar = entry.Find(L'$');
        if (dollar < 0) {
            out += entry.str();
            continue;
        }
        CString formula;
        if (!qvcommon::ReadArithmeticFormula(entry.Mid(dollar + 1), formula, true)) return false;
        CString code = entry.Left(dollar);
        out += code.Trim().str();
        out += L'$';
        out += formula.str();
    }
    read = CString(std::move(out));
    return true;
}

// The text the calculation reads of a value read so; false when it reads the
// text as written (or the text does not read so, which the check says).
bool Reading(ReadAs how, const CString& text, CString& read)
{
    CString reading;
    switch (how) {
    case ReadAs::Written: return false;
    case ReadAs::Number: return OneText(text, read);
    case ReadAs::NumberList: return NumberListReading(text, read);
    case ReadAs::NumberOrFormula:
    case ReadAs::BoundedNumber:
        if (OneText(text, read)) return true;
        if (!qvcommon::ReadArithmeticFormula(text, reading, true)) return false;
        if (how == ReadAs::BoundedNumber && CFieldCheck::ReadsAsNumbers(reading)) {
            double number = 0;
            if (qvcommon::EvaluateTold(reading.GetString(), number) == qvcommon::Evaluation::Value &&
                !numbertext::BelowZero(number) && !numbertext::AboveZero(number))
                reading = L"0";
        }
        break;
    case ReadAs::Formula:
        if (!qvcommon::ReadArithmeticFormula(text, reading, true)) return false;
        break;
    case ReadAs::FormulaOrList:
        if (text.Find(L'$') < 0 ? !qvcommon::ReadArithmeticFormula(text, reading, true) : !ListReading(text, reading))
            return false;
        break;
    case ReadAs::FormulaList:
        if (!ListReading(text, reading)) return false;
        break;
    }
    if (reading.str() == text.str()) return false;
    read = std::move(reading);
    return true;
}

// Whether the calculation reads the text written as read, in any of the ways above.
bool ReadsAs(const CString& written, const CString& read)
{
    if (written.IsEmpty() || written.str() == read.str()) return false;
    for (ReadAs how : {ReadAs::NumberOrFormula, ReadAs::BoundedNumber, ReadAs::Formula, ReadAs::FormulaOrList,
                       ReadAs::NumberList}) {
        CString reading;
        if (Reading(how, written, reading) && reading.str() == read.str()) return true;
    }
    return false;
}

// The text the calculation read a value of the component as: the value it
// holds now, or, where the access hands out the integer it wrote in the
// place of a fraction, the text it read before (CBizDataAccess::ReadAsFraction).
CString ReadText(const CBizDataAccess* access, int row, const CString& field, const CString& now)
{
    const std::wstring* fraction = access ? access->ReadAsFraction(row, field, now) : nullptr;
    return fraction ? CString(fraction->c_str()) : now;
}

// A parameter's value as the project wrote it: the stored text it was read
// from (its insert value), where the calculation reads that text's number in
// its one text or its formula in the engine's reading; else the text read.
CString WrittenValue(const CBizDataAccess* access, const CParm& p)
{
    const CString read = ReadText(access, 0, p.GetParmName(), p.GetParmValue());
    const CString& stored = p.GetInsertValue();
    return ReadsAs(stored, read) ? stored : read;
}

// The input cells the calculation reads otherwise than written (a number in
// its one text, a formula in the engine's reading): the texts as written, of
// the input rows read last (CFieldCheck::ReadInputNumbers), by row and field
// in lower case.
struct WrittenCells
{
    const NDataModelDataSet* input = nullptr;
    std::map<std::pair<int, std::wstring>, CString> cells;
};
WrittenCells g_writtenCells;

std::wstring LowerField(const CString& field)
{
    std::wstring lower = field.str();
    for (wchar_t& c : lower)
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    return lower;
}

// A cell's text as written, where the calculation reads it otherwise (its
// number's one text, a formula in the engine's reading); else the text read.
CString WrittenCell(const CBizDataAccess* access, const NDataModelDataSet* input, int row, const CString& field)
{
    const CString read = ReadText(access, row, field, input->GetAsString(field, row));
    if (input != g_writtenCells.input || g_writtenCells.cells.empty()) return read;
    const auto it = g_writtenCells.cells.find({row, LowerField(field)});
    return it != g_writtenCells.cells.end() && ReadsAs(it->second, read) ? it->second : read;
}

const wchar_t kOutOfRange[] = L"out of range";

// A size, length or count is held in an int: one beyond its range would be
// held at its end and read as another value.
CString RangeProblem(const CString& value)
{
    return qvcommon::NumbersFitInt(value) ? CString() : CString(kOutOfRange);
}

CString NumberProblem(CFieldCheck::Kind kind, const CString& value)
{
    double number = 0;
    if (!qvcommon::ReadDecimal(value, number)) return L"not a number";
    if (!std::isfinite(number)) return L"not a finite number";
    if (kind == CFieldCheck::kSize && !(number > 0)) return CFieldCheck::kNotAbove0;
    if (kind == CFieldCheck::kNotNegative && number < 0) return CFieldCheck::kBelow0;
    return RangeProblem(value);
}

// A number field's formula of numbers alone ("0-5", "1-1") works out the
// same in every run that reads it: it is judged here by what it works out
// to, never on its text, a bound with 0 up to rounding taken as 0
// (CFieldCheck::BoundProblem). One that names other values is the runs' to
// work out.
CString WorkedOutProblem(CFieldCheck::Kind kind, const CString& value)
{
    double number = 0;
    switch (qvcommon::EvaluateTold(value.GetString(), number)) {
    case qvcommon::Evaluation::Value: {
        const wchar_t* problem = CFieldCheck::BoundProblem(kind, number);
        return problem ? CString(problem) : CString();
    }
    case qvcommon::Evaluation::NotFinite: return L"not a finite number";
    case qvcommon::Evaluation::Malformed: break;
    }
    return CString();
}

// Arithmetic a script evaluates (which names no value that is none: NaN,
// Infinity...), in the runs' grammar: its calls may name the rule scripts'
// own functions, as the runs have them (a name no run has is the runs' to
// name, and where the engine works the value out itself, its own).
bool ReadsAsFormula(const CString& value)
{
    CStringArray names;
    return qvcommon::IsArithmeticFormula(value, names, true);
}

bool InCodes(const CString& value, const wchar_t* codes)
{
    CString text(value);
    text.Trim();
    double number = 0;
    const bool numeric = qvcommon::ReadDecimal(text, number);
    CStringArray entries;
    qvcommon::Split(codes, L",", entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        // A code that is a word ("C30") is looked up by its readers as
        // written: " C30 " would find no anchorage, so it is no code either.
        if (entry == (numeric ? text : value)) return true;
        const int dash = entry.Find(L'-');
        if (!numeric || dash <= 0) continue;
        // The code lists are this program's own: a range's bounds are whole numbers.
        double lo = 0, hi = 0;
        if (numbertext::ReadWhole(entry.Left(dash), lo, numbertext::Form::Whole) &&
            numbertext::ReadWhole(entry.Mid(dash + 1), hi, numbertext::Form::Whole) && number >= lo && number <= hi &&
            number == std::floor(number))
            return true;
    }
    return false;
}

// Bar notation, as far as every family's notation shares it: some bar item (a
// grade letter and its diameter) and closed parentheses. The families' own
// checks read the rest.
bool ReadsAsBarText(const CString& value)
{
    int depth = 0;
    bool bar = false;
    const std::wstring& s = value.str();
    for (size_t i = 0; i < s.size(); ++i) {
        const wchar_t c = s[i];
        if (c == L'(') ++depth;
        else if (c == L')' && --depth < 0) return false;
        else if (c >= L'A' && c <= L'G' && i + 1 < s.size() && s[i + 1] >= L'0' && s[i + 1] <= L'9') bar = true;
    }
    return bar && depth == 0;
}

// A bar text's numbers are its runs of digits, each read into an int: a
// text of a bar is read as one first, so "2E22" is 2 bars of E22, never the
// number 2×10²² that the same characters would make in a number's field.
CString BarRangeProblem(const CString& value)
{
    return CRegularExp::NumbersFitInt(value) ? CString() : CString(kOutOfRange);
}

// Whether a text is a bar text, lower case read as upper.
bool ReadsAsBarTextAnyCase(const CString& value)
{
    CString upper = value;
    upper.MakeUpper();
    return ReadsAsBarText(upper);
}

// A value no rule names is the reader's to judge, but a bar text in it is
// read into ints: a count, spacing or diameter beyond their range would be
// held at its end and its bars worked out with it.
CString UnruledProblem(const CString& value)
{
    return ReadsAsBarTextAnyCase(value) ? BarRangeProblem(value) : CString();
}

// The numbers of a field that holds a text: a bar text there is read as one
// before any number reading ("2E12" in a lintel's "stcj" is 2 bars of E12),
// any other text by the numbers it holds.
CString TextRangeProblem(const CString& value)
{
    return ReadsAsBarTextAnyCase(value) ? BarRangeProblem(value) : RangeProblem(value);
}

// A table of other bars, a row per bar: its figure "th", the figure's
// parameters "JTParms" (a table of names and values, whose entries
// CheckEntries judges) and its length formula "JTFormula" are read here; the
// bar text "gj" is the families' to read (a notation error), as in the
// component's other fields.
CString OtherBarRowsProblem(const NDataModelDataSet& table)
{
    const int th = table.GetColNum(L"th"), parms = table.GetColNum(L"JTParms"), formula = table.GetColNum(L"JTFormula");
    if (th < 0 || table.GetColNum(L"gj") < 0) return CString();
    CString problem;
    for (int r = 1, n = table.GetRowCount(); r <= n && problem.IsEmpty(); ++r) {
        auto say = [&](const CString& where, const CString& value, const CString& what) {
            problem.Format(L"row %d, %s \"%s\": %s", r, where, value, what);
        };
        const CString figure = table.GetAsString(th, r);
        CString what = CFieldCheck::Problem(CFieldCheck::kSize, figure, nullptr, false);
        // A figure is numbered: "195.5" names none.
        double number = 0;
        if (what.IsEmpty() && numbertext::ReadWhole(figure.GetString(), number) && number != std::floor(number))
            what = L"not a whole number";
        if (!what.IsEmpty()) {
            say(L"th", figure, what);
            break;
        }
        const CString shape = formula < 0 ? CString() : table.GetAsString(formula, r);
        // Columns' tables write a multiplication by pi as "∏" after its factor.
        CString read = shape;
        read.Replace(L"∏", L"*Math.PI");
        what = CFieldCheck::Problem(CFieldCheck::kFormula, read, nullptr, true);
        if (!what.IsEmpty()) {
            say(L"JTFormula", shape, what);
            break;
        }
        // The figure's parameters are judged as every list of parameters is (CheckEntries).
        NDataModelDataSet values;
        const CString xml = parms < 0 ? CString() : table.GetAsString(parms, r);
        if (!xml.IsEmpty() && !values.LoadDataSetXMLBuf(xml, 0)) say(L"JTParms", xml, L"not a data table");
    }
    return problem;
}

CString TableProblem(const CString& value)
{
    CString xml(value);
    xml.TrimLeft();
    if (!xml.IsEmpty() && xml[0] != L'<') {
        const int bar = xml.Find(L'|');
        if (bar < 0) return L"not a data table";
        xml = xml.Mid(bar + 1);
        // A code with nothing after its "|" gives no rows.
        if (blanks::IsBlankText(xml.GetString())) return CString();
    }
    NDataModelDataSet table;
    if (!table.LoadDataSetXMLBuf(xml, 0)) return L"not a data table";
    return OtherBarRowsProblem(table);
}

CString Shown(const CString& value);

// A formula as the calculation reads it: through the formula conversion
// (CBizContext::ConvertFormula: "%", max(, min(, LaE(La), LaE, La, Ln) where
// the field's formulas go through it, else as written.
bool ReadsAsFormulaOf(const CString& formula, bool converted)
{
    return ReadsAsFormula(converted ? CBizContext::ConvertFormula(formula) : formula);
}

// What is wrong with a list of "code$formula" entries: its shape, or the
// first formula that does not read, named by itself.
CString FormulaListProblem(const CString& value, bool converted)
{
    CStringArray entries;
    qvcommon::Split(value, L";", entries);
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        if (blanks::IsBlankText(entry.GetString())) continue;
        const int dollar = entry.Find(L'$');
        if (dollar < 0 || blanks::IsBlankText(entry.Mid(dollar + 1).GetString()))
            return L"not a list of code$formula entries";
        const CString formula = entry.Mid(dollar + 1);
        if (!ReadsAsFormulaOf(formula, converted)) return L"its formula \"" + Shown(formula) + L"\" is not an arithmetic formula";
    }
    return CString();
}

// The index of the rules: by source and field name (input fields lowered).
// Shape parameters read by the rules of parameters.
struct Index
{
    std::unordered_map<std::wstring, std::vector<const CFieldCheck::Rule*>> bySource[CFieldCheck::kAttribute + 1];
    // Each field once, in table order: the fields a component may lack.
    std::vector<const CFieldCheck::Rule*> fields[CFieldCheck::kAttribute + 1];

    static CFieldCheck::Source Kept(CFieldCheck::Source source)
    {
        return source == CFieldCheck::kShape ? CFieldCheck::kParameter : source;
    }
    Index()
    {
        size_t count = 0;
        const CFieldCheck::Rule* rows = fieldrules::Rows(count);
        for (size_t i = 0; i < count; ++i) {
            const CFieldCheck::Source source = Kept(rows[i].source);
            std::vector<const CFieldCheck::Rule*>& same = bySource[source][Key(source, rows[i].field)];
            if (same.empty()) fields[source].push_back(&rows[i]);
            same.push_back(&rows[i]);
        }
    }
    static std::wstring Key(CFieldCheck::Source source, const CString& field)
    {
        std::wstring key = field.str();
        if (source == CFieldCheck::kInput)
            for (wchar_t& c : key)
                if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
        return key;
    }
};

const Index& Rules()
{
    static const Index index;
    return index;
}

CString Shown(const CString& value)
{
    const int kShown = 40;
    return value.GetLength() <= kShown ? value : value.Left(kShown) + L"...";
}

// The Item of a post-cast strip's crossing that holds the data set at at,
// where a beam's section keys it ("<Item k1="300" k2="600">"): its rows are
// named by it, as its reader names them. path where there is none.
CString ItemPath(const CString& path, const CString& value, int at)
{
    const std::wstring& s = value.str();
    const size_t item = s.rfind(L"<Item", static_cast<size_t>(at));
    if (item == std::wstring::npos || s.find(L"</Item>", item) < static_cast<size_t>(at)) return path;
    const size_t tagEnd = s.find(L'>', item);
    const std::wstring tag = s.substr(item, tagEnd == std::wstring::npos ? std::wstring::npos : tagEnd - item);
    auto key = [&tag](const wchar_t* name, int& number) {
        const size_t from = tag.find(name);
        const size_t quote = from == std::wstring::npos ? from : tag.find_first_of(L"\"'", from);
        if (quote == std::wstring::npos) return false;
        const std::wstring text = tag.substr(quote + 1, tag.find(tag[quote], quote + 1) - quote - 1);
        double read = 0;
        if (!qvcommon::ReadDecimal(CString(text), read, true) || !(std::fabs(read) <= 2147483647.0)) return false;
        number = static_cast<int>(read);
        return true;
    };
    int k1 = 0, k2 = 0;
    return key(L" k1", k1) && key(L" k2", k2) ? tavrin::NestedItem(path, k1, k2) : path;
}

// The values inside a value that holds a table (data-set XML, after a code
// and "|" where a section keeps one), at any depth: a table's cells named
// "qtgj row 1, gj", a list of parameters' values by their names
// ("VectorParms lj1", "jmlxnr HLFJJ"). visit(path, value, entry) for each
// that holds no table itself; entry is null for a table's cell.
struct NestedEntry
{
    CString name; // an entry of a list of parameters: a row with "parmName" and "ParmValue"
    CString type; // the type its list declares for it ("DataType"), empty where it declares none
};
template <class Visit>
void ForEachNestedValue(const CString& path, const CString& value, Visit& visit, const NestedEntry* entry = nullptr)
{
    // Every data set the value holds: after a head ("20001|"), or one after
    // the other inside elements of their own (a post-cast strip's crossing
    // "<Hjd><Item><DataSet>...</DataSet><DataSet>..."). A data set kept inside
    // a cell is escaped, so each "<DataSet" here starts one of this level.
    bool read = false;
    for (int at = value.Find(L"<DataSet"); at >= 0;) {
        const int close = value.Find(L"</DataSet>", at);
        const int end = close < 0 ? value.GetLength() : close + 10;
        NDataModelDataSet table;
        if (table.LoadDataSetXMLBuf(value.Mid(at, end - at).GetString(), 2)) {
            read = true;
            const int names = table.GetColNum(L"parmName"), values = table.GetColNum(L"ParmValue");
            const int types = table.GetColNum(L"DataType");
            const CString container = ItemPath(path, value, at);
            for (int r = 1, rows = table.GetRowCount(); r <= rows; ++r)
                for (int c = 0, n = table.GetFieldCount(); c < n; ++c) {
                    if (names >= 0 && values >= 0 && c == names) continue;
                    if (names >= 0 && values >= 0 && c == values) {
                        const NestedEntry held{table.GetAsString(names, r),
                                               types >= 0 ? table.GetAsString(types, r) : CString()};
                        ForEachNestedValue(tavrin::NestedField(container, held.name), table.GetAsString(c, r), visit,
                                           &held);
                    } else {
                        ForEachNestedValue(tavrin::NestedField(container, r, table.GetFieldName(c)),
                                           table.GetAsString(c, r), visit);
                    }
                }
        }
        at = end < value.GetLength() ? value.Find(L"<DataSet", end) : -1;
    }
    if (!read) visit(path, value, entry);
}

// A bar text no notation reads loses its own bars only (each family's check
// leaves them out, as for any notation error); any other value the
// calculation cannot read would make rows of garbage, so it refuses the
// component, and so does a bar text with a number beyond the int range (its
// bars would be worked out with the number held at the range's end). 1 when
// it refuses.
int Refuses(const CFieldCheck::Rule* rule, const CString& problem)
{
    return rule && rule->kind == CFieldCheck::kBarText && problem != kOutOfRange ? 0 : 1;
}

// Codes that are numbers, or ranges of them ("0,31112-31122"): a value among
// them is a number to the scripts, which compare it with numbers.
bool NumericCodes(const wchar_t* codes)
{
    CStringArray entries;
    qvcommon::Split(codes ? codes : L"", L",", entries);
    bool any = false;
    for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
        const CString& entry = entries[i];
        if (entry.IsEmpty()) continue;
        const int dash = entry.Find(L'-', 1);
        double number = 0;
        if (dash > 0 ? !qvcommon::ReadDecimal(entry.Left(dash), number) ||
                           !qvcommon::ReadDecimal(entry.Mid(dash + 1), number)
                     : !qvcommon::ReadDecimal(entry, number))
            return false;
        any = true;
    }
    return any;
}

// Whether the codes of a code or pattern kind are numbers: numbers among its
// codes, or a whole-number form.
bool NumberCodes(CFieldCheck::Kind kind, const wchar_t* detail)
{
    return kind == CFieldCheck::kCode      ? NumericCodes(detail)
           : kind == CFieldCheck::kPattern ? fieldrules::IsWholeNumberPattern(detail)
                                           : false;
}

// A value of a code field the check let pass for its integer
// (DeferToIntegerRead), where the component keeps it.
struct Deferred
{
    CFieldCheck::Source source;
    int row;           // the row it is reported in: an input row from 1, 0 for a parameter
    int watchedRow;    // the row the fraction watch knows it by (a drawing-parameter row's is 0)
    CString field;
    CString read;      // as the calculation reads it, as the watch holds it
    CString written;   // as the lines quote it
    CString problem;   // the check's verdict on it as it is written
};
// Of the calculation's last check (CFieldCheck::CheckComponent), while the check may defer.
std::vector<Deferred> g_deferred;
bool g_deferring = false;
// No value is deferred while a CFieldCheck::Strict lives.
bool g_strict = false;

// A value of a field whose codes are whole numbers (numbers among its codes,
// a whole-number form), whose number has a fraction, and whose integer is
// one of the codes ("23101.5" where 23101-23112 are): where the engine reads
// the field as the integer of its number, the component is calculated as if
// the value were written so (CFieldCheck::WatchFractions), so its verdict
// waits for the runs: a value that no reader took as its integer is refused
// as the check refuses it now (CFieldCheck::UntakenIntegers). A code
// compared as a text ("2.5" with "2") is taken by no reader and is refused.
// true when it is deferred.
bool DeferToIntegerRead(CFieldCheck::Kind kind, const CFieldCheck::Rule* rule, const Deferred& where)
{
    if (!g_deferring || !rule || !NumberCodes(kind, rule->detail)) return false;
    double number = 0;
    if (!numbertext::ReadWhole(where.read.GetString(), number) || !std::isfinite(number) ||
        std::fabs(number) >= 2147483648.0)
        return false;
    // The integer the engine would read.
    const int integer = numbertext::Integer(where.read.GetString());
    if (integer == number) return false;
    CString text;
    text.Format(L"%d", integer);
    if (!CFieldCheck::Problem(kind, text, rule->detail, rule->emptyMeans).IsEmpty()) return false;
    g_deferred.push_back(where);
    return true;
}

int ComIdOf(CBizDataAccess* access)
{
    if (auto* com = dynamic_cast<CBizDataAccess_Com*>(access)) return com->GetComId();
    if (auto* graph = dynamic_cast<CBizDataAccess_Graph*>(access)) return graph->GetComId();
    return 0;
}

// The method a component is calculated by.
CFieldCheck::Method MethodOf(CBizDataAccess* access)
{
    return access->GetCalMode() == 2 ? CFieldCheck::kGraphicMethod : CFieldCheck::kComponentMethod;
}

// Whether the calculation reads the field its rule is for, by its method and
// condition.
template <typename Other>
bool Reads(const CFieldCheck::Rule& rule, CFieldCheck::Method method, const Other& other)
{
    return (rule.method == CFieldCheck::kEitherMethod || rule.method == method) &&
           (!rule.whenField || CFieldCheck::Holds(rule, other(rule.whenField)));
}

// The rule of a field where the calculation reads it: null when no rule names
// it, or when its method or condition says the value is not read. other gives
// the value of the condition's field.
template <typename Other>
const CFieldCheck::Rule* ReadRule(int comType, CFieldCheck::Method method, CFieldCheck::Source source,
                                  const CString& field, const Other& other, bool& unread)
{
    unread = false;
    const CFieldCheck::Rule* rule = CFieldCheck::Find(comType, source, field);
    if (!rule) return nullptr;
    if (!Reads(*rule, method, other)) {
        unread = true;
        return nullptr;
    }
    return rule;
}

// The rule of each field of a source for a component type (CFieldCheck::Find),
// in table order, leaving out the fields no rule of the type names. Every
// component's checks walk them, three times for its parameters: the thread
// keeps the walk of each type it met.
const std::vector<const CFieldCheck::Rule*>& RulesOfType(int comType, CFieldCheck::Source source)
{
    thread_local std::unordered_map<long long, std::vector<const CFieldCheck::Rule*>> kept;
    const long long key = static_cast<long long>(comType) * (CFieldCheck::kAttribute + 1) + source;
    auto found = kept.find(key);
    if (found != kept.end()) return found->second;
    std::vector<const CFieldCheck::Rule*> rules;
    for (const CFieldCheck::Rule* named : Rules().fields[source])
        if (const CFieldCheck::Rule* rule = CFieldCheck::Find(comType, source, named->field)) rules.push_back(rule);
    return kept.emplace(key, std::move(rules)).first->second;
}

// The wizard's drawing-parameter rows: one parameter per row.
bool HoldsParameterRows(NDataModelDataSet* input)
{
    return input->GetColNum(L"parmName") >= 0 && input->GetColNum(L"ParmValue") >= 0;
}

// A parameter's problem by its rule, else by its type. A number parameter may
// hold a formula of others (the script works it out): a size given so is read
// as the formula it is, not as a number out of range, and held to its bound
// by what it works out to. runBound, where given, is set for a bounded
// number's formula of other names, which only a run can work out.
CString ParameterProblem(const CFieldCheck::Rule* rule, const CParm& parm, bool* runBound = nullptr)
{
    if (!rule) return CFieldCheck::ProblemOfType(parm);
    const CString& value = parm.GetParmValue();
    const bool bounded = rule->kind == CFieldCheck::kNotNegative || rule->kind == CFieldCheck::kSize;
    double plain = 0;
    if ((bounded || rule->kind == CFieldCheck::kNumber) && !blanks::IsBlankText(value.GetString()) &&
        !qvcommon::ReadDecimal(value, plain) && ReadsAsFormula(value)) {
        const CString range = RangeProblem(value);
        if (!range.IsEmpty()) return range;
        if (CFieldCheck::ReadsAsNumbers(value)) return WorkedOutProblem(rule->kind, value);
        if (bounded && runBound) *runBound = true;
        return CString();
    }
    return CFieldCheck::Problem(rule->kind, value, rule->detail, rule->emptyMeans);
}

// The value of a parameter the component gives, wherever it gives it (its
// parameters, its shape parameters, its drawing-parameter rows); empty when
// it gives none. given says whether it does.
struct ParameterValues
{
    CParms* parms;
    CParms* shape;
    NDataModelDataSet* rows; // drawing-parameter rows, or null

    CString Value(const CString& name, bool* given = nullptr) const
    {
        if (given) *given = true;
        if (parms)
            if (const CParm* p = parms->GetParm(name)) return p->GetParmValue();
        if (shape)
            if (const CParm* p = shape->GetParm(name)) return p->GetParmValue();
        if (rows) {
            const int nameCol = rows->GetColNum(L"parmName"), valueCol = rows->GetColNum(L"ParmValue");
            for (int r = rows->GetRowCount(); r >= 1; --r)
                if (rows->GetAsString(nameCol, r) == name) return rows->GetAsString(valueCol, r);
        }
        if (given) *given = false;
        return CString();
    }
    // As a condition's other field.
    CString operator()(const wchar_t* name) const { return Value(name); }
};

// A formula of the component's own values works out the same in every run
// that reads it, whatever the order of their rows: the check works it out
// with the number each value it names holds, or works out to, put in. A
// value that names itself, directly or through others, works out to none
// (a loop). A name no value of the component gives (what the calculation or
// a run puts in: d, MGZ, a footing's side) leaves it to the runs.
enum class Own { Numbers, NotOwn, Loop };
// value(name, given) gives a value as ParameterValues::Value does. path: the
// names being worked out, the formula's own first; at a loop, loop gets its
// names from the one by which it came back. numbers: the formula with the
// numbers put in.
template <class Values>
Own PutOwnValues(const CString& formula, const Values& value, std::vector<CString>& path, CString& numbers,
                 std::vector<CString>& loop)
{
    // Deeper than any list of values goes: a chain this long is no data.
    const size_t kDeepest = 64;
    CStringArray names;
    // A formula of numbers alone is no formula of the component's values:
    // the check's reading of numbers and their readers judge it.
    if (path.size() > kDeepest || !qvcommon::IsArithmeticFormula(formula, names, true) || names.IsEmpty())
        return Own::NotOwn;
    numbers = formula;
    bool own = true;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const CString& name = names[i];
        const auto back = std::find(path.begin(), path.end(), name);
        if (back != path.end()) {
            loop.assign(back, path.end());
            return Own::Loop;
        }
        bool given = false;
        const CString text = value(name, &given);
        if (!given) {
            // Still followed for a loop through the others.
            own = false;
            continue;
        }
        double number = 0;
        CString put;
        if (blanks::IsBlankText(text.GetString())) {
            put = L"0"; // an empty number reads as 0, to the runs too
        } else if (qvcommon::ReadDecimal(text, number)) {
            // A value of no finite number is named as itself, not in every formula that names it.
            if (!std::isfinite(number)) own = false;
            put = L"(" + text + L")";
        } else {
            path.push_back(name);
            CString inner;
            const Own worked = PutOwnValues(text, value, path, inner, loop);
            path.pop_back();
            if (worked == Own::Loop) return worked;
            if (worked == Own::NotOwn || qvcommon::EvaluateTold(inner.GetString(), number) != qvcommon::Evaluation::Value) {
                own = false;
                continue;
            }
            put = L"(" + inner + L")";
        }
        qvcommon::ReplaceWholeName(numbers, name, put);
    }
    return own ? Own::Numbers : Own::NotOwn;
}

// The loops of the component's formulas named so far: each is named once,
// at the first of its values the check meets.
std::vector<CString> g_looped;

// What is wrong with a formula of the component's own values (name: the
// value's own, as its formulas name it), as the check works it out: a loop,
// or by kind (CFieldCheck::kNumber for any number) what it works out to; ""
// where nothing is, or where only the runs can tell (PutOwnValues).
// scope: the list the names are of ("" the component's, else the way down
// to a list inside a value), which its loops are known by.
template <class Values>
CString OwnFormulaProblem(const CString& scope, const CString& name, const CString& formula, CFieldCheck::Kind kind,
                          const Values& value)
{
    const CString key = scope + L"\n" + name;
    if (std::find(g_looped.begin(), g_looped.end(), key) != g_looped.end()) return CString();
    std::vector<CString> path{name}, loop;
    CString numbers;
    switch (PutOwnValues(formula, value, path, numbers, loop)) {
    case Own::Numbers:
        if (kind != CFieldCheck::kSize && kind != CFieldCheck::kNotNegative && kind != CFieldCheck::kNumber)
            return CString();
        {
            const CString range = RangeProblem(numbers);
            return range.IsEmpty() ? WorkedOutProblem(kind, numbers) : range;
        }
    case Own::NotOwn: return CString();
    case Own::Loop: break;
    }
    // A loop the formula leads into is named at a value of its own.
    if (loop.front() != name) return CString();
    for (const CString& looped : loop) g_looped.push_back(scope + L"\n" + looped);
    return loop.size() > 1 ? CFieldCheck::kNamesItself + CString(L" through ") + loop[1]
                           : CString(CFieldCheck::kNamesItself);
}

// An entry of a list of parameters kept inside a value (a section's sizes in
// a concealed column's "VectorParms", a figure's parameters in "JTParms", a
// hanger figure's, a post-cast strip crossing's): read as the type its list
// declares for it, or, where the list declares none, as a number, as the
// readers of such lists take it. A number there is a dimension of its
// section, figure or crossing, which the scripts draw with: a size, above 0.
// A text is the families' notation's to read, as a bar text is elsewhere.
// known(name) says whether a run of the component knows a name.
template <class Known>
CString EntryProblem(const CString& value, const NestedEntry& entry, const Known& known)
{
    static const CFieldCheck::Rule kDimension{0, 0, CFieldCheck::kParameter, L"", CFieldCheck::kSize, nullptr, false};
    const bool typed = !blanks::IsBlankText(entry.type.GetString());
    double declared = 0;
    if (typed && !(numbertext::ReadWhole(entry.type.GetString(), declared) && std::fabs(declared) <= INT_MAX))
        return L"its DataType \"" + entry.type + L"\" is not a number";
    if (typed && declared != std::floor(declared)) return L"its DataType \"" + entry.type + L"\" is not a whole number";
    const int type = typed ? CBizDataAccess::ToParmType(static_cast<int>(declared)) : CParm::NUMBER;
    if (type == CParm::TEXT) return UnruledProblem(value);
    const CParm parm(L"", value, CString(), type);
    if (type != CParm::NUMBER) return CFieldCheck::ProblemOfType(parm);
    if (!typed && !CFieldCheck::ReadsAsNumbers(value)) {
        // A list that declares no type may still hold a bar text; its
        // formulas name the anchorage and lap values its readers put in.
        CString upper = value;
        upper.MakeUpper();
        if (ReadsAsBarText(upper)) return UnruledProblem(value);
    } else if (typed) {
        // A number declared so may be worked out from the list's other
        // entries or the component's values; any other name ("abc") would
        // fail the script that reads it.
        CStringArray names;
        if (qvcommon::IsArithmeticFormula(value, names))
            for (INT_PTR i = 0; i < names.GetSize(); ++i)
                if (!known(names[i])) return L"not a number";
    }
    return ParameterProblem(&kDimension, parm);
}

// Whether an entry of a list of parameters is read as a number: as its list
// declares it, or as a number where the list declares none (EntryProblem).
bool EntryIsNumber(const NestedEntry& entry)
{
    if (blanks::IsBlankText(entry.type.GetString())) return true;
    double declared = 0;
    return numbertext::ReadWhole(entry.type.GetString(), declared) && std::fabs(declared) <= INT_MAX &&
           declared == std::floor(declared) && CBizDataAccess::ToParmType(static_cast<int>(declared)) == CParm::NUMBER;
}

// Judges the entries of the lists of parameters a value holds, at any depth,
// each reported with its way down ("input row 1, VectorParms b1 = ..."). The
// number of them that refuse the component.
int CheckEntries(CFieldCheck::Source source, int row, const CString& field, const CString& value,
                 const ParameterValues& values)
{
    if (value.Find(L"<DataSet") < 0) return 0;
    // The names of the value's entries, which its formulas may name, and each
    // entry by its way down, as its list's other entries name it.
    std::unordered_set<std::wstring> entries;
    std::unordered_map<std::wstring, CString> byPath;
    auto collect = [&](const CString& path, const CString& text, const NestedEntry* entry) {
        if (!entry) return;
        entries.insert(entry->name.str());
        byPath.emplace(path.str(), text);
    };
    ForEachNestedValue(field, value, collect);
    auto known = [&](const CString& name) {
        if (entries.count(name.str())) return true;
        bool given = false;
        values.Value(name, &given);
        return given;
    };
    int bad = 0;
    auto judge = [&](const CString& path, const CString& text, const NestedEntry* entry) {
        if (!entry) return;
        CString problem = EntryProblem(text, *entry, known);
        // A dimension written as a formula of its list's other entries, or of
        // the component's values, is judged by what it works out to.
        double plain = 0;
        if (problem.IsEmpty() && !qvcommon::ReadDecimal(text, plain) && EntryIsNumber(*entry)) {
            const CString list = path.Left(path.GetLength() - entry->name.GetLength() - 1);
            auto inList = [&](const CString& name, bool* given) {
                auto at = byPath.find(tavrin::NestedField(list, name).str());
                if (at != byPath.end()) {
                    *given = true;
                    return at->second;
                }
                return values.Value(name, given);
            };
            problem = OwnFormulaProblem(list, entry->name, text, CFieldCheck::kSize, inList);
        }
        if (problem.IsEmpty()) return;
        CFieldCheck::Report(source, row, path, text, problem);
        ++bad;
    };
    ForEachNestedValue(field, value, judge);
    return bad;
}

// The entries inside a parameter: in its value, and in the table its message
// column keeps (a hanger figure's "20001|<DataSet>...").
int CheckEntries(CFieldCheck::Source source, int row, const CParm& parm, const ParameterValues& values)
{
    return CheckEntries(source, row, parm.GetParmName(), parm.GetParmValue(), values) +
           CheckEntries(source, row, parm.GetParmName(), parm.GetInvalidMsg(), values);
}

// comId: the component whose parameters they are, whose rebar settings are
// the project's (0: none are); access: the request that hands them out.
int CheckParameters(int comType, CFieldCheck::Method method, CParms* parms, CFieldCheck::Source source,
                    const ParameterValues& values, int comId, CBizDataAccess* access)
{
    if (!parms) return 0;
    int bad = 0;
    for (const CParm* p : parms->GetParmsArray()) {
        const CString& name = p->GetParmName();
        const CString& value = p->GetParmValue();
        bool unread = false;
        const CFieldCheck::Rule* rule = ReadRule(comType, method, CFieldCheck::kParameter, name, values, unread);
        // A setting the rules choose by a bar's grade and diameter is judged
        // where it is chosen and evaluated: it stops those components alone.
        if (unread || CGetTZSheet::IsChosenSetting(name.GetString())) continue;
        bad += CheckEntries(source, 0, *p, values);
        bool runBound = false;
        CString problem = ParameterProblem(rule, *p, &runBound);
        if (runBound) access->BoundFormula(name, rule->kind);
        if (problem.IsEmpty() && (runBound || p->IsScriptExpression()))
            problem = OwnFormulaProblem(CString(), name, value, rule ? rule->kind : CFieldCheck::kNumber,
                                        [&values](const CString& n, bool* given) { return values.Value(n, given); });
        if (problem.IsEmpty()) continue;
        // Made only for a value at fault: every parameter of every component passes here.
        const CString written = WrittenValue(access, *p);
        if (rule && DeferToIntegerRead(rule->kind, rule, {source, 0, 0, name, value, written, problem})) continue;
        // A value that came from an attribute or a grade table says where from.
        const CString& given = p->GetInsertValue();
        CString said = problem;
        if (!given.IsEmpty() && given != value && given != written) said += L" (read from \"" + Shown(given) + L"\")";
        CString table;
        if (comId) CAccessComponentsGjTable::Instance()->IsProjectSetting(comId, name, table);
        CFieldCheck::Report(source, 0, name, written, said, table);
        bad += Refuses(rule, problem);
    }
    return bad;
}

// Each rule of a parameter the calculation reads that the component does not
// give, with the problem of the empty value it reads as.
template <typename Fn>
void ForEachLeftOut(int comType, CFieldCheck::Method method, const ParameterValues& values, const Fn& fn)
{
    for (const CFieldCheck::Rule* rule : RulesOfType(comType, CFieldCheck::kParameter)) {
        if (!Reads(*rule, method, values)) continue;
        bool given = false;
        values.Value(rule->field, &given);
        if (given) continue;
        fn(*rule, CFieldCheck::Problem(rule->kind, CString(), rule->detail, rule->emptyMeans));
    }
}

// A parameter the calculation reads and the component does not give reads as
// an empty one: refused where an empty one is.
int CheckAbsentParameters(int comType, CFieldCheck::Method method, const ParameterValues& values)
{
    int bad = 0;
    ForEachLeftOut(comType, method, values, [&](const CFieldCheck::Rule& rule, const CString& problem) {
        if (!rule.readAlways || problem.IsEmpty()) return;
        CFieldCheck::Report(CFieldCheck::kParameter, 0, rule.field, CString(), CFieldCheck::kNotGiven);
        bad += Refuses(&rule, problem);
    });
    return bad;
}

// The row a family reads first by a field: the one with its lowest number
// (empty: 0), the first of equal ones, except that a 0 (a foundation layer)
// comes before a storey below ground; a value that is no number is its own
// rule's to refuse.
int FirstRowBy(NDataModelDataSet& input, const wchar_t* field)
{
    const int col = input.GetColNum(field);
    int first = 1;
    double lowest = 0;
    auto before = [](double a, double b) { return a == 0 ? b != 0 : b != 0 && a < b; };
    for (int r = 1, rows = input.GetRowCount(); r <= rows && col >= 0; ++r) {
        const CString text = input.GetAsString(col, r);
        double number = 0;
        if (!blanks::IsBlankText(text.GetString()) && !qvcommon::ReadDecimal(text, number)) continue;
        if (r == 1 || before(number, lowest)) {
            lowest = number;
            first = r;
        }
    }
    return first;
}

// The kind a rule reads an input row's value by.
CFieldCheck::Kind KindInRow(const CFieldCheck::Rule& rule, NDataModelDataSet& input, int row)
{
    return rule.firstBy && row == FirstRowBy(input, rule.firstBy) ? rule.firstKind : rule.kind;
}

int CheckInput(int comType, CFieldCheck::Method method, CBizDataAccess* access, const ParameterValues& values)
{
    NDataModelDataSet* input = access->GetInputDataSet();
    if ((!input || input->GetRowCount() == 0) && fieldrules::NeedsRows(comType, method)) {
        CCalcReport::Instance()->AddInputError(L"no input rows, and nothing stands in for them");
        return 1;
    }
    if (!input) return 0;
    int bad = 0;
    // Cells whose text their number field could not hold were read as 0 or
    // cut: the text as the project stores it is what is wrong.
    std::unordered_set<long long> told;
    if (dynamic_cast<CBizDataAccess_Com*>(access)) {
        for (const CAccessComponentsGjTable::UnreadCell& c :
             CAccessComponentsGjTable::Instance()->GetUnreadInputCells(ComIdOf(access))) {
            const int col = input->GetColNum(c.field);
            const bool integer = input->GetFieldType(col) == NDataModelBaseDataSet::FT_INTEGER;
            CString problem = NumberProblem(CFieldCheck::kNumber, c.text);
            if (problem.IsEmpty()) problem = integer ? L"not a whole number" : L"not a number";
            CFieldCheck::Report(CFieldCheck::kInput, c.row, c.field, c.text, problem);
            told.insert(static_cast<long long>(c.row) * 100000 + col);
            ++bad;
        }
    }
    const bool parameterRows = HoldsParameterRows(input);
    const int nameCol = input->GetColNum(L"parmName"), valueCol = input->GetColNum(L"ParmValue");
    const int typeCol = input->GetColNum(L"DataType");
    // A condition reads the other field of the same row, or the parameter of
    // that name where the rows have no such field.
    int row = 0;
    auto other = [&](const wchar_t* name) {
        const int col = input->GetColNum(name);
        return col >= 0 ? input->GetAsString(col, row) : values.Value(name);
    };
    for (int c = 0, n = input->GetFieldCount(); c < n; ++c) {
        if (parameterRows && (c == nameCol || c == valueCol)) continue;
        const CString field = input->GetFieldName(c);
        const int type = input->GetFieldType(c);
        const bool number = type == NDataModelBaseDataSet::FT_INTEGER || type == NDataModelBaseDataSet::FT_FLOAT;
        for (row = 1; row <= input->GetRowCount(); ++row) {
            if (told.count(static_cast<long long>(row) * 100000 + c)) continue;
            bool unread = false;
            const CFieldCheck::Rule* rule = ReadRule(comType, method, CFieldCheck::kInput, field, other, unread);
            if (unread) continue;
            const CString text = input->GetAsString(c, row);
            bad += CheckEntries(CFieldCheck::kInput, row, field, text, values);
            const CFieldCheck::Kind kind = rule ? KindInRow(*rule, *input, row) : CFieldCheck::kNumber;
            const CString problem = rule     ? CFieldCheck::Problem(kind, text, rule->detail, rule->emptyMeans)
                                    : number ? CFieldCheck::Problem(CFieldCheck::kNumber, text, nullptr, true)
                                             : UnruledProblem(text);
            if (problem.IsEmpty()) continue;
            if (DeferToIntegerRead(kind, rule, {CFieldCheck::kInput, row, row, field, text, text, problem})) continue;
            CFieldCheck::Report(CFieldCheck::kInput, row, field, text, problem);
            bad += Refuses(rule, problem);
        }
    }
    // A field the rows lack reads as an empty one in every row.
    if (!parameterRows)
        for (const CFieldCheck::Rule* named : RulesOfType(comType, CFieldCheck::kInput)) {
            if (!named->readAlways || input->GetColNum(named->field) >= 0) continue;
            for (row = 1; row <= input->GetRowCount(); ++row) {
                bool unread = false;
                const CFieldCheck::Rule* rule = ReadRule(comType, method, CFieldCheck::kInput, named->field, other, unread);
                if (!rule && unread) continue; // the condition may hold in another row
                if (!rule || !rule->readAlways) break;
                const CString problem =
                    CFieldCheck::Problem(KindInRow(*rule, *input, row), CString(), rule->detail, rule->emptyMeans);
                if (problem.IsEmpty()) continue; // the first row may read it otherwise
                CFieldCheck::Report(CFieldCheck::kInput, row, rule->field, CString(), CFieldCheck::kNotGiven);
                bad += Refuses(rule, problem);
            }
        }
    // A drawing parameter row holds one parameter: read as its own rule or type says.
    if (parameterRows) {
        for (int r = 1, rows = input->GetRowCount(); r <= rows; ++r) {
            const CString name = input->GetAsString(nameCol, r);
            const CString value = input->GetAsString(valueCol, r);
            const CParm parm(name, value, CString(), typeCol >= 0 ? input->GetAsInteger(typeCol, r) : CParm::TEXT);
            bool unread = false;
            const CFieldCheck::Rule* rule = ReadRule(comType, method, CFieldCheck::kParameter, name, values, unread);
            if (unread) continue;
            bad += CheckEntries(CFieldCheck::kInput, r, name, value, values);
            const CString problem = ParameterProblem(rule, parm);
            if (problem.IsEmpty()) continue;
            if (rule && DeferToIntegerRead(rule->kind, rule, {CFieldCheck::kInput, r, 0, name, value, value, problem}))
                continue;
            CFieldCheck::Report(CFieldCheck::kInput, r, name, value, problem);
            bad += Refuses(rule, problem);
        }
    }
    return bad;
}

int CheckAttributes(int comType, CFieldCheck::Method method, int comId, const ParameterValues& values)
{
    if (!comId) return 0;
    CParms attributes;
    if (!CComsContainer::Instance()->GetGJDisAllAttParm(comId, attributes)) return 0;
    int bad = 0;
    for (const CParm* a : attributes.GetParmsArray()) {
        bool unread = false;
        const CFieldCheck::Rule* rule = ReadRule(comType, method, CFieldCheck::kAttribute, a->GetParmName(), values, unread);
        if (unread) continue;
        bad += CheckEntries(CFieldCheck::kAttribute, 0, *a, values);
        const CString problem = rule ? CFieldCheck::Problem(rule->kind, a->GetParmValue(), rule->detail, rule->emptyMeans)
                                     : UnruledProblem(a->GetParmValue());
        if (problem.IsEmpty()) continue;
        CFieldCheck::Report(CFieldCheck::kAttribute, 0, a->GetParmName(), a->GetParmValue(), problem);
        bad += Refuses(rule, problem);
    }
    return bad;
}

} // namespace

const CFieldCheck::Rule* CFieldCheck::Find(int comType, Source source, const CString& field)
{
    source = Index::Kept(source);
    const auto& rules = Rules().bySource[source];
    const auto it = rules.find(Index::Key(source, field));
    if (it == rules.end()) return nullptr;
    const Rule* found = nullptr;
    for (const Rule* r : it->second)
        if (comType >= r->from && comType <= r->to && (!found || r->to - r->from < found->to - found->from))
            found = r;
    return found;
}

bool CFieldCheck::Holds(const Rule& rule, const CString& otherValue)
{
    const wchar_t* codes = rule.whenCodes ? rule.whenCodes : L"";
    const bool negated = *codes == L'!';
    if (negated) ++codes;
    bool in = false;
    if (blanks::IsBlankText(otherValue.GetString())) {
        // An empty entry: the list starts or ends with a comma, or holds two in a row.
        const std::wstring list(codes);
        in = list.empty() || list.front() == L',' || list.back() == L',' || list.find(L",,") != std::wstring::npos;
    } else {
        in = InCodes(otherValue, codes);
    }
    return in != negated;
}

namespace {

// A value out of its pattern's form: where the pattern writes lengths and the
// value is in the form but for the "-" before its numbers, a length below 0
// (unless a number of it is out of range), as a negative length field says.
CString OutOfFormProblem(const CString& value, const wchar_t* pattern)
{
    if (fieldrules::IsLengthPattern(pattern) && value.Find(L'-') >= 0) {
        // Where a length pattern takes a "-" (inside a bend's code) it takes
        // the text without it too: a value the "-" signs alone keep out of the
        // form has one before a length.
        CString unsigned_(value);
        unsigned_.Replace(L"-", L"");
        if (CQvRegex::checkValue(pattern, unsigned_)) {
            const CString range = TextRangeProblem(value);
            return range.IsEmpty() ? CString(L"below 0") : range;
        }
    }
    return L"not in the field's form";
}

} // namespace

CString CFieldCheck::Problem(Kind kind, const CString& value, const wchar_t* detail, bool emptyMeans)
{
    if (blanks::IsBlankText(value.GetString())) {
        // An empty number reads as 0, whatever the rule says of empty texts.
        if (kind == kNumber || kind == kNotNegative || kind == kSize)
            return NumberProblem(kind, L"0").IsEmpty() ? CString() : CString(kEmpty);
        return emptyMeans ? CString() : CString(kEmpty);
    }
    const wchar_t* problem = nullptr;
    switch (kind) {
    case kNumber:
    case kNotNegative:
    case kSize: return NumberProblem(kind, value);
    case kTable: return TableProblem(value);
    case kCode:
        // A concrete grade is one in the grade's form, which reads the list.
        problem = (fieldrules::IsGradeCodes(detail) ? numbertext::InForm(value.GetString(), numbertext::CodeForm::Grade)
                                                     : InCodes(value, detail))
                      ? nullptr
                      : kUnknownCode;
        break;
    case kPattern:
        if (fieldrules::IsArithmeticPattern(detail)) {
            problem = qvcommon::IsFormulaOfNames(value, detail) ? nullptr : L"not an arithmetic formula";
            break;
        }
        if (!CQvRegex::checkValue(detail, value)) return OutOfFormProblem(value, detail);
        return TextRangeProblem(value);
    case kBarText:
        if (value != L"0" && !ReadsAsBarText(value)) return L"not a bar text";
        return BarRangeProblem(value);
    case kFormula: problem = ReadsAsFormula(value) ? nullptr : L"not an arithmetic formula"; break;
    case kFormulaList:
    case kFormulaOrList: {
        const bool converted = fieldrules::IsConverted(detail);
        if (kind == kFormulaOrList && value.Find(L'$') < 0) {
            problem = ReadsAsFormulaOf(value, converted) ? nullptr : L"not an arithmetic formula";
            break;
        }
        const CString listProblem = FormulaListProblem(value, converted);
        if (!listProblem.IsEmpty()) return listProblem;
        break;
    }
    }
    if (problem) return problem;
    return RangeProblem(value);
}

const wchar_t* CFieldCheck::BoundProblem(Kind kind, double workedOut)
{
    if (kind == kSize && !numbertext::AboveZero(workedOut)) return CFieldCheck::kNotAbove0;
    if (kind == kNotNegative && numbertext::BelowZero(workedOut)) return CFieldCheck::kBelow0;
    return nullptr;
}

CString CFieldCheck::ProblemOfType(const CParm& parm)
{
    const CString& value = parm.GetParmValue();
    switch (parm.GetType()) {
    case CParm::NUMBER: {
        // A number parameter may hold a formula of other parameters.
        if (blanks::IsBlankText(value.GetString())) return CString();
        double number = 0;
        const bool plain = qvcommon::ReadDecimal(value, number);
        if (plain && !std::isfinite(number)) return L"not a finite number";
        return plain || ReadsAsFormula(value) ? RangeProblem(value) : CString(L"not a number");
    }
    case CParm::TYPE3:
    case CParm::FORMULA: return ReadsAsFormula(value) ? RangeProblem(value) : CString(L"not an arithmetic formula");
    default: return UnruledProblem(value);
    }
}

namespace {

// Whether a rule reads its field's value as a number.
bool ReadsNumber(const CFieldCheck::Rule& rule)
{
    switch (rule.kind) {
    case CFieldCheck::kNumber:
    case CFieldCheck::kNotNegative:
    case CFieldCheck::kSize: return true;
    default: return NumberCodes(rule.kind, rule.detail);
    }
}

} // namespace

bool CFieldCheck::ReadsAsNumbers(const CString& value)
{
    const std::wstring& s = value.str();
    for (size_t i = 0; i < s.size(); ++i) {
        const bool exponent =
            (s[i] == L'e' || s[i] == L'E') && i > 0 && (scriptlex::IsAsciiDigit(s[i - 1]) || s[i - 1] == L'.');
        if (scriptlex::IsPlainNameStart(s[i]) && !exponent) return false;
    }
    return qvcommon::IsArithmeticFormula(value);
}

namespace {

// How the calculation reads a value of a field with this rule (null: none)
// and of this declared type: as its rule reads it, a number that may be a
// formula by its type where no rule names it.
ReadAs ReadOf(const CFieldCheck::Rule* rule, int type)
{
    if (!rule)
        return type == CParm::NUMBER                            ? ReadAs::NumberOrFormula
               : type == CParm::TYPE3 || type == CParm::FORMULA ? ReadAs::Formula
                                                                : ReadAs::Written;
    switch (rule->kind) {
    case CFieldCheck::kNumber: return ReadAs::NumberOrFormula;
    case CFieldCheck::kNotNegative:
    case CFieldCheck::kSize: return ReadAs::BoundedNumber;
    case CFieldCheck::kFormula: return ReadAs::Formula;
    case CFieldCheck::kFormulaList: return ReadAs::FormulaList;
    case CFieldCheck::kFormulaOrList: return ReadAs::FormulaOrList;
    case CFieldCheck::kPattern:
        if (fieldrules::IsArithmeticPattern(rule->detail)) return ReadAs::Formula;
        if (fieldrules::IsNumberListPattern(rule->detail)) return ReadAs::NumberList;
        return ReadsNumber(*rule) ? ReadAs::Number : ReadAs::Written;
    case CFieldCheck::kCode: return ReadsNumber(*rule) ? ReadAs::Number : ReadAs::Written;
    default: return ReadAs::Written;
    }
}

} // namespace

void CFieldCheck::TypeNumbers(int comType, Method method, CParms& parms, int from)
{
    const std::vector<CParm*>& list = parms.GetParmsArray();
    for (size_t i = from < 0 ? 0 : static_cast<size_t>(from); i < list.size(); ++i) {
        CParm* p = list[i];
        const int type = p->GetType();
        const Rule* rule = Find(comType, kParameter, p->GetParmName());
        if (type != CParm::NUMBER && type != CParm::TYPE3 && type != CParm::FORMULA && rule &&
            (rule->method == kEitherMethod || rule->method == method) && ReadsNumber(*rule)) {
            const CString& value = p->GetParmValue();
            // An empty size reads 0; an empty code is no number the scripts compare with.
            if (ReadsAsNumbers(value) && !((rule->kind == kCode || rule->kind == kPattern) && blanks::IsBlankText(value.GetString())))
                p->SetType(CParm::NUMBER);
        }
        // Readers compare a code with "1" and the like: "+1", "1.0" and "1e0"
        // are read as "1"; a formula a script works out reaches it in the
        // engine's reading ("070*d" as "70*d", never the octal 56). A field
        // its rule reads as another kind keeps its text ("2E22" in a bar field
        // is two bars). The text as written stays the insert value, which the
        // lines on the value quote.
        CString read;
        if (!Reading(ReadOf(rule, p->GetType()), p->GetParmValue(), read)) continue;
        if (p->GetInsertValue().IsEmpty()) p->SetInsertValue(p->GetParmValue());
        p->SetParmValue(read);
    }
}

void CFieldCheck::ReadAttributes(int comType, Method method, CParms& attributes)
{
    for (CParm* a : attributes.GetParmsArray()) {
        const Rule* rule = Find(comType, kAttribute, a->GetParmName());
        if (!rule || (rule->method != kEitherMethod && rule->method != method)) continue;
        CString read;
        if (Reading(ReadOf(rule, a->GetType()), a->GetParmValue(), read)) a->SetParmValue(read);
    }
}

void CFieldCheck::ReadInputNumbers(int comType, NDataModelDataSet& input)
{
    g_writtenCells.input = &input;
    g_writtenCells.cells.clear();
    for (int c = 0, n = input.GetFieldCount(); c < n; ++c) {
        const int type = input.GetFieldType(c);
        if (type == NDataModelBaseDataSet::FT_INTEGER || type == NDataModelBaseDataSet::FT_FLOAT) continue;
        const CString field = input.GetFieldName(c);
        const ReadAs how = ReadOf(Find(comType, kInput, field), CParm::TEXT);
        if (how == ReadAs::Written) continue;
        for (int r = 1, rows = input.GetRowCount(); r <= rows; ++r) {
            const CString written = input.GetAsString(c, r);
            CString read;
            if (!Reading(how, written, read)) continue;
            g_writtenCells.cells[{r, LowerField(field)}] = written;
            input.SetAsString(c, r, read);
        }
    }
}

namespace {

// Where a value is kept: "input row 2, KC", "parameter A" ...
CString Place(CFieldCheck::Source source, int row, const CString& field)
{
    CString text;
    switch (source) {
    case CFieldCheck::kInput: text.Format(L"input row %d, %s", row, field); break;
    case CFieldCheck::kParameter: text = L"parameter " + field; break;
    case CFieldCheck::kAttribute: text = L"attribute " + field; break;
    case CFieldCheck::kShape: text = L"shape parameter " + field; break;
    }
    return text;
}

// Whether a text holds a number of a larger magnitude than a row may count: as
// a whole when it is one number, else by each whole part written in it (a
// section "300*2000000000", a bar text), its fraction left out.
bool HoldsLargeNumber(const CString& text)
{
    double number = 0;
    // A bar text is read as one first ("2E22" holds 2 and 22).
    if (!ReadsAsBarTextAnyCase(text) && qvcommon::ReadDecimal(text, number))
        return !(std::fabs(number) <= CProjectReport::kLargestFigure);
    const std::wstring& s = text.str();
    for (size_t i = 0; i < s.size();) {
        if (!scriptlex::IsAsciiDigit(s[i]) || (i > 0 && s[i - 1] == L'.')) {
            ++i;
            continue;
        }
        double run = 0;
        for (; i < s.size() && scriptlex::IsAsciiDigit(s[i]); ++i) run = run * 10 + (s[i] - L'0');
        if (run > CProjectReport::kLargestFigure) return true;
    }
    return false;
}

// A value as the host's words name it: "parameter A = "..."".
CString Named(CFieldCheck::Source source, int row, const CString& field, const CString& value)
{
    return Place(source, row, field) + L" = \"" + Shown(value) + L"\"";
}

// A value of a project-wide table's row as the host's words name it, once for
// every component it stops, whichever reader found it: "setting bhc
// (rebar_setting row 29) = "-5": below 0".
CString SettingLine(const CString& name, const CString& place, const CString& value, const CString& problem)
{
    return L"setting " + name + L" (" + place + L") = \"" + Shown(value) + L"\": " + problem;
}

// Every value of the component as the calculation reads it: its parameters,
// input-row cells (rows from 1) and shape parameters, in that order. With
// tables, also the table a parameter keeps in its message column, under the
// parameter's name (a hanger figure's bars in "zdjqj").
template <class Visit>
void ForEachValue(CBizDataAccess* access, Visit visit, bool tables = false)
{
    if (CParms* parms = access->GetParms())
        for (const CParm* p : parms->GetParmsArray()) {
            visit(CFieldCheck::kParameter, 0, p->GetParmName(), WrittenValue(access, *p));
            if (tables && p->GetInvalidMsg().Find(L"<DataSet") >= 0)
                visit(CFieldCheck::kParameter, 0, p->GetParmName(), p->GetInvalidMsg());
        }
    if (NDataModelDataSet* input = access->GetInputDataSet())
        for (int r = 1, rows = input->GetRowCount(); r <= rows; ++r)
            for (int c = 0, n = input->GetFieldCount(); c < n; ++c) {
                const CString field = input->GetFieldName(c);
                visit(CFieldCheck::kInput, r, field, WrittenCell(access, input, r, field));
            }
    CParms shape;
    access->GetVectorParms(shape, 0);
    for (const CParm* p : shape.GetParmsArray())
        visit(CFieldCheck::kShape, 0, p->GetParmName(), WrittenValue(access, *p));
}

// The component being calculated (CFieldCheck::Calculating).
CBizDataAccess* g_calculating = nullptr;

// Input values read in the place of others (CFieldCheck::ReadInPlaceOf).
struct InPlaceOf
{
    int row;
    CString field, keptField, keptText;
};
std::vector<InPlaceOf> g_inPlaceOf;

// Where the component keeps the value a reader names, and what it keeps there.
struct Kept
{
    CFieldCheck::Source source;
    bool found = false;
    CString value;
    CString read; // the text the calculation reads in its place, where that is a number's one text
                  // or a formula's reading
};

// The value a way down names ("qtgj row 1, gj" inside "qtgj"): found where
// the component keeps it, in the source that keeps its first name.
Kept KeptValue(CBizDataAccess* access, CFieldCheck::Source source, int row, const CString& field)
{
    Kept kept{source, false, CString(), CString()};
    const int blank = field.Find(L' ');
    const CString head = blank < 0 ? field : field.Left(blank);
    std::vector<CString> tops;
    if (source == CFieldCheck::kParameter || source == CFieldCheck::kShape) {
        CParms* parms = access->GetParms();
        CParms shape;
        access->GetVectorParms(shape, 0);
        const CParm* own = parms ? parms->GetParm(head) : nullptr;
        const CParm* drawn = shape.GetParm(head);
        // A reader may take a drawn component's shape parameter for a
        // parameter, or the other way round: the component says which it is.
        if (source == CFieldCheck::kParameter && !own && drawn) kept.source = CFieldCheck::kShape;
        if (source == CFieldCheck::kShape && !drawn && own) kept.source = CFieldCheck::kParameter;
        const CParm* parm = kept.source == CFieldCheck::kShape ? drawn : own;
        if (!parm) return kept;
        // A fraction the calculation reads as its integer is quoted as written too.
        tops.push_back(WrittenValue(access, *parm));
        if (field == head && tops.back().str() != parm->GetParmValue().str()) kept.read = parm->GetParmValue();
        // A table kept in the message column, under the parameter's name (ForEachValue).
        if (parm->GetInvalidMsg().Find(L"<DataSet") >= 0) tops.push_back(parm->GetInvalidMsg());
    } else if (source == CFieldCheck::kInput) {
        NDataModelDataSet* input = access->GetInputDataSet();
        if (!input || row < 1 || row > input->GetRowCount() || input->GetColNum(head) < 0) return kept;
        const CString read = input->GetAsString(head, row);
        tops.push_back(WrittenCell(access, input, row, head));
        if (field == head && tops.back().str() != read.str()) kept.read = read;
    }
    for (const CString& top : tops) {
        if (field == head) {
            kept.found = true;
            kept.value = top;
            return kept;
        }
        auto find = [&](const CString& path, const CString& text, const NestedEntry*) {
            if (kept.found || path != field) return;
            kept.found = true;
            kept.value = text;
        };
        ForEachNestedValue(head, top, find);
        if (kept.found) return kept;
    }
    return kept;
}

// A text without its blanks, upper case: what a reader reads of it; at[i]
// is where its character i stands in the text, when asked for.
std::wstring Bare(const CString& text, std::vector<size_t>* at = nullptr)
{
    std::wstring bare;
    const std::wstring& s = text.str();
    for (size_t i = 0; i < s.size(); ++i) {
        if (blanks::IsBlank(s[i])) continue;
        bare += static_cast<wchar_t>(std::towupper(s[i]));
        if (at) at->push_back(i);
    }
    return bare;
}

} // namespace

CBizDataAccess* CFieldCheck::CalculatingAccess()
{
    return g_calculating;
}

CFieldCheck::Calculating::Calculating(CBizDataAccess* access) : m_before(g_calculating)
{
    g_calculating = access;
}

CFieldCheck::Calculating::~Calculating()
{
    g_calculating = m_before;
    // The values the component left out are its calculation's: no later run is told them.
    if (!m_before) CCalcReport::Instance()->SetLeftOut({});
    if (!m_before) g_deferred.clear();
}

void CFieldCheck::ReadInPlaceOf(int row, const CString& field, const CString& keptField, const CString& keptText)
{
    g_inPlaceOf.push_back({row, field, keptField, keptText});
}

void CFieldCheck::ReadInOwnPlaces()
{
    g_inPlaceOf.clear();
}

bool CFieldCheck::AddFault(Source source, int row, const CString& given, const CString& value, const CString& problem,
                           CString* heldAsWritten)
{
    CString field = given, shown = value, said = problem;
    Kept kept{source, false, CString(), CString()};
    for (const InPlaceOf& moved : g_inPlaceOf)
        if (source == kInput && row == moved.row && field.CompareNoCase(moved.field) == 0) {
            field = moved.keptField;
            kept = {source, true, moved.keptText, CString()};
        }
    if (g_calculating && source == kParameter) {
        const CString attribute = g_calculating->AttributeBehind(field);
        if (!attribute.IsEmpty()) {
            // As the attribute holds it, where the parameter keeps its text.
            kept = KeptValue(g_calculating, kParameter, row, field);
            if (!kept.found) kept = {kAttribute, true, value, CString()};
            kept.source = kAttribute;
            field = attribute;
        }
    }
    if (g_calculating && !kept.found) kept = KeptValue(g_calculating, source, row, field);
    source = kept.source;
    // What the reader held, as a reader reads it: the whole kept text, a
    // piece of it, or, where the component keeps none we know of, a text
    // of its own.
    std::vector<size_t> at;
    // A number read in its one text ("1" of "+1"), or a formula in its
    // reading ("70*d" of "070*d"), is the value as written.
    const CString& held = kept.found && !kept.read.IsEmpty() && Bare(value) == Bare(kept.read) ? kept.value : value;
    if (heldAsWritten) *heldAsWritten = held;
    const std::wstring read = Bare(held), whole = Bare(kept.value, &at);
    CString part(read);
    const size_t from = read.empty() ? std::wstring::npos : whole.find(read);
    if (kept.found && from != std::wstring::npos) {
        // The text as written is named; a piece the reader held, as written
        // there too, after the problem.
        shown = kept.value;
        if (read == whole) {
            part.Empty();
        } else {
            const size_t last = at[from + read.size() - 1];
            said += L" (in \"" + kept.value.Mid(static_cast<int>(at[from]), static_cast<int>(last + 1 - at[from])) + L"\")";
        }
    }
    // Input fields are matched without regard to case: "KJ" and "kj" are one place.
    CString place = Place(source, row, field);
    if (source == kInput) place.MakeLower();
    return CCalcReport::Instance()->AddInputError(Describe(source, row, field, shown, said), place, part);
}

namespace {

// A line of the notation-error log on a value: it stays on whatever the log
// switch says, as it is how a user finds the value to correct. No folder:
// the current one.
void LogUnusable(CFieldCheck::Source source, int row, const CString& field, const CString& value)
{
    CString line;
    const CString shown = Shown(value);
    switch (source) {
    case CFieldCheck::kInput: line.Format(L"第%d行，%s的值不可用：%s", row, field, shown); break;
    case CFieldCheck::kParameter: line.Format(L"参数%s的值不可用：%s", field, shown); break;
    case CFieldCheck::kAttribute: line.Format(L"属性%s的值不可用：%s", field, shown); break;
    case CFieldCheck::kShape: line.Format(L"图形参数%s的值不可用：%s", field, shown); break;
    }
    qvcommon::AppendFileContent(L"error_analyse.log", L"\r\n" + line);
}

} // namespace

void CFieldCheck::RefuseUnread(CBizDataAccess* access, const numbertext::Unread& unread)
{
    const CString what(unread.what.c_str());
    CString where(unread.where.c_str()), text(unread.text.c_str());
    // A parameter of the component, as the calculation read it: named as
    // written, as the check names it. A rebar setting handed to the component
    // as it is, the project's value read in every component of its families,
    // is named and logged as the check names and logs a setting.
    bool handed = false;
    CString own, from; // a value of the component's own, as the check names it, and where it came from
    std::vector<CString> places; // where a line of its own reader would have named it
    // A cell of the input rows, named in its row as the project holds it.
    const NDataModelDataSet* input = access && unread.row > 0 ? access->GetInputDataSet() : nullptr;
    if (input && where.IsEmpty() && unread.row <= input->GetRowCount() && input->GetColNum(what) >= 0) {
        own = Named(kInput, unread.row, what, WrittenCell(access, input, unread.row, what));
        CString place = Place(kInput, unread.row, what);
        place.MakeLower(); // as the check keeps an input field's place
        places.push_back(place);
    } else if (where.IsEmpty() && !what.IsEmpty()) {
        const CParms* parms = access ? access->GetParms() : nullptr;
        const CParm* parm = parms ? parms->GetParm(what) : nullptr;
        const int comId = ComIdOf(access);
        // A drawn component's shape parameter stands in for a parameter or
        // setting of its name: named as the shape's.
        CParms shape;
        if (access) {
            access->GetVectorParms(shape, 0);
            // What the reading notes again was noted when the component was read.
            numbertext::TakeUnread();
            // Or a run's input the calculation took from one of another name.
            const CString behind = access->ShapeBehind(what);
            const CString shapeName = behind.IsEmpty() ? what : behind;
            const CParm* s = shape.GetParm(shapeName);
            if (s && s->GetParmValue() == text) {
                own = Named(kShape, 0, shapeName, WrittenValue(access, *s));
                places.push_back(Place(kShape, 0, shapeName));
            }
        }
        if (own.IsEmpty() && parm && parm->GetParmValue() == text) {
            text = WrittenValue(access, *parm);
            places.push_back(Place(kParameter, 0, what));
            const CString attribute = access ? access->AttributeBehind(what) : CString();
            if (!attribute.IsEmpty()) places.push_back(Place(kAttribute, 0, attribute));
            // A value that came from an attribute says where from, as the check says it.
            const CString& given = parm->GetInsertValue();
            own = Named(kParameter, 0, what, text);
            if (!given.IsEmpty() && given != parm->GetParmValue() && given != text)
                from = L" (read from \"" + Shown(given) + L"\")";
            if (comId)
                handed =
                    CAccessComponentsGjTable::Instance()->IsProjectSetting(comId, what, where) != 0 && !where.IsEmpty();
        }
    }
    // A run's input the calculation took from an entry of a list kept inside
    // a value (a figure's parameters in an other-bar row's JTParms, a
    // section's sizes), by its name: named there, with its way down.
    if (own.IsEmpty() && where.IsEmpty() && !what.IsEmpty() && access)
        ForEachValue(
            access,
            [&](Source source, int row, const CString& field, const CString& value) {
                if (!own.IsEmpty() || value.Find(L"<DataSet") < 0) return;
                auto find = [&](const CString& path, const CString& entryText, const NestedEntry* entry) {
                    if (!own.IsEmpty() || !entry || entry->name != what || entryText != text) return;
                    own = Named(source, row, path, entryText);
                    places.push_back(Place(source, row, path));
                };
                ForEachNestedValue(field, value, find);
            },
            true);
    // Its own reader named it already (a column's type, its hanger figure):
    // one fault, one line; the component is refused all the same.
    CCalcReport* report = CCalcReport::Instance();
    if (!handed)
        for (const CString& place : places)
            if (report->NamesPlace(place)) {
                report->MarkRefused();
                return;
            }
    // A formula the calculation made of a parameter's (a beam's formula for
    // each end) names no other value than its source: the source, as written.
    const CString source = where.IsEmpty() && access ? access->ParameterBehind(what) : CString();
    const CParms* parms = source.IsEmpty() ? nullptr : access->GetParms();
    if (const CParm* written = parms ? parms->GetParm(source) : nullptr) {
        // A formula is no number for a name no run has; a length for what it works out to.
        const CString problem(unread.problem.empty() ? L"not an arithmetic formula" : unread.problem.c_str());
        CCalcReport::Instance()->SetRefusal(Describe(kParameter, 0, source, WrittenValue(access, *written), problem),
                                            false);
        return;
    }
    // A code out of its form says which form; any other text is no number.
    const CString problem(unread.problem.empty() ? L"not a number" : unread.problem.c_str());
    CString line;
    if (!where.IsEmpty())
        line = SettingLine(what, where, text, problem);
    else if (!own.IsEmpty())
        // In the words the check names a value with, whichever reading found it.
        line = own + L": " + problem + from;
    else if (what.IsEmpty())
        line = L"\"" + text + L"\" is " + problem;
    else
        line = what + L" = \"" + text + L"\": " + problem;
    CCalcReport::Instance()->SetRefusal(line, !where.IsEmpty());
    if (handed) LogUnusable(kParameter, 0, what, text);
}

bool CFieldCheck::WatchFractions(CBizDataAccess* access)
{
    std::vector<numbertext::Fraction> fractions;
    if (!access) return false;
    auto watch = [&fractions](int row, const CString& field, const CString& text) {
        double number = 0;
        if (numbertext::ReadWhole(text.GetString(), number) && std::isfinite(number) && number != std::trunc(number))
            fractions.push_back({field.str(), text.str(), row});
    };
    if (CParms* parms = access->GetParms())
        for (const CParm* p : parms->GetParmsArray()) watch(0, p->GetParmName(), p->GetParmValue());
    if (NDataModelDataSet* input = access->GetInputDataSet())
        for (int r = 1, rows = input->GetRowCount(); r <= rows; ++r)
            for (int c = 0, n = input->GetFieldCount(); c < n; ++c) watch(r, input->GetFieldName(c), input->GetAsString(c, r));
    CParms shape;
    access->GetVectorParms(shape, 0);
    for (const CParm* p : shape.GetParmsArray()) watch(0, p->GetParmName(), p->GetParmValue());
    const bool any = !fractions.empty();
    // The rows as their own readers see them (NDataModelBaseDataSet::GetAsInteger).
    const NDataModelBaseDataSet* rows = access->GetInputDataSet();
    numbertext::WatchFractions(std::move(fractions), rows);
    return any;
}

CString CFieldCheck::LargeValues(CBizDataAccess* access)
{
    CString out;
    if (!access) return out;
    ForEachValue(access, [&out](Source source, int row, const CString& field, const CString& value) {
        if (HoldsLargeNumber(value)) out += (out.IsEmpty() ? L"" : L", ") + Named(source, row, field, value);
    });
    return out;
}

bool CFieldCheck::WritesBar(const CString& text, wchar_t grade, double diameter)
{
    const std::wstring& s = text.str();
    auto upper = [&s](size_t i) { return i < s.size() ? static_cast<wchar_t>(std::towupper(s[i])) : L'\0'; };
    auto digit = [&s](size_t i) { return i < s.size() && s[i] >= L'0' && s[i] <= L'9'; };
    auto letter = [&upper](size_t i) { const wchar_t c = upper(i); return c >= L'A' && c <= L'Z'; };
    grade = static_cast<wchar_t>(std::towupper(grade));
    for (size_t i = 0; i < s.size(); ++i) {
        if (upper(i) != grade || !digit(i + 1) || (i > 0 && letter(i - 1))) continue;
        size_t end = i + 1;
        while (digit(end)) ++end;
        if (end < s.size() && s[end] == L'.' && digit(end + 1))
            for (++end; digit(end);) ++end;
        // A letter after the number makes the letter before it a prefix and
        // the number a count ("G4C12").
        if (letter(end)) continue;
        if (std::fabs(numbertext::Number(s.substr(i + 1, end - i - 1).c_str()) - diameter) < 1e-6) return true;
    }
    return false;
}

void CFieldCheck::AddUnitWeight(CBizDataAccess* access, CParms& run)
{
    const CString grade = run.GetValue(L"JB"), diameter = run.GetValue(L"d");
    const CString weight = CBizDataAccess::GetSpecificGravity(grade, diameter);
    run.Add(L"GJBZ", weight, L"钢筋理论重量", 2);
    if (!weight.IsEmpty()) return;
    CString letter = grade;
    letter.Trim();
    const double d = numbertext::Number(diameter, L"d");
    if (letter.IsEmpty() || !(d > 0.0) || NameUnreadWeight(letter, d)) return;
    letter.MakeUpper();
    CString problem;
    problem.Format(kUnweighed, (letter.Left(1) + NDataModelBaseDataSet::FormatReal(d)).GetString());
    bool named = false;
    if (access)
        ForEachValue(access, [&](Source source, int row, const CString& field, const CString& value) {
            auto name = [&](const CString& path, const CString& text, const NestedEntry*) {
                if (!WritesBar(text, letter[0], d)) return;
                Report(source, row, path, text, problem);
                named = true;
            };
            ForEachNestedValue(field, value, name);
        }, true);
    if (!named) CCalcReport::Instance()->AddInputError(L"bar " + run.GetValue(L"GJLB") + L": " + problem);
}

bool CFieldCheck::NameUnreadWeight(const CString& grade, double diameter)
{
    const CAccessSpecificGravityTable::UnreadRow* row = CAccessSpecificGravityTable::Instance()->Unread(grade, diameter);
    if (row) Report(kParameter, 0, row->column, row->text, row->problem, row->row);
    return row != nullptr;
}

CString CFieldCheck::Describe(Source source, int row, const CString& field, const CString& value,
                              const CString& problem)
{
    return Named(source, row, field, value) + L": " + problem;
}

void CFieldCheck::Report(Source source, int row, const CString& field, const CString& value, const CString& problem,
                         const CString& projectTable)
{
    // One value read by several steps is one error, logged once.
    CCalcReport* report = CCalcReport::Instance();
    CString held = value;
    if (!projectTable.IsEmpty()) {
        if (!report->AddProjectWideError(SettingLine(field, projectTable, value, problem))) return;
    } else if (!AddFault(source, row, field, value, problem, &held)) {
        return;
    }
    LogUnusable(source, row, field, held);
}

void CFieldCheck::NameUnread(Source source, int row, const CString& field, const CString& value,
                             const std::vector<CString>& parts)
{
    for (const CString& part : parts) CCalcReport::Instance()->AddUnread(Describe(source, row, field, value, part));
}

void CFieldCheck::NameUnread(const CRegularExp::Checked& where, int row, const std::vector<CString>& parts)
{
    NameUnread(where.parameter ? kParameter : kInput, row + 1, where.field, where.text, parts);
}

int CFieldCheck::ReportNoRule(Source source, int row, const CString& field, const CString& code)
{
    CString text(code);
    text.Trim();
    text.TrimLeft(L'0');
    if (text.IsEmpty()) return 0;
    Report(source, row, field, code, kNoRule);
    return 1;
}

namespace {

// ForEachLeftOut over the component's values as the check reads them.
template <typename Fn>
void ForEachLeftOutOf(CBizDataAccess* access, const Fn& fn)
{
    CParms* parms = access ? access->GetParms() : nullptr;
    if (!parms) return;
    CParms shape;
    access->GetVectorParms(shape, 0);
    NDataModelDataSet* input = access->GetInputDataSet();
    const ParameterValues values{parms, &shape, input && HoldsParameterRows(input) ? input : nullptr};
    ForEachLeftOut(access->GetComType(), MethodOf(access), values, fn);
}

} // namespace

void CFieldCheck::GiveLeftOut(CBizDataAccess* access)
{
    CParms empty;
    std::vector<std::wstring> refused;
    ForEachLeftOutOf(access, [&](const Rule& rule, const CString& problem) {
        if (problem.IsEmpty()) {
            // An empty formula is the formula 0, as an empty one stored as a formula hands it.
            const ReadAs read = ReadOf(&rule, CParm::TEXT);
            empty.Add(rule.field, CString(), CString(),
                      read == ReadAs::Formula ? CParm::FORMULA : CParm::TEXT);
        }
        else if (!rule.readAlways)
            refused.push_back(rule.field);
    });
    // The runs are told them: a read of one stops its run, and is noted.
    CCalcReport::Instance()->SetLeftOut(std::move(refused));
    if (empty.GetSize() == 0) return;
    CParms* parms = access->GetParms();
    const int from = parms->GetSize();
    parms->Append(empty);
    // Typed as the check and the runs read an empty value of the field.
    TypeNumbers(access->GetComType(), MethodOf(access), *parms, from);
}

int CFieldCheck::RefuseLeftOutRead(CBizDataAccess* access)
{
    int bad = 0;
    const CCalcReport* report = CCalcReport::Instance();
    ForEachLeftOutOf(access, [&](const Rule& rule, const CString& problem) {
        if (problem.IsEmpty() || rule.readAlways || !report->ReadLeftOut(rule.field)) return;
        Report(kParameter, 0, rule.field, CString(), kNotGiven);
        bad += Refuses(&rule, problem);
    });
    return bad;
}

int CFieldCheck::CheckComponent(CBizDataAccess* access)
{
    if (!access) return 0;
    const int comType = access->GetComType();
    const Method method = MethodOf(access);
    CParms shape;
    access->GetVectorParms(shape, 0);
    NDataModelDataSet* input = access->GetInputDataSet();
    const ParameterValues values{access->GetParms(), &shape, input && HoldsParameterRows(input) ? input : nullptr};
    // Only a calculation's runs can take a code with a fraction as its integer.
    g_deferred.clear();
    g_looped.clear();
    g_deferring = g_calculating && !g_strict;
    // One after the other, so that the reports come in this order.
    int refusing = CheckParameters(comType, method, access->GetParms(), kParameter, values, ComIdOf(access), access);
    refusing += CheckAbsentParameters(comType, method, values);
    refusing += CheckInput(comType, method, access, values);
    refusing += CheckAttributes(comType, method, ComIdOf(access), values);
    refusing += CheckParameters(comType, method, &shape, kShape, values, 0, access);
    g_deferring = false;
    return refusing;
}

int CFieldCheck::UntakenIntegers(const std::vector<numbertext::Fraction>& read, bool report)
{
    int untaken = 0;
    for (const Deferred& d : g_deferred) {
        bool taken = false;
        for (const numbertext::Fraction& f : read)
            taken = taken || (f.readAsInteger && f.row == d.watchedRow && f.text == d.read.str() &&
                              f.Names(d.field.GetString()));
        if (taken) continue;
        ++untaken;
        if (report) Report(d.source, d.row, d.field, d.written, d.problem);
    }
    return untaken;
}

CFieldCheck::Strict::Strict(bool strict) : m_before(g_strict)
{
    g_strict = g_strict || strict;
}

CFieldCheck::Strict::~Strict()
{
    g_strict = m_before;
}
