// Vertical wall bars and dowels: fixed chains of candidate scripts, one list
// covering a plain wall, a wall with concealed columns and a wall with an
// opening; each script decides whether it applies.
#include <iterator>
#include <vector>

#include "wizard/CXDF_JLQBiz.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

const wchar_t kOnceNone[] = L"剪力墙(一次搭接)\\无洞口";
const wchar_t kOnceColumns[] = L"剪力墙(一次搭接)\\有暗柱";
const wchar_t kOnceOpening[] = L"剪力墙(一次搭接)\\有洞口";
const wchar_t kTwiceNone[] = L"剪力墙(二次搭接)\\无洞口";
const wchar_t kTwiceColumns[] = L"剪力墙(二次搭接)\\有暗柱";
const wchar_t kTwiceOpening[] = L"剪力墙(二次搭接)\\有洞口";

const wchar_t kOuter[] = L"外侧竖向钢筋";
const wchar_t kInner[] = L"内侧竖向钢筋";
const wchar_t kOuterAbove[] = L"外侧洞口上部竖向钢筋";
const wchar_t kInnerAbove[] = L"内侧洞口上部竖向钢筋";
const wchar_t kOuterBelow[] = L"外侧洞口下部竖向钢筋";
const wchar_t kInnerBelow[] = L"内侧洞口下部竖向钢筋";
const wchar_t kDowelsAbove[] = L"洞口上部插筋";
const wchar_t kDowels[] = L"插筋";

// File names (without ".js"), nullptr ending each list.
const wchar_t* const kOnceOuter[] = {L"基础插筋1", L"竖向钢筋1", L"竖向钢筋3", L"竖向钢筋4",
                                     L"竖向钢筋5", L"竖向钢筋6", L"竖向钢筋9", nullptr};
const wchar_t* const kOnceInner[] = {L"基础插筋2", L"竖向钢筋2", L"竖向钢筋8", L"竖向钢筋10",
                                     L"竖向钢筋11", L"竖向钢筋12", L"竖向钢筋13", nullptr};
const wchar_t* const kOnceOpeningOuter[] = {L"竖向钢筋1", L"竖向钢筋3", L"竖向钢筋4",
                                            L"竖向钢筋5", L"竖向钢筋6", L"竖向钢筋9", nullptr};
const wchar_t* const kOnceOpeningInner[] = {L"竖向钢筋2", L"竖向钢筋8", L"竖向钢筋10",
                                            L"竖向钢筋11", L"竖向钢筋12", L"竖向钢筋13", nullptr};
const wchar_t* const kOnceOuterAbove[] = {L"洞口上部竖向钢筋1", L"洞口上部竖向钢筋2", L"洞口上部竖向钢筋4",
                                          L"洞口上部竖向钢筋5", nullptr};
const wchar_t* const kOnceInnerAbove[] = {L"洞口上部竖向钢筋3", L"洞口上部竖向钢筋6", L"洞口上部竖向钢筋7",
                                          L"洞口上部竖向钢筋8", nullptr};
const wchar_t* const kOuterBelowFiles[] = {L"洞口下部竖向钢筋1", L"洞口下部竖向钢筋2", nullptr};
const wchar_t* const kInnerBelowFiles[] = {L"洞口下部竖向钢筋3", L"洞口下部竖向钢筋4", nullptr};

const wchar_t* const kTwiceOuter[] = {L"基础插筋1", L"基础插筋3", L"竖向钢筋1", L"竖向钢筋2", L"竖向钢筋5",
                                      L"竖向钢筋6", L"竖向钢筋9", L"竖向钢筋10", L"竖向钢筋11", L"竖向钢筋12",
                                      nullptr};
const wchar_t* const kTwiceInner[] = {L"基础插筋2", L"基础插筋4", L"竖向钢筋3", L"竖向钢筋4", L"竖向钢筋7",
                                      L"竖向钢筋8", L"竖向钢筋13", L"竖向钢筋14", L"竖向钢筋15", L"竖向钢筋16",
                                      nullptr};
