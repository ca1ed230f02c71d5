// QVCommon: evaluation, files, the module's log writer, dated logs, dumps,
// settings files, data-set search and the trace hooks.
#include "platform/mfc/Blanks.h"
#include "tavrin/QVCommon.h"
#include "tavrin/CLogFileContent.h"
#include "common/ModuleHandle.h"
#include "macro/CMacroImpManager.h"

#include <climits>
#include <cmath>
#include <cstring>
#include <cwchar>

#include "platform/base/CParms.h"
#include "platform/base/QvMfcFun.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/os/CodePage.h"
#include "platform/os/OsFile.h"
#include "platform/os/OsTime.h"
#include "platform/steel/CAccessSteeldiagramTable.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

// The text of a byte buffer up to its first zero byte, from the ANSI code page.
CString AnsiText(const std::string& bytes)
{
    const size_t n = std::strlen(bytes.c_str());   // stops at the first zero byte
    return CString(CodePage::AnsiToWide(bytes.data(), n < bytes.size() ? n : bytes.size()));
}

} // namespace

namespace QVCommon {

// ---- evaluation -------------------------------------------------------------

double Calstr(const wchar_t* expression)
{
    if (!expression)
        return 0.0;
    return qvcommon::Calc(expression);
}

namespace {

const wchar_t kNotFinite[] = L"not a finite number";

// What a formula the evaluator cannot read works out to as a run works it
// out (value set): "" for a number, else what is wrong with it. A formula
// of names the component's runs have and the engine does not put in here
// (runValues) says so, as the runs work it out; any other is no number, as
// the runs' judgement names a formula of what no run has.
CString AsRunsWorkItOut(const wchar_t* expression, double& value, const CParms* runValues)
{
    CString worked;
    if (CMacroImpManager::Instance()->EvalAsRun(expression, worked))
        return numbertext::ReadWhole(worked.GetString(), value) && std::isfinite(value) ? CString() : CString(kNotFinite);
    CStringArray names;
    if (!runValues || !qvcommon::IsArithmeticFormula(CString(expression), names, true) || names.IsEmpty())
        return L"not a number";
    for (const CString& name : names)
        if (!runValues->GetParm(name)) return L"not a number";
    return L"the engine cannot work out " + names[0] + L" where it works the value out itself";
}

} // namespace

CString WorkOut(const wchar_t* expression, double& value, const CParms* runValues)
{
    if (!expression) return L"not a number";
    switch (qvcommon::EvaluateTold(expression, value)) {
    case qvcommon::Evaluation::Value: return CString();
    case qvcommon::Evaluation::NotFinite: return kNotFinite;
    case qvcommon::Evaluation::Malformed: break;
    }
    return AsRunsWorkItOut(expression, value, runValues);
}

double WorkedOutLength(const wchar_t* expression, const wchar_t* what, const wchar_t* written, bool belowZero,
                       const CParms* runValues, int row)
{
    // A blank formula stands for 0, as it does to the runs.
    if (!expression || blanks::IsBlankText(expression)) return 0.0;
    double value = 0;
    CString problem = WorkOut(expression, value, runValues);
    if (problem.IsEmpty() && belowZero && numbertext::BelowZero(value)) problem = L"below 0";
    // Held in an int, a length beyond its range would be another length.
    if (problem.IsEmpty() && !(std::trunc(value) >= INT_MIN && std::trunc(value) <= INT_MAX)) problem = L"out of range";
    if (problem.IsEmpty()) return value;
    if (row > 0)
        numbertext::NoteAt(written, what, row, problem.GetString());
    else
        numbertext::Note(written, what, nullptr, problem.GetString());
    return 0.0;
}

namespace {

// The formula with the value of each listed parameter (nothing for one the
// list lacks or a blank one) for every place its name is written, in the
// order listed; bracketed, each value one quantity.
CString Substitute(const CString& formula, CParms& parms, CStringArray& variables, bool bracketed)
{
    CString text = formula;
    for (const CString& variable : variables) {
        const CParm* other = parms.GetParm(variable);
        const CString value = other ? other->GetParmValue() : CString();
        if (blanks::IsBlankText(value.GetString()))
            text.Replace(variable, L"");
        else
            text.Replace(variable, bracketed ? L"(" + value + L")" : value);
    }
    return text;
}

} // namespace

double CSToD(CParms& parms, CString name, CStringArray& variables)
{
    const CParm* parm = parms.GetParm(name);
    if (!parm)
        return 0.0;
    // Each value goes in for every place its name is written, as plain text:
    // "bb+1" with b = 3 is "33+1". Where that text does not read ("-BG" of
    // "-0.45" is the "--0.45" the one formula reader refuses), each value goes
    // in as one quantity instead: "-(-0.45)".
    const CString& formula = parm->GetParmValue();
    CString text = Substitute(formula, parms, variables, false);
    if (!qvcommon::IsArithmeticFormula(text)) text = Substitute(formula, parms, variables, true);
    // Rounded to the decimals a figure is kept with; a value that is no
    // finite number has none and stays as it is.
    const double value = Calstr(text);
    if (!std::isfinite(value)) return value;
    CString rounded;
    rounded.Format(L"%.3f", value);
    double read = value;
    numbertext::ReadWhole(rounded, read, numbertext::Form::Decimal);
    return read;
}

CString DToCS(double value)
{
    CString s;
    s.Format(L"%.3f", value);
    return s;
}

CString A2CStr(const char* text, long length)
{
    if (!text)
        return CString();
    // A negative length stands for a zero-terminated text, as the code-page
    // conversion of the original platform reads it.
    const size_t n = length < 0 ? std::strlen(text) : static_cast<size_t>(length);
    return CString(CodePage::AnsiToWide(text, n));
}

CString GetGjName(const CString& name, const CString& figure)
{
    CString result = name;
    static const wchar_t kOther[] = L"其它钢筋";
    // Ask the steel service only when there is something to rename.
    if (result.Find(kOther) >= 0 && CAccessSteeldiagramTable::Instance()->IsGj(figure))
        result.Replace(kOther, L"其它箍筋");
    return result;
}

CString GetGjName(const CString& name, const int& figure)
{
    CString text;
    text.Format(L"%d", figure);
    return GetGjName(name, text);
}

// ---- files ------------------------------------------------------------------

int IsFileExists(const wchar_t* path)
{
    return path ? OsFile::Exists(path) : 0;
}

int IsFileReadOnly(const wchar_t* path)
{
    return path ? OsFile::IsReadOnly(path) : 0;
}

int SetFileReadOnly(const wchar_t* path, int readOnly)
{
    return path ? OsFile::SetReadOnly(path, readOnly) : 0;
}

int RemoveFile(const wchar_t* path)
{
    return path ? OsFile::Remove(path) : 0;
}

int GetFileContent(const wchar_t* path, CString& text)
{
    if (!path)
        return 0;
    std::string bytes;
    if (!OsFile::ReadAll(path, bytes))
        return 0;
    text = AnsiText(bytes);
    return 1;
}

int File2CString(CString& text, const wchar_t* path)
{
    text.Empty();
    if (!path)
        return 0;
    std::string bytes;
    int osError = 0;
    bool opened = false;
    if (!OsFile::ReadAll(path, bytes, &osError, &opened)) {
        // A failure while reading an opened file is the caller's to handle;
        // a file that cannot be opened is an ordinary 0.
        if (opened)
            throw CFileException(CFileException::hardIO, osError, CString(path));
        return 0;
    }
    if (bytes.size() >= 2 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xFE) {
        text = CString(CodePage::Utf16LeToWide(bytes.data() + 2, bytes.size() - 2));
        return 1;
    }
    text = AnsiText(bytes);
    return 1;
}

int SaveFileContent(const wchar_t* path, const CString& text)
{
    if (!path)
        return 0;
    return OsFile::WriteAll(path, CodePage::WideToAnsi(text.str())) ? 1 : 0;
}

int AppendFileContent(const wchar_t* path, const CString& text)
{
    if (CLogFileContent::Instance()->GetCalsripValue() != L"1")
        return 1;   // logs off: nothing written, and that is no failure
    return qvcommon::AppendFileContent(path, text) ? 1 : 0;
}

int AppendFileContent(const wchar_t* path, const std::string& ansiHead, const wchar_t* text, size_t length)
{
    if (CLogFileContent::Instance()->GetCalsripValue() != L"1")
        return 1;
    if (!path || !*path)
        return 0;
    if (!CodePage::AnsiIsUtf8()) {
        const std::string rest = CodePage::WideToAnsi(text, length);
        return OsFile::Append(path, ansiHead.data(), ansiHead.size(), rest.data(), rest.size()) ? 1 : 0;
    }
    // Every run logs its whole text: converted into room kept from the last
    // time (grown, never cleared), and written after the head in one call.
    thread_local std::string room;
    if (room.size() < length * 4)
        room.resize(length * 4);
    const size_t used = WideToUtf8Into(&room[0], text, length);
    return OsFile::Append(path, ansiHead.data(), ansiHead.size(), room.data(), used) ? 1 : 0;
}

// ---- dated logs and dumps ---------------------------------------------------

void PrintErrMsg(const CString& file, const CString& message)
{
    AppendFileContent(file, OsTime::FormatLocalTime(L"%Y.%#m.%d  %H:%M\r\n") + message);
}

void PrintCalAnalyse(const CString& message)
{
    AppendFileContent(tavrin::SysDataFile(L"\\CalAnalyse.log"),
                      OsTime::FormatLocalTime(L"\r\n\t\tTime：%Y.%#m.%d  %H:%M\r\n") + message);
}

CString GetContentFrom(NDataModelDataSet* dataSet)
{
    if (!dataSet)
        return L"ERROR: dataset是空指针！";
    CString out = L"\r\n*************** TraceDataSet *****************\r\n";
    out += L"---------------------- Begin ----------------------\r\n";
    const int fields = dataSet->GetFieldCount();
    const int rows = dataSet->GetRowCount();
    CString line;
    CString value;
    for (int row = 1; row <= rows; ++row) {
        line.Empty();
        for (int col = 0; col < fields; ++col) {
            switch (dataSet->GetFieldType(col)) {
            case NDataModelBaseDataSet::FT_WSTRING:
            case NDataModelBaseDataSet::FT_STRING:
                value = dataSet->GetAsString(col, row);
                break;
            case NDataModelBaseDataSet::FT_INTEGER:
                value.Format(L"%d", dataSet->GetAsInteger(col, row));
                break;
            case NDataModelBaseDataSet::FT_FLOAT:
                value.Format(L"%.3f", dataSet->GetAsFloat(col, row));
                break;
            default:
                value.Empty();
                break;
            }
            if (value.GetLength() >= 50)
                value = L"too-large-Parm";
            line += dataSet->GetFieldName(col);
            line += L'=';
            line += value;
            line += L',';
        }
        if (line.GetLength() >= 512)
            line = line.Left(511);
        out += line;
        out += L"\r\n";
    }
    out += L"--------------------- End ----------------------\r\n";
    return out;
}

CString GetContentFrom(CParms* parms)
{
    if (!parms)
        return L"ERROR: CParms是空指针！";
    CString out = L"\r\n*************** TraceCParms *****************\r\n";
    CString type;
    for (const CParm* parm : *parms) {
        out += parm->GetParmName();
        if (parm->GetParmValue().GetLength() >= 200) {
            out += L"= <too large>";
        } else {
            out += L'=';
            out += parm->GetParmValue();
            type.Format(L"<%d>", parm->GetType());
            out += type;
        }
        out += L" //";
        out += parm->GetDescription();
        out += L"\r\n";
    }
    out += L"---------------------- End ----------------------\r\n";
    return out;
}

// ---- settings files and data sets ------------------------------------------

int ReadIniFileInfo(CString section, CString key, CString& value, CString file)
{
    return QvMfc::Fun::ReadIniFileInfo(section, key, value, file);
}

int WriteIniFileInfo(CString section, CString key, CString value, CString file)
{
    return QvMfc::Fun::WriteIniFileInfo(section, key, value, file);
}

namespace {

bool SortOn(NDataModelDataSet* dataSet, const CString& field)
{
    if (!dataSet)
        return false;
    dataSet->ResetSortFields();
    dataSet->AddSortField(field, 1);
    dataSet->Sort();
    return true;
}

int Found(int answer) { return answer < 0 ? -1 : answer + 1; }

} // namespace

int FindInt_DataSet(NDataModelDataSet* dataSet, CString field, int value)
{
    if (!SortOn(dataSet, field))
        return -1;
    return Found(dataSet->BinarySearch(field, value, 0));
}

int FindString_DataSet(NDataModelDataSet* dataSet, CString field, CString value)
{
    if (!SortOn(dataSet, field))
        return -1;
    return Found(dataSet->BinarySearch(field, value.GetString(), 0));
}

// ---- trace hooks ------------------------------------------------------------

void QvTraceDebug(const wchar_t* format, ...)
{
    if (!format)
        return;
    // Formatted as a debug trace would be, and dropped: release builds trace nothing.
    va_list args;
    va_start(args, format);
    CString text;
    text.FormatV(format, args);
    va_end(args);
    if (text.GetLength() > 511)
        text = text.Left(511);
}

void TraceStringArray(const CStringArray&) {}
void TraceDataSet(NDataModelDataSet*) {}
void TraceCParms(CParms*) {}

} // namespace QVCommon
