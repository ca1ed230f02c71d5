// Strip footings (511, 512) and pad footings: isolated (521), cup (522) and
// twin-column (523). Each bar is tried against every candidate script of its
// junction or size cases; the scripts decide which applies.
#include "platform/mfc/CStringArray.h"
#include "wizard/CXDF_GJAnalyse.h"
#include "wizard/CXDF_JCBiz.h"
#include "wizard/ItemTable.h"

namespace {

using tavrin::ItemRow;
using tavrin::RunForm;

// Named conditions of the footing tables. A step row (the stirrups) is a
// condition too: asking it runs the step in its place and answers false.
enum FootingCondition
{
    kStripStirrups = 1, // the beam's stirrups through the strip-footing analysis
    kSideBarsTorsion,   // the working value of cmzj holds "N"
    kSideBarsPlain,     // it does not
    kSideBarsCounted,   // the count of cmzj is neither empty nor "0" (adds zjgs)
    kTwinBeamStirrups,  // the footing beam's stirrups
};

#define STRIP_WITH_BEAM L"条基\\有梁式条基\\"
#define STRIP_BEAMLESS L"条基\\无梁式条基\\"
#define BEAMLESS_MEETS_PAD L"条基\\无梁式条基与独立基础相交\\"
#define BEAM_MEETS_PAD L"条基\\有梁式条基与独立基础相交\\"

const ItemRow kStripWithBeam[] = {
    {L"zj", L"主筋", STRIP_WITH_BEAM L"L型条基\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_WITH_BEAM L"L型支座\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_WITH_BEAM L"T型条基\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_WITH_BEAM L"T型支座\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_WITH_BEAM L"一端L，一端T\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_WITH_BEAM L"条基主筋.js", 1},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"端支座为独立基础时一端有支座\\主筋.js", 1},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交L型两端支座\\主筋.js", 1},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\主筋.js", 1},
    {L"fbj", L"分布筋", STRIP_WITH_BEAM L"L型条基\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_WITH_BEAM L"L型支座\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_WITH_BEAM L"T型条基\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_WITH_BEAM L"T型支座\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_WITH_BEAM L"一端L，一端T\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_WITH_BEAM L"条基分布筋.js", 1},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", 1},
    {L"sbj", L"上部筋", STRIP_WITH_BEAM L"T型条基\\上部筋.js", 1, RunForm::PerRow},
    {L"sbj", L"上部筋", STRIP_WITH_BEAM L"T型支座\\上部筋.js", 1, RunForm::PerRow},
    {L"sbj", L"上部筋", STRIP_WITH_BEAM L"上部筋.js", 1, RunForm::PerRow},
    {L"sbj", L"上部筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\上部筋.js", 1, RunForm::PerRow},
    {L"xbj", L"下部筋", STRIP_WITH_BEAM L"T型条基\\下部筋.js", 1, RunForm::PerRow},
    {L"xbj", L"下部筋", STRIP_WITH_BEAM L"T型支座\\下部筋.js", 1, RunForm::PerRow},
    {L"xbj", L"下部筋", STRIP_WITH_BEAM L"下部筋.js", 1, RunForm::PerRow},
    {L"xbj", L"下部筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\下部筋.js", 1, RunForm::PerRow},
    {L"gj", L"箍筋", L"", 0, RunForm::Plain, kStripStirrups},
    // Form 2 lets a side-bar text carry its N or G prefix.
    {L"yj", L"构造筋", STRIP_WITH_BEAM L"T型条基\\构造筋.js", 2, RunForm::PerRow},
    {L"yj", L"构造筋", STRIP_WITH_BEAM L"T型支座\\构造筋.js", 2, RunForm::PerRow},
    {L"yj", L"构造筋", STRIP_WITH_BEAM L"构造筋.js", 2, RunForm::PerRow},
    {L"yj", L"构造筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\构造筋.js", 2, RunForm::PerRow},
    {L"yj", L"扭筋", STRIP_WITH_BEAM L"T型条基\\扭筋.js", 2, RunForm::PerRow},
    {L"yj", L"扭筋", STRIP_WITH_BEAM L"T型支座\\扭筋.js", 2, RunForm::PerRow},
    {L"yj", L"扭筋", STRIP_WITH_BEAM L"扭筋.js", 2, RunForm::PerRow},
    {L"yj", L"扭筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\扭筋.js", 2, RunForm::PerRow},
    {L"lj", L"拉筋", STRIP_WITH_BEAM L"T型条基\\拉筋.js", 1},
    {L"lj", L"拉筋", STRIP_WITH_BEAM L"T型支座\\拉筋.js", 1},
    {L"lj", L"拉筋", STRIP_WITH_BEAM L"拉筋.js", 1},
    {L"lj", L"拉筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\拉筋.js", 1},
};

// The beamless footing also tries the distribution bars of a beam footing
// meeting an isolated footing (the last three).
const ItemRow kBeamlessStrip[] = {
    {L"zj", L"主筋", STRIP_BEAMLESS L"L型条基\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_BEAMLESS L"L型支座\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_BEAMLESS L"T型条基\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_BEAMLESS L"T型支座\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_BEAMLESS L"一端L，一端T\\条基主筋.js", 1},
    {L"zj", L"主筋", STRIP_BEAMLESS L"条基主筋.js", 1},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"端支座为独立基础时一端有支座\\主筋.js", 1},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交L型两端支座\\主筋.js", 1},
    {L"zj", L"主筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\主筋.js", 1},
    {L"fbj", L"分布筋", STRIP_BEAMLESS L"L型条基\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_BEAMLESS L"L型支座\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_BEAMLESS L"T型条基\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_BEAMLESS L"T型支座\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_BEAMLESS L"一端L，一端T\\条基分布筋.js", 1},
    {L"fbj", L"分布筋", STRIP_BEAMLESS L"条基分布筋.js", 1},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAMLESS_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"端支座为独立基础时一端有支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"条形基础与独立基础相交T型两端支座\\分布筋.js", 1},
    {L"fbj", L"分布筋", BEAM_MEETS_PAD L"支座为独立基础时两端有支座\\分布筋.js", 1},
};

