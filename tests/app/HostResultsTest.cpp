// A component's listing adds up to the bill: each row with its floor and the
// multiplier the bill counts it with, its length formula in figures and in
// words, and at the end the weight the bill counts for the component.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "HostApart.h"
#include "ProjectSql.h"

namespace {

using namespace hostapart;

using hostapart::Has;

// The lines of a table with their cells one blank apart.
std::vector<std::string> Cells(const std::string& table)
{
    std::vector<std::string> lines;
    std::istringstream in(table);
    for (std::string line; std::getline(in, line);) {
        std::istringstream words(line);
        std::string cells, w;
        while (words >> w) cells += (cells.empty() ? "" : " ") + w;
        lines.push_back(cells);
    }
    return lines;
}

// Whole thousandths of a figure printed to three places ("646.006").
long long Thousandths(const std::string& figure)
{
    const size_t dot = figure.find('.');
    if (dot == std::string::npos || figure.size() != dot + 4) return -1;
    return std::stoll(figure.substr(0, dot)) * 1000 + std::stoll(figure.substr(dot + 1));
}

// The closing line's figure, "weight in the bill: 646.006 kg".
std::string Closing(const std::string& text)
{
    static const std::string lead = "weight in the bill: ";
    const size_t at = text.rfind(lead);
    if (at == std::string::npos) return "";
    const size_t end = text.find(" kg\n", at);
    return end == std::string::npos ? "" : text.substr(at + lead.size(), end - at - lead.size());
}

// What the bill counts for one component, by the demo README's query, in
// whole grams.
std::string BilledQuery(const std::string& comId)
{
    return "SELECT CAST(round(sum(round(round(ZZ, 3) * 1000) * ccAmount)) "
           "AS INTEGER) FROM (SELECT com_id, ZJ, GS, CD, ZZ, ccAmount FROM result_row UNION ALL "
           "SELECT comid, ZJ, GS, CD, ZZ, ccAmount FROM graphic_result_row) WHERE com_id = " + comId +
           " AND ZJ BETWEEN -1e9 AND 1e9 AND ccAmount BETWEEN 1 AND 1e9 AND typeof(ccAmount) = 'integer' "
           "AND GS BETWEEN 0 AND 1e9 AND CD BETWEEN 0 AND 1e9 AND ZZ BETWEEN 0 AND 1e9";
}

class HostResults : public OnDemo<::testing::Test>
{
};

// Every demo component's listing ends with what the bill counts for it, and
// together they make the bill's total.
TEST_F(HostResults, EveryListingEndsWithWhatTheBillCountsForIt)
{
    const hosttest::Sql sql(Calculated().string());
    const std::vector<std::string> ids = sql.Rows("SELECT id FROM component ORDER BY id");
    ASSERT_EQ(21u, ids.size());
    long long sum = 0;
    for (const std::string& id : ids) {
        const HostRun csv = Host("results " + Q(Calculated()) + " " + id + " --csv");
        EXPECT_EQ(0, csv.status) << id << "\n" << csv.err;
        const long long grams = Thousandths(Closing(csv.err));
        EXPECT_GT(grams, 0) << id << "\n" << csv.err;
        EXPECT_EQ(hosttest::Number(Calculated().string(), BilledQuery(id)), grams) << id;
        EXPECT_FALSE(Has(csv.out, "weight in the bill")) << id;
        sum += grams;
    }
    const HostRun bill = Host("bill " + Q(Calculated()) + " --csv");
    long long billed = 0;
    std::istringstream lines(bill.out);
    for (std::string line; std::getline(lines, line);)
        if (line.rfind("grade,", 0) == 0) billed += Thousandths(line.substr(line.rfind(',') + 1));
    EXPECT_EQ(8110443, billed);
    EXPECT_EQ(billed, sum);
    const HostRun shown = Host("bill " + Q(Calculated()));
    EXPECT_EQ(0, shown.status) << shown.err;
    EXPECT_EQ("", shown.err);
    const std::vector<std::string> table = Cells(shown.out);
    // The table's headings and some of its lines, as the README shows them.
    for (const char* line : {"Weight by grade and diameter", "grade diameter (mm) rows length (m) weight (kg)",
                             "A 6 18 407.13 90.38", "A 8 5 177.86 70.26", "C 8 10 541.60 213.93",
                             "C 25 8 325.94 1254.87", "total 8110.44", "Weight by component family",
                             "family rows length (m) weight (kg)", "beams 37 1926.30 2724.49",
                             "columns 55 1511.58 1656.97", "line members 3 17.20 11.51",
                             "the bill holds 21 of the project's 21 components whole"})
        EXPECT_NE(std::find(table.begin(), table.end(), line), table.end()) << line << "\n" << shown.out;
    // Each table ends with its total line, the family table as the grade table.
    const auto families = std::find(table.begin(), table.end(), "Weight by component family");
    EXPECT_NE(std::find(table.begin(), families, "total 8110.44"), families) << shown.out;
    EXPECT_NE(std::find(families, table.end(), "total 8110.44"), table.end()) << shown.out;
}

// A row shows its length formula as its rule script gives it; the rows whose
// script gives none are, in the demo, the longitudinal bars of KL1 and JZL1,
// as the README says, and their listing shows the formula empty.
TEST_F(HostResults, RowsWithoutALengthFormulaAreTheBeamsLongitudinalBars)
{
    const hosttest::Sql sql(Calculated().string());
    const std::vector<std::string> none =
        sql.Rows("SELECT id || ' ' || GJLB FROM (SELECT com_id AS id, GJLB, JSGS FROM result_row UNION ALL "
                 "SELECT comid, GJLB, JSGS FROM graphic_result_row) WHERE coalesce(JSGS, '') = '' ORDER BY 1");
    EXPECT_EQ(16u, none.size());
    for (const std::string& row : none) {
        EXPECT_TRUE(row.rfind("1001 ", 0) == 0 || row.rfind("1011 ", 0) == 0) << row;
        EXPECT_TRUE(Has(row, "通长筋") || Has(row, "支座负筋") || Has(row, "下部钢筋") || Has(row, "跨中筋")) << row;
    }
    const HostRun kl1 = Host("results " + Q(Calculated()) + " 1001 --csv");
    EXPECT_TRUE(Has(kl1.out, ",1.上通长筋 1,C,22,2,24084,2*1232,2,143.541,64,,,")) << kl1.out;
}

// The query the demo's README gives for the bill's total, taken from the
// README itself, answers what the bill and LB1's listing say.
TEST_F(HostResults, TheDemoReadmesQueryGivesTheBillsFigures)
{
    std::ifstream in(fs::path(TAVRIN_SOURCE_DIR) / "demo" / "README.md", std::ios::binary);
    const std::string readme{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const std::string lead = "sqlite3 demo.db \"";
    const size_t start = readme.find(lead, readme.find("This query gives the bill's total"));
    ASSERT_NE(std::string::npos, start);
    const size_t from = start + lead.size(), end = readme.find('"', from);
    ASSERT_NE(std::string::npos, end);
    const std::string query = readme.substr(from, end - from);
    ASSERT_TRUE(Has(query, "FROM (SELECT")) << query;

    const hosttest::Sql sql(Calculated().string());
    EXPECT_EQ(std::vector<std::string>{"8110.44"}, sql.Rows(query)) << query;
    EXPECT_EQ(std::vector<std::string>{"646.01"}, sql.Rows(query + " AND com_id = 1004"));
    const HostRun slab = Host("results " + Q(Calculated()) + " 1004");
    EXPECT_TRUE(Has(slab.out, "weight in the bill: 646.01 kg\n")) << slab.out;
}

// Stored rows changed as another program would, and what the listing shows of
// a component: its rows (cells one blank apart, or CSV lines) and its closing
// weight, with --csv on standard error.
struct ListingCase {
    const char* name;
    const char* edit;
    int component;
    bool csv;
    std::vector<std::string> rows;
    const char* closing;
};

const ListingCase kListings[] = {
    // The slab on the standard floor "2~3": every row counts twice.
    {"SlabOnTheStandardFloor", "", 1004, false,
     {"index floor multiplier row name grade diameter (mm) count length (mm) laps joints weight (kg) figure length "
      "formula in words result type error",
      "1001 2~3 2 横向下部钢筋 C 10 30 6250 0 0 115.688 1 6000+2*125 净跨+2*max(5d,梁宽/2) 1 0",
      "9001 2~3 2 撑筋 C 10 20 580 0 0 7.157 64 400+2*90 200+2*100+2*(板厚-2*保护层) 1 0"},
     "weight in the bill: 646.01 kg\n"},
    // The drawn post-cast strip, its formulas in figures and in words.
    {"DrawnStripInWords", "", 1082, true,
     {"INDEX0,floorid,floor_name,ccAmount,cadhandle,GJLB,GJJB,ZJ,GS,CD,DJ,JTGS,ZZ,TH,JSGS,GSMS,resulttype,errortype\n",
      "30501,2,2~3,2,5C1E,板内上部横向加强筋,C,12,37,1760,0,0,57.827,1,800+2*480,后浇带宽度+2*锚固长度,1,0\n",
      "30702,2,2~3,2,5C1E,板内纵向上部分布筋,C,10,5,5970,0,0,18.417,1,6000-2*15,后浇带绘制长度-2*保护层,1,0\n"},
     "weight in the bill: 152.488 kg\n"},
    // A column's rows count one storey each, storeys 2 and 3 on floor "2~3".
    {"ColumnStoreysCountOnce", "", 1002, true,
     {"32001,2~3,1,3.角筋 1,C,25,4,3600,0,1,55.44,1,cg-xlccd+scxlccd,,0,0\n",
      "22001,2~3,1,2.角筋 1,C,25,4,3600,0,1,55.44,1,cg-xlccd+scxlccd,,0,0\n",
      "12001,1,1,1.角筋 1,C,25,4,7185,0,1,110.649,18,jchd-jcbhc+cg+scxlccd+15*d,,0,0\n"},
     nullptr},
    // The drawn footing's shortened bars in words, as its display attribute has them.
    {"DrawnFootingInWords", "", 1084, true, {"2001,1,1,1,3A0C,横向受力筋1,C,12,12,2250,0,0,23.976,1,0.9*2500,0.9*基础边长,"},
     "weight in the bill: 50.438 kg\n"},
    // The drawn column cap's formula in figures and in words.
    {"DrawnCapInWords", "", 1085, true,
     {"1001,2,2~3,2,4B2D,U形宽方向分布筋,C,10,7,2080,", ",1200-2*20+2*(500-2*20),柱帽B边长-2*保护层+2*(柱帽厚-2*保护层),"},
     "weight in the bill: 34.590 kg\n"},
    // A row another method left (result type "2") is listed and counted.
    {"RowOfTheOtherMethod",
     "INSERT INTO result_row (com_id, row_no, GJLB, GJJB, ZJ, GS, CD, ZZ, resulttype, cc, ccAmount, floor_name) "
     "VALUES (1082, 1, '手工', 'C', 10, 2, 1000, 1.234, '2', 2, 2, '2~3')",
     1082, true,
     {"INDEX0,floorid,floor_name,ccAmount,cadhandle,GJLB,", ",,2~3,2,,手工,C,10,2,1000,,,1.234,,,,2,\n",
      "30501,2,2~3,2,5C1E,板内上部横向加强筋,"},
     "weight in the bill: 154.956 kg\n"},
    // A row the bill leaves out is listed, not counted.
    {"RowLeftOutOfTheBill", "UPDATE graphic_result_row SET GS = -5 WHERE comid = 1082 AND INDEX0 = 30702", 1082,
     false, {"30702 2~3 2 5C1E 板内纵向上部分布筋 C 10 -5 5970 0 0 18.417"}, "weight in the bill: 115.65 kg\n"},
};

class HostListing : public OnDemo<::testing::TestWithParam<ListingCase>>
{
};

TEST_P(HostListing, RowsShowTheirFloorMultiplierAndWords)
{
    const ListingCase& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-listing");
    const fs::path db = CopyOf(Calculated(), dir, c.edit);
    const HostRun r = Host("results " + Q(db) + " " + std::to_string(c.component) + (c.csv ? " --csv" : ""));
    if (c.csv) {
        for (const std::string& row : c.rows)
            EXPECT_TRUE(Has(r.out, row)) << row << "\n" << r.out;
    } else {
        const std::vector<std::string> lines = Cells(r.out);
        for (const std::string& row : c.rows)
            EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(row, 0) == 0; }))
                << row << "\n" << r.out;
    }
    if (c.closing && c.csv) {
        EXPECT_TRUE(Has(r.err, c.closing)) << c.closing << "\n" << r.err;
    } else if (c.closing) {
        // The closing line ends the listing.
        const size_t at = r.out.rfind(c.closing);
        EXPECT_TRUE(at != std::string::npos && at + std::strlen(c.closing) == r.out.size()) << c.closing << "\n" << r.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Demo, HostListing, ::testing::ValuesIn(kListings), tavrintest::ByCaseName());

} // namespace
