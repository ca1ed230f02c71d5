#include "wizard/CXDF_LTBiz.h"

#include <string>
#include <vector>

#include "wizard/ItemTable.h"
#include "wizard/LargestBarChooser.h"
#include "platform/mfc/NumberText.h"

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::kSpaced;
using tavrin::LargestBarStep;
using tavrin::OnTie;
using tavrin::RunForm;

namespace {

// A row without a code takes the support-bar code its group was given.
const wchar_t* const kSupportCode = nullptr;

// Runs the rows in order; rows without a code take the support-bar code,
// chosen once when the first of them is reached (an empty code holds no bar,
// so the item step skips its items).
template <class Choose>
void RunWithSupportCode(CXDF_Biz& biz, const ItemRow* rows, size_t count, Choose&& choose)
{
    CString code;
    bool chosen = false;
    for (size_t i = 0; i < count; ++i) {
        ItemRow row = rows[i];
        if (row.code == kSupportCode) {
            if (!chosen) code = choose();
            chosen = true;
            row.code = code.GetString();
        }
        tavrin::RunItem(biz, row);
    }
}

template <size_t N, class Choose>
void RunWithSupportCode(CXDF_Biz& biz, const ItemRow (&rows)[N], Choose&& choose)
{
    RunWithSupportCode(biz, rows, N, choose);
}

// Support bars: the earliest of equal largest bars keeps the code.
#define KEEP(n) LargestBarStep{n, OnTie::KeepCurrent}

template <size_t N>
CString Largest(CParms& parms, const LargestBarStep (&steps)[N])
{
    return tavrin::ChooseLargestBar(parms, steps);
}

// ---- Stair beam (611) ----

const ItemRow kStairBeamBars[] = {
    {L"szj", L"上部纵筋", L"梯梁\\上部纵筋.js", ItemForm(1)},
    {L"xzj", L"下部纵筋", L"梯梁\\下部纵筋.js", ItemForm(1)},
    {L"yj", L"构造筋", L"梯梁\\构造筋.js", ItemForm(2), RunForm::PerRow},
    {L"yj", L"扭筋", L"梯梁\\扭筋.js", ItemForm(2), RunForm::PerRow},
};

// What the additional bars fjj are, which decides the stirrup items.
enum StairBeamCase
{
    kHanger = 1,   // a hanger text with the secondary beam's width ("#")
    kSameAsStirrup, // same grade and diameter as KJ: counted with the stirrups
    kOtherBar,     // additional stirrups of their own
    kNoExtra,      // no additional bars
    kTies,         // waist bars present: their ties
};

const ItemRow kStairBeamStirrups[] = {
    {L"fjj", L"吊筋", L"梯梁\\吊筋.js", ItemForm(3), RunForm::Plain, kHanger},
    {L"KJ", L"箍筋", L"梯梁\\箍筋1.js", ItemForm(1), RunForm::Plain, kHanger},
    {L"KJ", L"箍筋", L"梯梁\\箍筋2.js", ItemForm(1), RunForm::Plain, kSameAsStirrup},
    {L"KJ", L"箍筋", L"梯梁\\箍筋1.js", ItemForm(1), RunForm::Plain, kOtherBar},
    {L"fjj", L"附加箍筋", L"梯梁\\附加箍筋.js", ItemForm(1), RunForm::Plain, kOtherBar},
    {L"KJ", L"箍筋", L"梯梁\\箍筋1.js", ItemForm(1), RunForm::Plain, kNoExtra},
    {L"lj", L"拉筋", L"梯梁\\拉筋.js", ItemForm(1), RunForm::Plain, kTies},
};

// ---- Landing (612) ----

const ItemRow kLandingItems[] = {
    {L"djl", L"L配筋", L"楼梯平台\\A-A平台\\L配筋.js", ItemForm(1)},
    {L"djs", L"S配筋", L"楼梯平台\\A-A平台\\S配筋.js", ItemForm(1)},
    {L"zzfj1", L"支座负筋1", L"楼梯平台\\A-A平台\\支座负筋1.js", ItemForm(1)},
    {L"zzfj1", L"支座负筋1", L"楼梯平台\\B-B平台\\支座负筋1.js", ItemForm(1)},
    {L"zzfj2", L"支座负筋2", L"楼梯平台\\A-A平台\\支座负筋2.js", ItemForm(1)},
    {L"zzfj3", L"支座负筋3", L"楼梯平台\\A-A平台\\支座负筋3.js", ItemForm(1)},
    {L"zzfj4", L"支座负筋4", L"楼梯平台\\A-A平台\\支座负筋4.js", ItemForm(1)},
    {L"zzfj3", L"支座负筋3", L"楼梯平台\\B-B平台\\支座负筋3.js", ItemForm(1)},
    {L"zzfj4", L"支座负筋4", L"楼梯平台\\B-B平台\\支座负筋4.js", ItemForm(1)},
    {L"fdj", L"分布筋", L"楼梯平台\\A-A平台\\分布筋1.js", ItemForm(1)},
    {L"fdj", L"分布筋", L"楼梯平台\\A-A平台\\分布筋2.js", ItemForm(1)},
    {L"djl", L"L配筋", L"楼梯平台\\B-B平台\\L配筋.js", ItemForm(1)},
    {L"djs", L"S配筋", L"楼梯平台\\B-B平台\\S配筋.js", ItemForm(1)},
    {L"fdj", L"分布筋", L"楼梯平台\\B-B平台\\分布筋2.js", ItemForm(1)},
    {L"j3", L"横向面筋", L"楼梯平台\\PTB\\横向面筋.js", ItemForm(1)},
    {L"j1", L"纵向面筋", L"楼梯平台\\PTB\\纵向面筋.js", ItemForm(1)},
    {L"j4", L"横向底筋", L"楼梯平台\\PTB\\横向底筋.js", ItemForm(1)},
    {L"j2", L"纵向底筋", L"楼梯平台\\PTB\\纵向底筋.js", ItemForm(1)},
    {kSupportCode, L"撑筋", L"楼梯平台\\撑筋.js", ItemForm(1)},
    {L"CJ", L"撑筋", L"楼梯平台\\撑筋根数.js", ItemForm(7)},
};

const LargestBarStep kLandingScan[] = {KEEP(L"djs"),   KEEP(L"djl"), KEEP(L"zzfj1"), KEEP(L"zzfj2"),
                                       KEEP(L"zzfj3"), KEEP(L"j1"),  KEEP(L"j2"),    KEEP(L"j3"),
                                       KEEP(L"j4"),    KEEP(L"zzfj4")};

// ---- Ordinary stair (621) ----

const ItemRow kOrdinaryItems[] = {
    {L"fj", L"楼梯上部钢筋", L"普通楼梯\\楼梯上部钢筋1.js", ItemForm(1)},
    {L"fj", L"楼梯上部钢筋", L"普通楼梯\\楼梯上部钢筋2.js", ItemForm(1)},
    {L"dj", L"楼梯下部钢筋", L"普通楼梯\\楼梯下部钢筋1.js", ItemForm(1)},
    {L"dj", L"楼梯下部钢筋", L"普通楼梯\\楼梯下部钢筋2.js", ItemForm(1)},
    {L"zzsbj", L"支座上部钢筋", L"普通楼梯\\支座上部钢筋1.js", ItemForm(1)},
    {L"zzsbj", L"支座上部钢筋", L"普通楼梯\\支座上部钢筋2.js", ItemForm(1)},
    {L"zzxbj", L"支座下部钢筋", L"普通楼梯\\支座下部钢筋1.js", ItemForm(1)},
    {L"zzxbj1", L"支座下部钢筋", L"普通楼梯\\支座下部钢筋2.js", ItemForm(1)},
    {L"zzxbj2", L"支座下部钢筋", L"普通楼梯\\支座下部钢筋3.js", ItemForm(1)},
    {L"zzxbj", L"支座下部钢筋", L"普通楼梯\\支座下部钢筋4.js", ItemForm(1)},
    {L"zzxbj", L"支座下部钢筋", L"普通楼梯\\支座下部钢筋5.js", ItemForm(1)},
    {L"dj", L"梯板下部钢筋", L"普通楼梯\\梯板下部钢筋1.js", ItemForm(1)},
    {L"dj", L"梯板下部钢筋", L"普通楼梯\\梯板下部钢筋2.js", ItemForm(1)},
    {L"dj", L"梯板下部钢筋", L"普通楼梯\\梯板下部钢筋3.js", ItemForm(1)},
    {L"dj", L"梯板下部钢筋", L"普通楼梯\\梯板下部钢筋4.js", ItemForm(1)},
    {L"dj", L"梯板下部钢筋", L"普通楼梯\\梯板下部钢筋5.js", ItemForm(1)},
    {L"sbzj", L"上部纵向配筋", L"普通楼梯\\支座上部纵向配筋.js", ItemForm(1)},
    {L"xbzj", L"下部纵向配筋", L"普通楼梯\\支座下部纵向配筋.js", ItemForm(1)},
    {L"zzxbj", L"平台板上部钢筋", L"普通楼梯\\平台板上部钢筋1.js", ItemForm(1)},
    {L"ptdj", L"平台板下部钢筋", L"普通楼梯\\平台板下部钢筋1.js", ItemForm(1)},
    {L"zzsbj", L"梯段上部钢筋", L"普通楼梯\\梯段上部钢筋1.js", ItemForm(1)},
    {L"fbj", L"梯段分布筋", L"普通楼梯\\梯段分布筋1.js", ItemForm(1)},
    {L"fbj", L"梯段分布筋", L"普通楼梯\\梯段分布筋2.js", ItemForm(1)},
    {L"fbj", L"梯段分布筋", L"普通楼梯\\梯段分布筋3.js", ItemForm(1)},
    {L"fbj", L"梯段分布筋", L"普通楼梯\\梯段分布筋4.js", ItemForm(1)},
    {L"fbj", L"梯板分布筋", L"普通楼梯\\梯板分布筋1.js", ItemForm(1)},
    {L"fbj", L"梯板分布筋", L"普通楼梯\\梯板分布筋2.js", ItemForm(1)},
    {L"CJ", L"撑筋", L"普通楼梯\\撑筋根数1.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"普通楼梯\\撑筋根数2.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"普通楼梯\\撑筋根数3.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"普通楼梯\\撑筋根数4.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"普通楼梯\\撑筋根数5.js", ItemForm(7)},
    {L"CJ", L"撑筋", L"普通楼梯\\撑筋根数6.js", ItemForm(7)},
    // The support-bar code is chosen once, after the count items.
    {kSupportCode, L"撑筋", L"普通楼梯\\撑筋1.js", ItemForm(1)},
    {kSupportCode, L"撑筋", L"普通楼梯\\撑筋2.js", ItemForm(1)},
    {kSupportCode, L"撑筋", L"普通楼梯\\撑筋3.js", ItemForm(1)},
    {kSupportCode, L"撑筋", L"普通楼梯\\撑筋4.js", ItemForm(1)},
    {kSupportCode, L"撑筋", L"普通楼梯\\撑筋5.js", ItemForm(1)},
    {kSupportCode, L"撑筋", L"普通楼梯\\撑筋6.js", ItemForm(1)},
};

const LargestBarStep kOrdinaryScan[] = {KEEP(L"dj"),    KEEP(L"fj"),    KEEP(L"sbzj"),
                                        KEEP(L"xbzj"),  KEEP(L"zzsbj"), KEEP(L"zzxbj"),
                                        KEEP(L"zzxbj1"), KEEP(L"zzxbj2"), KEEP(L"ptdj")};

// ---- Flights AT to ET (613) ----

const ItemRow kAtoEItems[] = {
    {L"dj", L"底筋", L"楼梯\\AT-ET\\AT型\\AT型梯板底筋.js", kSpaced},
    {L"dj", L"梯板底筋", L"楼梯\\AT-ET\\BT型\\BT型梯板底筋.js", kSpaced},
    {L"dj", L"梯板底筋", L"楼梯\\AT-ET\\CT型\\CT型梯板底筋.js", kSpaced},
    {L"dj", L"梯板底筋", L"楼梯\\AT-ET\\DT型\\DT型梯板底筋.js", kSpaced},
    {L"djl", L"梯板底筋", L"楼梯\\AT-ET\\ET型\\ET1\\ET型低端梯板底筋.js", kSpaced},
    {L"djh", L"梯板底筋", L"楼梯\\AT-ET\\ET型\\ET1\\ET型高端梯板底筋.js", kSpaced},
    {L"sfj", L"上部负筋", L"楼梯\\AT-ET\\AT型\\上部负筋.js", kSpaced},
    {L"sfj1", L"上部负筋1", L"楼梯\\AT-ET\\CT型\\上部负筋1.js", kSpaced},
    {L"sfj2", L"上部负筋2", L"楼梯\\AT-ET\\CT型\\上部负筋2.js", kSpaced},
    {L"sfj", L"上部负筋", L"楼梯\\AT-ET\\ET型\\ET3\\上部负筋.js", kSpaced},
    {L"sfj", L"上部负筋", L"楼梯\\AT-ET\\ET型\\上部负筋.js", kSpaced},
    {L"xfj", L"下部负筋", L"楼梯\\AT-ET\\AT型\\下部负筋.js", kSpaced},
    {L"xfj1", L"下部负筋1", L"楼梯\\AT-ET\\BT型\\下部负筋1.js", kSpaced},
    {L"xfj2", L"下部负筋2", L"楼梯\\AT-ET\\BT型\\下部负筋2.js", kSpaced},
    {L"xfj", L"下部负筋", L"楼梯\\AT-ET\\ET型\\ET2\\下部负筋.js", kSpaced},
    {L"xfj", L"下部负筋", L"楼梯\\AT-ET\\ET型\\下部负筋.js", kSpaced},
    {L"zzfj", L"支座负筋", L"楼梯\\AT-ET\\ET型\\ET3\\支座负筋.js", kSpaced},
    {L"djj", L"搭接筋", L"楼梯\\AT-ET\\负筋搭接筋.js", kSpaced},
    {L"djj", L"搭接筋", L"楼梯\\AT-ET\\负筋搭接筋2.js", kSpaced},
    {L"fbj", L"分布筋", L"楼梯\\AT-ET\\AT型\\AT1型梯板分布筋.js", kSpaced},
    {L"fbj", L"分布筋", L"楼梯\\AT-ET\\AT型\\AT2型梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\BT型\\BT1型梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\BT型\\BT2型梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\CT型\\CT1型梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\CT型\\CT2型梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\DT型\\DT1型梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\DT型\\DT2型梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\ET型\\ET1\\梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\ET型\\ET2\\梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\ET型\\ET3\\梯板分布筋.js", kSpaced},
    {L"fbj", L"梯板分布筋", L"楼梯\\AT-ET\\ET型\\ET4\\梯板分布筋.js", kSpaced},
};

// Each support-bar variant: its count script (run with CJ) and its support
// script (run with the support-bar code).
struct SupportVariant
{
    const wchar_t* countScript;
    const wchar_t* supportScript;
};

const SupportVariant kAtoESupports[] = {
    {L"楼梯\\AT-ET\\AT型\\AT1型撑筋根数.js", L"楼梯\\AT-ET\\AT型\\AT1型撑筋.js"},
    {L"楼梯\\AT-ET\\AT型\\AT2型撑筋根数.js", L"楼梯\\AT-ET\\AT型\\AT2型撑筋.js"},
    {L"楼梯\\AT-ET\\BT型\\BT1型撑筋根数.js", L"楼梯\\AT-ET\\BT型\\BT1型撑筋.js"},
    {L"楼梯\\AT-ET\\BT型\\BT2型撑筋根数.js", L"楼梯\\AT-ET\\BT型\\BT2型撑筋.js"},
    {L"楼梯\\AT-ET\\CT型\\CT1型撑筋根数.js", L"楼梯\\AT-ET\\CT型\\CT1型撑筋.js"},
    {L"楼梯\\AT-ET\\CT型\\CT2型撑筋根数.js", L"楼梯\\AT-ET\\CT型\\CT2型撑筋.js"},
    {L"楼梯\\AT-ET\\DT型\\DT1型撑筋根数.js", L"楼梯\\AT-ET\\DT型\\DT1型撑筋.js"},
    {L"楼梯\\AT-ET\\DT型\\DT2型撑筋根数.js", L"楼梯\\AT-ET\\DT型\\DT2型撑筋.js"},
    {L"楼梯\\AT-ET\\ET型\\ET2\\ET2型撑筋根数.js", L"楼梯\\AT-ET\\ET型\\ET2\\ET2型撑筋.js"},
    {L"楼梯\\AT-ET\\ET型\\ET3\\ET3型撑筋根数.js", L"楼梯\\AT-ET\\ET型\\ET3\\ET3型撑筋.js"},
    {L"楼梯\\AT-ET\\ET型\\ET4\\ET4型撑筋根数.js", L"楼梯\\AT-ET\\ET型\\ET4\\ET4型撑筋.js"},
};

const LargestBarStep kAtoEScan[] = {KEEP(L"djl"), KEEP(L"dj"),   KEEP(L"djh"),  KEEP(L"djj"),  KEEP(L"sfj"),
                                    KEEP(L"xfj"), KEEP(L"xfj1"), KEEP(L"xfj2"), KEEP(L"sfj1"), KEEP(L"sfj2")};

// ---- Flights FT to LT (614) ----

// Rows of the k-th name are numbered k * 1000 + 1 on: the reserved order of
// the bill. The support bars of C-C, D-D and E-E number after them.
const wchar_t* const kFtoLOutputOrder[] = {
    L"A-A上部纵向配筋1",
    L"A-A上部纵向配筋2",
    L"A-A上部纵向配筋3",
    L"A-A下部纵向配筋1",
    L"A-A下部纵向配筋2",
    L"A-A下部纵向配筋3",
    L"A-A梯板分布筋",
    L"A-A分布筋",
    L"A-A撑筋",
    L"B-B上部纵向配筋1",
    L"B-B上部纵向配筋2",
    L"B-B上部纵向配筋3",
    L"B-B下部纵向配筋1",
    L"B-B下部纵向配筋2",
    L"B-B下部纵向配筋3",
    L"B-B梯板分布筋",
    L"B-B分布筋",
    L"B-B撑筋",
    L"顶部无踏步楼层平板上部纵向筋",
    L"顶部无踏步楼层平板下部纵向筋",
    L"C-C支座上部横向配筋1",
    L"C-C支座上部横向配筋2",
    L"C-C平板下部横向配筋",
    L"C-C分布钢筋",
    L"D-D支座上部横向配筋",
    L"D-D平板下部横向配筋",
    L"E-E上部分布筋",
    L"E-E下部分布筋",
};

// The folders under "楼梯\FT-LT\": flight type and, for FT to JT, floor position.
enum Folder { FT0, FT1, FT2, GT0, GT1, HT0, HT1, JT0, JT1, KT, LT, kFolderCount };
const wchar_t* const kFolders[kFolderCount] = {
    L"FT型\\底层", L"FT型\\中间层", L"FT型\\顶层", L"GT型\\底层", L"GT型\\中间层", L"HT型\\底层",
    L"HT型\\中间层", L"JT型\\底层", L"JT型\\中间层", L"KT型", L"LT型",
};

enum Section { kA, kB, kTop, kC, kD, kE };

// The file decides the item: code (none: its section's support-bar code), name and form.
struct FtoLFile
{
    const wchar_t* file;
    const wchar_t* code;
    const wchar_t* name;
    ItemForm form;
    Section section;
};

enum File
{
    AUp1, AUp2, AUp3, ALow1, ALow2, ASlabDist, ADist, ACount, ASupport,
    BUp1, BUp2, BUp3, BLow1, BLow2, BSlabDist, BDist, BCount, BSupport,
    TopUp1, TopUp2, TopLow,
    CUp1, CUp2, CLow, CDist, CCount, CSupport,
    DUp, DLow, DCount, DSupport,
    EUp, ELow, ECount, ESupport,
    kFileCount
};

const FtoLFile kFtoLFiles[kFileCount] = {
    {L"A-A上部纵向配筋1.js", L"Azzsj1", L"A-A上部纵向配筋1", ItemForm(1), kA},
    {L"A-A上部纵向配筋2.js", L"Azzsj2", L"A-A上部纵向配筋2", ItemForm(1), kA},
    {L"A-A上部纵向配筋3.js", L"Azzsj3", L"A-A上部纵向配筋3", ItemForm(1), kA},
    {L"A-A下部纵向配筋1.js", L"Atbxj1", L"A-A下部纵向配筋1", ItemForm(1), kA},
    {L"A-A下部纵向配筋2.js", L"Atbxj2", L"A-A下部纵向配筋2", ItemForm(1), kA},
    {L"A-A梯板分布筋.js", L"Atbfbj", L"A-A梯板分布筋", ItemForm(1), kA},
    {L"A-A分布筋.js", L"Afbj", L"A-A分布筋", ItemForm(1), kA},
    {L"A-A撑筋根数.js", L"CJ", L"A-A撑筋", ItemForm(7), kA},
    {L"A-A撑筋.js", kSupportCode, L"A-A撑筋", ItemForm(1), kA},
    {L"B-B上部纵向配筋1.js", L"Bzzsj1", L"B-B上部纵向配筋1", ItemForm(1), kB},
    {L"B-B上部纵向配筋2.js", L"Bzzsj2", L"B-B上部纵向配筋2", ItemForm(1), kB},
    {L"B-B上部纵向配筋3.js", L"Bzzsj3", L"B-B上部纵向配筋3", ItemForm(1), kB},
    {L"B-B下部纵向配筋1.js", L"Btbxj1", L"B-B下部纵向配筋1", ItemForm(1), kB},
    {L"B-B下部纵向配筋2.js", L"Btbxj2", L"B-B下部纵向配筋2", ItemForm(1), kB},
    {L"B-B梯板分布筋.js", L"Btbfbj", L"B-B梯板分布筋", ItemForm(1), kB},
    {L"B-B分布筋.js", L"Bfbj", L"B-B分布筋", ItemForm(1), kB},
    {L"B-B撑筋根数.js", L"CJ", L"B-B撑筋", ItemForm(7), kB},
    {L"B-B撑筋.js", kSupportCode, L"B-B撑筋", ItemForm(1), kB},
    {L"顶部无踏步楼层平板上部纵向筋1.js", L"Bwsj", L"顶部无踏步楼层平板上部纵向筋", ItemForm(1), kTop},
    {L"顶部无踏步楼层平板上部纵向筋2.js", L"Bwsj", L"顶部无踏步楼层平板上部纵向筋", ItemForm(1), kTop},
    {L"顶部无踏步楼层平板下部纵向筋.js", L"Bwxj", L"顶部无踏步楼层平板下部纵向筋", ItemForm(1), kTop},
    {L"C-C支座上部横向配筋1.js", L"zzshj1", L"C-C支座上部横向配筋1", ItemForm(1), kC},
    {L"C-C支座上部横向配筋2.js", L"zzshj2", L"C-C支座上部横向配筋2", ItemForm(1), kC},
    {L"C-C平板下部横向配筋.js", L"ptxhj", L"C-C平板下部横向配筋", ItemForm(1), kC},
    {L"C-C分布钢筋.js", L"pbfbj", L"C-C分布钢筋", ItemForm(1), kC},
    {L"C-C撑筋根数.js", L"CJ", L"C-C撑筋", ItemForm(7), kC},
    {L"C-C撑筋.js", kSupportCode, L"C-C撑筋", ItemForm(1), kC},
    {L"D-D支座上部横向配筋.js", L"zzstcj", L"D-D支座上部横向配筋", ItemForm(1), kD},
    {L"D-D平板下部横向配筋.js", L"pbxhj", L"D-D平板下部横向配筋", ItemForm(1), kD},
    {L"D-D撑筋根数.js", L"CJ", L"D-D撑筋", ItemForm(7), kD},
    {L"D-D撑筋.js", kSupportCode, L"D-D撑筋", ItemForm(1), kD},
    {L"E-E上部分布筋.js", L"sbfbj", L"E-E上部分布筋", ItemForm(1), kE},
    {L"E-E下部分布筋.js", L"xbfbj", L"E-E下部分布筋", ItemForm(1), kE},
    {L"E-E撑筋根数.js", L"CJ", L"E-E撑筋", ItemForm(7), kE},
    {L"E-E撑筋.js", kSupportCode, L"E-E撑筋", ItemForm(1), kE},
};

struct FtoLStep
{
    Folder folder;
    File file;
};

// Run order: every candidate of every flight type and floor, section by section.
const FtoLStep kFtoLOrder[] = {
    // A-A
    {FT0, AUp1}, {FT0, AUp2}, {FT1, AUp2}, {FT1, AUp3}, {GT0, AUp1}, {GT1, AUp2}, {HT0, AUp1}, {HT1, AUp2},
    {JT0, AUp1}, {JT1, AUp2}, {KT, AUp2}, {LT, AUp2}, {FT0, ALow1}, {FT0, ALow2}, {FT1, ALow1},
    {FT0, ASlabDist}, {FT1, ASlabDist}, {GT0, ASlabDist}, {GT1, ASlabDist}, {HT0, ASlabDist}, {HT1, ASlabDist},
    {JT0, ASlabDist}, {JT1, ASlabDist}, {KT, ASlabDist}, {LT, ASlabDist}, {FT0, ADist},
    {FT0, ACount}, {FT1, ACount}, {GT0, ACount}, {GT1, ACount}, {HT0, ACount}, {HT1, ACount}, {JT0, ACount},
    {JT1, ACount}, {KT, ACount}, {LT, ACount},
    {FT0, ASupport}, {FT1, ASupport}, {GT0, ASupport}, {GT1, ASupport}, {HT0, ASupport}, {HT1, ASupport},
    {JT0, ASupport}, {JT1, ASupport}, {KT, ASupport}, {LT, ASupport},
    // B-B
    {FT0, BUp1}, {FT0, BUp2}, {FT0, BUp3}, {HT0, BUp1}, {HT0, BUp2}, {JT0, BUp1}, {JT0, BUp2}, {KT, BUp1},
    {GT0, BUp1}, {GT0, BUp2}, {LT, BUp1}, {FT0, BLow1}, {FT0, BLow2}, {KT, BLow1},
    {FT0, BSlabDist}, {HT0, BSlabDist}, {JT0, BSlabDist}, {KT, BSlabDist}, {GT0, BSlabDist}, {LT, BSlabDist},
    {FT0, BDist},
    {FT0, BCount}, {GT0, BCount}, {HT0, BCount}, {JT0, BCount}, {KT, BCount}, {LT, BCount},
    {FT0, BSupport}, {HT0, BSupport}, {JT0, BSupport}, {KT, BSupport}, {GT0, BSupport}, {LT, BSupport},
    // Top-floor slab without steps
    {FT2, TopUp1}, {FT2, TopUp2}, {FT2, TopLow},
    // C-C
    {FT0, CUp1}, {FT0, CUp2}, {GT0, CUp1}, {GT0, CUp2}, {HT0, CUp1}, {HT0, CUp2},
    {FT0, CLow}, {GT0, CLow}, {HT0, CLow}, {FT0, CDist}, {GT0, CDist}, {HT0, CDist},
    {FT0, CCount}, {GT0, CCount}, {KT, CCount}, {FT0, CSupport}, {GT0, CSupport}, {KT, CSupport},
    // D-D
    {FT0, DUp}, {GT0, DUp}, {HT0, DUp}, {FT0, DLow}, {GT0, DLow}, {HT0, DLow},
    {FT0, DCount}, {GT0, DCount}, {KT, DCount}, {FT0, DSupport}, {GT0, DSupport}, {KT, DSupport},
    // E-E
    {GT0, EUp}, {HT0, EUp}, {JT0, EUp}, {GT0, ELow}, {HT0, ELow}, {JT0, ELow},
    {GT0, ECount}, {HT0, ECount}, {JT0, ECount}, {LT, ECount},
    {GT0, ESupport}, {HT0, ESupport}, {JT0, ESupport}, {LT, ESupport},
};
static_assert(sizeof kFtoLOrder / sizeof kFtoLOrder[0] == 126, "the flights FT to LT run 126 items");

// The 126 items, their script paths joined once.
struct FtoLItem
{
    CString script;
    const FtoLFile* file;
};

const std::vector<FtoLItem>& FtoLItems()
{
    static const std::vector<FtoLItem> items = [] {
        std::vector<FtoLItem> out;
        out.reserve(sizeof kFtoLOrder / sizeof kFtoLOrder[0]);
        for (const FtoLStep& step : kFtoLOrder) {
            const FtoLFile& file = kFtoLFiles[step.file];
            out.push_back(FtoLItem{CString(L"楼梯\\FT-LT\\") + kFolders[step.folder] + L"\\" + file.file, &file});
        }
        return out;
    }();
    return items;
}

const LargestBarStep kSectionAScan[] = {KEEP(L"Azzsj1"), KEEP(L"Atbxj1"), KEEP(L"Azzsj2")};
const LargestBarStep kSectionBScan[] = {KEEP(L""), KEEP(L"Btbxj1"), KEEP(L"Bzzsj1"), KEEP(L"Bzzsj2")};

#define SECTION_C_COMMON                                                                                         \
    KEEP(L"pbfbj"), KEEP(L"ptxhj"), KEEP(L"zzshj1"), KEEP(L"zzshj2"), KEEP(L"Btbxj1"), KEEP(L"Bzzsj3"),          \
        KEEP(L"Atbxj2"), KEEP(L"Azzsj1"), KEEP(L"Btbxj2"), KEEP(L"Bzzsj1")
const LargestBarStep kSectionCLong[] = {SECTION_C_COMMON, KEEP(L"Bwsj"), KEEP(L"Bwxj")};
const LargestBarStep kSectionCShort[] = {SECTION_C_COMMON};

// D-D reads ptxhj, the slab bottom bar of C-C.
#define SECTION_D_COMMON                                                                                         \
    KEEP(L"zzstcj"), KEEP(L"ptxhj"), KEEP(L"Btbxj1"), KEEP(L"Bzzsj3"), KEEP(L"Atbxj2"), KEEP(L"Azzsj1"),         \
        KEEP(L"Bzzsj1"), KEEP(L"Btbxj2")
const LargestBarStep kSectionDLong[] = {SECTION_D_COMMON, KEEP(L"Bwsj"), KEEP(L"Bwxj")};
const LargestBarStep kSectionDShort[] = {SECTION_D_COMMON};

const LargestBarStep kSectionE1[] = {KEEP(L"xbfbj"), KEEP(L"sbfbj"),  KEEP(L"Atbxj2"),
                                     KEEP(L"Azzsj1"), KEEP(L"Btbxj1"), KEEP(L"Bzzsj3")};
const LargestBarStep kSectionE2[] = {KEEP(L"xbfbj"), KEEP(L"sbfbj"), KEEP(L"Btbxj2"), KEEP(L"Bzzsj1")};
const LargestBarStep kSectionE3[] = {KEEP(L"xbfbj"), KEEP(L"sbfbj"), KEEP(L"Btbxj2"),
                                     KEEP(L"Bzzsj1"), KEEP(L"Bwsj"),  KEEP(L"Bwxj")};
const LargestBarStep kSectionE4[] = {KEEP(L"xbfbj"),  KEEP(L"sbfbj"),  KEEP(L"Atbxj2"), KEEP(L"Azzsj1"),
                                     KEEP(L"Btbxj1"), KEEP(L"Bzzsj3"), KEEP(L"Btbxj2"), KEEP(L"Bzzsj1")};

#undef SECTION_C_COMMON
#undef SECTION_D_COMMON

// First match by section type; a row without types is "any other".
struct ScanBySectionType
{
    int types[4]; // 0 ends the list
    const LargestBarStep* steps;
    size_t count;
};

#define SCAN(steps) steps, sizeof steps / sizeof steps[0]
const ScanBySectionType kSectionCByType[] = {{{61403, 61412}, SCAN(kSectionCLong)}, {{0}, SCAN(kSectionCShort)}};
const ScanBySectionType kSectionDByType[] = {{{61403, 61412}, SCAN(kSectionDLong)}, {{0}, SCAN(kSectionDShort)}};
const ScanBySectionType kSectionEByType[] = {
    {{61404, 61405, 61406, 61414}, SCAN(kSectionE1)},
    {{61407, 61408}, SCAN(kSectionE2)},
    {{61409}, SCAN(kSectionE3)},
    {{61410, 61411, 61412}, SCAN(kSectionE4)},
    {{0}, nullptr, 0}, // none: the empty name, and the E-E support items are skipped
};
#undef SCAN

template <size_t N>
CString ChooseByType(CParms& parms, const ScanBySectionType (&rows)[N], int type)
{
    for (const ScanBySectionType& row : rows) {
        bool match = row.types[0] == 0;
        for (int t : row.types) {
            if (t == 0) break;
            if (t == type) match = true;
        }
        if (match) return tavrin::ChooseLargestBar(parms, row.steps, row.count);
    }
    return CString();
}

#undef KEEP

} // namespace

