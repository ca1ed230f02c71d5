#include "beam/CPF_JCZLIANG_SBGJAnalyse.h"

#include <climits>
#include <vector>

#include "beam/BeamNotationCheck.h"
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_XBGJRegularExp.h"
#include "beam/StockLengthJoin.h"
#include "common/BarTextParts.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/CQvWhat.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"

namespace {

typedef CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrixCell TopRun;

// The parser hands the not-anchored mark on with or without the space before
// it ("6C25(-2)", "2C25 (-2)"); both are one item of the run.
const CString& ItemPattern()
{
    static const CString p = L"\\A(\\d+)([A-G]\\d+)(?>\\s*\\(-(\\d+)\\))?\\z";
    return p;
}

void AddNumber(CParms* parms, const wchar_t* name, int value, const wchar_t* caption)
{
    parms->Add(name, IntToCString(value), caption, CParm::NUMBER);
}

} // namespace

// ---------------------------------------------------------------- run

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrixCell::Clone()
{
    CLIANG_SBGJMatrixCell* copy = new CLIANG_SBGJMatrixCell;
    copy->CopyFrom(*this);
    copy->m_nNotAnchored = m_nNotAnchored;
    copy->m_strTag = m_strTag;
    return copy;
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrixCell::AddResultNames(CBizContext_PF_LIANG* context, CParms* parms)
{
    const int first = GetFirstSpan();
    const bool through = IsLongRun(context) != 0;
    const wchar_t* counter = through ? L"xtcj" : L"xbj";
    const int k = context->GetWorkInt(first, counter);
    context->SetWorkInt(first, counter, k + 1);
    context->BuildIndexParms(first, through ? 1 : 5, k, *parms);
    SetResultParms(*parms);
    CString name;
    name.Format(through ? L"%d.上通长筋%2d" : L"%d.上部钢筋%2d", context->GetSpanNo(first), k);
    parms->SetValue(L"GJLB", name);
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms* parms,
                                                                 bool withNames)
{
    const int first = GetFirstSpan(), last = GetLastSpan();
    parms->Append(context->GetScriptParms());
    if (withNames)
        AddResultNames(context, parms);
    else
        SetResultParms(*parms);
    // The template holds "MGZ" too; the later entry is the one the script reads.
    AddNumber(parms, L"MGZ", context->GetMGZ(GetDiameter(), GetGrade()), L"锚固值");
    context->SetSpanParms(first, last, *parms);
    context->SetSupportParms(*parms, first, last);
    AddNumber(parms, L"Lnz", context->GetClearLength(first, last), L"总净跨长");
    AddNumber(parms, L"Loz", context->GetKCSum(first, last), L"总轴间距");
    const bool oneSpan = first == last;
    AddNumber(parms, L"Lnwk", oneSpan ? 0 : context->GetLn(context->GetRowCount() - 1), L"尾跨净跨长");
    AddNumber(parms, L"Lnsk", oneSpan ? 0 : context->GetLn(0), L"首跨净跨长");
    if (m_strHeightLetter != L"Z")
    {
        AddNumber(parms, L"gc1", context->GetTopStep(first), L"左标高差");
        AddNumber(parms, L"gc2", context->GetTopStep(last + 1), L"右标高差");
    }
    else if (m_strWidthLetter != L"Z")
    {
        AddNumber(parms, L"gc1", context->GetBbStep(first), L"左梁宽差");
        AddNumber(parms, L"gc2", context->GetBbStep(last + 1), L"右梁宽差");
    }
    AddAnchorageParms(*parms, context);
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrixCell::BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    BuildParms(context, parms, true);
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrixCell::BuildLengthParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    BuildParms(context, parms, false);
}

// ---------------------------------------------------------------- matrix

CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::~CLIANG_SBGJMatrix()
{
    DeleteCells();
}

int CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::GetLevelStep(int spanA, int spanB)
{
    return m_pContext ? beam::CheckedInt(static_cast<long long>(m_pContext->GetTopLevel(spanA)) -
                                           m_pContext->GetTopLevel(spanB))
                      : 0;
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::AddCellFromItem(int row, int span, const CString& item)
{
    if (item.IsEmpty()) return;
    CQvWhat what;
    if (!CQvRegex::getValue(ItemPattern(), item, what, 0)) return;
    CLIANG_SBGJMatrixCell* cell = new CLIANG_SBGJMatrixCell;
    cell->SetSpan(span);
    cell->SetRow(row);
    cell->SetCount(beam::ClampedCount(what[1]));
    cell->SetText(what[2]);
    if (!what[3].IsEmpty()) cell->m_nNotAnchored = beam::ClampedCount(what[3]);
    cell->ParseDiameter();
    m_Cells.Add(cell);
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::MergeIdenticalCells()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
    {
        CLIANG_SBGJMatrixCell* a = Cell(i);
        for (INT_PTR j = m_Cells.GetSize() - 1; j > i; --j)
        {
            CLIANG_SBGJMatrixCell* b = Cell(j);
            if (a->GetRow() != b->GetRow() || a->GetFirstSpan() != b->GetFirstSpan() ||
                a->GetLastSpan() != b->GetLastSpan() || a->GetText() != b->GetText() ||
                !CLIANG_MatrixCell::IsSamePosition(a, b) || a->m_strTag != b->m_strTag ||
                a->m_strWidthLetter != b->m_strWidthLetter || a->m_strHeightLetter != b->m_strHeightLetter ||
                a->m_uEndMask != b->m_uEndMask)
                continue;
            const long long sum = static_cast<long long>(a->GetCount()) + b->GetCount();
            a->SetCount(sum > INT_MAX ? INT_MAX : static_cast<int>(sum));
            delete b;
            m_Cells.RemoveAt(j);
        }
    }
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::MaskEndsAtCantilevers()
{
    for (CLIANG_MatrixCell* run : m_Cells)
    {
        const CString& code = run->m_strCantileverCode;
        const unsigned keep = code == L"1" ? 2u : code == L"2" ? 1u : code == L"3" ? 0u : 3u;
        run->m_uEndMask &= keep;
    }
}

int CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::IsSbpjfsMode2()
{
    CParms* parms = m_pContext ? m_pContext->GetParms() : nullptr;
    const CParm* p = parms ? parms->GetParm(L"sbpjfs") : nullptr;
    return !p || p->GetParmValue() == L"2";
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::CloneCellsInto(CellArray& list)
{
    for (CLIANG_MatrixCell* run : m_Cells)
        if (run) list.Add(run->Clone());
}

void CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix::DeleteCells()
{
    for (CLIANG_MatrixCell* run : m_Cells) delete run;
    m_Cells.RemoveAll();
}

// ---------------------------------------------------------------- analysis

CPF_JCZLIANG_SBGJAnalyse::CPF_JCZLIANG_SBGJAnalyse() = default;

CPF_JCZLIANG_SBGJAnalyse::~CPF_JCZLIANG_SBGJAnalyse() = default;

int CPF_JCZLIANG_SBGJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    if (!context) return 0;
    CPF_LIANG_XBGJRegularExp parser(context);
    return beam::CheckSpans(*this, parser, context->GetRowCount(), L"第%d跨，下部钢筋格式不正确");
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_JCZLIANG_SBGJAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CLIANG_SBGJMatrix* matrix = new CLIANG_SBGJMatrix(context);
    CPF_LIANG_XBGJRegularExp parser(context);
    CStringArray items;
    for (int span = 0, n = context->GetRowCount(); span < n; ++span)
    {
        if (!parser.Check(span)) continue;
        std::vector<CString> unread;
        for (int row = 1, rows = parser.GetRowCount(span); row <= rows; ++row)
        {
            items.RemoveAll();
            parser.GetRowItems(span, row, items);
            for (const CString& item : items)
            {
                matrix->AddCellFromItem(row, span, item);
                // The mark is taken into the run, but no rule of a foundation
                // beam keeps such bars apart: the user learns it is left aside.
                CQvWhat what;
                if (CQvRegex::getValue(ItemPattern(), item, what, 0) && !what[3].IsEmpty())
                    unread.push_back(tavrin::NotRead(L"the not-anchored count (-" + what[3] + L")",
                                                     L"a foundation beam's rules anchor every bottom bar"));
            }
        }
        if (!unread.empty()) CFieldCheck::NameUnread(parser.GetChecked(span), span, unread);
    }
    matrix->MergeIdenticalCells();
    return matrix;
}

int CPF_JCZLIANG_SBGJAnalyse::Calculate(CBizContext_PF_LIANG* context, int type)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_SBGJMatrix* m = TopMatrix();
    if (!m || m->m_Cells.GetSize() == 0) return 1;
    m->SetCantileverCodes();
    if (type == 131)
    {
        m->MaskEndsAtCantilevers();
        m->SetCantileverCodes();
    }
    if (m->IsSbpjfsMode2()) m->MergeIdenticalCells();
    CParms* parms = context->GetParms();
    const CParm* mode = parms ? parms->GetParm(L"sbpjfs") : nullptr;
    if (mode && mode->GetParmValue() == L"3")
    {
        const CParm* stock = parms->GetParm(L"d_length");
        const double maxLength = stock ? numbertext::Number(stock->GetParmValue(), L"d_length") * 1000 : 0;
        JoinCellsUpToLength(&m->m_Cells, context, maxLength);
    }
    for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i)
    {
        if (type == 131)
            CalculateCell131(context, m->Cell(i));
        else
            CalculateCell132(context, m->Cell(i));
    }
    return 1;
}

int CPF_JCZLIANG_SBGJAnalyse::Calculate131(CBizContext_PF_LIANG* context)
{
    return Calculate(context, 131);
}

int CPF_JCZLIANG_SBGJAnalyse::Calculate132(CBizContext_PF_LIANG* context)
{
    return Calculate(context, 132);
}

void CPF_JCZLIANG_SBGJAnalyse::CalculateCell131(CBizContext_PF_LIANG* context, CLIANG_SBGJMatrixCell* cell)
{
    const CString script = ChooseScript131(context, cell);
    if (script.IsEmpty()) return;
    CParms parms;
    cell->BuildScriptParms(context, &parms);
    context->ImpMacroLnz(script, parms);
}

void CPF_JCZLIANG_SBGJAnalyse::CalculateCell132(CBizContext_PF_LIANG* context, CLIANG_SBGJMatrixCell* cell)
{
    const CString script = ChooseScript132(context, cell);
    if (script.IsEmpty()) return;
    CParms parms;
    cell->BuildScriptParms(context, &parms);
    context->ImpMacro(script, parms);
}

// ---------------------------------------------------------------- joining

namespace {

struct TopJoinOps
{
    CPF_JCZLIANG_SBGJAnalyse* analysis;
    CBizContext_PF_LIANG* context;

    CPF_LIANG_Analyse::CLIANG_MatrixCell* Copy(CPF_LIANG_Analyse::CLIANG_MatrixCell* run) { return run->Clone(); }
    int Fits(CPF_LIANG_Analyse::CLIANG_MatrixCell* run, double stock)
    {
        TopRun* cell = static_cast<TopRun*>(run);
        return analysis->EvaluateCellLength(context, cell) && cell->m_dLength <= stock;
    }
};

} // namespace

void CPF_JCZLIANG_SBGJAnalyse::JoinCellsUpToLength(CellArray* cells, CBizContext_PF_LIANG* context, double stock)
{
    TopJoinOps ops{this, context};
    beam::JoinUpToLength(cells, stock, ops);
}

int CPF_JCZLIANG_SBGJAnalyse::JoinPair(CellArray* cells, CBizContext_PF_LIANG* context, int i, int k, double stock)
{
    TopJoinOps ops{this, context};
    return beam::JoinPairUpToLength(cells, i, k, stock, ops);
}

int CPF_JCZLIANG_SBGJAnalyse::EvaluateCellLength(CBizContext_PF_LIANG* context, CLIANG_SBGJMatrixCell* cell)
{
    if (cell->m_bUnmeasurable) return 0;
    if (cell->m_dLength > 0) return 1;
    const int type = context->GetComType();
    const CString script = type == 131 || type == 132 ? ChooseLengthScript(context, cell) : CString();
    CParms parms;
    if (!script.IsEmpty()) cell->BuildLengthParms(context, &parms);
    // No rule, a failed script or no positive "cd": a bar of unknown length.
    if (script.IsEmpty() || !RunLengthScript(context, script, &parms, cell) || !(cell->m_dLength > 0))
    {
        cell->m_bUnmeasurable = true;
        return 0;
    }
    return 1;
}

int CPF_JCZLIANG_SBGJAnalyse::RunLengthScript(CBizContext_PF_LIANG* context, const CString& script, CParms* parms,
                                              CLIANG_SBGJMatrixCell* cell)
{
    ++m_nMeasureCount;
    parms->Remove(CPfLiang::qtgj);
    parms->Remove(CPfLiang::qtgjcontent);
    double length = 0;
    if (!beam::RunLengthScript(context, script, *parms, length)) return 0;
    cell->m_dLength = length;
    return 1;
}
