// How one component's calculation grows with its input: the demo components
// that take a list of rows (beam spans, column floors, wall rows, irregular
// slab and raft rows, drawn components' rows), a drawn component's list of
// handles and a wizard multi-row bar text, each made 10, 100, 300, 1,000 and
// 3,000 long in a copy of the demo project and calculated alone by the host's
// "tavrin calc PROJECT.db ID" in a child process, as a user runs it (saves and
// logs included).
//
// Each family runs twice: "same", every row a copy of one demo row (only the
// row's number follows its place), and "varied", the demo rows in turn with a
// length that differs from row to row.
//
// Times are the child's processor seconds (user + system), so that other work
// on the machine does not count; "peak_MB" is the child's peak resident
// memory, "KB/row" its growth over the 10-row component per added row.
// "x_prev" is the time over the time of the size before, "t/t100" the time
// over the 100-row time: 10 and 30 at 1,000 and 3,000 rows are linear growth.
// "rows" and "rows_hash" (FNV-1a of every saved result field) say what the
// calculation saved, so that two builds can be compared row for row.
// A child stops at TAVRIN_BENCH_CPU_LIMIT processor seconds (default 120);
// up to 300 rows the best of three runs counts.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "../app/TavrinHost.h"
#include "platform/steel/CProjectFolderLoader.h"

namespace fs = std::filesystem;

namespace {

enum class Grows { Rows, Handles, BarRows };

struct Family
{
    const char* name;
    int id;
    Grows grows;
    int sameRow;              // the demo row every row copies in "same"
    const char* numberField;  // the row's own number, renumbered (null: none)
    const char* lengthField;  // "varied": this length grows by 1 mm a row
    bool cycle;               // "varied" takes the demo rows in turn (else sameRow's)
    bool drawn;               // calculated by the graphic method
};

const Family kFamilies[] = {
    {"beam_KL1", 1001, Grows::Rows, 2, "kh", "KC", false, false},
    {"foundation_beam_JZL1", 1011, Grows::Rows, 1, "kh", "KC", false, false},
    {"column_KZ1", 1002, Grows::Rows, 2, "xh", "cg", false, false},
    {"concealed_column_AZ1", 1021, Grows::Rows, 2, "xh", "cg", true, false},
    {"wall_Q1", 1003, Grows::Rows, 1, "ID", "LENGTH", true, false},
    {"irregular_slab_YXB1", 1031, Grows::Rows, 1, nullptr, "bzjc", true, false},
    {"raft_FB1", 1032, Grows::Rows, 1, nullptr, "bzjc", true, false},
    {"drawn_post_cast_strip_HJD1", 1082, Grows::Rows, 1, nullptr, "bzjc", true, true},
    {"drawn_pile_cap_CT2", 1083, Grows::Rows, 1, nullptr, "Ln", true, true},
    {"drawn_coping_YD1", 1087, Grows::Rows, 1, nullptr, "Ln", true, true},
    {"drawn_post_cast_strip_HJD1_handles", 1082, Grows::Handles, 0, nullptr, nullptr, false, true},
    {"drawn_pile_cap_CT2_handles", 1083, Grows::Handles, 0, nullptr, nullptr, false, true},
    {"drawn_coping_YD1_handles", 1087, Grows::Handles, 0, nullptr, nullptr, false, true},
    {"wizard_wall_Q2_beam_bar_rows", 1061, Grows::BarRows, 0, nullptr, nullptr, false, false},
};

const int kSizes[] = {10, 100, 300, 1000, 3000};

// The wizard wall Q2 gets a concealed beam whose longitudinal bars are the
// multi-row text; the demo has no rule for them, so the project gets this one.
const char kBeamBarScriptKey[] = "向导法宏\\剪力墙(一次搭接)\\纵筋.js";
const char kBeamBarScript[] =
    "// Concealed-beam longitudinal bars, one run per bar row: along the wall between the end columns and la (MGZ)\n"
    "// into each of them, lapped at every joint of the stock length.\n"
    "var between = qc - zzk - yzk;\n"
    "L = between + 2 * MGZ;\n"
    "cd = L;\n"
    "gjth = 1;\n"
    "expression = between + \"+2*\" + MGZ;\n"
    "gsms = \"墙净长+2*锚固\";\n"
    "jtgs = jointCount(cd, d_length);\n"
    "var lap = jtgs * eval(DJ);\n"
    "cd = cd + lap;\n"
    "if (lap > 0) expression = expression + \"+\" + lap; else DJ = \"0\";\n"
    "GJ_weight = barWeight(GJSL, cd, d);\n"
    "g_bSuccess = 1;\n";

// Rules a beam of more spans alike asks for that the demo (two and three
// spans, each its own) has no need of: the demo's rule of the nearest kind
// is stored again under the key asked for, so that every bar group still runs its
// script (a missing rule would fail the run before it costs anything).
const char* const kBorrowedRules[][2] = {
    {"平法宏\\梁\\框架梁\\下部钢筋\\通长筋.js", "平法宏\\梁\\框架梁\\下部钢筋\\中间跨下部钢筋(g).js"},
    {"构件法\\平法宏\\梁\\扭筋\\通长筋.js", "构件法\\平法宏\\梁\\扭筋\\中间跨下部钢筋(g).js"},
    {"构件法\\平法宏\\梁\\基础主梁\\支座负筋\\左支座负筋.js",
     "构件法\\平法宏\\梁\\基础主梁\\支座负筋\\首跨左支座负筋与上部不连通.js"},
    {"构件法\\平法宏\\梁\\基础主梁\\支座负筋\\右支座负筋.js",
     "构件法\\平法宏\\梁\\基础主梁\\支座负筋\\最后跨右支座负筋与上部不连通.js"},
    {"构件法\\平法宏\\梁\\基础主梁\\箍筋\\非悬挑端\\中间跨根数.js",
     "构件法\\平法宏\\梁\\基础主梁\\箍筋\\非悬挑端\\首跨根数.js"},
    {"构件法\\平法宏\\梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js",
     "构件法\\平法宏\\梁\\基础主梁\\下部钢筋\\通长筋与上部两端连通.js"},
};

struct Workspace
{
    ~Workspace()
    {
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
    fs::path dir;
    fs::path pristine;   // the demo project, with the wall's bar-row rule
    fs::path sysdata;
    bool ok = false;
};

bool Exec(sqlite3* db, const std::string& sql)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK) return true;
    std::fprintf(stderr, "bench: %s\n  in: %.200s\n", message ? message : "?", sql.c_str());
    sqlite3_free(message);
    return false;
}