CXDF_LTBiz::CXDF_LTBiz() = default;
CXDF_LTBiz::~CXDF_LTBiz() = default;

int CXDF_LTBiz::CalcByType()
{
    switch (m_nComType) {
    case 611: return CalcStairBeam();
    case 612: return CalcLanding();
    case 613: return CalcFlightsAtoE();
    case 614: return CalcFlightsFtoL();
    case 621: return CalcOrdinaryStair();
    default: return 0;
    }
}

CParms& CXDF_LTBiz::ComParms()
{
    // Read only: the support-bar codes of a component without parameters.
    static CParms none;
    return m_pComParms ? *m_pComParms : none;
}

// ---- Stair beam ----

void CXDF_LTBiz::PrepareStairBeam()
{
    CString rows = GetRebarSpecValue(L"yj", L"GJSL");
    if (rows.IsEmpty()) rows = L"0";
    m_parms.Add(L"ps", rows, L"排数", 2);
    int d = GetRebarDiameter(L"szj");
    const int lower = GetRebarDiameter(L"xzj");
    if (lower >= d) d = lower;
    m_parms.Add(L"D", IntToCString(d), L"箍筋计算用大D", 2);
}

int CXDF_LTBiz::CalcStairBeam()
{
    PrepareStairBeam();
    tavrin::RunItems(*this, kStairBeamBars);

    StairBeamCase extra = kNoExtra;
    const CParm* fjj = m_parms.GetParm(L"fjj");
    if (fjj && !fjj->GetParmValue().IsEmpty()) {
        if (fjj->GetParmValue().Find(L"#") >= 0) {
            extra = kHanger;
        } else if (CompareRebar(ComParms(), L"fjj", L"KJ") == 0) {
            extra = kSameAsStirrup;
            // The stirrup rule counts the additional bars with the stirrups.
            m_parms.Add(L"GJSL_FJJ", GetRebarSpecValue(L"fjj", L"GJSL"), L"附加筋", 2);
        } else {
            extra = kOtherBar;
        }
    }
    const CString ties = GetParmValue(L"yj");
    const bool hasTies = !ties.IsEmpty() && ties != L"0";
    return tavrin::RunItems(*this, kStairBeamStirrups,
                            [&](int condition) { return condition == kTies ? hasTies : condition == extra; });
}

