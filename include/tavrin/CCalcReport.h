#pragma once
// What the last component calculation met that did not stop it: failed
// rule-script runs (the script's error, the time limit, a missing script),
// scripts the project lacks beside those of a list it has, errors in the
// component's input (bar texts, numbers the engine cannot use) and result rows
// it marked as errors, or why the component was refused before anything was
// calculated. Every loss of a calculation is told here, for the component
// being calculated: its verdict (GetOutcome) is made from this report alone. The calculation's operations answer as they always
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
#include "platform/steel/CComponentOutcome.h"

class TAVRIN_API CCalcReport
{
public:
    static CCalcReport* Instance();

    // Clears everything; the calculation of a new component begins.
    void Reset();

    // One failed rule-script run: the engine's error text and the script's key
    // (empty when the run was no project script, e.g. a formula).
    void AddFailedRun(const CString& error, const CString& key);
    // The component's values left out whose empty value is refused where a
    // run reads them (CFieldCheck::GiveLeftOut): a run that reads one is
    // stopped by the read, which is noted here (NoteLeftOutRead).
    void SetLeftOut(std::vector<std::wstring> names) { m_leftOut = std::move(names); }
    const std::vector<std::wstring>& GetLeftOut() const { return m_leftOut; }
    void NoteLeftOutRead(const std::wstring& name) { m_leftOutRead.insert(name); }
    // Whether a run read the value left out.
    bool ReadLeftOut(const CString& name) const { return m_leftOutRead.count(name.str()) > 0; }
    // One rule-script run that succeeded with an answer no row can be made of
    // (tavrin::AnswerFault): a run failed by what it handed back. The text
    // names the script, the variable and the value ("rule script
    // 构件法\...\通长筋.js set cd = NaN: not a number") and is told on a
    // line of its own; a text met again counts again but is told once; past the first
    // kKeptInputTexts texts the rest are counted.
    void AddFailedAnswer(const CString& text);
    // The row a run would have made of an answer beyond its column's bound
    // ("row "底筋", CD = 2316367902"), the first of the calculation: where
    // the component's own values are that large, it is refused for it, as
    // for a row worked out of range (CComponentExcute).
    void NoteAnswerBeyondRange(const CString& row);
    const CString& GetAnswerBeyondRange() const { return m_answerBeyondRange; }
    // A script a rule run named that the project lacks, where the run went on
    // with the others of its list (a list it lacks whole fails its run): the
    // run's rows may be short. Each key counts once.
    void AddMissingScript(const CString& key);
    // One input error of the component: a value it cannot read as what its
    // field holds, or a bar text a notation check refused. The text says which
    // (field, row and value where they are known); it is also in
    // "error_analyse.log". place names where the value is kept ("input row 1,
    // CMYJ"), part the piece of it at fault where a reader found the fault in
    // one ("2C1O" of "2C12+2C1O"; empty: the value whole). One value is one
    // fault, however many items read it, rows read it or reasons they give:
    // a place met again counts once and keeps the first text (false then),
    // but for another piece of it, which is a fault of its own. The value
    // named whole stands for its pieces. Without a place, the text is its own.
    bool AddInputError(const CString& text, const CString& place = CString(), const CString& part = CString());
    // Whether a line names the value of a place already.
    bool NamesPlace(const CString& place) const { return m_inputSeen.count(place.str()) > 0; }
    // A value of a project-wide input (a rebar setting, not given by the
    // component itself) that fails its check: it refuses the component as an
    // input error of its own does, but a host says it once for all the
    // components it stopped (GetProjectWide), not with each. The text names the
    // input with its row ("setting DJ3 (rebar_setting row 12) = ..."). Counted
    // once: false for a text met before.
    bool AddProjectWideError(const CString& text);
    // The component could not be calculated at all; projectWide: for a
    // project-wide input, as above. An empty message refuses it all the same.
    void SetRefusal(const CString& message, bool projectWide = false);
    // The component is refused for what the report holds already (its input
    // errors), before anything of it was calculated.
    void MarkRefused() { m_refused = true; }
    bool IsRefused() const { return m_refused; }
    // No rule script runs for the component any more (tavrin::RefuseOutOfRange):
    // a value it worked out lies beyond the int range, held at its end, and a
    // run made with it would tell of that other value (a rule it chose, a
    // script the project lacks), not of the component. Only while a component
    // is being calculated (CFieldCheck::Calculating), whose start resets the
    // report: a call outside one is no component's.
    void StopRuns() { m_runsStopped = true; }
    bool RunsStopped() const;
    // One result row the calculation marked as an error ("errortype" 1: a count,
    // size, length or weight not above 0, a figure it could not draw), by its name.
    void AddErrorRow(const CString& name);
    // A message the calculation showed its user (a message box), which a host
    // that has no boxes tells as a line of the component. A text shown again
    // is told once. It neither fails the component nor passes it.
    void AddMessage(const CString& text);
    // While one lives, a message shown only restates a fault the report
    // names already (a box saying that bars failed, after the notation error
    // that failed them): it is no line of its own.
    class Restating
    {
    public:
        explicit Restating(bool restates);
        ~Restating();
        Restating(const Restating&) = delete;
        Restating& operator=(const Restating&) = delete;

