// The type codes the README's table of what is calculated lists, by method,
// are the codes the engine calculates, and no others: a code outside the
// table is one calc counts as skipped, never one calculated with no rows.
#include <gtest/gtest.h>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>
#include "tavrin/CComponentExcute.h"

namespace {

// The codes of a cell of the table: "211–215, 221–223, 231", "421, 811; 428".
std::set<int> Codes(const std::string& cell)
{
    static const std::string dash = "\xE2\x80\x93";  // the en dash of a range
    std::set<int> codes;
    for (size_t i = 0; i < cell.size();) {
        if (!std::isdigit(static_cast<unsigned char>(cell[i]))) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < cell.size() && std::isdigit(static_cast<unsigned char>(cell[end]))) ++end;
        const int first = std::stoi(cell.substr(i, end - i));
        int last = first;
        if (cell.compare(end, dash.size(), dash) == 0) {
            size_t to = end + dash.size();
            while (to < cell.size() && std::isdigit(static_cast<unsigned char>(cell[to]))) ++to;
            last = std::stoi(cell.substr(end + dash.size(), to - end - dash.size()));
            end = to;
        }
        for (int c = first; c <= last; ++c) codes.insert(c);
        i = end;
    }
    return codes;
}

struct Listed {
    std::set<int> byMethod[2];  // 0 the component method, 1 the graphic method
    int rows = 0;
};

Listed FromReadme()
{
    std::ifstream in(std::string(TAVRIN_SOURCE_DIR) + "/README.md");
    Listed listed;
    bool inSection = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## What it calculates";
        if (!inSection || line.rfind("| ", 0) != 0 || line.rfind("| family ", 0) == 0) continue;
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '|');) cells.push_back(cell);
        if (cells.size() < 4) continue;
        const std::set<int> codes = Codes(cells[2]);
        const std::string& method = cells[3];
        const bool plane = method.find("plane notation") != std::string::npos;
        if (plane || method.find("wizard") != std::string::npos) listed.byMethod[0].insert(codes.begin(), codes.end());
        if (plane || method.find("graphic") != std::string::npos) listed.byMethod[1].insert(codes.begin(), codes.end());
        ++listed.rows;
    }
    return listed;
}

TEST(TypeCodes, TheReadmesTableListsEveryCodeCalculatedAndNoOther)
{
    const Listed listed = FromReadme();
    ASSERT_GT(listed.rows, 0) << "the README's table was not found";
    for (int graphic = 0; graphic <= 1; ++graphic) {
        std::string calculatedNotListed, listedNotCalculated;
        for (int code = 100; code <= 999; ++code) {
            const bool calculated = CComponentExcute::HasCalculation(code, graphic) != 0;
            const bool inTable = listed.byMethod[graphic].count(code) != 0;
            if (calculated && !inTable) calculatedNotListed += " " + std::to_string(code);
            if (inTable && !calculated) listedNotCalculated += " " + std::to_string(code);
        }
        EXPECT_EQ("", calculatedNotListed) << (graphic ? "graphic" : "component") << " method";
        EXPECT_EQ("", listedNotCalculated) << (graphic ? "graphic" : "component") << " method";
    }
}

} // namespace
