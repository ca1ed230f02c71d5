// The demo project's isolated footing DJ1 (component 1005) end to end through
// the entry with the demo's rule scripts, at its own 2400 a side and as a copy
// 3000 a side, against rows worked out by hand.
#include <string>
#include <vector>

#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"
#include "wizard/DemoWizardFixture.h"

using wizardtest::RowLine;

namespace {

class DemoFooting : public wizardtest::DemoWizardFixture
{
protected:
    DemoFooting() : DemoWizardFixture("tavrin-demo-footing") {}

    std::vector<std::string> Rows(int id)
    {
        NDataModelDataSet rows;
        for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"CD", L"ZZ", L"TH", L"errortype"}) rows.AddField(f, 15, 0);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
        EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(id, 521));
        std::vector<std::string> lines;
        for (int r = 1; r <= rows.GetRowCount(); ++r) lines.push_back(RowLine(rows, r));
        return lines;
    }
};

// Cover 40 (foundation family), C14 1.21 kg/m; the first bar min(75, 150/2) = 75 from each edge.
TEST_F(DemoFooting, SidesUnder2500RunFullLength)
{
    const std::vector<std::string> hand = {
        // ceil((2400 - 2*75) / 150) + 1 = 16 bars of 2400 - 2*40 = 2320; 16 * 2.320 * 1.21 = 44.9152
        "基础横筋 | C | 14 | 16 | 2320.0 | 44.915 | 1 | 0",
        "基础纵筋 | C | 14 | 16 | 2320.0 | 44.915 | 1 | 0",
    };
    EXPECT_EQ(hand, Rows(1005));
    const std::string log = ReadLog("macrolist.log");
    for (const char* s : {"基础横筋2", "基础横筋3", "基础横筋4", "基础纵筋2", "基础纵筋6"})
        EXPECT_NE(std::string::npos, log.find(std::string("向导法宏\\独立基础\\") + s + ".js(NotExecute)")) << s;
}

TEST_F(DemoFooting, Sides3000CutTheInnerBars)
{
    // A copy of DJ1 3000 a side.
    CProjectDatabase* db = CProjectDatabase::Instance();
    ASSERT_EQ(1, db->Exec(L"INSERT INTO component (id, com_type, floor_id, name) "
                          L"SELECT 1905, com_type, floor_id, 'DJ1 3000×3000' FROM component WHERE id = 1005"));
    ASSERT_EQ(1, db->Exec(L"INSERT INTO component_parm SELECT 1905, seq, parmname, parmvalue, caption, datatype, parmtype, "
                          L"exp, invalid_msg, hide, sub_com_type FROM component_parm WHERE com_id = 1005"));
    ASSERT_EQ(1, db->Exec(L"INSERT INTO component_attr SELECT 1905, seq, name, "
                          L"CASE WHEN name IN ('width', 'length') THEN '3000' ELSE value END, caption "
                          L"FROM component_attr WHERE com_id = 1005"));
    const std::vector<std::string> hand = {
        // The two outermost bars full: 3000 - 2*40 = 2920; 2 * 2.920 * 1.21 = 7.0664
        "基础横筋1 | C | 14 | 2 | 2920.0 | 7.066 | 1 | 0",
        // ceil((3000 - 2*75) / 150) + 1 = 20 bars, 18 inside cut to 0.9 * 3000 = 2700; 18 * 2.700 * 1.21 = 58.806
        "基础横筋2 | C | 14 | 18 | 2700.0 | 58.806 | 1 | 0",
        "基础纵筋1 | C | 14 | 2 | 2920.0 | 7.066 | 1 | 0",
        "基础纵筋2 | C | 14 | 18 | 2700.0 | 58.806 | 1 | 0",
    };
    EXPECT_EQ(hand, Rows(1905));
}

} // namespace
