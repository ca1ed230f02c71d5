#include "wizard/CXDF_BanBiz.h"

#include "wizard/ItemTable.h"
#include "wizard/LargestBarChooser.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::kSpaced;

// Bottom bars of both slab types: masonry-wall end supports, column end
// supports, then any other support.
const ItemRow kBottomBars[] = {
    {L"hxbxbgj", L"横向下部钢筋", L"板\\端支座为砌体墙时\\横向板下部钢筋.js", kSpaced},
    {L"hxbxbgj", L"横向下部钢筋", L"板\\端支座为柱子时\\横向板下部钢筋.js", kSpaced},
    {L"hxbxbgj", L"横向下部钢筋", L"板\\横向板下部钢筋.js", kSpaced},
    {L"zxbxbgj", L"纵向下部钢筋", L"板\\端支座为砌体墙时\\纵向板下部钢筋.js", kSpaced},
    {L"zxbxbgj", L"纵向下部钢筋", L"板\\端支座为柱子时\\纵向板下部钢筋.js", kSpaced},
    {L"zxbxbgj", L"纵向下部钢筋", L"板\\纵向板下部钢筋.js", kSpaced},
};

const ItemRow kTopBars412[] = {
    {L"hxbsbgj", L"横向上部钢筋", L"板\\双层双向\\端支座为砌体墙时\\横向板上部钢筋.js", kSpaced},
    {L"hxbsbgj", L"横向上部钢筋", L"板\\双层双向\\端支座为柱子时\\横向板上部钢筋.js", kSpaced},
    {L"hxbsbgj", L"横向上部钢筋", L"板\\双层双向\\横向板上部钢筋.js", kSpaced},
    {L"zxbsbgj", L"纵向上部钢筋", L"板\\双层双向\\端支座为砌体墙时\\纵向板上部钢筋.js", kSpaced},
    {L"zxbsbgj", L"纵向上部钢筋", L"板\\双层双向\\端支座为柱子时\\纵向板上部钢筋.js", kSpaced},
    {L"zxbsbgj", L"纵向上部钢筋", L"板\\双层双向\\纵向板上部钢筋.js", kSpaced},
};

const ItemRow kTopBars411[] = {
    {L"hxbsbgj", L"横向上部钢筋", L"板\\异型\\端支座为砌体墙时\\横向板上部钢筋(内边).js", kSpaced},
    {L"hxbsbgj", L"横向上部钢筋", L"板\\异型\\端支座为砌体墙时\\横向板上部钢筋(外边).js", kSpaced},
    {L"hxbsbgj", L"横向上部钢筋", L"板\\异型\\端支座为柱子时\\横向板上部钢筋.js", kSpaced},
    {L"hxbsbgj", L"横向上部钢筋", L"板\\异型\\横向板上部钢筋(内边).js", kSpaced},
    {L"hxbsbgj", L"横向上部钢筋", L"板\\异型\\横向板上部钢筋(外边).js", kSpaced},
    {L"hxbsbgj", L"横向上部钢筋", L"板\\异型\\横向板上部钢筋(中心线).js", kSpaced},
};

const ItemRow kSupportBars[] = {
    {L"hfj1", L"横向负筋左", L"板\\普通\\端支座为柱子时\\横向板负筋左.js", kSpaced},
    {L"hfj1", L"横向负筋左", L"板\\普通\\横向板负筋左.js", kSpaced},
    {L"hfj2", L"横向负筋右", L"板\\普通\\端支座为柱子时\\横向板负筋右.js", kSpaced},
    {L"hfj2", L"横向负筋右", L"板\\普通\\横向板负筋右.js", kSpaced},
    {L"zfj1", L"纵向负筋上", L"板\\普通\\端支座为柱子时\\纵向板负筋上.js", kSpaced},
    {L"zfj1", L"纵向负筋上", L"板\\普通\\纵向板负筋上.js", kSpaced},
    {L"zfj2", L"纵向负筋下", L"板\\普通\\端支座为柱子时\\纵向板负筋下.js", kSpaced},
    {L"zfj2", L"纵向负筋下", L"板\\普通\\纵向板负筋下.js", kSpaced},
};

#define TRANSVERSE(script) {L"fbj", L"横向分布筋", script, kSpaced}
#define LONGITUDINAL(script) {L"fbj", L"纵向分布筋", script, kSpaced}