    private:
        bool m_before;
    };
    // A part of a bar text that its item's notation writes and the item does
    // not read ("parameter kj = "A6@100/200(2)": the second spacing 200 is not
    // read by this item"): the text calculates as its item reads it, and the
    // user learns what it left aside. Neither fails the component nor passes
    // it; a text met again is told once.
    void AddUnread(const CString& text);

    // What went wrong, one text each, as a host names it after the component:
    // the refusal, the failed runs, the runs failed by their answers (the
    // first few, then how many more), the scripts the project lacks, each input
    // error (the first few, then how many more), the messages shown, the error
    // rows by name. Empty when nothing did. ownOnly leaves out what
    // GetProjectWide holds.
    std::vector<CString> Describe(bool ownOnly = false) const;
    // The project-wide inputs that stopped the component, one text each.
    const std::vector<CString>& GetProjectWide() const { return m_projectWide; }

    // The verdict of the calculation: calculated whole, whole but with rows
    // it marked as errors, short (it lost bars: a failed run, its answer included, a script the
    // project lacks, a value or bar text it could not read, or calculated
    // answered 0), or refused. One derivation for the state a save keeps and
    // for what a host counts (CComponentOutcome's table says both).
    using Outcome = CComponentOutcome::Kind;
    static constexpr Outcome kWhole = CComponentOutcome::kWhole, kErrorRows = CComponentOutcome::kErrorRows,
                             kShort = CComponentOutcome::kShort, kRefused = CComponentOutcome::kRefused;
    Outcome GetOutcome(bool calculated) const;

    int GetFailedRunCount() const { return m_failedRuns; }
    int GetFailedAnswerCount() const { return m_failedAnswers; }
    // The different texts of the runs failed by their answers, the first kKeptInputTexts only.
    const std::vector<CString>& GetFailedAnswerTexts() const { return m_answerTexts; }
    int GetMissingScriptCount() const { return static_cast<int>(m_missingSeen.size()); }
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
    // The parts left unread, each a line of its own, in the order met.
    const std::vector<CString>& GetUnread() const { return m_unread; }

    // How many different failure texts are kept.
    static const int kKeptTexts = 5;
    // How many different error-row names are kept.
    static const int kKeptNames = 10;
    // How many different input-error texts are kept: each names its own field.
    static const int kKeptInputTexts = 20;

private:
    int m_failedRuns = 0;
    std::vector<CString> m_failedTexts;
    std::vector<std::wstring> m_leftOut;
    std::unordered_set<std::wstring> m_leftOutRead;
    int m_failedAnswers = 0;
    std::vector<CString> m_answerTexts;
    int m_moreAnswers = 0;   // runs whose texts found no room among the kept ones
    CString m_answerBeyondRange;
    int m_inputErrors = 0;
    std::vector<CString> m_inputTexts;
    std::unordered_set<std::wstring> m_inputSeen;
    std::unordered_set<std::wstring> m_missingSeen;
    std::vector<CString> m_missingKeys;
    std::vector<CString> m_projectWide;
    CString m_refusal;
    bool m_refused = false;
    bool m_runsStopped = false;
    bool m_refusalProjectWide = false;
    int m_errorRows = 0;
    std::vector<CString> m_errorRowNames;
    bool m_moreErrorRowNames = false;
    std::vector<CString> m_messages;
    std::unordered_set<std::wstring> m_messageSeen;
    int m_moreMessages = 0;
    bool m_restating = false;
    std::vector<CString> m_unread;
    std::unordered_set<std::wstring> m_unreadSeen;
};
