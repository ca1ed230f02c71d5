#include "MacroTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <unistd.h>

#include "frame/CBizContext.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "support/SysDataFolder.h"
#include "tavrin/CLogFileContent.h"

namespace fs = std::filesystem;

namespace macrotest {

std::string ScriptsDir()
{
    return std::string(TAVRIN_FIXTURES) + "/scripts";
}

CString ReadFixture(const std::string& relative)
{
    std::ifstream in(ScriptsDir() + "/" + relative, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return CString(s.str());
}

std::vector<std::string> RuleFixtures()
{
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(ScriptsDir() + "/rules"))
        if (e.path().extension() == ".js")
            names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

CParms BarInputs()
{
    CParms p;
    p.Add(L"d", L"25", L"直径", CParm::NUMBER);
    p.Add(L"JB", L"C", L"级别", CParm::TEXT);
    p.Add(L"kzdj", L"2", L"抗震等级", CParm::NUMBER);
    p.Add(L"hc", L"600", L"支座宽", CParm::NUMBER);
    p.Add(L"c", L"25", L"保护层", CParm::NUMBER);
    p.Add(L"Lnz", L"6000", L"净长", CParm::NUMBER);
    p.Add(L"sl", L"4", L"根数", CParm::NUMBER);
    p.Add(L"xh", L"3", L"序号", CParm::NUMBER);
    p.Add(L"b", L"300", L"梁宽", CParm::NUMBER);
    p.Add(L"h", L"600", L"梁高", CParm::NUMBER);
    p.Add(L"d_length", L"9", L"定尺长度", CParm::NUMBER);
    p.Add(L"DJ", L"1*35*d", L"搭接", CParm::TEXT);
    p.Add(L"MGZ", L"0", L"", CParm::NUMBER);
    p.Add(L"zjj", L"100", L"", CParm::NUMBER);
    p.Add(L"Hb", L"600", L"", CParm::NUMBER);
    p.Add(L"BG", L"0", L"", CParm::NUMBER);
    p.Add(L"R", L"0", L"", CParm::NUMBER);
    p.Add(L"jd", L"0", L"", CParm::NUMBER);
    p.Add(L"A1", L"", L"", CParm::TEXT);
    p.Add(L"ztype", L"1", L"", CParm::NUMBER);
    p.Add(L"ytype", L"1", L"", CParm::NUMBER);
    p.Add(L"GJJSGZ", L"1", L"", CParm::NUMBER);
    p.Add(L"GJWG", L"135", L"", CParm::TEXT);
    p.Add(L"ZJWG", L"90", L"", CParm::TEXT);
    p.Add(L"GJ_rule", L"0", L"", CParm::NUMBER);
    return p;
}

CParms ResultOutputs()
{
    CParms p;
    CBizContext::AddResultOutputs(p);
    return p;
}

std::string Dump(const CParms& parms)
{
    std::string s;
    for (CParm* p : parms)
        s += p->GetParmName().ToUtf8() + "=" + p->GetParmValue().ToUtf8() + "\n";
    return s;
}

namespace {

// The system data folder of the whole test program.
std::unique_ptr<tavrintest::SysDataFolder> g_sysData;

} // namespace

std::string SysDataDir()
{
    return g_sysData ? g_sysData->str() : std::string();
}

namespace {

// Fills the store once for the whole test program, before any engine exists:
// the shared engine reads its prelude once per process.
class StoreEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        g_sysData = std::make_unique<tavrintest::SysDataFolder>("tavrin-macro");
        ASSERT_TRUE(CProjectDatabase::Instance()->OpenMemory());
        // The unit weights of the fixtures' bars, as their xs() works them out.
        ASSERT_TRUE(CProjectDatabase::Instance()->Exec(
            L"INSERT INTO specific_gravity (jb, d, weight) VALUES ('A', 8, 0.395), ('C', 25, 3.856)"));
        for (const auto& e : fs::recursive_directory_iterator(ScriptsDir())) {
            if (!e.is_regular_file())
                continue;
            std::string rel = fs::relative(e.path(), ScriptsDir()).generic_string();
            std::replace(rel.begin(), rel.end(), '/', '\\');
            std::string text = ReadFixture(fs::relative(e.path(), ScriptsDir()).generic_string()).ToUtf8();
            ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(CString(rel), CString(text))) << rel;
        }
    }
    void TearDown() override { g_sysData.reset(); }
};

::testing::Environment* const g_store = ::testing::AddGlobalTestEnvironment(new StoreEnvironment());

} // namespace

} // namespace macrotest
