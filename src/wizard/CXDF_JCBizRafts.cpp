// Rafts: the beam-slab raft (561) and the column-strip raft (562). Both try
// every bar against the scripts of the raft without and with an overhang, in
// one shape of items over the two folders of each raft kind.
#include "wizard/CXDF_JCBiz.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;

// The folders of the four raft kinds.
#define BEAM_SLAB_PLAIN L"筏形板基础\\无外伸梁板式筏形基础\\"
#define BEAM_SLAB_OVERHANG L"筏形板基础\\有外伸梁板式筏形板基础\\"
#define COLUMN_STRIP_PLAIN L"筏形板基础\\无外伸柱下板带筏形基础\\"
#define COLUMN_STRIP_OVERHANG L"筏形板基础\\有外伸式柱下板带筏形基础\\"

struct RaftKind
{
    const wchar_t* plain;    // without an overhang
    const wchar_t* overhang; // with one
    bool plainSideBars;      // the raft without an overhang has side-bar scripts of its own
};
const RaftKind kBeamSlab = {BEAM_SLAB_PLAIN, BEAM_SLAB_OVERHANG, false};
const RaftKind kColumnStrip = {COLUMN_STRIP_PLAIN, COLUMN_STRIP_OVERHANG, true};

enum RaftFolder
{
    kPlain,
    kOverhang,
    kPlainSideBars, // in the folder without an overhang, for the kinds that have them
};

struct RaftItem
{
    ItemRow row; // its script relative to the folder
    RaftFolder folder;
};

#define THROUGH(code, name, leaf, folder) {{code, name, leaf, ItemForm(1)}, folder}
// Every raft item up to the support bars, in order; the support bars take the
// largest through bar.
const RaftItem kRaftItems[] = {
    THROUGH(L"dxxgtj", L"底部X向贯通纵筋", L"底部X向贯通纵筋.js", kPlain),
    THROUGH(L"dxxgtj", L"底部X向贯通纵筋", L"底部X向贯通纵筋1.js", kOverhang),
    THROUGH(L"dxxgtj", L"底部X向贯通纵筋", L"底部X向贯通纵筋2.js", kOverhang),
    THROUGH(L"dxxgtj", L"底部X向贯通纵筋", L"底部X向贯通纵筋3.js", kOverhang),
    THROUGH(L"dyxgtj", L"底部Y向贯通纵筋", L"底部Y向贯通纵筋.js", kPlain),
    THROUGH(L"dyxgtj", L"底部Y向贯通纵筋", L"底部Y向贯通纵筋1.js", kOverhang),
    THROUGH(L"dyxgtj", L"底部Y向贯通纵筋", L"底部Y向贯通纵筋2.js", kOverhang),
    THROUGH(L"dyxgtj", L"底部Y向贯通纵筋", L"底部Y向贯通纵筋3.js", kOverhang),
    THROUGH(L"txxgtj", L"顶部X向贯通纵筋", L"顶部X向贯通纵筋.js", kPlain),
    THROUGH(L"txxgtj", L"顶部X向贯通纵筋", L"顶部X向贯通纵筋1.js", kOverhang),
    THROUGH(L"txxgtj", L"顶部X向贯通纵筋", L"顶部X向贯通纵筋2.js", kOverhang),
    THROUGH(L"txxgtj", L"顶部X向贯通纵筋", L"顶部X向贯通纵筋3.js", kOverhang),
    THROUGH(L"tyxgtj", L"顶部Y向贯通纵筋", L"顶部Y向贯通纵筋.js", kPlain),
    THROUGH(L"tyxgtj", L"顶部Y向贯通纵筋", L"顶部Y向贯通纵筋1.js", kOverhang),
    THROUGH(L"tyxgtj", L"顶部Y向贯通纵筋", L"顶部Y向贯通纵筋2.js", kOverhang),
    THROUGH(L"tyxgtj", L"顶部Y向贯通纵筋", L"顶部Y向贯通纵筋3.js", kOverhang),
    THROUGH(L"cmgzzj", L"横向侧面构造纵筋", L"横向侧面构造纵筋.js", kPlainSideBars),
    THROUGH(L"cmgzzj", L"横向侧面构造纵筋", L"侧面X向钢筋.js", kOverhang),
    THROUGH(L"cmgzzj", L"横向侧面构造纵筋", L"横向侧面构造纵筋.js", kOverhang),
    THROUGH(L"cmgzzj", L"纵向侧面构造纵筋", L"纵向侧面构造纵筋.js", kPlainSideBars),
    THROUGH(L"cmgzzj", L"纵向侧面构造纵筋", L"侧面Y向钢筋.js", kOverhang),
    THROUGH(L"cmgzzj", L"纵向侧面构造纵筋", L"纵向侧面构造纵筋.js", kOverhang),
    THROUGH(L"ugzfbj", L"U形构造封边筋", L"U形构造封边筋.js", kOverhang),
    THROUGH(L"zjxxgj", L"中层X向钢筋", L"中层X向钢筋.js", kPlain),
    THROUGH(L"zjxxgj", L"中层X向钢筋", L"中层X向钢筋.js", kOverhang),
    THROUGH(L"zjyxgj", L"中层Y向钢筋", L"中层Y向钢筋.js", kPlain),
    THROUGH(L"zjyxgj", L"中层Y向钢筋", L"中层Y向钢筋.js", kOverhang),
    THROUGH(CXDF_JCBiz::kSupportBarCode, L"撑筋", L"撑筋.js", kPlain),
    THROUGH(CXDF_JCBiz::kSupportBarCode, L"撑筋", L"撑筋.js", kOverhang),
};
#undef THROUGH

