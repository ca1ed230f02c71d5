#pragma once
// Bar-text parsers of the wizard and graphic calculations: one bar text (count,
// grade letter, diameter and, by notation, spacings, a secondary-beam width or
// a count factor) into named parameters a rule script reads. The parsers are
// static; callers keep an object on the stack around them all the same.
#include "common/CRegularExp.h"
#include "platform/base/CParms.h"

class CXDF_RegularExp : public CRegularExp
{
public:
    CXDF_RegularExp();
    ~CXDF_RegularExp() override;

    // Every row is acceptable to these parsers.
    int Check(int row) override;

    // The notation forms 1 to 8 of the rebar-item step; 1 on a match.
    static int ParseBarSpec(CString text, CParms* parms);          // 1
    static int ParsePrefixedBarSpec(CString text, CParms* parms);  // 2
    static int ParseHangerBarSpec(CString text, CParms* parms);    // 3
    static int ParseStirrupSpec(CString text, CParms* parms);      // 4
    static int ParsePrefixedBarSpec2(CString text, CParms* parms); // 5
    static int ParseTwoSpacingSpec(CString text, CParms* parms);   // 6
    static int ParseBarSpec2(CString text, CParms* parms);         // 7
    static int ParseBarSpecScaled(CString text, CParms* parms);    // 8

    // The parser of a form (1 to 8); any other form parses as 1.
    static int ParseByForm(int form, const CString& text, CParms* parms);

    // Kept for completeness; no form selects them.
    static int ParseCountBar(CString text, CParms* parms);
    static int ParseMultiRowBars(CString text, CParms* parms);
    static int ParseRowCounts(CString text, CParms* parms);
    // 1 when the whole text matches the pattern.
    static int IsMatch(const CString& pattern, const CString& text);
};
