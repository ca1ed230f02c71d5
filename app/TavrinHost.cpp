// tavrin: the command-line host of the rebar engine.
//
//   tavrin create FOLDER PROJECT.db        project database from a project folder
//   tavrin calc PROJECT.db [ID...]         calculate components (all when no id)
//   tavrin results PROJECT.db ID [--csv]   result rows of one component
//   tavrin bill PROJECT.db [--csv]         weight by grade and diameter, and by family
//   tavrin upgrade PROJECT.db              bring an older project to this program's schema
//
// Exit status: 0 success, 1 a calculation or a project operation failed, or bill or
// results name a component not held whole, 2 bad usage.
#include <algorithm>
#include <utility>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

#include "TavrinHost.h"

#include <exception>

#include "tavrin/CCalcReport.h"
#include "tavrin/CComponentExcute.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/MfcExceptions.h"
#include "platform/script/CComError.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessGraphicsResultTable.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "tavrin/CalHeaderInfo_.h"
#include "platform/os/CStderrHostUi.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CComponentCalcState.h"
#include "platform/steel/CComponentGjManager.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"

namespace {

std::chrono::milliseconds g_saveBatchTime(250);

const char* const kUsage =
    "usage: tavrin create FOLDER PROJECT.db\n"
    "       tavrin calc PROJECT.db [COMPONENT_ID...]\n"
    "       tavrin results PROJECT.db COMPONENT_ID [--csv]\n"
    "       tavrin bill PROJECT.db [--csv]\n"
    "       tavrin upgrade PROJECT.db\n"
    "       tavrin --help | --version\n";

const char* const kHelp =
    "tavrin works out the reinforcing steel of the components of a project.\n"
    "\n"
    "  create FOLDER PROJECT.db       build a project database from a project folder\n"
    "                                 (tables/*.sql, tables/*.csv, scripts/...)\n"
    "  calc PROJECT.db [ID...]        calculate the given components, or all of them,\n"
    "                                 and save their result rows in the project\n"
    "  results PROJECT.db ID [--csv]  list the result rows of a component, each with its\n"
    "                                 floor and multiplier, and the weight the bill\n"
    "                                 counts for it\n"
    "  bill PROJECT.db [--csv]        bill of quantities: weight by grade and diameter,\n"
    "                                 and by component family, and how many components\n"
    "                                 it holds whole; names the others\n"
    "  upgrade PROJECT.db             bring a project made by an older version to this\n"
    "                                 version's format (calc does it too), put back\n"
    "                                 triggers it lacks, remove rows of components\n"
    "                                 the project no longer has, and keep a write-ahead\n"
    "                                 log\n"
    "\n"
    "Messages go to standard error, results to standard output. Exit status: 0 on\n"
    "success, 1 when a calculation or a project operation failed, or when bill or\n"
    "results name a component refused, short, not calculated, stale or calculated by\n"
    "another version of the engine, 2 for bad usage.\n"
    "Logs are written to the folder named by TAVRIN_SYSDATA (default: the module's).\n";

void Err(const CString& text)
{
    std::fprintf(stderr, "tavrin: %s\n", text.ToUtf8().c_str());
}

// Every argument error of every command: one line saying what is wrong, the
// usage, exit status 2.
int BadUsage(const CString& problem)
{
    Err(problem);
    std::fputs(kUsage, stderr);
    return 2;
}

// At most this many lines of a list go to standard error.
const size_t kListedAtMost = 20;

void ListLines(const std::vector<CString>& lines)
{
    for (size_t i = 0; i < lines.size() && i < kListedAtMost; ++i)
        std::fprintf(stderr, "  %s\n", lines[i].ToUtf8().c_str());
    if (lines.size() > kListedAtMost)
        std::fprintf(stderr, "  ... and %zu more\n", lines.size() - kListedAtMost);
}

// The parts of bar texts a component's calculation left unread, as stored
// with it (one a line), each a line "component ID: ..." of its own.
std::vector<CString> UnreadLines(int comId, const CString& stored)
{
    std::vector<CString> lines;
    const std::wstring& text = stored.str();
    for (size_t at = 0; at < text.size();) {
        const size_t end = std::min(text.find(L'\n', at), text.size());
        if (end > at) lines.push_back(CString(L"component " + std::to_wstring(comId) + L": " + text.substr(at, end - at)));
        at = end + 1;
    }
    return lines;
}

// The command's positional arguments and its "--csv" flag; any other option is
// an argument error (the answer is 2 then, else 0).
int SplitArgs(int argc, char** argv, bool allowCsv, std::vector<const char*>& pos, bool& csv)
{
    csv = false;
    for (int i = 2; i < argc; ++i) {
        if (allowCsv && std::strcmp(argv[i], "--csv") == 0)
            csv = true;
        else if (argv[i][0] == '-' && argv[i][1] == '-')
            return BadUsage(CString("unknown option: ") + CString(argv[i]));
        else
            pos.push_back(argv[i]);
    }
    return 0;
}

int WrongCount(const char* command)
{
    return BadUsage(CString("wrong number of arguments for ") + CString(command));
}

bool ParseId(const char* s, int& out)
{
    char* end = nullptr;
    long v = std::strtol(s, &end, 10);
    if (!*s || *end || v <= 0 || v > 2147483647L) return false;
    out = static_cast<int>(v);
    return true;
}

// Columns of wide characters (CJK) take two cells on a terminal.
int DisplayWidth(const std::wstring& s)
{
    int w = 0;
    for (wchar_t c : s) {
        const unsigned u = static_cast<unsigned>(c);
        const bool wide = (u >= 0x1100 && u <= 0x115F) || (u >= 0x2E80 && u <= 0xA4CF) ||
                          (u >= 0xAC00 && u <= 0xD7A3) || (u >= 0xF900 && u <= 0xFAFF) ||
                          (u >= 0xFE30 && u <= 0xFE4F) || (u >= 0xFF00 && u <= 0xFF60) ||
                          (u >= 0xFFE0 && u <= 0xFFE6) || (u >= 0x20000 && u <= 0x3FFFD);
        w += wide ? 2 : 1;
    }
    return w;
}

// A table printed either aligned (numbers to the right) or as CSV.
class Table
{
public:
    explicit Table(std::vector<CString> header, std::vector<bool> numeric)
        : m_header(std::move(header)), m_numeric(std::move(numeric)) {}
    void Add(std::vector<CString> row) { m_rows.push_back(std::move(row)); }

