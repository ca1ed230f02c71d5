#include "wizard/CXDF_LianBiz.h"

#include <algorithm>

#include "platform/base/CParms.h"
#include "macro/CMacroImpManager.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_CellAnalyse.h"
#include "wizard/CXDF_GJAnalyse.h"
#include "wizard/ItemTable.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::RunForm;

// Conditions of the item tables (0: always).
enum Condition
{
    kWaistBarsGiven = 1, // the working value of yj neither empty nor "0": ties hold waist bars
    kType114Only,        // the second through-bar candidate of the folded beam 114
};

const wchar_t kBigD[] = L"箍筋计算用大D";
const wchar_t kRows[] = L"排数";

// A count or a value that holds something: neither empty nor "0".
bool Holds(const CString& text)
{
    return CXDF_Biz::HoldsBar(text);
}

// Lintel: the same eight candidates for each section type; ties and
// additional bars take the stirrup text, so they run only with stirrups.
#define LINTEL_SECTION(folder)                                                  \
    {L"szj", L"上部纵筋", L"过梁\\" folder L"\\上部纵筋.js", ItemForm(1)},               \
        {L"zxj", L"下部纵筋", L"过梁\\" folder L"\\下部纵筋.js", ItemForm(1)},           \
        {L"yzj", L"翼部纵筋", L"过梁\\" folder L"\\翼部纵筋.js", ItemForm(1)},           \
        {L"zj", L"纵筋", L"过梁\\" folder L"\\纵筋.js", ItemForm(1)},                    \
        {L"kj", L"箍筋", L"过梁\\" folder L"\\箍筋.js", ItemForm(1)},                    \
        {L"kj", L"拉筋", L"过梁\\" folder L"\\拉筋.js", ItemForm(1)},                    \
        {L"kj", L"附加筋", L"过梁\\" folder L"\\附加筋2.js", ItemForm(1)},               \
        {L"kj", L"附加筋", L"过梁\\" folder L"\\附加筋3.js", ItemForm(1)}

const ItemRow kLintelItems[] = {LINTEL_SECTION(L"剖面类型一"), LINTEL_SECTION(L"剖面类型二")};

#undef LINTEL_SECTION

