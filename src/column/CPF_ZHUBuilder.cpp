#include "column/CPF_ZHUBuilder.h"
#include "column/CPF_ZHUBiz.h"

CBizCommon* CPF_ZHUBuilder::CreateBiz()
{
    return new CPF_ZHUBiz;
}