// Both rafts count their support bars by the scripts of all four kinds.
const ItemRow kSupportBarCounts[] = {
    {L"CJ", L"撑筋", BEAM_SLAB_PLAIN L"撑筋根数.js", ItemForm(7)},
    {L"CJ", L"撑筋", COLUMN_STRIP_PLAIN L"撑筋根数.js", ItemForm(7)},
    {L"CJ", L"撑筋", BEAM_SLAB_OVERHANG L"撑筋根数.js", ItemForm(7)},
    {L"CJ", L"撑筋", COLUMN_STRIP_OVERHANG L"撑筋根数.js", ItemForm(7)},
};

int CalcRaft(CXDF_JCBiz& biz, const RaftKind& kind)
{
    CString supportBarCode;
    bool chosen = false;
    for (const RaftItem& item : kRaftItems) {
        if (item.folder == kPlainSideBars && !kind.plainSideBars) continue;
        if (item.row.code == CXDF_JCBiz::kSupportBarCode && !chosen) {
            // Chosen once the through and middle-layer bars have run.
            supportBarCode = biz.GetRaftSupportBarCode(&biz.GetWorkParms());
            chosen = true;
        }
        biz.RunFoundationItems(&item.row, 1, item.folder == kOverhang ? kind.overhang : kind.plain, supportBarCode);
    }
    return biz.RunFoundationItems(kSupportBarCounts);
}

#undef BEAM_SLAB_PLAIN
#undef BEAM_SLAB_OVERHANG
#undef COLUMN_STRIP_PLAIN
#undef COLUMN_STRIP_OVERHANG

// An expression of the raft's edge lengths written once for any of jcl1 to
// jcl4, and its four copies.
struct ExpressionCopies
{
    const wchar_t* source;
    const wchar_t* copies[4];
};
const ExpressionCopies kBeamSlabCopies[] = {
    {L"wzcd2", {L"wzcd2_1", L"wzcd2_2", L"wzcd2_3", L"wzcd2_4"}},
    {L"wzcd1", {L"wzcd1_1", L"wzcd1_2", L"wzcd1_3", L"wzcd1_4"}},
};
const ExpressionCopies kColumnStripCopies[] = {
    {L"zwzcd2", {L"zwzcd2_1", L"zwzcd2_2", L"zwzcd2_3", L"zwzcd2_4"}},
};
const wchar_t* const kEdgeLengths[] = {L"jcl1", L"jcl2", L"jcl3", L"jcl4"};

// The smallest spacing of the top and bottom through bars of each direction.
struct SmallestSpacing
{
    const wchar_t* name;
    const wchar_t* caption;
    const wchar_t* top;
    const wchar_t* bottom;
};
const SmallestSpacing kSmallestSpacings[] = {{L"jj1", L"间距1", L"txxgtj", L"dxxgtj"},
                                             {L"jj2", L"间距2", L"tyxgtj", L"dyxgtj"}};
const int kNoSpacing = 999999;

template <size_t N, size_t M>
void PrepareRaftParms(CXDF_JCBiz& biz, const ExpressionCopies (&copies)[N], const wchar_t* const (&movedLast)[M])
{
    CParms& parms = biz.GetWorkParms();
    for (const wchar_t* name : kEdgeLengths)
        if (!parms.GetParm(name)) parms.Add(name, L"0", CString(), 2);
    for (const ExpressionCopies& c : copies) {
        CParm* source = parms.GetParm(c.source);
        if (!source) continue;
        source->SetType(1);
        for (int k = 0; k < 4; ++k) {
            CString copy = parms.GetValue(c.source);
            qvcommon::ReplaceWholeName(copy, L"jcl", kEdgeLengths[k]);
            parms.Add(c.copies[k], copy, CString(), 4);
        }
    }
    biz.ExpandManualSupportBarParms();
    for (const wchar_t* name : movedLast) parms.MoveParmToLast(name);
    for (const SmallestSpacing& s : kSmallestSpacings) {
        int m = kNoSpacing;
        const CString top = biz.GetRebarSpecValue(s.top, L"jj");
        if (!top.IsEmpty() && numbertext::Integer(top, L"jj") <= kNoSpacing) m = numbertext::Integer(top, L"jj");
        const CString bottom = biz.GetRebarSpecValue(s.bottom, L"jj");
        if (!bottom.IsEmpty() && m >= numbertext::Integer(bottom, L"jj")) m = numbertext::Integer(bottom, L"jj");
        parms.Add(s.name, m == kNoSpacing ? 0 : m, s.caption, 2);
    }
}

const wchar_t* const kBeamSlabMovedLast[] = {L"wzcd4"};
const wchar_t* const kColumnStripMovedLast[] = {L"zwzcd1", L"zwzcd6"};

} // namespace

void CXDF_JCBiz::PrepareBeamSlabRaftParms()
{
    PrepareRaftParms(*this, kBeamSlabCopies, kBeamSlabMovedLast);
}

void CXDF_JCBiz::PrepareColumnStripRaftParms()
{
    PrepareRaftParms(*this, kColumnStripCopies, kColumnStripMovedLast);
}

int CXDF_JCBiz::CalcBeamSlabRaft()
{
    PrepareBeamSlabRaftParms();
    return CalcRaft(*this, kBeamSlab);
}

int CXDF_JCBiz::CalcColumnStripRaft()
{
    PrepareColumnStripRaftParms();
    return CalcRaft(*this, kColumnStrip);
}
