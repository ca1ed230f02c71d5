// The host's calculation loop, run in this process so that a business object of
// the test's own can stand in for a family's calculation: whatever a component
// throws fails that component only, and the rule scripts a project lacks are
// reported after the summary.
#include <gtest/gtest.h>
#include <chrono>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "../../app/TavrinHost.h"
#include "frame/CBizDataAccess_Com.h"
#include "frame/FrameFixture.h"
#include "InProcessHost.h"
#include "ProjectSql.h"
#include "platform/base/CSeException.h"
#include "platform/base/QVERROR.h"
#include "platform/mfc/CArray.h"
#include "platform/steel/CAccessComponentsGjTable.h"

namespace {

using hosttest::HostRun;
using hosttest::Number;
using hosttest::Tavrin;

// Throws a different kind of exception for each of four components.
class CThrowingBiz : public CBizCommon
{
public:
    int ExeCalculate() override
    {
        switch (static_cast<CBizDataAccess_Com*>(m_pDataAccess)->GetComId()) {
        case 57: {
            CArray<int, int> a;
            a.RemoveAt(3);
            break;
        }
        case 58:
            throw std::bad_alloc();
        case 59:
            return static_cast<int>(std::vector<int>().at(3));
        case 60:
            throw 42;
        }
        return 1;
    }
    CBizContext* CreateContext() override { return nullptr; }
};

class CThrowingBuilder : public CBizBuilder
{
public:
    CBizCommon* CreateBiz() override { return new CThrowingBiz; }
};

// Component 57 saves a row; component 58 leaves a trigger that rolls the
// whole write back with every state a save writes, as a full disk does, so
// that the file takes nothing of the batch the two are saved in; the others
// calculate nothing.
class CSpoilingBiz : public CBizCommon
{
public:
    int ExeCalculate() override
    {
        const int id = static_cast<CBizDataAccess_Com*>(m_pDataAccess)->GetComId();
        if (id == 57) {
            NDataModelDataSet* rows = m_pDataAccess->GetResultDataSet();
            rows->SetAsString(L"GJLB", rows->InsertRow(0), L"new");
            return 1;
        }
        if (id != 58)
            return 1;
        return CProjectDatabase::Instance()->Exec(
            L"CREATE TEMP TRIGGER spoil AFTER INSERT ON main.component_calc BEGIN "
            L"SELECT RAISE(ROLLBACK, 'disk trouble'); END;");
    }
    CBizContext* CreateContext() override { return nullptr; }
};

class CSpoilingBuilder : public CBizBuilder
{
public:
    CBizCommon* CreateBiz() override { return new CSpoilingBiz; }
};

// Component 57 shows one message box twice and another once, and calculates;
// component 58 stops its calculation with the base library's exception, which
// the engine shows in a box of its own.
class CTalkingBiz : public CBizCommon
{
public:
    int ExeCalculate() override
    {
        if (static_cast<CBizDataAccess_Com*>(m_pDataAccess)->GetComId() == 58) throw CSeException(L"钢筋计算中断");
        for (int i = 0; i < 2; ++i) CHostUi::Current()->MessageBox(L"属于短柱，钢筋归并到了下层柱！", L"", MB_OK);
        QVERROR::PrintInfo(L"上部配筋计算错误", 1000);
        return 1;
    }
    CBizContext* CreateContext() override { return nullptr; }
};

class CTalkingBuilder : public CBizBuilder
{
public:
    CBizCommon* CreateBiz() override { return new CTalkingBiz; }
};

std::vector<std::string> StoredNames(const std::string& db, int comId)
{
    std::vector<std::string> names;
    CProjectDatabase* p = CProjectDatabase::Instance();
    if (!p->Open(CString(db), 1)) return {"<cannot open>"};
    if (NDataModelDataSet* rows = CAccessComponentsGjTable::Instance()->GetCalResultDataSet(comId))
        for (int r = 1; r <= rows->GetRowCount(); ++r) names.push_back(rows->GetAsString(L"GJLB", r).ToUtf8());
    p->Close();
    return names;
}

class HostCalc : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CString error;
        ASSERT_TRUE(CProjectFolderLoader::CreateFromFolder(CString(TAVRIN_FIXTURES "/frame/project"), CString(db), error))
            << error.ToUtf8();
        frametest::plan() = frametest::Plan();
    }
    void TearDown() override
    {
        CProjectDatabase::Instance()->Close();
    }

    tavrintest::SysDataFolder dir{"tavrin-host-calc"};
    std::string db = (dir / "p.db").string();
};

TEST_F(HostCalc, AnyExceptionFailsItsComponentOnlyAndKeepsWhatWasSaved)
{
    const std::vector<std::string> before = StoredNames(db, 57);
    frametest::UseBuilder<CThrowingBuilder> builder;
    HostRun r = Tavrin({"calc", db});
    EXPECT_EQ(1, r.status);
    for (const char* line : {"component 57: Invalid argument.\n", "component 58: std::bad_alloc\n", "component 59: ",
                             "component 60: unknown error\n", "15 components: 11 calculated, 4 failed, 0 skipped"})
        EXPECT_NE(std::string::npos, r.err.find(line)) << line << "\n" << r.err;
    EXPECT_EQ(before, StoredNames(db, 57));

    // The rest calculated, so a run of them alone succeeds.
    HostRun ok = Tavrin({"calc", db, "61", "61", "62"});
    EXPECT_EQ(0, ok.status) << ok.err;
    EXPECT_NE(std::string::npos, ok.err.find("2 components: 2 calculated")) << ok.err;
}

