#include "beam/CPF_LIANG_GJAnalyse.h"

#include "beam/BeamNotationCheck.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJRegularExp.h"
#include "common/NestedText.h"
#include "common/StirrupTextParts.h"
#include "frame/CFieldCheck.h"

namespace {

typedef CPF_LIANG_GJAnalyse GJ;

// The per-cell steps of the two passes, by the rule family of the beam type:
// frame beams (111, 112, 115, 116, 121 to 125, 132, 134), frame-supporting
// beams (113), foundation main beams (131), foundation tie beams (144, whose
// special sections take the frame-beam rules).
enum Family { FrameBeams, FrameSupporting, FoundationMain, FoundationTie };

const struct
{
    GJ::CellStep stirrup;
    GJ::CellStep special;
} kSteps[] = {
    {&GJ::RunCell, &GJ::RunSpecialSectionCell},
    {&GJ::RunCell113, &GJ::RunSpecialSectionCell113},
    {&GJ::RunCell131, &GJ::RunSpecialSectionCell131},
    {&GJ::RunCell144, &GJ::RunSpecialSectionCell},
};

} // namespace

CPF_LIANG_GJAnalyse::CPF_LIANG_GJAnalyse()
    : m_KZJMatrix(nullptr), m_ZZZFJMatrix(nullptr), m_YZZFJMatrix(nullptr), m_XBGJMatrix(nullptr)
{
}

CPF_LIANG_GJAnalyse::CPF_LIANG_GJAnalyse(const CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix& top,
                                         const CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix& left,
                                         const CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix& right,
                                         const CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix& bottom)
    : m_KZJMatrix(nullptr), m_ZZZFJMatrix(left.m_pContext), m_YZZFJMatrix(right.m_pContext),
      m_XBGJMatrix(bottom.m_pContext)
{
    m_KZJMatrix.CopyFrom(top);
    m_ZZZFJMatrix.CopyFrom(left);
    m_YZZFJMatrix.CopyFrom(right);
    m_XBGJMatrix.CopyFrom(bottom);
}

// The members go bottom, right, left, top: the reverse of their declaration.
CPF_LIANG_GJAnalyse::~CPF_LIANG_GJAnalyse() = default;

// ---- passes ----

int CPF_LIANG_GJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    return StirrupPass(context, kSteps[FrameBeams].stirrup);
}

int CPF_LIANG_GJAnalyse::Calculate121(CBizContext_PF_LIANG* context) { return Calculate(context); }
int CPF_LIANG_GJAnalyse::Calculate112(CBizContext_PF_LIANG* context) { return Calculate(context); }
int CPF_LIANG_GJAnalyse::Calculate132(CBizContext_PF_LIANG* context) { return Calculate(context); }

int CPF_LIANG_GJAnalyse::Calculate113(CBizContext_PF_LIANG* context)
{
    return StirrupPass(context, kSteps[FrameSupporting].stirrup);
}

int CPF_LIANG_GJAnalyse::Calculate131(CBizContext_PF_LIANG* context)
{
    return StirrupPass(context, kSteps[FoundationMain].stirrup);
}

int CPF_LIANG_GJAnalyse::Calculate144(CBizContext_PF_LIANG* context)
{
    return StirrupPass(context, kSteps[FoundationTie].stirrup);
}

int CPF_LIANG_GJAnalyse::CalculateSpecialSection(CBizContext_PF_LIANG* context)
{
    return SpecialSectionPass(context, kSteps[FrameBeams].special);
}

int CPF_LIANG_GJAnalyse::CalculateSpecialSection121(CBizContext_PF_LIANG* context)
{
    return CalculateSpecialSection(context);
}

int CPF_LIANG_GJAnalyse::CalculateSpecialSection112(CBizContext_PF_LIANG* context)
{
    return CalculateSpecialSection(context);
}

int CPF_LIANG_GJAnalyse::CalculateSpecialSection132(CBizContext_PF_LIANG* context)
{
    return CalculateSpecialSection(context);
}

int CPF_LIANG_GJAnalyse::CalculateSpecialSection113(CBizContext_PF_LIANG* context)
{
    return SpecialSectionPass(context, kSteps[FrameSupporting].special);
}

int CPF_LIANG_GJAnalyse::CalculateSpecialSection131(CBizContext_PF_LIANG* context)
{
    return SpecialSectionPass(context, kSteps[FoundationMain].special);
}

// The other-stirrup pass is in CPF_LIANG_GJAnalyseOther.cpp.

