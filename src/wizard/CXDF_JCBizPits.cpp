// Pits and joints of a foundation slab: the sump pit (581), the base-slab
// post-cast strip (582) and the lift-pit foundation (583) with its support bars.
#include "wizard/CXDF_JCBiz.h"
#include "wizard/ItemTable.h"
#include "wizard/LargestBarChooser.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::RunForm;

#define SUMP L"集水井\\"
const ItemRow kSumpPit[] = {
    {L"hj", L"底部横向钢筋", SUMP L"底部横向钢筋1.js", ItemForm(1)},
    {L"hj", L"底部横向钢筋", SUMP L"底部横向钢筋2.js", ItemForm(1)},
    {L"hj", L"底部横向钢筋", SUMP L"底部横向钢筋3.js", ItemForm(1)},
    {L"hj", L"底部横向钢筋", SUMP L"底部横向钢筋4.js", ItemForm(1)},
    {L"hj", L"底部横向钢筋", SUMP L"底部横向钢筋5.js", ItemForm(1)},
    {L"hj", L"底部横向钢筋", SUMP L"底部横向钢筋6.js", ItemForm(1)},
    {L"zj", L"底部纵向钢筋", SUMP L"底部纵向钢筋1.js", ItemForm(1)},
    {L"zj", L"底部纵向钢筋", SUMP L"底部纵向钢筋2.js", ItemForm(1)},
    {L"zj", L"底部纵向钢筋", SUMP L"底部纵向钢筋3.js", ItemForm(1)},
    {L"zj", L"底部纵向钢筋", SUMP L"底部纵向钢筋4.js", ItemForm(1)},
    {L"zj", L"底部纵向钢筋", SUMP L"底部纵向钢筋5.js", ItemForm(1)},
    {L"zj", L"底部纵向钢筋", SUMP L"底部纵向钢筋6.js", ItemForm(1)},
    {L"hj", L"坡面横向钢筋", SUMP L"坡面横向钢筋1.js", ItemForm(1)},
    {L"hj", L"坡面横向钢筋", SUMP L"坡面横向钢筋2.js", ItemForm(1)},
    {L"hj", L"坡面横向钢筋", SUMP L"坡面横向钢筋3.js", ItemForm(1)},
    {L"hj", L"坡面横向钢筋", SUMP L"坡面横向钢筋4.js", ItemForm(1)},
    {L"hj", L"坡面横向钢筋", SUMP L"坡面横向钢筋5.js", ItemForm(1)},
    {L"hj", L"坡面横向钢筋", SUMP L"坡面横向钢筋6.js", ItemForm(1)},
    {L"zj", L"坡面纵向钢筋", SUMP L"坡面纵向钢筋1.js", ItemForm(1)},
    {L"zj", L"坡面纵向钢筋", SUMP L"坡面纵向钢筋2.js", ItemForm(1)},
    {L"zj", L"坡面纵向钢筋", SUMP L"坡面纵向钢筋3.js", ItemForm(1)},
    {L"zj", L"坡面纵向钢筋", SUMP L"坡面纵向钢筋4.js", ItemForm(1)},
    {L"zj", L"坡面纵向钢筋", SUMP L"坡面纵向钢筋5.js", ItemForm(1)},
    {L"zj", L"坡面纵向钢筋", SUMP L"坡面纵向钢筋6.js", ItemForm(1)},
    {L"jdhj", L"井底横向钢筋", SUMP L"井底横向钢筋1.js", ItemForm(1)},
    {L"jdhj", L"井底横向钢筋", SUMP L"井底横向钢筋2.js", ItemForm(1)},
    {L"jdhj", L"井底横向钢筋", SUMP L"井底横向钢筋3.js", ItemForm(1)},
    {L"jdzj", L"井底纵向钢筋", SUMP L"井底纵向钢筋1.js", ItemForm(1)},
    {L"jdzj", L"井底纵向钢筋", SUMP L"井底纵向钢筋2.js", ItemForm(1)},
    {L"jdzj", L"井底纵向钢筋", SUMP L"井底纵向钢筋3.js", ItemForm(1)},
    {L"jchj", L"井侧横向钢筋", SUMP L"井侧横向钢筋1.js", ItemForm(1)},
    {L"jchj", L"井侧横向钢筋", SUMP L"井侧横向钢筋2.js", ItemForm(1)},
    {L"jchj", L"井侧横向钢筋", SUMP L"井侧横向钢筋3.js", ItemForm(1)},
    // The second candidate of the pit-side bars is tried first.
    {L"jczj", L"井侧纵向钢筋", SUMP L"井侧纵向钢筋2.js", ItemForm(1)},
    {L"jczj", L"井侧纵向钢筋", SUMP L"井侧纵向钢筋1.js", ItemForm(1)},
    {L"jczj", L"井侧纵向钢筋", SUMP L"井侧纵向钢筋3.js", ItemForm(1)},
};
#undef SUMP