// ---- Landing and ordinary stair ----

int CXDF_LTBiz::CalcLanding()
{
    ExpandManualSupportBarParms();
    RunWithSupportCode(*this, kLandingItems, [this] { return GetLandingSupportBarCode(ComParms()); });
    return 1;
}

void CXDF_LTBiz::PrepareOrdinaryStair()
{
    ExpandManualSupportBarParms();
}

int CXDF_LTBiz::CalcOrdinaryStair()
{
    PrepareOrdinaryStair();
    RunWithSupportCode(*this, kOrdinaryItems, [this] { return GetOrdinarySupportBarCode(ComParms()); });
    return 1;
}

CString CXDF_LTBiz::GetLandingSupportBarCode(CParms& comParms)
{
    return Largest(comParms, kLandingScan);
}

CString CXDF_LTBiz::GetOrdinarySupportBarCode(CParms& comParms)
{
    return Largest(comParms, kOrdinaryScan);
}

// ---- Flights AT to ET ----

void CXDF_LTBiz::PrepareFlightsAtoE()
{
    ExpandManualSupportBarParms();
}

int CXDF_LTBiz::CalcFlightsAtoE()
{
    PrepareFlightsAtoE();
    tavrin::RunItems(*this, kAtoEItems);
    for (const SupportVariant& v : kAtoESupports) ImpMacroOfForm(L"CJ", L"撑筋", v.countScript, ItemForm(7));
    const CString code = GetAtoESupportBarCode(ComParms());
    for (const SupportVariant& v : kAtoESupports) ImpMacroOfForm(code, L"撑筋", v.supportScript, ItemForm(1));
    return 1;
}

