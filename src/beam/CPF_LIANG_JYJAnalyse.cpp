#include "beam/CPF_LIANG_JYJAnalyse.h"

#include <algorithm>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_JYJRegularExp.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

typedef CPF_LIANG_JYJAnalyse::CLIANG_JYJMatrixCell JYJCell;

namespace {
const wchar_t* const kLeftOrRight = L"0";
const wchar_t* const kRight = L"1";
const wchar_t* const kConnected = L"2";
} // namespace

// ---- cell ----

JYJCell::CLIANG_JYJMatrixCell() : CAuxCell(HaunchBars)
{
    m_nCount = 1;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* JYJCell::Clone()
{
    JYJCell* copy = new JYJCell;
    copy->CopyFrom(*this);
    return copy;
}

JYJCell* JYJCell::CopyFrom(const JYJCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    m_strSide = other.m_strSide;
    return this;
}

void JYJCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    BuildFrameParms(context, parms);
    auto number = [&parms](const wchar_t* name, int value, const wchar_t* caption) {
        parms.Add(name, IntToCString(value), caption, CParm::NUMBER);
    };
    const int span = GetSpan();
    if (m_strSide == kConnected) {
        const int next = span + 1;
        number(L"Hb1", context->GetHb(span), L"左梁高");
        number(L"Hb2", context->GetHb(next), L"右梁高");
        number(L"ZC1", context->GetYC(span), L"左腋长");
        number(L"ZC2", context->GetYG(span), L"左腋高");
        number(L"YC1", context->GetYC(next), L"右腋长");
        number(L"YC2", context->GetYG(next), L"右腋高");
        number(L"zzk", context->GetA3(span) + context->GetA4(span), L"支座宽");
    } else {
        number(L"C1", context->GetYC(span), L"左腋长");
        number(L"C2", context->GetYG(span), L"左腋高");
    }
    AddAnchorageParms(parms, context);
}

// ---- matrix ----

void CPF_LIANG_JYJAnalyse::CLIANG_JYJMatrix::AddCell(int row, int span, const CString& item)
{
    static const CString kItem = L"(?>(\\d+)([A-G]\\d+))?(?>\\|(\\d+)([A-G]\\d+))?";
    CStringArray groups;
    if (!CQvRegex::getValue(kItem, item, groups) || groups.GetSize() < 4) return;
    for (int side = 0; side < 2; ++side) {
        const CString& text = groups[2 * side + 1];
        if (text.IsEmpty()) continue;
        JYJCell* cell = new JYJCell;
        cell->SetRow(row);
        cell->SetSpan(span);
        cell->SetCount(numbertext::Integer(groups[2 * side]));
        cell->SetText(text);
        cell->ParseDiameter();
        cell->m_strSide = side == 0 ? kLeftOrRight : kRight;
        m_Cells.Add(cell);
    }
}

void CPF_LIANG_JYJAnalyse::CLIANG_JYJMatrix::JoinConnectedHaunches()
{
    // Cells appended by a join are visited too (they are connected, never right).
    for (int i = 0; i < GetSize(); ++i)
        if (Cell(i)->m_strSide == kRight) JoinWithNextSpan(Cell(i));
    RemoveEmptyCells();
}

void CPF_LIANG_JYJAnalyse::CLIANG_JYJMatrix::JoinWithNextSpan(JYJCell* right)
{
    const int span = right->GetSpan();
    for (int i = 0; i < GetSize(); ++i) {
        JYJCell* left = Cell(i);
        if (left->m_strSide != kLeftOrRight || left->GetSpan() != span + 1 || left->GetText() != right->GetText())
            continue;
        if (m_pContext->GetYG(span) != m_pContext->GetYG(span + 1)) continue;
        const int n = std::min(left->GetCount(), right->GetCount());
        left->SetCount(left->GetCount() - n);
        right->SetCount(right->GetCount() - n);
        JYJCell* connected = static_cast<JYJCell*>(right->Clone());
        connected->SetCount(n);
        connected->m_strSide = kConnected;
        m_Cells.Add(connected);
        return;
    }
}

// ---- analysis ----

int CPF_LIANG_JYJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_JYJRegularExp parser(context);
    return CheckSpans(context, parser, L"第%d跨，加腋筋格式不正确");
}

int CPF_LIANG_JYJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_JYJMatrix matrix(context);
    CPF_LIANG_JYJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        CStringArray items;
        parser.GetItems(span, items);
        if (items.GetSize() == 0) continue;
        // Without its length and height a haunch has no bar length; its bars are
        // not written rather than written with length 0, and the user is told.
        if (context->GetYC(span) == 0 || context->GetYG(span) == 0) {
            CString message;
            message = RowMessage(L"第%d跨，加腋尺寸为0，加腋筋未计算", span);
            SetErrorInfo(message);
            continue;
        }
        for (const CString& item : items) matrix.AddCell(0, span, item);
    }
    matrix.JoinConnectedHaunches();
    int result = 1;
    for (int i = 0; i < matrix.GetSize(); ++i) result = RunCell(context, matrix.Cell(i));
    return result;
}

int CPF_LIANG_JYJAnalyse::RunCell(CBizContext_PF_LIANG* context, JYJCell* cell)
{
    const wchar_t* script = cell->m_strSide == kConnected ? L"梁\\加腋筋\\加腋筋(连通).js"
                            : context->GetComType() == 132 ? L"梁\\加腋筋\\基础次梁加腋筋.js"
                                                           : L"梁\\加腋筋\\加腋筋.js";
    CParms parms;
    cell->BuildParms(context, parms);
    return context->ImpMacro(script, parms);
}