    void Print(bool csv) const
    {
        if (csv) {
            PrintCsvRow(m_header);
            for (const auto& r : m_rows) PrintCsvRow(r);
            return;
        }
        std::vector<int> width(m_header.size(), 0);
        auto measure = [&](const std::vector<CString>& r) {
            for (size_t i = 0; i < r.size() && i < width.size(); ++i)
                width[i] = std::max(width[i], DisplayWidth(r[i].str()));
        };
        measure(m_header);
        for (const auto& r : m_rows) measure(r);
        PrintAligned(m_header, width);
        for (const auto& r : m_rows) PrintAligned(r, width);
    }

private:
    void PrintAligned(const std::vector<CString>& r, const std::vector<int>& width) const
    {
        std::string line;
        for (size_t i = 0; i < r.size(); ++i) {
            const int pad = width[i] - DisplayWidth(r[i].str());
            if (i) line += "  ";
            if (m_numeric[i]) line.append(static_cast<size_t>(pad), ' ');
            line += r[i].ToUtf8();
            if (!m_numeric[i] && i + 1 < r.size()) line.append(static_cast<size_t>(pad), ' ');
        }
        std::printf("%s\n", line.c_str());
    }

    static void PrintCsvRow(const std::vector<CString>& r)
    {
        std::string line;
        for (size_t i = 0; i < r.size(); ++i) {
            if (i) line += ',';
            std::string cell = r[i].ToUtf8();
            if (cell.find_first_of(",\"\r\n") != std::string::npos) {
                std::string q = "\"";
                for (char c : cell) {
                    if (c == '"') q += '"';
                    q += c;
                }
                cell = q + "\"";
            }
            line += cell;
        }
        std::printf("%s\n", line.c_str());
    }

    std::vector<CString> m_header;
    std::vector<bool> m_numeric;
    std::vector<std::vector<CString>> m_rows;
};

// A bill figure held in whole thousandths (grams, millimetres) in units with
// the given decimal places: three show it exactly, fewer round it half up, so
// 70255 g is "70.26" kg, as a surveyor adding the rows gets, and never the
// "70.25" a binary 70.2549... would print. The figures are whole
// numbers below 2^53, so the division and the sums before it are exact.
CString Thousandths(double thousandths, int places)
{
    static const double kPowers[] = {1, 10, 100, 1000};
    const double step = kPowers[3 - places];
    CString s;
    s.Format(L"%.*f", places, std::floor(thousandths / step + 0.5) / kPowers[places]);
    return s;
}

// "1 component", "2 components".
std::string Count(int n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

CString Int(int v)
{
    CString s;
    s.Format(L"%d", v);
    return s;
}

// The engine's message boxes become lines on standard error; while a progress bar
// is showing, its line is cleared first so the two do not mix. A box shown while
// a component calculates is about that component: it becomes one of its lines
// ("component 1011: ..."), told once with the others after it is calculated.
class HostUi : public CStderrHostUi
{
public:
    int MessageBox(const wchar_t* text, const wchar_t* caption, UINT type) override
    {
        if (calculating) {
            CCalcReport::Instance()->AddMessage(text ? CString(text) : CString());
            return Answer(type);
        }
        if (progressShown) std::fputs("\r\033[K", stderr);
        return CStderrHostUi::MessageBox(text, caption, type);
    }
    bool progressShown = false;
    bool calculating = false;
};

int OpenProject(const char* path, int readOnly)
{
    CProjectDatabase::SetUpgradeAdvice(CString("upgrade it with: tavrin upgrade ") + CString(path));
    CProjectDatabase::SetRecoveryAdvice(CString("tavrin calc ") + CString(path) + L" or tavrin upgrade " + CString(path) +
                                        L" recovers it where the file and its folder can be written.");
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->Open(CString(path), readOnly)) {
        Err(db->GetLastError());
        return 0;
    }
    return 1;
}

int CmdCreate(int argc, char** argv)
{
    std::vector<const char*> pos;
    bool csv;
    if (int rc = SplitArgs(argc, argv, false, pos, csv)) return rc;
    if (pos.size() != 2) return WrongCount("create");
    CString error;
    if (!CProjectFolderLoader::CreateFromFolder(CString(pos[0]), CString(pos[1]), error)) {
        Err(error);
        return 1;
    }
    std::fprintf(stderr, "created %s from %s\n", pos[1], pos[0]);
    return 0;
}

// Rows a program left of components it deleted with foreign keys off go, and
// the user is told how many, table by table. 0, or 1 when they could not go.
int RemoveOrphanRows()
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    std::vector<std::pair<CString, long long>> removed;
    if (!db->RemoveOrphanRows(removed)) {
        Err(db->GetLastError());
        return 1;
    }
    long long total = 0;
    for (const auto& r : removed) total += r.second;
    std::fprintf(stderr, "rows of components the project does not have: %lld removed\n", total);
    for (const auto& r : removed) std::fprintf(stderr, "  %s: %lld\n", r.first.ToUtf8().c_str(), r.second);
    return 0;
}

int CmdUpgrade(int argc, char** argv)
{
    std::vector<const char*> pos;
    bool csv;
    if (int rc = SplitArgs(argc, argv, false, pos, csv)) return rc;
    if (pos.size() != 1) return WrongCount("upgrade");
    if (!OpenProject(pos[0], 0)) return 1;
    CProjectDatabase* db = CProjectDatabase::Instance();
    std::fprintf(stderr, "%s: schema version %d\n", pos[0], db->GetSchemaVersion());
    // A trigger another program dropped would let a deleted component's rows stay.
    std::vector<CString> restored;
    if (!db->RestoreTriggers(restored)) {
        Err(db->GetLastError());
        return 1;
    }
    for (const CString& name : restored) std::fprintf(stderr, "trigger %s put back\n", name.ToUtf8().c_str());
    // A project another program switched to a rollback journal keeps writers
    // waiting for the component being calculated: back to the log.
    if (!db->UseWriteAheadLog()) {
        Err(db->GetLastError());
        return 1;
    }
    return RemoveOrphanRows();
}

