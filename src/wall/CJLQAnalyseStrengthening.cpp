// Strengthening-bar cells: the rows of the wall's two strengthening tables,
// their counts over the wall lengths, and their diagram parameters.
#include "wall/CJLQAnalyse.h"

#include <cmath>
#include "common/CheckedInt.h"
#include "frame/ContextHelpers.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/DataSetFun.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQ_CRegularExp.h"

namespace {

// Bars over one wall piece: (piece - 2 * start) / spacing taken up to the
// next whole bar; a piece shorter than twice the start distance has none.
// The start is the number its formula works out to, one term whatever it
// was written as ("50+50" is 100 here too).
long long PieceCount(double piece, double start, int spacing)
{
    const double value = (piece - start * 2) / spacing;
    if (!(value > 0)) return 0;
    const double whole = std::floor(value);
    return static_cast<long long>(whole > 2147483647.0 ? 2147483647.0 : whole) + (value > whole ? 1 : 0);
}

} // namespace

int CJLQAnalyse::CJLQ_Matrix::AddStrengtheningItem(int kind, int figure, const CString& notation,
                                                   const CString& jointParms, const CString& formula, int layers,
                                                   const CString& startDistance, const CString& wallLengths)
{
    CQvWhat what;
    if (!CQvRegex::getValue(CJLQ_CRegularExp::Pattern(0), notation, what, 0)) return 0;
    const int count = numbertext::Integer(what[1]);
    const int spacing = numbertext::Integer(what[4]);
    // Neither a count nor a spacing: nothing to count the bars by.
    if (count == 0 && spacing == 0) return -1;

    CJLQ_MatrixCell* cell = new CJLQ_MatrixCell;
    cell->m_nCount = count;
    cell->m_nSpan = kind;
    cell->m_strGrade = what[2];
    cell->m_fDiameter = static_cast<float>(numbertext::Number(what[3]));
    cell->m_nSpacing = cell->m_nSpacing2 = spacing;
    cell->m_nFigure = figure;
    cell->m_strJointParms = jointParms;
    cell->m_strFormula = formula;
    cell->m_nLayers = layers;
    m_cells.push_back(cell);

    long long total = count;
    if (count == 0) {
        CString start = startDistance.IsEmpty() ? CString(L"0") : startDistance;
        CString spacingText;
        spacingText.Format(L"%d", spacing);
        QVCommon::PutFigureValue(start, L"jmjj", spacingText);
        // A start distance below 0 would put bars beyond the wall's ends.
        const double startLength = QVCommon::WorkedOutLength(start, L"sxjjl", startDistance);
        CStringArray pieces;
        QVCommon::SplitCString(wallLengths, pieces, L'|');
        for (int i = 0, n = static_cast<int>(pieces.GetSize()); i < n; ++i) {
            const double piece = numbertext::Number(pieces.GetAt(i), L"QIANGCD");
            if (piece > 100) total += PieceCount(piece, startLength, spacing);
        }
    }
    cell->m_nCount = tavrin::CheckedInt(static_cast<double>(total) * layers);
    return 1;
}

int CJLQAnalyse::CJLQ_Matrix::EvalJointParms(CBizContext_JLQ*)
{
    for (CJLQ_MatrixCell* cell : m_cells) {
        NDataModelDataSet parms;
        parms.AddField(L"parmName", 15, 200);
        parms.AddField(L"ParmValue", 15, 200);
        // Its numbers in their one text: "+2400" goes into the formula as 2400.
        if (!cell->m_strJointParms.IsEmpty()) parms.LoadDataSetXMLBuf(tavrin::FigureParmsInOneText(cell->m_strJointParms), 0);
        CParms list;
        DataSetFun::GetGrighParmsFromDataset(&parms, list);
        for (CParm* p : list) p->SetType(2);
        cell->m_parms = list;

        CString formula = QVCommon::NormalizeFormula(cell->m_strFormula);
        for (int r = 1, n = parms.GetRowCount(); r <= n; ++r)
            QVCommon::PutFigureValue(formula, parms.GetAsString(L"parmName", r), parms.GetAsString(L"ParmValue", r));
        cell->m_strFormula = formula;
    }
    return 1;
}

void CJLQAnalyse::CJLQ_MatrixCell::BuildStrengtheningParms(CBizContext_JLQ* context, CParms& parms)
{
    if (!context) return;
    parms.Append(context->m_wallParms);
    BuildCellParms(context, parms);
    CString figure;
    figure.Format(L"%d", m_nFigure);
    parms.SetValue(L"gjth", figure);
    parms.SetValue(L"cd", m_strFormula);
    // The display text only: the values written out, as the drawing shows them.
    CString expression = m_strFormula;
    qvcommon::ReplaceWholeName(expression, L"bhc", parms.GetValue(L"bhc"));
    qvcommon::ReplaceWholeName(expression, L"La", parms.GetValue(L"MGZ"));
    qvcommon::ReplaceWholeName(expression, L"Ll", CGetTZSheet::GetDJZ(parms));
    qvcommon::ReplaceWholeName(expression, L"d", parms.GetValue(L"d"));
    parms.SetValue(L"expression", expression);
    parms.SetValue(L"gsms", L"输入长度");
    // The diameter as the text gives it: its decimals cut off, "4C16.2" would
    // pass for bars of 16, weighed as such.
    CString diameter;
    diameter.Format(L"%.1f", m_fDiameter);
    parms.SetValue(L"d", diameter);
    parms.SetValue(L"JB", m_strGrade);
    parms.Append(m_parms);
    CString count;
    count.Format(L"%d", m_nCount);
    parms.Add(L"GJSL", count, L"该钢筋的个数", 2);
}
