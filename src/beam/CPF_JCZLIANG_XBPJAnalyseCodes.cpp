// Section codes of the foundation beams' runs at width and side-face changes.
#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"

#include <climits>
#include <cstdlib>

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_SBPJAnalyse.h"

namespace {

bool IsDetachCode(const CString& code)
{
    return code == L"UC" || code == L"UH" || code == L"BC" || code == L"BH";
}

CString Partner(const CString& code)
{
    return CString(code.Left(1)) + (code.Right(1) == L"C" ? L"H" : L"C");
}

} // namespace

int CPF_JCZLIANG_XBPJAnalyse::CutCount(CBizContext_PF_LIANG* c, int wider, int bars, long long step, int a)
{
    const long long cover = c->GetBhc();
    const long long width = c->GetBb(wider);
    const long long s = (width - 2 * cover) / (bars - 1);
    if (s <= 0)
    {
        // Too narrow to space its bars (or a section that did not parse):
        // nothing to divide by, and a negative count would add bars.
        SetErrorInfo(RowMessage(L"第%d跨右端支座处梁宽变化：梁宽%lld减两倍保护层%lld不足以排布%d根钢筋，该侧未按变截面断开钢筋",
                                a, width, cover, bars));
        return 0;
    }
    const long long k = std::llabs(step) / s + 1;
    return k > INT_MAX ? INT_MAX : static_cast<int>(k);
}

void CPF_JCZLIANG_XBPJAnalyse::SplitAtFaceSteps(CLIANG_Matrix* mid, CLIANG_Matrix* left, CLIANG_Matrix* right, int a)
{
    CBizContext_PF_LIANG* c = mid ? mid->GetContext() : nullptr;
    if (!c) return;
    const int n1 = mid->GetSpanCount(a), n2 = mid->GetSpanCount(a + 1);
    if (n1 < 2 || n2 < 2) return;
    const long long cover = c->GetBhc();
    auto side = [&](long long step, const wchar_t* stop, const wchar_t* begin) {
        const bool stops = step > cover;
        if (!stops && -step <= cover) return;
        const int wider = stops ? a : a + 1;
        const int k = CutCount(c, wider, stops ? n1 : n2, step, a);
        if (k == 0) return;
        const CString code = stops ? stop : begin;
        const int r = DetachBarsAtSupport(mid, a, k, code);
        DetachBarsAtSupport(stops ? right : left, a, r, code);
    };
    side(static_cast<long long>(c->GetLeftWidth(a)) - c->GetLeftWidth(a + 1), L"UC", L"UH");
    side((static_cast<long long>(c->GetBb(a)) - c->GetLeftWidth(a)) -
             (static_cast<long long>(c->GetBb(a + 1)) - c->GetLeftWidth(a + 1)),
         L"BC", L"BH");
}

void CPF_JCZLIANG_XBPJAnalyse::SplitTopAtFaceSteps(CLIANG_Matrix* top, int a)
{
    CBizContext_PF_LIANG* c = top ? top->GetContext() : nullptr;
    if (!c) return;
    const int n1 = top->GetSpanCount(a), n2 = top->GetSpanCount(a + 1);
    if (n1 < 2 || n2 < 2) return;
    const long long cover = c->GetBhc();
    auto side = [&](long long step, const wchar_t* stop, const wchar_t* begin) {
        const bool stops = step > cover;
        if (!stops && -step <= cover) return;
        const int k = CutCount(c, stops ? a : a + 1, stops ? n1 : n2, step, a);
        if (k > 0) DetachBarsAtSupport(top, a, k, stops ? stop : begin);
    };
    side(static_cast<long long>(c->GetLeftWidth(a)) - c->GetLeftWidth(a + 1), L"UC", L"UH");
    side((static_cast<long long>(c->GetBb(a)) - c->GetLeftWidth(a)) -
             (static_cast<long long>(c->GetBb(a + 1)) - c->GetLeftWidth(a + 1)),
         L"BC", L"BH");
}

