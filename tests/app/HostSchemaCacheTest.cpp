// What a save keeps of the project's schema (the tables of other programs
// that hold foreign keys, read once per schema cookie) answers only for the
// schema it was read from: another program that adds such a table while calc
// runs is met by the next save, which names its key as it names one the run
// began with.
#include <gtest/gtest.h>
#include <chrono>
#include <string>
#include <sqlite3.h>

#include "../../app/TavrinHost.h"
#include "CalculatedDemo.h"
#include "InProcessHost.h"
#include "ProjectSql.h"

namespace {

class HostSchemaCache : public hosttest::CalculatedDemo
{
protected:
    HostSchemaCache() : CalculatedDemo("tavrin-schema-cache") {}
};

TEST_F(HostSchemaCache, AKeyAddedWhileCalcRunsIsNamedByTheNextSave)
{
    const std::string key = "CREATE TABLE f (c, r, FOREIGN KEY (c, r) REFERENCES result_row(com_id, row_no) ON DELETE "
                            "RESTRICT); INSERT INTO f VALUES (1002, 1);";
    const std::string named = "component 1002: results not saved: a foreign key of another program refuses the save: "
                              "the one of f (c, r) to result_row (ON DELETE RESTRICT), with 1 row pointing at a row "
                              "the save removes; nothing was saved";
    // Added before the run, and by another program once the first component is saved.
    for (const bool during : {false, true}) {
        SCOPED_TRACE(during ? "added while calc runs" : "added before calc");
        FreshCopy();
        sqlite3* other = nullptr;
        ASSERT_EQ(SQLITE_OK, sqlite3_open(db.c_str(), &other));
        HostHooks hooks;
        // Each component saved before the next is calculated.
        hooks.saveBatchTime = std::chrono::milliseconds(0);
        bool added = !during && sqlite3_exec(other, key.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
        if (during)
            hooks.afterComponent = [&](size_t calculated) {
                if (calculated == 2) added = sqlite3_exec(other, key.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
            };
        const hosttest::HostRun r = hosttest::Tavrin({"calc", db, "1001", "1003", "1002"}, hooks);
        sqlite3_close(other);
        ASSERT_TRUE(added);
        EXPECT_EQ(1, r.status);
        EXPECT_NE(std::string::npos, r.err.find(named)) << r.err;
        EXPECT_NE(std::string::npos, r.err.find("3 components: 2 calculated, 1 failed")) << r.err;
    }
}

} // namespace