CString CXDF_LTBiz::GetAtoESupportBarCode(CParms& comParms)
{
    return Largest(comParms, kAtoEScan);
}

// ---- Flights FT to LT ----

void CXDF_LTBiz::PrepareFlightsFtoL()
{
    for (const wchar_t* name : kFtoLOutputOrder) AddOutputOrder(name);
    ExpandManualSupportBarParms();
}

int CXDF_LTBiz::CalcFlightsFtoL()
{
    PrepareFlightsFtoL();
    // Each section's support-bar code, chosen once its count items have run.
    struct SectionCode
    {
        Section section;
        size_t lastCountItem;
        CString (*choose)(const CXDF_LTBiz&, CParms&);
    };
    static const SectionCode kSections[] = {
        {kA, 36, [](const CXDF_LTBiz&, CParms& p) { return GetSectionASupportBarCode(p); }},
        {kB, 73, [](const CXDF_LTBiz&, CParms& p) { return GetSectionBSupportBarCode(p); }},
        {kC, 97, [](const CXDF_LTBiz& b, CParms& p) { return b.GetSectionCSupportBarCode(p); }},
        {kD, 109, [](const CXDF_LTBiz& b, CParms& p) { return b.GetSectionDSupportBarCode(p); }},
        {kE, 122, [](const CXDF_LTBiz& b, CParms& p) { return b.GetSectionESupportBarCode(p); }},
    };
    CString codes[kE + 1];
    const std::vector<FtoLItem>& items = FtoLItems();
    size_t next = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const FtoLFile& file = *items[i].file;
        const CString& code = file.code == kSupportCode ? codes[file.section] : CString(file.code);
        ImpMacroOfForm(code, file.name, items[i].script, file.form);
        if (next < sizeof kSections / sizeof kSections[0] && i + 1 == kSections[next].lastCountItem) {
            codes[kSections[next].section] = kSections[next].choose(*this, ComParms());
            ++next;
        }
    }
    return 1;
}

int CXDF_LTBiz::GetSectionType() const
{
    return numbertext::Integer(GetParmValue(L"PMLX"), L"PMLX");
}

CString CXDF_LTBiz::GetSectionASupportBarCode(CParms& comParms)
{
    return Largest(comParms, kSectionAScan);
}

CString CXDF_LTBiz::GetSectionBSupportBarCode(CParms& comParms)
{
    return Largest(comParms, kSectionBScan);
}

CString CXDF_LTBiz::GetSectionCSupportBarCode(CParms& comParms) const
{
    return ChooseByType(comParms, kSectionCByType, GetSectionType());
}

CString CXDF_LTBiz::GetSectionDSupportBarCode(CParms& comParms) const
{
    return ChooseByType(comParms, kSectionDByType, GetSectionType());
}

CString CXDF_LTBiz::GetSectionESupportBarCode(CParms& comParms) const
{
    return ChooseByType(comParms, kSectionEByType, GetSectionType());
}
