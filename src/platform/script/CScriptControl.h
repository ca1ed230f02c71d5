#pragma once
// The script control: a JScript engine over Duktape with the operations of the
// operating system's script control that the macro engine uses. Each instance
// has its own global state; nothing a script does reaches files, the network or
// the process (the engine offers no such functions).
//
// Two ways of running, which behave the same:
//  - whole text: every Reset makes a fresh heap, every text is compiled whole;
//  - fast (the default): one heap for the life of the control; every Reset makes
//    a fresh global environment on it: a new global object over the built-in
//    objects of a prepared environment, which are checked after every run and
//    made anew when a run changed any of them (so no run sees another's); a text
//    that starts with the declared prelude (put_Prelude) runs the prelude from
//    bytecode compiled once, sets the leading "var name = literal;" declarations
//    after it directly, and runs the rest from bytecode compiled the first time
//    that rest was seen (rule scripts repeat, input values change). Where a split
//    could behave differently from the whole text (see CScriptControl.cpp), the
//    text is compiled whole in the fresh environment instead.
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/script/CComError.h"
#include "platform/script/CScriptVariant.h"

namespace scriptscan {
struct DeclarationList;
}

// The control's error object: the last script error.
class CScriptError
{
public:
    const CString& Description() const { return m_description; }
    // The source line (without its line break) in which the error lies.
    const CString& Text() const { return m_text; }
    long Line() const { return m_line; }
    bool HasError() const { return m_hasError; }
    // The call was stopped by the time limit; Line is where it stopped (0: not known).
    bool StoppedByTimeLimit() const { return m_timeLimit; }
    void Clear();
    void Set(const CString& description, const CString& text, long line, bool timeLimit = false);

private:
    CString m_description;
    CString m_text;
    long m_line = 0;
    bool m_hasError = false;
    bool m_timeLimit = false;
};

class CScriptProcedure
{
public:
    explicit CScriptProcedure(const CString& name, long numArgs) : m_name(name), m_numArgs(numArgs) {}
    const CString& Name() const { return m_name; }
    long NumArgs() const { return m_numArgs; }

private:
    CString m_name;
    long m_numArgs;
};

// The functions the script defines in its global scope, in definition order.
class CScriptProcedureCollection
{
public:
    long Count() const { return static_cast<long>(m_items.size()); }
    // index from 1 to Count; null outside.
    const CScriptProcedure* Item(long index) const;
    void Clear() { m_items.clear(); }
    void Add(const CString& name, long numArgs) { m_items.emplace_back(name, numArgs); }

private:
    std::vector<CScriptProcedure> m_items;
};

class CScriptControl
{
public:
    enum RunMode { FastPath = 0, WholeText = 1 };

    // Makes a control with an empty engine; E_OUTOFMEMORY when no engine can be made.
    static HRESULT CreateInstance(CScriptControl** control);
    // Deletes the control and its engine.
    void Release();

    HRESULT put_AllowUI(bool allow);
    bool get_AllowUI() const { return m_allowUI; }
    // "JScript" (or "JavaScript"), case-insensitive; CO_E_CLASSSTRING for any other.
    HRESULT put_Language(const wchar_t* language);
    const CString& get_Language() const { return m_language; }

    // Discards all code and global variables (a fresh global scope with fresh built-ins).
    HRESULT Reset();
    // Runs the whole text in the global scope. DISP_E_EXCEPTION when the script fails
    // (syntax or run-time error; the error object describes it).
    HRESULT ExecuteStatement(const wchar_t* text);
    // The same, with the text's leading "var name = literal;" declarations as
    // its writer listed them (null: none listed); the list must be what the
    // control would read of the text (see scriptscan::DeclarationList).
    HRESULT ExecuteStatement(const wchar_t* text, const scriptscan::DeclarationList* inputs);
    // Names of values left out of what the runs with inputs (the call above
    // with a list) are handed, for every such run from now on: a name the run
    // does not declare stands there, and a read of it stops the run and is
    // kept (TakeLeftOutReads). The run may assign it as any variable.
    void put_LeftOut(const std::vector<std::wstring>& names);
    // The left-out names the runs read since the last call, each once, in the order read.
    std::vector<std::wstring> TakeLeftOutReads();
    // Whether a failed call's error is described: its message and line, and
    // that line's text (get_Error). Off for a caller to whom a failure is an
    // answer, not a fault: the error is then "Error" (or the time limit's), of
    // no line, and is made without reading the error or the text. On for a
    // new control.
    void put_DescribeErrors(bool describe);
    // Same, and the functions the code defines show in get_Procedures.
    HRESULT AddCode(const wchar_t* code);
    // Evaluates an expression in the global scope. A failure (a name that is not
    // defined, a syntax error) gives DISP_E_EXCEPTION and an empty result.
    HRESULT Eval(const wchar_t* expression, CScriptVariant* result);

    CScriptError* get_Error() { return &m_error; }
    // The functions of the current global scope, refreshed on each call.
    CScriptProcedureCollection* get_Procedures();

    // Declares the text that most run texts start with (the run head with the
    // shared scripts); texts that start with it take the fast path. "" drops it.
    HRESULT put_Prelude(const wchar_t* text);

    // Which way every control of the process runs from its next Reset on.
    static void SetRunMode(RunMode mode);
    static RunMode GetRunMode();

    // How long one call that runs script code (ExecuteStatement, AddCode, Eval,
    // get_Procedures) may take, in seconds, for every control of the process; 0
    // means no limit. A call that reaches it fails with DISP_E_EXCEPTION and the
    // error "rule script stopped after N s (time limit)" with the line where it
    // stopped; the next Reset gives the control a new engine. Read at first use
    // from the settings file "sysdata\QvConfig.ini" of the system data folder.
    static double GetTimeLimit();
    // Replaces the limit for the rest of the process (0: none); a negative value
    // goes back to the settings file, read again at the next call.
    static void SetTimeLimit(double seconds);
    // The limit a settings file gives: key TimeLimit of section [Script], in
    // seconds, as the one number reader reads it; 10 when the file or the key
    // is missing, and when it holds no count of seconds, which is warned of.
    static double ReadTimeLimit(const CString& settingsFile);

    // Bytes the control's engine holds now (for checks that the heap stays bounded).
    size_t HeapBytes() const;
    // How the fast path served the texts (tests use it to see it work).
    struct Stats
    {
        unsigned long preludeRuns = 0;    // texts whose prelude ran from bytecode
        unsigned long literalRuns = 0;    // of those, texts whose leading literal declarations were set directly and whose rest was looked up among compiled ones
        unsigned long cachedRests = 0;    // of those, texts whose rest came from bytecode compiled before
        unsigned long listedRuns = 0;     // of the literal runs, texts whose declarations came from their writer's list (this control only)
        unsigned long sharedRuns = 0;     // global scopes made on the built-ins of earlier runs, unchanged by them
        unsigned long nativeJoins = 0;    // closing statements joining the outputs made without running them
        unsigned long heaps = 0;          // engine heaps made, each with its built-ins decoded anew
    };
    Stats GetStats() const;
    // The same over every control of the process.
    static Stats TotalStats();

    struct Impl;

private:
    CScriptControl();
    ~CScriptControl();
    CScriptControl(const CScriptControl&) = delete;
    CScriptControl& operator=(const CScriptControl&) = delete;

    Impl* m_impl = nullptr;
    bool m_allowUI = false;
    CString m_language;
    CScriptError m_error;
    CScriptProcedureCollection m_procedures;
};
