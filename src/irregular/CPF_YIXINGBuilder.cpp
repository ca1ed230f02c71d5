#include "irregular/CPF_YIXINGBuilder.h"

#include "irregular/CPF_YIXINGBiz.h"

CBizCommon* CPF_YIXINGBuilder::CreateBiz()
{
    // Irregular slabs and rafts, in both calculation methods.
    return m_nComType == 413 || m_nComType == 563 ? new CPF_YIXINGBiz : nullptr;
}
