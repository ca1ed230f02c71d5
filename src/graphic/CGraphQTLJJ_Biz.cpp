#include "graphic/CGraphQTLJJ_Biz.h"

#include "frame/CBizDataAccess.h"
#include "graphic/GraphItemTable.h"
#include "platform/steel/CAccessFloorTable.h"
#include "platform/table/NDataModelDataSet.h"

using tavrin::graph::RowText;

int CGraphQTLJJ_Biz::CalcByType()
{
    for (const wchar_t* name : {L"SJDJ", L"ZDJ"})
        if (CParm* p = m_parms.GetParm(name)) p->SetType(CParm::TEXT);
    if (CParm* p = m_parms.GetParm(L"S_mgcd")) p->SetType(CParm::NUMBER);

    // A floor the table lacks leaves the name empty: the bars are still named.
    CString name;
    CAccessFloorTable::Instance()->GetFloorLCMC(m_pDataAccess ? m_pDataAccess->GetFloorId() : m_nFloorId, name);
    name += L".全长贯通拉结筋";

    const int rows = m_pInputDataSet ? m_pInputDataSet->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r) {
        m_parms.Remove(L"dbg");
        SetOrAddParm(L"Ln", RowText(m_pInputDataSet, L"LENGTH", r), L"净长", CParm::NUMBER);
        SetOrAddParm(L"ztype", RowText(m_pInputDataSet, L"ZZZLX", r), L"右端类型", CParm::NUMBER);
        SetOrAddParm(L"ytype", RowText(m_pInputDataSet, L"YZZLX", r), L"左端类型", CParm::NUMBER);
        SetOrAddParm(L"GTLJJ", RowText(m_pInputDataSet, L"GJXX", r), L"钢筋信息", CParm::TEXT);
        SetOrAddParm(L"gs", RowText(m_pInputDataSet, L"GJGS", r), L"钢筋根数", CParm::NUMBER);
        ImpMacroOfForm(L"GTLJJ", name, L"砌体加筋\\全长贯通拉结筋.js|砌体加筋\\砌体贯通筋图号.js", tavrin::ItemForm(1));
    }
    return 1;
}
