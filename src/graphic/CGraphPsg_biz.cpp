#include "graphic/CGraphPsg_biz.h"

#include "frame/CBizDataAccess.h"
#include "graphic/GraphicNodeParms.h"
#include "graphic/GraphicSectionStart.h"
#include "platform/mfc/NumberText.h"

namespace {

const int kNodeOne = 80801;
const int kNodeTwo = 80802;

// Sections by reinforcement type: types 1, 2 and 4 share group 0, 3 and 5 group 1.
struct DitchSection
{
    int section;
    int group;
};

const DitchSection kSections[] = {{80806, 0}, {80807, 0}, {80808, 1}, {80809, 0}, {80810, 1}};

// node 0: the bars every section of the table runs; else only at that node.
struct DitchItem
{
    int node;
    const wchar_t* code;
    const wchar_t* name;
    const wchar_t* scripts[2]; // group (1,2,4), group (3,5)
};

const DitchItem kBottomItems[] = {
    {0, L"dbzxgj", L"底部纵筋", {L"排水沟\\底部纵筋\\底部纵筋(1,2,4).js", L"排水沟\\底部纵筋\\底部纵筋(3,5).js"}},
    {kNodeOne, L"dbhxgj", L"底部横筋",
     {L"排水沟\\底部横筋\\配筋类型(1,2,4)节点一.js", L"排水沟\\底部横筋\\配筋类型(3,5)节点一.js"}},
    {kNodeOne, L"cdhxgj", L"槽底横筋",
     {L"排水沟\\槽底横筋\\配筋类型(1,2,4)节点一.js", L"排水沟\\槽底横筋\\配筋类型(3,5)节点一.js"}},
    {kNodeTwo, L"dbhxgj", L"底部横筋",
     {L"排水沟\\底部横筋\\配筋类型(1,2,4)节点二.js", L"排水沟\\底部横筋\\配筋类型(3,5)节点二.js"}},
    {kNodeTwo, L"cdhxgj", L"槽底横筋",
     {L"排水沟\\槽底横筋\\配筋类型(1,2,4)节点二.js", L"排水沟\\槽底横筋\\配筋类型(3,5)节点二.js"}},
};

int GroupOf(int section)
{
    for (const DitchSection& s : kSections)
        if (s.section == section) return s.group;
    return -1;
}

} // namespace

int CGraphPsg_biz::CalcByType()
{
    // The section as the component gives it, before its vector rows join.
    const int group = GroupOf(numbertext::Integer(GetParmValue(L"VectorID_Gj"), L"VectorID_Gj"));
    tavrin::RewriteScriptExpression(m_parms, L"mgcd");
    CString other;
    if (const CParm* p = m_parms.GetParm(L"qtgj")) {
        other = p->GetParmValue();
        m_parms.Remove(L"qtgj");
    }
    if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);

    if (m_parms.GetParm(L"cbspj")) ImpMacroOfForm(L"cbspj", L"槽壁水平筋", L"排水沟\\槽壁水平筋.js", tavrin::ItemForm(1));
    if (m_parms.GetParm(L"cdzxgj")) ImpMacroOfForm(L"cdzxgj", L"槽底纵筋", L"排水沟\\槽底纵筋.js", tavrin::ItemForm(1));

    // The node's own parameters join only now: the wall and trough bars do not see them.
    int node = -1;
    if (const CParm* p = m_parms.GetParm(L"psggz")) {
        node = numbertext::Integer(p->GetParmValue(), L"psggz");
        tavrin::AddNodeParms(m_parms, *p);
    }
    if (group >= 0) {
        for (const DitchItem& item : kBottomItems)
            if ((item.node == 0 || item.node == node) && m_parms.GetParm(item.code))
                ImpMacroOfForm(item.code, item.name, item.scripts[group], tavrin::ItemForm(1));
    }
    CalcCountedOtherRebar(other);
    return 1;
}
