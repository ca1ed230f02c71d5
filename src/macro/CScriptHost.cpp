#include "macro/CScriptHost.h"

#include <cwchar>

#include "platform/script/CScriptControl.h"

CScriptHost::CScriptHost()
{
    Create();
}

CScriptHost::~CScriptHost()
{
    // A host whose creation failed never gets here (its constructor threw), so
    // there is always a control to release; a destructor must not throw anyway.
    if (m_pControl)
        m_pControl->Release();
    m_pControl = nullptr;
    m_procNames.RemoveAll();
}

void CScriptHost::Create()
{
    if (m_pControl) {
        m_pControl->Release();
        m_pControl = nullptr;
    }
    CScriptControl* control = nullptr;
    HRESULT hr = CScriptControl::CreateInstance(&control);
    if (FAILED(hr) || !control)
        throw CComError(FAILED(hr) ? hr : E_POINTER);
    m_pControl = control;

    std::wcsncpy(m_szLanguage, L"JScript", 40);
    m_szLanguage[40] = 0;
    if (!m_pControl)
        throw CComError(E_POINTER);
    ComCheck(m_pControl->put_AllowUI(true));
    ComCheck(m_pControl->put_Language(m_szLanguage));
}

void CScriptHost::SetLanguage(const wchar_t* language)
{
    std::wcsncpy(m_szLanguage, language ? language : L"", 40);
    m_szLanguage[40] = 0;
    if (m_pControl) {
        ComCheck(m_pControl->put_Language(m_szLanguage));
        ComCheck(m_pControl->Reset());
        m_procNames.RemoveAll();
    }
}

void CScriptHost::Reset()
{
    if (m_pControl) {
        ComCheck(m_pControl->Reset());
        m_procNames.RemoveAll();
    }
}

bool CScriptHost::ExecuteStatement(const wchar_t* text)
{
    return ExecuteStatement(text, nullptr);
}

bool CScriptHost::ExecuteStatement(const wchar_t* text, const scriptscan::DeclarationList* inputs)
{
    if (!m_pControl)
        return false;
    try {
        return SUCCEEDED(m_pControl->ExecuteStatement(text ? text : L"", inputs));
    } catch (...) {
        return false;
    }
}

bool CScriptHost::AddCode(const wchar_t* text)
{
    if (!m_pControl)
        return false;
    try {
        if (FAILED(m_pControl->AddCode(text ? text : L"")))
            return false;
        CollectProcNames();
        return true;
    } catch (...) {
        return false;
    }
}

CScriptVariant CScriptHost::Eval(const wchar_t* expression)
{
    CScriptVariant result;
    if (!m_pControl)
        return result;
    try {
        if (FAILED(m_pControl->Eval(expression ? expression : L"", &result)))
            return CScriptVariant();
    } catch (...) {
        return CScriptVariant();
    }
    return result;
}

const CString& CScriptHost::GetErrorText()
{
    Error error;
    if (!TakeError(error))
        return StoreError(CString(), CString());
    CString where;
    where.Format(L"; in line %ld", error.line);
    return StoreError(L"Error: " + error.description + L", " + error.text, where);
}

bool CScriptHost::TakeError(Error& out)
{
    if (!m_pControl)
        return false;
    try {
        CScriptError* error = m_pControl->get_Error();
        if (!error || !error->HasError())
            return false;
        out.description = error->Description();
        out.text = error->Text();
        out.line = error->Line();
        out.timeLimit = error->StoppedByTimeLimit();
        error->Clear();
        return true;
    } catch (...) {
        return false;
    }
}

const CString& CScriptHost::StoreError(const CString& text, const CString& where)
{
    m_error = text.GetLength() > kErrorChars ? text.Left(kErrorChars) + L"\u2026" : text;
    m_error += where;
    return m_error;
}

bool CScriptHost::CollectProcNames()
{
    if (!m_pControl)
        return false;
    try {
        m_procNames.RemoveAll();
        CScriptProcedureCollection* procedures = m_pControl->get_Procedures();
        if (!procedures)
            return false;
        for (long i = 1; i <= procedures->Count(); ++i) {
            const CScriptProcedure* procedure = procedures->Item(i);
            if (!procedure)
                return false;
            m_procNames.Add(procedure->Name());
        }
        return true;
    } catch (...) {
        return false;
    }
}

void CScriptHost::SetPrelude(const wchar_t* text)
{
    if (m_pControl)
        m_pControl->put_Prelude(text);
}
