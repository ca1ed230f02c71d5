#pragma once
// Notation reading shared by the irregular slab and raft parsers: a row's bar
// text "gjxx" is accepted when it matches one of the parser's patterns as a
// whole, and an accepted text is one bar item.
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_YIXING;

class CPF_YIXING_RegularExp : public CRegularExp
{
public:
    explicit CPF_YIXING_RegularExp(CBizContext_PF_YIXING* context);
    ~CPF_YIXING_RegularExp() override;

    // The row's "gjxx"; "" for a row outside the rows.
    CString GetText(int row);
    Checked GetChecked(int row) override;
    // Index of the first pattern matching the whole text; -1 for none.
    int Match(const CString& text);
    // Appends the row's whole text once when a pattern matches it.
    void Split(int row, int position, CStringArray& items);

protected:
    // 1 when the text is "" (or, with zeroPasses, "0") or a whole match.
    int CheckText(const CString& text, bool zeroPasses);

    CBizContext_PF_YIXING* m_pContext;
    CStringArray m_patterns;
};
