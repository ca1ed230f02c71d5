// demo/run.sh, run on a stand-in host whose commands exit as each case says:
// the script's status is the worst of calc's and bill's, and a listing that
// exits 1 neither stops it nor sets its status.
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "support/HostCommand.h"
#include "support/ScratchFolder.h"

namespace {

namespace fs = std::filesystem;

// Each command of the stand-in exits with the status its variable gives.
const char kStandIn[] =
    "#!/bin/sh\n"
    "case \"$1\" in\n"
    "calc) exit ${CALC:-0} ;;\n"
    "results) exit ${RESULTS:-0} ;;\n"
    "bill) echo billed; exit ${BILL:-0} ;;\n"
    "esac\n";

TEST(DemoScript, ExitsWithTheWorstOfCalcAndBill)
{
    const struct { const char* statuses; int script; } cases[] = {
        {"", 0},
        {"BILL=1", 1},
        {"CALC=1", 1},
        {"CALC=1 BILL=2", 2},
        {"CALC=2 BILL=1", 2},
        {"RESULTS=1", 0},
    };
    tavrintest::ScratchFolder build("tavrin-demo-script");
    build.Write("tavrin", kStandIn);
    fs::permissions(build / "tavrin", fs::perms::owner_all);
    const std::string script = (fs::path(TAVRIN_SOURCE_DIR) / "demo" / "run.sh").string();
    for (const auto& c : cases) {
        std::string out;
        const int status = tavrintest::RunCommand(
            std::string("env ") + c.statuses + " bash '" + script + "' '" + build.str() + "' 2>&1", out);
        EXPECT_EQ(c.script, status) << c.statuses << "\n" << out;
        // The bill comes last, whatever came before it.
        EXPECT_EQ(out.size() - 7, out.rfind("billed\n")) << c.statuses << "\n" << out;
    }
}

} // namespace
