// Texts that are no number but have a meaning of their own, set in the demo
// project and calculated by the host in this process: a slab's or raft's net
// length left to the calculation ("根据计算设置") reads as a length of 0, and
// a line member's bend part without "$" gives its end no bend. Each calculates
// (exit 0), with no line on the value, and with the rows of the plain value
// that means the same.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::RowsHolding;
using hosttest::SetInput;
using hosttest::SetParm;

class HostOwnTexts : public hosttest::DemoCases
{
protected:
    HostOwnTexts() : DemoCases("tavrin-own-texts") {}
};

const std::string kLeft = "根据计算设置";

// Both net lengths of the first two bar rows of a slab or raft.
std::string NetLengths(int comId, const std::string& value)
{
    return SetInput(comId, 1, "bzjc", value) + ";" + SetInput(comId, 2, "bzjc", value);
}

TEST_F(HostOwnTexts, TextsWithAMeaningOfTheirOwnCalculateAsThePlainValueTheyMean)
{
    struct Case {
        int comId;
        std::string set;
        std::string same;         // statements giving the plain value the text means
        std::vector<const char*> lost; // rows of the demo's the text leaves out (none when empty)
        const char* length = nullptr;  // a row's length, worked out by hand
    };
    const Case cases[] = {
        // YXB1: a bottom (row 1) and a top (row 2) bar row whose net length is
        // left to the calculation are no longer than the covers: no script runs.
        {1031, SetInput(1031, 1, "bzjc", kLeft), SetInput(1031, 1, "bzjc", "0"), {"X向底筋"}},
        {1031, NetLengths(1031, kLeft), NetLengths(1031, "0"), {"X向底筋", "X向面筋"}},
        {1031, NetLengths(1031, " " + kLeft + " "), NetLengths(1031, "0"), {"X向底筋", "X向面筋"}},
        // FB1's through bars are measured on a net length of 0: its bottom
        // C16 bars, bzjc - 2 * bhc + 2 * 12 * d with covers of 40, are
        // 0 - 80 + 384 = 304 long.
        {1032, NetLengths(1032, kLeft), NetLengths(1032, "0"), {}, "304"},
        // XGJ1, 3000 long with covers of 25: an end without a "code$length"
        // part has no bend, so its bars are 3000 - 2 * 25 = 2950 long, and
        // 2950 + 200 = 3150 with the right end's bend.
        {1086, SetParm(1086, "X_wzcd", "150"), SetParm(1086, "X_wzcd", "0$0;0$0"), {}, "2950"},
        {1086, SetParm(1086, "X_wzcd", "150;200"), SetParm(1086, "X_wzcd", "0$0;0$0"), {}, "2950"},
        {1086, SetParm(1086, "X_wzcd", "150;0$200"), SetParm(1086, "X_wzcd", "0$0;0$200"), {}, "3150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        hosttest::HostRun demoRun{0, {}}, run{0, {}}, plain{0, {}};
        const std::vector<std::string> before = RowsAfter(c.comId, "", demoRun);
        const std::vector<std::string> rows = RowsAfter(c.comId, c.set, run);
        EXPECT_EQ(0, run.status) << run.err;
        EXPECT_TRUE(hosttest::LinesOf(run.err, c.comId).empty()) << run.err;
        EXPECT_EQ(RowsAfter(c.comId, c.same, plain), rows);
        EXPECT_EQ(0, plain.status) << plain.err;
        size_t gone = 0;
        for (const char* name : c.lost) {
            EXPECT_GT(RowsHolding(before, name), 0u) << name;
            EXPECT_EQ(0u, RowsHolding(rows, name)) << name;
            gone += RowsHolding(before, name);
        }
        EXPECT_EQ(before.size() - gone, rows.size());
        if (c.length) {
            // The stored length, a column of its own.
            const std::string stored = "\x1f" + std::string(c.length) + ".0\x1f";
            EXPECT_GT(RowsHolding(rows, stored), 0u) << c.length;
            EXPECT_EQ(0u, RowsHolding(before, stored)) << c.length;
        }
    }
}

} // namespace
