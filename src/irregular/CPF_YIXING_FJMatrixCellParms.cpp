// Script parameters of an irregular raft's bar group and the raft's row names.
// Like the slab's, they write the analysis's one growing list.
#include "irregular/CPF_YIXING_FJAnalyse.h"

#include "common/FirstMatch.h"
#include "frame/CBizDataAccess_Graph.h"
#include "irregular/CBizContext_PF_YIXING.h"
#include "irregular/IrregularTables.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CComsContainer.h"
#include "platform/mfc/NumberText.h"

namespace {

using irregular::RowField;

// Row fields after the spacings, in order. The net length is "bzjc" in the
// component method and "Ln" in the graphic one; the graphic method hands the
// thickness as "hd" too.
const RowField kRaftFields[] = {
    {L"zzk1", L"zzk1", L"左(上)支座宽度", irregular::FieldPlain},
    {L"zzk2", L"zzk2", L"右(下)支座宽度", irregular::FieldPlain},
    {L"bzjc", L"bzjc", L"标注净长", irregular::FieldNetLength},
    {L"hd", L"bh", L"板厚", irregular::FieldPlain},
    {L"bh", L"bh", L"板厚", irregular::FieldPlain},
    {L"fbfw", L"fbfw", L"分布范围", irregular::FieldPlain},
    {L"gs", L"gs", L"该钢筋的个数", irregular::FieldPlain},
    {L"ztype", L"dbgzbh", L"左支座类型", irregular::FieldEndType},
    {L"ytype", L"dbgzbh2", L"右支座类型", irregular::FieldEndType},
    {L"zwkcd", L"srcd1", L"外扩长度", irregular::FieldPlain},
    {L"ywkcd", L"srcd2", L"外扩长度", irregular::FieldPlain},
    {L"gc1", L"gc1", L"左高差", irregular::FieldPlain},
    {L"gc2", L"gc2", L"右高差", irregular::FieldPlain},
    {L"pd1", L"pd1", L"左坡度", irregular::FieldPlain},
    {L"pd2", L"pd2", L"右坡度", irregular::FieldPlain},
    {L"xlbh1", L"xlbh1", L"相邻左板厚", irregular::FieldPlain},
    {L"xlbh2", L"xlbh2", L"相邻右板厚", irregular::FieldPlain},
};

// The row fields a later graphic row adds again; a null field is "GJSL", the row's "gs".
const RowField kRaftUpdateFields[] = {
    {L"zzk1", L"zzk1", L"左(上)支座宽度", irregular::FieldPlain},
    {L"zzk2", L"zzk2", L"右(下)支座宽度", irregular::FieldPlain},
    {L"Ln", L"bzjc", L"标注净长", irregular::FieldNetLength},
    {L"fbfw", L"fbfw", L"分布范围", irregular::FieldPlain},
    {L"gs", L"gs", L"该钢筋的个数", irregular::FieldPlain},
    {L"ztype", L"dbgzbh", L"左支座类型", irregular::FieldEndType},
    {L"ytype", L"dbgzbh2", L"右支座类型", irregular::FieldEndType},
    {L"GJSL", L"gs", L"钢筋数量", irregular::FieldPlain},
    {L"zwkcd", L"srcd1", L"外扩长度", irregular::FieldPlain},
    {L"ywkcd", L"srcd2", L"外扩长度", irregular::FieldPlain},
    {L"gc1", L"gc1", L"左高差", irregular::FieldPlain},
    {L"gc2", L"gc2", L"右高差", irregular::FieldPlain},
    {L"pd1", L"pd1", L"左坡度", irregular::FieldPlain},
    {L"pd2", L"pd2", L"右坡度", irregular::FieldPlain},
    {L"xlbh1", L"xlbh1", L"相邻左板厚", irregular::FieldPlain},
    {L"xlbh2", L"xlbh2", L"相邻右板厚", irregular::FieldPlain},
};

// Raft names of the graphic method; a null name is the component's type
// followed by the suffix.
struct RaftName
{
    int codes[2];
    const wchar_t* name;
    const wchar_t* suffix;
};
const RaftName kRaftNames[] = {
    {{7}, L"分布筋", nullptr},          {{8}, L"撑筋", nullptr},
    {{11, 12}, L"筏板底筋", nullptr},   {{13, 14}, L"筏板面筋", nullptr},
    {{15, 16}, L"构造纵筋", nullptr},   {{17}, L"U形构造封边筋", nullptr},
    {{18, 19}, L"中层钢筋", nullptr},   {{20}, L"拉筋", nullptr},
    {{21}, L"底部附加非贯通纵筋", nullptr},
    {{22, 24}, nullptr, L"上部筋"},     {{23, 25}, nullptr, L"下部筋"},
    {{30}, L"单挑筏板负筋", nullptr},   {{31}, L"双挑筏板负筋", nullptr},
    {{32}, L"单挑跨筏板筋", nullptr},   {{33}, L"双挑跨筏板筋", nullptr},
};

void AddNumber(CParms& list, const wchar_t* name, int value, const wchar_t* caption)
{
    CString text;
    text.Format(L"%d", value);
    list.Add(name, text, caption, 2);
}

} // namespace

void CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell::GetInputParams(CBizContext_PF_YIXING* context, CParms& list,
                                                               int row)
{
    if (!context) return;
    const bool graphic = IsGraphic(context);
    AddNumber(list, L"jj", m_nSpacing, L"钢筋间距");
    AddNumber(list, L"jj2", m_nSpacing2, L"钢筋间距");
    for (const RowField& f : kRaftFields) {
        CString name = f.name;
        if (name == L"hd" && !graphic) continue;
        if (name == L"bzjc" && graphic) name = L"Ln";
        list.Add(name, irregular::FieldValue(context->GetValue(row, f.field), f.use), f.caption, 2);
    }
    context->AppendBarParms(&list);
    AddRaftHeaderParms(context, list, row);
    if (list.GetParm(L"TQD")) AddNumber(list, L"MGZ", context->GetMGZ(&m_fDiameter, m_strGrade), L"锚固值");
    AddDerivedParms(list);
    if (graphic)
        list.Add(L"GJSL", context->GetValue(row, L"gs"), L"钢筋数量", 2);
    else
        AddNumber(list, L"GJSL", m_nCount, L"钢筋数量");
    list.MoveParmToLast(L"zwzcd1");
    list.MoveParmToLast(L"wzcd4");
    for (const wchar_t* cover : {L"bhc1", L"bhc2"})
        if (list.GetParm(cover)) list.MoveParmToBegin(cover, L"");
    irregular::AddSupportSplit(list, irregular::RaftSplitNames());
}

void CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell::AddDerivedParms(CParms& list)
{
    if (CParm* p = list.GetParm(L"djsrcd")) p->SetType(2);
    if (CParm* p = list.GetParm(L"ddjsrcd")) p->SetType(1);
    if (CParm* p = list.GetParm(L"mjylmg")) {
        AddSideExpressions(L"mjylmg", L"b", p, list);
        list.GetParm(L"mjylmg")->SetType(1);
    }
    if (CParm* p = list.GetParm(L"wwsmjmg")) {
        AddSideExpressions(L"wwsmjmg", L"zzk", p, list);
        list.GetParm(L"wwsmjmg")->SetType(1);
    }
    if (CParm* p = list.GetParm(L"wwsdjwz")) {
        CString value = p->GetParmValue();
        value.Replace(L"max", L"Math.max");
        qvcommon::ReplaceWholeName(value, L"H", list.GetValue(L"bh"));
        p->SetParmValue(value);
    }
    if (CParm* p = list.GetParm(L"wwsmjmg")) {
        CString left = p->GetParmValue(), right = p->GetParmValue();
        qvcommon::ReplaceWholeName(left, L"zzk", L"zzk1");
        qvcommon::ReplaceWholeName(right, L"zzk", L"zzk2");
        list.Add(L"zwwsmjmg", left, CString(), 2);
        list.Add(L"ywwsmjmg", right, CString(), 2);
        list.GetParm(L"wwsmjmg")->SetType(2);
    }
    if (CParm* p = list.GetParm(L"wwsdjmg")) {
        AddSideExpressions(L"wwsdjmg", L"zzk", p, list);
        list.GetParm(L"wwsdjmg")->SetType(1);
    }
    if (CParm* p = list.GetParm(L"ydjmg")) {
        const CString value = p->GetParmValue();
        list.Add(L"zydjmg", value, CString(), 2);
        list.Add(L"yydjmg", value, CString(), 2);
    }
    if (CParm* p = list.GetParm(L"srzzcd")) {
        CString value = p->GetParmValue();
        qvcommon::ReplaceWholeName(value, L"zzk", L"zzk1");
        p->SetParmValue(value);
        CString right = value;
        qvcommon::ReplaceWholeName(right, L"zzk1", L"zzk2");
        const int type = p->GetType();
        const CString insert = p->GetInsertExpress();
        for (const auto& copy : {std::make_pair(L"srzzcd1", value), std::make_pair(L"srzzcd2", right)}) {
            CParm parm(copy.first, copy.second, CString(), type);
            parm.SetInsertExpress(insert);
            list.Append(parm);
        }
    }
}

void CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell::AddSideExpressions(const CString& name, const CString& placeholder,
                                                                   CParm* source, CParms& list)
{
    if (!source) return;
    CString e = source->GetParmValue();
    e.Replace(L"max", L"Math.max");
    const std::pair<const wchar_t*, const wchar_t*> sides[] = {{L"z", L"zzk1"}, {L"y", L"zzk2"}};
    for (const auto& side : sides) {
        CString t = e;
        // Whole names only: the cover's "bhc" keeps its letters whatever the placeholder.
        qvcommon::ReplaceWholeName(t, placeholder, side.second);
        list.Add(side.first + name, t, CString(), 2);
    }
}

void CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell::UpdateInputParams(CBizContext_PF_YIXING* context, CParms& list,
                                                                  int row)
{
    if (!context) return;
    for (const RowField& f : kRaftUpdateFields)
        list.Add(f.name, irregular::FieldValue(context->GetValue(row, f.field), f.use), f.caption, 2);
}

void CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell::AddRaftHeaderParms(CBizContext_PF_YIXING* context, CParms& list,
                                                                   int row)
{
    AddResultParms(&list);
    m_pContext = context;
    if (!context) return;
    // The code read from its row once: the name is that integer's.
    const CString code = IntToCString(context->GetInteger(row, L"gjlb"));
    CString position = context->GetValue(row, L"wzsm");
    position.Trim();
    if (CParm* p = list.GetParm(L"GJLB")) p->SetParmValue(position + GetCategoryName(context, code));
    if (CParm* p = list.GetParm(L"ComType")) p->SetParmValue(L"563");
}

CString CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell::GetCategoryName(CBizContext_PF_YIXING* context,
                                                                   const CString& category)
{
    return IsGraphic(context) ? GetRaftName(category) : GetDetailName(category);
}

CString CPF_YIXING_FJAnalyse::CYIXING_FJMatrixCell::GetRaftName(const CString& category)
{
    const int code = numbertext::Integer(category, L"gjlb");
    const RaftName* r = tavrin::FirstMatch(kRaftNames, [&](const RaftName& k) {
        return code != 0 && (k.codes[0] == code || k.codes[1] == code);
    });
    if (!r) return CString();
    if (r->name) return r->name;
    // Only the graphic data access knows the drawn component behind the rows.
    CBizDataAccess_Graph* graph =
        m_pContext ? dynamic_cast<CBizDataAccess_Graph*>(m_pContext->GetDataAccess()) : nullptr;
    CString type;
    if (graph) {
        CParms attributes;
        CComsContainer::Instance()->GetGJDisAllAttParm(graph->GetComId(), attributes);
        type = attributes.GetValue(L"componenttype");
    }
    return type + r->suffix;
}