const Workspace& TheWorkspace()
{
    static Workspace w;
    if (!w.dir.empty()) return w;
    char dir[] = "/tmp/tavrin-bench-large-XXXXXX";
    if (!mkdtemp(dir)) std::abort();
    w.dir = dir;
    w.sysdata = w.dir / "sysdata";
    fs::create_directories(w.sysdata);
    w.pristine = w.dir / "demo.db";
    CString error;
    if (!CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_DEMO_DIR), CString(w.pristine.c_str()), error)) {
        std::fprintf(stderr, "bench: %s\n", error.ToUtf8().c_str());
        return w;
    }
    sqlite3* db = nullptr;
    if (sqlite3_open(w.pristine.c_str(), &db) != SQLITE_OK) return w;
    std::string sql = "INSERT INTO macro (key, content) VALUES ('";
    sql += kBeamBarScriptKey;
    sql += "', '";
    sql += kBeamBarScript;
    sql += "');";
    for (const auto& s : kBorrowedRules)
        sql += std::string("INSERT INTO macro (key, content) SELECT '") + s[0] + "', content FROM macro WHERE key = '" +
               s[1] + "';";
    w.ok = Exec(db, sql);
    sqlite3_close(db);
    return w;
}

// The project of one measurement: the demo with family f grown to n in mode varied.
bool MakeProject(const Family& f, int n, bool varied, const fs::path& to)
{
    fs::copy_file(TheWorkspace().pristine, to, fs::copy_options::overwrite_existing);
    sqlite3* db = nullptr;
    if (sqlite3_open(to.c_str(), &db) != SQLITE_OK) return false;
    const std::string id = std::to_string(f.id), count = std::to_string(n);
    // The numbers 1 to n, for the statements below.
    const std::string numbers =
        "WITH RECURSIVE k(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM k WHERE n < " + count + ") ";
    std::string sql = "BEGIN;";
    switch (f.grows) {
    case Grows::Rows: {
        const std::string number = f.numberField ? f.numberField : "";
        sql += "CREATE TEMP TABLE src AS SELECT row_no, field, value FROM component_input WHERE com_id = " + id + ";";
        sql += "DELETE FROM component_input WHERE com_id = " + id + ";";
        sql += numbers + "INSERT INTO component_input (com_id, row_no, field, value) SELECT " + id +
               ", k.n, s.field, CASE WHEN s.field = '" + number + "' THEN CAST(k.n AS TEXT)";
        if (varied)
            sql += std::string(" WHEN s.field = '") + f.lengthField +
                   "' THEN CAST(CAST(s.value AS INTEGER) + k.n - 1 AS TEXT)";
        sql += " ELSE s.value END FROM k JOIN src s ON s.row_no = ";
        sql += varied && f.cycle ? "(k.n - 1) % (SELECT max(row_no) FROM src) + 1" : std::to_string(f.sameRow);
        sql += ";DROP TABLE src;";
        break;
    }
    case Grows::Handles:
        // "same" names one entity n times, "varied" n entities.
        sql += numbers + "UPDATE component_drawing SET handles = (SELECT group_concat(" +
               std::string(varied ? "printf('%X', n)" : "'A1'") + ", ';') FROM k) WHERE com_id = " + id + ";";
        break;
    case Grows::BarRows:
        // "same": 2C16 in every row; "varied": 2 to 6 bars of 12 to 25 in turn.
        sql += "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) VALUES (" + id +
               ", 100, 'alg', '500', '暗梁高', 2);";
        sql += numbers + "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, caption, datatype) SELECT " +
               id + ", 101, 'alzj', group_concat(" +
               std::string(varied ? "printf('%dC%d', 2 + (n - 1) % 5, "
                                    "CASE (n - 1) % 7 WHEN 0 THEN 12 WHEN 1 THEN 14 WHEN 2 THEN 16 WHEN 3 THEN 18 "
                                    "WHEN 4 THEN 20 WHEN 5 THEN 22 ELSE 25 END)"
                                  : "'2C16'") +
               ", '/'), '暗梁纵筋', 1 FROM k;";
        break;
    }
    sql += "COMMIT;";
    const bool ok = Exec(db, sql);
    sqlite3_close(db);
    return ok;
}

