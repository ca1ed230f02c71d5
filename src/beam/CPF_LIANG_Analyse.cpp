#include "beam/CPF_LIANG_Analyse.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"

namespace {

const double kPi = 3.14159265358979323846;

typedef CPF_LIANG_Analyse::CLIANG_MatrixCell Cell;

// Row, diameter (exactly) and bar text equal: the runs carry the same bars.
bool SameBars(Cell* a, Cell* b)
{
    return a->GetRow() == b->GetRow() && a->GetDiameter() == b->GetDiameter() && a->GetText() == b->GetText();
}

bool Covers(Cell* run, int span)
{
    return run->GetFirstSpan() <= span && span <= run->GetLastSpan();
}

// A level step counts when it is more than a sixth of the support's width.
bool StepCounts(int step, int width)
{
    return width != 0 && 6LL * std::llabs(static_cast<long long>(step)) > std::llabs(static_cast<long long>(width));
}

CStringArray SplitText(const CString& text, const wchar_t* separator)
{
    CStringArray parts;
    qvcommon::Split(text, separator, parts);
    return parts;
}

} // namespace

// ---------------------------------------------------------------- bar run

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_Analyse::CLIANG_MatrixCell::Clone()
{
    CLIANG_MatrixCell* copy = new CLIANG_MatrixCell;
    copy->SetRow(GetRow());
    copy->SetSpan(GetSpan());
    copy->SetDiameter(GetDiameter());
    copy->SetFirstSpan(GetFirstSpan());
    copy->SetLastSpan(GetLastSpan());
    copy->SetStartRatio(GetStartRatio());
    copy->SetEndRatio(GetEndRatio());
    copy->SetCount(GetCount());
    copy->SetText(GetText());
    copy->m_uEndMask = m_uEndMask;
    copy->SetExtraFlag(GetExtraFlag());
    copy->SetRunId(GetRunId());
    copy->m_nResultSpan = m_nResultSpan;
    copy->SetLeftMark(GetLeftMark());
    copy->SetRightMark(GetRightMark());
    return copy;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_Analyse::CLIANG_MatrixCell::Duplicate()
{
    CLIANG_MatrixCell* copy = Clone();
    copy->m_strRowText = m_strRowText;
    copy->m_strCantileverCode = m_strCantileverCode;
    copy->m_strRightEndFlag = m_strRightEndFlag;
    copy->m_strLeftEndFlag = m_strLeftEndFlag;
    copy->m_strWidthLetter = m_strWidthLetter;
    copy->m_strHeightLetter = m_strHeightLetter;
    copy->m_nLeftBreak = m_nLeftBreak;
    copy->m_nLeftBreakSide = m_nLeftBreakSide;
    copy->m_dLeftBreakAngle = m_dLeftBreakAngle;
    copy->m_nRightBreak = m_nRightBreak;
    copy->m_nRightBreakSide = m_nRightBreakSide;
    copy->m_dRightBreakAngle = m_dRightBreakAngle;
    copy->m_strExtraFlag = m_strExtraFlag;
    copy->m_strRunId = m_strRunId;
    copy->m_nResultSpan = m_nResultSpan;
    copy->m_strLeftMark = m_strLeftMark;
    copy->m_strRightMark = m_strRightMark;
    return copy;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_Analyse::CLIANG_MatrixCell::CopyFrom(const CLIANG_MatrixCell& other)
{
    if (&other == this) return this;
    m_nRow = other.m_nRow;
    m_nSpan = other.m_nSpan;
    m_nCount = other.m_nCount;
    m_strText = other.m_strText;
    m_fDiameter = other.m_fDiameter;
    m_nFirstSpan = other.m_nFirstSpan;
    m_nLastSpan = other.m_nLastSpan;
    m_dStartRatio = other.m_dStartRatio;
    m_dEndRatio = other.m_dEndRatio;
    m_uEndMask = other.m_uEndMask;
    m_strRowText = other.m_strRowText;
    m_strCantileverCode = other.m_strCantileverCode;
    m_strRightEndFlag = other.m_strRightEndFlag;
    m_strLeftEndFlag = other.m_strLeftEndFlag;
    m_strWidthLetter = other.m_strWidthLetter;
    m_strHeightLetter = other.m_strHeightLetter;
    m_nLeftBreak = other.m_nLeftBreak;
    m_nLeftBreakSide = other.m_nLeftBreakSide;
    m_dLeftBreakAngle = other.m_dLeftBreakAngle;
    m_nRightBreak = other.m_nRightBreak;
    m_nRightBreakSide = other.m_nRightBreakSide;
    m_dRightBreakAngle = other.m_dRightBreakAngle;
    m_strExtraFlag = other.m_strExtraFlag;
    m_strRunId = other.m_strRunId;
    m_nResultSpan = other.m_nResultSpan;
    m_strLeftMark = other.m_strLeftMark;
    m_strRightMark = other.m_strRightMark;
    return this;
}

void CPF_LIANG_Analyse::CLIANG_MatrixCell::SetSpan(int span)
{
    m_nSpan = span;
    m_nFirstSpan = span;
    m_nLastSpan = span;
}

void CPF_LIANG_Analyse::CLIANG_MatrixCell::SetStartRatio(double ratio)
{
    m_dStartRatio = ratio >= 1 ? 1.0 : (ratio <= 0 ? 0.0 : ratio);
}

void CPF_LIANG_Analyse::CLIANG_MatrixCell::SetEndRatio(double ratio)
{
    m_dEndRatio = ratio >= 1 ? 1.0 : (ratio <= 0 ? 0.0 : ratio);
}

CString CPF_LIANG_Analyse::CLIANG_MatrixCell::FormatEndAngle(CBizContext_PF_LIANG* context, int side)
{
    double angle;
    if (side == 1) {
        angle = m_dLeftBreakAngle;
        if (GetFirstSpan() == 0 && std::fabs(GetStartRatio()) < 0.0001) angle += kPi / 2;
    } else {
        angle = m_dRightBreakAngle;
        int lastSpan = context ? context->GetRowCount() - 1 : -1;
        if (GetLastSpan() == lastSpan && std::fabs(GetEndRatio() - 1) < 0.0001) angle += kPi / 2;
    }
    return qvcommon::SimpleStr(angle, 2);
}

int CPF_LIANG_Analyse::CLIANG_MatrixCell::GetAdjacency(CLIANG_MatrixCell* other)
{
    if (!other || GetRow() != other->GetRow() || GetText() != other->GetText()) return 0;
    int f = GetFirstSpan(), l = GetLastSpan(), of = other->GetFirstSpan(), ol = other->GetLastSpan();
    if (l + 1 == of) return 1;
    if (ol + 1 == f) return 2;
    if (f < of && of <= l && l < ol) return 3;
    if (of < f && f <= ol && ol < l) return 4;
    return 0;
}

int CPF_LIANG_Analyse::CLIANG_MatrixCell::IsSamePosition(CLIANG_MatrixCell* a, CLIANG_MatrixCell* b)
{
    return a->m_strRowText == b->m_strRowText && a->m_strCantileverCode == b->m_strCantileverCode &&
                   a->m_strLeftEndFlag == b->m_strLeftEndFlag && a->m_strRightEndFlag == b->m_strRightEndFlag
               ? 1
               : 0;
}

int CPF_LIANG_Analyse::CLIANG_MatrixCell::IsLongRun(CBizContext_PF_LIANG* context)
{
    int lastSpan = context ? context->GetRowCount() - 1 : -1;
    if (GetFirstSpan() == 0 && GetLastSpan() == lastSpan) return 1;
    return GetLastSpan() > GetFirstSpan() ? 1 : 0;
}

int CPF_LIANG_Analyse::CLIANG_MatrixCell::GetCantileverCodeInt(CBizContext_PF_LIANG* context)
{
    int a = context->GetCantileverCode(GetFirstSpan());
    int b = context->GetCantileverCode(GetLastSpan());
    bool startFree = a == 1 || a == 3;
    bool endFree = b == 2 || b == 3;
    if (startFree && endFree) return 3;
    if (startFree) return 1;
    if (endFree) return 2;
    return 0;
}

void CPF_LIANG_Analyse::CLIANG_MatrixCell::ParseDiameter()
{
    SetDiameter(0);
    CStringArray groups;
    if (CQvRegex::getValue(L"[A-G](\\d+(?>\\.\\d+)?)", GetText(), groups) && groups.GetSize() > 0) {
        // A number past the float range stays at its largest value: converting it is undefined.
        double diameter = numbertext::Number(groups[0]);
        SetDiameter(diameter <= FLT_MAX ? static_cast<float>(diameter) : FLT_MAX);
    }
}

CString CPF_LIANG_Analyse::CLIANG_MatrixCell::GetGrade()
{
    // Asked several times for every script run, mostly of one text in a row.
    thread_local CString lastText, lastGrade;
    thread_local bool known = false;
    const CString& text = GetText();
    if (known && text.str() == lastText.str()) return lastGrade;
    CStringArray groups;
    CString grade;
    if (CQvRegex::getValue(L"([A-G])(\\d+(?>\\.\\d+)?)", text, groups) && groups.GetSize() > 0) grade = groups[0];
    lastText = text;
    lastGrade = grade;
    known = true;
    return grade;
}

void CPF_LIANG_Analyse::CLIANG_MatrixCell::SetResultParms(CParms& parms)
{
    CString diameter;
    diameter.Format(L"%.1f", static_cast<double>(GetDiameter()));
    const CString count = IntToCString(GetCount());
    struct Row
    {
        const wchar_t* name;
        CString value;
        const wchar_t* caption;
        int type;
    };
    const Row rows[] = {
        {L"GJLB", L"钢筋", L"钢筋类别", 1},       {L"JB", GetGrade(), L"钢筋级别", 1},
        {L"d", diameter, L"钢筋直径", 2},          {L"GJSL", count, L"钢筋根数", 2},
        {L"GJJT", L"", L"简图", 2},                {L"expression", L"", L"计算公式", 1},
        {L"jtgs", L"0", L"接头个数", 2},           {L"DJ", L"0", L"搭接", 1},
        {L"cd", L"", L"长度", 2},                  {L"GJ_weight", L"", L"总重量", 2},
        {L"CDEXPRESSION", L"", L"长度公式描述", 1}, {L"gjth", L"", L"图号", 2},
        {L"GJ_LENGTH", L"", L"总长度", 2},         {L"countExpression", L"", L"根数公式", 1},
        {L"g_DWeight", L"", L"单重", 2},           {L"wg", L"0", L"弯勾", 1},
    };
    for (const Row& row : rows) {
        CParm* parm = parms.GetParm(row.name);
        if (!parm) continue;
        parm->SetParmValue(row.value);
        parm->SetCaption(row.caption);
        parm->SetType(row.type);
    }
}

void CPF_LIANG_Analyse::CLIANG_MatrixCell::AddAnchorageParms(CParms& parms, CBizContext_PF_LIANG* context)
{
    if (!parms.GetParm(L"MGZ")) parms.Add(L"MGZ", L"0", L"锚固值", 2);
    auto number = [&parms](const wchar_t* name) { return numbertext::Number(parms.GetValue(name), name); };
    // The anchorage reaches past the support: the support part becomes the
    // longer of anchorage + cover and ten diameters + two covers.
    auto reach = [&]() {
        float anchored = static_cast<float>(number(L"MGZ") + number(L"bhc"));
        float bent = static_cast<float>(10 * number(L"d") + 2 * number(L"bhc"));
        return std::max(anchored, bent);
    };
    int lastSpan = context ? context->GetRowCount() - 1 : -1;
    CParm* begin = parms.GetParm(L"beginParallel");
    if (GetFirstSpan() == 0 && begin && begin->GetParmValue() == L"1") {
        CString value;
        value.Format(L"%f", static_cast<double>(reach() - static_cast<float>(number(L"A2")) + 1));
        parms.SetValue(L"A1", value);
    }
    CParm* end = parms.GetParm(L"endParallel");
    if (GetLastSpan() == lastSpan && end && end->GetParmValue() == L"1") {
        CString value;
        value.Format(L"%f", static_cast<double>(reach() - static_cast<float>(number(L"A3")) + 1));
        parms.SetValue(L"A4", value);
    }
}

// ---------------------------------------------------------------- matrix

CPF_LIANG_Analyse::CLIANG_Matrix::~CLIANG_Matrix() = default;

CPF_LIANG_Analyse::CellArray* CPF_LIANG_Analyse::CLIANG_Matrix::GetCells()
{
    return nullptr;
}

int CPF_LIANG_Analyse::CLIANG_Matrix::GetLevelStep(int, int)
{
    return 0;
}

int CPF_LIANG_Analyse::CLIANG_Matrix::GetSpanTotal() const
{
    return m_pContext ? m_pContext->GetRowCount() : 0;
}

int CPF_LIANG_Analyse::CLIANG_Matrix::IsFjpjfsMode1()
{
    CParms* parms = m_pContext ? m_pContext->GetParms() : nullptr;
    CParm* mode = parms ? parms->GetParm(L"fjpjfs") : nullptr;
    return !mode || mode->GetParmValue() == L"1" ? 1 : 0;
}

void CPF_LIANG_Analyse::CLIANG_Matrix::RemoveEmptyCells()
{
    CellArray* cells = GetCells();
    if (!cells) return;
    for (INT_PTR i = cells->GetSize() - 1; i >= 0; --i) {
        Cell* run = cells->GetAt(i);
        if (run && run->GetCount() > 0) continue;
        delete run;
        cells->RemoveAt(i);
    }
}

void CPF_LIANG_Analyse::CLIANG_Matrix::StoreSpanMaxCount(CBizContext_PF_LIANG* context, const CString& column)
{
    CellArray* cells = GetCells();
    if (!cells || !context) return;
    int spans = context->GetRowCount();
    for (int k = 0; k < spans; ++k) {
        int most = numbertext::Integer(context->GetSpanText(column, k), column);
        for (Cell* run : *cells)
            if (run && Covers(run, k)) most = std::max(most, run->GetCount());
        CString text;
        text.Format(L"%d", most);
        context->SetSpanText(column, k, text);
    }
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SetCantileverCodes()
{
    CellArray* cells = GetCells();
    if (!cells || !m_pContext) return;
    for (Cell* run : *cells) {
        if (!run) continue;
        CString code;
        code.Format(L"%d", run->GetCantileverCodeInt(m_pContext));
        run->m_strCantileverCode = code;
    }
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SetRowTexts()
{
    CellArray* cells = GetCells();
    if (!cells) return;
    for (Cell* run : *cells) {
        if (!run) continue;
        run->m_strRowText.Format(L"%d", run->GetRow());
    }
}

void CPF_LIANG_Analyse::CLIANG_Matrix::UpdateMaxDia()
{
    CellArray* cells = GetCells();
    if (!cells || !m_pContext) return;
    for (Cell* run : *cells) {
        if (!run) continue;
        for (int k = run->GetFirstSpan(); k <= run->GetLastSpan(); ++k) {
            if (run->GetDiameter() > numbertext::Integer(m_pContext->GetSpanText(L"MaxDia", k), L"MaxDia")) {
                CString text;
                text.Format(L"%.1f", static_cast<double>(run->GetDiameter()));
                m_pContext->SetSpanText(L"MaxDia", k, text);
            }
        }
    }
}

int CPF_LIANG_Analyse::CLIANG_Matrix::GetSpanCount(int span)
{
    CellArray* cells = GetCells();
    if (!cells) return 0;
    int total = 0;
    for (Cell* run : *cells)
        if (run && Covers(run, span)) total += run->GetCount();
    return total;
}

int CPF_LIANG_Analyse::CLIANG_Matrix::GetCutCount(int span)
{
    CellArray* cells = GetCells();
    if (!cells || !m_pContext) return 0;
    int total = 0;
    for (Cell* run : *cells)
        if (run && run->GetFirstSpan() <= span && run->GetLastSpan() >= span + 1) total += run->GetCount();
    int a = m_pContext->GetBb(span), b = m_pContext->GetBb(span + 1);
    int narrow = std::min(a, b), wide = std::max(a, b);
    // Unknown widths (a section text that did not match) give no width change.
    if (wide <= 0) return 0;
    float fits = static_cast<float>(total) * static_cast<float>(narrow) / static_cast<float>(wide);
    return total - static_cast<int>(std::ceil(fits));
}

CString CPF_LIANG_Analyse::CLIANG_Matrix::LeftStepCode(CLIANG_MatrixCell* run)
{
    int f = run->GetFirstSpan();
    if (f == 0) return L"0";
    int step = GetLevelStep(f - 1, f);
    int width = beam::CheckedSum(m_pContext->GetA1(f), m_pContext->GetA2(f));
    if (!StepCounts(step, width)) return L"3";
    return step < 0 ? L"1" : L"2";
}

CString CPF_LIANG_Analyse::CLIANG_Matrix::RightStepCode(CLIANG_MatrixCell* run)
{
    int l = run->GetLastSpan();
    if (l == GetSpanTotal() - 1) return L"0";
    int step = GetLevelStep(l, l + 1);
    int width = beam::CheckedSum(m_pContext->GetA3(l), m_pContext->GetA4(l));
    if (!StepCounts(step, width)) return L"3";
    return step > 0 ? L"1" : L"2";
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SetHeightLetters()
{
    static const wchar_t* const kLetters[4][4] = {
        {L"Z", L"A", L"D", L"Z"},
        {L"B", L"K", L"L", L"H"},
        {L"E", L"I", L"J", L"G"},
        {L"Z", L"C", L"F", L"Z"},
    };
    CellArray* cells = GetCells();
    if (!cells || !m_pContext) return;
    for (Cell* run : *cells) {
        if (!run) continue;
        int left = numbertext::Integer(LeftStepCode(run)), right = numbertext::Integer(RightStepCode(run));
        run->m_strHeightLetter = kLetters[left][right];
    }
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SplitAtHeightSteps()
{
    CellArray* cells = GetCells();
    if (!cells || !m_pContext) return;
    CellArray rebuilt;
    for (Cell* run : *cells) {
        if (!run) continue;
        if (run->GetFirstSpan() == run->GetLastSpan()) {
            Cell* copy = run->Clone();
            copy->m_strHeightLetter = L"Z";
            rebuilt.Add(copy);
            continue;
        }
        CellArray pieces;
        int last = run->GetLastSpan();
        for (int j = run->GetFirstSpan(); j < last; ++j) {
            int width = beam::CheckedSum(m_pContext->GetA3(j), m_pContext->GetA4(j));
            if (!StepCounts(GetLevelStep(j, j + 1), width)) continue;
            Cell* piece = run->Clone();
            piece->SetLastSpan(j);
            pieces.Add(piece);
            run->SetFirstSpan(j + 1);
        }
        if (pieces.GetSize() > 0) {
            pieces.Add(run->Clone());
            rebuilt.Append(pieces);
        } else {
            run->m_strHeightLetter = L"Z";
            rebuilt.Add(run->Clone());
        }
    }
    for (Cell* run : *cells) delete run;
    cells->Copy(rebuilt);
    RemoveEmptyCells();
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SplitRunsPerSpan()
{
    CellArray* cells = GetCells();
    ForRunsPresent([cells](Cell* run) {
        int first = run->GetFirstSpan(), last = run->GetLastSpan();
        run->SetSpan(first);
        for (int j = first + 1; j <= last; ++j) {
            Cell* copy = run->Clone();
            copy->SetSpan(j);
            cells->Add(copy);
        }
    });
    RemoveEmptyCells();
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SwapCells(CellArray* cells, int a, int b)
{
    if (!cells) throw CInvalidArgException();
    Cell* first = cells->GetAt(a);
    Cell* second = cells->GetAt(b);
    cells->SetAt(a, second);
    cells->SetAt(b, first);
}

// An exchange sort: every later run that comes before the one standing at i
// changes places with it. Runs with equal keys are never exchanged directly,
// so their order (which decides row names and sequence numbers) is kept as the
// sort has always produced it.
void CPF_LIANG_Analyse::CLIANG_Matrix::Sort(bool bySpanRow)
{
    CellArray* cells = GetCells();
    if (!cells) return;
    auto before = [bySpanRow](Cell* a, Cell* b) {
        if (bySpanRow) return a->GetSpan() * 10 + a->GetRow() < b->GetSpan() * 10 + b->GetRow();
        return a->GetDiameter() > b->GetDiameter();
    };
    int size = static_cast<int>(cells->GetSize());
    for (int i = 0; i < size; ++i) {
        for (int j = size - 1; j > i; --j) {
            Cell* later = cells->GetAt(j);
            Cell* current = cells->GetAt(i);
            if (later && current && before(later, current)) SwapCells(cells, i, j);
        }
    }
    RemoveEmptyCells();
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SortBySpanRow()
{
    Sort(true);
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SortByDiameter()
{
    Sort(false);
}

int CPF_LIANG_Analyse::CLIANG_Matrix::JoinRunPair(CellArray* cells, int i, int j)
{
    if (!cells) throw CInvalidArgException();
    Cell* a = cells->GetAt(i);
    Cell* b = cells->GetAt(j);
    if (!a || !b) return 0;
    int rel = a->GetAdjacency(b);
    if (a->GetCount() == 0 || b->GetCount() == 0 || rel == 0) return 0;
    Cell* s = (rel == 1 || rel == 3) ? a : b;
    Cell* t = (s == a) ? b : a;
    int u = std::min(a->GetCount(), b->GetCount());
    a->SetCount(a->GetCount() - u);
    b->SetCount(b->GetCount() - u);

    Cell* joined = s->Clone();
    joined->SetCount(u);
    joined->SetLastSpan(t->GetLastSpan());
    joined->SetRightMark(t->GetRightMark());
    cells->InsertAt(i + 1, joined);
    if (rel == 3 || rel == 4) {
        Cell* overlap = t->Clone();
        overlap->SetCount(u);
        overlap->SetLastSpan(s->GetLastSpan());
        overlap->SetRightMark(s->GetRightMark());
        cells->InsertAt(j + 1, overlap);
    }
    return 1;
}

void CPF_LIANG_Analyse::CLIANG_Matrix::MergeAdjacentRuns()
{
    CellArray* cells = GetCells();
    if (!cells) return;
    for (int i = 0; i < cells->GetSize(); ++i) {
        Cell* run = cells->GetAt(i);
        if (!run || run->m_strWidthLetter != L"Z" || run->m_strHeightLetter != L"Z" || run->GetRightMark() == L"1" ||
            run->GetCount() == 0)
            continue;
        for (int j = i + 1; j < cells->GetSize(); ++j) {
            Cell* other = cells->GetAt(j);
            if (other && other->GetCount() != 0 && other->m_strWidthLetter == L"Z" &&
                other->m_strHeightLetter == L"Z" && other->GetLeftMark() != L"1")
                JoinRunPair(cells, i, j);
            if (run->GetCount() == 0) break;
        }
    }
    RemoveEmptyCells();
}

int CPF_LIANG_Analyse::CLIANG_Matrix::HasBreakData(CLIANG_MatrixCell* run)
{
    if (!run || !m_pContext) return 0;
    for (int k = run->GetFirstSpan(); k <= run->GetLastSpan(); ++k) {
        CStringArray parts = SplitText(m_pContext->GetZdInfo(k), L";");
        if (parts.GetSize() == 4 && (!parts[2].IsEmpty() || !parts[3].IsEmpty())) return 1;
    }
    return 0;
}

void CPF_LIANG_Analyse::CLIANG_Matrix::ReadBreakData(CLIANG_MatrixCell* run)
{
    if (!run || !m_pContext) return;
    CStringArray first = SplitText(m_pContext->GetZdInfo(run->GetFirstSpan()), L";");
    if (first.GetSize() >= 1) {
        run->m_nLeftBreak = 0;
        run->m_nLeftBreakSide = 1;
        run->m_dLeftBreakAngle = numbertext::Number(first[0], CPfLiang::zdInfo);
    }
    CStringArray last = SplitText(m_pContext->GetZdInfo(run->GetLastSpan()), L";");
    if (last.GetSize() >= 2) {
        run->m_nRightBreak = 0;
        run->m_nRightBreakSide = 1;
        run->m_dRightBreakAngle = numbertext::Number(last[1], CPfLiang::zdInfo);
    }
}

double CPF_LIANG_Analyse::CLIANG_Matrix::NormaliseAngle(double angle)
{
    for (int i = 0; i < 10000; ++i) {
        if (angle < 0)
            angle += 2 * kPi;
        else if (angle >= 2 * kPi)
            angle -= 2 * kPi;
        else
            break;
    }
    return angle;
}

int CPF_LIANG_Analyse::CLIANG_Matrix::RewriteBreakAngles(CStringArray& pieces)
{
    // A piece without both angles comes from damaged project data: it is left
    // out so the beam's other break points still count.
    int dropped = 0;
    for (INT_PTR i = pieces.GetSize() - 1; i >= 0; --i) {
        CStringArray parts = SplitText(pieces[i], L"$");
        if (parts.GetSize() < 3) {
            pieces.RemoveAt(i);
            ++dropped;
            continue;
        }
        const double a = numbertext::Number(parts[1], CPfLiang::zdInfo);
        const double b = numbertext::Number(parts[2], CPfLiang::zdInfo);
        double angle = NormaliseAngle(kPi - (a - b));
        if (angle > kPi) angle = 2 * kPi - angle;
        pieces.SetAt(i, parts[0] + L"$" + qvcommon::CStr(angle));
    }
    return dropped;
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SplitAtBreakPoints(int side)
{
    ForRunsPresent([this, side](Cell* run) {
        ReadBreakData(run);
        if (HasBreakData(run)) SplitCellAtBreakPoints(run, side);
    });
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SplitCellAtBreakPoints(CLIANG_MatrixCell* run, int side)
{
    CellArray* cells = GetCells();
    if (!cells || !run || !m_pContext) return;
    Cell* piece = run;
    int counter = 1;
    bool started = false;
    int id = 0;
    const int first = run->GetFirstSpan(), last = run->GetLastSpan();
    for (int k = first; k <= last; ++k) {
        double kc = m_pContext->GetKC(k);
        if (qvcommon::CompareDbl(kc, 0) == 0) continue;
        if (k < piece->GetFirstSpan() || k > piece->GetLastSpan()) continue;
        CStringArray parts = SplitText(m_pContext->GetZdInfo(k), L";");
        CString list;
        if (side != 0 && parts.GetSize() >= 3)
            list = parts[2];
        else if (side == 0 && parts.GetSize() >= 4)
            list = parts[3];
        else
            continue;
        CStringArray breaks = SplitText(list, L"|");
        if (RewriteBreakAngles(breaks) > 0 && m_pReporter) {
            CString message;
            message = CAnalyse::RowMessage(L"第%d跨，折梁断点格式不正确", k);
            m_pReporter->SetErrorInfo(message);
        }
        if (breaks.GetSize() == 0) continue;
        if (!started) {
            started = true;
            bool longRun = run->IsLongRun(m_pContext) != 0;
            if (longRun) run->SetExtraFlag(L"1");
            id = m_pContext->GetWorkInt(run->GetFirstSpan(), longRun ? L"stcj" : L"kzj");
            CString runId;
            runId.Format(L"%d-%d", id, counter++);
            run->SetRunId(runId);
            run->m_nResultSpan = run->GetFirstSpan();
        }
        for (const CString& text : breaks) {
            CStringArray pair = SplitText(text, L"$");
            if (pair.GetSize() != 2) continue;
            double pos = numbertext::Number(pair[0], CPfLiang::zdInfo), angle = numbertext::Number(pair[1]);
            int f = piece->GetFirstSpan(), l = piece->GetLastSpan();
            double start = piece->GetStartRatio() * kc, end = piece->GetEndRatio() * kc;
            if ((f == k && pos - start < -10) || (l == k && end - pos < -10)) continue;
            if (f == k && std::fabs(pos - start) < 10) {
                piece->m_nLeftBreak = 1;
                piece->m_nLeftBreakSide = side;
                piece->m_dLeftBreakAngle = angle;
            } else if (l == k && std::fabs(end - pos) < 10) {
                piece->m_nRightBreak = 1;
                piece->m_nRightBreakSide = side;
                piece->m_dRightBreakAngle = angle;
            } else {
                Cell* rest = piece->Duplicate();
                piece->SetLastSpan(k);
                piece->SetEndRatio(pos / kc);
                piece->m_nRightBreak = 1;
                piece->m_nRightBreakSide = side;
                piece->m_dRightBreakAngle = angle;
                rest->SetFirstSpan(k);
                rest->SetStartRatio(pos / kc);
                rest->m_nLeftBreak = 1;
                rest->m_nLeftBreakSide = side;
                rest->m_dLeftBreakAngle = angle;
                CString runId;
                runId.Format(L"%d-%d", id, counter++);
                rest->SetRunId(runId);
                cells->Add(rest);
                piece = rest;
            }
        }
    }
}

// ---------------------------------------------------------------- between two matrices

void CPF_LIANG_Analyse::CLIANG_Matrix::CopyCellsPerSpan(CellArray& target, CLIANG_Matrix* source)
{
    CellArray* cells = source ? source->GetCells() : nullptr;
    if (!cells) return;
    for (Cell* run : *cells) {
        if (!run) continue;
        Cell* copy = new Cell;
        copy->SetCount(run->GetCount());
        copy->SetDiameter(run->GetDiameter());
        copy->SetText(run->GetText());
        copy->SetRow(run->GetRow());
        copy->SetLeftMark(run->GetLeftMark());
        copy->SetRightMark(run->GetRightMark());
        copy->SetSpan(run->GetSpan());
        target.Add(copy);
    }
}

namespace {

// Items lose the bars of matching copies read in their span, both scanned from
// the last. With allCopies an item goes on to further copies until none of
// its bars is left, else it uses the first copy that matches; withBarsOnly
// passes over copies without bars.
void TakeFromCopies(Cell* item, CPF_LIANG_Analyse::CellArray& copies, bool allCopies, bool withBarsOnly)
{
    for (INT_PTR c = copies.GetSize() - 1; c >= 0; --c) {
        Cell* copy = copies[c];
        if (!copy || (withBarsOnly && copy->GetCount() <= 0) || copy->GetSpan() != item->GetSpan() ||
            !SameBars(copy, item))
            continue;
        bool covered = item->GetCount() <= copy->GetCount();
        if (covered) {
            copy->SetCount(copy->GetCount() - item->GetCount());
            item->SetCount(0);
        } else {
            item->SetCount(item->GetCount() - copy->GetCount());
            copy->SetCount(0);
        }
        if (covered || !allCopies) break;
    }
}

void TakeFromCopies(CPF_LIANG_Analyse::CellArray& items, CPF_LIANG_Analyse::CellArray& copies, bool allCopies,
                    bool withBarsOnly)
{
    for (INT_PTR i = items.GetSize() - 1; i >= 0; --i)
        if (Cell* item = items.GetAt(i)) TakeFromCopies(item, copies, allCopies, withBarsOnly);
}

} // namespace

void CPF_LIANG_Analyse::CLIANG_Matrix::SubtractCountsOf(CLIANG_Matrix* other)
{
    CellArray* cells = GetCells();
    if (!cells || !other || !other->GetCells()) return;
    CellArray copies;
    CopyCellsPerSpan(copies, other);
    TakeFromCopies(*cells, copies, false, false);
    for (Cell* copy : copies) delete copy;
    RemoveEmptyCells();
}

void CPF_LIANG_Analyse::CLIANG_Matrix::SubtractRunsFromSupportItems(CLIANG_Matrix* other, CellArray* a, CellArray* b)
{
    CellArray* items = GetCells();
    if (!items || !other || !other->GetCells()) return;
    CellArray scratch; // copies nobody asked to keep
    CellArray& first = a ? *a : scratch;
    CopyCellsPerSpan(first, other);
    if (b) {
        for (INT_PTR i = 0; i < first.GetSize();) {
            if (first[i] && first[i]->GetLeftMark() == L"1") {
                b->Add(first[i]);
                first.RemoveAt(i);
            } else {
                ++i;
            }
        }
    }
    TakeFromCopies(*items, first, true, true);
    if (b) TakeFromCopies(*items, *b, false, true);
    for (Cell* copy : scratch) delete copy;
    RemoveEmptyCells();
}

// ---------------------------------------------------------------- analysis

CPF_LIANG_Analyse::CPF_LIANG_Analyse() = default;

CPF_LIANG_Analyse::~CPF_LIANG_Analyse()
{
    delete m_pMatrix;
    m_pMatrix = nullptr;
}

CPF_LIANG_Analyse::CLIANG_Matrix* CPF_LIANG_Analyse::BuildMatrix(CBizContext_PF_LIANG*)
{
    return nullptr;
}

int CPF_LIANG_Analyse::MatchBothEndsCantilever(CBizContext_PF_LIANG*, CLIANG_MatrixCell* run, CString& script)
{
    if (!run || run->m_strCantileverCode != L"3") return 0;
    script = L"梁\\两端悬挑梁.js";
    return 1;
}

void CPF_LIANG_Analyse::PairSupportRuns(CLIANG_Matrix* left, CLIANG_Matrix* right)
{
    CellArray* lc = left ? left->GetCells() : nullptr;
    CellArray* rc = right ? right->GetCells() : nullptr;
    if (!lc || !rc) return;
    INT_PTR present = rc->GetSize();
    for (INT_PTR i = 0; i < present; ++i) {
        Cell* p = rc->GetAt(i);
        if (!p || p->m_strWidthLetter != L"Z" || p->m_strHeightLetter != L"Z") continue;
        INT_PTR qi = -1;
        for (INT_PTR j = 0; j < lc->GetSize(); ++j) {
            Cell* q = lc->GetAt(j);
            if (q && q->GetSpan() == p->GetSpan() + 1 && SameBars(p, q) && q->m_strWidthLetter == L"Z" &&
                q->m_strHeightLetter == L"Z") {
                qi = j;
                break;
            }
        }
        if (qi < 0) continue;
        Cell* q = lc->GetAt(qi);
        if (q->GetCount() == 0) continue;
        int both = std::min(p->GetCount(), q->GetCount());
        int restP = std::max(p->GetCount() - q->GetCount(), 0);
        int restQ = q->GetCount() - both;
        auto add = [](CellArray* to, Cell* from, int count, bool right, const wchar_t* flag) {
            Cell* copy = from->Clone();
            copy->SetCount(count);
            (right ? copy->m_strRightEndFlag : copy->m_strLeftEndFlag) = flag;
            to->Add(copy);
        };
        if (both > 0) {
            add(rc, p, both, true, L"1");
            add(lc, q, both, false, L"1");
        }
        if (restP > 0) add(rc, p, restP, true, L"2");
        if (restQ > 0) add(lc, q, restQ, false, L"2");
        delete p;
        rc->SetAt(i, nullptr);
        delete q;
        lc->SetAt(qi, nullptr);
    }
    right->RemoveEmptyCells();
    left->RemoveEmptyCells();
}

void CPF_LIANG_Analyse::CollectRunsByMask(CellArray* cells, unsigned int mask, CellArray& out)
{
    if (!cells) return;
    for (Cell* run : *cells)
        if (run && run->m_uEndMask == mask) out.Add(run);
}

int CPF_LIANG_Analyse::GetEndRelation(CLIANG_MatrixCell* r, CLIANG_MatrixCell* b, int restriction,
                                      unsigned int& out, unsigned int& dst)
{
    bool sameFirst = r->GetFirstSpan() == b->GetFirstSpan();
    bool sameLast = r->GetLastSpan() == b->GetLastSpan();
    unsigned int rel = 0;
    if (sameFirst && sameLast && restriction == 0)
        rel = 3;
    else if (sameFirst && (restriction == 0 || restriction == 1))
        rel = 1;
    else if (sameLast && (restriction == 0 || restriction == 2))
        rel = 2;
    out = ClearMaskBits(rel, b->m_uEndMask);
    dst = ClearMaskBits(rel, r->m_uEndMask);
    return static_cast<int>(rel);
}

void CPF_LIANG_Analyse::JoinRunPass(CellArray* m, CellArray* o, unsigned int mask, CLIANG_MatrixCell* r,
                                    int restriction)
{
    if (!r || !o || !m) return;
    CellArray candidates;
    CollectRunsByMask(o, mask, candidates);
    CLIANG_Matrix* own = m_pMatrix;
    int lastSpan = (own && own->m_pContext ? own->GetSpanTotal() : m_nSpansHint) - 1;
    for (INT_PTR i = candidates.GetSize() - 1; i >= 0; --i) {
        Cell* b = candidates[i];
        unsigned int out = 0, dst = 0;
        GetEndRelation(r, b, restriction, out, dst);
        if (!SameBars(r, b) || out == 0 || dst == 0) continue;
        if (r->m_strWidthLetter == L"Z" && b->m_strWidthLetter == L"Z") {
            bool atStart = r->GetFirstSpan() == b->GetFirstSpan() && r->GetFirstSpan() == 0 && r->m_uEndMask != 1 &&
                           b->m_uEndMask != 1;
            bool atEnd = r->GetLastSpan() == b->GetLastSpan() && r->GetLastSpan() == lastSpan && r->m_uEndMask != 2 &&
                         b->m_uEndMask != 2;
            if (!atStart && !atEnd) continue;
        }
        unsigned int rNew = SetMaskBits(r->m_uEndMask, out);
        unsigned int bNew = SetMaskBits(b->m_uEndMask, dst);
        if (r->GetCount() > b->GetCount()) {
            Cell* surplus = r->Clone();
            surplus->SetCount(r->GetCount() - b->GetCount());
            m->Add(surplus);
            r->SetCount(b->GetCount());
            r->m_uEndMask = rNew;
            b->m_uEndMask = bNew;
        } else if (r->GetCount() < b->GetCount()) {
            Cell* joined = b->Clone();
            joined->SetCount(r->GetCount());
            joined->m_uEndMask = bNew;
            o->Add(joined);
            b->SetCount(b->GetCount() - r->GetCount());
            r->m_uEndMask = rNew;
        } else {
            r->m_uEndMask = rNew;
            b->m_uEndMask = bNew;
        }
    }
}

void CPF_LIANG_Analyse::JoinRunsAcross(CLIANG_Matrix* m, CLIANG_Matrix* o, int restriction)
{
    CellArray* mc = m ? m->GetCells() : nullptr;
    CellArray* oc = o ? o->GetCells() : nullptr;
    if (!mc || !oc) return;
    // The beam's last span comes from the analysis's own matrix; one without a
    // matrix takes it from m's context, which is the same beam.
    m_nSpansHint = m->GetSpanTotal();
    INT_PTR present = mc->GetSize();
    for (INT_PTR i = 0; i < present; ++i) {
        Cell* r = mc->GetAt(i);
        JoinRunPass(mc, oc, 1, r, restriction);
        JoinRunPass(mc, oc, 2, r, restriction);
        JoinRunPass(mc, oc, 0, r, restriction);
    }
}
