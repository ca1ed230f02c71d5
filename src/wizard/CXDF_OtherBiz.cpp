#include "wizard/CXDF_OtherBiz.h"

#include "wizard/ItemTable.h"
#include "wizard/LargestBarChooser.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::RunForm;

// Balcony side panels carry the top or bottom strengthening only where the
// balcony has it written (a "0" is then skipped by the item step as always).
enum Condition
{
    kTopStrengtheningWritten = 1,
    kBottomStrengtheningWritten,
};

const ItemRow kBalcony[] = {
    {L"ytcj", L"阳台长跨筋", L"阳台\\阳台长跨筋.js", ItemForm(1)},
    {L"ytdj", L"阳台短跨筋", L"阳台\\阳台短跨筋.js", ItemForm(1)},
    {L"dbjqj", L"顶部加强筋", L"阳台\\顶部加强筋.js", ItemForm(1)},
    {L"djj", L"底部加强筋", L"阳台\\底部加强筋.js", ItemForm(1)},
    {L"zj1", L"栏板主筋1", L"阳台\\无下翻栏板主筋1.js", ItemForm(1)},
    {L"zj1", L"栏板主筋1", L"阳台\\有下翻栏板主筋3.js", ItemForm(1)},
    {L"zj1", L"栏板主筋1", L"阳台\\无下翻栏板主筋3.js", ItemForm(1)},
    {L"zj1", L"栏板主筋1", L"阳台\\有下翻栏板主筋1.js", ItemForm(1)},
    {L"zj2", L"栏板主筋2", L"阳台\\有下翻栏板主筋2.js", ItemForm(1)},
    {L"zj2", L"栏板主筋2", L"阳台\\无下翻栏板主筋2.js", ItemForm(1)},
    {L"fbj", L"栏板分布筋", L"阳台\\栏板分布筋.js", ItemForm(1)},
    {L"fbj", L"栏板分布筋", L"阳台\\栏板分布筋2.js", ItemForm(1)},
    {L"fbj", L"两侧栏板分布筋", L"阳台\\两侧栏板分布筋.js", ItemForm(1)},
    {L"fbj", L"两侧栏板分布筋", L"阳台\\两侧栏板分布筋2.js", ItemForm(1)},
    {L"dbjqj", L"两侧栏板顶部加强筋", L"阳台\\两侧栏板顶部加强筋.js", ItemForm(1), RunForm::Plain, kTopStrengtheningWritten},
    {L"djj", L"两侧栏板底部加强筋", L"阳台\\两侧栏板底部加强筋.js", ItemForm(1), RunForm::Plain, kBottomStrengtheningWritten},
};

#define CANOPY(code, name, script) {L"" code, L"" name, L"雨篷\\" script, ItemForm(1)}

