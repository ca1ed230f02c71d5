// The report's views read the project they are given, not the process-wide
// one, and keep nothing of one project's connection for another's.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/steel/CProjectReport.h"
#include "SteelTestSupport.h"

using steeltest::Narrow;

namespace {

// What the views say of a project, one line each.
std::string Views(CProjectDatabase& project)
{
    std::string said;
    std::vector<CProjectReport::Component> components;
    if (!CProjectReport::ListComponents(project, components)) return Narrow(project.GetLastError());
    for (const auto& c : components) said += "component " + std::to_string(c.id) + " " + Narrow(c.floorName) + "\n";
    std::vector<CProjectReport::BillLine> bill;
    if (!CProjectReport::BillByGradeDiameter(project, bill)) return Narrow(project.GetLastError());
    for (const auto& l : bill) said += Narrow(l.key1) + Narrow(l.key2) + " " + exactsums::Text(l.grams) + "\n";
    std::vector<CProjectReport::CalcState> states;
    if (!CProjectReport::ListCalcStates(project, states, 0)) return Narrow(project.GetLastError());
    for (const auto& s : states) said += "state " + std::to_string(s.id) + " " + exactsums::Text(s.grams) + "\n";
    return said;
}

class ProjectReport : public steeltest::ProjectTest
{
};

TEST_F(ProjectReport, ViewsReadTheProjectTheyAreGiven)
{
    Fixture("INSERT INTO floor (id, lcmc) VALUES (1, '1');"
            "INSERT INTO component (id, com_type, floor_id) VALUES (1001, 111, 1);"
            "INSERT INTO result_row (com_id, row_no, GJJB, ZJ, GS, CD, ZZ, ccAmount) VALUES (1001, 1, 'C', 12, 2, 1000, 1.5, 1);");
    CProjectDatabase other;
    ASSERT_TRUE(other.OpenMemory()) << Narrow(other.GetLastError());
    ASSERT_TRUE(other.Exec(L"INSERT INTO floor (id, lcmc) VALUES (7, '2~3');"
                           "INSERT INTO component (id, com_type, floor_id) VALUES (2002, 311, 7);"
                           "INSERT INTO result_row (com_id, row_no, GJJB, ZJ, GS, CD, ZZ, ccAmount) "
                           "VALUES (2002, 1, 'B', 20, 4, 3000, 29.6, 2);"))
        << Narrow(other.GetLastError());

    const std::string process = "component 1001 1\nC12 1500\nstate 1001 1500\n";
    const std::string given = "component 2002 2~3\nB20 59200\nstate 2002 59200\n";
    // Turn about, twice: the second round runs the statements the first left
    // to each project for reuse.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(process, Views(*Project())) << round;
        EXPECT_EQ(given, Views(other)) << round;
    }
    CProjectReport::Whole grams = 0;
    ASSERT_EQ(1, CProjectReport::ComponentWeight(other, 2002, grams));
    EXPECT_EQ("59200", exactsums::Text(grams));
    CProjectReport::Component c;
    int found = 1;
    ASSERT_EQ(1, CProjectReport::ReadComponent(other, 1001, c, found));
    EXPECT_EQ(0, found);

    // A project that is not open answers 0 and says so, whatever else is open.
    CProjectDatabase closed;
    std::vector<CProjectReport::Component> none;
    EXPECT_EQ(0, CProjectReport::ListComponents(closed, none));
    EXPECT_EQ("No project is open.", Narrow(closed.GetLastError()));
}

} // namespace
