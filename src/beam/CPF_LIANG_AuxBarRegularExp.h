#pragma once
// What the notation parsers of the beam's auxiliary bars share: the span's text
// from the kind's input column, the kind's whole-text patterns and the check.
// A kind's parser fills its patterns in its constructor (AddPatterns) and says
// how a text splits into items (GetItems).
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_LIANG;

class CPF_LIANG_AuxBarRegularExp : public CRegularExp
{
public:
    // column: the kind's input column of a span, such as "DJ".
    CPF_LIANG_AuxBarRegularExp(CBizContext_PF_LIANG* context, const wchar_t* column);
    ~CPF_LIANG_AuxBarRegularExp() override;

    // The span's text; "" for a span outside the beam.
    CString GetSpanText(int span);
    // 1 when the span's text is empty or matches one of the patterns as a whole.
    int Check(int span) override;
    Checked GetChecked(int span) override;
    // Index of the first pattern that matches the whole text; -1 when none.
    int GetPatternIndex(const CString& text) const;
    // Appends the span's items; the base appends the whole text when it matches.
    virtual void GetItems(int span, CStringArray& items);

    CBizContext_PF_LIANG* GetContext() const { return static_cast<CBizContext_PF_LIANG*>(m_pSource); }

protected:
    CStringArray m_Patterns;
    const wchar_t* m_column;
};
