#pragma once
// The one rule every family's values pass: a value the calculation cannot read
// as what its field holds (a number that is none or not finite, a size at or
// below 0, a selector code the rules do not know, a bar text, formula or data
// table that does not parse, an empty value the rules give no meaning) is
// reported, never read as 0, a default or a text; so is a number beyond the
// int range in which sizes, lengths and counts are held ("out of range").
// What each field holds is data: the tables of FieldRules.cpp, by type code;
// a parameter they do not name is read by its declared type (a number, a
// formula), an input field by its layout type.
//
// The calculation entry checks a component's parameters, input-row cells,
// attributes and shape parameters before anything is calculated (CheckComponent) and refuses a
// component with a value it cannot read, which would make rows of garbage. A
// bar text that does not read is reported but refuses nothing (one with a
// number out of range refuses): the families' notation checks leave its bars
// out and calculate the others, as for any notation error. Calculations that
// find an unreadable value later (a bar text no notation form takes) report it
// through Report as well.
#include <vector>

#include "common/CRegularExp.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/NumberText.h"

class CBizDataAccess;
class CParm;
class CParms;
class NDataModelDataSet;

class CFieldCheck
{
public:
    // Where a value is kept. A drawn component's shape parameters read by the
    // rules of parameters.
    enum Source { kParameter, kInput, kAttribute, kShape };

    // What is wrong with a value, as the check and the readers that find it later say it.
    static constexpr const wchar_t kEmpty[] = L"empty, and nothing stands in for it";
    static constexpr const wchar_t kNotAbove0[] = L"not above 0";
    static constexpr const wchar_t kBelow0[] = L"below 0";
    // A formula of the component's values that names itself, directly or
    // through others ("... through b"): it works out to no value.
    static constexpr const wchar_t kNamesItself[] = L"its formula names itself";
    static constexpr const wchar_t kNotGiven[] = L"not given, and nothing stands in for it";
    static constexpr const wchar_t kUnknownCode[] = L"not a code the rules know";
    static constexpr const wchar_t kNoRule[] = L"no rule of its bar takes this code: the bar is left out";
    static constexpr const wchar_t kNoCountRule[] = L"no rule of its bar takes a count without a spacing: the bar is left out";
    static constexpr const wchar_t kUnweighed[] = L"the project's unit weights (specific_gravity) have no bar %s: its bars cannot be weighed";

    // What a field holds. An empty number reads as 0, so that a number field
    // left empty, left out or given 0 gets one verdict: the kind's of 0.
    enum Kind
    {
        kNumber,      // a finite number, of any sign (offsets, elevations)
        kNotNegative, // a finite number at or above 0 (a length 0 means none)
        kSize,        // a finite number above 0 (sizes, covers, spacings, counts): 0 and empty refused
        kCode,        // one of the codes of the rule: texts and ranges "a-b", joined by ","
        kPattern,     // a text the rule's pattern matches whole
        kBarText,     // bar notation: a grade letter A to G and its diameter, parentheses closed; "0" holds no bar
        kFormula,     // an arithmetic formula in the runs' grammar (numbers, names, + - * /, max, min,
                      // Math's members, the rule scripts' own functions: "ceilCount(Ln/jj)")
        kFormulaList, // entries "code$formula" joined by ";"
        kTable,       // a data table (data-set XML), after "code|" when there is one; the
                      // rows of an other-bar table read too (figure, its parameters, formula)
        kFormulaOrList // a text with "$" as kFormulaList, any other as kFormula
    };

    // The calculation methods a field is read in.
    enum Method { kEitherMethod, kComponentMethod, kGraphicMethod };