void ShowProgress(int done, int total, const CProjectReport::Component& c)
{
    const int barWidth = 30;
    const int filled = total ? done * barWidth / total : barWidth;
    std::string bar(static_cast<size_t>(filled), '#');
    bar.append(static_cast<size_t>(barWidth - filled), '.');
    std::fprintf(stderr, "\r\033[K[%s] %d/%d  %d %s", bar.c_str(), done, total, c.id, c.name.ToUtf8().c_str());
    std::fflush(stderr);
}

// The text of whatever a component's calculation let escape.
CString ExceptionText()
{
    try {
        throw;
    } catch (const CException& e) {
        CString text = e.GetMessageText();
        if (text.IsEmpty()) {
            wchar_t buf[512] = {0};
            if (e.GetErrorMessage(buf, 512)) text = buf;
        }
        return text.IsEmpty() ? CString(L"unknown error") : text;
    } catch (const CComError& e) {
        return e.ErrorMessage();
    } catch (const std::exception& e) {
        return CString(e.what());
    } catch (...) {
        return L"unknown error";
    }
}

// What became of a component, in calc and in the bill: one value per
// component, from which calc's counts, its lines and its exit status and the
// bill's account all come.
enum class Outcome {
    kWhole,          // calculated whole; held whole by the bill
    kErrorRows,      // calculated, with rows its calculation marked as errors
    kShort,          // calculated with failures: its rows may be short
    kRefused,        // not calculated at all
    kFailed,         // calc: its results not saved, or it could not be read
    kChanged,        // its inputs changed while it was calculated (the bill: or since)
    kDeleted,        // calc: another program deleted it while calc ran
    kSkipped,        // no calculation for its type, nothing of it billed
    kLeftOver,       // the bill: no calculation for its type now, the rows of its last billed
    kNotCalculated,  // the bill: not calculated since it was made
    kStale,          // the bill: calculated for a floor that has changed since
    kOutOfRange,     // the bill: rows or its id out of range, left out of the bill
    kOtherEngine,    // the bill: calculated by another version of the engine
    kCount
};

// What calc and the bill call each outcome: the count of calc's summary it
// falls in, the kind the bill's account counts it in, and whether it makes
// the exit status 1 (a component not held whole, whose type has a calculation).
struct OutcomeWords {
    const char* calc;   // null: calc never has it
    const char* bill;   // null: held whole, or counted apart
    bool fails;
};
const OutcomeWords kOutcomeWords[] = {
    {"calculated", nullptr, false},
    {"with error rows", "calculated with failures", true},
    {"failed", "calculated with failures", true},
    {"failed", "refused", true},
    {"failed", nullptr, true},
    {"changed while calculated", "changed since they were calculated", true},
    {"deleted while calculated", nullptr, false},
    {"skipped (no calculation for their type)", nullptr, false},
    {nullptr, "with no calculation for their type now", true},
    {nullptr, "not calculated", true},
    {nullptr, "stale", true},
    {nullptr, "with rows out of range", true},
    {nullptr, "calculated by another version of the engine", true},
};
static_assert(sizeof kOutcomeWords / sizeof kOutcomeWords[0] == static_cast<size_t>(Outcome::kCount),
              "every outcome has its words");

const OutcomeWords& WordsOf(Outcome o)
{
    return kOutcomeWords[static_cast<size_t>(o)];
}

// A count of a summary: the words its outcomes go by, and whether it is shown
// when no component falls in it.
struct CountWords {
    const char* words;
    bool always;
};

// The counts of calc's summary, in its order.
const CountWords kCalcCounts[] = {
    {"calculated", true}, {"with error rows", false}, {"failed", true}, {"changed while calculated", false},
    {"deleted while calculated", false}, {"skipped (no calculation for their type)", true},
};

// The kinds of the bill's account, in its order.
const CountWords kBillKinds[] = {
    {"refused", false}, {"calculated with failures", false}, {"changed since they were calculated", false},
    {"calculated by another version of the engine", false}, {"with no calculation for their type now", false}, {"not calculated", false}, {"stale", false},
    {"with rows out of range", false},
};

// "20 calculated, 1 failed, ...": how many of the outcomes fall under each of
// the counts, by the words which gives an outcome.
template <size_t N>
std::string CountsOf(const std::vector<Outcome>& outcomes, const CountWords (&counts)[N],
                     const char* OutcomeWords::*which)
{
    std::string text;
    for (const CountWords& count : counts) {
        const auto n = std::count_if(outcomes.begin(), outcomes.end(), [&](Outcome o) {
            const char* word = WordsOf(o).*which;
            return word && std::strcmp(word, count.words) == 0;
        });
        if (count.always || n) text += (text.empty() ? "" : ", ") + std::to_string(n) + " " + count.words;
    }
    return text;
}

// The verdict of the component's calculation, as its report makes it.
Outcome OutcomeOf(const CCalcReport& report, bool calculated)
{
    switch (report.GetOutcome(calculated)) {
    case CCalcReport::kWhole: return Outcome::kWhole;
    case CCalcReport::kErrorRows: return Outcome::kErrorRows;
    case CCalcReport::kRefused: return Outcome::kRefused;
    case CCalcReport::kShort: break;
    }
    return Outcome::kShort;
}

