#pragma once
// Longitudinal-bar notation of a column floor ("bbzbj"): the check of a row's
// text and its split into bar items, one item per future cell. The H-side,
// corner and all-bar parsers read another field and may split differently.
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext;

class CPF_ZHU_BZJRegularExp : public CRegularExp
{
public:
    // context: the column context whose rows are read; not owned.
    explicit CPF_ZHU_BZJRegularExp(CBizContext* context);
    ~CPF_ZHU_BZJRegularExp() override;

    // 1 when the row's text is empty or matches one of the patterns (and no
    // count or diameter has more than four digits), else 0.
    int Check(int row) override;
    // The field the parser reads ("bbzbj" here).
    virtual const wchar_t* GetField() const;
    // The row's text of that field; empty for a row outside the column.
    CString GetText(int row);
    Checked GetChecked(int row) override;

    // Index of the first pattern the whole text matches, -1 when none does.
    int Match(const CString& text) const;
    // Appends the items of the row's text by the pattern it matches.
    virtual void Split(int row, CStringArray& out);

    // Pattern 0: every item carries the text's leading "#", if any.
    static void SplitPrefixed(const CString& text, CStringArray& out);
    // Pattern 1: the items as written between the "+".
    static void SplitPlus(const CString& text, CStringArray& out);
    // Pattern 2: the items before the bracket, then the bracketed core items.
    static void SplitWithCore(const CString& text, CStringArray& out);
    // "(a+b)" gives "(a)" and "(b)": the brackets mark core-column items.
    static void SplitCoreGroup(const CString& text, CStringArray& out);

    // The three patterns in the order they are tried.
    static const CString kPatterns[3];

protected:
    CBizContext* Context() const;
    // The split of the corner and all-bar parsers: a leading "#" stays on
    // the first item only.
    void SplitKeepingPrefixes(int row, CStringArray& out);

public:
    // The row's value of field, or empty for a row outside the column.
    static CString ReadRowText(CBizContext* context, int row, const wchar_t* field);

protected:

    CStringArray m_patterns;
};