#define STRIP L"底板后浇带\\"
const ItemRow kPostCastStrip[] = {
    {L"hxsbj", L"横向上部钢筋", STRIP L"左边横向上部钢筋.js", ItemForm(1)},
    {L"hxsbj", L"横向上部钢筋", STRIP L"右边横向上部钢筋.js", ItemForm(1)},
    {L"hxxbj", L"横向下部钢筋", STRIP L"左边横向下部钢筋1.js", ItemForm(1)},
    {L"hxxbj", L"横向下部钢筋", STRIP L"左边横向下部钢筋2.js", ItemForm(1)},
    {L"hxxbj", L"横向下部钢筋", STRIP L"右边横向下部钢筋1.js", ItemForm(1)},
    {L"hxxbj", L"横向下部钢筋", STRIP L"右边横向下部钢筋2.js", ItemForm(1)},
    {L"zxsbj", L"纵向上部钢筋", STRIP L"纵向上部钢筋.js", ItemForm(1)},
    {L"zxxbj", L"纵向下部钢筋", STRIP L"纵向下部钢筋.js", ItemForm(1)},
    {L"jqj", L"横向加强筋", STRIP L"后浇带横向加强筋1.js", ItemForm(1)},
    {L"jqj", L"横向加强筋", STRIP L"后浇带横向加强筋2.js", ItemForm(1)},
    {L"jqj", L"纵向加强筋", STRIP L"后浇带纵向加强筋1.js", ItemForm(1)},
    {L"jqj", L"纵向加强筋", STRIP L"后浇带纵向加强筋2.js", ItemForm(1)},
};
#undef STRIP

#define PIT L"电梯井基础\\"
const ItemRow kLiftPit[] = {
    {L"dbjqj", L"顶部加强筋", PIT L"顶部加强筋1.js", ItemForm(1)},
    {L"dbjqj", L"顶部加强筋", PIT L"顶部加强筋2.js", ItemForm(1)},
    {L"spj", L"外侧水平筋", PIT L"外侧水平筋1.js", ItemForm(1)},
    {L"spj", L"外侧水平筋", PIT L"外侧水平筋2.js", ItemForm(1)},
    {L"spj", L"内侧水平筋", PIT L"内侧水平筋1.js", ItemForm(1)},
    {L"spj", L"内侧水平筋", PIT L"内侧水平筋2.js", ItemForm(1)},
    {L"wcsj", L"外侧竖向钢筋", PIT L"外侧竖向钢筋01.js", ItemForm(1)},
    {L"wcsj", L"外侧竖向钢筋", PIT L"外侧竖向钢筋0203.js", ItemForm(1)},
    {L"ncsj", L"内侧竖向钢筋", PIT L"内侧竖向钢筋01.js", ItemForm(1)},
    {L"ncsj", L"内侧竖向钢筋", PIT L"内侧竖向钢筋0203.js", ItemForm(1)},
    {L"xhxfbj", L"底部横向分布筋", PIT L"底部横向分布筋01.js", ItemForm(1)},
    {L"xhxfbj", L"底部横向分布筋", PIT L"底部横向分布筋0203.js", ItemForm(1)},
    {L"xzxfbj", L"底部纵向分布筋", PIT L"底部纵向分布筋01.js", ItemForm(1)},
    {L"xzxfbj", L"底部纵向分布筋", PIT L"底部纵向分布筋0203.js", ItemForm(1)},
    {L"shxfbj", L"顶部横向分布筋", PIT L"顶部横向分布筋01.js", ItemForm(1)},
    {L"shxfbj", L"顶部横向分布筋", PIT L"顶部横向分布筋0203.js", ItemForm(1)},
    {L"szxfbj", L"顶部纵向分布筋", PIT L"顶部纵向分布筋01.js", ItemForm(1)},
    {L"szxfbj", L"顶部纵向分布筋", PIT L"顶部纵向分布筋0203.js", ItemForm(1)},
    {L"lj", L"墙拉筋", PIT L"墙拉筋.js", ItemForm(1)},
    {L"zjj", L"转角筋", PIT L"转角筋.js", ItemForm(1)},
    {L"ntj", L"牛腿筋", PIT L"牛腿筋.js", ItemForm(1)},
    {L"ybzj", L"翼部纵筋", PIT L"翼部纵筋.js", ItemForm(1)},
};

