// The beam context's two rule-script runs and the names of repeated rows.
#include "BeamFixture.h"

#include <string>
#include <vector>

#include "tavrin/CCalcReport.h"
#include "tavrin/QVCommon.h"
#include "platform/mfc/NumberText.h"

using namespace beamtest;

namespace {

const wchar_t* const kBar = L"梁\\钢筋.js";        // count zs, length len, figure th
const wchar_t* const kTop = L"梁\\上部通长筋.js";   // component method only
const wchar_t* const kBottom = L"梁\\下部钢筋.js";  // graphic folder only
const wchar_t* const kBroken = L"梁\\错误.js";

int Count(const std::string& text, const std::string& what)
{
    int n = 0;
    for (size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + what.size())) ++n;
    return n;
}

class BeamRunTest : public BeamTest
{
protected:
    void SetUp() override
    {
        BeamTest::SetUp();
        m_sysData->WriteSwitch("1");
    }

    // A bar group of span 0 as the bar builders make it: the template, the
    // run's geometry, a C25 bar and its anchorage, then the group's own values.
    static CParms Group(CBizContext_PF_LIANG& ctx, const wchar_t* name, const wchar_t* count = L"2",
                        const wchar_t* length = L"6000", const wchar_t* figure = L"1")
    {
        CParms in = ctx.GetScriptParms();
        ctx.SetSpanParms(0, 0, in);
        in.SetValue(L"GJLB", name);
        in.SetValue(L"JB", L"C");
        in.SetValue(L"d", L"25");
        in.SetValue(L"MGZ", std::to_wstring(ctx.GetMGZ(25, L"C")));
        in.Add(L"zs", count, L"根数", 2);
        // An empty length stays an empty text, so the script's length is empty too.
        in.Add(L"len", length, L"长度", *length ? 2 : 1);
        in.Add(L"th", figure, L"图号", 2);
        return in;
    }

    static NDataModelDataSet& Rows(CBizContext_PF_LIANG& ctx) { return *ctx.GetResultDataSet(); }
};

} // namespace

TEST_F(BeamRunTest, FullFrameTemplateRunsAndWritesOneRow)
{
    CBizContext_PF_LIANG& ctx = Context(KL_RANGE, 111);
    CParms in = Group(ctx, L"1.上部通长筋");
    in.Add(L"qtgj", L"A8@200", L"其它箍筋", 1);
    QVCommon::ReleaseAllClock();
    ASSERT_EQ(1, ctx.ImpMacro(kTop, in)) << ReadLog("macrolist.log");

    NDataModelDataSet& rows = Rows(ctx);
    ASSERT_EQ(1, rows.GetRowCount());
    // Clear span 5500 plus both end anchorages: max(1000, support - cover + 15d) = 1000 each.
    EXPECT_EQ("7500", U(rows.GetAsString(L"CD", 1)));
    EXPECT_EQ("2", U(rows.GetAsString(L"GS", 1)));
    EXPECT_DOUBLE_EQ(2 * 7.5 * 3.85, numbertext::Number(rows.GetAsString(L"ZZ", 1)));
    EXPECT_EQ("1.上部通长筋", U(rows.GetAsString(L"GJLB", 1)));
    EXPECT_EQ("0", U(rows.GetAsString(L"errortype", 1)));
    EXPECT_EQ("0", U(rows.GetAsString(L"resulttype", 1)));
    // The floor 2~5 stands for four floors.
    EXPECT_EQ(2, rows.GetAsInteger(L"cc", 1));
    EXPECT_EQ(4, rows.GetAsInteger(L"ccAmount", 1));

    // The run completed the group's list: weight, lap form and lap length, no other stirrups.
    EXPECT_EQ("3.85", U(in.GetValue(L"GJBZ")));
    EXPECT_EQ("1", U(in.GetValue(L"DJXS"))); // floor 2 has no lap-form table
    EXPECT_EQ("56*d", U(in.GetValue(L"DJ"))); // form 1: the grade's lap setting
    EXPECT_EQ(nullptr, in.GetParm(L"qtgj"));

    const std::string log = ReadLog("macrolist.log");
    EXPECT_EQ(1, Count(log, "平法宏\\梁\\上部通长筋.js:1.上部通长筋\r\n"));
    QVCommon::ShowAllClock();
    EXPECT_EQ(1, Count(ReadLog("macrolist.log"), "clock[6]"));
    EXPECT_EQ(1, Count(ReadLog("macrolist.log"), "clock[7]"));
}

