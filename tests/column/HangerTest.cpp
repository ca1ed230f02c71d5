// Strengthening hanger bars of a column: the figure chosen per floor, its two
// items, the parameter list of a run and floors whose figure text is bad.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "column/CPF_KJZHU_JQDJAnalyse.h"
#include "column/RecordingColumnContext.h"
#include "platform/base/CParm.h"

namespace {

using tavrintest::ColumnRow;
using tavrintest::FloorRow;
using ScriptRun = tavrintest::RecordingColumnContext::Run;

// Vector-parameter XML of (name, value) pairs.
std::wstring VectorXml(const std::vector<std::pair<std::wstring, std::wstring>>& parms)
{
    std::wstring xml = L"<DataSet><Field name=\"ParmID\" type=\"3\"/><Field name=\"VectorID\" type=\"3\"/>"
                       L"<Field name=\"DataType\" type=\"3\"/><Field name=\"parmName\"/><Field name=\"ParmValue\"/>";
    for (const auto& p : parms)
        xml += L"<Row><Col name=\"DataType\">1</Col><Col name=\"parmName\">" + p.first +
               L"</Col><Col name=\"ParmValue\">" + p.second + L"</Col></Row>";
    return xml + L"</DataSet>";
}

class Hangers : public tavrintest::ColumnFixture
{
protected:
    // Floors xh 1..n on floor ids 21, 22, ...; each floor's "zdjqj" value and figure text.
    void Floors(const std::vector<std::pair<const wchar_t*, std::wstring>>& figures)
    {
        std::vector<ColumnRow> rows;
        for (size_t i = 0; i < figures.size(); ++i) {
            ColumnRow row = FloorRow(static_cast<int>(i) + 1, L"");
            row[L"cc"] = std::to_wstring(21 + i);
            rows.push_back(row);
        }
        Column(211, 1, rows);
        for (size_t i = 0; i < figures.size(); ++i) {
            CParms& floor = access().floorParms[static_cast<int>(21 + i)];
            floor.Add(L"jmjj", L"100", L"", 2);
            CParm* p = floor.Add(L"zdjqj", figures[i].first, L"柱吊筋", 2);
            p->SetInvalidMsg(figures[i].second.c_str());
        }
        Start();
    }

    std::vector<ScriptRun>& Run()
    {
        CPF_KJZHU_JQDJAnalyse a(&context());
        a.Analyse(&context());
        m_error = a.m_strErrorInfo.ToUtf8();
        return context().runs;
    }

    static std::string V(const ScriptRun& r, const wchar_t* name) { return r.parms.GetValue(name).ToUtf8(); }
    std::string m_error;
};

const std::wstring kBoth = VectorXml({{L"hxjqj", L"2C18"}, {L"zxjqj", L"C12.5"}, {L"jmjj", L"150"}});

TEST_F(Hangers, NoneChosenReadsNoFigure)
{
    Floors({{L"2", L"20001|" + kBoth}, {L"2", L"garbage"}, {L"2", L""}, {L"2", L"20003|" + kBoth}});
    EXPECT_TRUE(Run().empty());
    EXPECT_EQ("", m_error);
}

TEST_F(Hangers, BothItemsOfAFigure)
{
    Floors({{L"1", L"20003|" + kBoth}});
    const std::vector<ScriptRun>& runs = Run();
    ASSERT_EQ(2u, runs.size());
    EXPECT_EQ("柱\\加强吊筋\\横向加强吊筋3.js", runs[0].script.ToUtf8());
    EXPECT_EQ("柱\\加强吊筋\\纵向加强吊筋3.js", runs[1].script.ToUtf8());
    EXPECT_EQ("1.横向加强吊筋", V(runs[0], L"GJLB"));
    EXPECT_EQ("1.纵向加强吊筋", V(runs[1], L"GJLB"));
    EXPECT_EQ("23", V(runs[0], L"INDEX1"));
    EXPECT_EQ("12301", V(runs[0], L"INDEX0"));
    EXPECT_EQ("12302", V(runs[1], L"INDEX0"));
    EXPECT_EQ("2", V(runs[0], L"GJSL"));
    EXPECT_EQ("18.0", V(runs[0], L"d"));
    // No leading count: one bar; a decimal diameter keeps its decimal.
    EXPECT_EQ("1", V(runs[1], L"GJSL"));
    EXPECT_EQ("12.5", V(runs[1], L"d"));
    // The figure's own parameter wins over the row's.
    EXPECT_EQ("150", V(runs[0], L"jmjj"));
    EXPECT_EQ("0", V(runs[0], L"RowNum"));
}

TEST_F(Hangers, OtherCodesAndItemsThatAreNoBars)
{
    Floors({{L"1", L"20005|" + kBoth}, {L"1", L"20001|" + VectorXml({{L"hxjqj", L"0C18"}, {L"zxjqj", L"x"}})}});
    EXPECT_TRUE(Run().empty());
    CPF_KJZHU_JQDJAnalyse a(&context());
    a.LoadXmlParms(kBoth.c_str());
    EXPECT_EQ(3, a.GetFigureParms().GetCount());
    a.LoadXmlParms(L"not xml");
    EXPECT_EQ(0, a.GetFigureParms().GetCount());
}

// A bad figure text costs only its own floor, with a message naming the row;
// a "|" inside the XML is part of the XML.
TEST_F(Hangers, BadFigureTextSkipsOnlyItsFloor)
{
    const std::wstring withBar = VectorXml({{L"hxjqj", L"2C18"}, {L"note", L"a|b"}});
    Floors({{L"1", L"20001|" + withBar}, {L"1", L"no bar here"}, {L"1", L"x|" + kBoth}, {L"1", L"20001|" + kBoth}});
    const std::vector<ScriptRun>& runs = Run();
    std::vector<std::string> names;
    for (const ScriptRun& r : runs) names.push_back(V(r, L"GJLB"));
    const std::vector<std::string> want = {"1.横向加强吊筋", "4.横向加强吊筋", "4.纵向加强吊筋"};
    EXPECT_EQ(want, names);
    EXPECT_EQ("a|b", V(runs[0], L"note"));
    EXPECT_EQ("第3行，加强吊筋的图形参数不是“图号|参数”", m_error);
    const std::string log = ErrorLog();
    EXPECT_NE(std::string::npos, log.find("第2行，加强吊筋的图形参数不是“图号|参数”")) << log;
}

} // namespace
