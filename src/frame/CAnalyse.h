#pragma once
// Root of every rebar analysis: holds the message of the last failed notation check.
#include "common/CRegularExp.h"
#include "platform/mfc/CString.h"

class CAnalyse
{
public:
    CAnalyse();
    virtual ~CAnalyse();

    // Stores the message and appends "\r\n" + message to "error_analyse.log" in
    // the current folder, whatever the calculation-log switch says.
    void SetErrorInfo(const CString& message);
    // The same for the text a parser refused in the 0-based row or span: the
    // host is told its field and value as well as the message. A log head
    // (the component as the logs name it) goes before the message, with ":",
    // in the stored text and the log line only: the host's line names the
    // component already.
    void SetErrorInfo(const CString& message, const CRegularExp::Checked& where, int row,
                      const CString& logHead = CString());
    // The same with the message of a format whose first number is the row or
    // span: given its 0-based index, numbered as the input rows are.
    void SetRowErrorInfo(const wchar_t* format, const CRegularExp::Checked& where, int row,
                         const CString& logHead = CString())
    {
        SetErrorInfo(RowMessage(format, row), where, row, logHead);
    }

    // A message about the row or span of a 0-based index, which it names by
    // the number of its input row (from 1); further values follow the number.
    template <class... More>
    static CString RowMessage(const wchar_t* format, int index, More... more)
    {
        CString message;
        message.Format(format, index + 1, more...);
        return message;
    }

    // Reads up to 8 "flag;value" entries separated by "|": values[i] the value,
    // names[i] the flag number to 3 decimals, masks[0] and masks[1] the bits
    // (1, 2, 4, 8) of the entries 0-3 and 4-7 whose flag is not 0. Entries the
    // text does not give leave names and values as the caller preset them.
    static void ParseFlagValues(const CString& text, int masks[2], double names[8], double values[8]);

    // Drivers and derived analyses read the message directly.
    CString m_strErrorInfo;
};