// What the host says of a component that did not calculate whole, one line
// each, every line to follow "component ID": what it threw, then what its
// calculation met (CCalcReport::Describe), project-wide inputs left to their
// own lines.
std::vector<CString> Problems(const CString& thrown)
{
    std::vector<CString> lines;
    if (!thrown.IsEmpty()) lines.push_back(L": " + thrown);
    for (const CString& text : CCalcReport::Instance()->Describe(true)) lines.push_back(L": " + text);
    return lines;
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

// Result rows of components the project does not have are no part of the
// bill: named, with the way to remove them.
void ReportOrphanRows(const std::vector<CString>& orphans, const char* path)
{
    if (orphans.empty()) return;
    std::fprintf(stderr, "rows left out of the bill (their component is not in the project; tavrin upgrade %s "
                         "removes them):\n", path);
    ListLines(orphans);
}

int CmdCalc(int argc, char** argv)
{
    std::vector<const char*> pos;
    bool csv;
    if (int rc = SplitArgs(argc, argv, false, pos, csv)) return rc;
    if (pos.empty()) return WrongCount("calc");
    std::vector<int> wanted;
    for (size_t i = 1; i < pos.size(); ++i) {
        int id;
        if (!ParseId(pos[i], id)) return BadUsage(CString("not a component id: ") + CString(pos[i]));
        // An id given twice is calculated once.
        if (std::find(wanted.begin(), wanted.end(), id) == wanted.end()) wanted.push_back(id);
    }
    if (!OpenProject(pos[0], 0)) return 1;

    std::vector<CProjectReport::Component> all, todo;
    std::vector<CString> bad, orphans;
    if (!CProjectReport::ListComponents(*CProjectDatabase::Instance(), all) ||
        !CProjectReport::ListBadRows(*CProjectDatabase::Instance(), bad, 0) ||
        !CProjectReport::ListOrphanRows(*CProjectDatabase::Instance(), orphans)) {
        Err(CProjectDatabase::Instance()->GetLastError());
        return 1;
    }
    if (wanted.empty()) {
        todo = all;
    } else {
        for (int id : wanted) {
            auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id; });
            if (it == all.end()) {
                Err(CString("no component ") + Int(id) + L" in the project");
                return 1;
            }
            todo.push_back(*it);
        }
        bad.clear();
        orphans.clear();
    }
    if (!bad.empty()) {
        std::fprintf(stderr, "rows of the project that cannot be calculated: %zu\n", bad.size());
        ListLines(bad);
    }
    // calc leaves them to the upgrade, but the bill after it leaves them out:
    // a calc of the whole project says so as the bill would.
    ReportOrphanRows(orphans, pos[0]);

    HostUi ui;
    CHostUi* before = CHostUi::Install(&ui);
    const bool tty = isatty(STDERR_FILENO) != 0;
    ui.progressShown = tty;
    CComponentExcute::SetShowResult2Dlg(0, nullptr);

    // Each component's outcome, in the order calculated: the summary counts
    // them, the exit status is theirs.
    std::vector<Outcome> outcomes;
    outcomes.reserve(todo.size());
    auto line = [&](long long id, const std::string& text) {
        if (tty) std::fputs("\r\033[K", stderr);
        std::fprintf(stderr, "component %lld%s\n", id, text.c_str());
    };
    // Project-wide inputs that stopped components, in the order met, each with
    // how many it stopped: said once after the components.
    std::vector<std::pair<CString, int>> projectWide;
    // The saves go to the file in batches of about a quarter of a second: a
    // sync per component would cost more than its calculation. A batch is
    // written at its end in one short write transaction, each component's
    // save a savepoint of it, so that another program waiting for the
    // project's write lock gets it while the components calculate. Components
    // whose save the file did not take keep what they had before the run and
    // count as failed, or as deleted when another program deleted them; one
    // whose save found its inputs changed while it was calculated is named.
    CProjectDatabase* db = CProjectDatabase::Instance();
    const auto batchTime = g_saveBatchTime;
    auto batchStart = std::chrono::steady_clock::now();
    std::vector<std::pair<int, size_t>> batch;   // id, and where its outcome is
    auto endBatch = [&]() {
        std::vector<std::pair<long long, CString>> unsaved;
        db->CommitBatch(unsaved);
        for (const auto& saved : batch) {
            Outcome& outcome = outcomes[saved.second];
            auto u = std::find_if(unsaved.begin(), unsaved.end(), [&](const auto& n) { return n.first == saved.first; });
            if (u != unsaved.end()) {
                // Deleted by another program since it was read: the project no longer has it.
                CProjectReport::Component still;
                int found = 0;
                const bool gone = CProjectReport::ReadComponent(*db, saved.first, still, found) && !found;
                outcome = gone ? Outcome::kDeleted : Outcome::kFailed;
                line(saved.first, gone ? ": no longer in the project" : ": results not saved: " + u->second.ToUtf8());
                continue;
            }
            // The state its save recorded, as the bill will read it.
            CComponentCalcState::State state = CComponentCalcState::kNone;
            if (CComponentCalcState::Read(saved.first, state) && state == CComponentCalcState::kChanged &&
                outcome != Outcome::kChanged) {
                outcome = Outcome::kChanged;
                line(saved.first, ": its inputs changed while it was calculated");
            }
        }
        batch.clear();
    };
    CComponentExcute::BeginCalculationRun();
    const bool readsForTheBatch = db->JournalMode() == "wal";
    const auto start = std::chrono::steady_clock::now();
    for (const auto& listed : todo) {
        if (tty) ShowProgress(static_cast<int>(outcomes.size()), static_cast<int>(todo.size()), listed);
        // A component's reads are of one moment, its type and drawing among
        // them, so that its inputs agree with each other and with the prints
        // taken of them, and take the project's shared lock once instead of
        // once per read. With the write-ahead log the moment lasts until the
        // batch is written: another program's write waits for no read, and a
        // moment after its commit costs every page read again and a look at
        // the project-wide prints. With a rollback journal it ends with the
        // component, which another program's write waits for.
        db->BeginRead();
        // The component as it is at that moment: another program may have
        // changed its type or drawing since the list was read, and the caches
        // are dropped when it has changed a project-wide input.
        CInputFingerprint::Refresh(*db);
        CProjectReport::Component c;
        int found = 0;
        if (!CProjectReport::ReadComponent(*db, listed.id, c, found) || !found) {
            db->EndRead();
            // Deleted since the list was read: the project no longer has it.
            outcomes.push_back(found ? Outcome::kFailed : Outcome::kDeleted);
            line(listed.id, ": " + (found ? db->GetLastError().ToUtf8() : std::string("no longer in the project")));
            continue;
        }
        if (!db->InBatch()) {
            db->BeginBatch();
            batchStart = std::chrono::steady_clock::now();
        }
        // Whatever one component throws fails that component only; the rest of
        // the building is still calculated.
        CString thrown;
        int ok = 0;
        bool skip = false;
        CCalcReport::Instance()->Reset();
        ui.calculating = true;
        try {
            const int graphic = c.handles.IsEmpty() ? 0 : 1;
            if (!CComponentExcute::HasCalculation(c.comType, graphic)) {
                // Rows it has from its earlier method go: a skipped component
                // counts nothing. Rows that could not go would still be billed.
                skip = CComponentGjManager::SetCalResultDataSet(c.id, nullptr, {CComponentCalcState::kSkipped, CString(), nullptr, CString()}) != 0;
                if (!skip)
                    CCalcReport::Instance()->SetRefusal(L"no calculation for its type, and its earlier rows could not be removed: " +
                                                        db->GetLastError());
            } else {
                ok = graphic ? CalculateDrawn(c) == 1
                             : CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType) == 1;
            }
        } catch (...) {
            thrown = ExceptionText();
            // Whatever rows it kept from before are no whole calculation of today.
            if (!CComponentCalcState::Record(c.id, CComponentCalcState::kShort, thrown))
                thrown += L"; its state could not be recorded: " + db->GetLastError();
        }
        ui.calculating = false;
        if (!readsForTheBatch) db->EndRead();
        const CCalcReport* report = CCalcReport::Instance();
        // A component that lost bars, to a failed run, a script the project
        // lacks or a value or bar text it could not read, is not calculated:
        // it fails (its other rows stay saved when it was calculated at all);
        // rows it marked as errors count apart.
        const Outcome outcome = skip ? Outcome::kSkipped : thrown.IsEmpty() ? OutcomeOf(*report, ok) : Outcome::kShort;
        batch.emplace_back(c.id, outcomes.size());
        outcomes.push_back(outcome);
        for (const CString& text : report->GetProjectWide()) {
            auto known = std::find_if(projectWide.begin(), projectWide.end(), [&](const auto& p) { return p.first == text; });
            if (known == projectWide.end()) projectWide.emplace_back(text, 1);
            else ++known->second;
        }
        // A component calculated whole says only what its calculation showed.
        const std::vector<CString> problems = Problems(thrown);
        for (const CString& text : problems) line(c.id, text.ToUtf8());
        // The parts of its bar texts its items left unread: said, they fail nothing.
        for (const CString& text : report->GetUnread()) line(c.id, ": " + text.ToUtf8());
        if (outcome != Outcome::kWhole && outcome != Outcome::kSkipped && problems.empty() &&
            report->GetProjectWide().empty())
            line(c.id, " (type " + std::to_string(c.comType) + ", " + c.name.ToUtf8() + ") failed");
        if (std::chrono::steady_clock::now() - batchStart >= batchTime) endBatch();
    }
    if (db->InBatch()) endBatch();
    db->EndRead();
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (tty) std::fputs("\r\033[K", stderr);
    CHostUi::Install(before);

    // A project-wide input, named once with its table, and the components it stopped.
    for (const auto& p : projectWide)
        std::fprintf(stderr, "%s\n  %s stopped by it\n", p.first.ToUtf8().c_str(),
                     Count(p.second, "component", "components").c_str());
    std::fprintf(stderr, "%s: %s, %.2f s\n", Count(static_cast<int>(todo.size()), "component", "components").c_str(),
                 CountsOf(outcomes, kCalcCounts, &OutcomeWords::calc).c_str(), seconds);
    const std::vector<CString>& missing = CAccessMacrosTable::Instance()->GetMissingKeys();
    if (!missing.empty()) {
        std::fprintf(stderr, "rule scripts the project lacks: %zu\n", missing.size());
        ListLines(missing);
    }
    const bool fails = std::any_of(outcomes.begin(), outcomes.end(), [](Outcome o) { return WordsOf(o).fails; });
    return fails || !missing.empty() || !bad.empty() || !orphans.empty() ? 1 : 0;
}

