#include "beam/CPF_LIANG_AuxBarAnalyse.h"

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_AuxBarRegularExp.h"
#include "platform/base/CParms.h"

namespace {

// One row per kind, in the order of CPF_LIANG_AuxBarAnalyse::Kind.
const CPF_LIANG_AuxBarAnalyse::KindRow kKindRows[] = {
    {L"dj", 13, L"%d.吊筋%2d"},
    {L"gzj", 9, L"%d.构造筋%2d"},
    {nullptr, 27, L"%d.构造腰筋%2d"},
    {nullptr, 28, L"%d.翼部纵筋%2d"},
    {L"nj", 10, L"%d.扭筋%2d"},
    {L"lj", 12, L"%d.拉筋%2d"},
    {L"jyj", 16, L"%d.加腋筋%2d"},
    {L"jlj", 7, L"%d.架立筋%2d"},
    {L"fjgj", 15, L"%d.附加箍筋%2d"},
};
static_assert(sizeof(kKindRows) / sizeof(kKindRows[0]) == CPF_LIANG_AuxBarAnalyse::KindCount, "one row per kind");

} // namespace

const CPF_LIANG_AuxBarAnalyse::KindRow& CPF_LIANG_AuxBarAnalyse::GetKindRow(Kind kind)
{
    return kKindRows[kind >= 0 && kind < KindCount ? kind : 0];
}

void CPF_LIANG_AuxBarAnalyse::CAuxCell::SetResultRow(CBizContext_PF_LIANG* context, CParms& parms)
{
    const KindRow& row = GetKindRow(m_kind);
    const int span = GetFirstSpan();
    int n = 1;
    if (row.counter) {
        n = context->GetWorkInt(row.counter, span);
        context->SetWorkInt(row.counter, span, n + 1);
    }
    context->BuildIndexParms(span, row.code, n, parms);
    SetResultParms(parms);
    CString name;
    name.Format(row.label, context->GetSpanNo(span), n);
    parms.SetValue(L"GJLB", name);
}

void CPF_LIANG_AuxBarAnalyse::CAuxCell::BuildFrameParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    parms.Append(context->GetScriptParms());
    SetResultRow(context, parms);
    parms.Add(L"MGZ", IntToCString(context->GetMGZ(GetDiameter(), GetGrade())), L"锚固值", CParm::NUMBER);
    context->SetSpanParms(GetFirstSpan(), GetLastSpan(), parms);
}

CPF_LIANG_AuxBarAnalyse::CAuxMatrix::~CAuxMatrix()
{
    for (CLIANG_MatrixCell* cell : m_Cells) delete cell;
    m_Cells.RemoveAll();
}

int CPF_LIANG_AuxBarAnalyse::CheckSpans(CBizContext_PF_LIANG* context, CPF_LIANG_AuxBarRegularExp& parser,
                                        const wchar_t* message, const CString& logHead)
{
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        if (parser.Check(span)) continue;
        SetRowErrorInfo(message, parser.GetChecked(span), span, logHead);
        return 0;
    }
    return 1;
}
