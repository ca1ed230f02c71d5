// Strip footings (511, 512) and pad footings: isolated (521), cup (522) and
// twin-column (523). Each bar is tried against every candidate script of its
// junction or size cases; the scripts decide which applies.
#include "wizard/CXDF_JCBiz.h"
#include "wizard/ItemTable.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::kSpaced;
using tavrin::RunForm;

#define STRIP_WITH_BEAM L"条基\\有梁式条基\\"
#define STRIP_BEAMLESS L"条基\\无梁式条基\\"
#define BEAMLESS_MEETS_PAD L"条基\\无梁式条基与独立基础相交\\"
#define BEAM_MEETS_PAD L"条基\\有梁式条基与独立基础相交\\"

// Both strip footings try their main and distribution bars against the
// junction cases in their own folder, and their main bars against a beamless
// footing meeting isolated footings.
const ItemRow kStripMainBars[] = {
    {L"zj", L"主筋", L"L型条基\\条基主筋.js", ItemForm(1)},
    {L"zj", L"主筋", L"L型支座\\条基主筋.js", ItemForm(1)},
    {L"zj", L"主筋", L"T型条基\\条基主筋.js", ItemForm(1)},
    {L"zj", L"主筋", L"T型支座\\条基主筋.js", ItemForm(1)},
    {L"zj", L"主筋", L"一端L，一端T\\条基主筋.js", ItemForm(1)},
    {L"zj", L"主筋", L"条基主筋.js", ItemForm(1)},
};
const ItemRow kMainBarsMeetingPads[] = {
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"端支座为独立基础时一端有支座\\主筋.js", ItemForm(1)},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交L型两端支座\\主筋.js", ItemForm(1)},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\主筋.js", ItemForm(1)},
};
const ItemRow kStripDistributionBars[] = {
    {L"fbj", L"分布筋", L"L型条基\\条基分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"L型支座\\条基分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"T型条基\\条基分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"T型支座\\条基分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"一端L，一端T\\条基分布筋.js", ItemForm(1)},
};

// The further distribution bars of each kind, in the order each tries them:
// the beamless footing also tries those of a beam footing meeting isolated
// footings.
const ItemRow kBeamDistributionBars[] = {
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", STRIP_WITH_BEAM L"条基分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", ItemForm(1)},
};
const ItemRow kBeamlessDistributionBars[] = {
    {L"fbj", L"分布筋", STRIP_BEAMLESS L"条基分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", ItemForm(1)},
};

// The beam of the footing with a beam: top and bottom bars per row, the
// stirrups, side bars per row (form 2 lets a text carry its N or G prefix), ties.
const ItemRow kStripBeamBars[] = {
    {L"sbj", L"上部筋", STRIP_WITH_BEAM L"T型条基\\上部筋.js", ItemForm(1), RunForm::PerRow},
    {L"sbj", L"上部筋", STRIP_WITH_BEAM L"T型支座\\上部筋.js", ItemForm(1), RunForm::PerRow},
    {L"sbj", L"上部筋", STRIP_WITH_BEAM L"上部筋.js", ItemForm(1), RunForm::PerRow},
    {L"sbj", L"上部筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\上部筋.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", STRIP_WITH_BEAM L"T型条基\\下部筋.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", STRIP_WITH_BEAM L"T型支座\\下部筋.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", STRIP_WITH_BEAM L"下部筋.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\下部筋.js", ItemForm(1), RunForm::PerRow},
    {CXDF_JCBiz::kStirrupStep, L"箍筋", L"", ItemForm(0)},
    {L"yj", L"构造筋", STRIP_WITH_BEAM L"T型条基\\构造筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"构造筋", STRIP_WITH_BEAM L"T型支座\\构造筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"构造筋", STRIP_WITH_BEAM L"构造筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"构造筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\构造筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", STRIP_WITH_BEAM L"T型条基\\扭筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", STRIP_WITH_BEAM L"T型支座\\扭筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", STRIP_WITH_BEAM L"扭筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\扭筋.js", ItemForm(2), RunForm::PerRow},
    {L"lj", L"拉筋", STRIP_WITH_BEAM L"T型条基\\拉筋.js", ItemForm(1)},
    {L"lj", L"拉筋", STRIP_WITH_BEAM L"T型支座\\拉筋.js", ItemForm(1)},
    {L"lj", L"拉筋", STRIP_WITH_BEAM L"拉筋.js", ItemForm(1)},
    {L"lj", L"拉筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\拉筋.js", ItemForm(1)},
};

// The footing's main and distribution bars; folder ends with a backslash.
template <size_t N>
void RunStripBars(CXDF_JCBiz& biz, const wchar_t* folder, const ItemRow (&furtherDistribution)[N])
{
    biz.RunFoundationItems(kStripMainBars, folder);
    biz.RunFoundationItems(kMainBarsMeetingPads);
    biz.RunFoundationItems(kStripDistributionBars, folder);
    biz.RunFoundationItems(furtherDistribution);
}

const ItemRow kIsolatedFooting[] = {
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋1.js", kSpaced},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋2.js", kSpaced},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋3.js", kSpaced},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋4.js", kSpaced},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋5.js", kSpaced},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋6.js", kSpaced},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋1.js", kSpaced},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋2.js", kSpaced},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋3.js", kSpaced},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋4.js", kSpaced},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋5.js", kSpaced},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋6.js", kSpaced},
};

