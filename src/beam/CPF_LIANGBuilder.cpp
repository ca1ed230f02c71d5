#include "beam/CPF_LIANGBuilder.h"

#include "beam/CPF_LIANGBiz.h"

CBizCommon* CPF_LIANGBuilder::CreateBiz()
{
    return new CPF_LIANGBiz;
}
