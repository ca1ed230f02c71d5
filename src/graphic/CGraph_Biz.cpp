#include "graphic/CGraph_Biz.h"

#include <memory>

#include "frame/CBizDataAccess.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CVectorParmsTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_CellRegularExp.h"
#include "wizard/CXDF_RegularExp.h"
#include "graphic/GraphItemTable.h"
#include "wizard/ItemTable.h"
#include "platform/mfc/NumberText.h"

using namespace tavrin::graph;

namespace {

using tavrin::ItemForm;

const GraphItem kRingBeam[] = {
    {Op::Plus, When::Filled, Prep::None, 1, L"sbzj", L"上部纵筋", L"梁\\圈梁\\纵筋.js", ItemForm(1)},
    {Op::Plus, When::Filled, Prep::None, 2, L"xbzj", L"下部纵筋", L"梁\\圈梁\\纵筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::SideBarRows, 3, L"cmlj", L"拉筋", L"梁\\圈梁\\拉筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::None, 4, L"cmyj", L"构造筋", L"梁\\圈梁\\构造筋.js", ItemForm(2), Torsion::FirstN, L"扭筋",
     L"梁\\圈梁\\扭筋.js"},
    {Op::Item, When::RingStirrup, Prep::RingNetLength, 5, L"kj", L"箍筋", L"梁\\圈梁\\箍筋1.js", ItemForm(4)},
    {Op::InputOther, When::Always, Prep::None, 0, nullptr, L"", L"梁\\圈梁\\其他箍筋.js", ItemForm(0)},
};

const GraphItem kLintel[] = {
    {Op::Plus, When::Filled, Prep::None, 1, L"stcj", L"上通长筋", L"梁\\过梁\\上部纵筋、侧面纵筋.js", ItemForm(1)},
    {Op::Plus, When::Filled, Prep::None, 2, L"xbtcj", L"下通长筋", L"梁\\过梁\\下部纵筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::None, 3, L"cmyj", L"腰筋", L"梁\\过梁\\上部纵筋、侧面纵筋.js", ItemForm(2)},
    {Op::Stirrups, When::Filled, Prep::None, 4, L"kj", L"箍筋", nullptr, ItemForm(0)},
    {Op::Item, When::Filled, Prep::None, 5, L"cmlj", L"拉筋", L"梁\\过梁\\拉筋.js", ItemForm(1)},
    {Op::InputOther, When::Always, Prep::None, 0, nullptr, L"", L"梁\\过梁\\其他箍筋根数.js", ItemForm(0)},
};

// The coupling beam's anchorage texts run between its side bars and its stirrups.
const GraphItem kCouplingBars[] = {
    {Op::Rows, When::Filled, Prep::None, 1, L"stcj", L"上部纵筋", L"梁\\连梁\\上部纵筋.js", ItemForm(1)},
    {Op::Rows, When::Filled, Prep::None, 2, L"xbtcj", L"下部纵筋", L"梁\\连梁\\下部纵筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::None, 3, L"cmyj", L"腰筋", L"梁\\连梁\\侧面纵筋.js", ItemForm(2), Torsion::FirstN, L"扭筋"},
};
const GraphItem kCouplingStirrups[] = {
    {Op::Stirrups, When::Filled, Prep::None, 4, L"kj", L"箍筋", nullptr, ItemForm(0)},
    {Op::Item, When::Filled, Prep::None, 5, L"cmlj", L"拉筋", L"梁\\连梁\\拉筋.js", ItemForm(1)},
    {Op::InputOther, When::Always, Prep::None, 0, nullptr, L"", L"梁\\连梁\\其他箍筋根数.js", ItemForm(0)},
};

// Per input row of the concealed beam; the side-bar count joins before the ties.
const GraphItem kConcealedBeam[] = {
    {Op::Item, When::Filled, Prep::None, 0, L"stcj", L"上部纵筋", L"梁\\暗梁\\上部纵筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::None, 0, L"xbtcj", L"下部纵筋", L"梁\\暗梁\\下部纵筋.js", ItemForm(1)},
    // Side bars and torsion bars may be written together ("2C12+N2C12"): each part is a bar of its own.
    {Op::Plus, When::Filled, Prep::None, 0, L"cmyj", L"腰筋", L"梁\\暗梁\\上部纵筋.js", ItemForm(2), Torsion::AnyN, L"扭筋"},
    {Op::Stirrups, When::Filled, Prep::None, 0, L"kj", L"箍筋", nullptr, ItemForm(0)},
    {Op::Item, When::Filled, Prep::SideBarCount, 0, L"cmlj", L"拉筋", L"梁\\暗梁\\拉筋.js", ItemForm(1)},
};

} // namespace


int CGraph_Biz::CalcByType()
{
    switch (m_nComType) {
    case 141: CalcRingBeam(); break;
    case 142: CalcLintel(); break;
    case 146: CalcCornerBars(); break;
    case 147: CalcCouplingBeam(); break;
    case 148: CalcConcealedBeam(); break;
    case 421:
    case 811: CalcOpening(); break;
    default: break;
    }
    return 1;
}

int CGraph_Biz::CalcRingBeam()
{
    m_parms.Remove(L"qtgj");
    for (const wchar_t* name : {L"gzjmg", L"zjwzcd", L"zjmgz"}) ConvertMathNames(name);
    RunTable(*this, kRingBeam);
    return 1;
}

int CGraph_Biz::CalcLintel()
{
    AddLargerDiameterD();
    if (CParm* p = m_parms.GetParm(L"dbg")) p->SetType(1);
    m_parms.Remove(L"qtgj");
    if (CParm* p = m_parms.GetParm(L"GMGZHU")) {
        CString value = p->GetParmValue();
        qvcommon::ReplaceWholeName(value, L"La", L"MGZ");
        p->SetParmValue(value);
        m_parms.MoveParmToLast(L"GMGZHU");
    }
    RunTable(*this, kLintel);
    return 1;
}

int CGraph_Biz::CalcCornerBars()
{
    RunCornerBars(*this);
    return 1;
}

int CGraph_Biz::CalcCouplingBeam()
{
    PrepareCouplingBeamParms();
    m_parms.Remove(L"qtgj");
    if (CParm* p = m_parms.GetParm(L"mg")) {
        CString value = p->GetParmValue();
        for (const wchar_t* lap : {L"LaE(La)", L"LaE", L"La"}) qvcommon::ReplaceWholeName(value, lap, L"MGZ");
        for (const wchar_t* lap : {L"LlE(Ll)", L"LlE", L"Ll"}) qvcommon::ReplaceWholeName(value, lap, L"DJ");
        p->SetParmValue(value);
        m_parms.MoveParmToLast(L"mg");
    }
    if (CParm* p = m_parms.GetParm(L"cmjmg")) {
        CString value = p->GetParmValue();
        qvcommon::ReplaceWholeName(value, L"LaE", L"MGZ");
        p->SetParmValue(value);
        m_parms.MoveParmToLast(L"cmjmg");
    }
    RunTable(*this, kCouplingBars);
    AddCouplingAnchorageTexts();
    RunTable(*this, kCouplingStirrups);
    return 1;
}

void CGraph_Biz::AddCouplingAnchorageTexts()
{
    const CString mg = GetParmValue(L"mg");
    if (mg.IsEmpty()) {
        // Both captioned "上锚固", as the host reads them.
        m_parms.Add(L"mg1", 0, L"上锚固", 2);
        m_parms.Add(L"mg2", 0, L"上锚固", 2);
        return;
    }
    if (mg.Find(L"MGZ") < 0 && mg.Find(L"DJ") < 0) return;
    struct Side
    {
        const wchar_t* parm;
        const wchar_t* code;
        const wchar_t* name;
    };
    for (const Side& side : {Side{L"mg1", L"stcj", L"上部纵筋"}, Side{L"mg2", L"xbtcj", L"下部纵筋"}}) {
        double anchorage = 0, lap = 0;
        GetMaxAnchorageAndLap(side.code, side.name, anchorage, lap, ItemForm(1), mg.Find(L"DJ") >= 0);
        CString a, b, text = mg;
        a.Format(L"%f", anchorage);
        b.Format(L"%f", lap);
        qvcommon::ReplaceWholeName(text, L"MGZ", a);
        qvcommon::ReplaceWholeName(text, L"DJ", b);
        m_parms.Add(side.parm, text, L"上锚固", 2);
    }
}

int CGraph_Biz::CalcConcealedBeam()
{
    AddLargerDiameterD();
    CString other;
    if (const CParm* p = m_parms.GetParm(L"qtgj")) {
        other = p->GetParmValue();
        m_parms.Remove(L"qtgj");
    }
    if (CParm* p = m_parms.GetParm(L"dbjjs")) {
        const CString code = p->GetParmValue();
        p->SetParmValue(code == L"11201" ? L"1" : code == L"11202" ? L"2" : L"3");
        if (code == L"11202") ReadConcealedBendLength();
    }
    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        m_parms.Remove(L"dbg");
        AddConcealedRowParms(*this, *m_pInputDataSet, r, true);
        RunTable(*this, kConcealedBeam);
    }
    CalcOtherRebar(other, L"梁\\暗梁\\其他箍筋根数.js", L"");
    return 1;
}

void CGraph_Biz::ReadConcealedBendLength()
{
    CString bend;
    auto table = std::make_unique<CVectorParmsTable>();
    table->InitFieldStr();
    // Loaded as the host saved it; flag 1 reads the same as 0 here.
    const CParm* p = m_parms.GetParm(L"dbjjs");
    if (table->LoadDataSetXMLBuf(p->GetInvalidMsg(), 1) && table->GetRowCount() >= 1 &&
        table->GetColNum(L"parmvalue") >= 0)
        bend = table->GetAsString(L"parmvalue", 1);
    m_parms.Add(L"wzcd", bend, L"弯折长度", 2);
}

int CGraph_Biz::CalcOpening()
{
    if (!m_pInputDataSet || m_pInputDataSet->GetRowCount() == 0) return 0;
    QVCommon::BeginClock(41, CString());
    m_parms.Remove(L"dkjj");
    m_parms.Remove(L"bdjqj");
    // The opening script lies at the root of the method folder.
    CalcInputOtherRebar(L"洞口加强筋根数.js", L"");
    QVCommon::EndClock(41);
    return 1;
}

int CGraph_Biz::ImpMacroToResultSet(CParms& parms, const CString& script, const CString& name)
{
    return RunScriptToRow(parms, script, name, false);
}

void CGraph_Biz::AddLargerDiameterD()
{
    tavrin::graph::AddLargerDiameterD(*this);
}

void CGraph_Biz::PrepareCouplingBeamParms()
{
    AddLargerDiameterD();
    CParm* ps = m_parms.Add(L"ps", L"1", L"排数", 2);
    CParms side;
    CXDF_RegularExp::ParseFirstByForm(ItemForm(2), GetParmValue(L"cmyj"), &side);
    const CString count = side.GetValue(L"GJSL");
    const CString spacing = side.GetValue(L"jj");
    // A spacing that reads as 0 ("00", "0.5", "abc") would divide by zero:
    // such a side bar counts its rows as written.
    const int step = numbertext::Integer(spacing, L"jj");
    int rows = numbertext::Integer(count, L"GJSL");
    if (count == L"1" && spacing != L"0" && step != 0) rows = numbertext::Integer(GetParmValue(L"h"), L"h") / step - 1;
    ps->SetParmValue(IntText(rows));
}

void CGraph_Biz::ConvertMathNames(const CString& name)
{
    CParm* p = m_parms.GetParm(name);
    if (!p) return;
    // Not idempotent: "Math.max" becomes "Math.Math.max", as stored texts expect.
    CString value = p->GetParmValue();
    value.Replace(L"max", L"Math.max");
    value.Replace(L"min", L"Math.min");
    p->SetParmValue(value);
    m_parms.MoveParmToLast(name);
}

void CGraph_Biz::GetMaxAnchorageAndLap(const CString& code, const CString& name, double& maxMGZ, double& maxDJ,
                                       tavrin::ItemForm form, bool lapNeeded)
{
    CParms copy(m_parms);
    const CParm* bar = m_parms.GetParm(code);
    if (!bar) return;
    const CString text = bar->GetParmValue();
    CXDF_CellRegularExp cells;
    const int rows = cells.GetRowCount(text);
    for (int r = 1; r <= rows; ++r) {
        CStringArray items;
        cells.GetRowItems(text, r, items);
        for (INT_PTR i = 0; i < items.GetSize(); ++i) {
            ParseRebarSpec(copy, items[i], name, form);
            const CString anchorage = CalcMGZ(items[i]);
            if (numbertext::Integer(anchorage, L"MGZ") >= maxMGZ) maxMGZ = numbertext::Number(anchorage, L"MGZ");
            if (!lapNeeded) continue;
            const CString lapText = CGetTZSheet::GetDJZ(copy);
            const int d = numbertext::Integer(copy.GetValue(L"d"), L"d");
            const int star = lapText.Find(L'*');
            // The lap is the number before its first "*" times d. A lap
            // written otherwise ("max(48*d,300)") gives no such number: it
            // stops the component, named as written, rather than read as 0.
            double factor = 0;
            if (star >= 0 && !numbertext::ReadWhole(lapText.Left(star), factor)) factor = numbertext::Number(lapText, L"DJ");
            const double lap = factor * d;
            if (lap >= maxDJ) maxDJ = lap;
        }
    }
}