const wchar_t* const kOnceOuterTail[] = {L"竖向钢筋5", L"竖向钢筋6", nullptr};
const wchar_t* const kOnceInnerTail[] = {L"竖向钢筋12", L"竖向钢筋13", nullptr};
const wchar_t* const kTwiceOpeningOuter[] = {L"基础插筋1", L"基础插筋3", L"竖向钢筋1",  L"竖向钢筋2",
                                             L"竖向钢筋5", L"竖向钢筋6", L"竖向钢筋9",  L"竖向钢筋10",
                                             L"竖向钢筋11", L"竖向钢筋12", L"竖向钢筋13", L"竖向钢筋14",
                                             nullptr};
const wchar_t* const kTwiceOpeningInner[] = {L"基础插筋2", L"基础插筋4", L"竖向钢筋3",  L"竖向钢筋4",
                                             L"竖向钢筋7", L"竖向钢筋8", L"竖向钢筋15", L"竖向钢筋16",
                                             L"竖向钢筋17", L"竖向钢筋18", L"竖向钢筋19", L"竖向钢筋20",
                                             nullptr};
const wchar_t* const kTwiceOuterAbove[] = {L"洞口上部竖向钢筋1", L"洞口上部竖向钢筋2", nullptr};
const wchar_t* const kOnceOuterAboveTail[] = {L"洞口上部竖向钢筋4", L"洞口上部竖向钢筋5", nullptr};
const wchar_t* const kTwiceInnerAbove[] = {L"洞口上部竖向钢筋3", L"洞口上部竖向钢筋4", L"洞口上部竖向钢筋5",
                                           L"洞口上部竖向钢筋6", L"洞口上部竖向钢筋7", L"洞口上部竖向钢筋8",
                                           nullptr};
const wchar_t* const kOnceInnerAboveTail[] = {L"洞口上部竖向钢筋3", L"洞口上部竖向钢筋8", nullptr};

const wchar_t* const kOnceDowelsAbove[] = {L"洞口上部插筋1", L"洞口上部插筋2", nullptr};
const wchar_t* const kOnceDowelsNone[] = {L"插筋", nullptr};
const wchar_t* const kDowelFiles2[] = {L"插筋1", L"插筋2", nullptr};
const wchar_t* const kTwiceDowelsAbove[] = {L"洞口上部插筋1", L"洞口上部插筋2", L"洞口上部插筋3", L"洞口上部插筋4",
                                            nullptr};
const wchar_t* const kDowelFiles4[] = {L"插筋1", L"插筋2", L"插筋3", L"插筋4", nullptr};

// A group: one code and name over the files of up to three folders, in order.
struct Segment
{
    const wchar_t* folder;
    const wchar_t* const* files;
};
struct Group
{
    const wchar_t* code; // nullptr: the dowel chain chooses it
    const wchar_t* name;
    Segment segments[3];
};

const Group kOnceVertical[] = {
    {L"zj1", kOuter, {{kOnceNone, kOnceOuter}}},
    {L"zj2", kInner, {{kOnceNone, kOnceInner}}},
    {L"zj1", kOuter, {{kOnceColumns, kOnceOuter}}},
    {L"zj2", kInner, {{kOnceColumns, kOnceInner}}},
    {L"zj1", kOuter, {{kOnceOpening, kOnceOpeningOuter}}},
    {L"zj2", kInner, {{kOnceOpening, kOnceOpeningInner}}},
    {L"zj1", kOuterAbove, {{kOnceOpening, kOnceOuterAbove}}},
    {L"zj2", kInnerAbove, {{kOnceOpening, kOnceInnerAbove}}},
    {L"zj1", kOuterBelow, {{kOnceOpening, kOuterBelowFiles}}},
    {L"zj2", kInnerBelow, {{kOnceOpening, kInnerBelowFiles}}},
};

const Group kTwiceVertical[] = {
    {L"zj1", kOuter, {{kTwiceNone, kTwiceOuter}, {kOnceNone, kOnceOuterTail}}},
    {L"zj2", kInner, {{kTwiceNone, kTwiceInner}, {kOnceNone, kOnceInnerTail}}},
    {L"zj1", kOuter, {{kTwiceColumns, kTwiceOuter}, {kOnceColumns, kOnceOuterTail}}},
    {L"zj2", kInner, {{kTwiceColumns, kTwiceInner}, {kOnceColumns, kOnceInnerTail}}},
    {L"zj1", kOuter, {{kTwiceOpening, kTwiceOpeningOuter}}},
    {L"zj2", kInner, {{kTwiceOpening, kTwiceOpeningInner}}},
    {L"zj1", kOuterAbove, {{kTwiceOpening, kTwiceOuterAbove}, {kOnceOpening, kOnceOuterAboveTail}}},
    {L"zj2", kInnerAbove, {{kTwiceOpening, kTwiceInnerAbove}, {kOnceOpening, kOnceInnerAboveTail}}},
    {L"zj1", kOuterBelow, {{kOnceOpening, kOuterBelowFiles}}},
    {L"zj2", kInnerBelow, {{kOnceOpening, kInnerBelowFiles}}},
};

