// The foundation handler: its dispatch by type code, the walk of a flow's item
// rows and the operations several foundation flows share. The flows live in
// files of their own (pile caps, the others).
#include "wizard/CXDF_JCBiz.h"

#include "frame/CBizDataAccess.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_GJAnalyse.h"
#include "wizard/LargestBarChooser.h"

namespace {

using tavrin::LargestBarStep;
using tavrin::OnTie;

// Exact type code to flow; 536 and 538 share the standard pile cap. Codes of
// the family that are not here (513, 524, 537, 571, ...) compute nothing.
struct FlowRow
{
    int code;
    int (CXDF_JCBiz::*flow)();
};

const FlowRow kFlows[] = {
    {511, &CXDF_JCBiz::CalcStripFootingWithBeam},
    {512, &CXDF_JCBiz::CalcBeamlessStripFooting},
    {521, &CXDF_JCBiz::CalcIsolatedFooting},
    {522, &CXDF_JCBiz::CalcCupFooting},
    {523, &CXDF_JCBiz::CalcTwinColumnFooting},
    {531, &CXDF_JCBiz::CalcRectPileCap},
    {532, &CXDF_JCBiz::CalcThreePileCap},
    {533, &CXDF_JCBiz::CalcFivePileCap},
    {534, &CXDF_JCBiz::CalcHexPileCap},
    {535, &CXDF_JCBiz::CalcOctPileCap},
    {536, &CXDF_JCBiz::CalcStdPileCap},
    {538, &CXDF_JCBiz::CalcStdPileCap},
    {541, &CXDF_JCBiz::CalcCastPileWallMainBars},
    {542, &CXDF_JCBiz::CalcCastPileWallLongBars},
    {551, &CXDF_JCBiz::CalcWholePrecastPile},
    {552, &CXDF_JCBiz::CalcSplicedPrecastPile},
    {561, &CXDF_JCBiz::CalcBeamSlabRaft},
    {562, &CXDF_JCBiz::CalcColumnStripRaft},
    {581, &CXDF_JCBiz::CalcSumpPit},
    {582, &CXDF_JCBiz::CalcPostCastStrip},
    {583, &CXDF_JCBiz::CalcLiftPitFoundation},
};

// Support bars (撑筋) are cut from the largest bar of the foundation's mesh
// bars; between equal bars the earlier name of each list stays.
const LargestBarStep kRectCapSupportBars[] = {
    {L"sspj", OnTie::KeepCurrent}, {L"scxj", OnTie::KeepCurrent}, {L"xczj", OnTie::KeepCurrent},
    {L"xspj", OnTie::KeepCurrent}, {L"zspj", OnTie::KeepCurrent},
};
const LargestBarStep kPolygonCapSupportBars[] = {
    {L"zfbjlow", OnTie::KeepCurrent}, {L"hfbjlow", OnTie::KeepCurrent},
    {L"hfbjhigh", OnTie::KeepCurrent}, {L"zfbjhigh", OnTie::KeepCurrent},
};
const LargestBarStep kRaftSupportBars[] = {
    {L"txxgtj", OnTie::KeepCurrent}, {L"tyxgtj", OnTie::KeepCurrent},
    {L"dyxgtj", OnTie::KeepCurrent}, {L"dxxgtj", OnTie::KeepCurrent},
};

CString ChooseFrom(CParms* list, const LargestBarStep* steps, size_t count)
{
    // Without a list no bar is larger than another: the first name stands.
    if (!list) return steps[0].name;
    return tavrin::ChooseLargestBar(*list, steps, count);
}

} // namespace

const wchar_t CXDF_JCBiz::kSupportBarCode[] = L"(support-bar code)";
const wchar_t CXDF_JCBiz::kStirrupStep[] = L"(stirrups)";
const wchar_t CXDF_JCBiz::kSideBarCountStep[] = L"(side-bar count)";

CXDF_JCBiz::CXDF_JCBiz() = default;

CXDF_JCBiz::~CXDF_JCBiz() = default;

int CXDF_JCBiz::CalcByType()
{
    for (const FlowRow& row : kFlows)
        if (row.code == m_nComType) return (this->*row.flow)();
    return 0;
}