void CPF_JCZLIANG_XBPJAnalyse::SetSectionLetters(CLIANG_Matrix* matrix)
{
    CellArray* cells = matrix ? matrix->GetCells() : nullptr;
    CBizContext_PF_LIANG* c = matrix ? matrix->GetContext() : nullptr;
    if (!cells || !c) return;
    const int lastSpan = c->GetRowCount() - 1;
    for (CLIANG_MatrixCell* run : *cells)
    {
        if (!run) continue;
        CString& w = run->m_strWidthLetter;
        if (w == L"UH" || w == L"BH")
            w = run->GetLastSpan() == lastSpan ? L"B" : L"H";
        else if (w == L"UC" || w == L"BC")
            w = run->GetFirstSpan() != 0 ? L"C" : L"A";
        else if (w == L"UCH" || w == L"BCH")
            w = L"K";
    }
}

void CPF_JCZLIANG_XBPJAnalyse::DeriveSectionCodes(CLIANG_Matrix* mid, CLIANG_Matrix* left, CLIANG_Matrix* right)
{
    CBizContext_PF_LIANG* c = mid ? mid->GetContext() : nullptr;
    if (!c) return;
    for (int a = 0; a + 1 < c->GetRowCount(); ++a)
        if (c->GetBb(a) != c->GetBb(a + 1) || c->GetLeftWidth(a) != c->GetLeftWidth(a + 1))
            SplitAtFaceSteps(mid, left, right, a);
    for (CLIANG_Matrix* support : {left, right})
    {
        CellArray* cells = support ? support->GetCells() : nullptr;
        if (!cells) continue;
        for (CLIANG_MatrixCell* run : *cells)
            if (run && run->m_strWidthLetter != L"Z" && !run->m_strWidthLetter.IsEmpty()) run->m_strWidthLetter = L"H";
    }
    SetSectionLetters(mid);
}

void CPF_JCZLIANG_XBPJAnalyse::DeriveTopSectionCodes(CLIANG_Matrix* top)
{
    CBizContext_PF_LIANG* c = top ? top->GetContext() : nullptr;
    if (!c) return;
    for (int a = 0; a + 1 < c->GetRowCount(); ++a)
        if (c->GetBb(a) != c->GetBb(a + 1) || c->GetLeftWidth(a) != c->GetLeftWidth(a + 1)) SplitTopAtFaceSteps(top, a);
    SetSectionLetters(top);
}

int CPF_JCZLIANG_XBPJAnalyse::DetachBarsAtSupport(CLIANG_Matrix* matrix, int a, int k, const CString& code)
{
    if (!matrix || !matrix->GetCells() || k == 0 || !IsDetachCode(code)) return k;
    const bool stops = code.Right(1) == L"C";
    const int span = stops ? a : a + 1;
    const CString partner = Partner(code);
    const bool uSide = code.Left(1) == L"U";
    CellArray first, others;
    CollectRunsByCode(matrix, span, partner, 1, first);
    CollectRunsByCode(matrix, span, partner, 0, others);
    FilterRunsByCode(others, uSide ? L"BC" : L"UC");
    FilterRunsByCode(others, uSide ? L"BH" : L"UH");
    const int r = DetachFromRuns(matrix, first, a, k, code);
    return DetachFromRuns(matrix, others, a, r, code);
}

void CPF_JCZLIANG_XBPJAnalyse::CollectRunsByCode(CLIANG_Matrix* matrix, int span, const CString& code, int mode,
                                                 CellArray& out)
{
    CPF_LIANG_SBPJAnalyse::CollectRunsAtSpan(matrix, span, code, out, mode);
}

void CPF_JCZLIANG_XBPJAnalyse::FilterRunsByCode(CellArray& list, const CString& code)
{
    CellArray kept;
    CPF_LIANG_SBPJAnalyse::FilterByWidthTag(list, L"!=", code, kept);
    list.RemoveAll();
    for (CLIANG_MatrixCell* run : kept) list.Add(run);
}

int CPF_JCZLIANG_XBPJAnalyse::DetachFromRuns(CLIANG_Matrix* matrix, CellArray& list, int a, int k, const CString& code)
{
    // The ordinary beams cut their width changes the same way: one piece of
    // code for both.
    if (k <= 0) return k;
    return CPF_LIANG_SBPJAnalyse::TakeBarsAtSupport(matrix, a, list, k, code);
}

int CPF_JCZLIANG_XBPJAnalyse::CutRunAtSupport(CLIANG_MatrixCell* run, int b, int m, CLIANG_MatrixCell*& left,
                                              CLIANG_MatrixCell*& right)
{
    return CPF_LIANG_SBPJAnalyse::SplitOffAtSupport(run, b, m, left, right);
}
