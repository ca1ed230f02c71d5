// Bottom bars: the runs and their matrix, the notation check and build, and the
// calculation pipelines of the beam types.
#include "beam/CPF_LIANG_XBGJAnalyse.h"

#include "beam/BeamNotationCheck.h"
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_XBGJRegularExp.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"


namespace {

CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell* Bottom(CPF_LIANG_Analyse::CLIANG_MatrixCell* cell)
{
    return static_cast<CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell*>(cell);
}

bool IsArcType(int type)
{
    return type == 115 || type == 116 || type == 122 || type == 123;
}

} // namespace

// ---- run ----

CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell* CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell::MakeCopy()
{
    CLIANG_XBGJMatrixCell* copy = new CLIANG_XBGJMatrixCell;
    copy->CopyFrom(*this);
    copy->NotAnchoredCount = NotAnchoredCount;
    copy->CantileverSpanTag = CantileverSpanTag;
    return copy;
}

int CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell::IsThroughRun(CBizContext_PF_LIANG* context)
{
    if (m_nFirstSpan == 0 && m_nLastSpan == context->GetRowCount() - 1) return 1;
    return m_nLastSpan > m_nFirstSpan ? 1 : 0;
}

int CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell::GetEndSupportBits(CBizContext_PF_LIANG* context)
{
    const int last = context->GetRowCount() - 1;
    bool left = m_nFirstSpan == 0;
    bool right = m_nLastSpan == last;
    const int type = context->GetComType();
    if (type == 112 || type == 113) {
        // Past a cantilever span the next support is the beam's end support.
        if (!left) {
            const int code = context->GetCantileverCode(m_nFirstSpan - 1);
            left = code == 1 || code == 3;
        }
        if (!right) {
            const int code = context->GetCantileverCode(m_nLastSpan + 1);
            right = code == 2 || code == 3;
        }
    }
    return (left ? 1 : 0) + (right ? 2 : 0);
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell::AddResultNames(CBizContext_PF_LIANG* context, CParms* parms)
{
    const bool through = IsThroughRun(context) != 0;
    const wchar_t* counter = through ? L"xtcj" : L"xbj";
    const int n = context->GetWorkInt(m_nFirstSpan, counter);
    context->SetWorkInt(m_nFirstSpan, counter, n + 1);
    context->BuildIndexParms(m_nFirstSpan, through ? 2 : 8, n, *parms);
    SetResultParms(*parms);
    CString name;
    name.Format(through ? L"%d.下通长筋%2d" : L"%d.下部钢筋%2d", context->GetSpanNo(m_nFirstSpan), n);
    parms->SetValue(L"GJLB", name);
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell::BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    BuildParms(context, parms, true);
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell::BuildLengthParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    BuildParms(context, parms, false);
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms* parms,
                                                               bool full)
{
    parms->Append(context->GetScriptParms());
    if (full)
        AddResultNames(context, parms);
    else
        SetResultParms(*parms);

    // Anchorage texts of secondary beams: "A-part;other-part", each "x$value".
    // A text that does not split so adds nothing.
    if (full && parms->GetParm(L"clmg")) {
        CStringArray parts;
        qvcommon::Split(parms->GetValue(L"clmg"), L";", parts);
        if (parts.GetSize() == 2) {
            CStringArray pieces;
            qvcommon::Split(GetGrade() == L"A" ? parts[0] : parts[1], L"$", pieces);
            if (pieces.GetSize() == 2) {
                parms->Add(L"xbwmcd1", pieces[1], CString(), 2);
                parms->Add(L"xbwmcd2", pieces[1], CString(), 2);
            }
        }
    }

    parms->Add(L"MGZ", IntToCString(context->GetMGZ(m_fDiameter, GetGrade())), L"锚固值", 2);
    context->SetSpanParms(m_nFirstSpan, m_nLastSpan, *parms);
    context->SetSupportParms(*parms, m_nFirstSpan, m_nLastSpan);

    const int type = context->GetComType();
    const CString clear = IntToCString(IsArcType(type) ? context->GetArcLengthOver(m_nFirstSpan, m_nLastSpan)
                                                  : context->GetLengthBetween(m_nFirstSpan, m_nLastSpan, GetBreakCode(),
                                                                              m_dStartRatio, m_dEndRatio));
    if (full)
        parms->SetValue(L"Ln", clear);
    else if (IsArcType(type))
        parms->SetValue(L"Ln", IntToCString(context->GetArcLength(m_nFirstSpan)));
    parms->Add(L"Lnz", clear, L"总净跨长", 2);

    if (m_strHeightLetter != L"Z") {
        parms->Add(L"gc1", IntToCString(context->GetBottomStep(m_nFirstSpan)), L"左标高差", 2);
        parms->Add(L"gc2", IntToCString(context->GetBottomStep(m_nLastSpan + 1)), L"右标高差", 2);
    } else if (m_strWidthLetter != L"Z") {
        parms->Add(L"gc1", IntToCString(context->GetBbStep(m_nFirstSpan)), L"左梁宽差", 2);
        parms->Add(L"gc2", IntToCString(context->GetBbStep(m_nLastSpan + 1)), L"右梁宽差", 2);
    }

    if (parms->GetParm(L"Position")) parms->SetValue(L"Position", IntToCString(GetEndSupportBits(context)));

    // Lower rows of frame-supporting beams anchor with the second-range lengths.
    if (type == 113 && m_nRow >= 2) {
        if (CParm* from = parms->GetParm(L"sbdwmcd_secondrange1")) parms->SetValue(L"sbdwmcd1", from->GetParmValue());
        if (CParm* from = parms->GetParm(L"sbdwmcd_secondrange2")) parms->SetValue(L"sbdwmcd2", from->GetParmValue());
    }

    AddAnchorageParms(*parms, context);
    parms->Add(L"zLeanAng", FormatEndAngle(context, 1), L"左折点弧度", 4);
    parms->Add(L"yLeanAng", FormatEndAngle(context, 0), L"右折点弧度", 4);
}

// ---- matrix ----

CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::CLIANG_XBGJMatrix(CBizContext_PF_LIANG* context) : CLIANG_Matrix(context) {}

CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::CLIANG_XBGJMatrix(const CLIANG_XBGJMatrix& other)
    : CLIANG_Matrix(other.m_pContext)
{
    CopyFrom(other);
}

CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::~CLIANG_XBGJMatrix()
{
    DeleteAll();
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::DeleteAll()
{
    for (CLIANG_MatrixCell* cell : m_Cells) delete cell;
    for (CLIANG_MatrixCell* cell : NotAnchoredCells) delete cell;
    m_Cells.RemoveAll();
    NotAnchoredCells.RemoveAll();
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::CopyFrom(const CLIANG_XBGJMatrix& other)
{
    if (&other == this) return;
    DeleteAll();
    for (CLIANG_MatrixCell* cell : other.m_Cells) m_Cells.Add(Bottom(cell)->MakeCopy());
}

int CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::GetLevelStep(int spanA, int spanB)
{
    return beam::CheckedInt(static_cast<long long>(m_pContext->GetBottomLevel(spanA)) -
                              m_pContext->GetBottomLevel(spanB));
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::AddCellFromItem(int row, int span, const CString& item)
{
    static const CString kItem = L"(\\d+)([A-G]\\d+)(?>\\s*\\(-(\\d+)\\))?";
    CStringArray groups;
    if (item.IsEmpty() || !CQvRegex::getValue(kItem, item, groups) || groups.GetSize() < 3) return;
    CLIANG_XBGJMatrixCell* cell = new CLIANG_XBGJMatrixCell;
    cell->SetSpan(span);
    cell->SetRow(row);
    cell->SetCount(numbertext::Integer(groups[0]));
    cell->SetText(groups[1]);
    // "(-0)": none of the bars is left unanchored, so the run stays anchored.
    const int notAnchored = numbertext::Integer(groups[2]);
    if (notAnchored > 0) cell->NotAnchoredCount = notAnchored;
    cell->ParseDiameter();
    m_Cells.Add(cell);

    const int k = cell->NotAnchoredCount;
    if (k > 0) {
        if (k < cell->GetCount()) {
            CLIANG_XBGJMatrixCell* anchored = cell->MakeCopy();
            anchored->SetCount(cell->GetCount() - k);
            anchored->NotAnchoredCount = -1;
            m_Cells.Add(anchored);
        }
        cell->SetCount(k);
    }
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::SeparateNotAnchoredCells()
{
    for (INT_PTR i = m_Cells.GetSize() - 1; i >= 0; --i) {
        CLIANG_MatrixCell* cell = m_Cells[i];
        if (cell && Bottom(cell)->NotAnchoredCount != -1) {
            NotAnchoredCells.Add(cell);
            m_Cells.RemoveAt(i);
        }
    }
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::ResetNotAnchoredCounts()
{
    for (CLIANG_MatrixCell* cell : m_Cells)
        if (cell) Bottom(cell)->NotAnchoredCount = -1;
}

int CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::IsXbpjfsMode2()
{
    CParms* parms = m_pContext ? m_pContext->GetParms() : nullptr;
    CParm* mode = parms ? parms->GetParm(L"xbpjfs") : nullptr;
    return !mode || mode->GetParmValue() == L"2" ? 1 : 0;
}

int CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::IsSameBottomBar(CLIANG_MatrixCell* a, CLIANG_MatrixCell* b)
{
    CLIANG_XBGJMatrixCell* x = Bottom(a);
    CLIANG_XBGJMatrixCell* y = Bottom(b);
    return CLIANG_MatrixCell::IsSamePosition(a, b) && x->CantileverSpanTag == y->CantileverSpanTag &&
                   x->m_strWidthLetter == y->m_strWidthLetter && x->m_strHeightLetter == y->m_strHeightLetter &&
                   x->NotAnchoredCount == y->NotAnchoredCount
               ? 1
               : 0;
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::MergeIdenticalCells()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i) {
        CLIANG_MatrixCell* a = m_Cells[i];
        if (!a) continue;
        for (INT_PTR j = m_Cells.GetSize() - 1; j > i; --j) {
            CLIANG_MatrixCell* b = m_Cells[j];
            if (!b || a->m_nRow != b->m_nRow || a->m_nFirstSpan != b->m_nFirstSpan ||
                a->m_nLastSpan != b->m_nLastSpan || a->m_strText != b->m_strText || !IsSameBottomBar(a, b))
                continue;
            a->m_nCount += b->m_nCount;
            delete b;
            m_Cells.RemoveAt(j);
        }
    }
}

void CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix::SplitCantileverCells()
{
    // A copy that keeps one end span of the run.
    auto cut = [this](CLIANG_XBGJMatrixCell* cell, int span, const wchar_t* tag) {
        CLIANG_XBGJMatrixCell* copy = cell->MakeCopy();
        copy->m_nFirstSpan = span;
        copy->m_nLastSpan = span;
        copy->CantileverSpanTag = tag;
        m_Cells.Add(copy);
    };
    const INT_PTR n = m_Cells.GetSize();
    for (INT_PTR i = 0; i < n; ++i) {
        CLIANG_XBGJMatrixCell* cell = Bottom(m_Cells[i]);
        if (!cell) continue;
        const CString code = cell->m_strCantileverCode;
        const int first = cell->m_nFirstSpan, last = cell->m_nLastSpan;
        const int spans = last - first + 1;
        if (code == L"3") {
            if (spans == 2) {
                cut(cell, first, L"1");
                cell->m_nFirstSpan = first + 1;
                cell->CantileverSpanTag = L"2";
            } else if (spans >= 3) {
                cut(cell, first, L"1");
                cut(cell, last, L"2");
                cell->m_nFirstSpan = first + 1;
                cell->m_nLastSpan = last - 1;
                cell->CantileverSpanTag = L"0";
            }
        } else if (code == L"2") {
            if (spans == 1) {
                cell->CantileverSpanTag = L"2";
            } else {
                cut(cell, last, L"2");
                cell->m_nLastSpan = last - 1;
                cell->CantileverSpanTag = L"0";
            }
        } else if (code == L"1") {
            if (spans == 1) {
                cell->CantileverSpanTag = L"1";
            } else {
                cut(cell, first, L"1");
                cell->m_nFirstSpan = first + 1;
                cell->CantileverSpanTag = L"0";
            }
        } else if (code == L"0") {
            cell->CantileverSpanTag = L"0";
        }
    }
    RemoveEmptyCells();
}

// ---- analysis ----

CPF_LIANG_XBGJAnalyse::CPF_LIANG_XBGJAnalyse() {}

CPF_LIANG_XBGJAnalyse::~CPF_LIANG_XBGJAnalyse() {}

int CPF_LIANG_XBGJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_XBGJRegularExp parser(context);
    return beam::CheckSpans(*this, parser, context->GetRowCount(), L"第%d跨，下部钢筋格式不正确");
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_LIANG_XBGJAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CLIANG_XBGJMatrix* matrix = new CLIANG_XBGJMatrix(context);
    CPF_LIANG_XBGJRegularExp parser(context);
    for (int i = 0, spans = context->GetRowCount(); i < spans; ++i) {
        const int n = parser.GetRowCount(i);
        for (int j = 1; j <= n; ++j) {
            CStringArray items;
            parser.GetRowItems(i, j, items);
            for (const CString& item : items) matrix->AddCellFromItem(n - j + 1, i, item);
        }
    }
    matrix->MergeIdenticalCells();
    return matrix;
}

int CPF_LIANG_XBGJAnalyse::BeginCalculate(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    // Runs already moved aside still count: a beam whose bars are all
    // unanchored is calculated, not dropped.
    CLIANG_XBGJMatrix* matrix = Matrix();
    if (!matrix || (matrix->m_Cells.IsEmpty() && matrix->NotAnchoredCells.IsEmpty())) return 1;
    return -1;
}

void CPF_LIANG_XBGJAnalyse::JoinToStockLength(CBizContext_PF_LIANG* context)
{
    CParms* parms = context->GetParms();
    if (!parms || parms->GetValue(L"xbpjfs") != L"3") return;
    // A stock length that is missing or no number leaves the maximum at 0: nothing joins.
    const CString stock = parms->GetValue(L"d_length");
    const double maxLength = qvcommon::IsNumeric(stock) ? numbertext::Number(stock, L"d_length") * 1000 : 0;
    JoinCellsUpToLength(&Matrix()->m_Cells, context, maxLength > 0 ? maxLength : 0);
    Matrix()->SetCantileverCodes();
}

void CPF_LIANG_XBGJAnalyse::CalculateAll(CBizContext_PF_LIANG* context,
                                         void (CPF_LIANG_XBGJAnalyse::*chooser)(CBizContext_PF_LIANG*,
                                                                                CLIANG_MatrixCell*))
{
    CLIANG_XBGJMatrix* matrix = Matrix();
    for (INT_PTR i = 0; i < matrix->m_Cells.GetSize(); ++i)
        if (matrix->m_Cells[i]) (this->*chooser)(context, matrix->m_Cells[i]);
    for (INT_PTR i = 0; i < matrix->NotAnchoredCells.GetSize(); ++i)
        if (matrix->NotAnchoredCells[i]) (this->*chooser)(context, matrix->NotAnchoredCells[i]);
}

int CPF_LIANG_XBGJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    CLIANG_XBGJMatrix* m = Matrix();
    m->SetCantileverCodes();
    m->SetCantileverCodes();
    m->SplitAtHeightSteps();
    m->SetHeightLetters();
    m->SetCantileverCodes();
    if (m->IsXbpjfsMode2()) m->MergeIdenticalCells();
    JoinToStockLength(context);
    CalculateAll(context, &CPF_LIANG_XBGJAnalyse::CalculateCell);
    return 1;
}

void CPF_LIANG_XBGJAnalyse::PrepareSeparatedRuns(int type)
{
    CLIANG_XBGJMatrix* m = Matrix();
    m->SeparateNotAnchoredCells();
    m->MergeAdjacentRuns();
    if (!m->IsXbpjfsMode2()) m->SplitRunsPerSpan();
    m->SetCantileverCodes();
    if (type == 121) {
        m->RemoveEmptyCells();
    } else {
        m->SplitCantileverCells();
        m->SetCantileverCodes();
    }
    m->SplitAtHeightSteps();
    m->SetHeightLetters();
    if (type == 113) m->ResetNotAnchoredCounts();
    m->SetCantileverCodes();
    if (m->IsXbpjfsMode2()) m->MergeIdenticalCells();
    if (type != 113) m->SplitAtBreakPoints(1);
}

int CPF_LIANG_XBGJAnalyse::Calculate112(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    PrepareSeparatedRuns(112);
    JoinToStockLength(context);
    CalculateAll(context, &CPF_LIANG_XBGJAnalyse::CalculateCell112);
    return 1;
}

int CPF_LIANG_XBGJAnalyse::Calculate113(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    PrepareSeparatedRuns(113);
    JoinToStockLength(context);
    CalculateAll(context, &CPF_LIANG_XBGJAnalyse::CalculateCell113);
    return 1;
}

int CPF_LIANG_XBGJAnalyse::Calculate121(CBizContext_PF_LIANG* context)
{
    const int begun = BeginCalculate(context);
    if (begun >= 0) return begun;
    PrepareSeparatedRuns(121);
    JoinToStockLength(context);
    const int type = context->GetComType();
    CalculateAll(context, type == 122 || type == 123 ? &CPF_LIANG_XBGJAnalyse::CalculateCellArc
                                                     : &CPF_LIANG_XBGJAnalyse::CalculateCell121);
    return 1;
}
