#pragma once
// One script-control instance and the few operations the macro engine needs of
// it. Every engine owns exactly one host, so every engine has its own global
// script state.
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"
#include "platform/script/CComError.h"
#include "platform/script/CScriptVariant.h"

class CScriptControl;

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
    bool AddCode(const wchar_t* text);
    CScriptVariant Eval(const wchar_t* expression);
    // "Error: " + description + ", " + source line + "; in line " + line, at most
    // 256 characters; clears the control's error. "" when there was none.
    const wchar_t* GetErrorText();
    bool CollectProcNames();

    // The head that the owner's run texts start with (see CScriptControl::put_Prelude).
    void SetPrelude(const wchar_t* text);

    const CStringArray& GetProcNames() const { return m_procNames; }
    CScriptControl* GetControl() const { return m_pControl; }

private:
    CScriptControl* m_pControl = nullptr;
    CStringArray m_procNames;
    wchar_t m_szLanguage[41] = {0};
    wchar_t m_szError[257] = {0};
};
