#include "beam/CPF_LIANG_LJAnalyse.h"

#include <memory>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GZJAnalyse.h"
#include "beam/CPF_LIANG_LJRegularExp.h"
#include "beam/CPF_LIANG_NJAnalyse.h"
#include "common/BarTextParts.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

// ---- cell ----

CPF_LIANG_LJAnalyse::CLIANG_LJMatrixCell::CLIANG_LJMatrixCell() : CAuxCell(Ties)
{
    m_nCount = 1;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_LJAnalyse::CLIANG_LJMatrixCell::Clone()
{
    CLIANG_LJMatrixCell* copy = new CLIANG_LJMatrixCell;
    copy->CopyFrom(*this);
    return copy;
}

CPF_LIANG_LJAnalyse::CLIANG_LJMatrixCell* CPF_LIANG_LJAnalyse::CLIANG_LJMatrixCell::CopyFrom(
    const CLIANG_LJMatrixCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    m_nFirstSpacing = other.m_nFirstSpacing;
    m_nSecondSpacing = other.m_nSecondSpacing;
    m_nRowCount = other.m_nRowCount;
    return this;
}

void CPF_LIANG_LJAnalyse::CLIANG_LJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    BuildFrameParms(context, parms);
    parms.Add(L"jj", IntToCString(m_nSecondSpacing), L"间距", CParm::NUMBER);
    parms.Add(L"ps", IntToCString(m_nRowCount), L"排数", CParm::NUMBER);
}

// ---- matrix ----

CPF_LIANG_LJAnalyse::CLIANG_LJMatrixCell* CPF_LIANG_LJAnalyse::CLIANG_LJMatrix::AddCell(int row, int span,
                                                                                      const CString& item)
{
    static const CString kItem = L"([A-G]\\d+(?>\\.\\d+)?)(?>(?>-|@)(\\d+)(?>/(\\d+))?)?";
    CStringArray groups;
    if (item.IsEmpty() || !CQvRegex::getValue(kItem, item, groups) || groups.GetSize() < 3) return nullptr;
    if (!beam::AllNumbersFitInt(groups[1] + L" " + groups[2])) return nullptr;
    CLIANG_LJMatrixCell* cell = new CLIANG_LJMatrixCell;
    cell->SetRow(row);
    cell->SetSpan(span);
    cell->SetText(groups[0]);
    cell->ParseDiameter();
    cell->m_nFirstSpacing = numbertext::Integer(groups[1]);
    cell->m_nSecondSpacing = numbertext::Integer(groups[2]);
    m_Cells.Add(cell);
    return cell;
}

void CPF_LIANG_LJAnalyse::CLIANG_LJMatrix::CountSideBarRows(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_GZJAnalyse sideBars;
    CPF_LIANG_NJAnalyse torsionBars;
    std::unique_ptr<CLIANG_Matrix> side(sideBars.BuildMatrix(context));
    std::unique_ptr<CLIANG_Matrix> torsion(torsionBars.BuildMatrix(context));
    if (!side || !torsion) return;
    for (CLIANG_MatrixCell* c : m_Cells) {
        CLIANG_LJMatrixCell* cell = static_cast<CLIANG_LJMatrixCell*>(c);
        cell->m_nRowCount = beam::CheckedSum(side->GetSpanCount(cell->GetSpan()), torsion->GetSpanCount(cell->GetSpan()));
    }
}

void CPF_LIANG_LJAnalyse::CLIANG_LJMatrix::SetDefaultSpacing()
{
    std::unique_ptr<CPF_LIANG_GJAnalyse> stirrups;
    for (CLIANG_MatrixCell* c : m_Cells) {
        CLIANG_LJMatrixCell* cell = static_cast<CLIANG_LJMatrixCell*>(c);
        if (cell->m_nSecondSpacing != 0) continue;
        if (cell->m_nFirstSpacing != 0) {
            cell->m_nSecondSpacing = cell->m_nFirstSpacing;
            continue;
        }
        if (!m_pContext) continue;
        if (!stirrups) stirrups = std::make_unique<CPF_LIANG_GJAnalyse>();
        cell->m_nSecondSpacing = 2 * stirrups->GetSpanSpacing(m_pContext, cell->GetSpan());
    }
}

// ---- analysis ----

int CPF_LIANG_LJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_LJRegularExp parser(context);
    return CheckSpans(context, parser, L"第%d跨，拉筋格式不正确");
}

int CPF_LIANG_LJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_LJMatrix matrix(context);
    CPF_LIANG_LJRegularExp parser(context);
    CStringArray items;
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        items.RemoveAll();
        parser.GetItems(span, items);
        if (items.GetSize() != 1) continue;
        const CLIANG_LJMatrixCell* cell = matrix.AddCell(0, span, items[0]);
        // With two spacings the ties take the second ("A6@200/400" gives 400).
        if (cell && cell->m_nSecondSpacing != 0)
            CFieldCheck::NameUnread(CFieldCheck::kInput, span + 1, L"CMLJ", items[0],
                                    {tavrin::NotRead(L"the spacing " + IntToCString(cell->m_nFirstSpacing),
                                                     L"its ties take the second")});
    }
    matrix.CountSideBarRows(context);
    matrix.SetDefaultSpacing();
    for (int i = 0; i < matrix.GetSize(); ++i) RunCell(context, matrix.Cell(i));
    return 1;
}

int CPF_LIANG_LJAnalyse::RunCell(CBizContext_PF_LIANG* context, CLIANG_LJMatrixCell* cell)
{
    if (cell->m_nRowCount <= 0) return 0;
    if (cell->m_nSecondSpacing <= 0) {
        // A spacing of 0 would place no tie, or as many as the script makes of it:
        // write no row and say which span lost its ties.
        CString message;
        message = RowMessage(L"第%d跨，拉筋没有间距，箍筋也没有可用的间距，未计算拉筋", cell->GetSpan());
        SetErrorInfo(message);
        return 0;
    }
    CParms parms;
    cell->BuildParms(context, parms);
    const wchar_t* script = context->GetComType() == 131 ? L"梁\\基础主梁\\梁拉筋.js" : L"梁\\梁拉筋.js";
    return context->ImpMacro(script, parms);
}