// FNV-1a over the saved result rows of the component, field by field.
void HashRows(const fs::path& project, const Family& f, double& rows, double& hash)
{
    rows = hash = -1;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(project.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) return;
    const bool drawn = f.drawn;
    const std::string sql = drawn ? "SELECT * FROM graphic_result_row WHERE comid = ? ORDER BY id"
                                  : "SELECT * FROM result_row WHERE com_id = ? ORDER BY row_no";
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_int(st, 1, f.id);
        uint32_t h = 2166136261u;
        long count = 0;
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++count;
            for (int c = 0; c < sqlite3_column_count(st); ++c) {
                // The drawn rows' own ids say nothing of what was calculated.
                if (drawn && std::string(sqlite3_column_name(st, c)) == "id") continue;
                const unsigned char* text = sqlite3_column_text(st, c);
                for (const unsigned char* p = text; p && *p; ++p) h = (h ^ *p) * 16777619u;
                h = (h ^ 0x1f) * 16777619u;
            }
        }
        rows = static_cast<double>(count);
        hash = h;
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
}

struct ChildRun
{
    bool ran = false;
    int status = 0;   // exit status, or the signal
    bool signalled = false;
    double cpu = 0;   // seconds
    double peakMB = 0;
    std::string firstError;
};

// "tavrin calc project id" in a child, timed and measured by the kernel.
ChildRun CalculateInChild(const fs::path& project, int id)
{
    ChildRun r;
    const fs::path errors = TheWorkspace().dir / "calc.err";
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return r;
    if (pid == 0) {
        const char* limit = getenv("TAVRIN_BENCH_CPU_LIMIT");
        struct rlimit cpu;
        cpu.rlim_cur = static_cast<rlim_t>(limit ? atol(limit) : 120);
        cpu.rlim_max = cpu.rlim_cur + 10;
        setrlimit(RLIMIT_CPU, &cpu);
        const int out = open("/dev/null", O_WRONLY);
        const int err = open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) dup2(out, STDOUT_FILENO);
        if (err >= 0) dup2(err, STDERR_FILENO);
        setenv("TAVRIN_SYSDATA", TheWorkspace().sysdata.c_str(), 1);
        if (chdir(TheWorkspace().dir.c_str()) != 0) _exit(99);
        std::string path = project.string(), which = std::to_string(id);
        char cmd[] = "tavrin", calc[] = "calc";
        char* argv[] = {cmd, calc, path.data(), which.data(), nullptr};
        const int rc = RunTavrin(4, argv);
        std::fflush(nullptr);
        _exit(rc);
    }
    int status = 0;
    struct rusage use;
    if (wait4(pid, &status, 0, &use) != pid) return r;
    r.ran = true;
    r.cpu = use.ru_utime.tv_sec + use.ru_utime.tv_usec / 1e6 + use.ru_stime.tv_sec + use.ru_stime.tv_usec / 1e6;
    r.peakMB = use.ru_maxrss / 1024.0;
    r.signalled = WIFSIGNALED(status);
    r.status = r.signalled ? WTERMSIG(status) : WEXITSTATUS(status);
    std::ifstream in(errors);
    std::string line;
    while (std::getline(in, line))
        if (line.find(" components: ") == std::string::npos) {
            r.firstError = line;
            break;
        }
    return r;
}

