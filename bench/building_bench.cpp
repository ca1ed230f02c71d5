// A whole building as a user calculates it: the demo project's components
// copied N times (ids 1001 + 10000k ... with their parameters, attributes,
// input rows and drawings), made into a project file, and calculated by the
// host's own "tavrin calc" in this process, and billed by its "tavrin bill"; beside it the same calculating components
// through the calculation entry the way the other benchmarks run them (project
// in memory, rows handed back instead of saved). The two times per calculated
// component are the figures to compare.
// Counters: calculated components per second, time per calculated component,
// fast script runs per second, peak resident memory of the process.
// The second argument picks the mix: 0 every demo component (155 copies are
// the 3,255-component building, 101 the 2,121-component one), 1 the frame
// beam KL1 and the frame column KZ1 alone (the mix the first speed figures
// were taken on, before the other families calculated). Another program
// writing the project while calc runs: BM_BuildingHost with its third
// argument 1, and BM_WriterWait, how long its writes wait.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "../app/TavrinHost.h"
#include "../tests/support/CopiedComponents.h"
#include "platform/script/CScriptControl.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"

namespace fs = std::filesystem;

namespace {

std::string DemoDir()
{
    return TAVRIN_DEMO_DIR;
}

struct Building
{
    ~Building()
    {
        std::error_code ignored;
        if (!pristine.empty()) fs::remove_all(pristine.parent_path(), ignored);
    }
    fs::path folder;          // the project folder (tables and scripts)
    fs::path pristine;        // the project file before any calculation
    int copies = 0;
    int mix = -1;
};

long long CountComponents(const fs::path& db)
{
    sqlite3* h = nullptr;
    sqlite3_stmt* s = nullptr;
    long long n = -1;
    if (sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
        sqlite3_prepare_v2(h, "SELECT count(*) FROM component", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
        n = sqlite3_column_int64(s, 0);
    sqlite3_finalize(s);
    sqlite3_close(h);
    return n;
}

// Keeps only the copies of KL1 (1001) and KZ1 (1002); the component's rows go
// with it.
void KeepBeamAndColumn(const fs::path& db)
{
    sqlite3* h = nullptr;
    if (sqlite3_open(db.c_str(), &h) != SQLITE_OK) std::abort();
    const char* sql = "PRAGMA foreign_keys = ON;"
                      "DELETE FROM component WHERE id % 10000 NOT IN (1001, 1002);";
    if (sqlite3_exec(h, sql, nullptr, nullptr, nullptr) != SQLITE_OK) std::abort();
    sqlite3_close(h);
}

const Building& MakeBuilding(int copies, int mix)
{
    static Building b;
    if (b.copies == copies && b.mix == mix) return b;
    if (!b.pristine.empty()) {
        std::error_code ignored;
        fs::remove_all(b.pristine.parent_path(), ignored);
    }
    char dir[] = "/tmp/tavrin-bench-building-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    b.folder = DemoDir();
    fs::create_directories(fs::path(dir) / "sysdata");
    setenv("TAVRIN_SYSDATA", (fs::path(dir) / "sysdata").c_str(), 1);
    b.pristine = fs::path(dir) / "building.db";
    CString error;
    std::string copyError;
    if (!CProjectFolderLoader::CreateFromFolder(CString(b.folder.c_str()), CString(b.pristine.c_str()), error) ||
        !tavrintest::CopyComponents(b.pristine.string(), copies, copyError))
        std::abort();
    if (mix == 1) KeepBeamAndColumn(b.pristine);
    b.copies = copies;
    b.mix = mix;
    return b;
}

double PeakMegabytes()
{
    struct rusage u;
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss / 1024.0;
}

// How many components of the building calculate (the others are skipped).
int CalculatingCount(std::vector<CProjectReport::Component>* list = nullptr)
{
    std::vector<CProjectReport::Component> all;
    CProjectReport::ListComponents(*CProjectDatabase::Instance(), all);
    int n = 0;
    for (const auto& c : all)
        if (CComponentExcute::HasCalculation(c.comType, 0)) {
            ++n;
            if (list) list->push_back(c);
        }
    return n;
}

// One component of each calculating kind through the engine, untimed: both
// paths are then timed with the process's compiled scripts and patterns warm,
// as in a long run.
void WarmUp(const Building& b)
{
    static bool warm = false;
    if (warm) return;
    warm = true;
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString(b.folder.c_str()));
    std::vector<CProjectReport::Component> todo;
    CalculatingCount(&todo);
    NDataModelDataSet rows;
    rows.AddField(L"GJLB", 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    std::vector<int> seen;
    for (const auto& c : todo)
        if (std::find(seen.begin(), seen.end(), c.comType) == seen.end()) {
            seen.push_back(c.comType);
            CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType);
        }
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    CProjectDatabase::Release();
}

// Processor seconds of the process: on a shared machine the wall clock also
// counts the time others had the processor.
double CpuSeconds()
{
    struct timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec / 1e9;
}

void Report(benchmark::State& state, int calculated, double seconds, double cpu, unsigned long runs)
{
    state.counters["components/s"] = calculated / seconds;
    state.counters["ms/component"] = 1000.0 * seconds / calculated;
    state.counters["cpu ms/component"] = 1000.0 * cpu / calculated;
    state.counters["script runs/s"] = runs / seconds;
    state.counters["peak MB"] = PeakMegabytes();
}

// Another program: writes one statement again and again, each with an
// ordinary busy timeout (the sqlite3 shell's .timeout 5000), a pause between,
// until stopped; how long each write took, and how many did not get in.
class Writer
{
public:
    Writer(const fs::path& db, std::string sql, std::chrono::microseconds pause)
        : m_db(db.string()), m_sql(std::move(sql)), m_pause(pause), m_thread([this] { Run(); })
    {
    }
    ~Writer() { Stop(); }
    void Stop()
    {
        m_stop = true;
        if (m_thread.joinable()) m_thread.join();
    }
    std::vector<double> waits;   // ms
    int lockedOut = 0;

private:
    void Run()
    {
        sqlite3* h = nullptr;
        sqlite3_open_v2(m_db.c_str(), &h, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(h, 5000);
        // Its commits are not synced: what it waits for is the project's lock.
        sqlite3_exec(h, "PRAGMA synchronous = OFF", nullptr, nullptr, nullptr);
        while (!m_stop) {
            const auto start = std::chrono::steady_clock::now();
            if (sqlite3_exec(h, m_sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) ++lockedOut;
            waits.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            std::this_thread::sleep_for(m_pause);
        }
        sqlite3_close(h);
    }
    std::string m_db, m_sql;
    std::chrono::microseconds m_pause;
    std::atomic<bool> m_stop{false};
    std::thread m_thread;
};

// "tavrin bill PROJECT.db", its output thrown away: its exit status.
int Bill(const fs::path& db)
{
    std::fflush(stdout);
    std::fflush(stderr);
    const int out = dup(STDOUT_FILENO), err = dup(STDERR_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    dup2(null, STDERR_FILENO);
    std::string path = db.string();
    char cmd[] = "tavrin", bill[] = "bill";
    char* argv[] = {cmd, bill, path.data(), nullptr};
    const int status = RunTavrin(3, argv);
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    close(out);
    close(err);
    close(null);
    return status;
}

void Exec(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    if (sqlite3_open(db.c_str(), &h) != SQLITE_OK || sqlite3_exec(h, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        std::abort();
    sqlite3_close(h);
}

// "tavrin calc BUILDING.db" on a fresh copy of the project file, saves and
// logs included. With the third argument 1, another program commits to the
// project's own row (no input of any calculation) every millisecond while it
// runs: the commits flag no component ("bill exit" 0, the bill after holds
// every component whole) and cost calc little, against the same run quiet (0).
void BM_BuildingHost(benchmark::State& state)
{
    const Building& b = MakeBuilding(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    WarmUp(b);
    const fs::path work = b.pristine.parent_path() / "work.db";
    int calculated = 0, billStatus = 0;
    double seconds = 0, cpu = 0, writes = 0;
    unsigned long runs = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(b.pristine, work, fs::copy_options::overwrite_existing);
        CProjectDatabase::Instance()->Open(CString(work.c_str()), 1);
        const int n = CalculatingCount();
        CProjectDatabase::Release();
        const unsigned long before = CScriptControl::TotalStats().preludeRuns;
        state.ResumeTiming();
        std::unique_ptr<Writer> writer;
        if (state.range(2) == 1)
            writer = std::make_unique<Writer>(
                work, "INSERT OR REPLACE INTO tv_project (name, value) VALUES ('note', hex(randomblob(4)))",
                std::chrono::milliseconds(1));
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        std::string path = work.string();
        char cmd[] = "tavrin", calc[] = "calc";
        char* argv[] = {cmd, calc, path.data(), nullptr};
        const int status = RunTavrin(3, argv);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        if (writer) writer->Stop();
        if (status != 0) {
            state.SkipWithError("tavrin calc failed");
            return;
        }
        calculated += n;
        runs += CScriptControl::TotalStats().preludeRuns - before;
        if (writer) {
            writes += static_cast<double>(writer->waits.size());
            billStatus = std::max(billStatus, Bill(work));
        }
    }
    Report(state, calculated, seconds, cpu, runs);
    if (state.range(2) == 1) {
        state.counters["writes"] = writes;
        state.counters["bill exit"] = billStatus;
    }
}
BENCHMARK(BM_BuildingHost)
    ->Args({50, 0, 0})
    ->Args({50, 1, 0})
    ->Args({101, 0, 0})
    ->Args({101, 0, 1})
    ->Args({155, 0, 0})
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

// How long another program's write waits while calc runs: the demo with KL1's
// through-bar script made to take the second argument's milliseconds per run,
// and a writer with a 5 s busy timeout writing a table of its own every 50 ms.
// The first argument is the journal: 0 the write-ahead log (a project's own),
// 1 a rollback journal (another program switched it), under which the write
// waits for the component being calculated.
void BM_WriterWait(benchmark::State& state)
{
    const Building& b = MakeBuilding(3, 0);
    WarmUp(b);
    const fs::path work = b.pristine.parent_path() / "waits.db";
    std::vector<double> waits;
    int lockedOut = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fs::copy_file(b.pristine, work, fs::copy_options::overwrite_existing);
        Exec(work, "CREATE TABLE note (id INTEGER PRIMARY KEY, value INTEGER); INSERT INTO note VALUES (1, 0); "
                   "UPDATE macro SET content = 'var tvBusyUntil = new Date().getTime() + " +
                       std::to_string(state.range(1)) +
                       "; while (new Date().getTime() < tvBusyUntil) {}\n' || content "
                       "WHERE key = '构件法\\平法宏\\梁\\框架梁\\上部钢筋\\通长筋.js';" +
                       (state.range(0) == 1 ? "PRAGMA journal_mode = DELETE;" : ""));
        state.ResumeTiming();
        Writer writer(work, "UPDATE note SET value = value + 1", std::chrono::milliseconds(50));
        std::string path = work.string();
        char cmd[] = "tavrin", calc[] = "calc";
        char* argv[] = {cmd, calc, path.data(), nullptr};
        const int status = RunTavrin(3, argv);
        writer.Stop();
        if (status != 0) return state.SkipWithError("tavrin calc failed");
        waits.insert(waits.end(), writer.waits.begin(), writer.waits.end());
        lockedOut += writer.lockedOut;
    }
    std::sort(waits.begin(), waits.end());
    state.counters["writes"] = static_cast<double>(waits.size());
    state.counters["locked out"] = lockedOut;
    state.counters["median wait ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
    state.counters["max wait ms"] = waits.empty() ? 0 : waits.back();
}
BENCHMARK(BM_WriterWait)->Args({0, 2000})->Args({1, 2000})->Unit(benchmark::kSecond)->Iterations(1);

// "tavrin bill BUILDING.db" on the building calculated once: the reads of its
// rows and states in one moment, the sums and the account; the bill itself
// goes to /dev/null.
void BM_BuildingBill(benchmark::State& state)
{
    const Building& b = MakeBuilding(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const fs::path calculated = b.pristine.parent_path() / "calculated.db";
    std::string path = calculated.string();
    char cmd[] = "tavrin", calc[] = "calc", bill[] = "bill";
    if (!fs::exists(calculated)) {
        fs::copy_file(b.pristine, calculated);
        char* argv[] = {cmd, calc, path.data(), nullptr};
        if (RunTavrin(3, argv) != 0) return state.SkipWithError("tavrin calc failed");
    }
    std::fflush(stdout);
    const int out = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    dup2(null, STDOUT_FILENO);
    int status = 0;
    for (auto _ : state) {
        char* argv[] = {cmd, bill, path.data(), nullptr};
        status |= RunTavrin(3, argv);
        std::fflush(stdout);
    }
    dup2(out, STDOUT_FILENO);
    close(out);
    close(null);
    if (status != 0) state.SkipWithError("tavrin bill did not hold every component whole");
    state.counters["components"] = CountComponents(calculated);
}
BENCHMARK(BM_BuildingBill)->Args({101, 0})->Args({155, 0})->Unit(benchmark::kMillisecond);

// The same calculating components through the calculation entry, project in
// memory and rows handed back, as the component benchmarks run them.
void BM_BuildingEngine(benchmark::State& state)
{
    const Building& b = MakeBuilding(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    WarmUp(b);
    CProjectDatabase* db = CProjectDatabase::Instance();
    db->OpenMemory();
    CProjectFolderLoader::LoadFolder(*db, CString(b.folder.c_str()));
    std::string copyError;
    if (!tavrintest::CopyComponents(db->Handle(), b.copies, copyError)) return state.SkipWithError(copyError.c_str());
    db->Touch();
    std::vector<CProjectReport::Component> todo;
    CalculatingCount(&todo);
    // The folder holds every component; the beam-and-column mix keeps the same ones the host's file keeps.
    if (state.range(1) == 1)
        todo.erase(std::remove_if(todo.begin(), todo.end(),
                                  [](const CProjectReport::Component& c) {
                                      return c.id % 10000 != 1001 && c.id % 10000 != 1002;
                                  }),
                   todo.end());
    NDataModelDataSet rows;
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"DJ", L"ZZ", L"errortype"})
        rows.AddField(f, 15, 0);
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    int calculated = 0;
    double seconds = 0, cpu = 0;
    unsigned long runs = 0;
    for (auto _ : state) {
        const unsigned long before = CScriptControl::TotalStats().preludeRuns;
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = CpuSeconds();
        for (const auto& c : todo) {
            while (rows.GetRowCount() > 0) rows.DeleteRow(rows.GetRowCount());
            CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType);
        }
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        cpu += CpuSeconds() - cpuStart;
        calculated += static_cast<int>(todo.size());
        runs += CScriptControl::TotalStats().preludeRuns - before;
    }
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
    CProjectDatabase::Release();
    Report(state, calculated, seconds, cpu, runs);
}
BENCHMARK(BM_BuildingEngine)->Args({50, 0})->Args({50, 1})->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
