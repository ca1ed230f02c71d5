// tavrin calc PROJECT.db [ID...]: calculates the given components, or all of
// them, and saves their result rows in the project.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>
#include "CalcRun.h"
#include "HostArgs.h"
#include "HostCommands.h"
#include "HostPrint.h"
#include "HostProject.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/steel/CProjectReport.h"

namespace host {

namespace {

// The components asked for, each once, in the order given; 2 for an argument
// that is no id (told), else 0.
int WantedIds(const std::vector<const char*>& pos, std::vector<ComponentId>& wanted)
{
    for (size_t i = 1; i < pos.size(); ++i) {
        ComponentId id;
        if (!ReadId(pos[i], id)) return 2;
        if (std::none_of(wanted.begin(), wanted.end(), [&](const ComponentId& w) { return w.digits == id.digits; }))
            wanted.push_back(id);
    }
    return 0;
}

// What calc calculates, and the rows of the project it cannot: those out of
// range and those of components the project does not have, which only a
// calc of the whole project names.
struct Listed {
    bool ok = false;
    std::vector<CProjectReport::Component> todo;
    std::vector<CString> bad, orphans;
};

Listed ListToCalculate(const std::vector<ComponentId>& wanted)
{
    CProjectDatabase& db = *CProjectDatabase::Instance();
    Listed listed;
    std::vector<CProjectReport::Component> all;
    if (!CProjectReport::ListComponents(db, all) || !CProjectReport::ListBadRows(db, listed.bad, 0) ||
        !CProjectReport::ListOrphanRows(db, listed.orphans)) {
        Err(db.GetLastError());
        return listed;
    }
    if (wanted.empty()) {
        listed.todo = std::move(all);
        listed.ok = true;
        return listed;
    }
    for (const ComponentId& id : wanted) {
        auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id.id; });
        if (it == all.end()) {
            TellNotListed(id);
            return listed;
        }
        listed.todo.push_back(*it);
    }
    listed.bad.clear();
    listed.orphans.clear();
    listed.ok = true;
    return listed;
}

volatile std::sig_atomic_t g_interrupted = 0;

extern "C" void OnInterrupt(int)
{
    g_interrupted = 1;
}

// Ctrl-C while calc runs, from the start of the command: the handler only
// notes it, and calc stops before the first component or between two, once
// the one being calculated is told and its batch of saves written, so that
// no save is cut short. A second Ctrl-C ends the program at once, as any
// kill does: a save it cuts short is rolled back. A Ctrl-C that came while
// the signal was blocked is taken as soon as the handler stands. A calc
// started with SIGINT ignored (nohup, a script's background job) was told to
// ignore it, as every program it starts is: the watch leaves it so.
class InterruptWatch
{
public:
    InterruptWatch()
    {
        g_interrupted = 0;
        struct sigaction on = {};
        on.sa_handler = OnInterrupt;
        sigemptyset(&on.sa_mask);
        on.sa_flags = SA_RESETHAND;
        m_installed = sigaction(SIGINT, nullptr, &m_before) == 0 && m_before.sa_handler != SIG_IGN &&
                      sigaction(SIGINT, &on, nullptr) == 0;
        sigset_t interrupt;
        sigemptyset(&interrupt);
        sigaddset(&interrupt, SIGINT);
        m_unblocked = m_installed && sigprocmask(SIG_UNBLOCK, &interrupt, &m_mask) == 0;
    }
    ~InterruptWatch()
    {
        if (m_unblocked) sigprocmask(SIG_SETMASK, &m_mask, nullptr);
        if (m_installed) sigaction(SIGINT, &m_before, nullptr);
    }
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;
    bool Asked() const { return g_interrupted != 0; }

private:
    struct sigaction m_before = {};
    sigset_t m_mask;
    bool m_installed = false;
    bool m_unblocked = false;
};

// The exit status of a program that SIGINT stopped.
const int kInterrupted = 128 + SIGINT;

} // namespace

int CmdCalc(int argc, char** argv, const HostHooks& hooks)
{
    const InterruptWatch interrupt;
    const Args args = SplitArgs(argc, argv, false);
    if (args.done) return args.status;
    std::vector<ComponentId> wanted;
    if (int rc = WantedIds(args.pos, wanted)) return rc;
    if (!OpenProject(args.pos[0], 0)) return 1;
    // What a killed create left beside the project goes.
    CProjectFolderLoader::RemoveLeftovers(ArgText(args.pos[0]));
    // Each save refuses them too; none is calculated in vain.
    std::vector<CString> foreign;
    if (!CProjectDatabase::Instance()->ForeignSchema(foreign)) {
        Err(CProjectDatabase::Instance()->GetLastError());
        return 1;
    }
    for (const CString& line : foreign) Err(line);
    if (!foreign.empty()) return 1;
    const Listed listed = ListToCalculate(wanted);
    if (!listed.ok) return 1;
    if (!listed.bad.empty()) {
        Write(stderr, "rows of the project that cannot be calculated: " + std::to_string(listed.bad.size()));
        ListLines(listed.bad);
    }
    // calc leaves them to the upgrade, but the bill after it leaves them out:
    // a calc of the whole project says so as the bill would.
    ReportOrphanRows(listed.orphans, args.pos[0]);

    CalcRun run(*CProjectDatabase::Instance(), listed.todo.size(), hooks);
    size_t calculated = 0;
    for (; calculated < listed.todo.size() && !interrupt.Asked(); ++calculated) run.Calculate(listed.todo[calculated]);
    run.Finish();
    if (calculated < listed.todo.size()) {
        // What was saved is whole: each component's save is all of it or none.
        const size_t total = listed.todo.size();
        Write(stderr, "interrupted: " + std::to_string(run.Saved()) + " of " +
                          Count(static_cast<int>(total), "component", "components") + " saved; " +
                          (run.Saved() ? "the other " + std::to_string(total - run.Saved()) + " keep what they had"
                                       : std::string("each keeps what it had")) +
                          " before this calc");
        return kInterrupted;
    }
    run.JudgeAsTheBill(wanted.empty());
    const int failed = run.Summary();
    return failed || !listed.bad.empty() || !listed.orphans.empty() ? 1 : 0;
}

} // namespace host