int CXDF_JCBiz::ConditionHolds(int condition) const
{
    const bool graphic = m_pDataAccess && m_pDataAccess->GetCalMode() == 2;
    switch (condition) {
    case kAlways: return 1;
    case kComponentMethod: return !graphic;
    case kGraphicMethod: return graphic;
    // The graphic arrangement is read from the working parameters; absent counts as "".
    case kGraphicAutoCJ: return graphic && GetParmValue(L"CJGFJS") == L"1";
    case kGraphicManualCJ: return graphic && GetParmValue(L"CJGFJS") == L"2";
    case kWaistBarsGiven: {
        const CString yj = GetParmValue(L"yj");
        return !yj.IsEmpty() && yj != L"0";
    }
    case kSideBarsTorsion: return GetParmValue(L"cmzj").Find(L'N') >= 0;
    case kSideBarsPlain: return GetParmValue(L"cmzj").Find(L'N') < 0;
    case kSideBarsCounted: {
        // Reads the bar's count field only.
        const CString count = const_cast<CXDF_JCBiz*>(this)->GetRebarSpecValue(L"cmzj", L"GJSL");
        return !count.IsEmpty() && count != L"0";
    }
    // The lift pit reads its arrangements in either method; absent counts as "".
    case kWallAutoCJ: return GetParmValue(L"QCJGFJS") == L"1";
    case kSlabAutoCJ: return GetParmValue(L"CJGFJS") == L"1";
    case kSlabManualCJ: return GetParmValue(L"CJGFJS") == L"2";
    default: return 0;
    }
}

int CXDF_JCBiz::RunFoundationItems(const tavrin::ItemRow* rows, size_t count, const wchar_t* folder,
                                   const CString& supportBarCode, int (CXDF_JCBiz::*stirrups)())
{
    CString script;
    for (size_t i = 0; i < count; ++i) {
        const tavrin::ItemRow& row = rows[i];
        if (row.condition != kAlways && !ConditionHolds(row.condition)) continue;
        if (row.code == kStirrupStep) {
            if (stirrups) (this->*stirrups)();
            continue;
        }
        if (row.code == kSideBarCountStep) {
            // The tie scripts space the ties by the side bars they hold.
            m_parms.Add(L"zjgs", GetRebarSpecValue(L"cmzj", L"GJSL"), L"梁侧面纵筋根数", 2);
            continue;
        }
        tavrin::ItemRow item = row;
        if (row.code == kSupportBarCode) item.code = supportBarCode.GetString();
        if (folder) {
            script = folder;
            script += row.script;
            item.script = script.GetString();
        }
        if (item.run == kEachPlusPart)
            ImpMacroEachPlusPart(item.code, item.name, item.script);
        else
            tavrin::RunItem(*this, item);
    }
    return 1;
}

CString CXDF_JCBiz::GetRectCapSupportBarCode(CParms* list)
{
    return ChooseFrom(list, kRectCapSupportBars, sizeof kRectCapSupportBars / sizeof kRectCapSupportBars[0]);
}

CString CXDF_JCBiz::GetPolygonCapSupportBarCode(CParms* list)
{
    return ChooseFrom(list, kPolygonCapSupportBars, sizeof kPolygonCapSupportBars / sizeof kPolygonCapSupportBars[0]);
}

CString CXDF_JCBiz::GetRaftSupportBarCode(CParms* list)
{
    return ChooseFrom(list, kRaftSupportBars, sizeof kRaftSupportBars / sizeof kRaftSupportBars[0]);
}

void CXDF_JCBiz::ImpMacroEachPlusPart(const CString& code, const CString& name, const CString& script)
{
    CParm* parm = m_parms.GetParm(code);
    if (!parm) return;
    const CString whole = parm->GetParmValue();
    CStringArray parts;
    if (!SplitPlus(whole, parts) && HoldsBar(whole)) ReportUnreadBarText(code, whole, tavrin::ItemForm(1));
    for (int i = 0, n = static_cast<int>(parts.GetSize()); i < n; ++i) {
        m_parms.SetValue(code, parts.GetAt(i));
        ImpMacroByPlus(code, name, script);
    }
    m_parms.SetValue(code, whole);
}

int CXDF_JCBiz::RunPileCapStirrups()
{
    CXDF_GJAnalyse analysis(this);
    const int result = analysis.AnalysePileCap();
    analysis.ReportReading(L"kj");
    return result;
}

int CXDF_JCBiz::RunStripFootingStirrups()
{
    CXDF_GJAnalyse analysis(this);
    const int result = analysis.Analyse();
    analysis.ReportReading(L"gj");
    return result;
}

int CXDF_JCBiz::RunTwinFootingStirrups()
{
    CXDF_GJAnalyse analysis(this);
    CStringArray names;
    names.Add(L"szj");
    names.Add(L"xzj");
    const int result = analysis.AnalyseTwinFootingBeam(names);
    analysis.ReportReading(L"kj");
    return result;
}

int CXDF_JCBiz::RunStdCapStirrups()
{
    CXDF_GJAnalyse analysis(this);
    CStringArray names;
    names.Add(L"gj1");
    names.Add(L"gj2");
    const int result = analysis.AnalyseStdPileCapBar4(names);
    analysis.ReportReading(L"gj4");
    return result;
}
