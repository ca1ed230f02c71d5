#pragma once
// Bar-text parsers of the wizard and graphic calculations: one bar text (count,
// grade letter, diameter and, by notation, spacings, a secondary-beam width or
// a count factor) into named parameters a rule script reads. The parsers are
// static; callers keep an object on the stack around them all the same.
#include "common/BarTextParts.h"
#include "common/CRegularExp.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvWhat.h"

class CXDF_RegularExp : public CRegularExp
{
public:
    CXDF_RegularExp();
    ~CXDF_RegularExp() override;

    // Every row is acceptable to these parsers.
    int Check(int row) override;

    // The notation forms 1 to 8 of the rebar-item step; 1 when the form's
    // notation takes the whole text (blanks around its separators and at its
    // ends aside), 0 for any other text: a text read in part is another bar.
    // Only form 4 takes a second spacing ("/200") and legs ("(2)", "(4-1)").
    static int ParseBarSpec(CString text, CParms* parms);          // 1
    static int ParsePrefixedBarSpec(CString text, CParms* parms);  // 2
    static int ParseHangerBarSpec(CString text, CParms* parms);    // 3
    static int ParseStirrupSpec(CString text, CParms* parms);      // 4
    static int ParsePrefixedBarSpec2(CString text, CParms* parms); // 5
    static int ParseTwoSpacingSpec(CString text, CParms* parms);   // 6
    static int ParseBarSpec2(CString text, CParms* parms);         // 7
    static int ParseBarSpecScaled(CString text, CParms* parms);    // 8

    // Form 1 of bars laid at a spacing.
    static constexpr tavrin::ItemForm kSpacedForm{1, true};
    // The form of an item of an item table: its stirrups (a rebar name that
    // names them, "箍筋") read by a plain count-and-spacing form (1, 7) have
    // no count but the one their text gives or its spacing makes.
    static tavrin::ItemForm ItemRowForm(tavrin::ItemForm form, const CString& name);

    // The parser of a form (1 to 8); any other form parses as 1.
    static int ParseByForm(tavrin::ItemForm form, const CString& text, CParms* parms);
    // Of a text the form reads whole, why its item cannot take it (a spacing
    // the item needs and the text lacks); "" when it can, or the form does not
    // read the text at all. The parts the form's notation writes and drops
    // (a mark in forms 2, 3, 5, the legs in form 4) go to named.
    static CString SettlePart(tavrin::ItemForm form, const CString& text, std::vector<CString>* named = nullptr);
    // What the items of a form read of a bar text.
    static tavrin::BarReading FormReading(tavrin::ItemForm form);
    // The second spacing and legs ending a text that the form reads only
    // without them ("/200(2)" of "C10@150/200(2)" in form 1); "" otherwise.
    static CString UnreadTail(tavrin::ItemForm form, const CString& text);
    // The same for a text read whole by a pattern of its own.
    static CString UnreadTail(const CString& wholePattern, const CString& text);
    // A number would reach the pattern's overload as a one-character text.
    static CString UnreadTail(int, const CString&) = delete;
    // The first bar of a form anywhere in a text whose bars are read whole by
    // their own items: the anchorage, diameter or count another value is
    // worked out from ("2C22+2C20" anchors by its 2C22, "A8@100(4-1)" by A8).
    static int ParseFirstByForm(tavrin::ItemForm form, const CString& text, CParms* parms);

    // Kept for completeness; no form selects them. They too take the whole text.
    static int ParseCountBar(CString text, CParms* parms);
    static int ParseMultiRowBars(CString text, CParms* parms);
    static int ParseRowCounts(CString text, CParms* parms);
    // The groups of a bar text that the pattern takes whole (blanks around its
    // separators and at its ends aside): a text read in part (a letter O for
    // a zero, a comma, an exponent, a decimal count, a word after it) would
    // give some other bar, so it is not read at all. 1 when it is read.
    static int ReadWhole(const CString& pattern, const CString& text, CQvWhat& what, int flags = 0);
    // The text without the blanks a user may put around the notation's
    // separators and at its ends (" A6@150(2) ", "C10 @ 150"): every bar text
    // of the wizard and the drawn members is read so.
    static CString WithoutLooseBlanks(const CString& text);
    // 1 when the whole text matches the pattern.
    static int IsMatch(const CString& pattern, const CString& text);
};