// The saves go to the file in batches; a batch the file does not take fails
// every component in it, and none of them keeps rows of this run, while a
// batch written before stays.
TEST_F(HostCalc, ABatchOfSavesThatCannotBeCommittedFailsItsComponents)
{
    const std::vector<std::string> before = StoredNames(db, 57);
    frametest::UseBuilder<CSpoilingBuilder> builder;
    // Each component a batch of its own: 61 is written before 58 spoils the rest.
    HostHooks hooks;
    hooks.saveBatchTime = std::chrono::milliseconds(0);
    HostRun alone = Tavrin({"calc", db, "61", "58"}, hooks);
    EXPECT_EQ(1, alone.status);
    EXPECT_NE(std::string::npos, alone.err.find("2 components: 1 calculated, 1 failed")) << alone.err;
    EXPECT_EQ(1, Number(db, "SELECT count(*) FROM component_calc WHERE com_id = 61"));
    // The two in one batch, however slowly this machine runs them.
    hooks.saveBatchTime = std::chrono::minutes(1);
    HostRun r = Tavrin({"calc", db, "57", "58"}, hooks);
    EXPECT_EQ(1, r.status);
    for (const char* line : {"component 57: results not saved: disk trouble [",
                             "component 58: results not saved: ", "2 components: 0 calculated, 2 failed"})
        EXPECT_NE(std::string::npos, r.err.find(line)) << line << "\n" << r.err;
    EXPECT_EQ(before, StoredNames(db, 57));
}

// A message box shown while a component calculates is a line of that
// component, once, without a caption; it leaves the component counted as it is.
TEST_F(HostCalc, AMessageBoxIsALineOfItsComponentOnce)
{
    frametest::UseBuilder<CTalkingBuilder> builder;
    HostRun r = Tavrin({"calc", db, "57", "58"});
    EXPECT_EQ(1, r.status);
    for (const char* line : {"component 57: 属于短柱，钢筋归并到了下层柱！\n", "component 57: 上部配筋计算错误\n",
                             "component 58: 钢筋计算中断\n", "2 components: 1 calculated, 1 failed"}) {
        const size_t at = r.err.find(line);
        EXPECT_NE(std::string::npos, at) << line << "\n" << r.err;
        EXPECT_EQ(std::string::npos, r.err.find(line, at + 1)) << line << "\n" << r.err;
    }
    EXPECT_EQ(std::string::npos, r.err.find("Tavrin17")) << r.err;

    // Alone, the component that calculates is calculated whole: its messages change nothing.
    HostRun alone = Tavrin({"calc", db, "57"});
    EXPECT_EQ(0, alone.status) << alone.err;
    EXPECT_NE(std::string::npos, alone.err.find("component 57: 上部配筋计算错误\n")) << alone.err;
}

TEST_F(HostCalc, RuleScriptsTheProjectLacksAreListedAndFailTheRun)
{
    frametest::UseBuilder<frametest::CTestBuilder> builder;
    // One list lacks a script beside one it has: the run goes on without it,
    // and the component is named with the key and fails, as its rows may be
    // short; the key is listed too. Then more missing keys than the list shows.
    frametest::plan().steps = {{0, L"测试\\默认.js|测试\\缺.js|测试\\箍筋.js", L"一缺", INT_MIN}};
    HostRun one = Tavrin({"calc", db, "57"});
    EXPECT_EQ(1, one.status);
    EXPECT_NE(std::string::npos, one.err.find("1 component: 0 calculated, 1 failed")) << one.err;
    EXPECT_NE(std::string::npos, one.err.find("component 57: 1 rule script the project lacks: 构件法\\平法宏\\测试\\缺.js\n"))
        << one.err;
    EXPECT_NE(std::string::npos, one.err.find("rule scripts the project lacks: ")) << one.err;
    EXPECT_NE(std::string::npos, one.err.find("  构件法\\平法宏\\测试\\缺.js\n")) << one.err;

    for (int i = 0; i < 25; ++i) {
        CString name;
        name.Format(L"测试\\缺%d.js", i);
        frametest::plan().steps.push_back({0, name, L"缺", INT_MIN});
    }
    HostRun many = Tavrin({"calc", db, "57"});
    EXPECT_EQ(1, many.status);
    EXPECT_NE(std::string::npos, many.err.find("  构件法\\平法宏\\测试\\缺0.js\n")) << many.err;
    EXPECT_EQ(std::string::npos, many.err.find("缺24.js")) << many.err;
    EXPECT_NE(std::string::npos, many.err.find(" more\n")) << many.err;
}

} // namespace