const ItemRow kCanopy[] = {
    CANOPY("zj", "主筋", "主筋1.js"),           CANOPY("zj", "主筋", "主筋2.js"),
    CANOPY("zj", "主筋", "主筋3.js"),           CANOPY("zj", "主筋", "主筋4.js"),
    CANOPY("zj", "主筋", "主筋5.js"),           CANOPY("zj", "主筋", "主筋6.js"),
    CANOPY("fbj", "分布筋", "分布筋1.js"),       CANOPY("fbj", "分布筋", "分布筋2.js"),
    CANOPY("fbj", "分布筋", "分布筋3.js"),       CANOPY("dbj", "挡板筋", "挡板筋1.js"),
    CANOPY("dbj", "挡板筋", "挡板筋2.js"),       CANOPY("dbj", "挡板筋", "挡板筋3.js"),
    CANOPY("dbj", "挡板筋", "挡板筋4.js"),       CANOPY("dbj", "挡板筋", "挡板筋5.js"),
    CANOPY("dbj", "挡板筋", "挡板筋6.js"),       CANOPY("dbj", "挡板筋", "挡板筋7.js"),
    CANOPY("dbj", "挡板筋", "挡板筋8.js"),       CANOPY("dbj", "挡板筋", "挡板筋9.js"),
    CANOPY("dbj", "挡板筋", "挡板筋10.js"),      CANOPY("dbj", "挡板筋", "挡板筋11.js"),
    CANOPY("dbj", "挡板筋", "挡板筋12.js"),      CANOPY("dbj", "挡板筋", "挡板筋13.js"),
    CANOPY("dbfbj", "挡板分布筋", "挡板分布筋1.js"), CANOPY("dbfbj", "挡板分布筋", "挡板分布筋2.js"),
    CANOPY("dbfbj", "挡板分布筋", "挡板分布筋3.js"), CANOPY("dbfbj", "挡板分布筋", "挡板分布筋4.js"),
    CANOPY("fj1", "负筋1", "负筋1.js"),          CANOPY("fj2", "负筋2", "负筋2.js"),
    CANOPY("fj3", "负筋3", "负筋3.js"),          CANOPY("fj4", "负筋4", "负筋4.js"),
    CANOPY("hxdj", "横向底筋", "横向底筋1.js"),   CANOPY("hxdj", "横向底筋", "横向底筋2.js"),
    CANOPY("hxdj", "横向底筋", "横向底筋3.js"),   CANOPY("fbj", "横向分布筋", "横向分布筋1.js"),
    CANOPY("fbj", "横向分布筋", "横向分布筋2.js"), CANOPY("fbj", "横向分布筋", "横向分布筋3.js"),
    CANOPY("zxdj", "纵向底筋", "纵向底筋.js"),    CANOPY("fbj", "纵向分布筋", "纵向分布筋.js"),
};

#undef CANOPY

// Support bars stand under the canopy's largest bar; their code is chosen per canopy.
const wchar_t* const kCanopySupportBars[] = {L"雨篷\\撑筋1.js", L"雨篷\\撑筋2.js", L"雨篷\\撑筋3.js"};
const ItemRow kCanopySupportCounts[] = {
    {L"CJ", L"撑筋", L"雨篷\\撑筋根数1.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"雨篷\\撑筋根数2.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"雨篷\\撑筋根数3.js", ItemForm(7)},
};

// The larger of fj1 and fj2 (fj2 on a tie), then any strictly larger later bar.
const tavrin::LargestBarStep kCanopyBars[] = {
    {L"fj1", tavrin::OnTie::KeepCurrent},  {L"fj2", tavrin::OnTie::TakeNew},
    {L"fj3", tavrin::OnTie::KeepCurrent},  {L"fj4", tavrin::OnTie::KeepCurrent},
    {L"hxdj", tavrin::OnTie::KeepCurrent}, {L"zxdj", tavrin::OnTie::KeepCurrent},
    {L"fbj", tavrin::OnTie::KeepCurrent},
};

