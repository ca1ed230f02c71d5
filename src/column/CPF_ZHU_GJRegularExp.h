#pragma once
// Column stirrup notation ("KJ", joint-core "jdygj"): an optional "L", grade
// and diameter, "@" or "-", a spacing and an optional "/" second spacing.
#include "common/CRegularExp.h"
#include "platform/mfc/CStringArray.h"

class CBizContext;

class CPF_ZHU_GJRegularExp : public CRegularExp
{
public:
    explicit CPF_ZHU_GJRegularExp(CBizContext* context);
    ~CPF_ZHU_GJRegularExp() override;

    // 1 when the row's "KJ" text is empty or matches, else 0.
    int Check(int row) override;
    Checked GetChecked(int row) override;

    CString GetKJText(int row);
    CString GetJdygjText(int row);
    // 0 when the text matches the stirrup pattern, else -1.
    int Match(const CString& text) const;
    // Appends the row's whole "KJ" text when it matches.
    void SplitKJ(int row, CStringArray& out);
    void SplitKJ(int row, CStringArray& out, int /*unused*/) { SplitKJ(row, out); }
    // Appends the row's "jdygj" text as it stands.
    void SplitJdygj(int row, CStringArray& out);
    void SplitJdygj(int row, CStringArray& out, int /*unused*/) { SplitJdygj(row, out); }
    // 1 when the row has a "KJ" text.
    int HasKJ(int row);

    static const CString kPattern;

protected:
    CStringArray m_patterns;
};
