#include "graphic/CGraphQLBiz.h"

#include "graphic/GraphItemTable.h"

using namespace tavrin::graph;

namespace {

using tavrin::ItemForm;

const GraphItem kRingBeam[] = {
    {Op::Item, When::Filled, Prep::None, 0, L"sbzj", L"上部纵筋", L"梁\\圈梁\\纵筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::None, 0, L"xbzj", L"下部纵筋", L"梁\\圈梁\\纵筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::SideBarRows, 0, L"cmlj", L"拉筋", L"梁\\圈梁\\拉筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::None, 0, L"cmyj", L"构造筋", L"梁\\圈梁\\构造筋.js", ItemForm(2), Torsion::FirstN, L"扭筋",
     L"梁\\圈梁\\扭筋.js"},
    {Op::Item, When::Filled, Prep::RingNetLength, 0, L"kj", L"箍筋", L"梁\\圈梁\\箍筋1.js", ItemForm(4)},
};

} // namespace

int CGraphQLBiz::CalcByType()
{
    RunTable(*this, kRingBeam);
    return 1;
}
