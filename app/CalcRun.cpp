#include "CalcRun.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>
#include "HostPrint.h"
#include "HostProject.h"
#include "TavrinHost.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CComponentGjManager.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CalHeaderInfo_.h"

namespace host {

namespace {

// The counts of calc's summary, by CComponentOutcome::CalcCount.
constexpr CountWords kCalcCounts[] = {
    {"calculated", true}, {"with error rows", false}, {"failed", true}, {"changed while calculated", false},
    {"deleted while calculated", false}, {"skipped (no calculation for their type)", true},
};

void ShowProgress(int done, int total, const CProjectReport::Component& c)
{
    const int barWidth = 30;
    const int filled = total ? done * barWidth / total : barWidth;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(barWidth - filled), '.');
    WriteProgress(CString("[" + bar + "] " + std::to_string(done) + "/" + std::to_string(total) + "  " +
                          std::to_string(c.id) + " ") + c.name);
}

// What the host says of a component that did not calculate whole, one line
// each, every text of a line of its own (ComponentLine): what it threw, then
// what its calculation met (CCalcReport::Describe), project-wide inputs left
// to their own lines.
std::vector<CString> Problems(const CString& thrown)
{
    std::vector<CString> texts;
    if (!thrown.IsEmpty()) texts.push_back(thrown);
    for (const CString& text : CCalcReport::Instance()->Describe(true)) texts.push_back(text);
    return texts;
}

// A drawn component goes through the graphic method as a CAD host would send
// it: its header, a copy of its input rows (the graphic data access deletes
// the set it gets) and no parameters of the host's own. 1 calculated, 0 failed.
int CalculateDrawn(const CProjectReport::Component& c)
{
    CalHeaderInfo_ header;
    header.ComID = c.id;
    header.FloorID = c.floorId;
    header.Handles = c.handles;
    NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(c.id);
    NDataModelDataSet* copy = input ? input->Clone() : new NDataModelDataSet();
    return CComponentExcute::Instance()->ExeCalculateGraphics(header, copy, CParms()) == 1 ? 1 : 0;
}

} // namespace

int HostUi::MessageBox(const CString& text, const CString& caption, UINT type)
{
    if (calculating) {
        CCalcReport::Instance()->AddMessage(text);
        return Answer(type);
    }
    if (progressShown) ClearProgress();
    return HostMessages::MessageBox(text, caption, type);
}

CalcRun::CalcRun(CProjectDatabase& db, size_t count, const HostHooks& hooks)
    : m_db(db), m_hooks(hooks), m_before(CHostUi::Install(&m_ui)), m_tty(isatty(STDERR_FILENO) != 0),
      m_count(count), m_batchTime(hooks.saveBatchTime)
{
    m_ui.progressShown = m_tty;
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    m_outcomes.reserve(count);
    CComponentExcute::BeginCalculationRun();
    m_readsForTheBatch = m_db.JournalMode() == "wal";
    m_start = std::chrono::steady_clock::now();
}

CalcRun::~CalcRun()
{
    // A run that did not finish leaves no box of its own installed either.
    if (CHostUi::Current() == &m_ui) CHostUi::Install(m_before);
}

void CalcRun::Say(const CString& line) const
{
    if (m_tty) ClearProgress();
    Write(stderr, line);
}

void CalcRun::Line(long long id, const CString& text) const
{
    Say(ComponentLine(id, text));
}

