#pragma once
// One script-control instance and the few operations the macro engine needs of
// it. Every engine owns exactly one host, so every engine has its own global
// script state.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/script/CComError.h"
#include "platform/script/CScriptVariant.h"

class CScriptControl;
namespace scriptscan {
struct DeclarationList;
}

class CScriptHost
{
public:
    // Creates the control; CComError when that fails.
    CScriptHost();
    ~CScriptHost();
    CScriptHost(const CScriptHost&) = delete;
    CScriptHost& operator=(const CScriptHost&) = delete;

    void Create();
    void SetLanguage(const wchar_t* language);
    void Reset();
    bool ExecuteStatement(const wchar_t* text);
    // The same, with the text's leading input declarations as its writer listed them.
    bool ExecuteStatement(const wchar_t* text, const scriptscan::DeclarationList* inputs);
    bool AddCode(const wchar_t* text);
    CScriptVariant Eval(const wchar_t* expression);
    // "Error: " + description + ", " + source line + "; in line " + line, at most
    // 256 characters; clears the control's error. "" when there was none. A
    // CString, not a C string: a script's message may hold a NUL, and what
    // follows it is the message too.
    const CString& GetErrorText();
    // The control's last error, for a caller that tells it in its own words.
    struct Error
    {
        CString description;
        CString text;            // the source line (of the run text) it lies in
        long line = 0;           // 0: the error has none
        bool timeLimit = false;  // the run was stopped by the time limit, at line
    };
    // Reads and clears the control's error; false when there was none.
    bool TakeError(Error& error);
    // Keeps at most kErrorChars characters of text, and where the error lies
    // (its line, its script) whole after them, as the last error text, and
    // returns it: a text cut there is marked so ("…").
    static constexpr int kErrorChars = 256;
    const CString& StoreError(const CString& text, const CString& where);
    bool CollectProcNames();

    // The head that the owner's run texts start with (see CScriptControl::put_Prelude).
    void SetPrelude(const wchar_t* text);

    const CStringArray& GetProcNames() const { return m_procNames; }
    CScriptControl* GetControl() const { return m_pControl; }

private:
    CScriptControl* m_pControl = nullptr;
    CStringArray m_procNames;
    wchar_t m_szLanguage[41] = {0};
    CString m_error;
};
