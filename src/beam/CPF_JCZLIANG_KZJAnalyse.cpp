#include "beam/CPF_JCZLIANG_KZJAnalyse.h"

#include <algorithm>
#include <climits>
#include <cwchar>

#include "beam/BeamNotationCheck.h"
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_KZJRegularExp.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell MidRun;

// Held to the whole item: a bracketed item is no bar of these beams.
const CString& ItemPattern()
{
    static const CString p = L"\\A(?>(\\d+)-)?(\\d+)([A-G]\\d+)\\z";
    return p;
}

int AddCounts(int a, int b)
{
    const long long s = static_cast<long long>(a) + b;
    return s > INT_MAX ? INT_MAX : static_cast<int>(s);
}

void AddNumber(CParms& parms, const wchar_t* name, int value, const wchar_t* caption)
{
    parms.Add(name, IntToCString(value), caption, CParm::NUMBER);
}

} // namespace

// ---------------------------------------------------------------- run

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell::Clone()
{
    CLIANG_KZJMatrixCell* copy = new CLIANG_KZJMatrixCell;
    copy->CopyFrom(*this);
    copy->m_nLeftExtension = m_nLeftExtension;
    copy->m_nRightExtension = m_nRightExtension;
    return copy;
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell::SetResultRow(CBizContext_PF_LIANG* context, CParms& parms)
{
    const int first = GetFirstSpan();
    const bool through = IsLongRun(context) != 0;
    const wchar_t* counter = through ? L"stcj" : L"kzj";
    const int n = context->GetWorkInt(first, counter);
    context->SetWorkInt(first, counter, n + 1);
    context->BuildIndexParms(first, through ? 2 : 6, n, parms);
    SetResultParms(parms);
    CString name;
    name.Format(through ? L"%d.下通长筋%2d" : L"%d.跨中筋%2d", context->GetSpanNo(first), n);
    parms.SetValue(L"GJLB", name);
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    const int first = GetFirstSpan(), last = GetLastSpan();
    parms.Append(context->GetScriptParms());
    SetResultRow(context, parms);
    // The template holds "MGZ" "0" too; the later entry is the one the script reads.
    AddNumber(parms, L"MGZ", context->GetMGZ(GetDiameter(), GetGrade()), L"锚固值");
    context->SetSpanParms(first, last, parms);
    context->SetSupportParms(parms, first, last);

    AddNumber(parms, L"Lnz", context->GetClearLength(first, last), L"总净跨长");
    AddNumber(parms, L"Lnq", context->GetLn(first - 1), L"上一跨净跨长");
    AddNumber(parms, L"Lnx", context->GetLn(last + 1), L"下一跨净跨长");
    AddNumber(parms, L"clk", context->GetClk(GetSpan()), L"次梁宽");
    AddNumber(parms, L"Lnwk", context->GetLn(context->GetRowCount() - 1), L"尾跨净跨长");
    AddNumber(parms, L"Lnsk", context->GetLn(0), L"首跨净跨长");
    AddNumber(parms, L"Loz", context->GetKCSum(first, last), L"总轴间距");

    if (m_strHeightLetter != L"Z")
    {
        AddNumber(parms, L"gc1", context->GetBottomStep(first), L"左标高差");
        AddNumber(parms, L"gc2", context->GetBottomStep(last + 1), L"右标高差");
    }
    else if (m_strWidthLetter != L"Z")
    {
        AddNumber(parms, L"gc1", context->GetBbStep(first), L"左梁宽差");
        AddNumber(parms, L"gc2", context->GetBbStep(last + 1), L"右梁宽差");
    }
    if (CParm* p = parms.GetParm(L"fsbzmcd")) p->SetType(CParm::NUMBER);

    AddExtensionParms(context, parms);
    AddAnchorageParms(parms, context);
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell::AddExtensionParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    parms.Add(L"jcsrcdz", L"0", L"左深入长度", CParm::NUMBER);
    parms.Add(L"jcsrcdy", L"0", L"右深入长度", CParm::NUMBER);
    const int first = GetFirstSpan(), last = GetLastSpan(), row = GetRow();
    const wchar_t* formula = row == 1 ? L"jcsrcd1" : row == 2 ? L"jcsrcd2" : L"jcsrcd3";
    const int mgz = numbertext::Integer(parms.GetValue(L"MGZ"), L"MGZ");
    const int hb = context->GetHb(GetSpan());

    // Into the span before: its left-support text may give the length.
    CPF_LIANG_ZZZFJRegularExp leftTexts(context);
    const CString leftWritten = beam::WrittenLength(leftTexts, first - 1, row);
    const int kcBefore = context->GetKC(first - 1);
    int left = !leftWritten.IsEmpty()
                   ? numbertext::Integer(leftWritten)
                   : context->EvalParmFormula(formula, kcBefore, context->GetKC(first), mgz, hb,
                                              beam::CheckedSum(context->GetA1(first), context->GetA2(first)));
    left = std::min(left, kcBefore);

    CPF_LIANG_YZZFJRegularExp rightTexts(context);
    const CString rightWritten = beam::WrittenLength(rightTexts, last + 1, row);
    const int kcAfter = context->GetKC(last + 1);
    int right = !rightWritten.IsEmpty()
                    ? numbertext::Integer(rightWritten)
                    : context->EvalParmFormula(formula, context->GetKC(last), kcAfter, mgz, hb,
                                               beam::CheckedSum(context->GetA3(last), context->GetA4(last)));
    right = std::min(right, kcAfter);

    parms.SetValue(L"jcsrcdz", IntToCString(left));
    parms.SetValue(L"jcsrcdy", IntToCString(right));
    m_nLeftExtension = left;
    m_nRightExtension = right;
    parms.Add(L"srcdz", IntToCString(left), L"左深入长度", CParm::NUMBER);
    parms.Add(L"srcdy", IntToCString(right), L"右深入长度", CParm::NUMBER);
}

// ---------------------------------------------------------------- matrix

CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::~CLIANG_KZJMatrix()
{
    for (CLIANG_MatrixCell* run : m_Cells) delete run;
    m_Cells.RemoveAll();
}

int CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::GetLevelStep(int spanA, int spanB)
{
    return m_pContext ? beam::CheckedInt(static_cast<long long>(m_pContext->GetBottomLevel(spanA)) -
                                           m_pContext->GetBottomLevel(spanB))
                      : 0;
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::AddCell(int row, int span, const CString& item)
{
    if (item.IsEmpty()) return;
    CQvWhat what;
    if (!CQvRegex::getValue(ItemPattern(), item, what, 0)) return;
    CLIANG_KZJMatrixCell* run = new CLIANG_KZJMatrixCell;
    run->SetSpan(span);
    run->SetRow(row);
    run->SetCount(beam::ClampedCount(what[2]));
    run->SetText(what[3]);
    run->ParseDiameter();
    m_Cells.Add(run);
}

int CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::IsSameRunKind(CLIANG_MatrixCell* a, CLIANG_MatrixCell* b)
{
    return CLIANG_MatrixCell::IsSamePosition(a, b) && a->m_strWidthLetter == b->m_strWidthLetter &&
           a->m_strHeightLetter == b->m_strHeightLetter && a->m_uEndMask == b->m_uEndMask;
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::MergeDuplicateRuns()
{
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
    {
        CLIANG_MatrixCell* a = m_Cells[i];
        for (INT_PTR j = m_Cells.GetSize() - 1; j > i; --j)
        {
            CLIANG_MatrixCell* b = m_Cells[j];
            if (a->GetRow() != b->GetRow() || a->GetFirstSpan() != b->GetFirstSpan() ||
                a->GetLastSpan() != b->GetLastSpan() || a->GetText() != b->GetText() || !IsSameRunKind(a, b))
                continue;
            a->SetCount(AddCounts(a->GetCount(), b->GetCount()));
            delete b;
            m_Cells.RemoveAt(j);
        }
    }
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::ClearCantileverEndMasks()
{
    for (CLIANG_MatrixCell* run : m_Cells)
    {
        const CString& code = run->m_strCantileverCode;
        const unsigned keep = code == L"3" ? 0u : code == L"2" ? 1u : code == L"1" ? 2u : 3u;
        run->m_uEndMask &= keep;
    }
}

void CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix::SortByFirstSpan()
{
    // An exchange sort; swapping the entries swaps the runs' contents.
    for (INT_PTR i = 0; i < m_Cells.GetSize(); ++i)
        for (INT_PTR j = i + 1; j < m_Cells.GetSize(); ++j)
        {
            CLIANG_MatrixCell* a = m_Cells[i];
            CLIANG_MatrixCell* b = m_Cells[j];
            if (b->GetFirstSpan() < a->GetFirstSpan() ||
                (b->GetFirstSpan() == a->GetFirstSpan() && b->GetLastSpan() > a->GetLastSpan()))
                SwapCells(&m_Cells, static_cast<int>(i), static_cast<int>(j));
        }
}

// ---------------------------------------------------------------- analysis

CPF_JCZLIANG_KZJAnalyse::CPF_JCZLIANG_KZJAnalyse() = default;

CPF_JCZLIANG_KZJAnalyse::~CPF_JCZLIANG_KZJAnalyse() = default;

int CPF_JCZLIANG_KZJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    if (!context) return 0;
    CPF_LIANG_KZJRegularExp parser(context);
    return beam::CheckSpans(*this, parser, context->GetRowCount(), L"第%d跨，跨中筋格式不正确");
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_JCZLIANG_KZJAnalyse::BuildMatrix(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return nullptr;
    CLIANG_KZJMatrix* matrix = new CLIANG_KZJMatrix(context);
    CPF_LIANG_KZJRegularExp parser(context);
    CStringArray items;
    for (int span = 0, spans = context->GetRowCount(); span < spans; ++span)
    {
        if (!parser.Check(span)) continue;
        // The last group written is row 1, the first the highest row.
        const int n = parser.GetRowCount(span);
        for (int j = 1; j <= n; ++j)
        {
            items.RemoveAll();
            parser.GetRowItems(span, j, items);
            for (const CString& item : items) matrix->AddCell(n - j + 1, span, item);
        }
    }
    matrix->MergeDuplicateRuns();
    // A foundation beam's runs keep no shape number: one written is left aside.
    parser.NameWrittenShapes(L"a foundation beam's bars take no shape");
    return matrix;
}

int CPF_JCZLIANG_KZJAnalyse::Calculate(CBizContext_PF_LIANG* context, int type)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_KZJMatrix* m = dynamic_cast<CLIANG_KZJMatrix*>(m_pMatrix);
    if (!m || m->m_Cells.GetSize() == 0) return 1;
    m->SetRowTexts();
    m->SetCantileverCodes();
    if (type == 131)
    {
        m->ClearCantileverEndMasks();
        m->SetCantileverCodes();
    }
    m->MergeDuplicateRuns();
    for (INT_PTR i = 0; i < m->m_Cells.GetSize(); ++i)
    {
        if (type == 131)
            RunCell131(context, m->Cell(i));
        else
            RunCell132(context, m->Cell(i));
    }
    return 1;
}

int CPF_JCZLIANG_KZJAnalyse::Calculate131(CBizContext_PF_LIANG* context)
{
    return Calculate(context, 131);
}

int CPF_JCZLIANG_KZJAnalyse::Calculate132(CBizContext_PF_LIANG* context)
{
    return Calculate(context, 132);
}

void CPF_JCZLIANG_KZJAnalyse::RunCell(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, const CString& script)
{
    if (script.IsEmpty()) return;
    CParms parms;
    run->BuildParms(context, parms);
    context->ImpMacro(script, parms);
}

void CPF_JCZLIANG_KZJAnalyse::RunCell131(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    RunCell(context, run, ChooseScript131(context, run));
}

void CPF_JCZLIANG_KZJAnalyse::RunCell132(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    RunCell(context, run, ChooseScript132(context, run));
}
