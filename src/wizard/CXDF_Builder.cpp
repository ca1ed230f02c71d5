#include "wizard/CXDF_Builder.h"

#include <new>

#include "wizard/CXDF_BanBiz.h"
#include "wizard/CXDF_JCBiz.h"
#include "wizard/CXDF_JLQBiz.h"
#include "wizard/CXDF_LTBiz.h"
#include "wizard/CXDF_LianBiz.h"
#include "wizard/CXDF_OtherBiz.h"
#include "wizard/CXDF_ZhuBiz.h"

namespace {

template <class T>
CBizCommon* Make()
{
    return new (std::nothrow) T;
}

// The business class of each family and the type codes it calculates. A code
// outside these lists (242, 537, 145, 615, 710 and the like) gets no object, by
// choice: the host counts such a component as skipped, so a component whose
// bars have no calculation never passes for one that has no bars.
struct FamilyRow
{
    int family;
    CBizCommon* (*make)();
    int codes[24]; // 0 ends the list
};

const FamilyRow kFamilies[] = {
    {1, Make<CXDF_LianBiz>, {114, 124, 133, 141, 142, 143, 144}},
    {2, Make<CXDF_ZhuBiz>, {241}},
    {3, Make<CXDF_JLQBiz>, {311, 312, 322}},
    {4, Make<CXDF_BanBiz>, {411, 412}},
    {5, Make<CXDF_JCBiz>, {511, 512, 521, 522, 523, 531, 532, 533, 534, 535, 536, 538, 541, 542, 551, 552, 561,
                           562, 581, 582, 583}},
    {6, Make<CXDF_LTBiz>, {611, 612, 613, 614, 621}},
    {7, Make<CXDF_OtherBiz>, {711, 712, 713, 714, 715, 716, 717, 718, 719}},
};

bool Calculates(const FamilyRow& row, int comType)
{
    for (int code : row.codes) {
        if (code == 0) break;
        if (code == comType) return true;
    }
    return false;
}

} // namespace

CBizCommon* CXDF_Builder::CreateBiz()
{
    const int family = m_nComType / 100;
    for (const FamilyRow& row : kFamilies) {
        if (row.family != family) continue;
        return Calculates(row, m_nComType) ? row.make() : nullptr;
    }
    return nullptr;
}
