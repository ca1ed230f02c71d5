#include "tavrin/CCalcReport.h"
#include "frame/CFieldCheck.h"

#include "platform/mfc/NumberText.h"

CCalcReport* CCalcReport::Instance()
{
    // Lives until the process ends: a module unload must not find it gone.
    static CCalcReport* report = new CCalcReport;
    return report;
}

namespace {

// Keeps text among the first limit different texts: where it stands among
// them, -1 when a new text found no room.
int KeepDifferent(std::vector<CString>& kept, const CString& text, int limit)
{
    for (size_t i = 0; i < kept.size(); ++i)
        if (kept[i] == text) return static_cast<int>(i);
    if (static_cast<int>(kept.size()) >= limit) return -1;
    kept.push_back(text);
    return static_cast<int>(kept.size()) - 1;
}

} // namespace

void CCalcReport::Reset()
{
    m_failedRuns = 0;
    m_failedTexts.clear();
    m_leftOut.clear();
    m_leftOutRead.clear();
    m_failedAnswers = 0;
    m_answerTexts.clear();
    m_moreAnswers = 0;
    m_answerBeyondRange.Empty();
    m_inputErrors = 0;
    m_inputTexts.clear();
    m_inputSeen.clear();
    m_missingSeen.clear();
    m_missingKeys.clear();
    m_projectWide.clear();
    m_refusal.Empty();
    m_refused = false;
    m_runsStopped = false;
    m_refusalProjectWide = false;
    m_errorRows = 0;
    m_errorRowNames.clear();
    m_moreErrorRowNames = false;
    m_messages.clear();
    m_messageSeen.clear();
    m_moreMessages = 0;
    m_unread.clear();
    m_unreadSeen.clear();
    // A component's calculation begins here, before any of its values is
    // read (its rows and parameters are read as it is loaded): what a reading
    // before it noted is not its own, and is the command's to answer for.
    numbertext::SetAside();
    numbertext::TakeFractions();
}

void CCalcReport::AddFailedRun(const CString& error, const CString& key)
{
    ++m_failedRuns;
    CString text = error.IsEmpty() ? CString(L"the rule script failed") : error;
    // A missing script's message names its key already.
    if (!key.IsEmpty() && text.Find(key) == -1) text += L", " + key;
    KeepDifferent(m_failedTexts, text, kKeptTexts);
}

void CCalcReport::AddFailedAnswer(const CString& text)
{
    ++m_failedAnswers;
    if (KeepDifferent(m_answerTexts, text, kKeptInputTexts) < 0) ++m_moreAnswers;
}

void CCalcReport::NoteAnswerBeyondRange(const CString& row)
{
    if (m_answerBeyondRange.IsEmpty()) m_answerBeyondRange = row;
}

void CCalcReport::AddMissingScript(const CString& key)
{
    if (!m_missingSeen.insert(key.str()).second) return;
    KeepDifferent(m_missingKeys, key, kKeptTexts);
}

bool CCalcReport::RunsStopped() const
{
    return m_runsStopped && CFieldCheck::CalculatingAccess();
}

bool CCalcReport::AddInputError(const CString& text, const CString& place, const CString& part)
{
    // Keys: a text without a place; a place that has a line; the place named
    // whole ("place\x1f"); a piece of it ("place\x1fpiece"). A text never
    // meets a place: it names its place before ": ".
    if (place.IsEmpty()) {
        if (!m_inputSeen.insert(text.str()).second) return false;
    } else {
        const std::wstring whole = place.str() + L'\x1f';
        if (m_inputSeen.count(whole) || (part.IsEmpty() && m_inputSeen.count(place.str()))) return false;
        if (!m_inputSeen.insert(whole + part.str()).second) return false;
        m_inputSeen.insert(place.str());
    }
    ++m_inputErrors;
    KeepDifferent(m_inputTexts, text, kKeptInputTexts);
    return true;
}

bool CCalcReport::AddProjectWideError(const CString& text)
{
    if (!m_inputSeen.insert(text.str()).second) return false;
    ++m_inputErrors;
    m_projectWide.push_back(text);
    return true;
}

