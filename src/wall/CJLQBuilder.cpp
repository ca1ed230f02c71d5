#include "wall/CJLQBuilder.h"

#include "wall/CJLQBiz.h"

CBizCommon* CJLQBuilder::CreateBiz()
{
    // Plane-notation shear walls, in both calculation methods.
    return m_nComType == 313 ? new CJLQBiz : nullptr;
}