const ItemRow kDistributionBars[] = {
    TRANSVERSE(L"板\\普通\\端支座为砌体墙时\\横向分布筋(内边)1.js"),
    TRANSVERSE(L"板\\普通\\端支座为砌体墙时\\横向分布筋(外边)1.js"),
    TRANSVERSE(L"板\\普通\\端支座为砌体墙时\\横向分布筋(内边)2.js"),
    TRANSVERSE(L"板\\普通\\端支座为砌体墙时\\横向分布筋(外边)2.js"),
    TRANSVERSE(L"板\\普通\\端支座为柱子时\\横向分布筋1.js"),
    TRANSVERSE(L"板\\普通\\端支座为柱子时\\横向分布筋2.js"),
    TRANSVERSE(L"板\\普通\\横向分布筋(内边)1.js"),
    TRANSVERSE(L"板\\普通\\横向分布筋(外边)1.js"),
    TRANSVERSE(L"板\\普通\\横向分布筋(中心)1.js"),
    TRANSVERSE(L"板\\普通\\横向分布筋(内边)2.js"),
    TRANSVERSE(L"板\\普通\\横向分布筋(外边)2.js"),
    TRANSVERSE(L"板\\普通\\横向分布筋(中心)2.js"),
    TRANSVERSE(L"板\\异型\\端支座为砌体墙时\\横向分布筋(内边).js"),
    TRANSVERSE(L"板\\异型\\横向分布筋(内边).js"),
    TRANSVERSE(L"板\\异型\\端支座为柱子时\\横向分布筋.js"),
    TRANSVERSE(L"板\\异型\\端支座为砌体墙时\\横向分布筋(外边).js"),
    TRANSVERSE(L"板\\异型\\横向分布筋(外边).js"),
    TRANSVERSE(L"板\\异型\\横向分布筋(中心).js"),
    LONGITUDINAL(L"板\\普通\\纵向分布筋(内边)1.js"),
    LONGITUDINAL(L"板\\普通\\纵向分布筋(外边)1.js"),
    LONGITUDINAL(L"板\\普通\\纵向分布筋(中心)1.js"),
    LONGITUDINAL(L"板\\普通\\纵向分布筋(内边)2.js"),
    LONGITUDINAL(L"板\\普通\\纵向分布筋(外边)2.js"),
    LONGITUDINAL(L"板\\普通\\纵向分布筋(中心)2.js"),
    LONGITUDINAL(L"板\\普通\\端支座为砌体墙时\\纵向分布筋(内边)1.js"),
    LONGITUDINAL(L"板\\普通\\端支座为砌体墙时\\纵向分布筋(外边)1.js"),
    LONGITUDINAL(L"板\\普通\\端支座为砌体墙时\\纵向分布筋(内边)2.js"),
    LONGITUDINAL(L"板\\普通\\端支座为砌体墙时\\纵向分布筋(外边)2.js"),
    LONGITUDINAL(L"板\\普通\\端支座为柱子时\\纵向分布筋1.js"),
    LONGITUDINAL(L"板\\普通\\端支座为柱子时\\纵向分布筋2.js"),
    LONGITUDINAL(L"板\\异型\\纵向分布筋(内边).js"),
    LONGITUDINAL(L"板\\异型\\纵向分布筋(外边).js"),
    LONGITUDINAL(L"板\\异型\\纵向分布筋(中心).js"),
    LONGITUDINAL(L"板\\异型\\端支座为砌体墙时\\纵向分布筋(内边).js"),
    LONGITUDINAL(L"板\\异型\\端支座为砌体墙时\\纵向分布筋(外边).js"),
    LONGITUDINAL(L"板\\异型\\端支座为柱子时\\纵向分布筋.js"),
};

#undef TRANSVERSE
#undef LONGITUDINAL

// Chairs under the largest bar; the code is chosen per slab.
const wchar_t* const kChairs412[] = {L"板\\端支座为柱子时\\撑筋.js", L"板\\撑筋.js"};
const wchar_t* const kChairs411[] = {
    L"板\\普通\\端支座为砌体墙时\\撑筋(内边).js", L"板\\普通\\端支座为砌体墙时\\撑筋(外边).js",
    L"板\\普通\\端支座为柱子时\\撑筋.js",         L"板\\普通\\撑筋(内边).js",
    L"板\\普通\\撑筋(外边).js",                  L"板\\普通\\撑筋(中心).js",
    L"板\\端支座为柱子时\\撑筋.js",               L"板\\撑筋.js"};

