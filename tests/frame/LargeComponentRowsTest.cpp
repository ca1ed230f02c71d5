// Mid-size components, calculated through the entry as the host does (the
// component method, or the graphic method for a drawn one), against the rows
// the engine saved for them before their calculation was made to grow with
// their rows alone: every field of every row, as text. The components are the
// demo project's with 60 rows, the same slab and raft drawn and the post-cast
// strip drawn over five entities, from tests/fixtures/large (loaded over the demo).
//
// TAVRIN_RECORD_ROWS=FILE writes the rows to FILE instead of comparing them,
// for a change that is meant to change rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CLogFileContent.h"

namespace {

// The fields of a result row, then those the graphic method stamps it with.
const wchar_t* const kFields[] = {
    L"GJLB",   L"GJJB",      L"ZJ",     L"GS",     L"JSGS",   L"JTGS",      L"DJ",     L"CD",        L"ZZ",
    L"GSMS",   L"TH",        L"JT",     L"JTParms", L"JTFormula", L"WG",    L"GJLX",   L"TQD",       L"INDEX0",
    L"INDEX1", L"INDEX2",    L"resulttype", L"DJXS", L"errortype", L"cc",   L"ccAmount", L"floorid", L"comid",
    L"cadhandle", L"Positions", L"TopAxis", L"ButtonAxis", L"RightAxis", L"LeftAxis",
};

const int kComponents[] = {1001, 1002, 1003, 1031, 1032, 1131, 1132, 1082, 1182, 1083, 1087, 1061};

const std::string kExpected = TAVRIN_FIXTURES "/large/rows.txt";

class LargeComponents : public tavrintest::ProjectFixture
{
protected:
    LargeComponents() : ProjectFixture("../../demo", "tavrin-large") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        CProjectDatabase* db = CProjectDatabase::Instance();
        ASSERT_EQ(1, CProjectFolderLoader::LoadFolder(*db, CString(TAVRIN_FIXTURES "/large")))
            << db->GetLastError().ToUtf8();
        // The engine keeps the shared scripts of the first project it ran.
        CMacroImpManager::Release();
        CLogFileContent::Instance()->SetCalsripValue(L"1");
    }

    // Every row of the component, its fields joined by "|".
    std::vector<std::string> Rows(const CProjectReport::Component& c)
    {
        NDataModelDataSet rows;
        for (const wchar_t* f : kFields) rows.AddField(f, 15, 0);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
        if (c.handles.IsEmpty()) {
            EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateComponent(c.id, c.comType)) << c.id;
        } else {
            CalHeaderInfo_ header;
            header.ComID = c.id;
            header.FloorID = c.floorId;
            header.Handles = c.handles;
            NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(c.id);
            EXPECT_TRUE(input) << c.id;
            if (input) {
                EXPECT_EQ(1, CComponentExcute::Instance()->ExeCalculateGraphics(header, input->Clone(), CParms())) << c.id;
            }
        }
        CComponentExcute::SetShowResult2Dlg(0, nullptr);
        std::vector<std::string> lines;
        for (int r = 1; r <= rows.GetRowCount(); ++r) {
            std::string line;
            for (const wchar_t* f : kFields) line += (line.empty() ? "" : "|") + rows.GetAsString(f, r).ToUtf8();
            lines.push_back(line);
        }
        return lines;
    }
};

// "== id" and the component's rows, one line each.
std::map<int, std::vector<std::string>> ReadExpected()
{
    std::map<int, std::vector<std::string>> expected;
    std::ifstream in(kExpected, std::ios::binary);
    std::string line;
    std::vector<std::string>* rows = nullptr;
    while (std::getline(in, line)) {
        if (line.rfind("== ", 0) == 0)
            rows = &expected[std::stoi(line.substr(3))];
        else if (rows)
            rows->push_back(line);
    }
    return expected;
}

TEST_F(LargeComponents, RowsAreTheRowsSavedBefore)
{
    std::vector<CProjectReport::Component> all;
    ASSERT_EQ(1, CProjectReport::ListComponents(*CProjectDatabase::Instance(), all));
    std::map<int, std::vector<std::string>> found;
    for (int id : kComponents)
        for (const CProjectReport::Component& c : all)
            if (c.id == id) found[id] = Rows(c);
    ASSERT_EQ(sizeof kComponents / sizeof kComponents[0], found.size());

    if (const char* record = std::getenv("TAVRIN_RECORD_ROWS")) {
        std::ofstream out(record, std::ios::binary);
        for (const auto& c : found) {
            out << "== " << c.first << "\n";
            for (const std::string& row : c.second) out << row << "\n";
        }
        return;
    }
    const std::map<int, std::vector<std::string>> expected = ReadExpected();
    for (const auto& c : found) {
        ASSERT_EQ(1u, expected.count(c.first)) << c.first;
        EXPECT_FALSE(c.second.empty()) << c.first;
        EXPECT_EQ(expected.at(c.first), c.second) << "component " << c.first;
    }
}

} // namespace
