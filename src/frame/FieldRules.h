#pragma once
// What the fields of each family hold (sizes, selector codes, bar texts,
// formulas, data tables): the rows CFieldCheck walks.
#include <cstddef>
#include "frame/CFieldCheck.h"

namespace fieldrules {

// The table's rows, in no particular order (CFieldCheck::Find picks the
// narrowest range among the rows of a field).
const CFieldCheck::Rule* Rows(size_t& count);

// Whether a type, in a method, calculates from input rows and gives a
// component without any no meaning: such a component is refused, never
// passed as calculated with no rows.
bool NeedsRows(int comType, CFieldCheck::Method method);

// Whether a pattern of the table takes whole numbers only (the codes a
// reader compares with numbers): such a value is a number to the scripts.
bool IsWholeNumberPattern(const wchar_t* pattern);

// Whether a code rule's codes are the concrete grades: a value is one where
// it is in the grade's form (numbertext::CodeForm::Grade), which lists them.
bool IsGradeCodes(const wchar_t* codes);

// Whether a pattern of the table writes lengths (a support's parts, wall
// pieces, net lengths, bends), unsigned: a value that would be in its form
// without the "-" before a number is a length below 0, and named so, as a
// negative number of a length's field is.
bool IsLengthPattern(const wchar_t* pattern);

// Whether a rule's detail is the names of an arithmetic formula (an anchorage
// setting, a beam's extension length), joined by "|", in place of a pattern:
// such a value is a formula that the calculation, or a rule script, works
// out, read by the one formula reader, its calls of max and min alone.
bool IsArithmeticPattern(const wchar_t* pattern);

// Whether a formula rule's detail says its formulas go through the formula
// conversion (CBizContext::ConvertFormula) before they are worked out: "%",
// max(, min(, LaE(La), LaE, La and Ln are then read as it reads them.
bool IsConverted(const wchar_t* detail);

// Whether a net length's text (an irregular slab's or raft's "bzjc"), blanks
// at its ends aside, is the words its rule takes in place of a number: the
// length is left to the calculation. Such a text is a code, never a number's
// text, and its readers take it for a length of 0.
bool LeavesNetLength(const CString& text);

// Whether a pattern of the table takes numbers joined by "|" (hook factors,
// which the calculation puts into the hook formulas it hands on).
bool IsNumberListPattern(const wchar_t* pattern);

// Whether a parameter's name is a field the table holds as a formula (kFormula,
// kFormulaList, kFormulaOrList, a beam's extension-length pattern) in any
// range: each such formula gives a length (a lap, an end, extension, bend or
// anchorage length, a zone, a width, a distance), which no run may be handed
// below 0 or as no finite number. The anchorage settings are not among them:
// the anchorage rule takes its floor for a value below it.
// nameHash: the name's CParm::HashName.
bool IsLengthFormula(size_t nameHash, const CString& name);

} // namespace fieldrules
