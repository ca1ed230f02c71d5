#include "tavrin/CCalcReport.h"

CCalcReport* CCalcReport::Instance()
{
    // Lives until the process ends: a module unload must not find it gone.
    static CCalcReport* report = new CCalcReport;
    return report;
}

void CCalcReport::Reset()
{
    m_failedRuns = 0;
    m_failedTexts.clear();
    m_inputErrors = 0;
    m_inputTexts.clear();
    m_refusal.Empty();
    m_errorRows = 0;
    m_errorRowNames.clear();
    m_moreErrorRowNames = false;
}

void CCalcReport::AddFailedRun(const CString& error, const CString& key)
{
    ++m_failedRuns;
    CString text = error.IsEmpty() ? CString(L"the rule script failed") : error;
    // A missing script's message names its key already.
    if (!key.IsEmpty() && text.Find(key) == -1) text += L", " + key;
    if (static_cast<int>(m_failedTexts.size()) >= kKeptTexts) return;
    for (const CString& kept : m_failedTexts)
        if (kept == text) return;
    m_failedTexts.push_back(text);
}

void CCalcReport::AddInputError(const CString& text)
{
    ++m_inputErrors;
    if (static_cast<int>(m_inputTexts.size()) >= kKeptInputTexts) return;
    for (const CString& kept : m_inputTexts)
        if (kept == text) return;
    m_inputTexts.push_back(text);
}

void CCalcReport::SetRefusal(const CString& message)
{
    m_refusal = message;
}

void CCalcReport::AddErrorRow(const CString& name)
{
    ++m_errorRows;
    for (const CString& kept : m_errorRowNames)
        if (kept == name) return;
    if (static_cast<int>(m_errorRowNames.size()) < kKeptNames)
        m_errorRowNames.push_back(name);
    else
        m_moreErrorRowNames = true;
}
