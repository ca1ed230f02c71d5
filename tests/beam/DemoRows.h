#pragma once
// A demo beam's result rows as worked out by hand, and the check of the rows
// the calculation entry hands a display data set against them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/table/NDataModelDataSet.h"

namespace demorows {

struct Row
{
    const char* name;
    int diameter, count, length, joints;
    const char* laps;
    double weight; // count x length / 1000 x the bar's nominal kg/m, to 3 decimals
    int figure;
    const char* grade = nullptr; // null: C
};

// The fields the checks read, for the display data set.
inline void AddFields(NDataModelDataSet& rows)
{
    for (const wchar_t* f : {L"GJLB", L"GJJB", L"ZJ", L"GS", L"JTGS", L"DJ", L"CD", L"ZZ", L"TH", L"errortype"})
        rows.AddField(f, 15, 0);
}

// Every row in order, none marked as an error.
inline void ExpectRows(NDataModelDataSet& rows, const std::vector<Row>& all, const std::string& path)
{
    ASSERT_EQ(static_cast<int>(all.size()), rows.GetRowCount()) << path;
    for (int i = 0; i < rows.GetRowCount(); ++i) {
        const Row& r = all[i];
        const int n = i + 1;
        SCOPED_TRACE(path + " " + r.name);
        EXPECT_EQ(r.name, rows.GetAsString(L"GJLB", n).ToUtf8());
        EXPECT_EQ(r.grade ? r.grade : "C", rows.GetAsString(L"GJJB", n).ToUtf8());
        EXPECT_EQ(r.diameter, static_cast<int>(rows.GetAsFloat(L"ZJ", n)));
        EXPECT_EQ(r.count, rows.GetAsInteger(L"GS", n));
        EXPECT_EQ(r.length, static_cast<int>(std::lround(rows.GetAsFloat(L"CD", n))));
        EXPECT_EQ(r.joints, rows.GetAsInteger(L"JTGS", n));
        EXPECT_EQ(r.laps, rows.GetAsString(L"DJ", n).ToUtf8());
        EXPECT_NEAR(r.weight, rows.GetAsFloat(L"ZZ", n), 1e-9);
        EXPECT_EQ(r.figure, rows.GetAsInteger(L"TH", n));
        EXPECT_EQ("0", rows.GetAsString(L"errortype", n).ToUtf8());
    }
}

} // namespace demorows