// Whether a type has a calculation, asked once per type and method.
bool TypeHasCalculation(int comType, bool drawn)
{
    static std::map<std::pair<int, bool>, bool> known;
    const auto key = std::make_pair(comType, drawn);
    auto it = known.find(key);
    if (it == known.end())
        it = known.emplace(key, CComponentExcute::HasCalculation(comType, drawn ? 1 : 0) != 0).first;
    return it->second;
}

// What bill and results say of the components another engine calculated, in one line.
CString OtherEngine(int n)
{
    return CString(Count(n, "component was", "components were") +
                   " calculated by another version of the engine: calculate " + (n == 1 ? "it" : "them") + " again");
}

// The groups' words joined: "its parameters and its input rows".
CString GroupWords(const std::vector<int>& groups)
{
    CString words;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (i) words += i + 1 == groups.size() ? L" and " : L", ";
        words += CInputFingerprint::Groups()[static_cast<size_t>(groups[i])].words;
    }
    return words;
}

// How a component's last calculation leaves it in the bill, and line what
// the bill and the component's results say of it when it is not held whole:
// "component 1001: refused: floor 2 is named ...". kSkipped: its type has no
// calculation and it has nothing in the bill; kLeftOver: its type has none
// now, but the rows of its last calculation are still billed. today: the
// prints of its inputs now. Project-wide inputs that changed go to
// projectWide when given (the bill counts them once for all), else into line;
// a component changed in them alone then gets no line. stale: the component's
// rows are named as calculated for a floor that has changed since, which says
// more of a component moved to another floor than that its floor changed.
Outcome HeldAs(const CProjectReport::CalcState& c, const std::string& today, CString& line,
               std::vector<int>* projectWide, bool stale)
{
    line.Format(L"component %d: ", c.id);
    if (!TypeHasCalculation(c.comType, c.drawn)) {
        // A skipped component kept only rows no calculation makes.
        if (c.grams <= 0 || c.state == L"skipped") {
            line += L"no calculation for its type";
            return Outcome::kSkipped;
        }
        std::vector<int> own, wide;
        if (!c.noInputs) CInputFingerprint::Differences(c.inputs, today, own, wide);
        const bool undrawn = !c.drawn && std::any_of(own.begin(), own.end(), [](int g) {
            return std::strcmp(CInputFingerprint::Groups()[static_cast<size_t>(g)].key, "drawing") == 0;
        });
        CString why;
        if (c.drawn)
            why.Format(L"it is drawn, and its type %d has no calculation for a drawn component", c.comType);
        else if (undrawn)
            why.Format(L"it is no longer drawn, and its type %d has no calculation unless drawn", c.comType);
        else
            why.Format(L"its type is now %d, which has no calculation", c.comType);
        line += why + L"; the rows of its last calculation are still in the bill";
        return Outcome::kLeftOver;
    }
    // Only today's engine vouches for a calculation, whatever it recorded.
    if (c.otherEngine) {
        line = projectWide ? CString() : OtherEngine(1);
        return Outcome::kOtherEngine;
    }
    const CComponentCalcState::State state = CComponentCalcState::FromStoredName(c.state);
    if (state == CComponentCalcState::kChanged) {
        line += c.noInputs ? L"changed since it was calculated" : L"its inputs changed while it was calculated";
        return Outcome::kChanged;
    }
    if (state == CComponentCalcState::kNone) {
        line += L"not calculated";
        return Outcome::kNotCalculated;
    }
    if (c.noInputs && state == CComponentCalcState::kWhole) {
        line += L"changed since it was calculated";
        return Outcome::kChanged;
    }
    if (!c.noInputs) {
        std::vector<int> own, wide;
        CInputFingerprint::Differences(c.inputs, today, own, wide);
        // Its own row changed with its floor: the stale rows' line names the move.
        const bool moved = stale && own.size() == 1 &&
                           std::strcmp(CInputFingerprint::Groups()[static_cast<size_t>(own[0])].key, "component") == 0;
        if (moved) own.clear();
        if (!projectWide) own.insert(own.end(), wide.begin(), wide.end());
        else *projectWide = wide;
        if (moved && own.empty()) {
            line.Empty();
            return Outcome::kStale;
        }
        if (!own.empty() || !wide.empty()) {
            if (own.empty())
                line.Empty();
            else
                line += GroupWords(own) + L" changed since it was calculated";
            return Outcome::kChanged;
        }
    }
    switch (state) {
    case CComponentCalcState::kWhole:
        return stale ? Outcome::kStale : Outcome::kWhole;
    case CComponentCalcState::kRefused:
        line += L"refused: " + c.reason;
        return Outcome::kRefused;
    case CComponentCalcState::kShort:
        line += L"its rows may be short";
        if (!c.reason.IsEmpty()) line += L": " + c.reason;
        return Outcome::kShort;
    default:
        // Skipped then, its type has a calculation now.
        line += L"not calculated";
        return Outcome::kNotCalculated;
    }
}