void CalcRun::Calculate(const CProjectReport::Component& listed)
{
    if (m_tty) ShowProgress(static_cast<int>(m_outcomes.size()), static_cast<int>(m_count), listed);
    // A component's reads are of one moment, its type and drawing among
    // them, so that its inputs agree with each other and with the prints
    // taken of them, and take the project's shared lock once instead of
    // once per read. With the write-ahead log the moment lasts until the
    // batch is written: another program's write waits for no read, and a
    // moment after its commit costs every page read again and a look at
    // the project-wide prints. With a rollback journal it ends with the
    // component, which another program's write waits for.
    m_db.BeginRead();
    // The component as it is at that moment: another program may have
    // changed its type or drawing since the list was read, and the caches
    // are dropped when it has changed a project-wide input.
    CInputFingerprint::Refresh(m_db);
    CProjectReport::Component c;
    int found = 0;
    if (!CProjectReport::ReadComponent(m_db, listed.id, c, found) || !found) {
        m_db.EndRead();
        // Deleted since the list was read: the project no longer has it.
        m_outcomes.push_back(found ? CComponentOutcome::kFailed : CComponentOutcome::kDeleted);
        m_ids.push_back(listed.id);
        Line(listed.id, found ? m_db.GetLastError() : CString(L"no longer in the project"));
        return;
    }
    if (!m_db.InBatch()) {
        m_db.BeginBatch();
        m_batchStart = std::chrono::steady_clock::now();
    }
    const Calculated done = Run(c);
    if (!m_readsForTheBatch) m_db.EndRead();
    Tell(c, done);
    if (m_hooks.afterComponent) m_hooks.afterComponent(m_outcomes.size());
    if (std::chrono::steady_clock::now() - m_batchStart >= m_batchTime) EndBatch();
}

// Whatever one component throws fails that component only; the rest of the
// building is still calculated. A component that lost bars, to a failed run,
// a script the project lacks or a value or bar text it could not read, is not
// calculated: it fails (its other rows stay saved when it was calculated at
// all); rows it marked as errors count apart.
CalcRun::Calculated CalcRun::Run(const CProjectReport::Component& c)
{
    CString thrown;
    int ok = 0;
    bool skip = false;
    CCalcReport::Instance()->Reset();
    m_ui.calculating = true;
    try {
        const int graphic = c.handles.IsEmpty() ? 0 : 1;
        if (!CComponentExcute::HasCalculation(c.comType, graphic)) {
            // Rows it has from its earlier method go: a skipped component
            // counts nothing. Rows that could not go would still be billed.
            const CComponentCalcState::Verdict skipped{CComponentOutcome::KeptAs(CComponentOutcome::kSkipped),
                                                       CString(), nullptr, CString()};
            skip = CComponentGjManager::SetCalResultDataSet(c.id, nullptr, skipped) != 0;
            if (!skip)
                CCalcReport::Instance()->SetRefusal(
                    L"no calculation for its type, and its earlier rows could not be removed: " + m_db.GetLastError());
        } else {
            ok = graphic ? CalculateDrawn(c) == 1
                         : CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType) == 1;
        }
    } catch (...) {
        thrown = ExceptionText();
        // Whatever rows it kept from before are no whole calculation of today.
        if (!CComponentCalcState::Record(c.id, CComponentOutcome::KeptAs(CComponentOutcome::kShort), thrown))
            thrown += L"; its state could not be recorded: " + m_db.GetLastError();
    }
    m_ui.calculating = false;
    if (skip) return {CComponentOutcome::kSkipped, thrown};
    if (!thrown.IsEmpty()) return {CComponentOutcome::kShort, thrown};
    return {CCalcReport::Instance()->GetOutcome(ok), thrown};
}

void CalcRun::Tell(const CProjectReport::Component& c, const Calculated& done)
{
    const CCalcReport* report = CCalcReport::Instance();
    m_batch.emplace_back(c.id, m_outcomes.size());
    m_outcomes.push_back(done.outcome);
    m_ids.push_back(c.id);
    for (const CString& text : report->GetProjectWide()) {
        auto known = std::find_if(m_projectWide.begin(), m_projectWide.end(), [&](const auto& p) { return p.first == text; });
        if (known == m_projectWide.end())
            m_projectWide.emplace_back(text, 1);
        else
            ++known->second;
    }
    // A component calculated whole says only what its calculation showed.
    const std::vector<CString> problems = Problems(done.thrown);
    for (const CString& text : problems) Line(c.id, text);
    // The parts of its bar texts its items left unread: said, they fail nothing.
    for (const CString& text : report->GetUnread()) Line(c.id, text);
    if (done.outcome != CComponentOutcome::kWhole && done.outcome != CComponentOutcome::kSkipped && problems.empty() &&
        report->GetProjectWide().empty())
        Line(c.id, WithReason(L"failed (type " + Int(c.comType) + L", " + c.name + L")", CString()));
}

