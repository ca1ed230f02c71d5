#pragma once
// What the last component calculation met that did not stop it: failed
// rule-script runs (the script's error, the time limit, a missing script),
// errors in the component's input (bar texts, numbers the engine cannot use)
// and result rows it marked as errors, or why the component was refused before
// anything was calculated. The calculation's operations answer as they always
// did (a failed run still lets the component's other bars be calculated); a
// host reads this afterwards to tell a component calculated whole from one
// that lost bars or wrote rows it could not vouch for.
//
// Emptied when a calculation starts (both methods); filled through the paths
// every family's runs and checks pass, so a family needs nothing of its own.
#include <string>
#include <unordered_set>
#include <vector>
#include "tavrin/TavrinApi.h"
#include "platform/mfc/CString.h"

class TAVRIN_API CCalcReport
{
public:
    static CCalcReport* Instance();

    // Clears everything; the calculation of a new component begins.
    void Reset();

    // One failed rule-script run: the engine's error text and the script's key
    // (empty when the run was no project script, e.g. a formula).
    void AddFailedRun(const CString& error, const CString& key);
    // One input error of the component: a value it cannot read as what its
    // field holds, or a bar text a notation check refused. The text says which
    // (field, row and value where they are known); it is also in
    // "error_analyse.log". A text met again (a bar text several items read)
    // is the same error and counts once: false then.
    bool AddInputError(const CString& text);
    // The component could not be calculated at all.
    void SetRefusal(const CString& message);
    // One result row the calculation marked as an error ("errortype" 1: a count,
    // size, length or weight not above 0, a figure it could not draw), by its name.
    void AddErrorRow(const CString& name);
    // A message the calculation showed its user (a message box), which a host
    // that has no boxes tells as a line of the component. A text shown again
    // is told once. It neither fails the component nor passes it.
    void AddMessage(const CString& text);

    // What went wrong, one text each, as a host names it after the component:
    // the refusal, the failed runs, each input error (the first few, then how
    // many more), the messages shown, the error rows by name. Empty when
    // nothing did.
    std::vector<CString> Describe() const;

    int GetFailedRunCount() const { return m_failedRuns; }
    // The different failures, each "error, key", the first few only: a
    // building's component may fail the same script on every floor.
    const std::vector<CString>& GetFailedRunTexts() const { return m_failedTexts; }
    int GetInputErrorCount() const { return m_inputErrors; }
    // The different input-error texts, the first kKeptInputTexts only.
    const std::vector<CString>& GetInputErrorTexts() const { return m_inputTexts; }
    const CString& GetRefusal() const { return m_refusal; }
    int GetErrorRowCount() const { return m_errorRows; }
    // The different names of the error rows, the first kKeptNames only
    // (HasMoreErrorRowNames: there were more).
    const std::vector<CString>& GetErrorRowNames() const { return m_errorRowNames; }
    // The different messages shown, the first kKeptInputTexts only.
    const std::vector<CString>& GetMessages() const { return m_messages; }
    bool HasMoreErrorRowNames() const { return m_moreErrorRowNames; }

    // How many different failure texts are kept.
    static const int kKeptTexts = 5;
    // How many different error-row names are kept.
    static const int kKeptNames = 10;
    // How many different input-error texts are kept: each names its own field.
    static const int kKeptInputTexts = 20;

private:
    int m_failedRuns = 0;
    std::vector<CString> m_failedTexts;
    int m_inputErrors = 0;
    std::vector<CString> m_inputTexts;
    std::unordered_set<std::wstring> m_inputSeen;
    CString m_refusal;
    int m_errorRows = 0;
    std::vector<CString> m_errorRowNames;
    bool m_moreErrorRowNames = false;
    std::vector<CString> m_messages;
    std::unordered_set<std::wstring> m_messageSeen;
    int m_moreMessages = 0;
};
