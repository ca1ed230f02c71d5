// Drawn components through the command-line host: calculated by the graphic
// method, listed with floor and handle, billed with the rest.
#include <gtest/gtest.h>
#include <cstdio>
#include <string>
#include <sqlite3.h>

#include "ProjectSql.h"
#include "platform/steel/CProjectDatabase.h"
#include "support/HostCommand.h"
#include "support/SysDataFolder.h"

namespace {

using hosttest::Number;

struct HostOut
{
    int status;
    std::string out; // standard output and error
};

HostOut Tavrin(const std::string& args)
{
    HostOut r{-1, {}};
    r.status = tavrintest::RunCommand(std::string(TAVRIN_HOST_EXE) + " " + args + " 2>&1", r.out);
    return r;
}

class HostDrawn : public ::testing::Test
{
protected:
    void SetUp() override
    {
        setenv("TAVRIN_SYSDATA", dir.str().c_str(), 1);
        const HostOut made = Tavrin("create '" + std::string(TAVRIN_FIXTURES) + "/graphic' '" + db + "'");
        ASSERT_EQ(0, made.status) << made.out;
    }
    bool Has(const HostOut& r, const std::string& text) const { return r.out.find(text) != std::string::npos; }
    // Makes the demo project at demo, calculates one of its components alone and answers its rows as CSV.
    HostOut DemoRows(const std::string& demo, const std::string& id) const
    {
        const HostOut made = Tavrin("create '" + std::string(TAVRIN_SOURCE_DIR) + "/demo' '" + demo + "'");
        EXPECT_EQ(0, made.status) << made.out;
        const HostOut calc = Tavrin("calc '" + demo + "' " + id);
        EXPECT_EQ(0, calc.status) << calc.out;
        EXPECT_TRUE(Has(calc, "1 component: 1 calculated, 0 failed, 0 skipped")) << calc.out;
        return Tavrin("results '" + demo + "' " + id + " --csv");
    }

