#include "wall/CJLQ_1Analyse.h"

#include "frame/CBizDataAccess.h"
#include "platform/mfc/NumberText.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQ_CRegularExp.h"
#include "wall/WallCategories.h"

CJLQ_1Analyse::CJLQ_1Analyse() = default;
CJLQ_1Analyse::~CJLQ_1Analyse() = default;

int CJLQ_1Analyse::Analyse(CBizContext_JLQ* context)
{
    if (!context || !Check(context)) return 0;
    CJLQ_Matrix matrix;
    for (int span = 0; span < context->GetRowCount(); ++span) {
        CJLQ_CRegularExp parser(context);
        CStringArray items;
        parser.Split(span, 0, items);
        for (int i = 0, n = static_cast<int>(items.GetSize()); i < n; ++i)
            matrix.AddItem(0, span, items.GetAt(i), context);
    }
    for (CJLQ_MatrixCell* cell : matrix.m_cells) DispatchCell(context, cell);
    AddStrengtheningBars(context);
    return 1;
}

int CJLQ_1Analyse::Check(CBizContext_JLQ* context)
{
    CJLQ_CRegularExp parser(context);
    for (int span = 0; span < context->GetRowCount(); ++span) {
        if (parser.Check(span)) continue;
        SetRowErrorInfo(L"第%d跨，钢筋格式不正确", parser.GetChecked(span), span);
        return 0;
    }
    return 1;
}

int CJLQ_1Analyse::DispatchCell(CBizContext_JLQ* context, CJLQ_MatrixCell* cell)
{
    const wall::Category* c =
        wall::FindCategory(context->GetInteger(cell->m_nSpan, L"GJLB"));
    if (!c) return 1;
    typedef int (CJLQ_1Analyse::*Handler)(CBizContext_JLQ*, CJLQ_MatrixCell*, CString&);
    static const Handler kHandlers[] = {nullptr,
                                        &CJLQ_1Analyse::CalcHorizontalInner,
                                        &CJLQ_1Analyse::CalcHorizontalOuter,
                                        &CJLQ_1Analyse::CalcVertical,
                                        &CJLQ_1Analyse::CalcTies,
                                        &CJLQ_1Analyse::CalcSupportBars};
    CString script;
    if (Handler h = kHandlers[c->handler]) (this->*h)(context, cell, script);
    if (c->uBars == wall::UBarsHorizontal)
        CalcUBarsHorizontal(context, cell);
    else if (c->uBars == wall::UBarsVertical)
        CalcUBarsVertical(context, cell);
    return 1;
}

void CJLQ_1Analyse::AddIndexParms(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell)
{
    CString kindText = parms.GetValue(L"gjlb");
    if (kindText.IsEmpty()) kindText = context->GetValue(cell->m_nSpan, L"gjlb");
    int kind = numbertext::Integer(kindText, L"gjlb");
    // The additional horizontal bars are stored under the categories 7 and 5.
    if (kind == 10 || kind == 11) kind = wall::FindCategory(kind)->index1;
    CBizDataAccess* access = context->GetDataAccess();
    const long long floor = access ? access->GetFloorId() : 0;
    CString index1, index2, index0;
    index1.Format(L"%d", kind);
    index2.Format(L"%lld", floor + 1);
    index0.Format(L"%lld", ((floor + 1) * 100 + kind) * 100 + cell->m_nSpan);
    parms.Add(L"INDEX1", index1, L"钢筋类别索引", 1);
    parms.Add(L"INDEX2", index2, L"跨号/层号索引", 1);
    parms.Add(L"INDEX0", index0, L"序号", 1);
}

int CJLQ_1Analyse::RunCell(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script, const wchar_t* scripts)
{
    CParms parms;
    cell->BuildCellParms(context, parms);
    AddIndexParms(parms, context, cell);
    script = scripts;
    context->ImpMacro(script, parms);
    return 1;
}

int CJLQ_1Analyse::CalcHorizontalInner(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script)
{
    return RunCell(context, cell, script, L"剪力墙\\水平钢筋\\水平内侧钢筋.js|剪力墙\\水平钢筋\\水平内侧钢筋图号.js");
}

int CJLQ_1Analyse::CalcHorizontalOuter(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script)
{
    return RunCell(context, cell, script, L"剪力墙\\水平钢筋\\水平外侧钢筋.js|剪力墙\\水平钢筋\\水平外侧钢筋图号.js");
}

int CJLQ_1Analyse::CalcTies(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script)
{
    return RunCell(context, cell, script, L"剪力墙\\拉筋.js");
}