void CalcRun::EndBatch()
{
    std::vector<std::pair<long long, CString>> unsaved;
    m_db.CommitBatch(unsaved);
    for (const auto& saved : m_batch) {
        Outcome& outcome = m_outcomes[saved.second];
        auto u = std::find_if(unsaved.begin(), unsaved.end(), [&](const auto& n) { return n.first == saved.first; });
        if (u != unsaved.end()) {
            // Deleted by another program since it was read: the project no longer has it.
            CProjectReport::Component still;
            int found = 0;
            const bool gone = CProjectReport::ReadComponent(m_db, saved.first, still, found) && !found;
            outcome = gone ? CComponentOutcome::kDeleted : CComponentOutcome::kFailed;
            Line(saved.first, gone ? CString(L"no longer in the project") : L"results not saved: " + u->second);
            continue;
        }
        ++m_saved;
        // The state its save recorded, as the bill will read it.
        CComponentCalcState::State state = CComponentCalcState::kNone;
        if (CComponentCalcState::Read(saved.first, state) &&
            CComponentOutcome::ReadAs(state) == CComponentOutcome::kChanged && outcome != CComponentOutcome::kChanged) {
            outcome = CComponentOutcome::kChanged;
            Line(saved.first, L"its inputs changed while it was calculated");
        }
    }
    m_batch.clear();
}

void CalcRun::Finish()
{
    if (m_db.InBatch()) EndBatch();
    m_db.EndRead();
    m_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
    if (m_tty) ClearProgress();
    CHostUi::Install(m_before);
}

void CalcRun::JudgeAsTheBill(bool wholeProject)
{
    Judging j;
    auto judge = [&](size_t i) {
        Outcome& outcome = m_outcomes[i];
        // A component calc names already is named.
        if (CComponentOutcome::Of(outcome).fails || outcome == CComponentOutcome::kDeleted) return;
        const auto c = std::lower_bound(j.states.begin(), j.states.end(), m_ids[i],
                                        [](const CProjectReport::CalcState& s, int id) { return s.id < id; });
        if (c == j.states.end() || c->id != m_ids[i]) return;
        const Held held = BillHolds(*c, j, false);
        if (!CComponentOutcome::Of(held.how).fails) return;
        outcome = held.how;
        // Its own line, or its stale rows' line.
        CString line = held.line;
        const auto stale = std::find(j.staleIds.begin(), j.staleIds.end(), m_ids[i]);
        if (line.IsEmpty() && stale != j.staleIds.end()) line = j.stale[static_cast<size_t>(stale - j.staleIds.begin())];
        if (!line.IsEmpty()) Say(line);
    };
    bool read = m_db.BeginRead();
    if (read && wholeProject) {
        read = ReadJudging(m_db, 0, j, true);
        for (size_t i = 0; read && i < m_ids.size(); ++i) judge(i);
    }
    for (size_t i = 0; read && !wholeProject && i < m_ids.size(); ++i)
        if ((read = ReadJudging(m_db, m_ids[i], j, true))) judge(i);
    if (!read || !m_db.EndRead()) {
        // Unjudged, the run vouches for nothing the bill may not.
        Say(L"tavrin: " + m_db.GetLastError());
        m_unjudged = true;
    }
    m_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - m_start).count();
}

int CalcRun::Summary() const
{
    // A project-wide input, named once with its table, and the components it stopped.
    for (const auto& p : m_projectWide) {
        Write(stderr, p.first);
        Write(stderr, "  " + Count(p.second, "component", "components") + " stopped by it");
    }
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f s", m_seconds);
    Write(stderr, Count(static_cast<int>(m_count), "component", "components") + ": " +
                      CountsOf(m_outcomes, kCalcCounts, &CComponentOutcome::Row::calc) + ", " + seconds);
    const std::vector<CString>& missing = CAccessMacrosTable::Instance()->GetMissingKeys();
    if (!missing.empty()) {
        Write(stderr, "rule scripts the project lacks: " + std::to_string(missing.size()));
        ListLines(missing);
    }
    const bool fails = std::any_of(m_outcomes.begin(), m_outcomes.end(),
                                   [](Outcome o) { return CComponentOutcome::Of(o).fails; });
    return fails || !missing.empty() || m_unjudged ? 1 : 0;
}

} // namespace host
