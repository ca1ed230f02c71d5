#include "beam/CPF_LIANG_KZJAnalyse.h"

#include <climits>
#include <cmath>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_KZJRegularExp.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

// The item pattern held to the whole item: "(2C12)" must yield no run, though
// a search would find "2C12" inside it.
const CString& WholeItemPattern()
{
    static const CString p = L"\\A(?:" + CPF_LIANG_KZJRegularExp::ItemPattern() + L")\\z";
    return p;
}

bool IsCode(const CString& code, const wchar_t* codes)
{
    return code.GetLength() == 1 && wcschr(codes, code.GetAt(0)) != nullptr;
}

} // namespace

// ---------------------------------------------------------------- top run

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::Clone()
{
    CLIANG_KZJMatrixCell* copy = new CLIANG_KZJMatrixCell;
    copy->CopyFrom(*this);
    return copy;
}

CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell* CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::CopyFrom(
    const CLIANG_KZJMatrixCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    m_nShapeNumber = other.m_nShapeNumber;
    m_bShapeRead = other.m_bShapeRead;
    m_nLeftExtension = other.m_nLeftExtension;
    m_nRightExtension = other.m_nRightExtension;
    m_strBeamEndCode = other.m_strBeamEndCode;
    m_nEndMask = other.m_nEndMask;
    m_strLeftMark = other.m_strLeftMark;
    m_strRightMark = other.m_strRightMark;
    return this;
}

CString CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::GetBeamEndCode(CBizContext_PF_LIANG* context)
{
    const bool atStart = GetFirstSpan() == 0;
    const bool atEnd = context && GetLastSpan() == context->GetRowCount() - 1;
    if (atStart && atEnd) return L"3";
    if (atStart) return L"1";
    if (atEnd) return L"2";
    return L"0";
}

// ---------------------------------------------------------------- matrix

CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::CLIANG_KZJMatrix(CBizContext_PF_LIANG* context) : CLIANG_Matrix(context) {}

CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::CLIANG_KZJMatrix(const CLIANG_KZJMatrix& other) : CLIANG_Matrix(other.m_pContext)
{
    CopyFrom(other);
}

CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::~CLIANG_KZJMatrix()
{
    for (CLIANG_MatrixCell* run : m_Cells) delete run;
    m_Cells.RemoveAll();
}

CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix* CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::CopyFrom(const CLIANG_KZJMatrix& source)
{
    m_pContext = source.m_pContext;
    m_nEndCutPending = source.m_nEndCutPending;
    m_dEndCutCount = source.m_dEndCutCount;
    // Counted first: a matrix copied into itself doubles its runs once.
    const INT_PTR n = source.m_Cells.GetSize();
    for (INT_PTR i = 0; i < n; ++i)
    {
        CLIANG_KZJMatrixCell* copy = new CLIANG_KZJMatrixCell;
        copy->CopyFrom(*static_cast<const CLIANG_KZJMatrixCell*>(source.m_Cells[i]));
        m_Cells.Add(copy);
    }
    return this;
}

int CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::GetLevelStep(int spanA, int spanB)
{
    return m_pContext ? beam::CheckedInt(static_cast<long long>(m_pContext->GetTopLevel(spanA)) -
                                           m_pContext->GetTopLevel(spanB))
                      : 0;
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::AddCellFromItem(const CString& item, int span, int row)
{
    CQvWhat what;
    if (!CQvRegex::getValue(WholeItemPattern(), item, what, 0)) return;
    CString shape = what[1];
    if (shape.IsEmpty())
    {
        shape = m_pContext ? m_pContext->GetScriptParmValue(L"xtl") : CString();
        if (shape.IsEmpty() || shape == L"0") shape = L"3";
    }
    CLIANG_KZJMatrixCell* run = new CLIANG_KZJMatrixCell;
    run->SetSpan(span);
    run->SetRow(row);
    run->m_nShapeNumber = numbertext::Integer(shape, L"xtl");
    run->SetCount(numbertext::Integer(what[2]));
    run->SetText(what[3]);
    run->ParseDiameter();
    m_Cells.Add(run);
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::MergeIdenticalCells()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
    {
        CLIANG_KZJMatrixCell* a = Cell(static_cast<int>(i));
        for (INT_PTR j = m_Cells.GetSize() - 1; j > i; --j)
        {
            CLIANG_KZJMatrixCell* b = Cell(static_cast<int>(j));
            if (a->GetRow() != b->GetRow() || a->GetFirstSpan() != b->GetFirstSpan() ||
                a->GetLastSpan() != b->GetLastSpan() || a->GetText() != b->GetText() ||
                a->m_nShapeNumber != b->m_nShapeNumber || !CLIANG_MatrixCell::IsSamePosition(a, b) ||
                a->m_strWidthLetter != b->m_strWidthLetter || a->m_strHeightLetter != b->m_strHeightLetter ||
                a->GetLeftMark() != b->GetLeftMark() || a->GetRightMark() != b->GetRightMark())
                continue;
            a->SetCount(beam::CheckedSum(a->GetCount(), b->GetCount()));
            delete b;
            m_Cells.RemoveAt(j);
        }
    }
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::SetBeamEndCodes()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
        Cell(static_cast<int>(i))->m_strBeamEndCode = Cell(static_cast<int>(i))->GetBeamEndCode(m_pContext);
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::SplitEndRunsByXtl()
{
    CParms* parms = m_pContext ? m_pContext->GetParms() : nullptr;
    int xtl = parms ? numbertext::Integer(parms->GetValue(L"xtl"), L"xtl") : 0;
    if (xtl == 0) xtl = 3;
    SortByDiameter();
    if (xtl != 2) return;

    CellArray left, right;
    long long leftTotal = 0, rightTotal = 0;
    for (CLIANG_MatrixCell* run : m_Cells)
    {
        if (run->GetRow() != 1) continue;
        const CString& code = run->m_strCantileverCode;
        if (IsCode(code, L"13"))
        {
            left.Add(run);
            leftTotal += run->GetCount();
        }
        if (IsCode(code, L"23"))
        {
            rightTotal += run->GetCount();
            if (code == L"2") right.Add(run);
        }
    }
    CutEndRuns(left, beam::CheckedInt(leftTotal));
    CutEndRuns(right, beam::CheckedInt(rightTotal));
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::CutEndRuns(CellArray& runs, int total)
{
    if (m_nEndCutPending == 0) return;
    const int keep = total <= 2 ? total : static_cast<int>(std::ceil(total * 0.5));
    int c = static_cast<int>(keep - m_dEndCutCount);
    // The left end's long runs may already have taken more bars than this end
    // keeps; it then cuts nothing more (a negative share would invent bars).
    if (c < 0) c = 0;
    const int lastSpan = m_pContext ? m_pContext->GetRowCount() - 1 : 0;

    for (CLIANG_MatrixCell* base : runs)
    {
        CLIANG_KZJMatrixCell* run = static_cast<CLIANG_KZJMatrixCell*>(base);
        const bool whole = run->GetFirstSpan() == 0 && run->GetLastSpan() == lastSpan;
        if (!whole && run->GetLastSpan() - run->GetFirstSpan() < 1) continue;
        if (run->GetCount() >= c)
        {
            CLIANG_MatrixCell* copy = run->Clone();
            copy->SetCount(run->GetCount() - c);
            m_Cells.Add(copy);
            run->SetCount(c);
            run->m_nShapeNumber = 1;
            RemoveEmptyCells();
            m_nEndCutPending = 0;
            return;
        }
        run->m_nShapeNumber = 1;
        c -= run->GetCount();
        m_dEndCutCount += run->GetCount();
    }

    for (CLIANG_MatrixCell* base : runs)
    {
        CLIANG_KZJMatrixCell* run = static_cast<CLIANG_KZJMatrixCell*>(base);
        const bool whole = run->GetFirstSpan() == 0 && run->GetLastSpan() == lastSpan;
        if (whole || run->GetLastSpan() - run->GetFirstSpan() >= 1) continue;
        if (c == 0) break;
        if (c < run->GetCount())
        {
            CLIANG_MatrixCell* copy = run->Clone();
            copy->SetCount(run->GetCount() - c);
            m_Cells.Add(copy);
            run->SetCount(c);
            run->m_nShapeNumber = 1;
            break;
        }
        run->m_nShapeNumber = 1;
        c -= run->GetCount();
    }
    RemoveEmptyCells();
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix::SplitCellAtBreakPoints(CLIANG_MatrixCell* base, int side)
{
    CLIANG_KZJMatrixCell* run = dynamic_cast<CLIANG_KZJMatrixCell*>(base);
    if (!run || !m_pContext)
    {
        CLIANG_Matrix::SplitCellAtBreakPoints(base, side);
        return;
    }
    const bool right = run->m_strRightEndFlag == L"1";
    const bool left = run->m_strLeftEndFlag == L"1";
    // A support item continues the run at that end: the break points of the
    // neighbour span up to the item's end belong to the run.
    if (right)
    {
        const int last = run->GetLastSpan() + 1;
        run->SetLastSpan(last);
        run->m_nEndMask &= ~2;
        const double kc = m_pContext->GetKC(last);
        run->SetEndRatio(kc != 0 ? (run->m_nRightExtension + static_cast<double>(m_pContext->GetA2(last))) / kc : 1.0);
    }
    if (left)
    {
        const int first = run->GetFirstSpan() - 1;
        run->SetFirstSpan(first);
        run->m_nEndMask &= ~1;
        const double kc = m_pContext->GetKC(first);
        run->SetStartRatio(
            kc != 0 ? (kc - (run->m_nLeftExtension + static_cast<double>(m_pContext->GetA3(first)))) / kc : 0.0);
    }
    CLIANG_Matrix::SplitCellAtBreakPoints(run, side);
    if (run->m_nLeftBreak == 1 || run->m_nRightBreak == 1) return;
    // No break point reached the run: it goes back to its own spans.
    if (right)
    {
        run->SetLastSpan(run->GetLastSpan() - 1);
        run->SetEndRatio(1.0);
    }
    else if (left)
    {
        run->SetFirstSpan(run->GetFirstSpan() + 1);
        run->SetStartRatio(0);
    }
}

// ---------------------------------------------------------------- analysis

CPF_LIANG_KZJAnalyse::CPF_LIANG_KZJAnalyse() {}

CPF_LIANG_KZJAnalyse::~CPF_LIANG_KZJAnalyse() {}

int CPF_LIANG_KZJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    if (!context) return 0;
    CPF_LIANG_KZJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span)
    {
        if (parser.Check(span)) continue;
        SetRowErrorInfo(L"第%d跨，跨中筋格式不正确", parser.GetChecked(span), span);
        return 0;
    }
    return 1;
}

void CPF_LIANG_KZJAnalyse::NameUnreadShapes(CBizContext_PF_LIANG* context)
{
    if (CLIANG_KZJMatrix* m = TopMatrix())
        for (CLIANG_MatrixCell* run : m->m_Cells)
            if (run && static_cast<CLIANG_KZJMatrixCell*>(run)->m_bShapeRead) return;
    CPF_LIANG_KZJRegularExp(context).NameWrittenShapes(L"only the bars at a cantilever end take a shape");
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_LIANG_KZJAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CLIANG_KZJMatrix* matrix = new CLIANG_KZJMatrix(context);
    matrix->SetReporter(this);
    CPF_LIANG_KZJRegularExp parser(context);
    CStringArray items;
    for (int span = 0, n = context->GetRowCount(); span < n; ++span)
    {
        for (int row = 1, rows = parser.GetRowCount(span); row <= rows; ++row)
        {
            items.RemoveAll();
            parser.GetRowItems(span, row, items);
            for (const CString& item : items) matrix->AddCellFromItem(item, span, row);
        }
    }
    parser.NameContinuousErectionBars();
    matrix->MergeIdenticalCells();
    return matrix;
}

void CPF_LIANG_KZJAnalyse::GetEndKinds(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, int mask, int& left,
                                      int& right)
{
    const int lastSpan = context ? context->GetRowCount() - 1 : 0;
    const int breaks = run->GetBreakCode();
    const CString& code = run->m_strCantileverCode;

    if ((mask & 8) && (breaks & 1))
        left = 8;
    else if ((mask & 2) && run->m_strHeightLetter != L"Z" && run->GetFirstSpan() != 0)
        left = 2;
    else if ((mask & 4) && run->m_strWidthLetter != L"Z" && run->GetFirstSpan() != 0)
        left = 4;
    else if ((mask & 16) && (run->m_nEndMask & 1))
        left = (mask & 1) && IsCode(code, L"13") ? 1 : 16;
    else
        left = 0;

    if ((mask & 8) && (breaks & 2))
        right = 8;
    else if ((mask & 2) && run->m_strHeightLetter != L"Z" && run->GetLastSpan() != lastSpan)
        right = 2;
    else if ((mask & 4) && run->m_strWidthLetter != L"Z" && run->GetLastSpan() != lastSpan)
        right = 4;
    else if ((mask & 16) && (run->m_nEndMask & 2))
        right = (mask & 1) && IsCode(code, L"23") ? 1 : 16;
    else
        right = 0;
}

int CPF_LIANG_KZJAnalyse::PrepareRuns(CBizContext_PF_LIANG* context, int withBeamEndCodes, int withBreakSplit)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_KZJMatrix* m = dynamic_cast<CLIANG_KZJMatrix*>(m_pMatrix);
    if (!m || m->m_Cells.GetSize() == 0) return 1;
    m->SetRowTexts();
    m->SetCantileverCodes();
    m->SplitAtHeightSteps();
    m->SetHeightLetters();
    m->SetCantileverCodes();
    if (withBeamEndCodes)
    {
        m->SetBeamEndCodes();
        m->SetCantileverCodes();
    }
    m->SplitEndRunsByXtl();
    m->MergeIdenticalCells();
    if (withBreakSplit) m->SplitAtBreakPoints(0);
    return 1;
}

int CPF_LIANG_KZJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    if (!PrepareRuns(context, 0, 0)) return 0;
    if (CLIANG_KZJMatrix* m = dynamic_cast<CLIANG_KZJMatrix*>(m_pMatrix))
        for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i) CalculateCell(context, m->Cell(static_cast<int>(i)));
    return 1;
}

int CPF_LIANG_KZJAnalyse::Calculate113(CBizContext_PF_LIANG* context)
{
    if (!PrepareRuns(context, 0, 0)) return 0;
    if (CLIANG_KZJMatrix* m = dynamic_cast<CLIANG_KZJMatrix*>(m_pMatrix))
        for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i) CalculateCell113(context, m->Cell(static_cast<int>(i)));
    return 1;
}

int CPF_LIANG_KZJAnalyse::Calculate112(CBizContext_PF_LIANG* context)
{
    if (!PrepareRuns(context, 0, 1)) return 0;
    if (CLIANG_KZJMatrix* m = dynamic_cast<CLIANG_KZJMatrix*>(m_pMatrix))
        for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i) CalculateCell112(context, m->Cell(static_cast<int>(i)));
    return 1;
}

int CPF_LIANG_KZJAnalyse::Calculate121(CBizContext_PF_LIANG* context)
{
    if (!PrepareRuns(context, 1, 1)) return 0;
    if (CLIANG_KZJMatrix* m = dynamic_cast<CLIANG_KZJMatrix*>(m_pMatrix))
        for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i) CalculateCell121(context, m->Cell(static_cast<int>(i)));
    return 1;
}
