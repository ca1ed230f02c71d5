#include "beam/CPF_LIANG_JLJAnalyse.h"

#include <algorithm>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_JLJRegularExp.h"
#include "common/FirstMatch.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"

namespace {

// The script of each beam type, and the length that must hold both extensions.
struct ErectionRule
{
    int types[2]; // 0: any type
    const wchar_t* script;
    const wchar_t* length;
    const wchar_t* left;
    const wchar_t* right;
};

const ErectionRule kErectionRules[] = {
    {{144, 144}, L"梁\\基础连梁\\架立筋.js", L"Ln", L"jcsrcd11", L"jcsrcd12"},
    {{131, 132}, L"梁\\基础梁架立筋(有支座负筋).js", L"Lo", L"jcsrcdz", L"jcsrcdy"},
    {{0, 0}, L"梁\\架立筋(有支座负筋).js", L"Ln", L"srcdz", L"srcdy"},
};

// The formula name of the cell's row: rows 1 and 2 their own, the others the third.
CString RowFormula(const wchar_t* stem, int row)
{
    CString name;
    name.Format(L"%s%d", stem, row == 1 || row == 2 ? row : 3);
    return name;
}

} // namespace

// ---- cell ----

CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell::CLIANG_JLJMatrixCell() : CAuxCell(ErectionBars)
{
    m_nCount = 1;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell::Clone()
{
    CLIANG_JLJMatrixCell* copy = new CLIANG_JLJMatrixCell;
    copy->CopyFrom(*this);
    return copy;
}

CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell* CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell::CopyFrom(
    const CLIANG_JLJMatrixCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    return this;
}

void CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    BuildFrameParms(context, parms);
    const int span = GetSpan();
    parms.Add(L"Lnq", IntToCString(context->GetLn(span - 1)), L"前一跨净跨长", CParm::NUMBER);
    parms.Add(L"Lnx", IntToCString(context->GetLn(span + 1)), L"后一跨净跨长", CParm::NUMBER);
    AddExtensionParms(context, parms);
    AddFoundationExtensionParms(context, parms);
    AddAnchorageParms(parms, context);
}

int CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell::IsSupportAbsent(const CString& a, const CString& b)
{
    const CString left = a.IsEmpty() ? CString(L"0") : a;
    const CString right = b.IsEmpty() ? CString(L"0") : b;
    return left.Find(L'(') >= 0 || (left == L"0" && right == L"0") ? 1 : 0;
}

// The beam's first and last span are found by index: the span numbers written
// in the rows may start at 0 or 1.
void CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell::AddExtensionParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    const int p = GetFirstSpan(), u = GetLastSpan();
    const int lastSpan = context->GetRowCount() - 1;
    const CString name = RowFormula(L"srcd", GetRow());

    int a = context->GetLn(p), b = a;
    if (p != 0) {
        a = context->GetLn(p - 1);
        // The span before has no left support: it is a cantilever, measure on this span.
        if (IsSupportAbsent(IntToCString(context->GetA1(p - 1)), IntToCString(context->GetA2(p - 1))))
            a = context->GetLn(p);
    }
    parms.Add(L"srcdz", IntToCString(context->EvalParmFormula(name, a, b, 0, 0, 0)), L"左深入长度",
              CParm::NUMBER);

    a = context->GetLn(u);
    b = a;
    if (u != lastSpan) {
        b = context->GetLn(u + 1);
        if (IsSupportAbsent(IntToCString(context->GetA3(p + 1)), IntToCString(context->GetA4(p + 1))))
            b = context->GetLn(u);
    }
    parms.Add(L"srcdy", IntToCString(context->EvalParmFormula(name, a, b, 0, 0, 0)), L"右深入长度",
              CParm::NUMBER);
}

void CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell::AddFoundationExtensionParms(CBizContext_PF_LIANG* context,
                                                                             CParms& parms)
{
    const int p = GetFirstSpan(), u = GetLastSpan();
    const int lastSpan = context->GetRowCount() - 1;
    const CString name = RowFormula(L"jcsrcd", GetRow());
    const int mgz = numbertext::Integer(parms.GetValue(L"MGZ"), L"MGZ");
    const int hb = context->GetHb(GetSpan());

    int k = p == 0 ? context->GetKC(p) : context->GetKC(p - 1);
    int value = context->EvalParmFormula(name, k, context->GetKC(p), mgz, hb, context->GetA1(p) + context->GetA2(p));
    parms.Add(L"jcsrcdz", IntToCString(std::min(value, k)), L"左深入长度", CParm::NUMBER);

    k = u == lastSpan ? context->GetKC(u) : context->GetKC(u + 1);
    value = context->EvalParmFormula(name, context->GetKC(u), k, mgz, hb, context->GetA3(u) + context->GetA4(u));
    parms.Add(L"jcsrcdy", IntToCString(std::min(value, k)), L"右深入长度", CParm::NUMBER);
}

// ---- matrix ----

CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrixCell* CPF_LIANG_JLJAnalyse::CLIANG_JLJMatrix::AddCell(int row, int span,
                                                                                         const CString& item)
{
    static const CString kItem = L"\\((\\d+)([A-G]\\d+)\\)";
    CStringArray groups;
    if (!CQvRegex::checkValue(kItem, item) || !CQvRegex::getValue(kItem, item, groups) || groups.GetSize() < 2)
        return nullptr;
    if (!beam::AllNumbersFitInt(groups[0])) return nullptr;
    const int count = numbertext::Integer(groups[0]);
    if (count <= 0) return nullptr;
    CLIANG_JLJMatrixCell* cell = new CLIANG_JLJMatrixCell;
    cell->SetRow(row);
    cell->SetSpan(span);
    cell->SetCount(count);
    cell->SetText(groups[1]);
    cell->ParseDiameter();
    m_Cells.Add(cell);
    return cell;
}

// ---- analysis ----

int CPF_LIANG_JLJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_JLJRegularExp parser(context);
    return CheckSpans(context, parser, L"第%d跨，架立筋格式不正确");
}

int CPF_LIANG_JLJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_JLJMatrix matrix;
    CPF_LIANG_JLJRegularExp parser(context);
    CStringArray items;
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        for (int row = 1, rows = parser.GetRowCount(span); row <= rows; ++row) {
            items.RemoveAll();
            parser.GetRowItems(span, row, items);
            for (const CString& item : items) matrix.AddCell(row, span, item);
        }
    }
    for (int i = 0; i < matrix.GetSize(); ++i) RunCell(context, matrix.Cell(i));
    return 1;
}

int CPF_LIANG_JLJAnalyse::RunCell(CBizContext_PF_LIANG* context, CLIANG_JLJMatrixCell* cell)
{
    const int type = context->GetComType();
    const ErectionRule* rule = tavrin::FirstMatch(kErectionRules, [type](const ErectionRule& r) {
        return r.types[0] == 0 || r.types[0] == type || r.types[1] == type;
    });
    CParms parms;
    cell->BuildParms(context, parms);
    // Values the list lacks count as 0.
    auto value = [&parms](const wchar_t* name) { return numbertext::Integer(parms.GetValue(name), name); };
    if (value(rule->length) < value(rule->left) + value(rule->right)) return 0;
    return context->ImpMacro(rule->script, parms);
}
