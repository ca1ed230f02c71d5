#pragma once
// Base of every notation parser: the object the parser reads its texts from,
// the one check each parser answers, and the common bar-item reader.
#include "platform/mfc/CString.h"

class CRegularExp
{
public:
    // source: the context or parameter list the derived parser reads; not owned.
    explicit CRegularExp(void* source);
    virtual ~CRegularExp();

    // 1 when the notation of the 0-based row or span is acceptable, else 0.
    virtual int Check(int row) = 0;

    // Where the text Check reads for a row lies, so that a refused text is
    // reported with its field and value: the field (a component parameter
    // when parameter is set, else the row's input field) and the text. No
    // field from a parser that does not say.
    struct Checked
    {
        CString field;
        CString text;
        bool parameter = false;
    };
    virtual Checked GetChecked(int row);

    // Reads one bar item "[count]<grade A-G><diameter>" such as 4C25 or 2A6.5.
    // 1 and the outputs on a match (count 1 when not written); 0 and the
    // outputs untouched otherwise.
    int ParseBarSpec(CString text, int& count, CString& grade, CString& diameter);

    // 1 when every run of digits in the text is a number an int holds; the
    // checks reject a text whose counts or lengths would not.
    static int NumbersFitInt(const CString& text);

    // The row-count form writes its bars, a blank, and the count of each row
    // ("6C25 2/4", a row entry may be "(-2)"), then perhaps a blank and lengths.
    // 1 when the rows take every bar written, each row at least one: a slip
    // such as "4C2 5" is no text of the form, never a row of other bars.
    static int RowCountsAddUp(const CString& text);

protected:
    void* m_pSource;
};