#undef STRIP_WITH_BEAM
#undef STRIP_BEAMLESS
#undef BEAMLESS_MEETS_PAD
#undef BEAM_MEETS_PAD

const ItemRow kIsolatedFooting[] = {
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋1.js", 1},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋2.js", 1},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋3.js", 1},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋4.js", 1},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋5.js", 1},
    {L"jchj", L"基础横筋", L"独立基础\\基础横筋6.js", 1},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋1.js", 1},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋2.js", 1},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋3.js", 1},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋4.js", 1},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋5.js", 1},
    {L"jczj", L"基础纵筋", L"独立基础\\基础纵筋6.js", 1},
};

const ItemRow kCupFooting[] = {
    {L"jchj", L"基础横筋", L"杯形基础\\基础横筋.js", 1},
    {L"jczj", L"基础纵筋", L"杯形基础\\基础纵筋.js", 1},
    {L"bbjqj", L"加强钢筋", L"杯形基础\\横向杯壁加强钢筋.js", 1},
    {L"bbjqj", L"加强钢筋", L"杯形基础\\纵向杯壁加强钢筋.js", 1},
    {L"bkkj", L"箍筋", L"杯形基础\\杯口外箍筋.js", 1},
    {L"bkkj", L"箍筋", L"杯形基础\\杯口内箍筋1.js", 1},
    {L"bkkj", L"箍筋", L"杯形基础\\杯口内箍筋2.js", 1},
};

#define TWIN L"双柱普通独立基础\\"
const ItemRow kTwinColumnFooting[] = {
    {L"jczj", L"基础纵筋", TWIN L"底部纵向配筋.js", 1},
    {L"jchj", L"基础横筋", TWIN L"底部横向配筋.js", 1},
    {L"dbpj", L"顶部柱间纵向配筋", TWIN L"顶部柱间纵向配筋1.js", 1},
    {L"dbpj", L"顶部柱间纵向配筋", TWIN L"顶部柱间纵向配筋2.js", 1},
    {L"fbj", L"分布筋", TWIN L"分布筋.js", 1},
    {L"jczj", L"基础底板短向配筋", TWIN L"底部短向配筋.js", 1},
    {L"jchj", L"基础底板长向配筋", TWIN L"底部长向配筋.js", 1},
    {L"szj", L"基础梁顶部纵筋", TWIN L"基础梁顶部钢筋.js", 1, RunForm::PerRow},
    {L"xzj", L"基础梁底部纵筋", TWIN L"基础梁底部钢筋.js", 1, RunForm::PerRow},
    {L"cmzj", L"基础梁侧面扭筋", TWIN L"扭筋.js", 2, RunForm::Plain, kSideBarsTorsion},
    {L"cmzj", L"基础梁侧面纵筋", TWIN L"基础梁侧面纵筋.js", 2, RunForm::Plain, kSideBarsPlain},
    {L"lj", L"基础梁拉筋", TWIN L"基础梁拉筋.js", 1, RunForm::Plain, kSideBarsCounted},
    {L"kj", L"基础梁箍筋", L"", 0, RunForm::Plain, kTwinBeamStirrups},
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
    return tavrin::RunItems(*this, kStripWithBeam, [this](int condition) {
        if (condition == kStripStirrups) {
            CXDF_GJAnalyse stirrups(this);
            stirrups.Analyse();
        }
        return false;
    });
}

int CXDF_JCBiz::CalcBeamlessStripFooting()
{
    return tavrin::RunItems(*this, kBeamlessStrip);
}

int CXDF_JCBiz::CalcIsolatedFooting()
{
    return tavrin::RunItems(*this, kIsolatedFooting);
}

void CXDF_JCBiz::PrepareCupFootingParms()
{
    const int d = GetRebarDiameter(L"bbjqj");
    m_parms.Add(L"D", d < 0 ? 0 : d, L"箍筋计算用大D", 2);
}

int CXDF_JCBiz::CalcCupFooting()
{
    PrepareCupFootingParms();
    return tavrin::RunItems(*this, kCupFooting);
}

int CXDF_JCBiz::CalcTwinColumnFooting()
{
    // The torsion mark is looked for in the text as entered, before any upper-casing.
    const bool torsion = m_parms.GetValue(L"cmzj").Find(L'N') >= 0;
    return tavrin::RunItems(*this, kTwinColumnFooting, [this, torsion](int condition) {
        switch (condition) {
        case kSideBarsTorsion: return torsion;
        case kSideBarsPlain: return !torsion;
        case kSideBarsCounted: {
            const CString count = GetRebarSpecValue(L"cmzj", L"GJSL");
            if (count.IsEmpty() || count == L"0") return false;
            // The tie scripts space the ties by the side bars they hold.
            m_parms.Add(L"zjgs", count, L"梁侧面纵筋根数", 2);
            return true;
        }
        case kTwinBeamStirrups: {
            CStringArray names;
            names.Add(L"szj");
            names.Add(L"xzj");
            CXDF_GJAnalyse stirrups(this);
            stirrups.AnalyseTwinFootingBeam(names);
            return false;
        }
        default: return false;
        }
    });
}
