#pragma once
// Parser of the beam stirrup notation: a span's "KJ" text, a special section's
// "HLFJJ" text and the bar text of an other-stirrup row. Four forms, each
// matched against the whole text, without blanks:
//   0 spacing form     [n]C10@100[(4[-2])][/200[(4[-2])]]    ("-" may stand for "@")
//   1 "+" form         C10@100(4)+C10@200(2)
//   2 three-zone form  13C10@100/8C10@150/C10@200[(4)]        (one bar in all zones)
//   3 count form       20C10                                  (a whole count: "4.5C16" is no stirrup)
// A text whose spacing, leg count or count-form count is 0, or with a number
// beyond an int, is rejected as well: the count scripts divide by the spacing,
// zero legs make no piece, and such numbers would not convert.
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_LIANG;

class CPF_LIANG_GJRegularExp : public CRegularExp
{
public:
    enum Form
    {
        SpacingForm = 0,
        PlusForm = 1,
        ThreeZoneForm = 2,
        CountForm = 3
    };

    // One stirrup item as numbers.
    struct Item
    {
        int count = 0;      // leading count; 0 = not given
        CString grade;      // A to G
        CString diameter;   // as written, e.g. 10 or 6.5
        int spacing = 0;
        int legs = 2;
        int legsType = 0;
    };

    explicit CPF_LIANG_GJRegularExp(CBizContext_PF_LIANG* context);
    ~CPF_LIANG_GJRegularExp() override;

    // Fills the four pattern texts in the order of Form.
    void AddPatterns();
    // The span's "KJ" text; "" outside the beam.
    CString GetSpanText(int span);
    // 1 when the span's text is empty or acceptable.
    int Check(int span) override;
    Checked GetChecked(int span) override;
    // The form the whole text is written in; -1 when none fits.
    int GetPatternIndex(const CString& text) const;
    // Appends the span's text when it is acceptable (one item at most).
    void GetItems(int span, CStringArray& items);

    // One item: [n]C10@100(4-2), "-" or blanks and "-" for "@"; 0 when it
    // does not match (the item keeps its defaults).
    static int ParseItem(const CString& text, Item& item);
    // A count-form text: count, grade, diameter; 0 when no match.
    static int ParseCountItem(const CString& text, Item& item);

    // The four pattern texts, in the order of Form.
    static const wchar_t* const kPatterns[4];

private:
    CStringArray m_Patterns;
};
