#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"

#include <memory>

#include "beam/CPF_LIANG_TCJAnalyse.h"

CPF_JCZLIANG_XBPJAnalyse::CPF_JCZLIANG_XBPJAnalyse() = default;

CPF_JCZLIANG_XBPJAnalyse::~CPF_JCZLIANG_XBPJAnalyse() = default;

int CPF_JCZLIANG_XBPJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_TCJAnalyse continuous(L"xbtcj");
    std::unique_ptr<CLIANG_Matrix> matrix(continuous.BuildMatrix(context));
    if (!matrix) {
        m_strErrorInfo = continuous.m_strErrorInfo;
        return 0;
    }
    return 1;
}
