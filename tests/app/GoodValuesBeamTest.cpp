// Values of beams the calculation gives a meaning to (see GoodValueWalk.h).
#include "GoodValueWalk.h"

#include <cstdlib>

namespace {

using namespace goodvalues;

// A beam's spans numbered from 0: the first row's "kh".
#define FROM_0(ID) "UPDATE component_input SET value = CAST(row_no - 1 AS TEXT) WHERE com_id = " #ID " AND field = 'kh'"
// The demo beam as another plane-notation beam type (the demo has the rule scripts of 111 and 131 only).
#define AS_TYPE(ID, TYPE) "UPDATE component SET com_type = " #TYPE " WHERE id = " #ID ";"

TEST_F(Walk, Beams)
{
    Run({
        // A span number left empty or out reads as 0, as a 0 does.
        {1001, "UPDATE component_input SET value = '' WHERE com_id = 1001 AND field = 'kh'", "kh", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1001 AND field = 'kh'"},
        {1011, "DELETE FROM component_input WHERE com_id = 1011 AND field = 'kh'", "kh", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1011 AND field = 'kh'"},
        // An empty or 0 span length takes the span's "hc"; elsewhere "hc" is never read.
        {1001, "UPDATE component_input SET value = '' WHERE com_id = 1001 AND row_no = 1 AND field = 'KC';"
               "INSERT INTO component_input VALUES (1001, 1, 'hc', '7200')", "KC", kSameRows},
        {1001, "UPDATE component_input SET value = '0' WHERE com_id = 1001 AND row_no = 3 AND field = 'KC';"
               "INSERT INTO component_input VALUES (1001, 3, 'hc', '7200')", "KC", kSameRows},
        {1001, "INSERT INTO component_input VALUES (1001, 2, 'hc', 'abc')", "hc", kSameRows},
        // A negative reach onto a pile cap changes nothing on that side (and only tie beams read it).
        {1001, "INSERT INTO component_input VALUES (1001, 1, 'zzctjl', '-1'), (1001, 3, 'yzctjl', '-1')", "zzctjl",
         kSameRows},
        {1011, "INSERT INTO component_input VALUES (1011, 1, 'zzctjl', '-1'), (1011, 2, 'yzctjl', '-1')", "yzctjl",
         kSameRows},
        {1011, AS_TYPE(1011, 144) "INSERT INTO component_input VALUES (1011, 1, 'zzctjl', '-1')", "zzctjl", kNotRefused},
        // A pile cap's width is read only where the beam stands on pile caps ("ldgz" 10703).
        {1011, "INSERT INTO component_input VALUES (1011, 1, 'zzzk', '-5')", "zzzk", kSameRows},
        // A cover left out, empty or 0 counts 0.
        {1011, "UPDATE component_parm SET parmvalue = '0' WHERE com_id = 1011 AND parmname = 'bhc'", "bhc", kSameRows,
         "DELETE FROM component_parm WHERE com_id = 1011 AND parmname = 'bhc';"
         "DELETE FROM rebar_setting WHERE parmname = 'bhc'"},
        {1011, "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1011 AND parmname = 'bhc'", "bhc", kSameRows,
         "DELETE FROM component_parm WHERE com_id = 1011 AND parmname = 'bhc';"
         "DELETE FROM rebar_setting WHERE parmname = 'bhc'"},
        {1002, "UPDATE component_parm SET parmvalue = '' WHERE com_id = 1002 AND parmname = 'jcbhc'", "jcbhc", kSameRows,
         "UPDATE component_parm SET parmvalue = '0' WHERE com_id = 1002 AND parmname = 'jcbhc'"},
        // An empty section shape is the code 001 with no parameters.
        {1001, "INSERT INTO component_input VALUES (1001, 1, 'jmlxnr', '001|'), (1001, 2, 'jmlxnr', '')", "jmlxnr",
         kSameRows},
        // An anchorage setting is a formula of d (max and min included); an empty one gives the floor, 250.
        {1001, "UPDATE rebar_setting SET parmvalue = 'max(40*d,300)' WHERE parmname = 'MG3'", "MG3", kSameRows},
        {1001, "UPDATE rebar_setting SET parmvalue = '' WHERE parmname = 'MG3'", "MG3", kSameRows,
         "UPDATE rebar_setting SET parmvalue = '250' WHERE parmname = 'MG3'"},
        // Extension lengths: the anchorage names stand for the bar's anchorage (0 here), Ln and Lo for the
        // longer clear span; max and min are evaluated.
        {1001, "UPDATE component_parm SET parmvalue = 'LaE(La)/2+Lo/4' WHERE com_id = 1001 AND parmname = 'srcd2'",
         "srcd2", kSameRows},
        {1001, "UPDATE component_parm SET parmvalue = 'max(Ln/3,500)' WHERE com_id = 1001 AND parmname = 'srcd1'",
         "srcd1", kSameRows},
        {1011, "UPDATE component_parm SET parmvalue = 'min(Ln/3,9000)' WHERE com_id = 1011 AND parmname = 'jcsrcd2'",
         "jcsrcd2", kSameRows},
        // Support types, support parts, widths and elevations: empty or left out reads as 0.
        {1011, "UPDATE component_input SET value = '' WHERE com_id = 1011 AND field IN ('zzzType', 'leftwidth')",
         "zzzType", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1011 AND field IN ('zzzType', 'leftwidth')"},
        {1011, "DELETE FROM component_input WHERE com_id = 1011 AND field = 'yzzType'", "yzzType", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1011 AND field = 'yzzType'"},
        {1001, "UPDATE component_input SET value = '' WHERE com_id = 1001 AND (row_no = 2 AND field IN ('A1', 'A4') OR field = 'BG')",
         "A1", kSameRows,
         "UPDATE component_input SET value = '0' WHERE com_id = 1001 AND (row_no = 2 AND field IN ('A1', 'A4') OR field = 'BG')"},
        {1001, "INSERT INTO component_input VALUES (1001, 1, 'YC', ''), (1001, 1, 'YG', '0')", "YC", kSameRows},
        // Drawn secondary beams are read in the graphic method only.
        {1001, "INSERT INTO component_input VALUES (1001, 1, 'dj2', 'abc')", "dj2", kSameRows},
        // A cantilever length in parentheses, a free end without one, a height that changes along the span.
        {1001, "UPDATE component_input SET value = '(1200)' WHERE com_id = 1001 AND row_no = 1 AND field = 'A1'", "A1",
         kNotRefused},
        {1001, "UPDATE component_input SET value = '()' WHERE com_id = 1001 AND row_no = 3 AND field = 'A4'", "A4",
         kNotRefused},
        // A lone "(" is a free end without a length, as "()" is.
        {1001, "UPDATE component_input SET value = '(' WHERE com_id = 1001 AND row_no = 1 AND field = 'A1'", "A1",
         kNotRefused},
        {1001, "UPDATE component_input SET value = '300*650/500' WHERE com_id = 1001 AND row_no = 3 AND field = 'JM'",
         "JM", kNotRefused},
        // Every plane-notation beam type takes these values too.
        {1001, AS_TYPE(1001, 112) FROM_0(1001), "kh", kNotRefused},
        {1001, AS_TYPE(1001, 113) "UPDATE component_parm SET parmvalue = 'LaE+Ln/4' WHERE com_id = 1001 AND parmname = 'srcd1'",
         "srcd1", kNotRefused},
        {1001, AS_TYPE(1001, 115) "INSERT INTO component_input VALUES (1001, 1, 'jd', '36')", "jd", kNotRefused},
        {1001, AS_TYPE(1001, 116) "UPDATE component_input SET value = '' WHERE com_id = 1001 AND field = 'BG'", "BG",
         kNotRefused},
        {1001, AS_TYPE(1001, 121) "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, datatype) "
               "VALUES (1001, 20, 'clsrcd1', 'Ln/4', 1)", "clsrcd1", kNotRefused},
        {1001, AS_TYPE(1001, 122) "INSERT INTO component_input VALUES (1001, 1, 'zzctjl', '-1')", "zzctjl", kNotRefused},
        {1001, AS_TYPE(1001, 123) "UPDATE component_input SET value = '0' WHERE com_id = 1001 AND row_no = 2 AND field = 'KC';"
               "INSERT INTO component_input VALUES (1001, 2, 'hc', '6000')", "KC", kNotRefused},
        {1001, AS_TYPE(1001, 125) "INSERT INTO component_parm (com_id, seq, parmname, parmvalue, datatype) "
               "VALUES (1001, 20, 'bhc', '0', 2)", "bhc", kNotRefused},
        {1011, AS_TYPE(1011, 132) "UPDATE component_parm SET parmvalue = 'LaE(La)+Ln/3' WHERE com_id = 1011 AND parmname = 'jcsrcd2'",
         "jcsrcd2", kNotRefused},
        {1001, AS_TYPE(1001, 134) "INSERT INTO component_input VALUES (1001, 2, 'YG', '0')", "YG", kNotRefused},
    });
}

// The number at the head of a row name ("3.吊筋 1") less one.
std::string NamedFromSpan0(const std::string& row)
{
    const size_t name = row.find('\x1f', row.find('\x1f') + 1) + 1;
    char* end = nullptr;
    const long span = std::strtol(row.c_str() + name, &end, 10);
    return row.substr(0, name) + std::to_string(span - 1) + end;
}

// Spans numbered from 0 give the bars of spans numbered from 1, each row named
// with its span's own number; a span range written in a bar text counts from
// the beam's first number.
TEST_F(Walk, BeamSpansNumberedFrom0)
{
    struct Case {
        int comId;
        const char* from1;
        const char* from0;
    };
    const Case cases[] = {
        {1001, nullptr, FROM_0(1001)},
        {1011, nullptr, FROM_0(1011)},
        {1001, "UPDATE component_input SET value = 'G4C12[1-3]' WHERE com_id = 1001 AND row_no = 1 AND field = 'CMYJ'",
         FROM_0(1001) ";UPDATE component_input SET value = 'G4C12[0-2]' WHERE com_id = 1001 AND row_no = 1 AND field = 'CMYJ'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from0);
        hosttest::HostRun run{0, {}};
        std::vector<std::string> expected = RowsAfter(c.comId, c.from1, run);
        ASSERT_EQ(0, run.status) << run.err;
        ASSERT_FALSE(expected.empty());
        for (std::string& row : expected) row = NamedFromSpan0(row);
        EXPECT_EQ(expected, RowsAfter(c.comId, c.from0, run));
        EXPECT_EQ(0, run.status) << run.err;
    }
}

} // namespace
