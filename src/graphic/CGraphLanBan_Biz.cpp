#include "graphic/CGraphLanBan_Biz.h"

#include "frame/CBizDataAccess.h"
#include "graphic/GraphicComId.h"
#include "graphic/GraphicNodeParms.h"
#include "graphic/GraphicSectionStart.h"
#include "platform/steel/CComsContainer.h"
#include "platform/steel/VectorInfo.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "platform/mfc/NumberText.h"

namespace {

const int kSections[3] = {81403, 81404, 81405};

// A section item; its script per section, null where the section lacks it.
struct PanelItem
{
    const wchar_t* code;
    const wchar_t* name;
    const wchar_t* scripts[3]; // 81403, 81404, 81405
};

// In 81405 the inner vertical bars take the outer bars' second script and the
// outer vertical bars the inner bars' script.
const PanelItem kPanelItems[] = {
    {L"Lbncspj", L"栏板内侧水平筋", {L"栏板\\内侧水平筋.js", L"栏板\\内侧水平筋.js", L"栏板\\内侧水平筋.js"}},
    {L"Lbwcspj", L"栏板外侧水平筋", {L"栏板\\外侧水平筋.js", L"栏板\\外侧水平筋.js", L"栏板\\外侧水平筋.js"}},
    {L"Lbncczj", L"栏板内侧垂直筋", {L"栏板\\内侧垂直筋.js", nullptr, L"栏板\\外侧垂直筋2.js"}},
    {L"Lbwcczj", L"栏板外侧垂直筋", {L"栏板\\外侧垂直筋.js", nullptr, L"栏板\\内侧垂直筋.js"}},
    {L"Lbuxczj", L"栏板U型垂直筋", {nullptr, L"栏板\\U型垂直筋.js", nullptr}},
    {L"Lbydspj", L"栏板压顶附加水平钢筋", {nullptr, nullptr, L"栏板\\栏板压顶附加水平钢筋.js"}},
};

int SectionColumn(int section)
{
    for (int i = 0; i < 3; ++i)
        if (kSections[i] == section) return i;
    return -1;
}

CString RowText(NDataModelDataSet* rows, const wchar_t* field, int row)
{
    return rows->GetColNum(field) >= 0 ? rows->GetAsString(field, row) : CString();
}

// The support-bar XML holds either the three parameters or one.
bool ThreeOrOne(int rows)
{
    return rows == 3 || rows == 1;
}

} // namespace

void CGraphLanBan_Biz::AddSupportBarParms()
{
    if (const CParm* p = m_parms.GetParm(L"CJGFJS")) {
        CString xml = p->GetInvalidMsg();
        CStringArray pieces;
        if (QVCommon::SplitCString(xml, pieces, L'|') >= 2) {
            const CString mode = pieces.GetAt(0);
            xml = pieces.GetAt(1);
            m_parms.Add(L"CJGFJS1", mode == L"81450" ? L"1" : mode == L"81451" ? L"2" : L"", L"", 2);
        }
        tavrin::AddXmlParms(m_parms, xml, nullptr, ThreeOrOne);
    }
    if (CParm* bars = m_parms.GetParm(L"Lbcj")) bars->SetType(CParm::TEXT);
}

int CGraphLanBan_Biz::CalcByType()
{
    if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);
    AddSupportBarParms();
    const int column = SectionColumn(numbertext::Integer(GetParmValue(L"VectorID_Gj"), L"VectorID_Gj"));
    tavrin::RewriteScriptExpression(m_parms, L"Sp_srcd", true);
    tavrin::RewriteScriptExpression(m_parms, L"Sx_mgcd", true);

    if (const CParm* bends = m_parms.GetParm(L"Sx_wzcd")) {
        CStringArray entries;
        QVCommon::Split(bends->GetParmValue(), L";", entries);
        if (entries.GetSize() >= 2) {
            const wchar_t* names[2] = {L"Sx_wzcd1", L"Sx_wzcd2"};
            for (int i = 0; i < 2; ++i) {
                CStringArray pieces;
                QVCommon::Split(entries.GetAt(i), L"$", pieces);
                if (pieces.GetSize() >= 2) m_parms.Add(names[i], pieces.GetAt(1), L"弯折长度", 2);
            }
        }
    }
    tavrin::RewriteScriptExpression(m_parms, L"Sp_wzcd", true);
    if (CParm* p = m_parms.GetParm(L"Sp_wzcd")) p->SetType(CParm::NUMBER);

    CString other;
    if (const CParm* p = m_parms.GetParm(L"qtgj")) {
        other = p->GetParmValue();
        m_parms.Remove(L"qtgj");
    }

    int result = 0;
    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        const CString length = RowText(m_pInputDataSet, L"Ln", r);
        m_parms.Add(L"Ln", length, L"压顶长", 2);
        CString height = GetParmValue(L"H");
        // A blank height is none (it would leave the area without a factor).
        if (height.Trim().IsEmpty()) {
            // Without a height the area over the width stands in for it.
            CString width;
            CComsContainer::Instance()->GetComAttribute(tavrin::GraphicComId(m_pDataAccess), VectorInfo::m_strWidth,
                                                        width);
            height = GetParmValue(L"mj") + L"/" + width;
            if (!m_parms.GetParm(L"B")) m_parms.Add(L"B", width, L"", 2);
        }
        m_parms.Add(L"bmj", length + L"*" + height, L"面积", 2);
        m_parms.Add(L"zzlx", RowText(m_pInputDataSet, L"zzlx", r), L"支座类型", 2);
        if (column >= 0) {
            for (const PanelItem& item : kPanelItems)
                if (item.scripts[column] && m_parms.GetParm(item.code))
                    result = ImpMacroOfForm(item.code, item.name, item.scripts[column], tavrin::ItemForm(1));
        }
        const CParm* support = m_parms.GetParm(L"CJGFJS");
        if (support && support->GetParmValue() != L"2") {
            const wchar_t* script =
                GetParmValue(L"CJGFJS1") == L"2" ? L"栏板\\撑筋1.js" : L"栏板\\撑筋2.js";
            result = ImpMacroOfForm(L"Lbcj", L"撑筋", script, tavrin::ItemForm(1));
        }
    }
    CalcCountedOtherRebar(other);
    return result;
}
