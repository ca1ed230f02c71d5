#include "beam/CPF_LIANGBuilder.h"

#include "beam/CPF_LIANGBiz.h"

CBizCommon* CPF_LIANGBuilder::CreateBiz()
{
    // The foundation beams wait for their own longitudinal and stirrup
    // analyses: until then only stand-ins would run, and the host must not
    // count such a beam as calculated.
    switch (m_nComType) {
    case 131:
    case 132:
    case 144:
        return nullptr;
    default:
        return new CPF_LIANGBiz;
    }
}
