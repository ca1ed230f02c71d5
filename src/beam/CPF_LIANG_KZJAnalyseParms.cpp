// The parameter list a top run's rule script receives, and its result name.
#include "beam/CPF_LIANG_KZJAnalyse.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

void AddNumber(CParms* parms, const wchar_t* name, const CString& value, const wchar_t* caption)
{
    parms->Add(name, value, caption, CParm::NUMBER);
}

bool IsCode(const CString& code, const wchar_t* codes)
{
    return code.GetLength() == 1 && wcschr(codes, code.GetAt(0)) != nullptr;
}

const wchar_t* RowFormula(int row, const wchar_t* first, const wchar_t* second, const wchar_t* further)
{
    return row == 1 ? first : row == 2 ? second : further;
}

// An explicit length written in a support text, else the formula's value;
// never longer than cap (the clear span it reaches into).
CString ExtensionLength(const CString& written, CBizContext_PF_LIANG* context, const wchar_t* formula, int ln1,
                        int ln2, int cap)
{
    CString length = !written.IsEmpty() ? written : IntToCString(context->EvalParmFormula(formula, ln1, ln2, 0, 0, 0));
    if (numbertext::Integer(length) > cap) length = IntToCString(cap);
    return length;
}

} // namespace

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    const int first = GetFirstSpan(), last = GetLastSpan();
    const int type = context->GetComType();

    parms->Append(context->GetScriptParms());
    AddResultNames(context, parms);
    // The template holds "MGZ" too; the later entry is the one the script sees.
    AddNumber(parms, L"MGZ", IntToCString(context->GetMGZ(GetDiameter(), GetGrade())), L"锚固值");
    context->SetSpanParms(first, last, *parms);
    context->SetSupportParms(*parms, first, last);

    int lnz;
    if (type == 115 || type == 116 || type == 122 || type == 123)
    {
        parms->SetValue(L"Ln", IntToCString(context->GetArcClearSpan(GetSpan())));
        lnz = context->GetArcClearLength(first, last);
    }
    else
        lnz = context->GetLengthBetween(first, last, GetBreakCode(), GetStartRatio(), GetEndRatio());
    AddNumber(parms, L"Lnz", IntToCString(lnz), L"总净跨长");

    AddNumber(parms, L"Lnq", IntToCString(context->GetLn(first - 1)), L"上一跨净跨长");
    AddNumber(parms, L"Lnx", IntToCString(context->GetLn(last + 1)), L"下一跨净跨长");
    AddNumber(parms, L"Lnwk", IntToCString(context->GetLn(context->GetRowCount() - 1)), L"尾跨净跨长");
    AddNumber(parms, L"Lnsk", IntToCString(context->GetLn(0)), L"首跨净跨长");

    const int c1 = context->GetClk(first), c2 = context->GetClk(last);
    AddNumber(parms, L"clk", IntToCString(c1 != 0 ? c1 : c2), L"次梁宽");
    AddNumber(parms, L"clk1", IntToCString(c1), L"悬挑端左次梁宽");
    AddNumber(parms, L"clk2", IntToCString(c2), L"悬挑端右次梁宽");

    if (m_strHeightLetter != L"Z")
    {
        AddNumber(parms, L"gc1", IntToCString(context->GetTopStep(first)), L"左标高差");
        AddNumber(parms, L"gc2", IntToCString(context->GetTopStep(last + 1)), L"右标高差");
    }
    else if (m_strWidthLetter != L"Z")
    {
        AddNumber(parms, L"gc1", IntToCString(context->GetBbStep(first)), L"左梁宽差");
        AddNumber(parms, L"gc2", IntToCString(context->GetBbStep(last + 1)), L"右梁宽差");
    }

    if (type == 121 || type == 122 || type == 123 || type == 125)
    {
        AddSupportExtensionParms(context, parms);
        AddExtensionParms(context, parms);
        AddEndSupportExtensionParms(context, parms);
    }
    else
        AddFrameExtensionParms(context, parms);

    AddAnchorageParms(*parms, context);

    if (parms->GetParm(L"Hb"))
    {
        if (m_strCantileverCode == L"1")
            parms->SetValue(L"Hb", parms->GetValue(L"Hb1"));
        else if (m_strCantileverCode == L"2")
            parms->SetValue(L"Hb", parms->GetValue(L"Hb2"));
    }

    parms->Add(L"zLeanAng", FormatEndAngle(context, 1), L"左折点弧度", CParm::FORMULA);
    parms->Add(L"yLeanAng", FormatEndAngle(context, 0), L"右折点弧度", CParm::FORMULA);
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::AddResultNames(CBizContext_PF_LIANG* context, CParms* parms)
{
    CString name;
    if ((GetBreakCode() & 3) == 0)
    {
        const int first = GetFirstSpan();
        const bool through = IsLongRun(context) != 0;
        const wchar_t* counter = through ? L"stcj" : L"kzj";
        const int n = context->GetWorkInt(first, counter);
        context->SetWorkInt(first, counter, n + 1);
        context->BuildIndexParms(first, through ? 1 : 6, n, *parms);
        name.Format(through ? L"%d.上通长筋%2d" : L"%d.跨中筋%2d", context->GetSpanNo(first), n);
    }
    else
    {
        // A piece of a break-point split is named after its run id.
        const bool through = GetExtraFlag() == L"1";
        CStringArray parts;
        qvcommon::Split(GetRunId(), L"-", parts);
        const int sequence =
            parts.GetSize() == 2 ? numbertext::Integer(parts[0]) * 100 + numbertext::Integer(parts[1]) : 0;
        context->BuildIndexParms(m_nResultSpan, through ? 1 : 6, sequence, *parms);
        name.Format(through ? L"%d.上通长筋 " : L"%d.跨中筋 ", context->GetSpanNo(m_nResultSpan));
        name += GetRunId();
    }
    SetResultParms(*parms);
    parms->SetValue(L"GJLB", name);
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::AddSupportExtensionParms(CBizContext_PF_LIANG* context,
                                                                         CParms* parms)
{
    AddNumber(parms, L"srcddjz", L"0", L"左深入长度");
    AddNumber(parms, L"srcddjy", L"0", L"右深入长度");
    const int first = GetFirstSpan(), last = GetLastSpan();
    const wchar_t* formula = RowFormula(GetRow(), L"srcd1", L"srcd2", L"srcd3");
    parms->SetValue(L"srcddjz",
                    IntToCString(context->EvalParmFormula(formula, context->GetLn(first - 1), context->GetLn(first), 0, 0, 0)));
    parms->SetValue(L"srcddjy",
                    IntToCString(context->EvalParmFormula(formula, context->GetLn(last), context->GetLn(last + 1), 0, 0, 0)));
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::AddExtensionParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    AddNumber(parms, L"srcdz", L"0", L"左深入长度");
    AddNumber(parms, L"srcdy", L"0", L"右深入长度");
    const int first = GetFirstSpan(), last = GetLastSpan(), row = GetRow();
    const wchar_t* formula = RowFormula(row, L"srcd1", L"srcd2", L"srcd3");
    CPF_LIANG_ZZZFJRegularExp leftTexts(context);
    CPF_LIANG_YZZFJRegularExp rightTexts(context);

    const int before = context->GetLn(first - 1);
    const int ownLeft = last == GetSpan() && IsCode(m_strCantileverCode, L"23") ? 0 : context->GetLn(first);
    const CString left =
        ExtensionLength(leftTexts.GetExtensionLength(first - 1, row), context, formula, before, ownLeft, before);
    parms->SetValue(L"srcdz", left);
    m_nLeftExtension = numbertext::Integer(left);

    const int after = context->GetLn(last + 1);
    const int ownRight = first == 0 && IsCode(m_strCantileverCode, L"13") ? 0 : context->GetLn(last);
    const CString right =
        ExtensionLength(rightTexts.GetExtensionLength(last + 1, row), context, formula, ownRight, after, after);
    parms->SetValue(L"srcdy", right);
    m_nRightExtension = numbertext::Integer(right);
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::AddEndSupportExtensionParms(CBizContext_PF_LIANG* context,
                                                                            CParms* parms)
{
    AddNumber(parms, L"clsrcdz", L"0", L"左深入长度");
    AddNumber(parms, L"clsrcdy", L"0", L"右深入长度");
    const int first = GetFirstSpan(), last = GetLastSpan(), row = GetRow();
    const wchar_t* formula = row == 1 ? L"clsrcd1" : L"clsrcd2";
    CPF_LIANG_ZZZFJRegularExp leftTexts(context);
    CPF_LIANG_YZZFJRegularExp rightTexts(context);

    const int before = context->GetLn(first - 1);
    const CString left = ExtensionLength(leftTexts.GetExtensionLength(first - 1, row), context, formula, before,
                                         context->GetLn(first), before);
    parms->SetValue(L"clsrcdz", left);
    m_nLeftExtension = numbertext::Integer(left);

    const int after = context->GetLn(last + 1);
    const CString right = ExtensionLength(rightTexts.GetExtensionLength(last + 1, row), context, formula, after,
                                          context->GetLn(last), after);
    parms->SetValue(L"clsrcdy", right);
    m_nRightExtension = numbertext::Integer(right);
}

void CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell::AddFrameExtensionParms(CBizContext_PF_LIANG* context, CParms* parms)
{
    AddExtensionParms(context, parms);
    AddSupportExtensionParms(context, parms);
    if (context->GetComType() != 113 || GetRow() < 2) return;
    // Lower rows of frame-supporting beams anchor by the second range; a
    // component without those settings keeps its values.
    static const wchar_t* const kPairs[][2] = {{L"sbdwmcd1", L"sbdwmcd_secondrange1"},
                                               {L"sbdwmcd2", L"sbdwmcd_secondrange2"}};
    for (const auto& pair : kPairs)
    {
        if (parms->GetParm(pair[0]) && parms->GetParm(pair[1]))
            parms->SetValue(pair[0], parms->GetValue(pair[1]));
    }
}