const ItemRow kChairCounts[] = {
    {L"CJ", L"撑筋", L"板\\撑筋根数.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"板\\端支座为柱子时\\撑筋根数.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"板\\普通\\端支座为砌体墙时\\撑筋根数(内边).js", ItemForm(7)},
    {L"CJ", L"撑筋", L"板\\普通\\端支座为砌体墙时\\撑筋根数(外边).js", ItemForm(7)},
    {L"CJ", L"撑筋", L"板\\普通\\端支座为柱子时\\撑筋根数.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"板\\普通\\撑筋根数(内边).js", ItemForm(7)},
    {L"CJ", L"撑筋", L"板\\普通\\撑筋根数(外边).js", ItemForm(7)},
    {L"CJ", L"撑筋", L"板\\普通\\撑筋根数(中心).js", ItemForm(7)},
};

// Support-length names the slab scripts read although no slab sets them.
struct SplitRow
{
    const wchar_t* name;
    const wchar_t* source;
    const wchar_t* caption;
};
const SplitRow kSupportLengths[] = {
    {L"xrzzcd", L"zzk", L"板底钢筋伸入支座的长度"},
    {L"srzzcd", L"zzk", L"面筋伸入支座锚固长度"},
    {L"xrzcd", L"srzqcd", L"板底钢筋伸入支座的长度"},
    {L"srzcd", L"srzqcd", L"面筋伸入支座的长度"},
};
const wchar_t kUnused[] = L"not in use,but needed";
const wchar_t* const kMovedLast[] = {L"swzcd", L"xwzcd", L"fjwzcd"};

// The earliest of equal bars stays.
const tavrin::LargestBarStep kMainBars[] = {{L"hxbxbgj", tavrin::OnTie::KeepCurrent},
                                            {L"hxbsbgj", tavrin::OnTie::KeepCurrent},
                                            {L"zxbsbgj", tavrin::OnTie::KeepCurrent},
                                            {L"zxbxbgj", tavrin::OnTie::KeepCurrent}};
const tavrin::LargestBarStep kAllBars[] = {
    {L"hxbxbgj", tavrin::OnTie::KeepCurrent}, {L"hxbsbgj", tavrin::OnTie::KeepCurrent},
    {L"zxbsbgj", tavrin::OnTie::KeepCurrent}, {L"zxbxbgj", tavrin::OnTie::KeepCurrent},
    {L"zfj1", tavrin::OnTie::KeepCurrent},    {L"zfj2", tavrin::OnTie::KeepCurrent},
    {L"hfj1", tavrin::OnTie::KeepCurrent},    {L"hfj2", tavrin::OnTie::KeepCurrent}};

template <size_t N>
void RunChairs(CXDF_Biz& biz, const CString& code, const wchar_t* const (&scripts)[N])
{
    for (const wchar_t* script : scripts) biz.ImpMacroOfForm(code, L"撑筋", script, ItemForm(1));
}

} // namespace

int CXDF_BanBiz::CalcByType()
{
    if (m_nComType == 411) return CalcSlab411();
    if (m_nComType == 412) return CalcSlab412();
    return 0;
}

int CXDF_BanBiz::CalcSlab412()
{
    PrepareSupportParms();
    tavrin::RunItems(*this, kBottomBars);
    tavrin::RunItems(*this, kTopBars412);
    // Chairs hold a top layer over a bottom one.
    if (!((HasRebar(L"zxbsbgj") || HasRebar(L"hxbsbgj")) && (HasRebar(L"zxbxbgj") || HasRebar(L"hxbxbgj")))) return 1;
    CParms empty;
    RunChairs(*this, GetLargestMainBar(m_pComParms ? *m_pComParms : empty), kChairs412);
    tavrin::RunItems(*this, kChairCounts);
    return 1;
}

int CXDF_BanBiz::CalcSlab411()
{
    PrepareSupportParms();
    tavrin::RunItems(*this, kBottomBars);
    tavrin::RunItems(*this, kTopBars411);
    // Distribution bars and chairs belong to support bars.
    if (!(HasRebar(L"zfj1") || HasRebar(L"zfj2") || HasRebar(L"hfj1") || HasRebar(L"hfj2"))) return 1;
    tavrin::RunItems(*this, kSupportBars);
    tavrin::RunItems(*this, kDistributionBars);
    CParms empty;
    RunChairs(*this, GetLargestBar(m_pComParms ? *m_pComParms : empty), kChairs411);
    tavrin::RunItems(*this, kChairCounts);
    return 1;
}

void CXDF_BanBiz::PrepareSupportParms()
{
    // Every slab script reads KZDJ; a slab without one gets it as 0.
    if (CParm* grade = m_parms.GetParm(L"KZDJ"))
        grade->SetParmValue(L"0");
    else
        m_parms.Add(L"KZDJ", L"0", L"抗震等级", 2);
    m_parms.Add(L"zzk", L"", kUnused, 2);
    m_parms.Add(L"srzqcd", L"", kUnused, 2);
    for (const SplitRow& r : kSupportLengths) m_parms.SplitParm(r.name, r.source, r.caption, 4, 4);
    ExpandManualSupportBarParms();
    for (const wchar_t* name : kMovedLast) m_parms.MoveParmToLast(name);
}

CString CXDF_BanBiz::GetLargestMainBar(CParms& parms)
{
    return tavrin::ChooseLargestBar(parms, kMainBars);
}

CString CXDF_BanBiz::GetLargestBar(CParms& parms)
{
    return tavrin::ChooseLargestBar(parms, kAllBars);
}
