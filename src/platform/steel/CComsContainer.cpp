#include "platform/steel/CComsContainer.h"

#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CComParmsSet.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CComsContainer* g_instance = nullptr;
}

CComsContainer* CComsContainer::Instance()
{
    if (!g_instance)
        g_instance = new CComsContainer();
    return g_instance;
}

void CComsContainer::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

NDataModelDataSet* CComsContainer::GetComponentFullGJSX(int comId)
{
    auto* ds = new NDataModelDataSet();
    const int parmname = 0, parmvalue = 1, parmtype = 2, invalidMsg = 3, hide = 4, subComType = 5, dataType = 6,
              exp = 7, caption = 8;
    ds->AddField(CComParmsSet::parmname, NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(CComParmsSet::parmvalue, NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(CComParmsSet::parmtype, NDataModelBaseDataSet::FT_INTEGER, 0);
    ds->AddField(CComParmsSet::InvalidMsg, NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(CComParmsSet::Hide, NDataModelBaseDataSet::FT_INTEGER, 0);
    ds->AddField(CComParmsSet::SubComType, NDataModelBaseDataSet::FT_INTEGER, 0);
    ds->AddField(L"DataType", NDataModelBaseDataSet::FT_INTEGER, 0);
    ds->AddField(L"exp", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(L"caption", NDataModelBaseDataSet::FT_WSTRING, 0);

    std::vector<steelcom::AttrRow> rows;
    steelcom::EffectiveRows(comId, true, rows);
    for (const steelcom::AttrRow& r : rows) {
        int row = ds->InsertRow(0);
        ds->SetAsString(parmname, row, r.name);
        ds->SetAsString(parmvalue, row, r.value);
        ds->SetAsInteger(parmtype, row, r.parmType);
        ds->SetAsString(invalidMsg, row, r.invalidMsg);
        ds->SetAsInteger(hide, row, r.hide);
        ds->SetAsInteger(subComType, row, r.subComType);
        ds->SetAsInteger(dataType, row, r.dataType);
        ds->SetAsString(exp, row, r.exp);
        ds->SetAsString(caption, row, r.caption);
    }
    return ds;
}

CString CComsContainer::TransParmValue(int comId, const CString& value)
{
    // The attribute's name, as a key is taken: without the blanks at its ends.
    CString name(value), resolved;
    if (!name.Trim().IsEmpty() && steelcom::FindAttribute(comId, name, resolved))
        return resolved;
    return value;
}

int CComsContainer::Get_GJComType(int comId)
{
    int comType = 0;
    return steelcom::FindComponent(comId, &comType, nullptr) ? comType : 0;
}

int CComsContainer::GetComAttribute(int comId, const CString& name, CString& value)
{
    return steelcom::FindAttribute(comId, name, value) ? 1 : 0;
}

int CComsContainer::GetGJDisAllAttParm(int comId, CParms& parms)
{
    if (!steelcom::FindComponent(comId, nullptr, nullptr))
        return 0;
    steelsql::Statement s(steelsql::Project(),
                          "SELECT name, value, caption FROM component_attr WHERE com_id = ?1 ORDER BY seq, rowid");
    s.Bind(1, comId);
    while (s.Next()) {
        CString value = s.Text(1);
        parms.Add(s.Text(0), value, s.Text(2), qvcommon::IsNumeric(value) ? CParm::NUMBER : CParm::TEXT);
    }
    return s.Failed() ? 0 : 1;
}
