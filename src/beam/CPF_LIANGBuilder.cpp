#include "beam/CPF_LIANGBuilder.h"

#include "beam/CPF_LIANGBiz.h"

CBizCommon* CPF_LIANGBuilder::CreateBiz()
{
    // Foundation main beams wait for their own stirrup rules: until then a
    // stand-in would run, and the host must not count such a beam as calculated.
    switch (m_nComType) {
    case 131:
        return nullptr;
    default:
        return new CPF_LIANGBiz;
    }
}
