#include "beam/CPF_LIANG_TCJAnalyse.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_STCJRegularExp.h"

CPF_LIANG_TCJAnalyse::CLIANG_TCJMatrix::CLIANG_TCJMatrix(CBizContext_PF_LIANG* context) : CLIANG_Matrix(context) {}

CPF_LIANG_TCJAnalyse::CLIANG_TCJMatrix::~CLIANG_TCJMatrix()
{
    for (CLIANG_MatrixCell* run : m_Cells) delete run;
    m_Cells.RemoveAll();
}

void CPF_LIANG_TCJAnalyse::CLIANG_TCJMatrix::AddCells(int row, int span, const CString& item)
{
    CPF_LIANG_STCJRegularExp::Item parts;
    if (CPF_LIANG_STCJRegularExp::ParseItem(item, parts) != 1) return;
    CLIANG_MatrixCell* run = new CLIANG_MatrixCell;
    run->SetSpan(span);
    run->SetRow(row);
    run->SetCount(parts.count);
    run->SetText(parts.bar);
    if (parts.ranged && m_pContext) {
        // Range numbers count from the beam's first span number (0 or 1).
        int firstNo = m_pContext->GetFirstSpanNo();
        run->SetFirstSpan(parts.rangeFirst - firstNo);
        run->SetLastSpan(parts.rangeLast - firstNo);
    }
    run->ParseDiameter();
    m_Cells.Add(run);
}

CPF_LIANG_TCJAnalyse::CPF_LIANG_TCJAnalyse(const CString& parmName) : m_strParmName(parmName) {}

CPF_LIANG_TCJAnalyse::~CPF_LIANG_TCJAnalyse() = default;

int CPF_LIANG_TCJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_STCJRegularExp parser(context, m_strParmName);
    int spans = context ? context->GetRowCount() : 0;
    for (int i = 0; i < spans; ++i) {
        if (parser.Check(i)) continue;
        // The message names the top continuous bars for "xbtcj" as well.
        SetRowErrorInfo(L"第%d跨，上通长筋格式不正确", parser.GetChecked(i), i);
        return 0;
    }
    return 1;
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_LIANG_TCJAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CLIANG_TCJMatrix* matrix = new CLIANG_TCJMatrix(context);
    CPF_LIANG_STCJRegularExp parser(context, m_strParmName);
    int spans = context ? context->GetRowCount() : 0;
    for (int i = 0; i < spans; ++i) {
        int rows = parser.GetRowCount(i);
        for (int row = 1; row <= rows; ++row) {
            CStringArray items;
            parser.GetRowItems(i, row, items);
            for (const CString& item : items) {
                // The notation is the same for every span: an item with its own
                // span range is taken once, not once per span of the beam.
                CPF_LIANG_STCJRegularExp::Item parts;
                if (i > 0 && CPF_LIANG_STCJRegularExp::ParseItem(item, parts) == 1 && parts.ranged) continue;
                matrix->AddCells(row, i, item);
            }
        }
    }
    matrix->SplitRunsPerSpan();
    return matrix;
}
