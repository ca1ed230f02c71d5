#include "platform/steel/CQvSpecialDataSet.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CQvSpecialDataSet* g_instance = nullptr;
}

CQvSpecialDataSet* CQvSpecialDataSet::Instance()
{
    if (!g_instance)
        g_instance = new CQvSpecialDataSet();
    return g_instance;
}

void CQvSpecialDataSet::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CString CQvSpecialDataSet::GetDjxs(int floorId, int comType)
{
    NDataModelDataSet ds;
    ds.AddField(L"ZJFW", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds.AddField(L"Value", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds.AddField(L"Row", NDataModelBaseDataSet::FT_WSTRING, 0);
    if (steelsql::Db()) {
        // From the most specific settings to the most general; NULL is "any".
        steelsql::Statement s(steelsql::Project(),
                              "SELECT zjfw AS ZJFW, value AS Value, rowid AS Row FROM lap_form "
                              "WHERE floor_id IS ?1 AND com_type IS ?2 ORDER BY seq, rowid");
        const bool anyFloor[] = {false, false, true, true};
        const bool anyType[] = {false, true, false, true};
        for (int i = 0; i < 4 && ds.GetRowCount() == 0; ++i) {
            s.Reset();
            if (anyFloor[i])
                s.BindNull(1);
            else
                s.Bind(1, floorId);
            if (anyType[i])
                s.BindNull(2);
            else
                s.Bind(2, comType);
            if (!steelsql::AppendRows(s, ds))
                break;
        }
    }
    // Nothing found answers an empty text, as every lookup of the service does.
    CString xml;
    if (ds.GetRowCount() > 0)
        ds.SaveDataSetXMLBuf(xml);
    return xml;
}

NDataModelDataSet* CQvSpecialDataSet::GetQTGJDataSet()
{
    auto* ds = new NDataModelDataSet();
    ds->AddField(L"th", NDataModelBaseDataSet::FT_INTEGER, 0);
    ds->AddField(L"gj", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(L"JTParms", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(L"JTFormula", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(L"xl", NDataModelBaseDataSet::FT_INTEGER, 0);
    return ds;
}