// Times and peaks of the sizes measured so far, by family and mode.
std::map<std::string, std::map<int, ChildRun>>& Measured()
{
    static std::map<std::string, std::map<int, ChildRun>> m;
    return m;
}

void BM_LargeComponent(benchmark::State& state, const Family& f, bool varied)
{
    const Workspace& w = TheWorkspace();
    if (!w.ok) return state.SkipWithError("demo project not made");
    const int n = static_cast<int>(state.range(0));
    const fs::path project = w.dir / "large.db";
    ChildRun run;
    for (auto _ : state) {
        if (!MakeProject(f, n, varied, project)) return state.SkipWithError("project not grown");
        // The small sizes take the best of three: a few hundredths of a second
        // on a machine others use vary by half.
        for (int k = 0; k < (n <= 300 ? 3 : 1); ++k) {
            const ChildRun once = CalculateInChild(project, f.id);
            if (!once.ran) return state.SkipWithError("no child process");
            if (once.signalled) {
                const std::string why = once.status == SIGXCPU || once.status == SIGKILL
                                            ? "over TAVRIN_BENCH_CPU_LIMIT"
                                            : "the calculation ended by signal " + std::to_string(once.status);
                return state.SkipWithError(why.c_str());
            }
            if (k == 0 || once.cpu < run.cpu) run = once;
        }
        state.SetIterationTime(run.cpu);
    }
    std::map<int, ChildRun>& sizes = Measured()[std::string(f.name) + (varied ? "/varied" : "/same")];
    state.counters["cpu_s"] = run.cpu;
    state.counters["peak_MB"] = run.peakMB;
    if (sizes.count(10) && n > 10) state.counters["KB/row"] = (run.peakMB - sizes[10].peakMB) * 1024.0 / (n - 10);
    if (!sizes.empty() && sizes.rbegin()->first < n) state.counters["x_prev"] = run.cpu / sizes.rbegin()->second.cpu;
    if (sizes.count(100) && n > 100) state.counters["t/t100"] = run.cpu / sizes[100].cpu;
    sizes[n] = run;
    double rows = 0, hash = 0;
    HashRows(project, f, rows, hash);
    state.counters["rows"] = rows;
    state.counters["rows_hash"] = hash;
    if (run.status != 0) state.SetLabel("exit " + std::to_string(run.status) + ": " + run.firstError);
}

// One benchmark per family and mode, its sizes in increasing order.
const bool kRegistered = [] {
    for (const Family& f : kFamilies)
        for (bool varied : {false, true}) {
            const std::string name = std::string("BM_LargeComponent/") + f.name + (varied ? "/varied" : "/same");
            benchmark::internal::Benchmark* b =
                benchmark::RegisterBenchmark(name.c_str(), [&f, varied](benchmark::State& s) { BM_LargeComponent(s, f, varied); });
            for (int n : kSizes) b->Arg(n);
            b->ArgName("rows")->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);
        }
    return true;
}();

} // namespace