TEST_F(BeamRunTest, ScriptFolderAndLogLineByEntryAndMethod)
{
    // The component method reads "构件法\平法宏", the graphic method and the
    // second entry "平法宏". A script the folder lacks fails its run: no row,
    // and the failure line names it.
    struct Case { bool graphic; bool lnz; const wchar_t* script; int result; const char* length; const char* logLine; };
    const Case cases[] = {
        {false, false, kTop, 1, "7450", "平法宏\\梁\\上部通长筋.js:甲\r\n"},
        {false, false, kBottom, 0, nullptr, "平法宏\\梁\\下部钢筋.js:(rule script not found: 构件法\\平法宏\\梁\\下部钢筋.js)\r\n"},
        {true, false, kBottom, 1, "7450", "平法宏\\梁\\下部钢筋.js:甲\r\n"},
        {false, true, kBottom, 1, "7450", "平法宏\\梁\\下部钢筋.js:甲\r\n"},
        {false, true, kTop, 0, nullptr, "平法宏\\梁\\上部通长筋.js(rule script not found: 平法宏\\梁\\上部通长筋.js)\r\n"},
        {false, false, kBroken, 0, nullptr, "平法宏\\梁\\错误.js:("},
        {true, true, kBroken, 0, nullptr, "平法宏\\梁\\错误.js("},
    };
    for (const Case& c : cases) {
        const std::string trace = std::string(c.graphic ? "graphic " : "component ") + (c.lnz ? "Lnz " : "") +
                                  CString(c.script).ToUtf8();
        m_sysData->Write("macrolist.log", "");
        CBizContext_PF_LIANG& ctx = Context(KL1, 111, c.graphic);
        CParms in = Group(ctx, L"甲");
        const int result = c.lnz ? ctx.ImpMacroLnz(c.script, in) : ctx.ImpMacro(c.script, in);
        EXPECT_EQ(c.result, result) << trace;
        ASSERT_EQ(c.result, Rows(ctx).GetRowCount()) << trace;
        if (c.length) {
            EXPECT_EQ(c.length, U(Rows(ctx).GetAsString(L"CD", 1))) << trace;
            EXPECT_EQ(std::string(c.length) == "0" ? "1" : "0", U(Rows(ctx).GetAsString(L"errortype", 1))) << trace;
        }
        const std::string log = ReadLog("macrolist.log");
        EXPECT_EQ(0u, log.find(c.logLine)) << trace << "\n" << log;
        if (c.script == kBroken) {
            // One line: the engine's error in parentheses.
            EXPECT_EQ(log.size() - 3, log.find(")\r\n")) << trace << "\n" << log;
            EXPECT_GT(log.size(), std::string(c.logLine).size() + 3) << trace;
        }
    }
}

TEST_F(BeamRunTest, RowsWithoutACountOrLengthByEntry)
{
    // fault: the run fails for its answer in either entry, writing nothing.
    struct Case
    {
        const wchar_t* count; const wchar_t* length; const wchar_t* figure; bool kept; const char* error;
        const char* fault = nullptr;
    };
    const Case cases[] = {
        {L"2", L"6000", L"1", true, "0"},
        {L"0", L"6000", L"1", false, "1"},
        {L"-1", L"6000", L"1", false, nullptr, "GJSL = -1: below 0"},
        {L"2", L"", L"1", false, nullptr, "cd = \"\": not a number"}, // no length at all is no 0
        {L"2", L"0", L"1", false, "1"},
        {L"2", L"6000", L"0", true, "1"}, // a figure number 0 is kept but marked
    };
    for (const Case& c : cases) {
        const std::string trace = CString(c.count).ToUtf8() + " x " + CString(c.length).ToUtf8() + " figure " +
                                  CString(c.figure).ToUtf8();
        for (bool lnz : {false, true}) {
            CBizContext_PF_LIANG& ctx = Context(KL_RANGE, 111);
            CParms in = Group(ctx, L"乙", c.count, c.length, c.figure);
            CCalcReport::Instance()->Reset();
            const int result = lnz ? ctx.ImpMacroLnz(kBar, in) : ctx.ImpMacro(kBar, in);
            // The second entry keeps every row the script gave and marks the bad ones;
            // an answer no row can be made of is none of them.
            const bool kept = !c.fault && (c.kept || lnz);
            const std::vector<CString>& said = CCalcReport::Instance()->GetFailedAnswerTexts();
            if (c.fault) {
                ASSERT_EQ(1u, said.size()) << trace << (lnz ? " Lnz" : "");
                EXPECT_NE(std::string::npos, U(said[0]).find(std::string("钢筋.js set ") + c.fault)) << U(said[0]);
            } else {
                EXPECT_TRUE(said.empty()) << trace << (lnz ? " Lnz" : "");
            }
            EXPECT_EQ(kept ? 1 : 0, result) << trace << (lnz ? " Lnz" : "");
            ASSERT_EQ(kept ? 1 : 0, Rows(ctx).GetRowCount()) << trace << (lnz ? " Lnz" : "");
            if (!kept) continue;
            EXPECT_EQ(c.error, U(Rows(ctx).GetAsString(L"errortype", 1))) << trace << (lnz ? " Lnz" : "");
            EXPECT_EQ(U(c.count), U(Rows(ctx).GetAsString(L"GS", 1))) << trace;
            EXPECT_EQ(2, Rows(ctx).GetAsInteger(L"cc", 1));
            EXPECT_EQ(4, Rows(ctx).GetAsInteger(L"ccAmount", 1));
            EXPECT_TRUE(ctx.GetRowNameCounters().GetSize() == 1) << trace;
        }
    }
}