const Group kOnceDowels[] = {
    {nullptr, kDowelsAbove, {{kOnceOpening, kOnceDowelsAbove}}},
    {nullptr, kDowels, {{kOnceNone, kOnceDowelsNone}, {kOnceColumns, kDowelFiles2}, {kOnceOpening, kDowelFiles2}}},
};
const Group kTwiceDowels[] = {
    {nullptr, kDowelsAbove, {{kTwiceOpening, kTwiceDowelsAbove}}},
    {nullptr, kDowels, {{kTwiceNone, kDowelFiles4}, {kTwiceColumns, kDowelFiles4}, {kTwiceOpening, kDowelFiles4}}},
};

// One candidate: the group's code and name and one script path.
struct Candidate
{
    const wchar_t* code;
    const wchar_t* name;
    CString script;
};

// The candidates of a chain in order, their paths built once per process.
template <size_t N>
std::vector<Candidate> Expand(const Group (&groups)[N])
{
    std::vector<Candidate> out;
    for (const Group& g : groups)
        for (const Segment& s : g.segments) {
            if (!s.folder) break;
            for (const wchar_t* const* file = s.files; *file; ++file)
                out.push_back({g.code, g.name, CString(s.folder) + L"\\" + *file + L".js"});
        }
    return out;
}

// The dowels of a chain: the two codes cj1 and cj2 under the crossing section
// type, else one base code ("cj" when the wall has one, else "zj").
void RunDowels(CXDF_JLQBiz& biz, const std::vector<Candidate>& chain, int crossSection)
{
    const bool crossed = numbertext::Integer(biz.GetParmValue(L"PMLX"), L"PMLX") == crossSection;
    const wchar_t* base = biz.GetWorkParms().GetParm(L"cj") ? L"cj" : L"zj";
    for (size_t first = 0; first < chain.size();) {
        // The candidates of one name, in a row (the names are the tables' own texts).
        size_t end = first;
        while (end < chain.size() && chain[end].name == chain[first].name) ++end;
        for (const wchar_t* code : {L"cj1", L"cj2"}) {
            for (size_t i = first; i < end; ++i) biz.ImpMacroOfForm(crossed ? code : base, chain[i].name, chain[i].script, tavrin::ItemForm(1));
            if (!crossed) break;
        }
        first = end;
    }
}

void RunVertical(CXDF_JLQBiz& biz, const std::vector<Candidate>& chain)
{
    // The script run takes the vertical lap form SJDJ while this is 1.
    biz.SetOrAddParm(L"JLQ_ISSXGJ", L"1", L"是否是竖向钢筋", 2);
    // The bars lie at a spacing; an inner part's count is its layers of bars
    // (the wall's rows "ps").
    for (const Candidate& c : chain) {
        biz.ImpMacroOfForm(c.code, c.name, c.script, CXDF_RegularExp::kSpacedForm);
    }
    biz.SetOrAddParm(L"JLQ_ISSXGJ", L"0", L"是否是竖向钢筋", 2);
}

} // namespace

void CXDF_JLQBiz::CalcVerticalBarsOneLap()
{
    static const std::vector<Candidate> kChain = Expand(kOnceVertical);
    RunVertical(*this, kChain);
}

void CXDF_JLQBiz::CalcVerticalBarsTwoLap()
{
    static const std::vector<Candidate> kChain = Expand(kTwiceVertical);
    RunVertical(*this, kChain);
}

void CXDF_JLQBiz::CalcDowelsOneLap()
{
    static const std::vector<Candidate> kChain = Expand(kOnceDowels);
    RunDowels(*this, kChain, 31108);
}

void CXDF_JLQBiz::CalcDowelsTwoLap()
{
    static const std::vector<Candidate> kChain = Expand(kTwiceDowels);
    RunDowels(*this, kChain, 31206);
}
