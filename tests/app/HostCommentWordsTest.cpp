// A word that stands only in a comment of the scripts (// or /* */, of the
// rule scripts or the shared ones) is no name a run has: a formula that calls
// it is named as written before any run, as one calling a word the scripts
// never write is, and no run fails on it.
#include <gtest/gtest.h>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "DemoCases.h"

namespace {

using hosttest::HostRun;
using hosttest::Sql;

// The statement that puts a comment before every rule script of a folder of the store.
std::string CommentFirst(const std::string& folder, const std::string& comment)
{
    return "UPDATE macro SET content = " + hosttest::SqlText(comment) + " || char(10) || content WHERE key LIKE " +
           hosttest::SqlText(folder + "\\%") + ";";
}

class HostCommentWords : public hosttest::DemoCases
{
protected:
    HostCommentWords() : DemoCases("tavrin-comment-words") {}
};

// KZ1's zone lists: its rule scripts' comments read "the non-connection zone
// of its floor" and open with "Rule"; "ceil" is written nowhere in them, so a
// block comment put before each of them holds it alone.
TEST_F(HostCommentWords, AZoneListCallingAWordOfTheRulesCommentsIsNamedAsWrittenBeforeAnyRun)
{
    struct Case
    {
        std::string before;
        const char* name;
        const char* value;
    };
    const Case cases[] = {
        {"", "xlccd", "0$floor(Hn/3);0$max(Hn/6,Hc,500)"},
        {"", "xlccd", "0$Hn/3+Rule;0$max(Hn/6,Hc,500)"},
        {"", "slccd", "0$max(Hn/6,Hc,500);0$Hn/6+Rule"},
        {CommentFirst("构件法\\平法宏\\柱", "/* the ceil of a zone */"), "xlccd", "0$ceil(Hn/3);0$max(Hn/6,Hc,500)"},
        {CommentFirst("构件法\\平法宏\\柱", "// ceil"), "slccd", "0$max(Hn/6,Hc,500);0$ceil(Hn/6)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before + c.name + " = " + c.value);
        HostRun r{0, {}};
        const std::vector<std::string> rows = RowsAfter(1002, c.before + hosttest::SetParm(1002, c.name, c.value), r);
        EXPECT_EQ(1, r.status);
        EXPECT_EQ(std::vector<std::string>{std::string("parameter ") + c.name + " = \"" + c.value + "\": not a number"},
                  hosttest::LinesOf(r.err, 1002))
            << r.err;
        EXPECT_EQ(std::string::npos, r.err.find("rule-script run")) << r.err;
        EXPECT_TRUE(rows.empty());
    }
}

// The lap setting DJ3 calling "floor" (in the comments of AZ1's and Q2's
// rule scripts) stops exactly the components "round" (a member's name alone)
// stops, in one line each; so it does with a comment of the shared scripts
// that reads like an eval of the lap formula, which evaluates nothing.
TEST_F(HostCommentWords, ALapSettingCallingAWordOfACommentStopsWhatOneCallingNoWordStops)
{
    Sql demoSql(demo);
    std::vector<int> ids;
    for (const std::string& row : demoSql.Rows("SELECT id FROM component ORDER BY id")) ids.push_back(std::stoi(row));
    auto calc = [&](const std::string& before, const std::string& text) {
        std::filesystem::copy_file(demo, copy, std::filesystem::copy_options::overwrite_existing);
        Sql sql(copy);
        EXPECT_TRUE(sql.Exec(before + hosttest::SetSetting("DJ3", text))) << sql.Error();
        return hosttest::Calc(copy);
    };
    auto stopped = [this] {
        return hosttest::Ids(Sql(copy).Rows("SELECT com_id FROM component_calc WHERE state = 'refused'"));
    };
    // The setting is named by the row that holds it.
    const std::string row =
        demoSql.Rows("SELECT rowid FROM rebar_setting WHERE family = 0 AND parmname = 'DJ3'").at(0);
    calc("", "round(56*d)");
    const std::set<int> readers = stopped();
    ASSERT_FALSE(readers.empty());

    const std::string sharedComment = CommentFirst("平法宏", "/* eval(DJ) */ // eval(get_dj())");
    for (const std::string& before : {std::string(), sharedComment}) {
        for (const char* text : {"round(56*d)", "floor(56*d)"}) {
            SCOPED_TRACE(before + text);
            const HostRun r = calc(before, text);
            EXPECT_EQ(readers, stopped());
            EXPECT_EQ(1, r.status);
            EXPECT_TRUE(hosttest::NamedOnceStopping(
                r.err, "setting DJ3 (rebar_setting row " + row + ") = \"" + text + "\": not a number\n", readers.size()));
            EXPECT_EQ(std::string::npos, r.err.find("rule-script run")) << r.err;
            Sql sql(copy);
            for (int id : ids) {
                SCOPED_TRACE(id);
                EXPECT_EQ(std::vector<std::string>(), hosttest::LinesOf(r.err, id)) << r.err;
                EXPECT_EQ(readers.count(id) ? std::vector<std::string>() : hosttest::StoredRows(demoSql, id),
                          hosttest::StoredRows(sql, id));
            }
        }
    }
}

} // namespace
