#pragma once
// Notation parser of a wall span's bar text "GJXX": a text is acceptable when
// it is empty, "0", or matches one of the four wall patterns as a whole.
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_JLQ;

class CJLQ_CRegularExp : public CRegularExp
{
public:
    explicit CJLQ_CRegularExp(CBizContext_JLQ* context);
    ~CJLQ_CRegularExp() override;

    // 1 when the span's text is empty, "0" or a whole match of a pattern.
    int Check(int span) override;
    // The span's "GJXX"; empty for a span outside the rows.
    CString GetText(int span);
    Checked GetChecked(int span) override;
    // Index (0 to 3) of the first pattern matching the whole text; -1 for none.
    int Match(const CString& text);
    // Appends the span's whole text when a pattern matches it.
    void Split(int span, int unused, CStringArray& items);

    // The four wall patterns, in order: bar, prefixed bar, two spacings, ties.
    static const CString& Pattern(int i);

protected:
    void InitPatterns();

    CBizContext_JLQ* m_pContext;
    CStringArray m_patterns;
};