// Stored rows out of range are no part of the bill: named, as bill and
// results both say them.
void ReportBadRows(const std::vector<CString>& bad)
{
    if (bad.empty()) return;
    std::fprintf(stderr, "rows left out of the bill (values out of range): %zu\n", bad.size());
    ListLines(bad);
}

int CmdResults(int argc, char** argv)
{
    std::vector<const char*> pos;
    bool csv;
    if (int rc = SplitArgs(argc, argv, true, pos, csv)) return rc;
    if (pos.size() != 2) return WrongCount("results");
    int id;
    if (!ParseId(pos[1], id)) return BadUsage(CString("not a component id: ") + CString(pos[1]));
    if (!OpenProject(pos[0], 1)) return 1;
    CProjectDatabase* db = CProjectDatabase::Instance();
    // The rows, the state and the stale check of one moment.
    std::vector<CProjectReport::Component> all;
    std::string today;
    if (!db->BeginRead() || !CProjectReport::ListComponents(*db, all) || !CInputFingerprint::Compute(*db, id, today)) {
        Err(CProjectDatabase::Instance()->GetLastError());
        return 1;
    }
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id; });
    if (it == all.end()) {
        // A component whose id or floor id is out of range is named so.
        std::vector<CString> bad;
        if (CProjectReport::ListBadRows(*db, bad, 0, id) && !bad.empty())
            ReportBadRows(bad);
        else
            Err(CString("no component ") + Int(id) + L" in the project");
        return 1;
    }
    // The rows the bill counts of it, each with its floor and multiplier, and
    // the weight the bill counts: those of its method and any another method
    // left (rows of result type "2" are kept over every calculation). A drawn
    // component's rows are the graphic method's, one per floor and handle.
    const bool drawn = !it->handles.IsEmpty();
    NDataModelDataSet* plane = CAccessComponentsGjTable::Instance()->GetCalResultDataSet(id);
    std::unique_ptr<NDataModelDataSet> graphic(CAccessGraphicsResultTable::Instance()->GetResultDataSet(id));
    std::vector<CProjectReport::RowFloor> floors;
    double grams = 0;
    if (!plane || !graphic || !CProjectReport::ListRowFloors(*db, id, floors) ||
        !CProjectReport::ComponentWeight(*db, id, grams)) {
        Err(db->GetLastError());
        return 1;
    }
    std::vector<const NDataModelDataSet*> sets;
    if (!drawn || plane->GetRowCount() > 0) sets.push_back(plane);
    if (drawn || graphic->GetRowCount() > 0) sets.push_back(graphic.get());
    if (floors.size() != static_cast<size_t>(plane->GetRowCount() + graphic->GetRowCount())) {
        Err(L"the rows of component " + Int(id) + L" changed while they were read");
        return 1;
    }
    // CSV keeps the field names, which programs read; the table says what they are.
    enum Source { kField, kFloorName, kMultiplier };
    static const struct {
        const wchar_t* field;
        const wchar_t* heading;     // nullptr: in the CSV only
        bool numeric;
        Source source;
    } cols[] = {
        {L"INDEX0", L"index", true, kField},
        {L"floorid", nullptr, true, kField},
        {L"floor_name", L"floor", false, kFloorName},
        {L"ccAmount", L"multiplier", true, kMultiplier},
        {L"cadhandle", L"handle", false, kField},
        {L"GJLB", L"row name", false, kField},
        {L"GJJB", L"grade", false, kField},
        {L"ZJ", L"diameter (mm)", true, kField},
        {L"GS", L"count", true, kField},
        {L"CD", L"length (mm)", true, kField},
        {L"DJ", L"laps", false, kField},
        {L"JTGS", L"joints", true, kField},
        {L"ZZ", L"weight (kg)", true, kField},
        {L"TH", L"figure", true, kField},
        {L"JSGS", L"length formula", false, kField},
        {L"GSMS", L"in words", false, kField},
        {L"resulttype", L"result type", false, kField},
        {L"errortype", L"error", false, kField},
    };
    std::vector<CString> header;
    std::vector<size_t> shown;
    std::vector<bool> isNum;
    for (size_t k = 0; k < sizeof cols / sizeof cols[0]; ++k) {
        const auto& col = cols[k];
        const bool held = col.source != kField || std::any_of(sets.begin(), sets.end(), [&](const auto* ds) {
            return ds->GetColNum(col.field) >= 0;
        });
        if (!held || (!csv && !col.heading)) continue;
        header.push_back(csv ? col.field : col.heading);
        shown.push_back(k);
        isNum.push_back(col.numeric);
    }
    Table t(header, isNum);
    // The sets left out have no rows: the floors follow the rows listed.
    auto floor = floors.begin();
    for (const NDataModelDataSet* ds : sets) {
        for (int r = 1; r <= ds->GetRowCount(); ++r, ++floor) {
            std::vector<CString> row;
            for (size_t k : shown) {
                const int c = ds->GetColNum(cols[k].field);
                row.push_back(cols[k].source == kFloorName  ? floor->floorName
                              : cols[k].source == kMultiplier ? floor->multiplier
                              : c >= 0                        ? ds->GetAsString(c, r)
                                                              : CString());
            }
            t.Add(row);
        }
    }
    t.Print(csv);
    // What the bill counts for it, the rows' weights times their multipliers:
    // on standard error with --csv, to the bill's CSV places.
    std::fprintf(csv ? stderr : stdout, "weight in the bill: %s kg\n", Thousandths(grams, csv ? 3 : 2).ToUtf8().c_str());
    // Rows calculated for a floor that has changed since count what they
    // counted then: shown all the same, said, exit 1.
    std::vector<CString> stale, bad;
    std::vector<CProjectReport::CalcState> states;
    if (!CProjectReport::ListStaleRows(*db, stale, id) || !CProjectReport::ListCalcStates(*db, states, id) ||
        !CProjectReport::ListBadRows(*db, bad, 1, id) || !db->EndRead()) {
        Err(db->GetLastError());
        return 1;
    }
    // Rows the bill leaves out are shown above and named here, exit 1.
    ReportBadRows(bad);
    for (const CString& line : stale) Err(line);
    // A component refused, short or not calculated: said, exit 1.
    bool held = true;
    for (const auto& c : states) {
        CString line;
        const Outcome how = HeldAs(c, today, line, nullptr, !stale.empty());
        if (how != Outcome::kWhole && !line.IsEmpty()) Err(line);
        held = how == Outcome::kWhole || how == Outcome::kSkipped;
        // The parts of its bar texts its calculation left unread: said, they fail nothing.
        for (const CString& unread : UnreadLines(c.id, c.unread)) std::fprintf(stderr, "%s\n", unread.ToUtf8().c_str());
    }
    return stale.empty() && bad.empty() && held ? 0 : 1;
}

