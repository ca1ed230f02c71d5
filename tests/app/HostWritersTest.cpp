// Another program writes the project while calc runs: it gets the write lock
// within about a second however long calc's batches of saves are, and
// neither loses what the other wrote.
#include <gtest/gtest.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include <sqlite3.h>

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "support/CopiedComponents.h"
#include "support/SysDataFolder.h"
#include "InProcessHost.h"
#include "ProjectSql.h"

namespace {

using hosttest::HostRun;
using hosttest::Number;
using hosttest::Tavrin;
using Clock = std::chrono::steady_clock;

// A program with an ordinary busy timeout writing one value of its own.
class Writer
{
public:
    explicit Writer(const std::string& db)
    {
        sqlite3_open_v2(db.c_str(), &m_db, SQLITE_OPEN_READWRITE, nullptr);
        sqlite3_busy_timeout(m_db, 5000);
    }
    ~Writer() { sqlite3_close(m_db); }

    // How long the write took; the error when it did not get in.
    std::chrono::milliseconds Write(int value, std::string& error)
    {
        const auto start = Clock::now();
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(m_db, "UPDATE note SET value = ?1 WHERE id = 1", -1, &s, nullptr);
        sqlite3_bind_int(s, 1, value);
        if (sqlite3_step(s) != SQLITE_DONE) error = sqlite3_errmsg(m_db);
        sqlite3_finalize(s);
        return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start);
    }

private:
    sqlite3* m_db = nullptr;
};

TEST(HostWriters, AnotherProgramWritesWhileCalcRuns)
{
    tavrintest::SysDataFolder dir("tavrin-host-writers");
    const std::string db = (dir / "p.db").string();
    CString error;
    ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_SOURCE_DIR "/demo"), CString(db), error))
        << error.ToUtf8();
    std::string copyError;
    ASSERT_TRUE(tavrintest::CopyComponents(db, 5, copyError)) << copyError;
    {
        hosttest::Sql sql(db);
        ASSERT_TRUE(sql.Exec("CREATE TABLE note (id INTEGER PRIMARY KEY, value INTEGER); INSERT INTO note VALUES (1, 0)"));
    }
    const long long components = Number(db, "SELECT count(*) FROM component");

    // Batches of several seconds: a calc that held the write lock while it
    // calculates would keep the writer out for most of one.
    const std::chrono::milliseconds batchTime = SetSaveBatchTime(std::chrono::seconds(4));
    std::atomic<bool> calculating{true};
    std::vector<long long> waits;
    std::string writeError;
    int written = 0;
    // Writes at different moments of the batches, as long as calc runs (on
    // this thread: the engine keeps pools of its own per thread).
    std::thread other([&] {
        Writer writer(db);
        while (writeError.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            if (!calculating) break;
            waits.push_back(writer.Write(++written, writeError).count());
        }
    });
    const HostRun calc = Tavrin({"calc", db});
    calculating = false;
    other.join();
    SetSaveBatchTime(batchTime);

    ASSERT_EQ("", writeError) << "write " << written << " after " << waits.back() << " ms";
    ASSERT_GE(waits.size(), 3u) << "calc ended before the writes could show anything";
    EXPECT_LT(*std::max_element(waits.begin(), waits.end()), 1500) << ::testing::PrintToString(waits);
    EXPECT_EQ(0, calc.status) << calc.err;
    const std::string all = std::to_string(components);
    EXPECT_NE(std::string::npos, calc.err.find(all + " components: " + all + " calculated, 0 failed")) << calc.err;
    EXPECT_EQ(written, Number(db, "SELECT value FROM note"));
    EXPECT_EQ(components, Number(db, "SELECT count(*) FROM component_calc"));
}

} // namespace