    struct Rule
    {
        int from, to;            // the type codes it holds for
        Source source;
        const wchar_t* field;
        Kind kind;
        const wchar_t* detail;   // kCode: the codes; kPattern: the pattern; else null
        bool emptyMeans;         // a text kind: an empty value has a meaning (a default, no bar); else it is
                                 // reported. Number kinds read an empty value as 0 whatever this says.
        // A field the calculation reads only in one method, or only while
        // another field holds certain values, is checked only then: elsewhere
        // any value of it, empty and 0 included, is never read.
        Method method = kEitherMethod;
        const wchar_t* whenField = nullptr; // the other field: of the same input row for an input field
                                            // (a parameter where the rows have no such field), else a parameter
        const wchar_t* whenCodes = nullptr; // the codes it must hold, as kCode's ("" among them: empty or
                                            // absent); after "!", the codes it must not hold
        // Read from every component of the range (where method and condition
        // say): one that does not give it reads an empty value. Otherwise a
        // value is checked only where the component gives it, for a range that
        // names types which never read the field.
        bool readAlways = false;
        // In the row a family reads first by another input field (the row with
        // its lowest number, the first of equal ones), the field is read by
        // another kind: a first row may stand for what the others may not.
        const wchar_t* firstBy = nullptr;
        Kind firstKind = kNumber;
    };

    // Gives every parameter of the list that its field's rule reads as a number
    // (a size, count, spacing, offset, or a selector code that is a number) and
    // that holds a number, a formula of numbers or nothing the number type, so
    // that it reaches the rule scripts as a number whatever type the project
    // stored it with: a number declared as a text is joined by "+" instead of
    // added. A formula of other names keeps its type (its names may be declared
    // only later). Then every number parameter whose value is one number,
    // however written, reads as that number's one text ("+1", "1.0", "1e0"
    // as "1"), unless its field's rule reads another kind; every parameter
    // that its rule or its type reads as a formula (a list of "code$formula"
    // entries, hook factors "a|b|..." alike) reads as the formula in the
    // engine's reading (qvcommon::ReadArithmeticFormula: "070*d" as "70*d"),
    // which is what the rule scripts and the engine work out. The text as
    // written stays its insert value, which the lines on it quote. from: the
    // first parameter of the list to look at (those before it are the
    // caller's).
    static void TypeNumbers(int comType, Method method, CParms& parms, int from = 0);
    // The same for the input rows: every cell of a text field that its rule
    // reads as a number or a formula, written otherwise than the one text of
    // its number or its formula's reading, reads as that; the lines on such a
    // cell quote it as written.
    static void ReadInputNumbers(int comType, NDataModelDataSet& input);
    // The same for the component's attributes, as the project's attribute
    // table gives them: each that its rule reads as a number or a formula
    // (an isolated footing's shortened-bar formula shown in its rows) reads
    // as that number's one text or that formula in the engine's reading.
    static void ReadAttributes(int comType, Method method, CParms& attributes);
    // Whether a value is a number, or numbers joined by + - * / and
    // parentheses: what a script works out the same whatever else it declares.
    static bool ReadsAsNumbers(const CString& value);

    // The component's values (parameters, input-row cells, shape parameters)
    // that hold a number of a larger magnitude than a result row may count
    // (CProjectReport::kLargestFigure), as Describe places them
    // ("parameter ln = \"2000000000\"") joined by ", "; empty when none. What a
    // length or count out of range was worked out from, as far as the values
    // themselves show it.
    static CString LargeValues(CBizDataAccess* access);

    // Refuses the component for a value its calculation read as a number that
    // is none (numbertext::TakeUnread). A value of a project-wide table's row,
    // or a rebar setting the component reads as it is, is the project's: named
    // once, by its row, with the components it stopped ("setting KZDJ
    // (rebar_setting row 27) = ..."); any other is the component's own ("KC =
    // \"NaN\": not a number").
    static void RefuseUnread(CBizDataAccess* access, const numbertext::Unread& unread);
    // Watches the component's values whose number has a fraction (its
    // parameters, the rebar settings it is handed among them, input-row cells
    // and shape parameters, each where the component keeps it and as the
    // calculation reads it): a reading of one as an integer marks it
    // (numbertext::WatchFractions), and the component is calculated again
    // with it written as that integer. A number the calculation worked out
    // itself is read from none of those places, whatever its number, and is
    // none of the component's values. true when it watches any.
    static bool WatchFractions(CBizDataAccess* access);

