// Script parameters of an irregular slab's bar group: the full list of a
// group's first run and the row values later rows of a graphic calculation
// add again. Both write the analysis's one growing list, where the value
// added last is the one scripts see.
#include "irregular/CPF_YIXING_Analyse.h"

#include "irregular/CBizContext_PF_YIXING.h"
#include "irregular/IrregularTables.h"
#include "platform/base/CTiming.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"

namespace {

using irregular::RowField;

// Row fields before the bar settings, in order; a null field is the cell's
// spacing ("jj") or second spacing ("jj2"), and "gs" reads "index" in the
// graphic method.
const RowField kSlabFields[] = {
    {L"zzlx", L"zzlx", L"左支座类型", irregular::FieldPlain},
    {L"yzlx", L"yzlx", L"右支座类型", irregular::FieldPlain},
    {L"jj", nullptr, L"钢筋间距", irregular::FieldPlain},
    {L"jj2", nullptr, L"钢筋间距", irregular::FieldPlain},
    {L"zzk1", L"zzk1", L"左(上)支座宽度", irregular::FieldPlain},
    {L"zzk2", L"zzk2", L"右(下)支座宽度", irregular::FieldPlain},
    {L"bzjc", L"bzjc", L"标注净长", irregular::FieldSlabLength},
    {L"bh", L"bh", L"板厚", irregular::FieldPlain},
    {L"fbfw", L"fbfw", L"分布范围", irregular::FieldPlain},
    {L"gs", L"gs", L"该钢筋的个数", irregular::FieldPlain},
};

// The row fields a later graphic row adds again (then "fjwzcd2" and "GJSL").
const RowField kSlabUpdateFields[] = {
    {L"zzlx", L"zzlx", L"左支座类型", irregular::FieldPlain},
    {L"yzlx", L"yzlx", L"右支座类型", irregular::FieldPlain},
    {L"zzk1", L"zzk1", L"左(上)支座宽度", irregular::FieldPlain},
    {L"zzk2", L"zzk2", L"右(下)支座宽度", irregular::FieldPlain},
    {L"bzjc", L"bzjc", L"标注净长", irregular::FieldSlabLength},
    {L"gs", L"gs", L"该钢筋的个数", irregular::FieldPlain},
    {L"bh2", L"bh2", L"板厚2", irregular::FieldPlain},
};

void AddNumber(CParms& list, const wchar_t* name, int value, const wchar_t* caption)
{
    CString text;
    text.Format(L"%d", value);
    list.Add(name, text, caption, 2);
}

// The field a row parameter reads: the graphic method hands the entity's
// index where the component method hands the row's own "gs".
CString FieldOf(const RowField& f, bool graphic)
{
    return graphic && CString(f.name) == L"gs" ? CString(L"index") : CString(f.field);
}

// "fjwzcd" of the list with the cover's value for "bhc", then "bh2" for "bh".
CString SecondThicknessBend(const CParms& list)
{
    CString value = list.GetValue(L"fjwzcd");
    qvcommon::ReplaceWholeName(value, L"bhc", list.GetValue(L"bhc"));
    qvcommon::ReplaceWholeName(value, L"bh", L"bh2");
    return value;
}

} // namespace

void CPF_YIXING_Analyse::CYIXING_MatrixCell::GetInputParams(CBizContext_PF_YIXING* context, CParms& list, int row)
{
    CTiming timing(L"YIXING_BAN::GetInputParams", true, L"GetInputParams", false);
    if (!context) return;
    const bool graphic = IsGraphic(context);
    for (const RowField& f : kSlabFields) {
        if (!f.field) {
            AddNumber(list, f.name, CString(f.name) == L"jj" ? m_nSpacing : m_nSpacing2, f.caption);
            continue;
        }
        list.Add(f.name, irregular::FieldValue(context->GetValue(row, FieldOf(f, graphic)), f.use), f.caption, 2);
    }
    // "GJSL" of a graphic row counts the row's own "gs", not the index handed on.
    const CString ownCount = context->GetValue(row, L"gs");
    context->AppendBarParms(&list);
    list.Add(L"bh2", context->GetValue(row, L"bh2"), L"板厚2", 2);
    list.Add(L"fjwzcd2", SecondThicknessBend(list), L"负筋在板内弯折", 2);
    AddSlabHeaderParms(context, list);
    AddNumber(list, L"MGZ", context->GetMGZ(&m_fDiameter, m_strGrade), L"锚固值");
    const CString name = list.GetValue(L"GJLB");
    const bool ownCells = !graphic || name == L"撑筋" || name == L"柱上板带箍筋";
    AddNumber(list, L"GJSL", ownCells ? m_nCount : numbertext::Integer(ownCount, L"gs"), L"钢筋数量");
    AddNumber(list, L"jmjj", m_nSpacing, L"加密间距");
    AddNumber(list, L"fjmjj", m_nSpacing2, L"非加密间距");
    AddSupportSplitParms(list);
}

void CPF_YIXING_Analyse::CYIXING_MatrixCell::UpdateInputParams(CBizContext_PF_YIXING* context, CParms& list, int row)
{
    if (!context) return;
    const bool graphic = IsGraphic(context);
    for (const RowField& f : kSlabUpdateFields)
        list.Add(f.name, irregular::FieldValue(context->GetValue(row, FieldOf(f, graphic)), f.use), f.caption, 2);
    list.Add(L"fjwzcd2", SecondThicknessBend(list), L"负筋在板内弯折", 2);
    const bool chairs = list.GetValue(L"GJLB") == L"撑筋";
    AddNumber(list, L"GJSL", chairs ? m_nCount : context->GetInteger(row, L"gs"), L"钢筋数量");
}

void CPF_YIXING_Analyse::CYIXING_MatrixCell::AddSlabHeaderParms(CBizContext_PF_YIXING* context, CParms& list)
{
    AddResultParms(&list);
    if (!context) return;
    // The code read from its row once: the name is that integer's.
    const CString code = IntToCString(context->GetInteger(m_nRow, L"gjlb"));
    CString position = context->GetValue(m_nRow, L"wzsm");
    position.Trim();
    if (CParm* p = list.GetParm(L"GJLB")) p->SetParmValue(position + GetCategoryName(context, code));
    if (CParm* p = list.GetParm(L"ComType")) p->SetParmValue(L"413");
}

void CPF_YIXING_Analyse::CYIXING_MatrixCell::AddSupportSplitParms(CParms& list)
{
    irregular::AddSupportSplit(list, irregular::SlabSplitNames());
}
