// The walks' own finder, writer and bar-text grammar, on small projects: every
// value is found from the data (a table added later too), a value written
// back changes that value alone, however deep its XML holds it, each part
// of a bar text is changed once, each part a reader's pattern leaves optional
// is added once, and the runs of two calculations are compared by what the
// engine derived.
#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

#include "BarTextParts.h"
#include "LeafWalk.h"
#include "PatternParts.h"
#include "ProjectSql.h"
#include "ScriptRuns.h"
#include "support/ScratchFolder.h"

namespace {

using leafwalk::Leaf;

std::map<std::string, std::string> ValuesByPath(const std::vector<Leaf>& leaves)
{
    std::map<std::string, std::string> values;
    for (const Leaf& l : leaves)
        if (!l.holdsXml) values[l.path] = l.value;
    return values;
}

TEST(LeafWalk, FindsEveryValueOfEveryTableThatRefersToComponents)
{
    tavrintest::ScratchFolder dir("tavrin-leaf-walk");
    hosttest::Sql sql((dir / "p.db").string());
    ASSERT_TRUE(sql.Exec(
        "CREATE TABLE floor (id INTEGER PRIMARY KEY, lcmc TEXT NOT NULL);"
        "CREATE TABLE component (id INTEGER PRIMARY KEY, floor_id INTEGER REFERENCES floor(id), name TEXT NOT NULL DEFAULT '');"
        "CREATE TABLE component_input (com_id INTEGER NOT NULL REFERENCES component(id), row_no INTEGER NOT NULL, "
        "  field TEXT NOT NULL, value TEXT, PRIMARY KEY (com_id, row_no, field));"
        // A table no walk knew of, and one a calculation writes.
        "CREATE TABLE added_later (com_id INTEGER REFERENCES component, label TEXT NOT NULL, content TEXT, note TEXT);"
        "CREATE TABLE rows_made (com_id INTEGER REFERENCES component(id), GJLB TEXT);"
        "INSERT INTO floor VALUES (1, '1');"
        "INSERT INTO component VALUES (7, 1, 'KZ7');"
        "INSERT INTO component_input VALUES (7, 2, 'qtgj', '<DataSet><Field name=\"gj\" type=\"15\"/><Row>"
        "<Col name=\"gj\">C8@200</Col><Col name=\"JTParms\">&lt;DataSet&gt;&lt;Row&gt;&lt;Col name=&quot;parmName&quot;&gt;"
        "B&lt;/Col&gt;&lt;Col name=&quot;ParmValue&quot;&gt;560&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;</Col></Row></DataSet>'),"
        "  (7, 2, 'cg', '3600');"
        "INSERT INTO added_later VALUES (7, 'hx', '9|<Hjd><Item>2C18</Item><Item>2C16</Item></Hjd>', NULL);"
        "INSERT INTO rows_made VALUES (7, 'C8');"))
        << sql.Error();
    const std::map<std::string, std::string> expected = {
        {"component floor_id", "1"},
        {"component name", "KZ7"},
        {"input row 2, cg", "3600"},
        {"input row 2, qtgj, Field [name]", "gj"},
        {"input row 2, qtgj, Field [type]", "15"},
        {"input row 2, qtgj row 1, gj [name]", "gj"},
        {"input row 2, qtgj row 1, gj", "C8@200"},
        {"input row 2, qtgj row 1, JTParms [name]", "JTParms"},
        {"input row 2, qtgj row 1, JTParms row 1 (B), parmName [name]", "parmName"},
        {"input row 2, qtgj row 1, JTParms row 1 (B), parmName", "B"},
        {"input row 2, qtgj row 1, JTParms row 1 (B), ParmValue [name]", "ParmValue"},
        {"input row 2, qtgj row 1, JTParms row 1 (B), ParmValue", "560"},
        {"added_later hx (head)", "9|"},
        {"added_later hx, Hjd, Item 1", "2C18"},
        {"added_later hx, Hjd, Item 2", "2C16"},
        {"added_later hx, note", hosttest::kNull},
    };
    EXPECT_EQ(expected, ValuesByPath(leafwalk::Leaves(sql, {"rows_made"})));
    for (const Leaf& l : leafwalk::Leaves(sql, {"rows_made"}))
        if (l.path == "input row 2, qtgj row 1, JTParms row 1 (B), ParmValue") {
            EXPECT_EQ(7, l.comId);
            EXPECT_EQ(2, l.row);
            EXPECT_EQ((std::vector<std::string>{"ParmValue", "B"}), l.names);
        }
}

// Each leaf of a value with a head, an XML data set and a data set escaped in
// one of its cells, set to a text that needs escaping: read again, that leaf
// holds the text, every other leaf what it held, and the bytes before and
// after the leaf's place are as stored.
TEST(LeafWalk, WritingALeafChangesThatLeafAlone)
{
    Leaf at;
    at.path = "parm p";
    at.top = true;
    at.stored = "20001|<DataSet><Field name=\"gj\" type=\"15\"/><Row><Col name='gj'>C8@200</Col>"
                "<Col name=\"JTParms\">&lt;DataSet&gt;&lt;Row&gt;&lt;Col name=\"parmName\"&gt;B&lt;/Col&gt;"
                "&lt;Col name=&quot;ParmValue&quot;&gt;5&amp;amp;6&lt;/Col&gt;&lt;/Row&gt;&lt;/DataSet&gt;</Col></Row>"
                "<Row><Col name=\"gj\">&#67;10</Col></Row></DataSet>";
    std::vector<Leaf> leaves;
    leafwalk::AddLeaves(at, at.stored, leaves);
    const std::map<std::string, std::string> byPath = ValuesByPath(leaves);
    EXPECT_EQ("5&6", byPath.at("parm p row 1, JTParms row 1 (B), ParmValue"));
    EXPECT_EQ("C10", byPath.at("parm p row 2, gj"));
    // A name written over renames paths: compare the leaves in their order.
    auto values = [](const std::vector<Leaf>& found) {
        std::vector<std::string> v;
        for (const Leaf& l : found)
            if (!l.holdsXml) v.push_back(l.value);
        return v;
    };
    const std::vector<std::string> before = values(leaves);
    const std::string text = "X<\"&'>";
    size_t i = 0;
    for (const Leaf& leaf : leaves) {
        if (leaf.holdsXml) continue;
        SCOPED_TRACE(leaf.path);
        const std::string written = leafwalk::WithLeaf(leaf, text);
        std::vector<Leaf> again;
        leafwalk::AddLeaves(at, written, again);
        std::vector<std::string> expected = before;
        expected[i++] = text;
        EXPECT_EQ(expected, values(again));
        const size_t head = leaf.spans[0].begin, tail = at.stored.size() - leaf.spans[0].end;
        EXPECT_EQ(at.stored.substr(0, head), written.substr(0, head));
        EXPECT_EQ(at.stored.substr(at.stored.size() - tail), written.substr(written.size() - tail));
    }
    EXPECT_EQ(before.size(), i);
}

// Each part of a bar text changed once, the others as written; a text the
// notations do not write has no changes.
TEST(BarTextParts, ChangesEachPartOnce)
{
    const std::map<char, std::vector<std::string>> diameters = {{'A', {"6", "8"}}, {'C', {"8", "10", "22", "25"}}};
    struct Case {
        const char* text;
        std::vector<std::string> changes;
    };
    const Case cases[] = {
        {"C10@100/200(2)", {"2C10@100/200(2)", "C22@100/200(2)", "C10@200/200(2)", "C10@100/400(2)", "C10@100/200(4)",
                            "C10@100/200(2)+C10@100/200(2)"}},
        {"2C22+2C20/2C18", {"4C22+2C20/2C18", "2C25+2C20/2C18", "2C20/2C18", "2C22+2C22+2C20/2C18", "2C22+4C20/2C18",
                            "2C22+2C22/2C18", "2C22/2C18", "2C22+2C20+2C20/2C18", "2C22+2C20/4C18", "2C22+2C20/2C22",
                            "2C22+2C20/2C18+2C18"}},
        {"4C25+2C22 4/2", {"8C25+2C22 4/2", "4C22+2C22 4/2", "2C22 4/2", "4C25+4C25+2C22 4/2", "4C25+4C22 4/2",
                           "4C25+2C25 4/2", "4C25 4/2", "4C25+2C22+2C22 4/2", "4C25+2C22 5/1"}},
        {"A6@600*600", {"2A6@600*600", "A8@600*600", "A6@1200*600", "A6@600*1200", "A6@600*600+A6@600*600"}},
        {"G4C12+N2C14", {"G8C12+N2C14", "G4C22+N2C14", "N2C14", "G4C12+G4C12+N2C14", "G4C12+N4C14", "G4C12+N2C22",
                         "G4C12", "G4C12+N2C14+N2C14"}},
        {"2C18#250", {"4C18#250", "2C22#250", "2C18#500", "2C18#250+2C18#250"}},
        {"6C10(2)", {"12C10(2)", "6C22(2)", "6C10(4)", "6C10(2)+6C10(2)"}},
        {"C25", {"2C25", "C22", "C25+C25"}},
        {"C8++C8", {}},
        {"c10@150", {}},
        {"C10@15O", {}},
        {"4C2 5", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> changes;
        for (const bartext::Change& change : bartext::Changes(c.text, diameters)) changes.push_back(change.text);
        EXPECT_EQ(c.changes, changes) << c.text;
    }
    // What the typing-slip walk takes for a text of the notation: a slip into
    // one ("2C2 2", two bars in a row of two) is the sensitivity walk's.
    EXPECT_TRUE(bartext::IsBarText("2C2 2"));
    EXPECT_TRUE(bartext::IsBarText(" 4C25 2 / 2 "));
    EXPECT_FALSE(bartext::IsBarText("C8++C8"));
    EXPECT_FALSE(bartext::IsBarText("4C2 5"));
}

// Each part a reader's pattern leaves optional and the text lacks, added
// once where the pattern takes it, its numbers chosen by their place; a part
// the text has is not added again, and blanks are no part.
TEST(PatternParts, AddsEachOptionalPartTheTextLacks)
{
    struct Case {
        const char* pattern;
        const char* text;
        std::vector<std::string> added;
    };
    const Case cases[] = {
        // A stirrup: a count, decimals, legs of the first zone, a leg type, a second spacing.
        {"((?>\\d+)?[A-G]\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)(\\(\\d+(?>-\\d)?\\))?(?>/(\\d+)(\\(\\d+(?>-\\d)?\\))?)?", "C10@100/200(2)",
         {"2C10@100/200(2)", "C10.2@100/200(2)", "C10@100(4)/200(2)", "C10@100/200(2-1)"}},
        {"((?>\\d+)?[A-G]\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)(\\(\\d+(?>-\\d)?\\))?(?>/(\\d+)(\\(\\d+(?>-\\d)?\\))?)?", "C10@100",
         {"2C10@100", "C10.2@100", "C10@100(4)", "C10@100/200"}},
        // Rows and "+" bars, a tail of lengths after a blank.
        {"((?>\\d+[A-G]\\d+)(?>\\+(?>\\d+[A-G]\\d+))*)(?>/((?>\\d+[A-G]\\d+)(?>\\+(?>\\d+[A-G]\\d+))*))*(?>\\s+-(\\d+)(?>/(\\d+))*)?",
         "2C22", {"2C22+2C22", "2C22/2C22", "2C22 -200"}},
        // A shape number, each form of an alternative (an item in parentheses).
        {"(([1-5]-)?\\d+[A-G]\\d+|\\(\\d+[A-G]\\d+\\))(\\+(([1-5]-)?\\d+[A-G]\\d+|\\(\\d+[A-G]\\d+\\)))*", "4C25",
         {"2-4C25", "4C25+2C25", "4C25+(2C25)"}},
        // A mark and a separator of a class in each form; blanks alone add nothing.
        {"\\s*([NG])?(\\d+)?([A-G])(\\d+)(@\\d+)?([*/]\\d+)?\\s*", "C12@200", {"NC12@200", "2C12@200", "C12@200*400", "C12@200/400"}},
        // A part the text has already, and a pattern this reader does not follow.
        {"(\\d+)?[A-G]\\d+", "4C16", {}},
        {"(\\d+)[A-G]\\1", "4C4", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> added;
        for (const patternparts::Added& a : patternparts::AddedParts(c.pattern, c.text)) added.push_back(a.text);
        EXPECT_EQ(c.added, added) << c.pattern << " " << c.text;
    }
}

// What the engine hands on as the text itself (a parameter that holds it)
// is the same parameter before and after; what it derives differs, and so do
// runs made or left out. A difference only in what a run gives back says a
// rule script read the text itself.
TEST(ScriptRuns, TheTextHandedOnIsNoPartDerived)
{
    using hosttest::RunsDiffer;
    using hosttest::ScriptRun;
    const std::set<std::string> ownBefore = {"C10@100", "<X>C10@100</X>"}, ownAfter = {"C10@200", "<X>C10@200</X>"};
    const ScriptRun before = {"a.js", {{"kj", "C10@100"}, {"xml", "<X>C10@100</X>"}, {"jj", "100"}}, {{"GS", "30"}}, 1};
    ScriptRun same = before, derived = before, givenBack = before;
    same.in = {{"kj", "C10@200"}, {"xml", "<X>C10@200</X>"}, {"jj", "100"}};
    derived.in = {{"kj", "C10@200"}, {"xml", "<X>C10@200</X>"}, {"jj", "200"}};
    givenBack.in = same.in;
    givenBack.out = {{"GS", "15"}};
    std::string what;
    EXPECT_EQ(RunsDiffer::kNot, hosttest::CompareRuns({before}, ownBefore, {same}, ownAfter, what));
    EXPECT_EQ(RunsDiffer::kHanded, hosttest::CompareRuns({before}, ownBefore, {derived}, ownAfter, what));
    EXPECT_EQ("run 1 (a.js) handed jj = \"100\", then \"200\"", what);
    EXPECT_EQ(RunsDiffer::kHanded, hosttest::CompareRuns({before}, ownBefore, {same, same}, ownAfter, what));
    EXPECT_EQ(RunsDiffer::kGivenBack, hosttest::CompareRuns({before}, ownBefore, {givenBack}, ownAfter, what));
    // A value equal to the text but of another field is compared as any other.
    ScriptRun other = before;
    other.in.push_back({"stcj", "C10@100"});
    EXPECT_EQ(RunsDiffer::kNot, hosttest::CompareRuns({other}, ownBefore, {other}, ownAfter, what));
}

} // namespace