const ItemRow kCupFooting[] = {
    {L"jchj", L"基础横筋", L"杯形基础\\基础横筋.js", kSpaced},
    {L"jczj", L"基础纵筋", L"杯形基础\\基础纵筋.js", kSpaced},
    {L"bbjqj", L"加强钢筋", L"杯形基础\\横向杯壁加强钢筋.js", ItemForm(1)},
    {L"bbjqj", L"加强钢筋", L"杯形基础\\纵向杯壁加强钢筋.js", ItemForm(1)},
    {L"bkkj", L"箍筋", L"杯形基础\\杯口外箍筋.js", ItemForm(1)},
    {L"bkkj", L"箍筋", L"杯形基础\\杯口内箍筋1.js", ItemForm(1)},
    {L"bkkj", L"箍筋", L"杯形基础\\杯口内箍筋2.js", ItemForm(1)},
};

#define TWIN L"双柱普通独立基础\\"
const ItemRow kTwinColumnFooting[] = {
    {L"jczj", L"基础纵筋", TWIN L"底部纵向配筋.js", kSpaced},
    {L"jchj", L"基础横筋", TWIN L"底部横向配筋.js", kSpaced},
    {L"dbpj", L"顶部柱间纵向配筋", TWIN L"顶部柱间纵向配筋1.js", ItemForm(1)},
    {L"dbpj", L"顶部柱间纵向配筋", TWIN L"顶部柱间纵向配筋2.js", ItemForm(1)},
    {L"fbj", L"分布筋", TWIN L"分布筋.js", kSpaced},
    {L"jczj", L"基础底板短向配筋", TWIN L"底部短向配筋.js", kSpaced},
    {L"jchj", L"基础底板长向配筋", TWIN L"底部长向配筋.js", kSpaced},
    {L"szj", L"基础梁顶部纵筋", TWIN L"基础梁顶部钢筋.js", ItemForm(1), RunForm::PerRow},
    {L"xzj", L"基础梁底部纵筋", TWIN L"基础梁底部钢筋.js", ItemForm(1), RunForm::PerRow},
    {L"cmzj", L"基础梁侧面扭筋", TWIN L"扭筋.js", ItemForm(2), RunForm::Plain, CXDF_JCBiz::kSideBarsTorsion},
    {L"cmzj", L"基础梁侧面纵筋", TWIN L"基础梁侧面纵筋.js", ItemForm(2), RunForm::Plain, CXDF_JCBiz::kSideBarsPlain},
    {CXDF_JCBiz::kSideBarCountStep, L"梁侧面纵筋根数", L"", ItemForm(0), RunForm::Plain, CXDF_JCBiz::kSideBarsCounted},
    {L"lj", L"基础梁拉筋", TWIN L"基础梁拉筋.js", ItemForm(1), RunForm::Plain, CXDF_JCBiz::kSideBarsCounted},
    {CXDF_JCBiz::kStirrupStep, L"基础梁箍筋", L"", ItemForm(0)},
};
#undef TWIN

} // namespace

void CXDF_JCBiz::PrepareStripFootingParms()
{
    CString rows = GetRebarSpecValue(L"yj", L"GJSL");
    if (rows.IsEmpty()) rows = L"0";
    m_parms.Add(L"ps", rows, L"排数", 2);
    int d = 0;
    const int top = GetRebarDiameter(L"sbj");
    if (top >= 0) d = top;
    const int bottom = GetRebarDiameter(L"xbj");
    if (bottom >= d) d = bottom;
    m_parms.Add(L"D", d, L"箍筋计算用大D", 2);
}

int CXDF_JCBiz::CalcStripFootingWithBeam()
{
    PrepareStripFootingParms();
    RunStripBars(*this, STRIP_WITH_BEAM, kBeamDistributionBars);
    return RunFoundationItems(kStripBeamBars, nullptr, CString(), &CXDF_JCBiz::RunStripFootingStirrups);
}

int CXDF_JCBiz::CalcBeamlessStripFooting()
{
    RunStripBars(*this, STRIP_BEAMLESS, kBeamlessDistributionBars);
    return 1;
}

int CXDF_JCBiz::CalcIsolatedFooting()
{
    return RunFoundationItems(kIsolatedFooting);
}

void CXDF_JCBiz::PrepareCupFootingParms()
{
    const int d = GetRebarDiameter(L"bbjqj");
    m_parms.Add(L"D", d < 0 ? 0 : d, L"箍筋计算用大D", 2);
}

int CXDF_JCBiz::CalcCupFooting()
{
    PrepareCupFootingParms();
    return RunFoundationItems(kCupFooting);
}

int CXDF_JCBiz::CalcTwinColumnFooting()
{
    return RunFoundationItems(kTwinColumnFooting, nullptr, CString(), &CXDF_JCBiz::RunTwinFootingStirrups);
}

#undef STRIP_WITH_BEAM
#undef STRIP_BEAMLESS
#undef BEAMLESS_MEETS_PAD
#undef BEAM_MEETS_PAD
