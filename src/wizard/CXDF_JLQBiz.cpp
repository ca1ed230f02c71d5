#include "wizard/CXDF_JLQBiz.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "common/CheckedInt.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_GJAnalyse.h"
#include "wizard/CXDF_RegularExp.h"
#include "wizard/ItemTable.h"
#include "wizard/LargestBarChooser.h"
#include "platform/mfc/NumberText.h"

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::RunForm;

namespace {

const wchar_t kOuterHorizontal[] = L"外侧水平钢筋";
const wchar_t kOuterVertical[] = L"外侧竖向钢筋";
const wchar_t kHorizontalMarker[] = L"expresspgj_wc";
const wchar_t kVerticalMarker[] = L"expressxgj_wc";

// Section types whose horizontal bars and ties run whatever spps says.
const int kOneLapHorizontalSections[] = {31102, 31103, 31104, 31105};
const int kTwoLapHorizontalSections[] = {31102, 31103, 31202, 31203};

// Ties by section type: the foundation storey, a single storey, any other.
struct TieRow
{
    int first, last;
    const wchar_t* script;
};
const TieRow kTieScripts[] = {
    {31101, 31101, L"剪力墙(一次搭接)\\基础层拉筋.js"},
    {31201, 31201, L"剪力墙(一次搭接)\\基础层拉筋.js"},
    {31102, 31105, L"剪力墙(一次搭接)\\单层拉筋.js"},
    {31202, 31203, L"剪力墙(一次搭接)\\单层拉筋.js"},
};
const wchar_t kOtherTieScript[] = L"剪力墙(一次搭接)\\拉筋.js";

const ItemRow kConcealedBeamBars = {L"alzj", L"暗梁纵筋", L"剪力墙(一次搭接)\\纵筋.js", ItemForm(1), RunForm::PerRow};
const ItemRow kConcealedBeamWaistBars = {L"alyj", L"暗梁腰筋", L"剪力墙(一次搭接)\\暗梁腰筋.js", ItemForm(2)};
const ItemRow kConcealedBeamTies = {L"allj", L"暗梁拉筋", L"剪力墙(一次搭接)\\暗梁拉筋.js", ItemForm(1)};
const ItemRow kOpeningBars[] = {
    {L"dkjqj", L"横向加强筋", L"剪力墙(一次搭接)\\洞口横向加强筋.js", ItemForm(1)},
    {L"dkjqj", L"纵向加强筋", L"剪力墙(一次搭接)\\洞口纵向加强筋.js", ItemForm(1)},
};
const ItemRow kOpeningBeamBars = {L"bqalzj", L"洞口补强暗梁纵筋", L"剪力墙(一次搭接)\\补强暗梁纵筋.js", ItemForm(1)};
const ItemRow kOpeningBeamStirrups = {L"bqalkj", L"洞口补强暗梁箍筋", L"剪力墙(一次搭接)\\补强暗梁箍筋.js", ItemForm(4)};
const wchar_t* const kSupportBarScripts[] = {L"剪力墙(一次搭接)\\撑筋1.js", L"剪力墙(一次搭接)\\撑筋2.js"};

// The support bars take the largest wall bar; between equal bars the later
// name wins: spj2 over spj1, zj2 over zj1, the vertical over the horizontal.
const tavrin::LargestBarStep kWallBars[] = {{L"spj1", tavrin::OnTie::TakeNew},
                                            {L"spj2", tavrin::OnTie::TakeNew},
                                            {L"zj1", tavrin::OnTie::TakeNew},
                                            {L"zj2", tavrin::OnTie::TakeNew}};

// The coupling beam's side bars: a text with "-" is spaced, any other counted.
enum CouplingCondition { kSideBarsSpaced = 1, kSideBarsCounted };

const ItemRow kCouplingBeamBars[] = {
    {L"sbj", L"上部钢筋", L"连梁\\上部钢筋1.js", ItemForm(1)},
    {L"sbj", L"上部钢筋", L"连梁\\上部钢筋2.js", ItemForm(1)},
    {L"sbj", L"上部钢筋", L"连梁\\上部钢筋3.js", ItemForm(1)},
    {L"sbj", L"上部钢筋", L"连梁\\上部钢筋4.js", ItemForm(1)},
    {L"sbj", L"上部钢筋", L"连梁\\上部钢筋5.js", ItemForm(1)},
    {L"sbj", L"上部钢筋", L"连梁\\上部钢筋6.js", ItemForm(1)},
    {L"xbj", L"下部钢筋", L"连梁\\下部钢筋1.js", ItemForm(1)},
    {L"xbj", L"下部钢筋", L"连梁\\下部钢筋2.js", ItemForm(1)},
    {L"xbj", L"下部钢筋", L"连梁\\下部钢筋3.js", ItemForm(1)},
    {L"xbj", L"下部钢筋", L"连梁\\下部钢筋4.js", ItemForm(1)},
    {L"xbj", L"下部钢筋", L"连梁\\下部钢筋5.js", ItemForm(1)},
    {L"xbj", L"下部钢筋", L"连梁\\下部钢筋6.js", ItemForm(1)},
    {L"yj", L"构造筋", L"连梁\\构造筋1.js", ItemForm(2), RunForm::PerRow, kSideBarsSpaced},
    {L"yj", L"构造筋", L"连梁\\构造筋3.js", ItemForm(2), RunForm::PerRow, kSideBarsSpaced},
    {L"yj", L"构造筋", L"连梁\\构造筋2.js", ItemForm(2), RunForm::PerRow, kSideBarsCounted},
    {L"yj", L"构造筋", L"连梁\\构造筋4.js", ItemForm(2), RunForm::PerRow, kSideBarsCounted},
    {L"yj", L"扭筋", L"连梁\\扭筋1.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"连梁\\扭筋2.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"连梁\\扭筋3.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"连梁\\扭筋4.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"连梁\\扭筋5.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"连梁\\扭筋6.js", ItemForm(2), RunForm::PerRow},
};
const ItemRow kCouplingBeamTies[] = {
    {L"lj", L"拉筋", L"连梁\\拉筋1.js", ItemForm(1)},
    {L"lj", L"拉筋", L"连梁\\拉筋2.js", ItemForm(1)},
};

using tavrin::CheckedInt;

bool InList(int value, const int (&list)[4])
{
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// A marker at "2" skips the item of that exact name.
bool SkippedByMarker(const CParms& parms, const wchar_t* marker, const CString& name, const wchar_t* outerName)
{
    const CParm* p = parms.GetParm(marker);
    return p && p->GetParmValue() == L"2" && name == outerName;
}

} // namespace

int CXDF_JLQBiz::CalcByType()
{
    switch (m_nComType) {
    case 311: return CalcWallOneLap();
    case 312: return CalcWallTwoLap();
    case 322: return CalcCouplingBeam();
    default: return 0;
    }
}

int CXDF_JLQBiz::ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int form)
{
    if (!HasRebar(code)) return 1;
    // The outer faces are whole: only the first "/" part of an inner text computes them.
    if (SkippedByMarker(m_parms, kHorizontalMarker, name, kOuterHorizontal)) return 1;
    if (SkippedByMarker(m_parms, kVerticalMarker, name, kOuterVertical)) return 1;
    return CXDF_Biz::ImpMacro_XDF(code, name, script, form);
}

int CXDF_JLQBiz::GetParmInt(const wchar_t* name) const
{
    const CParm* p = m_parms.GetParm(name);
    return p ? numbertext::Integer(p->GetParmValue(), name) : 0;
}

void CXDF_JLQBiz::PrepareWallParms()
{
    // The concealed-column widths are a formula the engine works out itself,
    // as every such length: widths below 0, of no finite number or that no
    // reader can work out would change every bar laid between the columns,
    // so the formula is named as written, never read as 0. None given is 0.
    CString widths = L"0";
    if (const CParm* axsz = m_parms.GetParm(L"axsz")) {
        const CString& formula = axsz->GetParmValue();
        widths = qvcommon::CStr(QVCommon::WorkedOutLength(formula, L"axsz", formula, true, &m_parms));
    }
    m_parms.Add(L"azzk", widths, L"暗柱总宽", 2);

    if (GetParmInt(L"WDQX") == 31135) {
        long long sum = 0;
        for (const wchar_t* name : {L"zqcd", L"yqcd", L"zaz", L"yaz", L"dkk"}) sum += GetParmInt(name);
        m_parms.Add(L"lq", CheckedInt(sum), L"", 2);
    }
    m_parms.Add(L"cnt1", L"0", L"", 2);
    m_parms.Add(L"cnt2", L"0", L"", 2);
    for (const wchar_t* name : {L"alyj", L"allj"})
        if (CParm* p = m_parms.GetParm(name)) p->SetType(1);
    m_parms.Add(L"JLQ_ISSXGJ", 0, L"是否是竖向钢筋", 2);
}

double CXDF_JLQBiz::GetPartCount(const CString& part)
{
    static const CString kPattern = L"([1-9]\\d?)?[A-G]\\d+(?>.\\d+)?[-|@](\\d+)";
    CStringArray groups;
    if (!CQvRegex::getValue(kPattern, CXDF_RegularExp::WithoutLooseBlanks(part), groups)) return 0.0;
    const CString& count = groups.GetAt(0);
    return count.IsEmpty() ? 1.0 : numbertext::Number(count);
}

int CXDF_JLQBiz::IsCountlessSpec(CString part)
{
    static const CString kPattern = L"[A-G]\\d+(?>.\\d+)?[-|@](\\d+)";
    return CQvRegex::checkValue(kPattern, CXDF_RegularExp::WithoutLooseBlanks(part), 0);
}

CString CXDF_JLQBiz::GetSupportBarCode(CParms* parms)
{
    CParms none;
    return tavrin::ChooseLargestBar(parms ? *parms : none, kWallBars);
}

template <class Body>
void CXDF_JLQBiz::ForEachPart(const wchar_t* code, const wchar_t* marker, double startRows, Body&& body)
{
    // The one reading of the text: the parts, their counts and what the
    // runs are handed all come from it without its loose blanks.
    CStringArray parts;
    QVCommon::Split(CXDF_RegularExp::WithoutLooseBlanks(GetParmValue(code)), L"/", parts);
    const int count = static_cast<int>(parts.GetSize());
    for (int i = 0; i < count; ++i) {
        const CString& part = parts.GetAt(i);
        m_parms.SetValue(code, part);
        if (CParm* rows = m_parms.GetParm(L"ps")) {
            // A single part without a count keeps the rows the component gives.
            // The part is counted as its items read it: upper-cased.
            CString upper(part);
            upper.MakeUpper();
            const int value = count == 1 && IsCountlessSpec(upper) ? CheckedInt(startRows)
                                                                   : CheckedInt(GetPartCount(upper) + 1.0);
            rows->SetParmValue(value);
        }
        // Set in place, so the scripts and the skips read the same value.
        SetOrAddParm(marker, i == 0 ? L"1" : L"2", L"", 1);
        body();
    }
}

int CXDF_JLQBiz::CalcWallOneLap()
{
    return CalcWall(kOneLapHorizontalSections, &CXDF_JLQBiz::CalcVerticalBarsOneLap, &CXDF_JLQBiz::CalcDowelsOneLap);
}

int CXDF_JLQBiz::CalcWallTwoLap()
{
    return CalcWall(kTwoLapHorizontalSections, &CXDF_JLQBiz::CalcVerticalBarsTwoLap, &CXDF_JLQBiz::CalcDowelsTwoLap);
}

int CXDF_JLQBiz::CalcWall(const int (&horizontalSections)[4], void (CXDF_JLQBiz::*vertical)(),
                          void (CXDF_JLQBiz::*dowels)())
{
    PrepareWallParms();
    const int section = GetParmInt(L"PMLX");
    // An absent spps is no "0" either: the horizontal bars then run.
    const bool horizontal = GetParmValue(L"spps") != L"0" || InList(section, horizontalSections);
    const double startRows = numbertext::Number(GetParmValue(L"ps"), L"ps");

    ForEachPart(L"spj2", kHorizontalMarker, startRows, [&] {
        if (horizontal) CalcHorizontalBars();
    });
    ForEachPart(L"zj2", kVerticalMarker, startRows, [&] { (this->*vertical)(); });
    (this->*dowels)();

    if (m_parms.GetParm(L"lj") && horizontal) {
        const wchar_t* script = kOtherTieScript;
        for (const TieRow& row : kTieScripts)
            if (section >= row.first && section <= row.last) {
                script = row.script;
                break;
            }
        ImpMacroOfForm(L"lj", L"拉筋", script, ItemForm(6));
    }

    // The concealed beam, under a positive height only.
    const CString height = GetParmValue(L"alg");
    if (QVCommon::IsNumeric(height) && numbertext::Integer(height, L"alg") > 0) {
        if (m_parms.GetParm(L"alkj")) {
            CXDF_GJAnalyse stirrups(this);
            CStringArray names;
            names.Add(L"sbj");
            names.Add(L"xbj");
            stirrups.AnalyseWallConcealedBeam(names);
            stirrups.ReportReading(L"alkj");
        }
        if (m_parms.GetParm(L"alzj")) tavrin::RunItem(*this, kConcealedBeamBars);
        if (m_parms.GetParm(L"alyj")) tavrin::RunItem(*this, kConcealedBeamWaistBars);
        if (m_parms.GetParm(L"allj")) {
            m_parms.Add(L"yjgs", GetRebarSpecValue(L"alyj", L"GJSL"), L"腰筋根数", 2);
            tavrin::RunItem(*this, kConcealedBeamTies);
        }
    }

    if (GetParmValue(L"WDQX") == L"31135") tavrin::RunItems(*this, kOpeningBars);
    if (m_parms.GetParm(L"bqalzj")) tavrin::RunItem(*this, kOpeningBeamBars);
    if (m_parms.GetParm(L"bqalkj")) {
        m_parms.Add(L"D", std::max(0, GetRebarDiameter(L"bqalzj")), L"箍筋计算用大D", 2);
        tavrin::RunItem(*this, kOpeningBeamStirrups);
    }

    // The component's whole texts decide, not the last parts left in the working list.
    const CString support = GetSupportBarCode(m_pComParms);
    for (const wchar_t* script : kSupportBarScripts) ImpMacroOfForm(support, L"撑筋", script, ItemForm(1));
    return 1;
}

void CXDF_JLQBiz::PrepareCouplingBeamParms()
{
    // Later parameters of the name do not matter: the rows go to this one.
    CParm* rows = m_parms.Add(L"ps", L"1", L"排数", 2);

    CParms side;
    CXDF_RegularExp::ParseFirstByForm(ItemForm(2), GetParmValue(L"yj"), &side);
    const CString count = side.GetValue(L"GJSL");
    const CString spacing = side.GetValue(L"jj");
    long long value = numbertext::Integer(count, L"GJSL");
    const int step = numbertext::Integer(spacing, L"jj");
    if (count == L"1" && spacing != L"0" && step != 0) {
        // One bar per spacing over the height, less one; a height missing or
        // under the spacing gives no row rather than minus one.
        value = std::max(0LL, static_cast<long long>(GetParmInt(L"h")) / step - 1);
    }
    if (rows) rows->SetParmValue(CheckedInt(value));

    const int d = std::max({0, GetRebarDiameter(L"sbj"), GetRebarDiameter(L"xbj")});
    m_parms.Add(L"D", d, L"箍筋计算用大D", 2);
}

int CXDF_JLQBiz::CalcCouplingBeam()
{
    PrepareCouplingBeamParms();
    const bool spaced = GetParmValue(L"yj").Find(L'-') >= 0;
    tavrin::RunItems(*this, kCouplingBeamBars, [spaced](int condition) {
        return condition == kSideBarsSpaced ? spaced : !spaced;
    });
    {
        CXDF_GJAnalyse stirrups(this);
        stirrups.AnalyseCouplingBeam();
        stirrups.ReportReading(L"kj");
    }
    tavrin::RunItems(*this, kCouplingBeamTies);
    return 1;
}