void CCalcReport::SetRefusal(const CString& message, bool projectWide)
{
    // A refusal replaces the one before, and with it its place among the project-wide texts.
    if (m_refusalProjectWide) m_projectWide.erase(m_projectWide.begin());
    m_refusal = message;
    m_refused = true;
    m_refusalProjectWide = projectWide && !message.IsEmpty();
    if (m_refusalProjectWide) m_projectWide.insert(m_projectWide.begin(), message);
}

CCalcReport::Outcome CCalcReport::GetOutcome(bool calculated) const
{
    if (m_refused) return kRefused;
    if (!calculated || m_failedRuns > 0 || m_failedAnswers > 0 || !m_missingSeen.empty() || m_inputErrors > 0) return kShort;
    return m_errorRows > 0 ? kErrorRows : kWhole;
}

void CCalcReport::AddErrorRow(const CString& name)
{
    ++m_errorRows;
    if (KeepDifferent(m_errorRowNames, name, kKeptNames) < 0) m_moreErrorRowNames = true;
}

CCalcReport::Restating::Restating(bool restates) : m_before(Instance()->m_restating)
{
    Instance()->m_restating = m_before || restates;
}

CCalcReport::Restating::~Restating()
{
    Instance()->m_restating = m_before;
}

void CCalcReport::AddMessage(const CString& text)
{
    if (m_restating) return;
    // A box a loop shows again is one message.
    if (!m_messageSeen.insert(text.str()).second) return;
    if (KeepDifferent(m_messages, text, kKeptInputTexts) < 0) ++m_moreMessages;
}

void CCalcReport::AddUnread(const CString& text)
{
    if (m_unreadSeen.insert(text.str()).second) m_unread.push_back(text);
}

namespace {

CString Plural(int n, const wchar_t* one, const wchar_t* many)
{
    CString text;
    text.Format(L"%d %s", n, n == 1 ? one : many);
    return text;
}

CString Joined(const std::vector<CString>& texts)
{
    CString line;
    for (size_t i = 0; i < texts.size(); ++i) line += (i ? L"; " : L"") + texts[i];
    return line;
}

} // namespace

std::vector<CString> CCalcReport::Describe(bool ownOnly) const
{
    std::vector<CString> lines;
    if (!ownOnly) lines = m_projectWide;
    if (!m_refusal.IsEmpty() && !m_refusalProjectWide) lines.push_back(m_refusal);
    if (m_failedRuns)
        lines.push_back(Plural(m_failedRuns, L"rule-script run", L"rule-script runs") + L" failed: " + Joined(m_failedTexts));
    for (const CString& text : m_answerTexts) lines.push_back(text);
    if (m_moreAnswers)
        lines.push_back(Plural(m_moreAnswers, L"more rule-script run failed by its answer",
                               L"more rule-script runs failed by their answers"));
    // "1 rule script the project lacks: 构件法\平法宏\...\b.js"
    if (const int missing = GetMissingScriptCount())
        lines.push_back(Plural(missing, L"rule script", L"rule scripts") + L" the project lacks: " + Joined(m_missingKeys) +
                        (missing > static_cast<int>(m_missingKeys.size()) ? L"; ..." : L""));
    for (const CString& text : m_inputTexts) lines.push_back(text);
    const int projectWideInputs = static_cast<int>(m_projectWide.size()) - (m_refusalProjectWide ? 1 : 0);
    if (const int more = m_inputErrors - projectWideInputs - static_cast<int>(m_inputTexts.size()))
        lines.push_back(Plural(more, L"more input error", L"more input errors") + L", see error_analyse.log");
    for (const CString& text : m_messages) lines.push_back(text);
    if (m_moreMessages) lines.push_back(Plural(m_moreMessages, L"more message", L"more messages"));
    // "2 error rows: 1.承台X向钢筋; 1.承台Y向钢筋"
    if (m_errorRows > 0)
        lines.push_back(Plural(m_errorRows, L"error row", L"error rows") + L": " + Joined(m_errorRowNames) +
                        (m_moreErrorRowNames ? L"; ..." : L""));
    return lines;
}