const ItemRow kParapetPanel[] = {
    {L"zj", L"主筋", L"栏板\\类型一主筋.js", ItemForm(1)},
    {L"zj", L"主筋", L"栏板\\类型二主筋.js", ItemForm(1)},
    {L"zj1", L"主筋1", L"栏板\\类型三主筋1.js", ItemForm(1)},
    {L"zj2", L"主筋2", L"栏板\\类型三主筋2.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"栏板\\类型一分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"栏板\\类型二分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"栏板\\类型三分布筋.js", ItemForm(1)},
};

const ItemRow kCoping[] = {
    {L"zj", L"主筋", L"压顶\\主筋.js", ItemForm(1)},
    {L"zj", L"主筋", L"压顶\\主筋2.js", ItemForm(1)},
    {L"ydsbj", L"压顶上部筋", L"压顶\\压顶上部筋.js", ItemForm(1)},
    {L"ydxbj", L"压顶下部筋", L"压顶\\压顶下部筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"压顶\\分布筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"压顶\\分布筋2.js", ItemForm(1)},
    {L"ydgj", L"箍筋", L"压顶\\箍筋.js", ItemForm(1)},
};

const ItemRow kEavesGutter[] = {
    {L"zj", L"主筋", L"檐沟\\主筋1.js", ItemForm(1)},
    {L"zj", L"主筋", L"檐沟\\主筋2.js", ItemForm(1)},
    {L"zj", L"主筋", L"檐沟\\主筋3.js", ItemForm(1)},
    {L"ydj", L"压顶筋", L"檐沟\\压顶筋.js", ItemForm(1)},
    {L"fbj", L"竖向分布筋", L"檐沟\\竖向分布筋.js", ItemForm(1)},
    {L"fbj", L"水平分布筋", L"檐沟\\水平分布筋.js", ItemForm(1)},
};

const ItemRow kWallMoulding[] = {
    {L"fj", L"受力筋", L"外墙线脚\\负筋.js", ItemForm(1)},
    {L"fj1", L"受力筋1", L"外墙线脚\\负筋1.js", ItemForm(1)},
    {L"fj1", L"受力筋1", L"外墙线脚\\负筋4.js", ItemForm(1)},
    {L"fj2", L"受力筋2", L"外墙线脚\\负筋2.js", ItemForm(1)},
    {L"fj3", L"受力筋3", L"外墙线脚\\负筋3.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"外墙线脚\\分布筋.js", ItemForm(1)},
};

const ItemRow kParapetWall[] = {
    {L"zj", L"主筋", L"女儿墙\\主筋1.js", ItemForm(1)},
    {L"zj", L"主筋", L"女儿墙\\主筋3.js", ItemForm(1)},
    {L"zj", L"主筋", L"女儿墙\\主筋4.js", ItemForm(1)},
    {L"zj1", L"主筋1", L"女儿墙\\主筋5.js", ItemForm(1)},
    {L"zj1", L"主筋1", L"女儿墙\\主筋9.js", ItemForm(1)},
    {L"zj1", L"主筋1", L"女儿墙\\主筋7.js", ItemForm(1)},
    {L"zj2", L"主筋2", L"女儿墙\\主筋6.js", ItemForm(1)},
    {L"zj2", L"主筋2", L"女儿墙\\主筋8.js", ItemForm(1)},
    {L"zj2", L"主筋2", L"女儿墙\\主筋10.js", ItemForm(1)},
    {L"zj3", L"主筋3", L"女儿墙\\主筋11.js", ItemForm(1)},
    {L"ydj", L"压顶筋", L"女儿墙\\压顶筋.js", ItemForm(1)},
    {L"ybj", L"翼部筋", L"女儿墙\\翼部筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"女儿墙\\分布筋1.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"女儿墙\\分布筋3.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"女儿墙\\分布筋4.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"女儿墙\\分布筋5.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"女儿墙\\分布筋6.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"女儿墙\\分布筋7.js", ItemForm(1)},
};

#define TIE(code, name, script) {L"" code, L"" name, L"拉结筋\\" script, ItemForm(1)}

const ItemRow kMasonryTies[] = {
    TIE("j1", "1号钢筋", "1号钢筋.js"),   TIE("j1", "1号钢筋", "1号钢筋2.js"),  TIE("j1", "1号钢筋", "1号钢筋3.js"),
    TIE("j1", "1号钢筋", "1号钢筋4.js"),  TIE("j1", "1号钢筋", "1号钢筋5.js"),  TIE("j1", "1号钢筋", "1号钢筋6.js"),
    TIE("j1", "1号钢筋", "1号钢筋7.js"),  TIE("j1", "1号钢筋", "1号钢筋8.js"),  TIE("j1", "1号钢筋", "1号钢筋9.js"),
    TIE("j1", "1号钢筋", "1号钢筋10.js"), TIE("j1", "1号钢筋", "1号钢筋11.js"), TIE("j1", "1号钢筋", "1号钢筋12.js"),
    TIE("j2", "2号钢筋", "2号钢筋.js"),   TIE("j2", "2号钢筋", "2号钢筋2.js"),  TIE("j2", "2号钢筋", "2号钢筋3.js"),
    TIE("j2", "2号钢筋", "2号钢筋4.js"),  TIE("j2", "2号钢筋", "2号钢筋5.js"),  TIE("j2", "2号钢筋", "2号钢筋6.js"),
    TIE("j2", "2号钢筋", "2号钢筋7.js"),  TIE("j2", "2号钢筋", "2号钢筋8.js"),  TIE("j2", "2号钢筋", "2号钢筋9.js"),
    TIE("j2", "2号钢筋", "2号钢筋10.js"), TIE("j2", "2号钢筋", "2号钢筋11.js"),
    TIE("j3", "3号钢筋", "3号钢筋.js"),   TIE("j3", "3号钢筋", "3号钢筋2.js"),
};

#undef TIE

const ItemRow kBayWindow[] = {
    {L"slj", L"受力筋", L"飘窗\\受力筋.js", ItemForm(1)},
    {L"fbj", L"分布筋", L"飘窗\\分布筋.js", ItemForm(1)},
};

} // namespace

int CXDF_OtherBiz::CalcByType()
{
    typedef int (CXDF_OtherBiz::*Calc)();
    static const Calc kByType[] = {
        &CXDF_OtherBiz::CalcBalcony,      &CXDF_OtherBiz::CalcCanopy,      &CXDF_OtherBiz::CalcParapetPanel,
        &CXDF_OtherBiz::CalcCoping,       &CXDF_OtherBiz::CalcEavesGutter, &CXDF_OtherBiz::CalcWallMoulding,
        &CXDF_OtherBiz::CalcParapetWall,  &CXDF_OtherBiz::CalcMasonryTies, &CXDF_OtherBiz::CalcBayWindow,
    };
    if (m_nComType < 711 || m_nComType > 719) return 0;
    return (this->*kByType[m_nComType - 711])();
}

int CXDF_OtherBiz::CalcBalcony()
{
    return tavrin::RunItems(*this, kBalcony, [this](int condition) {
        return !GetParmValue(condition == kTopStrengtheningWritten ? L"dbjqj" : L"djj").IsEmpty();
    });
}

int CXDF_OtherBiz::CalcCanopy()
{
    PrepareManualSupportBars();
    tavrin::RunItems(*this, kCanopy);
    const CString largest = GetLargestBarName(m_parms);
    for (const wchar_t* script : kCanopySupportBars) ImpMacroOfForm(largest, L"撑筋", script, ItemForm(1));
    return tavrin::RunItems(*this, kCanopySupportCounts);
}

int CXDF_OtherBiz::CalcParapetPanel()
{
    return tavrin::RunItems(*this, kParapetPanel);
}

int CXDF_OtherBiz::CalcCoping()
{
    return tavrin::RunItems(*this, kCoping);
}

int CXDF_OtherBiz::CalcEavesGutter()
{
    return tavrin::RunItems(*this, kEavesGutter);
}

int CXDF_OtherBiz::CalcWallMoulding()
{
    return tavrin::RunItems(*this, kWallMoulding);
}

int CXDF_OtherBiz::CalcParapetWall()
{
    AddAnchorageParm();
    return tavrin::RunItems(*this, kParapetWall);
}

int CXDF_OtherBiz::CalcMasonryTies()
{
    return tavrin::RunItems(*this, kMasonryTies);
}

int CXDF_OtherBiz::CalcBayWindow()
{
    return tavrin::RunItems(*this, kBayWindow);
}

CString CXDF_OtherBiz::GetLargestBarName(CParms& parms)
{
    return tavrin::ChooseLargestBar(parms, kCanopyBars);
}

void CXDF_OtherBiz::PrepareManualSupportBars()
{
    ExpandManualSupportBarParms();
    m_parms.MoveParmToLast(L"mgz");
}

void CXDF_OtherBiz::AddAnchorageParm()
{
    m_parms.Add(L"MGZ", L"0", L"锚固值", 2);
    m_parms.GetParm(L"MGZ")->SetSortIndex(0);
    if (CParm* mg = m_parms.GetParm(L"mg")) mg->SetType(4);
}