// The support bars take the largest distribution bar; between equal bars
// the later name wins.
const tavrin::LargestBarStep kLiftPitSupportBar[] = {
    {L"shxfbj", tavrin::OnTie::TakeNew},
    {L"xhxfbj", tavrin::OnTie::TakeNew},
    {L"szxfbj", tavrin::OnTie::TakeNew},
    {L"xzxfbj", tavrin::OnTie::TakeNew},
};

// The last manual item is named "地板撑筋" on purpose, so its rows keep a
// name of their own.
const ItemRow kLiftPitSupportBars[] = {
    {CXDF_JCBiz::kSupportBarCode, L"墙撑筋", PIT L"墙撑筋(自动布置).js", ItemForm(1), RunForm::Plain, CXDF_JCBiz::kWallAutoCJ},
    {CXDF_JCBiz::kSupportBarCode, L"底板撑筋", PIT L"底板撑筋(自动布置)01.js", ItemForm(1), RunForm::Plain, CXDF_JCBiz::kSlabAutoCJ},
    {CXDF_JCBiz::kSupportBarCode, L"底板撑筋", PIT L"底板撑筋(自动布置)0203.js", ItemForm(1), RunForm::Plain, CXDF_JCBiz::kSlabAutoCJ},
    {L"CJ", L"底板撑筋", PIT L"底板撑筋(用户自定义).js", ItemForm(1), RunForm::Plain, CXDF_JCBiz::kSlabManualCJ},
    {L"CJ", L"地板撑筋", PIT L"底板撑筋(用户自定义)0203.js", ItemForm(1), RunForm::Plain, CXDF_JCBiz::kSlabManualCJ},
};
#undef PIT

// Text parameters among the lift pit's inputs, whatever type they came with.
const wchar_t* const kLiftPitTexts[] = {L"mg", L"spjwzcd", L"spjjl"};

} // namespace

int CXDF_JCBiz::CalcSumpPit()
{
    return RunFoundationItems(kSumpPit);
}

int CXDF_JCBiz::CalcPostCastStrip()
{
    return RunFoundationItems(kPostCastStrip);
}

void CXDF_JCBiz::PrepareLiftPitParms()
{
    for (const wchar_t* name : kLiftPitTexts)
        if (CParm* p = m_parms.GetParm(name)) p->SetType(1);
    const CParm* arrangement = m_parms.GetParm(L"CJGFJS");
    if (arrangement && arrangement->GetParmValue() == L"2")
        AddParmsFromXml(m_parms, arrangement->GetInvalidMsg(), L"撑筋手动布置参数");
}

int CXDF_JCBiz::CalcLiftPitFoundation()
{
    PrepareLiftPitParms();
    RunFoundationItems(kLiftPit);
    return RunFoundationItems(kLiftPitSupportBars, nullptr, tavrin::ChooseLargestBar(m_parms, kLiftPitSupportBar));
}
