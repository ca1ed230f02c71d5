#include "wizard/CXDF_ZhuBiz.h"

#include "wizard/ItemTable.h"

namespace {

using tavrin::ItemForm;

// Vertical stirrups, horizontal bars and horizontal stirrups of the corbel:
// each bar has candidate rules for spacing or count, one side or two.
const tavrin::ItemRow kCorbelItems[] = {
    {L"kj2", L"竖直箍筋", L"牛腿柱\\竖直箍筋1.js", ItemForm(1)},
    {L"kj2", L"竖直箍筋", L"牛腿柱\\竖直箍筋2.js", ItemForm(1)},
    {L"spj1", L"水平钢筋", L"牛腿柱\\水平钢筋1.js", ItemForm(1)},
    {L"spj2", L"水平钢筋", L"牛腿柱\\水平钢筋2.js", ItemForm(1)},
    {L"spj1", L"水平钢筋", L"牛腿柱\\水平钢筋3.js", ItemForm(1)},
    {L"spj2", L"水平钢筋", L"牛腿柱\\水平钢筋4.js", ItemForm(1)},
    {L"kj1", L"水平箍筋", L"牛腿柱\\水平箍筋1.js", ItemForm(1)},
    {L"kj1", L"水平箍筋", L"牛腿柱\\水平箍筋2.js", ItemForm(1)},
    {L"kj1", L"水平箍筋", L"牛腿柱\\水平箍筋3.js", ItemForm(1)},
    {L"kj1", L"水平箍筋", L"牛腿柱\\水平箍筋4.js", ItemForm(1)},
};

} // namespace

int CXDF_ZhuBiz::CalcByType()
{
    return m_nComType == 241 ? CalcCorbelColumn() : 0;
}

int CXDF_ZhuBiz::CalcCorbelColumn()
{
    return tavrin::RunItems(*this, kCorbelItems);
}