    // Gives a bar group's run its unit weight "GJBZ", by its grade "JB" and
    // diameter "d", as the project's unit weights give it (empty when they
    // give none). A bar they lack cannot be weighed, so it is reported
    // (kUnweighed) by every value of the component that writes such a bar,
    // nested ones in a table or a list of parameters at any depth included
    // ("input row 4, qtgj row 1, gj = ..."), or by the group's name "GJLB"
    // where no value shows it. A value may give a diameter the table lacks in
    // a whole text of its form: a blank typed inside "2C22" leaves "2C2 2",
    // two bars of diameter 2 in one row of two.
    static void AddUnitWeight(CBizDataAccess* access, CParms& run);
    // Where the bar of grade and diameter lies in a row of the unit weights
    // whose diameter or weight is no number, names that row as a setting is
    // ("setting weight (specific_gravity row 7) = "2 .98": not a number"),
    // which stops the component: true then.
    static bool NameUnreadWeight(const CString& grade, double diameter);
    // Whether a text writes a bar of the grade letter and diameter: "2C2 2"
    // writes C2, "G4C12" C12 alone (G4 is its prefix and count), "C10@150" C10.
    // Lower case reads as upper.
    static bool WritesBar(const CString& text, wchar_t grade, double diameter);

    // A parameter a rule of the component reads and the component leaves out
    // (its family's setting of the name stands in where there is one, so it
    // is not left out then) reads as an empty one: added to its list empty,
    // so that the runs are handed what an empty value hands them. One whose
    // empty value is refused stays out: the check refuses it where every type
    // of its rule's range reads it (readAlways), else the runs are told it
    // (CCalcReport::SetLeftOut, for this calculation alone): a run that reads
    // it is stopped by the read, which the engine notes, and RefuseLeftOutRead
    // names it.
    static void GiveLeftOut(CBizDataAccess* access);
    // After the runs: such a left-out parameter whose empty value is refused,
    // which a run read, is reported as not given, as the check reports it
    // where every type reads it, in one line (the run it stopped is no failed
    // run of its own); the number reported (each refuses the component).
    static int RefuseLeftOutRead(CBizDataAccess* access);
    // Checks every parameter, input-row cell, attribute and shape parameter of
    // the request's component; each value it cannot read is reported (Report). The number of
    // them that refuse the component (all but bar texts).
    // While a component is calculated, a value of a field whose codes are
    // whole numbers, whose number has a fraction and whose integer is one of
    // the codes ("23101.5"), passes for now: where the engine reads the field
    // as the integer of its number, the component is calculated again with
    // the value written so (WatchFractions).
    static int CheckComponent(CBizDataAccess* access);
    // After the runs: the number of such values of the last check that no
    // reading took as their integer (read: the values watched, as the runs
    // marked them), each reported as the check reports it when report is
    // set. Such a value is no code of its field: the component is refused, as
    // the check refuses it under a Strict.
    static int UntakenIntegers(const std::vector<numbertext::Fraction>& read, bool report);
    // While one made strict lives, the check lets no value pass for its integer.
    class Strict
    {
    public:
        explicit Strict(bool strict);
        ~Strict();
        Strict(const Strict&) = delete;
        Strict& operator=(const Strict&) = delete;

    private:
        bool m_before;
    };

    // The rule of a field for a type code, the one of the narrowest range; null
    // when the tables have none. Input fields match without regard to case.
    static const Rule* Find(int comType, Source source, const CString& field);

    // Whether a rule's condition holds: the other field's value (empty when
    // the component has none) is one of its codes.
    static bool Holds(const Rule& rule, const CString& otherValue);