TEST_F(BeamRunTest, NegativeLnzSkipsTheGroupOnlyInTheSecondEntry)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    CParms skipped = Group(ctx, L"丙");
    skipped.Add(L"Lnz", L"-1", L"净长", 2);
    EXPECT_EQ(0, ctx.ImpMacroLnz(kBar, skipped));
    EXPECT_EQ(0, Rows(ctx).GetRowCount());
    EXPECT_FALSE(LogExists("macrolist.log")); // not even a log line
    EXPECT_EQ(nullptr, skipped.GetParm(L"GJBZ"));

    CParms kept = Group(ctx, L"丙");
    kept.Add(L"Lnz", L"-1", L"净长", 2);
    EXPECT_EQ(1, ctx.ImpMacro(kBar, kept));
    CParms zero = Group(ctx, L"丁");
    zero.Add(L"Lnz", L"0", L"净长", 2);
    EXPECT_EQ(1, ctx.ImpMacroLnz(kBar, zero));
    EXPECT_EQ(2, Rows(ctx).GetRowCount());
}

TEST_F(BeamRunTest, RepeatedNamesMarkTheFirstRow)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    for (int i = 0; i < 3; ++i) {
        CParms in = Group(ctx, L"N");
        ASSERT_EQ(1, ctx.ImpMacro(kBar, in));
    }
    NDataModelDataSet& rows = Rows(ctx);
    ASSERT_EQ(3, rows.GetRowCount());
    EXPECT_EQ("N1", U(rows.GetAsString(L"GJLB", 1)));
    EXPECT_EQ("N", U(rows.GetAsString(L"GJLB", 2)));
    EXPECT_EQ("N", U(rows.GetAsString(L"GJLB", 3)));
    ASSERT_EQ(1, ctx.GetRowNameCounters().GetSize());
    EXPECT_EQ("N|3|3", U(ctx.GetRowNameCounters().GetAt(0)));
}

TEST_F(BeamRunTest, ADroppedRowLeavesNoName)
{
    CBizContext_PF_LIANG& ctx = Context(KL1, 111);
    CParms dropped = Group(ctx, L"A", L"0");
    EXPECT_EQ(0, ctx.ImpMacro(kBar, dropped));
    CParms other = Group(ctx, L"B");
    ASSERT_EQ(1, ctx.ImpMacro(kBar, other));
    CParms again = Group(ctx, L"A");
    ASSERT_EQ(1, ctx.ImpMacro(kBar, again));
    // B's row took the dropped row's number; the second A must not rename it.
    NDataModelDataSet& rows = Rows(ctx);
    ASSERT_EQ(2, rows.GetRowCount());
    EXPECT_EQ("B", U(rows.GetAsString(L"GJLB", 1)));
    EXPECT_EQ("A", U(rows.GetAsString(L"GJLB", 2)));
    ASSERT_EQ(2, ctx.GetRowNameCounters().GetSize());
    EXPECT_EQ("B|1|1", U(ctx.GetRowNameCounters().GetAt(0)));
    EXPECT_EQ("A|1|2", U(ctx.GetRowNameCounters().GetAt(1)));
}