void NoHook() {}
void (*g_betweenBillReads)() = NoHook;

// What the bill holds of the project's components.
struct BillAccount {
    int components = 0;
    int noCalculation = 0;     // their type has no calculation: nothing to bill
    int whole = 0;             // of those with a calculation, held whole
    std::vector<Outcome> notWhole;  // of the others, what each is
    double gramsIn = 0;        // weight of the rows in the bill of those not held whole
    std::vector<CString> lines;

    int WithCalculation() const { return components - noCalculation; }
    // Every component with a calculation is held whole.
    bool Whole() const { return notWhole.empty(); }
};

// today: the prints of every component's inputs now, in id order, as states.
BillAccount AccountFor(const std::vector<CProjectReport::CalcState>& states, const std::vector<int>& staleIds,
                       const std::vector<std::pair<long long, std::string>>& today)
{
    BillAccount a;
    std::vector<int> changedBy(CInputFingerprint::Groups().size(), 0);
    auto print = today.begin();
    static const std::string kNone;
    for (const auto& c : states) {
        ++a.components;
        // Its id or floor id is out of range: named with the rows left out, none of its rows billed.
        if (c.outOfRange) {
            a.notWhole.push_back(Outcome::kOutOfRange);
            continue;
        }
        CString line;
        while (print != today.end() && print->first < c.id) ++print;
        std::vector<int> wide;
        // Stale rows and rows out of range are named in their own lists.
        const bool stale = std::find(staleIds.begin(), staleIds.end(), c.id) != staleIds.end();
        Outcome how =
            HeldAs(c, print != today.end() && print->first == c.id ? print->second : kNone, line, &wide, stale);
        for (int g : wide) ++changedBy[static_cast<size_t>(g)];
        if (how == Outcome::kSkipped) {
            ++a.noCalculation;
            continue;
        }
        // Stale rows say more of what changed than a changed floor table does.
        if (how == Outcome::kChanged && stale && line.IsEmpty()) how = Outcome::kStale;
        if (how == Outcome::kWhole && c.badRows > 0) how = Outcome::kOutOfRange;
        if (how == Outcome::kWhole) {
            ++a.whole;
            continue;
        }
        a.gramsIn += c.grams;
        a.notWhole.push_back(how);
        if (!line.IsEmpty()) a.lines.push_back(line);
    }
    // A project-wide input changed: one line for all the components it touches.
    std::vector<CString> wideLines;
    for (size_t g = 0; g < changedBy.size(); ++g) {
        if (!changedBy[g]) continue;
        CString line;
        line.Format(L"%s changed since %s calculated", CInputFingerprint::Groups()[g].words,
                    CString(Count(changedBy[g], "component was", "components were")).GetString());
        wideLines.push_back(line);
    }
    const auto otherEngine = std::count(a.notWhole.begin(), a.notWhole.end(), Outcome::kOtherEngine);
    if (otherEngine) wideLines.insert(wideLines.begin(), OtherEngine(static_cast<int>(otherEngine)));
    a.lines.insert(a.lines.begin(), wideLines.begin(), wideLines.end());
    return a;
}

// Standard error: the components the bill does not hold whole, by kind, each
// named with its reason, and the weight of their rows it holds.
void PrintAccount(const BillAccount& a)
{
    if (a.Whole()) return;
    const std::string kinds = CountsOf(a.notWhole, kBillKinds, &OutcomeWords::bill);
    std::string held;
    if (a.gramsIn > 0) held = "; " + Thousandths(a.gramsIn, 2).ToUtf8() + " kg of their rows are in the bill";
    std::fprintf(stderr, "components the bill does not hold whole: %zu (%s)%s\n", a.notWhole.size(), kinds.c_str(),
                 held.c_str());
    ListLines(a.lines);
}

// How many components the bill holds whole, and those with nothing to bill.
void PrintHeld(const BillAccount& a, FILE* to)
{
    if (a.components == 0) {
        std::fputs("the project has no components\n", to);
        return;
    }
    std::fprintf(to, "the bill holds %d of the project's %d components whole\n", a.whole, a.components);
    if (a.noCalculation)
        std::fprintf(to, "%s no calculation for their type: nothing of them is billed\n",
                     Count(a.noCalculation, "of them has", "of them have").c_str());
}

