#include "MacroTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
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
    p.Add(L"JB", L"HRB400", L"级别", CParm::TEXT);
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
    struct Row { const wchar_t* name; const wchar_t* value; const wchar_t* caption; int type; };
    static const Row rows[] = {
        { L"GJLB", L"", L"钢筋类别", 1 },   { L"JB", L"", L"钢筋级别", 1 },       { L"d", L"", L"钢筋直径", 2 },
        { L"GJSL", L"", L"钢筋根数", 2 },   { L"GJJT", L"", L"简图", 2 },         { L"expression", L"", L"计算公式", 1 },
        { L"jtgs", L"0", L"接头个数", 2 },  { L"jtgs1", L"0", L"接头个数", 2 },   { L"DJ", L"0", L"搭接", 1 },
        { L"cd", L"", L"长度", 2 },         { L"GJ_weight", L"", L"总重量", 2 },  { L"gsms", L"", L"公式描述", 1 },
        { L"CDEXPRESSION", L"", L"长度公式描述", 1 }, { L"gjth", L"", L"图号", 2 }, { L"GJ_LENGTH", L"", L"总长度", 2 },
        { L"countExpression", L"", L"根数公式", 1 }, { L"g_DWeight", L"", L"单重", 2 }, { L"wg", L"0", L"弯勾", 1 },
        { L"INDEX0", L"0", L"序号0", 2 },   { L"INDEX1", L"0", L"序号1", 2 },     { L"INDEX2", L"0", L"序号2", 2 },
    };
    CParms p;
    for (const Row& r : rows)
        p.Add(r.name, r.value, r.caption, r.type);
    return p;
}

std::string Dump(const CParms& parms)
{
    std::string s;
    for (CParm* p : parms)
        s += p->GetParmName().ToUtf8() + "=" + p->GetParmValue().ToUtf8() + "\n";
    return s;
}

std::string SysDataDir()
{
    return (fs::temp_directory_path() / ("tavrin-macro-" + std::to_string(::getpid()))).string();
}

namespace {

// Fills the store once for the whole test program, before any engine exists:
// the shared engine reads its prelude once per process.
class StoreEnvironment : public ::testing::Environment
{
public:
    void SetUp() override
    {
        fs::create_directories(SysDataDir());
        ::setenv("TAVRIN_SYSDATA", SysDataDir().c_str(), 1);
        ASSERT_TRUE(CProjectDatabase::Instance()->OpenMemory());
        for (const auto& e : fs::recursive_directory_iterator(ScriptsDir())) {
            if (!e.is_regular_file())
                continue;
            std::string rel = fs::relative(e.path(), ScriptsDir()).generic_string();
            std::replace(rel.begin(), rel.end(), '/', '\\');
            std::string text = ReadFixture(fs::relative(e.path(), ScriptsDir()).generic_string()).ToUtf8();
            ASSERT_TRUE(CAccessMacrosTable::Instance()->SetMacroContent(CString(rel), CString(text))) << rel;
        }
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(SysDataDir(), ec);
    }
};

::testing::Environment* const g_store = ::testing::AddGlobalTestEnvironment(new StoreEnvironment());

} // namespace

} // namespace macrotest