const ItemRow kRingBeamItems[] = {
    {L"szj", L"上部纵筋", L"圈梁\\上部纵筋1.js", ItemForm(1)},
    {L"szj", L"上部纵筋", L"圈梁\\上部纵筋2.js", ItemForm(1)},
    {L"szj", L"上部纵筋", L"圈梁\\上部纵筋3.js", ItemForm(1)},
    {L"xzj", L"下部纵筋", L"圈梁\\下部纵筋1.js", ItemForm(1)},
    {L"xzj", L"下部纵筋", L"圈梁\\下部纵筋2.js", ItemForm(1)},
    {L"xzj", L"下部纵筋", L"圈梁\\下部纵筋3.js", ItemForm(1)},
    {L"yzj", L"翼部纵筋", L"圈梁\\翼部纵筋1.js", ItemForm(1)},
    {L"yzj", L"翼部纵筋", L"圈梁\\翼部纵筋2.js", ItemForm(1)},
    {L"yzj", L"翼部纵筋", L"圈梁\\翼部纵筋3.js", ItemForm(1)},
    {L"zzj", L"中部纵筋", L"圈梁\\中部纵筋1.js", ItemForm(1)},
    {L"zzj", L"中部纵筋", L"圈梁\\中部纵筋2.js", ItemForm(1)},
    {L"zzj", L"中部纵筋", L"圈梁\\中部纵筋3.js", ItemForm(1)},
    {L"ZZJJ", L"左转角筋", L"圈梁\\左转角筋.js", ItemForm(1)},
    {L"YZJJ", L"右转角筋", L"圈梁\\右转角筋.js", ItemForm(1)},
    // Both read every waist bar; the scripts tell structural from torsion bars by isNJ.
    {L"yj", L"构造筋", L"圈梁\\构造筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"圈梁\\扭筋.js", ItemForm(2), RunForm::PerRow},
    {L"KJ", L"箍筋", L"圈梁\\箍筋1.js", ItemForm(1)},
    {L"KJ", L"箍筋", L"圈梁\\箍筋2.js", ItemForm(1)},
    {L"KJ", L"箍筋", L"圈梁\\箍筋3.js", ItemForm(1)},
    {L"lj", L"拉筋", L"圈梁\\拉筋.js", ItemForm(1), RunForm::Plain, kWaistBarsGiven},
    {L"KJ", L"附加筋", L"圈梁\\附加筋2.js", ItemForm(1)},
    {L"KJ", L"附加筋", L"圈梁\\附加筋5.js", ItemForm(1)},
};

// Haunch bars of both notation methods.
const ItemRow kHaunchItems[] = {
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法1\\加腋纵筋1.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法1\\加腋纵筋2.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法1\\加腋纵筋3.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法1\\加腋纵筋4.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法1\\加腋纵筋5.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法2\\加腋纵筋1.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法2\\加腋纵筋2.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法2\\加腋纵筋3.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法2\\加腋纵筋4.js", ItemForm(1)},
    {L"jyzj", L"加腋纵筋", L"基础梁加腋\\标注方法2\\加腋纵筋5.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法1\\水平加腋筋1.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法1\\水平加腋筋2.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法1\\水平加腋筋3.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法1\\水平加腋筋4.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法1\\水平加腋筋5.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法1\\水平加腋筋.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋1.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋2.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋3.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋4.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋5.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋6.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋7.js", ItemForm(1)},
    {L"spjyj", L"水平加腋筋", L"基础梁加腋\\标注方法2\\水平加腋筋.js", ItemForm(1)},
};

const ItemRow kPileCapBeamItems[] = {
    {L"sbj", L"上部筋", L"承台梁\\上部钢筋.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", L"承台梁\\下部钢筋.js", ItemForm(1), RunForm::PerRow},
    {L"gzj", L"侧面纵筋", L"承台梁\\侧面纵筋.js", ItemForm(1)},
};
// Ties hold side bars inside stirrups: only with both.
const ItemRow kPileCapBeamTie = {L"lj", L"拉筋", L"承台梁\\拉筋.js", ItemForm(1)};

const ItemRow kTieBeamItems[] = {
    {L"sbj", L"上部筋", L"基础连梁\\上部筋02.js", ItemForm(1), RunForm::PerRow},
    {L"sbj", L"上部筋", L"基础连梁\\上部筋03.js", ItemForm(1), RunForm::PerRow},
    {L"sbj", L"上部筋", L"基础连梁\\上部筋0405.js", ItemForm(1), RunForm::PerRow},
    {L"sbj", L"上部筋", L"基础连梁\\上部筋06.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", L"基础连梁\\下部筋02.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", L"基础连梁\\下部筋030405.js", ItemForm(1), RunForm::PerRow},
    {L"xbj", L"下部筋", L"基础连梁\\下部筋06.js", ItemForm(1), RunForm::PerRow},
    {L"yj", L"侧面纵筋", L"基础连梁\\侧面构造筋.js", ItemForm(2)},
    {L"yj", L"侧面纵筋", L"基础连梁\\侧面构造筋02.js", ItemForm(2)},
};
const ItemRow kTieBeamTie = {L"lj", L"拉筋", L"基础连梁\\拉筋.js", ItemForm(1)};
// The pier stirrup's count part and length part are the same script.
const ItemRow kPierItems[] = {
    {L"zkj", L"柱墩箍筋", L"基础连梁\\箍筋14407.js|基础连梁\\箍筋14407.js", ItemForm(1)},
    {L"zzj", L"柱墩纵筋", L"基础连梁\\纵筋.js", ItemForm(1)},
};

// Torsion bars run as "扭筋", a name the output order does not hold: their
// rows number after the registered names.
const ItemRow kFoldedBeamItems[] = {
    {L"stcj", L"上部贯通筋", L"折梁\\上部贯通筋1.js", ItemForm(1), RunForm::PerRow},
    {L"stcj", L"上部贯通筋", L"折梁\\上部贯通筋2.js", ItemForm(1), RunForm::PerRow, kType114Only},
    {L"xpj", L"左下部钢筋", L"折梁\\左下部钢筋.js", ItemForm(1), RunForm::PerRow},
    {L"xpj", L"左下部钢筋", L"折梁\\左下部钢筋2.js", ItemForm(1), RunForm::PerRow},
    {L"xpj", L"右下部钢筋", L"折梁\\右下部钢筋.js", ItemForm(1), RunForm::PerRow},
    {L"xpj", L"右下部钢筋", L"折梁\\右下部钢筋2.js", ItemForm(1), RunForm::PerRow},
    {L"yj", L"扭筋", L"折梁\\左扭筋2.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"折梁\\左扭筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"折梁\\右扭筋2.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"折梁\\右扭筋.js", ItemForm(2), RunForm::PerRow},
    {L"dj", L"吊筋", L"折梁\\吊筋.js", ItemForm(3)},
    {L"jtj", L"角托钢筋", L"折梁\\角托钢筋.js", ItemForm(1)},
    {L"lj", L"拉筋", L"折梁\\拉筋.js", ItemForm(1), RunForm::Plain, kWaistBarsGiven},
};

// The folded beam's bar names in the order its rows are numbered.
const wchar_t* const kFoldedBeamOutputOrder[] = {
    L"上部贯通筋",       L"左支座负筋第一排", L"左支座负筋第二排", L"右支座负筋第一排",
    L"右支座负筋第二排", L"左下部钢筋",       L"右下部钢筋",       L"左扭筋",
    L"右扭筋",           L"左折构造筋第一排", L"左折构造筋第二排", L"右折构造筋第一排",
    L"右折构造筋第二排", L"角托钢筋",         L"吊筋",             L"拉筋"};

// The straight anchorage texts, each copied for the left and the right end
// with that end's support widths in place of Hc; the source then stays a text.
struct AnchorageText
{
    const wchar_t* source;
    const wchar_t* left;
    const wchar_t* leftCaption;
    int leftType;
    const wchar_t* right;
    const wchar_t* rightCaption;
};
const AnchorageText kAnchorageTexts[] = {
    {L"sbzmcd", L"sbzmcd1", L"上部直锚长度左", 4, L"sbzmcd2", L"上部直锚长度右"},
    {L"xbzmcd", L"xbzmcd1", L"下部直锚长度左", 2, L"xbzmcd2", L"下部直锚长度右"},
};

const wchar_t* const kLintelBars[] = {L"szj", L"zxj"};
const wchar_t* const kRingBeamBars[] = {L"szj", L"xzj"};
const wchar_t* const kFoldedBeamBars[] = {L"stcj", L"xpj", L"zspj", L"yspj"};

CStringArray Names(std::initializer_list<const wchar_t*> names)
{
    CStringArray out;
    for (const wchar_t* n : names) out.Add(n);
    return out;
}

} // namespace

int CXDF_LianBiz::CalcByType()
{
    struct Dispatch
    {
        int type;
        int (CXDF_LianBiz::*calc)();
    };
    static const Dispatch kDispatch[] = {
        {114, &CXDF_LianBiz::CalcFoldedBeam114},      {124, &CXDF_LianBiz::CalcFoldedBeam124},
        {133, &CXDF_LianBiz::CalcFoundationBeamHaunch}, {141, &CXDF_LianBiz::CalcRingBeam},
        {142, &CXDF_LianBiz::CalcLintel},             {143, &CXDF_LianBiz::CalcPileCapBeam},
        {144, &CXDF_LianBiz::CalcFoundationTieBeam},
    };
    for (const Dispatch& d : kDispatch)
        if (d.type == m_nComType) return (this->*d.calc)();
    return 0;
}

void CXDF_LianBiz::AddLargestDiameter(const wchar_t* const* codes, size_t count)
{
    int d = 0;
    for (size_t i = 0; i < count; ++i) d = std::max(d, GetRebarDiameter(codes[i]));
    m_parms.Add(L"D", d, kBigD, 2);
}

void CXDF_LianBiz::AddWaistBarRows()
{
    const CString rows = GetRebarSpecValue(L"yj", L"GJSL");
    m_parms.Add(L"ps", rows.IsEmpty() ? CString(L"0") : rows, kRows, 2);
}

void CXDF_LianBiz::SplitSection(const wchar_t* name, const wchar_t* width, const wchar_t* height)
{
    const CParm* section = m_parms.GetParm(name);
    if (!section) return;
    CStringArray parts;
    QVCommon::Split(section->GetParmValue(), L"*", parts);
    // "*" alone gives two empty parts: no section either.
    if (parts.GetSize() != 2 || parts[0].IsEmpty() || parts[1].IsEmpty()) return;
    const CString w = parts[0], h = parts[1];
    m_parms.Add(width, w, L"截面宽", 2);
    m_parms.Add(height, h, L"截面高", 2);
}

// ---- lintel, ring beam, haunch -------------------------------------------------

void CXDF_LianBiz::PrepareLintel()
{
    AddLargestDiameter(kLintelBars, 2);
}

int CXDF_LianBiz::CalcLintel()
{
    PrepareLintel();
    return tavrin::RunItems(*this, kLintelItems);
}

void CXDF_LianBiz::PrepareRingBeam()
{
    AddWaistBarRows();
    AddLargestDiameter(kRingBeamBars, 2);
}

int CXDF_LianBiz::CalcRingBeam()
{
    PrepareRingBeam();
    return tavrin::RunItems(*this, kRingBeamItems, [this](int) { return HasRebar(L"yj") == 1; });
}

void CXDF_LianBiz::PrepareHaunchSection()
{
    SplitSection(L"zjm", L"jmk", L"jmg");
}

int CXDF_LianBiz::CalcFoundationBeamHaunch()
{
    PrepareHaunchSection();
    return tavrin::RunItems(*this, kHaunchItems);
}

// ---- pile-cap beam, foundation tie beam ------------------------------------------

int CXDF_LianBiz::CalcPileCapBeam()
{
    tavrin::RunItems(*this, kPileCapBeamItems);
    CXDF_GJAnalyse stirrups(this);
    CString stirrupCount;
    stirrups.AnalysePileCapBeam(Names({L"sbj", L"xbj"}), stirrupCount);
    stirrups.ReportReading(L"kj");
    const CString sideBars = GetRebarSpecValue(L"gzj", L"GJSL");
    if (Holds(sideBars) && Holds(stirrupCount)) {
        m_parms.Add(L"yjgs", sideBars, CString(), 2);
        m_parms.Add(L"kjgs", stirrupCount, CString(), 2);
        tavrin::RunItem(*this, kPileCapBeamTie);
    }
    return 1;
}

void CXDF_LianBiz::PreparePierParms()
{
    if (CParm* grade = m_parms.GetParm(L"gzmg")) grade->SetType(1);
    if (GetParmValue(L"PMLX") != L"14406") return;
    if (const CParm* pier = m_parms.GetParm(L"ZDPJ"))
        AddParmsFromXml(m_parms, pier->GetInvalidMsg(), L"柱墩图形参数");
}

int CXDF_LianBiz::CalcFoundationTieBeam()
{
    PreparePierParms();
    tavrin::RunItems(*this, kTieBeamItems);
    const CString waistBars = GetRebarSpecValue(L"yj", L"GJSL");
    if (Holds(waistBars)) {
        m_parms.Add(L"gzjgs", waistBars, L"拉筋根数", 2);
        tavrin::RunItem(*this, kTieBeamTie);
    }
    CXDF_GJAnalyse stirrups(this);
    stirrups.AnalyseTieBeam(Names({L"sbj", L"xbj"}));
    stirrups.ReportReading(L"gj");
    return tavrin::RunItems(*this, kPierItems);
}

// ---- folded beams ------------------------------------------------------------------

int CXDF_LianBiz::CalcFoldedBeam114()
{
    return CalcFoldedBeam(114);
}

int CXDF_LianBiz::CalcFoldedBeam124()
{
    return CalcFoldedBeam(124);
}

int CXDF_LianBiz::CalcFoldedBeam(int type)
{
    PrepareFoldedBeam();
    tavrin::RunItems(*this, kFoldedBeamItems, [this, type](int condition) {
        return condition == kType114Only ? type == 114 : HasRebar(L"yj") == 1;
    });
    CXDF_CellAnalyse cells(this);
    cells.AnalyseLeftSupportBars();
    cells.AnalyseRightSupportBars();
    cells.AnalyseWaistBars();
    // The secondary-beam entry reads the main stirrups' first cell: one analysis for all three.
    // Made after the cells, so it goes before them.
    CXDF_GJAnalyse stirrups(this);
    stirrups.AnalyseFoldedBeam();
    stirrups.ReportReading(L"KJ");
    stirrups.AnalyseSecondaryBeamStirrups();
    stirrups.AnalyseCornerBracketStirrups();
    stirrups.ReportReading(L"fjkj");
    return 1;
}

void CXDF_LianBiz::AddAnchorageCopy(const wchar_t* source, const wchar_t* name, const wchar_t* hc,
                                    const wchar_t* caption, int type)
{
    CParm copy = *m_parms.GetParm(source);
    CString value = copy.GetParmValue();
    qvcommon::ReplaceWholeName(value, L"Hc", hc);
    copy.SetParm(name, value, caption, type);
    m_parms.Add(copy);
}

int CXDF_LianBiz::PrepareFoldedBeam()
{
    m_parms.Add(L"MGZ", L"0", L"锚固值", 2);
    m_parms.GetParm(L"MGZ")->SetSortIndex(0);

    SplitSection(L"JM", L"Bb", L"Hb");

    for (const AnchorageText& a : kAnchorageTexts) {
        if (!m_parms.GetParm(a.source)) continue;
        AddAnchorageCopy(a.source, a.left, L"(zzzck+zzyck)", a.leftCaption, a.leftType);
        AddAnchorageCopy(a.source, a.right, L"(yzzck+yzyck)", a.rightCaption, 2);
        m_parms.GetParm(a.source)->SetType(1);
    }

    m_parms.Add(L"Ln", L"Lnz+Lny", L"净跨长", 4);

    for (const wchar_t* name : {L"srcd1", L"srcd2"})
        if (CParm* moved = m_parms.MoveParmToLast(name)) moved->SetType(2);
    m_parms.MoveParmToLast(L"sbwzsccd");

    for (const wchar_t* name : {L"jcmg", L"jtmg"})
        if (CParm* p = m_parms.GetParm(name)) p->SetType(4);

    if (CParm* zone = m_parms.GetParm(L"kjjmcd")) {
        zone->SetType(2);
        const CString length = EvalDenseZoneLength();
        // The evaluation adds nothing to the list, so the parameter still stands.
        zone->SetParmValue(length);
    }

    AddWaistBarRows();

    if (!m_parms.GetParm(L"LIANGType")) m_parms.Add(L"LIANGType", 0, L"非框架梁折梁标记", 2);

    AddLargestDiameter(kFoldedBeamBars, 4);

    for (const wchar_t* name : kFoldedBeamOutputOrder) AddOutputOrder(name);
    return 1;
}

CString CXDF_LianBiz::EvalDenseZoneLength()
{
    const CParm* zone = m_parms.GetParm(L"kjjmcd");
    if (!zone) return CString();
    CParms in;
    in.Add(L"KZDJ", GetParmValue(L"KZDJ"), CString(), 2);
    in.Add(L"Hb", GetParmValue(L"Hb"), CString(), 2);
    CParms out;
    out.Add(*zone);
    const CString script = CString(L"var ") + L"kjjmcd" + L"\r\n" + zone->GetExpression();
    // Worked out as a run would work it out: the shared scripts' functions
    // too. One that does not work out is named as written, never read as 0.
    if (CMacroImpManager::Instance()->ExecuteAside(script, in, out, 1) != 1) {
        numbertext::Note(zone->GetParmValue().GetString(), L"kjjmcd");
        return CString();
    }
    CString length;
    length.Format(L"%d", numbertext::Integer(out.GetValue(L"kjjmcd"), L"kjjmcd"));
    return length;
}
