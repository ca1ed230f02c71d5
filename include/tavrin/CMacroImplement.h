#pragma once
#include <string>
#include <vector>
// The JScript macro engine: runs one rule script with a list of input
// parameters and fills a list of outputs with the values of the script
// variables of the same names. Each engine owns its own script control.
#include "tavrin/TavrinApi.h"
#include "platform/mfc/CString.h"
#include "platform/base/LiteralDecl.h"

class CParms;
class CScriptHost;

class TAVRIN_API CMacroImplement
{
public:
    // Raises CComError when the script control cannot be created.
    CMacroImplement();
    virtual ~CMacroImplement();
    CMacroImplement(const CMacroImplement&) = delete;
    CMacroImplement& operator=(const CMacroImplement&) = delete;

    // The rule-script run: share script, input declarations, script and the
    // packing statement, run on a reset engine; outputs set all or none. 1 on success.
    // A script text that stands for scripts the project lacks (LoadMacroScripts)
    // fails without running, its "rule script not found: ..." the last error.
    int ExecuteScript(const CString& script, CParms& in, CParms& out, int log);
    // The same; assigned, when given, receives the names of the variables the
    // run gave another value or made, in the rule script or in the shared
    // functions it called: the globals whose value after the run differs from
    // their value before the rule script began (a run of its own, so slower:
    // for tests that learn from the engine what a script answers).
    int ExecuteScript(const CString& script, CParms& in, CParms& out, int log, std::vector<CString>* assigned);
    // Resets the engine and runs the text; 1 on success.
    int ExecuteScript(const CString& text);
    // The value of one script variable as text; 1 when it has one.
    int EvalParam(const CString& name, CString& value);
    // The value of an expression in the scope the last run left (its
    // functions), as text; 1 when it has one. The last run's error stays.
    int EvalAfterRun(const CString& expression, CString& value);
    // The same of an expression on the reset engine: in a fresh global scope
    // holding the engine's own built-ins alone, as a new engine would.
    int EvalReset(const CString& expression, CString& value);
    // The same in the scope a run has before its inputs are declared: the
    // share script's globals and the engine's own. Resets the engine.
    int EvalInRunScope(const CString& expression, CString& value);
    // Whether a run's scope holds a global of the name (an identifier) before
    // its inputs are declared: one of the share script's or of the engine
    // itself. Resets the engine.
    bool HasGlobal(const CString& name);
    // Reads the script from an ANSI file and runs it without logging.
    int ExecuteScriptFromFile(const CString& path, CParms& in, CParms& out);
    // Run that reads each output variable on its own.
    int ExecuteScriptOld(const CString& script, CParms& in, CParms& out, int log);
    // Resets the engine and adds the code; always 0.
    int ExecuteFun(const CString& code, const CString& unused1, const CString& unused2, CString& out);

    void AddShareScript(const CString& text);
    void ResetShareScript();
    CString GetShareScript() const;
    CString GetLastErrorInfo() const;
    CString GetScriptsIntegrity() const;
    // The key of the rule script the next runs come from ("" when unknown): a
    // failed run's error names its line within that script and the key.
    void SetRuleName(const CString& key);
    // The names of values left out of the component being calculated that a
    // run is not to read: a read of one that the run does not declare stops
    // the run, and is kept (CScriptControl::put_LeftOut).
    void SetLeftOut(const std::vector<std::wstring>& names);
    // Those the runs read since the last call.
    std::vector<std::wstring> TakeLeftOutReads();
    // Whether a failed run's error is described for GetLastErrorInfo (its
    // message, where it lies and that line's text). Off for an engine whose
    // failures are answers no one reads (a candidate rule's trial): the work
    // is spared. On for a new engine.
    void SetErrorsTold(bool told);

private:
    void SetErrorInfo(const CString& text);
    // 1 (and the error set) when script stands for scripts the project lacks.
    int FailsForMissingScripts(const CString& script);
    // 1 (and the error set) when a settings formula among the inputs is more than arithmetic.
    int FailsForFormulaSettings(CParms& in);
    // Appends the statement that joins the outputs' values into the result.
    void CombineResult(CParms& out, std::wstring& text) const;
    int GetResult(CString value, CParms& out);
    // The run text up to the input declarations; told to the host as its prelude.
    CString RunHead() const;
    void AssembleAndStore(const CString& script, CParms& in, CParms* out, int log);
    // Runs the text that AssembleAndStore made; a failure's line is told as a
    // line of the part of that text it lies in.
    int ExecuteAssembled();
    // Every global of the engine that is no function, name and value, as the
    // text one evaluation gives.
    CString GlobalsNow();
    // A failed run's error, its line told within the part of the assembled
    // text it lies in: the error's text, and in at where it lies.
    CString TellRunError(const CString& description, const CString& text, long line, bool timeLimit, CString& at) const;
    // "line N of" the part of the assembled text the line (from 1) lies in;
    // inRule tells whether that is the rule script, named rule.
    CString PartLine(long line, const CString& rule, bool& inRule) const;

    CString m_strLastError;
    CString m_strShareScript;
    CString m_strLastScript;
    CScriptHost* m_pScriptHost = nullptr;
    CString m_strResultName;
    bool m_bPreludeToldHost = false;
    CString m_strRuleName;
    // Offsets of the parts of m_strLastScript: the share script, the input
    // declarations, the rule script and (after its end) the result packing.
    size_t m_shareAt = 0, m_inputsAt = 0, m_scriptAt = 0, m_scriptEnd = 0;
    // The head of every assembled text (up to the input declarations) in the
    // ANSI code page, for the script log: made once per share script.
    std::string m_headLogBytes;
    bool m_bHeadLogReady = false;
    // m_strLastScript holds the head for the current share script (up to m_inputsAt).
    bool m_bHeadTextReady = false;
    // The line breaks of that head, counted when a failed run first needs them; -1: not yet.
    mutable long m_headLines = -1;
    // The input declarations of m_strLastScript, handed to the control beside
    // it so that it need not read them back from the text.
    scriptscan::DeclarationList m_inputDecls;
};
