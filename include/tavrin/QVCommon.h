#pragma once
// The module's shared free functions: text splitting, number tests, formula
// rewriting, file and log writing, dumps for the calculation-input log, and the
// numbered timing clocks. Everything here is stateless except the clock table.
#include "tavrin/TavrinApi.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

class CParms;
class NDataModelDataSet;

namespace QVCommon {

// ---- texts -------------------------------------------------------------------

// Appends the pieces of text between separators to out (never cleared; empty
// pieces kept, also after a trailing separator). 0 for an empty text, else 1.
TAVRIN_API int Split(const CString& text, const CString& separator, CStringArray& out);
// Clears out and splits at one character; a trailing separator gives no empty
// last piece, a separator in first place means no split at all. Returns the count.
TAVRIN_API int SplitCString(const CString& text, CStringArray& out, const wchar_t& separator);
// 1 for a plain decimal number: -?(0|0\.\d+|[1-9][0-9]*(\.[0-9]*)?) .
TAVRIN_API int IsNumeric(const CString& text);
// Replaces whole-word occurrences of what (word characters: ASCII letters, "_", ".").
TAVRIN_API void ReplaceJSGS(CString& text, const CString& what, const CString& with);
// A figure's length formula as the calculation reads it: in the engine's
// reading (qvcommon::ReadArithmeticFormula: "+010*LW" is "10*LW") where it is
// arithmetic, and with "Math." in front of the bare JScript math names (PI sin
// cos tan ctan sqrt).
TAVRIN_API CString NormalizeFormula(const CString& formula);
// Puts a figure parameter's value into the length formula where its name
// stands whole (qvcommon::ReplaceWholeName: the "H" of "H1" is not H): in the
// engine's reading, and in brackets unless it is a number of 0 or more, so
// that "2*L" with L = "La+15*d" is 2*(La+15*d) and "a/L" with L = "2*3" is
// a/(2*3). Answers the value in that reading, without the brackets.
TAVRIN_API CString PutFigureValue(CString& formula, const CString& name, const CString& value);
// Arithmetic value of an expression text; 0 for a null pointer or a malformed text.
TAVRIN_API double Calstr(const wchar_t* expression);
// What an expression the engine works out itself comes to (value): what
// qvcommon::Calc reads, and what it cannot read as a run works it out
// (CMacroImpManager::EvalAsRun: "Math.max(100,50)", "ceilCount(1000/6)").
// "" for a finite number; else what is wrong with it, in the words of the
// runs' judgement: "not a finite number", "not a number", or where it reads
// names a run is handed (runValues) "the engine cannot work out X where it
// works the value out itself". A null or blank expression is no number.
TAVRIN_API CString WorkOut(const wchar_t* expression, double& value, const CParms* runValues = nullptr);
// A length the engine works out itself, not a rule-script run, from a value
// of the component (expression: its text with the calculation's numbers put
// in, each one term (PutFigureValue); what and written: the value's field and
// its text as the component holds it; row: the input row that holds it, from
// 1, or 0 for a parameter or setting). A text the evaluator cannot read is
// worked out as a run works it out (CMacroImpManager::EvalAsRun:
// "Math.max(100,50)"), never read as 0. One that works out to no finite
// number ("1/0", "Ln/0", "max(1,0/0)"), beyond the int range it is held in,
// or with belowZero below 0 as the calculation keeps it
// (numbertext::BelowZero), is noted (numbertext::Note), which stops the
// component; so is one no run can work out either ("not a number"), or one
// of names a run is handed (runValues: those names) that the engine has not.
// 0 stands in for it, only so that the calculation can run to its end.
TAVRIN_API double WorkedOutLength(const wchar_t* expression, const wchar_t* what, const wchar_t* written,
                                  bool belowZero = true, const CParms* runValues = nullptr, int row = 0);
// Value of parameter name after substituting the listed parameters into its
// text, to 3 decimals: each value, in the order listed, for every place its
// name is written, as plain text ("bb+1" with b = 3 is 33+1); where that text
// does not read ("-BG" with BG = -0.45), each value as one quantity in brackets.
TAVRIN_API double CSToD(CParms& parms, CString name, CStringArray& variables);
TAVRIN_API CString DToCS(double value);
// The first length bytes of a text in the system ANSI code page; "" for a null pointer.
TAVRIN_API CString A2CStr(const char* text, long length);
// "其它钢筋" becomes "其它箍筋" when the figure is a stirrup figure.
TAVRIN_API CString GetGjName(const CString& name, const CString& figure);
TAVRIN_API CString GetGjName(const CString& name, const int& figure);

// ---- files -------------------------------------------------------------------

TAVRIN_API int IsFileExists(const wchar_t* path);
TAVRIN_API int IsFileReadOnly(const wchar_t* path);
TAVRIN_API int SetFileReadOnly(const wchar_t* path, int readOnly);
TAVRIN_API int RemoveFile(const wchar_t* path);
// Whole file in the ANSI code page (up to the first zero byte). File errors give 0.
TAVRIN_API int GetFileContent(const wchar_t* path, CString& text);
// Whole file, UTF-16LE when it starts with FF FE, else ANSI. File errors after
// opening reach the caller as CFileException.
TAVRIN_API int File2CString(CString& text, const wchar_t* path);
TAVRIN_API int SaveFileContent(const wchar_t* path, const CString& text);
// The module's only log writer: writes only while the calculation-log switch is
// "1"; with the switch off it returns 1 and touches nothing.
TAVRIN_API int AppendFileContent(const wchar_t* path, const CString& text);
// The same for a text whose head is already in the ANSI code page (a head that
// many appends share, converted once): the head's bytes, then the text.
TAVRIN_API int AppendFileContent(const wchar_t* path, const std::string& ansiHead, const wchar_t* text, size_t length);

// ---- dated logs and dumps ----------------------------------------------------

// Appends "%Y.%#m.%d  %H:%M\r\n" + message to file.
TAVRIN_API void PrintErrMsg(const CString& file, const CString& message);
// Appends "\r\n\t\tTime：%Y.%#m.%d  %H:%M\r\n" + message to <system data>\CalAnalyse.log.
TAVRIN_API void PrintCalAnalyse(const CString& message);
TAVRIN_API CString GetContentFrom(NDataModelDataSet* dataSet);
TAVRIN_API CString GetContentFrom(CParms* parms);

// ---- settings files and data sets -------------------------------------------

// 1 unless the value read is "error" (the default for a missing key).
TAVRIN_API int ReadIniFileInfo(CString section, CString key, CString& value, CString file);
TAVRIN_API int WriteIniFileInfo(CString section, CString key, CString value, CString file);
// Sort the data set by field and binary-search it: the answer + 1, or -1 when absent.
TAVRIN_API int FindInt_DataSet(NDataModelDataSet* dataSet, CString field, int value);
TAVRIN_API int FindString_DataSet(NDataModelDataSet* dataSet, CString field, CString value);

// ---- trace hooks (produce nothing) ------------------------------------------

TAVRIN_API void QvTraceDebug(const wchar_t* format, ...);
TAVRIN_API void TraceStringArray(const CStringArray& items);
TAVRIN_API void TraceDataSet(NDataModelDataSet* dataSet);
TAVRIN_API void TraceCParms(CParms* parms);

// ---- timing clocks -----------------------------------------------------------

// One accumulating stopwatch; owned by the process-wide clock table.
struct ClockInfo_
{
    int start = 0;   // 32-bit tick count at the last start
    int sum = 0;     // milliseconds of all start-stop pairs
    CString name;
};

// Starts clock id, creating it on first use; an empty name keeps the earlier one.
TAVRIN_API void BeginClock(int id, const CString& name);
// Adds the time since the last start to the sum; an unknown id is ignored.
TAVRIN_API void EndClock(int id);
// Appends "clock[%d]'s sum is (%d) \t%s \r\n" to <system data>\macrolist.log.
TAVRIN_API void ShowClockInterval(int id);
// Appends the lines of all clocks in one write.
TAVRIN_API void ShowAllClock();
// Frees every clock; a later start begins again from 0.
TAVRIN_API void ReleaseAllClock();

} // namespace QVCommon