int CmdBill(int argc, char** argv)
{
    std::vector<const char*> pos;
    bool csv;
    if (int rc = SplitArgs(argc, argv, true, pos, csv)) return rc;
    if (pos.size() != 1) return WrongCount("bill");
    if (!OpenProject(pos[0], 1)) return 1;
    std::vector<CProjectReport::BillLine> byGrade, byFamily;
    std::vector<CString> bad, orphans, stale;
    std::vector<int> staleIds;
    std::vector<CProjectReport::CalcState> states;
    std::vector<std::pair<long long, std::string>> today;
    int errorsLeftOut = 0, errorsKept = 0;
    // Every table of the bill and its account is read at one moment, so that
    // they agree while a calculation saves.
    CProjectDatabase* db = CProjectDatabase::Instance();
    const bool read = db->BeginRead() && CProjectReport::BillByGradeDiameter(*db, byGrade) &&
                      (g_betweenBillReads(), CProjectReport::BillByFamily(*db, byFamily)) &&
                      CProjectReport::ListBadRows(*db, bad, 1) && CProjectReport::ListOrphanRows(*db, orphans) &&
                      CProjectReport::CountErrorRows(*db, errorsLeftOut, errorsKept) &&
                      CProjectReport::ListStaleRows(*db, stale, 0, &staleIds) &&
                      CProjectReport::ListCalcStates(*db, states, 0) &&
                      CInputFingerprint::ComputeAll(*db, today) && db->EndRead();
    if (!read) {
        Err(db->GetLastError());
        return 1;
    }
    const BillAccount account = AccountFor(states, staleIds, today);
    // The bill is printed all the same; the rows it leaves out are named and the
    // exit status says it is incomplete. Rows their calculation marked as errors
    // are never summed unseen either: how many it left out (named with the rows
    // out of range) and how many it kept.
    // Rows calculated for a floor that has changed since are kept as they were
    // calculated, and named with what changed.
    const int rc = bad.empty() && orphans.empty() && stale.empty() && errorsLeftOut + errorsKept == 0 &&
                           account.Whole()
                       ? 0
                       : 1;
    ReportBadRows(bad);
    ReportOrphanRows(orphans, pos[0]);
    if (!stale.empty()) {
        std::fprintf(stderr, "components calculated for a floor that has changed since (their rows are in the bill as "
                             "they were calculated): %zu\n", stale.size());
        ListLines(stale);
    }
    if (errorsLeftOut + errorsKept > 0)
        std::fprintf(stderr, "rows their calculation marked as errors: %d left out of the bill, %d kept in it\n",
                     errorsLeftOut, errorsKept);
    PrintAccount(account);
    // The parts of bar texts the calculations left unread: said, the bill is
    // as their items read the texts.
    std::vector<CString> unread;
    for (const auto& c : states) {
        const std::vector<CString> lines = UnreadLines(c.id, c.unread);
        unread.insert(unread.end(), lines.begin(), lines.end());
    }
    if (!unread.empty()) {
        std::fprintf(stderr, "parts of bar texts their items do not read (the bill is as the items read the texts): %zu\n",
                     unread.size());
        ListLines(unread);
    }
    if (csv) {
        Table t({L"by", L"key", L"diameter_mm", L"rows", L"length_m", L"weight_kg"},
                {false, false, true, true, true, true});
        for (const auto& l : byGrade)
            t.Add({L"grade", l.key1, l.key2, Int(l.rows), Thousandths(l.millimetres, 3), Thousandths(l.grams, 3)});
        for (const auto& l : byFamily)
            t.Add({L"family", l.key1, L"", Int(l.rows), Thousandths(l.millimetres, 3), Thousandths(l.grams, 3)});
        t.Print(true);
        PrintHeld(account, stderr);
        return rc;
    }
    double grams = 0; // whole grams: the total is exact, rounded once when printed
    Table g({L"grade", L"diameter (mm)", L"rows", L"length (m)", L"weight (kg)"}, {false, true, true, true, true});
    for (const auto& l : byGrade) {
        g.Add({l.key1, l.key2, Int(l.rows), Thousandths(l.millimetres, 2), Thousandths(l.grams, 2)});
        grams += l.grams;
    }
    g.Add({L"total", L"", L"", L"", Thousandths(grams, 2)});
    std::printf("Weight by grade and diameter\n");
    g.Print(false);
    Table f({L"family", L"rows", L"length (m)", L"weight (kg)"}, {false, true, true, true});
    for (const auto& l : byFamily)
        f.Add({l.key1, Int(l.rows), Thousandths(l.millimetres, 2), Thousandths(l.grams, 2)});
    std::printf("\nWeight by component family\n");
    f.Print(false);
    std::printf("\n");
    PrintHeld(account, stdout);
    return rc;
}

int Dispatch(int argc, char** argv)
{
    if (argc < 2) {
        std::fputs(kUsage, stderr);
        return 2;
    }
    const std::string cmd = argv[1];
    if (cmd == "--help" || cmd == "-h" || cmd == "help") {
        std::fputs(kHelp, stdout);
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (cmd == "--version") {
        std::puts("tavrin 0.1");
        return 0;
    }
    if (cmd == "create") return CmdCreate(argc, argv);
    if (cmd == "calc") return CmdCalc(argc, argv);
    if (cmd == "results") return CmdResults(argc, argv);
    if (cmd == "bill") return CmdBill(argc, argv);
    if (cmd == "upgrade") return CmdUpgrade(argc, argv);
    return BadUsage(CString("unknown command: ") + CString(argv[1]));
}

} // namespace

void SetBetweenBillReads(void (*hook)())
{
    g_betweenBillReads = hook ? hook : NoHook;
}

std::chrono::milliseconds SetSaveBatchTime(std::chrono::milliseconds time)
{
    std::swap(time, g_saveBatchTime);
    return time;
}

int RunTavrin(int argc, char** argv)
{
    int rc;
    try {
        rc = Dispatch(argc, argv);
    } catch (...) {
        Err(ExceptionText());
        rc = 1;
    }
    CProjectDatabase::Release();
    return rc;
}
