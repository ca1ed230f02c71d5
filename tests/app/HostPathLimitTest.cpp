// A path too long is named by its length by every command, each path
// argument included (create's folder too), never in the system's words:
// walked just below, at and just above the system's limits, a name on the
// path (its folder's NAME_MAX) and the path whole (PATH_MAX, its NUL
// counted): a path as deep as it is long, and one whose folders each come
// back with "..", which SQLite reads as the short path it leads to. A path
// within both limits works as a short path does; a project's path past the
// most SQLite opens is named so on both sides of the system's limit.
#include <gtest/gtest.h>
#include <algorithm>
#include <climits>
#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>
#include <unistd.h>
#include <sqlite3.h>
#include "DeepFolder.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace {

namespace fs = std::filesystem;

using tavrintest::HostRun;

// The path argument a row walks: create's two, or the project of a command
// that opens one.
enum class Arg { Folder, NewProject, Calc, Bill, Results, Upgrade };
struct ArgText {
    Arg arg;
    const char* name;
    const char* tail;   // the last name of the path walked
};
const ArgText kArgs[] = {
    {Arg::Folder, "create folder", "demo"},   {Arg::NewProject, "create project", "n.db"},
    {Arg::Calc, "calc", "p.db"},              {Arg::Bill, "bill", "p.db"},
    {Arg::Results, "results", "p.db"},        {Arg::Upgrade, "upgrade", "p.db"},
};

enum class Where { Name, Whole, WholeWayBack };
struct Length {
    const char* name;
    Where where;
    long past;   // bytes past the limit: -1 just below, 0 at, 1 just above
};
const Length kLengths[] = {
    {"a folder name just below its limit", Where::Name, -1},
    {"a folder name at its limit", Where::Name, 0},
    {"a folder name just past its limit", Where::Name, 1},
    {"a path just below the system's limit", Where::Whole, -1},
    {"a path at the system's limit", Where::Whole, 0},
    {"a path just past the system's limit", Where::Whole, 1},
    {"a way back just below the system's limit", Where::WholeWayBack, -1},
    {"a way back at the system's limit", Where::WholeWayBack, 0},
    {"a way back just past the system's limit", Where::WholeWayBack, 1},
};

struct Row {
    std::string name;
    ArgText arg;
    Length length;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.name; }

std::vector<Row> Rows()
{
    std::vector<Row> rows;
    for (const ArgText& a : kArgs)
        for (const Length& l : kLengths) rows.push_back({std::string(a.name) + " of " + l.name, a, l});
    return rows;
}

std::vector<std::string> Entries(const fs::path& dir)
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A path of length bytes, "/" and tail at its end, that leads back to base:
// folders of base, each followed by "..".
std::string WayBack(const fs::path& base, size_t length, const std::string& tail)
{
    std::string path = base.string();
    for (size_t left = length - tail.size() - 1 - path.size(); left > 0;) {
        // Each step is "/", a name of up to 200 bytes and "/..": none left
        // under 5 bytes to fill.
        size_t step = std::min<size_t>(left, 204);
        if (left - step > 0 && left - step < 5) step = left - 5;
        const std::string name(step - 4, 'w');
        fs::create_directories(base / name);
        path += "/" + name + "/..";
        left -= step;
    }
    return path + "/" + tail;
}

const std::string kDemo = std::string(TAVRIN_SOURCE_DIR) + "/demo";

// The calculated demo every row copies, made once.
const fs::path& Calculated()
{
    static const tavrintest::ScratchFolder base("tavrin-path-limit-base");
    static const fs::path file = [] {
        const fs::path made = base / "calculated.db";
        hosttest::CreateCalculatedDemo(made.string());
        return made;
    }();
    return file;
}

// The command with path in the walked argument's place; create's folder
// makes the project made.
HostRun RunOn(Arg arg, const std::string& path, const std::string& made)
{
    switch (arg) {
    case Arg::Folder: return hosttest::Tavrin({"create", path, made});
    case Arg::NewProject: return hosttest::Tavrin({"create", kDemo, path});
    case Arg::Calc: return hosttest::Tavrin({"calc", path, "1001"});
    case Arg::Bill: return hosttest::Tavrin({"bill", path});
    case Arg::Results: return hosttest::Tavrin({"results", path, "1001", "--csv"});
    case Arg::Upgrade: return hosttest::Tavrin({"upgrade", path});
    }
    return HostRun();
}

// What the argument's path names, made in folder under the name tail: a copy
// of the calculated demo, a link to the demo's folder (an empty folder where
// empty), or for the project create makes, nothing.
void Place(Arg arg, const fs::path& folder, const std::string& tail, bool empty = false)
{
    if (arg == Arg::NewProject) return;
    if (arg == Arg::Folder) {
        if (empty) fs::create_directory(folder / tail);
        else fs::create_directory_symlink(kDemo, folder / tail);
        return;
    }
    fs::copy_file(Calculated(), folder / tail);
}

