#pragma once
// The host run by a shell command line, its standard output and error kept
// apart, and plain SQL on a project as another program runs it.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include <vector>
#include <sqlite3.h>
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace hostapart {

namespace fs = std::filesystem;

using tavrintest::Host;
using tavrintest::HostRun;

inline std::string Q(const fs::path& p) { return "'" + p.string() + "'"; }

inline bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Plain SQL on the file, as another program runs it: foreign keys off.
inline void Exec(const fs::path& db, const std::string& sql)
{
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(db.string().c_str(), &h));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, ("PRAGMA foreign_keys = OFF; " + sql).c_str(), nullptr, nullptr, nullptr))
        << sqlite3_errmsg(h);
    sqlite3_close(h);
}

// A copy at db of a project an earlier release made (tests/fixtures/older),
// writable as a user's project is.
inline void OlderCopy(const std::string& name, const fs::path& db)
{
    fs::copy_file(fs::path(TAVRIN_SOURCE_DIR) / "tests" / "fixtures" / "older" / (name + ".db"), db);
    fs::permissions(db, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add);
}

// What a run of a command comes to: its exit status, the texts it says on
// its standard error or output, and those it never says there.
inline void ExpectRun(const HostRun& run, const std::string& command, int status,
                      const std::vector<std::string>& says, const std::vector<std::string>& never = {})
{
    const std::string all = run.err + run.out;
    SCOPED_TRACE(command + "\n" + all);
    EXPECT_EQ(status, run.status);
    for (const std::string& said : says) EXPECT_TRUE(Has(all, said)) << said;
    for (const std::string& not_said : never) EXPECT_FALSE(Has(all, not_said)) << not_said;
}

// The demo project created, and a copy of it calculated, once for every test
// of a suite; each test works on a copy of Made() or Calculated().
template <class Base>
class OnDemo : public Base
{
protected:
    static void SetUpTestSuite()
    {
        s_base = new tavrintest::SysDataFolder("tavrin-demo-base");
        ASSERT_EQ(0, Host("create " + Q(Demo()) + " " + Q(Made())).status);
        fs::copy_file(Made(), Calculated());
        const HostRun calc = Host("calc " + Q(Calculated()));
        ASSERT_EQ(0, calc.status) << calc.err;
    }
    static void TearDownTestSuite()
    {
        delete s_base;
        s_base = nullptr;
    }
    static fs::path Demo() { return fs::path(TAVRIN_SOURCE_DIR) / "demo"; }
    static fs::path Made() { return *s_base / "made.db"; }
    static fs::path Calculated() { return *s_base / "calculated.db"; }
    // A copy of project in the test's folder ("p.db"), the statements run on it.
    static fs::path CopyOf(const fs::path& project, const tavrintest::SysDataFolder& dir, const std::string& edit = "")
    {
        const fs::path db = dir / "p.db";
        fs::copy_file(project, db);
        if (!edit.empty()) Exec(db, edit);
        return db;
    }

    static inline tavrintest::SysDataFolder* s_base = nullptr;
};

template <class Param>
using OnCalculatedDemo = OnDemo<::testing::TestWithParam<Param>>;

} // namespace hostapart
