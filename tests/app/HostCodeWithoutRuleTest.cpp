// Codes and lists a reader picks a bar's rule by, set in the demo project and
// calculated by the host in this process. A code no rule of its bar takes, and
// a zone list that lacks the entry a storey reads, would lose the bar or give
// it a wrong length with exit 0: each is reported on the component's line,
// naming the field and the value, the component counts as failed, and the
// bars the component can still read are kept.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "DemoCases.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/CString.h"

namespace {

class HostCodes : public hosttest::DemoCases
{
protected:
    HostCodes() : DemoCases("tavrin-codes") {}
};

TEST_F(HostCodes, ACodeOrAListNoRuleReadsIsReportedAndTheOtherBarsKept)
{
    const std::string noRule = CString(CFieldCheck::kNoRule).ToUtf8();
    const std::string aboveTheFirst = ": the list has no entry 2, which the storeys above the first read";
    struct Case {
        int comId;
        std::string set;  // the statements that give the value
        std::string says; // the host's line on the component, after "component ID: "
        const char* lost; // a text only the lost bar's rows hold; null: no row is lost
    };
    const Case cases[] = {
        // The slab's X bottom bar by its left support, its X top bar by its
        // right one; a category only the raft has.
        {1031, "UPDATE component_input SET value = '9' WHERE com_id = 1031 AND row_no = 1 AND field = 'zzlx'",
         "input row 1, zzlx = \"9\": " + noRule, "X向底筋"},
        {1031, "UPDATE component_input SET value = '9' WHERE com_id = 1031 AND row_no = 2 AND field = 'yzlx'",
         "input row 2, yzlx = \"9\": " + noRule, "X向面筋"},
        {1031, "UPDATE component_input SET value = '11' WHERE com_id = 1031 AND row_no = 1 AND field = 'gjlb'",
         "input row 1, gjlb = \"11\": " + noRule, "X向底筋"},
        // The raft's through bar by its end construction.
        {1032, "UPDATE component_input SET value = '3' WHERE com_id = 1032 AND row_no = 1 AND field = 'dbgzbh'",
         "input row 1, dbgzbh = \"3\": " + noRule, "底部X向贯通纵筋"},
        // The drawn pile cap's bar kinds are 1 and 2.
        {1083, "UPDATE component_input SET value = '3' WHERE com_id = 1083 AND row_no = 1 AND field = 'GJLB'",
         "input row 1, GJLB = \"3\": " + noRule, "横向受力筋"},
        // A wall span of no category; a vertical span whose top node no rule covers.
        {1003, "UPDATE component_input SET value = '12' WHERE com_id = 1003 AND row_no = 1 AND field = 'GJLB'",
         "input row 1, GJLB = \"12\": " + noRule, "水平内侧钢筋"},
        {1003, "UPDATE component_input SET value = '2' WHERE com_id = 1003 AND row_no = 3 AND field = 'YZZLX'",
         "input row 3, YZZLX = \"2\": " + noRule, "竖向内侧钢筋"},
        // The wizard wall's horizontal bars run between two ends of known types.
        {1061, "UPDATE component_parm SET parmvalue = '31111' WHERE com_id = 1061 AND parmname = 'ZDQX'",
         "parameter ZDQX = \"31111\": " + noRule, "水平钢筋"},
        // The frame column reads a zone list's first entry on its first storey
        // and the second above it.
        {1002, "UPDATE component_parm SET parmvalue = '0$max(Hn/6,Hc,500)' WHERE com_id = 1002 AND parmname = 'xlccd'",
         "parameter xlccd = \"0$max(Hn/6,Hc,500)\"" + aboveTheFirst, nullptr},
        {1002, "UPDATE component_parm SET parmvalue = '0$max(Hn/6,Hc,500);' WHERE com_id = 1002 AND parmname = 'slccd'",
         "parameter slccd = \"0$max(Hn/6,Hc,500);\"" + aboveTheFirst, nullptr},
        {1002, "UPDATE component_parm SET parmvalue = '0$500' WHERE com_id = 1002 AND parmname = 'xlxcd'",
         "parameter xlxcd = \"0$500\"" + aboveTheFirst, nullptr},
        {1002, "UPDATE component_parm SET parmvalue = ';0$max(Hn/6,Hc,500)' WHERE com_id = 1002 AND parmname = 'xlccd'",
         "parameter xlccd = \";0$max(Hn/6,Hc,500)\": the list has no entry 1, which the first storey reads", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.set);
        ExpectReportedAndOnlyLost(c.comId, c.set, c.says, c.lost);
    }
}

} // namespace
