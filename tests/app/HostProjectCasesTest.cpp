// What users and other programs do to a project, and how each ends: a number
// inside a stored data set that is none or at or below 0, a project file
// made read-only for a bill and writable again, a project folder with an
// empty key (a row-id key included), a reference to a floor it lacks, a bad
// byte, an SQL file's blob or bytes that are not UTF-8, an SQL file's fault of
// a constraint, an id beyond the engine's range or out of the commands'
// ranges, CSV and SQL lines that end in a carriage return alone, a key of
// blanks. Each command
// runs as a user without root's rights runs it (held to the modes of files).
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>
#include "HostApart.h"
#include "HostHeldToModes.h"
#include "support/SysDataFolder.h"

namespace {

namespace fs = std::filesystem;

using hostapart::Exec;
using hostapart::HostRun;
using hostapart::OnCalculatedDemo;

// A file of the demo's folder changed: a text replaced by another, or, where
// from is empty, the file written whole.
struct FolderEdit {
    std::string file, from, to;
};

struct Case {
    const char* name;
    std::vector<FolderEdit> folder;   // a project created from the demo's folder so edited; none: the calculated demo
    std::string sql;                  // on the calculated demo, as another program runs it
    // Run in turn: host commands ("{db}" the project), "chmod 444" and "chmod
    // 644" on the file, "old reader" (a read-only connection of an older
    // version), "another user's" (what lies beside the file given to nobody).
    std::vector<std::string> steps;
    int status;                       // of the last command
    std::string says;                 // on its standard error ("{db}" the project)
    bool alone = false;               // nothing beside the file after every command
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

// AZ1's section size b1 of its first floor, 200 in the demo.
std::string SectionSize(const std::string& value)
{
    return "UPDATE component_input SET value = replace(value, '<Col name=\"parmName\">b1</Col><Col "
           "name=\"ParmValue\">200</Col>', '<Col name=\"parmName\">b1</Col><Col name=\"ParmValue\">" +
           value + "</Col>') WHERE com_id = 1021 AND row_no = 1 AND field = 'VectorParms'";
}

const std::string kEmptyKey = "table gj_setup, column combinedzs (empty): an empty key";

const Case kCases[] = {
    {"section size not a number", {}, SectionSize("NaN"), {"calc {db} 1021"}, 1,
     "component 1021: input row 1, VectorParms b1 = \"NaN\": not a number\n"},
    {"section size 0", {}, SectionSize("0"), {"calc {db} 1021"}, 1,
     "component 1021: input row 1, VectorParms b1 = \"0\": not above 0\n"},
    {"section size negative", {}, SectionSize("-5"), {"calc {db} 1021"}, 1,
     "component 1021: input row 1, VectorParms b1 = \"-5\": not above 0\n"},
    {"section size a word", {}, SectionSize("abc"), {"calc {db} 1021"}, 1,
     "component 1021: input row 1, VectorParms b1 = \"abc\": not a number\n"},
    {"bill of a read-only file", {}, "",
     {"chmod 444", "bill {db}", "chmod 644", "calc {db} 1004"}, 0, "1 component: 1 calculated, 0 failed", true},
    {"an older reader's log and index", {}, "",
     {"chmod 444", "old reader", "chmod 644", "calc {db} 1004"}, 0, "1 component: 1 calculated, 0 failed", true},
    {"another user's log and index", {}, "",
     {"chmod 444", "old reader", "another user's", "chmod 644", "calc {db} 1004"}, 1,
     "tavrin: The project file \"{db}\" cannot be written: \"{db}-wal\" and \"{db}-shm\" beside it cannot be written "
     "by this user (a program that read the project while the file was read-only left them). Once no program has "
     "the project open, remove \"{db}-wal\" and \"{db}-shm\".\n"},
    {"empty text key", {{"tables/gj_setup.csv", "\n4,2*2\n", "\n,2*2\n"}}, "", {"create"}, 1,
     "tables/gj_setup.csv:4: " + kEmptyKey},
    {"floor the project lacks", {{"tables/component.csv", "1002,211,1,", "1002,211,99,"}}, "", {"create"}, 1,
     "tables/component.csv:3: table component, column floor_id = \"99\": no floor 99\n"},
    {"NUL in a table", {{"tables/floor.csv", "2~3", std::string("2~3\0", 4)}}, "", {"create"}, 1,
     "tables/floor.csv:3:6: a NUL character, which no text may hold\n"},
    {"bad byte in a script", {{"scripts/平法宏/L.js", "", "// 长度\nvar a = 1;\xFF\n"}}, "", {"create"}, 1,
     "scripts/平法宏/L.js:2:11: not UTF-8 text (the byte 0xFF)\n"},
    {"SQL text that is not UTF-8",
     {{"tables/zz.sql", "", "UPDATE component_parm SET parmvalue = CAST(x'32433232ff' AS TEXT) WHERE com_id = 1001 "
                           "AND parmname = 'stcj';"}},
     "", {"create"}, 1, "tables/zz.sql:1: table component_parm, column parmvalue = \"2C22\\xFF\": not UTF-8 text\n"},
    {"SQL blob in a text column",
     {{"tables/zz.sql", "", "\nUPDATE component_parm SET parmvalue = x'32433232' WHERE com_id = 1001 AND parmname = 'stcj';"}},
     "", {"create"}, 1, "tables/zz.sql:2: table component_parm, column parmvalue (a blob): not text\n"},
    {"component id beyond the range in a table", {{"tables/component.csv", "\n1004,", "\n3000000000,"}}, "",
     {"create"}, 1,
     "tables/component.csv:5: table component, column id = \"3000000000\": out of range (a whole number from "
     "1 to 2147483647)\n"},
    {"component id beyond the range in SQL",
     {{"tables/zz.sql", "", "UPDATE component SET id = 3000000000 WHERE id = 1004;"}}, "", {"create"}, 1,
     "tables/zz.sql:1: table component, column id = \"3000000000\": out of range (a whole number from 1 to "
     "2147483647)\n"},
    // An id or floor id out of the range the commands read them in: calc,
    // bill and results would name the component and leave it out, and no
    // command could make the project whole. So would a result row's negative
    // count. A create refuses it, whichever file writes it.
    {"component id 0 in a table", {{"tables/component.csv", "\n1004,", "\n0,"}}, "", {"create"}, 1,
     "tables/component.csv:5: table component, column id = \"0\": out of range (a whole number from 1 to "
     "2147483647)\n"},
    {"component id minus one in a table", {{"tables/component.csv", "\n1004,", "\n-1,"}}, "", {"create"}, 1,
     "tables/component.csv:5: table component, column id = \"-1\": out of range (a whole number from 1 to "
     "2147483647)\n"},
    {"component id minus two in SQL", {{"tables/zz.sql", "", "\nUPDATE component SET id = -2 WHERE id = 1004;"}}, "",
     {"create"}, 1,
     "tables/zz.sql:2: table component, column id = \"-2\": out of range (a whole number from 1 to 2147483647)\n"},
    {"component id minus one inserted in SQL",
     {{"tables/zz.sql", "", "INSERT INTO component (id, com_type, floor_id, name) VALUES (-1, 111, 1, 'KL9');"}}, "",
     {"create"}, 1,
     "tables/zz.sql:1: table component, column id = \"-1\": out of range (a whole number from 1 to 2147483647)\n"},
    {"floor id minus one in a table", {{"tables/component.csv", "1002,211,1,", "1002,211,-1,"}}, "", {"create"}, 1,
     "tables/component.csv:3: table component, column floor_id = \"-1\": out of range (a whole number from 0 to "
     "2147483647)\n"},
    {"negative count of a kept row in SQL",
     {{"tables/zz.sql", "", "INSERT INTO result_row (com_id, row_no, GJJB, ZJ, GS, CD, ZZ, resulttype) "
                           "VALUES (1004, 99, 'C', 12, -2, 1000, 1.776, '2');"}},
     "", {"create"}, 1,
     "tables/zz.sql:1: table result_row, column GS = \"-2.0\": out of range (a number from 0 to 1000000000)\n"},
    // What create refuses there, the commands leave out of a project another
    // program wrote.
    {"calc of a component id minus one another program wrote", {}, "UPDATE component SET id = -1 WHERE id = 1004",
     {"calc {db}"}, 1,
     "component -1: its id or floor id is out of range"},
    // A carriage return alone ends a line of an SQL file, as of a CSV file.
    {"CR-only line ends in SQL",
     {{"tables/zz.sql", "", "UPDATE floor SET seq = seq WHERE id = 1;\rUPDATE floor SET seq = seq WHERE id = 2;\r"
                           "UPDATE component SET com_type = 41 WHERE id = 1001;\r"}},
     "", {"create"}, 1,
     "tables/zz.sql:3: table component, column com_type = \"41\": fails its check com_type BETWEEN 100 AND 999\n"},
    {"key of an ideographic space", {{"tables/gj_setup.csv", "\n4,2*2\n", "\n\u3000,2*2\n"}}, "", {"create"}, 1,
     "tables/gj_setup.csv:4: table gj_setup, column combinedzs = \"\u3000\": an empty key\n"},
    // A key is never empty: one that stands for the row id is not left for
    // SQLite to fill in, whichever file leaves it empty.
    {"empty floor id", {{"tables/floor.csv", "11.35,3.6,-0.45\n", "11.35,3.6,-0.45\n,5,4,20,3,-0.45\n"}},
     "", {"create"}, 1, "tables/floor.csv:5: table floor, column id (empty): an empty key\n"},
    {"empty component id", {{"tables/component.csv", "\n1004,", "\n,"}}, "", {"create"}, 1,
     "tables/component.csv:5: table component, column id (empty): an empty key\n"},
    {"empty steel diagram id", {{"tables/steel_diagram.csv", "\n3,", "\n,"}}, "", {"create"}, 1,
     "tables/steel_diagram.csv:3: table steel_diagram, column id (empty): an empty key\n"},
    {"empty drawing com_id", {{"tables/z_gl1_drawn_lintel.sql", "handles) VALUES (1081,", "handles) VALUES (NULL,"}}, "", {"create"}, 1,
     "tables/z_gl1_drawn_lintel.sql:6: table component_drawing, column com_id (empty): an empty key\n"},
    {"empty vector graph id", {{"tables/zz.sql", "", "INSERT INTO vector_graph VALUES (NULL, 3);"}}, "", {"create"}, 1,
     "tables/zz.sql:1: table vector_graph, column vector_id (empty): an empty key\n"},
    {"empty floor id in SQL", {{"tables/zz.sql", "", "INSERT INTO floor VALUES (NULL, '5', 4, 20, 3, -0.45);"}}, "",
     {"create"}, 1, "tables/zz.sql:1: table floor, column id (empty): an empty key\n"},
    // An SQL file's fault is told as a CSV file's.
    {"SQL check", {{"tables/zz.sql", "", "UPDATE component SET com_type = 41 WHERE id = 1001;"}}, "", {"create"}, 1,
     "tables/zz.sql:1: table component, column com_type = \"41\": fails its check com_type BETWEEN 100 AND 999\n"},
    {"SQL row-id key no number", {{"tables/zz.sql", "", "UPDATE floor SET id = 'abc' WHERE id = 1;"}}, "", {"create"}, 1,
     "tables/zz.sql:1: table floor, column id: not a whole number\n"},
    {"SQL same key", {{"tables/zz.sql", "", "INSERT INTO specific_gravity VALUES ('C', 10, 0.617);"}}, "", {"create"}, 1,
     "tables/zz.sql:1: table specific_gravity, columns jb = \"C\", d = \"10.0\": another row has the same values "
     "(UNIQUE)\n"},
    {"CR-only line ends",
     {{"tables/floor.csv", "", "id,lcmc,seq,bg,cg,ldmbg\r1,1,1,-0.05,4.2,-0.45\r2,2~3,2,4.15,3.6,-0.45\r3,4,3,11.35,3.6,-0.45\r"}},
     "", {"create"}, 1,
     "tables/floor.csv:1: the line ends in a carriage return (CR) alone: lines of a CSV file end in LF or CR LF\n"},
    {"results of an id beyond the range", {}, "UPDATE component SET id = 3000000000 WHERE id = 1004",
     {"results {db} 3000000000"}, 1, "component 3000000000: its id or floor id is out of range"},
};

std::string Filled(std::string text, const std::string& db)
{
    for (size_t at = text.find("{db}"); at != std::string::npos; at = text.find("{db}", at + db.size()))
        text.replace(at, 4, db);
    return text;
}

std::vector<std::string> Words(const std::string& line)
{
    std::vector<std::string> words;
    for (size_t from = 0; from < line.size();) {
        const size_t to = std::min(line.find(' ', from), line.size());
        words.push_back(line.substr(from, to - from));
        from = to + 1;
    }
    return words;
}

// A read-only connection of an older version, as a user without root's
// rights: SQLite leaves the log and its index beside the file, as read-only
// as the file. False when the rights cannot be given up.
bool OldReader(const fs::path& db)
{
    const pid_t pid = fork();
    if (pid == 0) {
        if (geteuid() == 0 && !hostmodes::DropOverrides()) _exit(hostmodes::kCouldNotDrop);
        sqlite3* h = nullptr;
        const bool read = sqlite3_open_v2(db.c_str(), &h, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
                          sqlite3_exec(h, "SELECT count(*) FROM component", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_close(h);
        _exit(read ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class HostProjectCases : public OnCalculatedDemo<Case>
{
};

TEST_P(HostProjectCases, EachEndsSound)
{
    const Case& c = GetParam();
    tavrintest::SysDataFolder dir("tavrin-project-case");
    const fs::path db = dir / "p.db";
    const fs::path folder = dir / "folder";
    if (c.folder.empty()) {
        fs::copy_file(Calculated(), db);
        if (!c.sql.empty()) Exec(db, c.sql);
    } else {
        fs::copy(Demo(), folder, fs::copy_options::recursive);
    }
    for (const FolderEdit& e : c.folder) {
        const fs::path file = folder / fs::u8path(e.file);
        std::string text;
        if (!e.from.empty()) {
            std::ifstream in(file, std::ios::binary);
            text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            const size_t at = text.find(e.from);
            ASSERT_NE(std::string::npos, at) << e.file << ": " << e.from;
            text.replace(at, e.from.size(), e.to);
        } else {
            text = e.to;
        }
        std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    }
    HostRun last;
    for (const std::string& step : c.steps) {
        SCOPED_TRACE(step);
        if (step == "chmod 444" || step == "chmod 644") {
            fs::permissions(db, step == "chmod 444" ? fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read
                                                    : fs::perms::owner_read | fs::perms::owner_write |
                                                          fs::perms::group_read | fs::perms::others_read);
            continue;
        }
        if (step == "old reader") {
            if (geteuid() == 0 && !OldReader(db)) GTEST_SKIP() << "the reader cannot run without root's rights";
            ASSERT_TRUE(geteuid() == 0 || OldReader(db));
            ASSERT_TRUE(fs::exists(db.string() + "-shm"));
            continue;
        }
        if (step == "another user's") {
            // Only root can give a file away.
            if (geteuid() != 0) GTEST_SKIP() << "the test cannot give files to another user";
            for (const char* beside : {"-wal", "-shm"}) ASSERT_EQ(0, ::chown((db.string() + beside).c_str(), 65534, 65534));
            continue;
        }
        std::vector<std::string> args = Words(Filled(step, db.string()));
        if (step == "create") args = {"create", folder.string(), db.string()};
        last = hostmodes::Host(args, geteuid() == 0);
        if (last.status == hostmodes::kCouldNotDrop) GTEST_SKIP() << "the host cannot run without root's rights";
        if (c.alone) {
            for (const char* beside : {"-wal", "-shm", "-journal"})
                EXPECT_FALSE(fs::exists(db.string() + beside)) << beside << " after " << step << "\n" << last.err;
        }
    }
    EXPECT_EQ(c.status, last.status) << last.err;
    const std::string says = Filled(c.says, db.string());
    EXPECT_NE(std::string::npos, last.err.find(says)) << says << "\n" << last.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, HostProjectCases, ::testing::ValuesIn(kCases), tavrintest::ByCaseName());

} // namespace
