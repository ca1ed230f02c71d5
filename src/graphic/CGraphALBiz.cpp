#include "graphic/CGraphALBiz.h"

#include "graphic/GraphItemTable.h"
#include "platform/table/NDataModelDataSet.h"

using namespace tavrin::graph;

namespace {

using tavrin::ItemForm;

// The side-bar count joins before the ties.
const GraphItem kConcealedBeam[] = {
    {Op::Item, When::Filled, Prep::None, 0, L"stcj", L"上部纵筋", L"梁\\暗梁\\上部纵筋.js", ItemForm(1)},
    {Op::Item, When::Filled, Prep::None, 0, L"xbtcj", L"下部纵筋", L"梁\\暗梁\\下部纵筋.js", ItemForm(1)},
    {Op::Plus, When::Filled, Prep::None, 0, L"cmyj", L"腰筋", L"梁\\暗梁\\上部纵筋.js", ItemForm(2)},
    {Op::Stirrups, When::Filled, Prep::None, 0, L"kj", L"箍筋", nullptr, ItemForm(0)},
    {Op::Item, When::Filled, Prep::SideBarCount, 0, L"cmlj", L"拉筋", L"梁\\暗梁\\拉筋.js", ItemForm(1)},
};

} // namespace

int CGraphALBiz::CalcByType()
{
    AddLargerDiameterD();
    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        m_parms.Remove(L"dbg");
        AddConcealedRowParms(*this, *m_pInputDataSet, r, false);
        RunTable(*this, kConcealedBeam);
    }
    return 1;
}

void CGraphALBiz::AddLargerDiameterD()
{
    tavrin::graph::AddLargerDiameterD(*this);
}