    // Empty when the value reads as the kind; else what is wrong with it.
    static CString Problem(Kind kind, const CString& value, const wchar_t* detail, bool emptyMeans);
    // The same for a parameter no rule names, by its declared type: a number
    // or a formula must be one; a text holds anything.
    static CString ProblemOfType(const CParm& parm);
    // What a bounded kind says of a number worked out from a value (by the
    // check, a run or the engine), 0 up to rounding taken as 0
    // (numbertext::AboveZero, BelowZero): "not above 0" for kSize, "below 0"
    // for kNotNegative; null when the number keeps the bound or the kind has
    // none.
    static const wchar_t* BoundProblem(Kind kind, double workedOut);

    // The component being calculated, while one lives (the calculation entry
    // makes one): what is said of a value is said of the value it keeps.
    class Calculating
    {
    public:
        explicit Calculating(CBizDataAccess* access);
        ~Calculating();
        Calculating(const Calculating&) = delete;
        Calculating& operator=(const Calculating&) = delete;

    private:
        CBizDataAccess* m_before;
        numbertext::Calculation m_numbers;
    };
    // The component's access a Calculating holds now; null outside one.
    static CBizDataAccess* CalculatingAccess();

    // While the calculation reads an input value in the place of another
    // (a free end span's support bars read as its mid-span bars), a fault
    // found in it is the fault of the field that keeps it (row from 1), named
    // with the text kept there; ReadInOwnPlaces ends it, when the values are
    // back.
    static void ReadInPlaceOf(int row, const CString& field, const CString& keptField, const CString& keptText);
    static void ReadInOwnPlaces();

    // Reports a value the calculation cannot read: the component's input
    // error (CCalcReport) naming the field, the input row (from 1; 0 for a
    // parameter or an attribute) and the value, and a line of
    // "error_analyse.log". projectTable names the project-wide row a
    // parameter's value is kept in (a rebar setting the component does not
    // give itself, CAccessComponentsGjTable::IsProjectSetting): it is then a
    // project-wide error, "setting DJ3 (rebar_setting row 12) = ...", which a
    // host says once for all.
    static void Report(Source source, int row, const CString& field, const CString& value, const CString& problem,
                       const CString& projectTable = CString());
    // One fault, one line: the component's input error for a value a reader
    // cannot read, named where the component keeps the value and with the
    // text it keeps there, whatever the reader held. A parameter the
    // component keeps among its shape parameters is a shape parameter, one
    // taken from an attribute (CBizDataAccess::TakeFromAttribute) that
    // attribute; a
    // reader that held a piece of the text ("2B18/2B20" of
    // "2B16+2B18/2B20") or its upper-case form names the text as written,
    // the piece after the problem. Several items or rows reading one value
    // (or one piece of it), or giving several reasons, make one fault: the
    // first says it; another piece at fault is a fault of its own. A field
    // gives the way down to a text kept inside another value ("qtgj row 1,
    // gj", NestedField). false when the fault was named before. heldAsWritten,
    // where given, gets what the reader held as the project holds it: the
    // kept text where value is the calculation's reading of it, else value.
    static bool AddFault(Source source, int row, const CString& field, const CString& value, const CString& problem,
                         CString* heldAsWritten = nullptr);
    // A code its reader picks a rule or a script by and finds none for: the
    // bar would be lost without a word, so it is reported (kNoRule). An empty
    // code and 0 keep the verdict the check gave them: nothing is said. 1
    // when it was reported.
    static int ReportNoRule(Source source, int row, const CString& field, const CString& code);
    // Names the parts of a value that its item's notation writes and the item
    // leaves unread (tavrin::SettleParts), each a line of the component's
    // report that neither fails nor passes it: "parameter kj =
    // "A6@100/200(2)": the second spacing 200 is not read by this item".
    static void NameUnread(Source source, int row, const CString& field, const CString& value,
                           const std::vector<CString>& parts);
    // The same for a value a check found where a CRegularExp::Checked says
    // (a parameter, or the input field of the 0-based row).
    static void NameUnread(const CRegularExp::Checked& where, int row, const std::vector<CString>& parts);
    // The host's words for such a value: "input row 2, KC = "NaN": not a
    // number", "parameter A = ...", "attribute length = ..." (a long value cut).
    static CString Describe(Source source, int row, const CString& field, const CString& value, const CString& problem);
};
