#include "beam/BeamSpanSummary.h"

#include <algorithm>
#include <cstdlib>

#include "beam/CBizContext_PF_LIANG.h"
#include "platform/mfc/NumberText.h"

void beam::MarkSupportSteps(CBizContext_PF_LIANG* c, CPF_LIANG_Analyse::CLIANG_Matrix* left,
                            CPF_LIANG_Analyse::CLIANG_Matrix* right, LevelOf level)
{
    if (!c) return;
    const int spans = c->GetRowCount();
    // A step steeper than 1/6 of the support's width stops the bars there. The
    // step is taken in 64 bits: levels read from absurd texts reach the int range.
    auto steep = [](long long d, double w) { return w != 0 && d / w > 1.0 / 6; };
    if (CPF_LIANG_Analyse::CellArray* items = right ? right->GetCells() : nullptr)
        for (CPF_LIANG_Analyse::CLIANG_MatrixCell* item : *items)
        {
            const int s = item ? item->GetSpan() : -1;
            if (s < 0 || s >= spans - 1) continue;
            const int here = (c->*level)(s), next = (c->*level)(s + 1);
            if (!steep(std::llabs(static_cast<long long>(here) - next), static_cast<double>(c->GetA3(s)) + c->GetA4(s))) continue;
            item->m_strHeightLetter = here > next ? L"H" : L"L";
            item->m_strRightEndFlag = L"2";
        }
    if (CPF_LIANG_Analyse::CellArray* items = left ? left->GetCells() : nullptr)
        for (CPF_LIANG_Analyse::CLIANG_MatrixCell* item : *items)
        {
            const int s = item ? item->GetSpan() : 0;
            if (s <= 0 || s >= spans) continue;
            const int here = (c->*level)(s), before = (c->*level)(s - 1);
            if (!steep(std::llabs(static_cast<long long>(before) - here), static_cast<double>(c->GetA1(s)) + c->GetA2(s))) continue;
            item->m_strHeightLetter = here > before ? L"H" : L"L";
            item->m_strLeftEndFlag = L"2";
        }
}

void beam::WriteSpanBarCounts(CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_Matrix* const (&matrices)[4])
{
    static const wchar_t* const kColumns[] = {L"ZJSL_KZJ", L"ZJSL_ZZZFJ", L"ZJSL_YZZFJ", L"ZJSL_XBGJ"};
    for (int k = 0; k < 4; ++k)
        if (matrices[k]) matrices[k]->StoreSpanMaxCount(context, kColumns[k]);
    for (int span = 0; span < context->GetRowCount(); ++span)
    {
        int most = 0;
        for (const wchar_t* column : kColumns)
            most = std::max(most, numbertext::Integer(context->GetSpanText(column, span), column));
        context->SetSpanText(L"ZJSL", span, IntToCString(most));
    }
}
