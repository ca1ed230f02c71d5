#pragma once
// Erection bars in a span's top mid-span text ("SBKZGJ"): the items written in
// parentheses, such as (2C12) in 2C25+(2C12), row by row ("/" between rows).
#include "beam/CPF_LIANG_AuxBarRegularExp.h"

class CPF_LIANG_JLJRegularExp : public CPF_LIANG_AuxBarRegularExp
{
public:
    explicit CPF_LIANG_JLJRegularExp(CBizContext_PF_LIANG* context);

    // Pattern 0 (rows written out) and pattern 1 (one item with row counts).
    void AddPatterns();
    // One of the patterns, and numbers that fit an int.
    int Check(int span) override;
    // -1 when the check fails; 0 for an empty text or one without "("; else
    // the number of rows.
    int GetRowCount(int span);
    // The parenthesised items of row number row (from 1); nothing for the
    // row-count form, which holds no erection bars.
    void GetRowItems(int span, int row, CStringArray& out);
};