class HostPathLimit : public ::testing::TestWithParam<Row>
{
};

TEST_P(HostPathLimit, WorksOrIsNamedByItsLength)
{
    const Row& r = GetParam();
    const Arg arg = r.arg.arg;
    const std::string tail = r.arg.tail;
    tavrintest::SysDataFolder dir("tavrin-path-limit");
    const long nameMost = ::pathconf(dir.str().c_str(), _PC_NAME_MAX);
    ASSERT_GT(nameMost, 16) << "the folder's file system names no name's length";
    const fs::path made = dir / "made.db";   // the project create's folder makes

    // The path walked, whether the system takes it, and what the command
    // says when it does not: the reason after the words that name the path.
    std::string path, why;
    bool fits = false;
    auto refused = [&](const std::string& reason) {
        const char* opening = arg == Arg::Folder       ? "Cannot read the project folder \""
                              : arg == Arg::NewProject ? "Cannot create the project file \""
                                                       : "Cannot open the project file \"";
        return opening + path + "\": " + reason;
    };
    if (r.length.where == Where::Name) {
        const size_t name = static_cast<size_t>(nameMost + r.length.past);
        const fs::path folder = dir / std::string(name, 'd');
        path = (folder / tail).string();
        fits = r.length.past <= 0;
        if (fits) {
            fs::create_directory(folder);
            Place(arg, folder, tail);
        }
        why = refused("a name on its path is " + std::to_string(name) + " bytes long, and the file system names none "
                      "longer than " + std::to_string(nameMost) + " bytes; give a shorter path");
    } else {
        const size_t length = static_cast<size_t>(PATH_MAX + r.length.past);
        const std::string system = "its path is " + std::to_string(length) + " bytes long, and the system takes "
                                   "none longer than " + std::to_string(PATH_MAX - 1) + " bytes; give a shorter path";
        if (r.length.where == Where::WholeWayBack) {
            // SQLite opens the short path it leads to; the system takes it by
            // this one only within its limit.
            path = WayBack(dir.Path(), length, tail);
            fits = r.length.past < 0;
            Place(arg, dir.Path(), tail);
            why = refused(system);
        } else {
            const fs::path folder = hosttest::FolderFor(dir.Path(), length, tail);
            path = (folder / tail).string();
            if (arg == Arg::Folder) {
                // The system takes the folder's path but not those of the files
                // in it: the first it looks for is named by its own length.
                if (r.length.past < 0) Place(arg, folder, tail, true);
                why = r.length.past < 0 ? "tables: cannot be resolved (its path is " + std::to_string(length + 7) +
                                              " bytes long, and the system takes none longer than " +
                                              std::to_string(PATH_MAX - 1) + " bytes)"
                                        : refused(system);
            } else {
                // A project there is one SQLite opens none as long as.
                if (r.length.past < 0) Place(arg, folder, tail);
                const sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
                const std::string advice = arg == Arg::NewProject ? "give a shorter path" : "move it to a shorter path";
                why = refused("its full path is " + std::to_string(length) + " bytes long, and SQLite opens none "
                              "longer than " + std::to_string(vfs->mxPathname - std::strlen("-journal")) +
                              " bytes; " + advice);
            }
        }
        ASSERT_EQ(length, path.size());
    }

    if (fits) {
        // As the command does on a short path, word for word but for the
        // time calc took.
        const fs::path asShort = dir / "t";
        fs::create_directory(asShort);
        Place(arg, asShort, tail);
        const std::string shortPath = (asShort / tail).string();
        const HostRun expected = RunOn(arg, shortPath, made.string());
        fs::remove(made);
        const HostRun run = RunOn(arg, path, made.string());
        const std::regex took(", [0-9.]+ s\n");
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_EQ(expected.status, run.status) << run.err;
        EXPECT_EQ(std::regex_replace(expected.err, took, ", s\n"),
                  std::regex_replace(Replaced(run.err, path, shortPath), took, ", s\n"));
        EXPECT_EQ(expected.out, run.out);
        return;
    }

    const std::vector<std::string> before = Entries(dir.Path());
    const HostRun run = RunOn(arg, path, made.string());
    EXPECT_EQ(1, run.status) << run.err;
    EXPECT_EQ("", run.out);
    EXPECT_EQ("tavrin: " + why + "\n", run.err);
    // Nothing made where the command would make it.
    EXPECT_EQ(before, Entries(dir.Path()));
}

INSTANTIATE_TEST_SUITE_P(Paths, HostPathLimit, ::testing::ValuesIn(Rows()),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return tavrintest::CaseName(info.param.name.c_str());
                         });

} // namespace