    tavrintest::SysDataFolder dir{"tavrin-host-drawn"};
    std::string db = (dir / "g.db").string();
};

TEST_F(HostDrawn, LintelCalculatedListedAndBilled)
{
    // 3001 a lintel, 3002 a type without a graphic class, 3003 drawn with no handle.
    const HostOut calc = Tavrin("calc '" + db + "' 3001 3002 3003");
    EXPECT_EQ(1, calc.status) << calc.out;
    EXPECT_TRUE(Has(calc, "component 3003: no CAD handle\n")) << calc.out;
    EXPECT_TRUE(Has(calc, "3 components: 1 calculated, 1 failed, 1 skipped")) << calc.out;
    EXPECT_EQ(0, Number(db, "SELECT count(*) FROM graphic_result_row WHERE comid = 3003"));
    const long long rows = Number(db, "SELECT count(*) FROM graphic_result_row WHERE comid = 3001");
    EXPECT_EQ(3, rows);

    // Fixture rules: bars 1500 + 250 + 250 - 2*25 = 1950; 11 hoops 2*(240 + 300 - 100) = 880.
    const HostOut csv = Tavrin("results '" + db + "' 3001 --csv");
    EXPECT_EQ(0, csv.status) << csv.out;
    for (const char* line : {"INDEX0,floorid,floor_name,ccAmount,cadhandle,GJLB,GJJB,ZJ,GS,CD", "1001,1,1,1,1A2,上通长筋,C,12,2,1950",
                             "2001,1,1,1,1A2,下通长筋,C,14,3,1950", "3001,1,1,1,1A2,箍筋,A,6,11,880"})
        EXPECT_TRUE(Has(csv, line)) << line << "\n" << csv.out;
    const HostOut table = Tavrin("results '" + db + "' 3001");
    EXPECT_TRUE(Has(table, "floor  multiplier  handle")) << table.out;

    // 2 * 1.95 * 0.888 = 3.4632; 3 * 1.95 * 1.21 = 7.0785, a binary 7.07849... that rounds down;
    // 11 * 0.88 * 0.222 = 2.14896.
    // The other components are not calculated, and 3003 was refused: the bill says so.
    const HostOut bill = Tavrin("bill '" + db + "' --csv");
    EXPECT_EQ(1, bill.status) << bill.out;
    EXPECT_TRUE(Has(bill, "  component 3003: refused: no CAD handle\n")) << bill.out;
    for (const char* line : {"grade,C,12,1,3.900,3.463", "grade,C,14,1,5.850,7.078", "grade,A,6,1,9.680,2.149",
                             "family,beams,,3,19.430,12.690"})
        EXPECT_TRUE(Has(bill, line)) << line << "\n" << bill.out;
    // On a terminal, where standard output and error meet, the tables come
    // first, then how many components the bill holds, then the account.
    const HostOut shown = Tavrin("bill '" + db + "'");
    const size_t family = shown.out.find("Weight by component family"), holds = shown.out.find("the bill holds "),
                 account = shown.out.find("components the bill does not hold whole");
    ASSERT_NE(std::string::npos, account) << shown.out;
    EXPECT_LT(family, holds) << shown.out;
    EXPECT_LT(holds, account) << shown.out;

    // A recalculation replaces the rows.
    EXPECT_EQ(0, Tavrin("calc '" + db + "' 3001").status);
    EXPECT_EQ(rows, Number(db, "SELECT count(*) FROM graphic_result_row WHERE comid = 3001"));
}

// The demo's drawn lintel GL1 through the host: its hand-checked rows (see
// tests/graphic/DemoLintelTest.cpp for the working) with floor and handle.
TEST_F(HostDrawn, DemoLintelGL1)
{
    const std::string demo = (dir / "demo.db").string();
    const HostOut rows = DemoRows(demo, "1081");
    for (const char* line : {"1001,1,1,1,2F1A,上通长筋,C,12,2,1960,0,0,3.481,1", "2001,1,1,1,2F1A,下通长筋,C,14,3,1960,0,0,7.115,1",
                             "3001,1,1,1,2F1A,箍筋,A,6,11,972,0,0,2.374,195"})
        EXPECT_TRUE(Has(rows, line)) << line << "\n" << rows.out;
    const HostOut bill = Tavrin("bill '" + demo + "' --csv");
    EXPECT_TRUE(Has(bill, "family,beams,,3,")) << bill.out;
}

// The demo's drawn pile cap CT2 through the host: its hand-checked rows (see
// tests/graphic/DemoFootingCapTest.cpp for the working) with floor and handle, and
// the index columns the listing leaves out.
TEST_F(HostDrawn, DemoPileCapCT2)
{
    const std::string demo = (dir / "demo.db").string();
    const HostOut rows = DemoRows(demo, "1083");
    for (const char* line : {"1001,1,1,1,3C4E,横向受力筋,C,16,14,2640,0,0,58.397,64,2320+2*160",
                             "2001,1,1,1,3C4E,纵向受力筋,C,14,17,2200,0,0,45.254,64,1920+2*140"})
        EXPECT_TRUE(Has(rows, line)) << line << "\n" << rows.out;
    EXPECT_EQ(2, Number(demo, "SELECT count(*) FROM graphic_result_row WHERE comid = 1083 AND INDEX1 = 0 AND INDEX2 = 0"));
}

// The demo's drawn post-cast strip HJD1 through the host: its hand-checked rows
// (see tests/graphic/DemoPostCastStripTest.cpp for the working) with floor and handle.
TEST_F(HostDrawn, DemoPostCastStripHJD1)
{
    const std::string demo = (dir / "demo.db").string();
    const HostOut rows = DemoRows(demo, "1082");
    for (const char* line : {"30501,2,2~3,2,5C1E,板内上部横向加强筋,C,12,37,1760,0,0,57.827,1,800+2*480,后浇带宽度+2*锚固长度,1,0",
                             "30702,2,2~3,2,5C1E,板内纵向上部分布筋,C,10,5,5970,0,0,18.417,1,6000-2*15,后浇带绘制长度-2*保护层,1,0"})
        EXPECT_TRUE(Has(rows, line)) << line << "\n" << rows.out;
    EXPECT_EQ(2, Number(demo, "SELECT count(*) FROM graphic_result_row WHERE comid = 1082"));
}

// The strip's slab rows without the slab crossing's parameter, whose carried
// data hold the bars: nothing can be calculated for them, and the host says so.
TEST_F(HostDrawn, DemoPostCastStripWithoutItsCrossingData)
{
    const std::string demo = (dir / "demo.db").string();
    ASSERT_EQ(0, Tavrin("create '" + std::string(TAVRIN_SOURCE_DIR) + "/demo' '" + demo + "'").status);
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(demo.c_str(), &h));
    const int deleted = sqlite3_exec(h, "DELETE FROM component_parm WHERE com_id = 1082 AND parmname = 'bhjd'",
                                     nullptr, nullptr, nullptr);
    sqlite3_close(h);
    ASSERT_EQ(SQLITE_OK, deleted);
    const HostOut calc = Tavrin("calc '" + demo + "' 1082");
    EXPECT_EQ(1, calc.status) << calc.out;
    EXPECT_TRUE(Has(calc, "component 1082: parameter bhjd = \"\": not given, and nothing stands in for it"))
        << calc.out;
    EXPECT_TRUE(Has(calc, "1 component: 0 calculated, 1 failed")) << calc.out;
    EXPECT_EQ(0, Number(demo, "SELECT count(*) FROM graphic_result_row WHERE comid = 1082"));
}

// A project of schema version 2 is brought to the current schema.
TEST_F(HostDrawn, VersionTwoProjectUpgraded)
{
    const std::string old = (dir / "v2.db").string();
    std::string schema = CProjectDatabase::GetSchemaText();
    schema = schema.substr(0, schema.find("-- @version 3"));
    sqlite3* h = nullptr;
    ASSERT_EQ(SQLITE_OK, sqlite3_open(old.c_str(), &h));
    ASSERT_EQ(SQLITE_OK, sqlite3_exec(h, (schema + "INSERT INTO tv_project VALUES ('schema_version', '2');").c_str(),
                                      nullptr, nullptr, nullptr));
    sqlite3_close(h);
    const HostOut up = Tavrin("upgrade '" + old + "'");
    EXPECT_EQ(0, up.status) << up.out;
    EXPECT_TRUE(Has(up, "schema version " + std::to_string(CProjectDatabase::GetCurrentSchemaVersion()))) << up.out;
    EXPECT_EQ(0, Number(old, "SELECT count(*) FROM component_drawing"));
}

} // namespace