std::vector<CString> CPF_LIANG_GJAnalyse::UnreadParts(CBizContext_PF_LIANG* context, int span, const CString& text,
                                                     int other)
{
    return tavrin::UnreadStirrupParts(text, [context, span, other](const CString& changed) {
        CLIANG_GJMatrix matrix(context, other);
        matrix.AddItem(0, span, changed);
        std::wstring print;
        for (int i = 0; i < matrix.GetSize(); ++i) {
            CLIANG_GJMatrixCell* c = matrix.Cell(i);
            print += c->GetText().str() + L"," + std::to_wstring(c->GetCount()) + L"," +
                     std::to_wstring(c->m_nKnownDenseCount) + L"," + std::to_wstring(c->m_nKnownDenseCount2) + L"," +
                     std::to_wstring(c->m_nDenseSpacing) + L"," + std::to_wstring(c->m_nDenseSpacing2) + L"," +
                     std::to_wstring(c->m_nSpacing) + L"," + std::to_wstring(c->GetLegs()) + L"," +
                     std::to_wstring(c->GetLegsType()) + L"," + c->m_strPlus.str() + L";";
        }
        return print;
    });
}

int CPF_LIANG_GJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_GJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        if (parser.Check(span)) continue;
        SetRowErrorInfo(L"第%d跨，箍筋格式不正确", parser.GetChecked(span), span);
        return 0;
    }
    return 1;
}

int CPF_LIANG_GJAnalyse::StirrupPass(CBizContext_PF_LIANG* context, CellStep step)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_GJMatrix matrix(context, 0);
    CPF_LIANG_GJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        CStringArray items;
        parser.GetItems(span, items);
        for (const CString& item : items) {
            // Every chain of span stirrups counts them from their spacings:
            // a count alone would find no rule and its stirrups no row.
            if (parser.GetPatternIndex(item) == CPF_LIANG_GJRegularExp::CountForm) {
                CFieldCheck::Report(CFieldCheck::kInput, span + 1, L"KJ", item, CFieldCheck::kNoCountRule);
                continue;
            }
            // What the cells hand no rule is named; the text calculates as read.
            CFieldCheck::NameUnread(CFieldCheck::kInput, span + 1, L"KJ", item, UnreadParts(context, span, item, 0));
            matrix.AddItem(0, span, item);
        }
    }
    RunCells(context, matrix, step);
    return 1;
}

int CPF_LIANG_GJAnalyse::SpecialSectionPass(CBizContext_PF_LIANG* context, CellStep step)
{
    if (!CheckNotation(context)) return 0;
    if (context->GetScriptParmValue(L"JMLX") == L"矩形") return 0;
    CLIANG_GJMatrix matrix(context, 0);
    context->LoadSectionParms();
    CPF_LIANG_GJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        // The section's stirrups are read as the span's: a text in no stirrup
        // form, or a count alone, which no chain takes, is reported, never
        // left out without a word. Empty: the section has none.
        const CString text = context->GetHLFJJ(span);
        if (text.IsEmpty()) continue;
        const wchar_t kFormat[] = L"第%d跨，附加箍筋格式不正确";
        const int form = parser.GetPatternIndex(text);
        if (form == -1) {
            beam::ReportSectionText(span, L"HLFJJ", text, kFormat);
        } else if (form == CPF_LIANG_GJRegularExp::CountForm) {
            beam::ReportSectionText(span, L"HLFJJ", text, kFormat, CFieldCheck::kNoCountRule);
        } else {
            CFieldCheck::NameUnread(CFieldCheck::kInput, span + 1, tavrin::NestedField(L"jmlxnr", L"HLFJJ"), text,
                                    UnreadParts(context, span, text, 0));
            matrix.AddItem(0, span, text);
        }
    }
    RunCells(context, matrix, step);
    return 1;
}

void CPF_LIANG_GJAnalyse::RunCells(CBizContext_PF_LIANG* context, CLIANG_GJMatrix& matrix, CellStep step)
{
    if (matrix.GetSize() == 0) return;
    matrix.SetCantileverFlags();
    matrix.SetVariableHeightFlags();
    matrix.SetSpacingTypes();
    for (int i = 0; i < matrix.GetSize(); ++i) (this->*step)(context, matrix.Cell(i));
}

int CPF_LIANG_GJAnalyse::GetSpanSpacing(CBizContext_PF_LIANG* context, int span)
{
    if (!CheckNotation(context)) return 0;
    if (span < 0 || span >= context->GetRowCount()) return 0;
    CLIANG_GJMatrix matrix(context, 0);
    CPF_LIANG_GJRegularExp parser(context);
    CStringArray items;
    parser.GetItems(span, items);
    for (const CString& item : items) matrix.AddItem(0, span, item);
    if (matrix.GetSize() == 1) {
        // A text with one spacing gives its stirrups that spacing all along.
        CLIANG_GJMatrixCell* cell = matrix.Cell(0);
        return cell->m_nSpacing != 0 ? cell->m_nSpacing : cell->m_nDenseSpacing;
    }
    if (matrix.GetSize() == 2) return matrix.Cell(1)->m_nSpacing;
    return 0;
}

// The per-cell steps and their chains are in CPF_LIANG_GJAnalyseChains.cpp.
