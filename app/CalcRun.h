#pragma once
// One run of calc over a list of components: each calculated in turn, its
// lines told as it is, the saves written in batches, and the summary of the
// outcomes.
//
// The saves go to the file in batches of about a quarter of a second
// (HostHooks::saveBatchTime): a sync per component would cost more than its
// calculation. A batch is written at its end in one short write transaction,
// each component's save a savepoint of it, so that another program waiting
// for the project's write lock gets it while the components calculate.
// Components whose save the file did not take keep what they had before the
// run and count as failed, or as deleted when another program deleted them;
// one whose save found its inputs changed while it was calculated is named.
#include <chrono>
#include <string>
#include <utility>
#include <vector>
#include "HostOutcome.h"
#include "TavrinHost.h"
#include "platform/mfc/CString.h"
#include "HostPrint.h"
#include "platform/steel/CProjectReport.h"

class CProjectDatabase;

namespace host {

// The engine's message boxes become lines on standard error; while a progress bar
// is showing, its line is cleared first so the two do not mix. A box shown while
// a component calculates is about that component: it becomes one of its lines
// ("component 1011: ..."), told once with the others after it is calculated.
class HostUi : public HostMessages
{
public:
    int MessageBox(const CString& text, const CString& caption, UINT type) override;
    bool progressShown = false;
    bool calculating = false;
};

class CalcRun
{
public:
    // Installs the host's message boxes and starts the engine's run; count:
    // how many components it will calculate (for the progress bar); hooks:
    // the caller's, kept by reference for the run.
    CalcRun(CProjectDatabase& db, size_t count, const HostHooks& hooks);
    ~CalcRun();
    CalcRun(const CalcRun&) = delete;
    CalcRun& operator=(const CalcRun&) = delete;

    // Calculates one component of the list, as the project has it now.
    void Calculate(const CProjectReport::Component& listed);
    // Writes the last batch and ends the run's read.
    void Finish();
    // How many of the components calculated so far the file took the saves
    // of (each batch's, once written).
    size_t Saved() const { return m_saved; }
    // Judges the components calculated as the bill judges them right after
    // the run, from what the project holds once the saves are written (of
    // every component at once when the run calculated the whole project): a
    // component the bill would not hold whole, though its calculation did
    // not fail, is named with the bill's line, and its outcome is the
    // bill's. The prints its saves just wrote stand for today's inputs and
    // rows, unread (reading them again cost calc an eighth of its time): rows
    // another program wrote, which its save kept or which came after it, are
    // judged by their values here, and by their print in the bill.
    void JudgeAsTheBill(bool wholeProject);
    // The summary on standard error: the project-wide inputs that stopped
    // components, the counts, the rule scripts the project lacks. 1 when a
    // component failed or a script was lacking, else 0.
    int Summary() const;

private:
    // What calculating a component came to: its outcome, and what it threw.
    struct Calculated {
        Outcome outcome;
        CString thrown;
    };
    Calculated Run(const CProjectReport::Component& c);
    // Keeps the component's outcome for its batch and the summary, and tells its lines.
    void Tell(const CProjectReport::Component& c, const Calculated& done);
    // Writes the batch of saves; what the file did not take changes the
    // outcomes of its components.
    void EndBatch();
    // A line of the component (ComponentLine), told.
    void Line(long long id, const CString& text) const;
    // One line on standard error, the progress bar's cleared first.
    void Say(const CString& line) const;

    CProjectDatabase& m_db;
    const HostHooks& m_hooks;
    HostUi m_ui;
    CHostUi* m_before;
    const bool m_tty;
    const size_t m_count;
    const std::chrono::milliseconds m_batchTime;
    bool m_readsForTheBatch = false;
    std::chrono::steady_clock::time_point m_start, m_batchStart;
    double m_seconds = 0;
    // Each component's outcome, in the order calculated: the summary counts
    // them, the exit status is theirs.
    std::vector<Outcome> m_outcomes;
    std::vector<int> m_ids;   // whose each outcome is
    bool m_unjudged = false;  // the project could not be read to judge them as the bill
    // The components of the batch being gathered: id, and where its outcome is.
    std::vector<std::pair<int, size_t>> m_batch;
    size_t m_saved = 0;
    // Project-wide inputs that stopped components, in the order met, each with
    // how many it stopped: said once after the components.
    std::vector<std::pair<CString, int>> m_projectWide;
};

} // namespace host
