#include "graphic/CGraphMTJ_biz.h"

#include "frame/CBizDataAccess.h"
#include "graphic/GraphicFoundationGrade.h"
#include "platform/base/CTiming.h"
#include "platform/table/NDataModelDataSet.h"

int CGraphMTJ_biz::CalcByType()
{
    tavrin::AddFoundationGrade(m_pComParms, m_parms);

    if (CParm* p = m_parms.GetParm(L"wzcd3")) {
        // The script knows the anchorage as MGZ and the lap length by get_dj().
        CString length = p->GetParmValue();
        length.Replace(L"LaE(La)", L"MGZ");
        for (const wchar_t* lap : {L"LlE(Ll)", L"LlE", L"Ll"}) length.Replace(lap, L"eval(get_dj())");
        m_parms.Add(L"wzcd3", length, CString(), CParm::NUMBER);
        m_parms.MoveParmToLast(L"wzcd3");
    }

    if (CParm* p = m_parms.GetParm(L"JCTQD")) {
        p->SetType(CParm::TEXT);
        if (!m_parms.GetParm(L"TQD")) m_parms.Add(L"TQD", p->GetParmValue(), L"铜墙度", CParm::TEXT);
    }
    if (CParm* p = m_parms.GetParm(L"DCTQD")) p->SetType(CParm::TEXT);

    m_parms.Add(L"bh", GetParmValue(L"hd"), L"板厚", CParm::NUMBER);

    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        // A row lacking a field gives it the empty text.
        auto field = [&](const wchar_t* name) {
            return m_pInputDataSet->GetColNum(name) >= 0 ? m_pInputDataSet->GetAsString(name, r) : CString();
        };
        m_parms.Add(L"gs", field(L"gs"), L"个数", CParm::NUMBER);
        m_parms.Add(L"Ln", field(L"Ln"), L"净长", CParm::NUMBER);
        m_parms.Add(L"gjxx", field(L"gjxx"), L"净长", CParm::NUMBER);
        if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);
        const CString bar = GetParmValue(L"GZJ");
        if (bar.IsEmpty() || bar == L"0") return 0;
        CTiming timing("CGraphMTJ_biz::ImpMacro_XDF", true, "ImpMacro_XDF", false);
        ImpMacroOfForm(L"GZJ", L"侧面筋", L"筏基\\侧面构造纵筋.js", tavrin::ItemForm(1));
    }
    return 1;
}
