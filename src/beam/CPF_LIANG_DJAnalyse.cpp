#include "beam/CPF_LIANG_DJAnalyse.h"

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_DJRegularExp.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessComponentsTable.h"
#include "platform/steel/DataSetFun.h"

const wchar_t* const CPF_LIANG_DJAnalyse::kScript = L"梁\\吊筋.js";

// ---- cell ----

CPF_LIANG_DJAnalyse::CLIANG_DJMatrixCell::CLIANG_DJMatrixCell() : CAuxCell(HangerBars)
{
    m_nCount = 1;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_DJAnalyse::CLIANG_DJMatrixCell::Clone()
{
    CLIANG_DJMatrixCell* copy = new CLIANG_DJMatrixCell;
    copy->CopyFrom(*this);
    return copy;
}

CPF_LIANG_DJAnalyse::CLIANG_DJMatrixCell* CPF_LIANG_DJAnalyse::CLIANG_DJMatrixCell::CopyFrom(
    const CLIANG_DJMatrixCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    m_nWidth = other.m_nWidth;
    m_nComponentId = other.m_nComponentId;
    return this;
}

void CPF_LIANG_DJAnalyse::CLIANG_DJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    BuildFrameParms(context, parms);
    parms.Add(L"clk", IntToCString(m_nWidth), L"次梁宽度", CParm::NUMBER);
    AddAnchorageParms(parms, context);
}

// ---- matrix ----

CPF_LIANG_DJAnalyse::CLIANG_DJMatrixCell* CPF_LIANG_DJAnalyse::CLIANG_DJMatrix::AddCell(int row, int span,
                                                                                      const CString& item)
{
    static const CString kItem = L"(\\d+)([A-G]\\d+)(?>\\#(\\d+))?";
    CStringArray groups;
    if (item.IsEmpty() || !CQvRegex::getValue(kItem, item, groups) || groups.GetSize() < 3) return nullptr;
    if (!beam::AllNumbersFitInt(item)) return nullptr;
    const int count = numbertext::Integer(groups[0]);
    if (count <= 0) return nullptr;
    CLIANG_DJMatrixCell* cell = new CLIANG_DJMatrixCell;
    cell->SetRow(row);
    cell->SetSpan(span);
    cell->SetCount(count);
    cell->SetText(groups[1]);
    cell->ParseDiameter();
    cell->m_nWidth = numbertext::Integer(groups[2]);
    m_Cells.Add(cell);
    return cell;
}

// ---- analysis ----

int CPF_LIANG_DJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_DJRegularExp parser(context);
    return CheckSpans(context, parser, L"第%d跨，吊筋格式不正确");
}

int CPF_LIANG_DJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_DJMatrix matrix(context);
    CPF_LIANG_DJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        CStringArray items;
        parser.GetItems(span, items);
        for (const CString& item : items) matrix.AddCell(0, span, item);
    }
    return RunCells(this, context, matrix, &CPF_LIANG_DJAnalyse::RunCell);
}

int CPF_LIANG_DJAnalyse::CalculateGraphic(CBizContext_PF_LIANG* context)
{
    CLIANG_DJMatrix matrix(context);
    CPF_LIANG_DJRegularExp parser(context);
    CAccessComponentsTable* components = CAccessComponentsTable::Instance();
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        CStringArray widths, ids;
        if (!qvcommon::Split(context->GetValue(span, L"dj2"), L";", L"|", widths, ids)) {
            SetErrorInfo(L"dj2输出格式不对!");
            continue;
        }
        for (int j = 0; j < widths.GetSize(); ++j) {
            const int id = numbertext::Integer(ids[j], L"dj2");
            NDataModelDataSet* data = components->GetVectorParms(id);
            if (!data) {
                // The drawn bars would be lost without a word: say which.
                CString message;
                message = RowMessage(L"第%d跨，吊筋构件%d没有参数，未计算", span, id);
                SetErrorInfo(message);
                continue;
            }
            CParms parms;
            DataSetFun::GetGrighParmsFromDataset(data, parms);
            CString notation = parms.GetValue(L"DJ") + L"#" + widths[j];
            notation.MakeUpper();
            const CString angle = parms.GetValue(L"JD");
            CStringArray items;
            if (!parser.SplitItems(notation, items)) {
                // The drawn bars would be lost without a word as well.
                CString message;
                message = RowMessage(L"第%d跨，吊筋构件%d的钢筋格式不正确，未计算", span, id);
                SetErrorInfo(message);
                continue;
            }
            for (const CString& item : items) {
                CLIANG_DJMatrixCell* cell = matrix.AddCell(0, span, item);
                if (!cell) continue;
                cell->m_nComponentId = id;
                cell->m_nAngle = qvcommon::IsNumeric(angle) ? numbertext::Integer(angle, L"JD") : 0;
                cell->m_strTopLength = parms.GetValue(L"SBLEN");
                cell->m_strBottomLength = parms.GetValue(L"XBLEN");
            }
        }
    }
    return RunCells(this, context, matrix, &CPF_LIANG_DJAnalyse::RunCellGraphic);
}

int CPF_LIANG_DJAnalyse::RunCell(CBizContext_PF_LIANG* context, CLIANG_DJMatrixCell* cell)
{
    CParms parms;
    cell->BuildParms(context, parms);
    return context->ImpMacro(kScript, parms);
}

int CPF_LIANG_DJAnalyse::RunCellGraphic(CBizContext_PF_LIANG* context, CLIANG_DJMatrixCell* cell)
{
    CParms parms;
    cell->BuildParms(context, parms);
    // Only names the template declares: a script that never reads them gets none.
    if (CParm* a = parms.GetParm(L"a")) {
        a->SetParmValue(cell->m_nAngle);
        a->SetType(CParm::NUMBER);
    }
    if (CParm* top = parms.GetParm(L"djmg")) {
        top->SetParmValue(cell->m_strTopLength);
        top->SetType(CParm::NUMBER);
    }
    if (CParm* bottom = parms.GetParm(L"djxscd")) {
        bottom->SetParmValue(cell->m_strBottomLength);
        bottom->SetType(CParm::NUMBER);
    }
    return context->ImpMacro(kScript, parms);
}
