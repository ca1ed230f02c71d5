#include "platform/steel/CManageVectorGraph.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CManageVectorGraph* g_instance = nullptr;
}

CManageVectorGraph* CManageVectorGraph::Instance()
{
    if (!g_instance)
        g_instance = new CManageVectorGraph();
    return g_instance;
}

void CManageVectorGraph::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

NDataModelDataSet* CManageVectorGraph::GetBzctPamrs(int comId)
{
    if (!steelcom::FindComponent(comId, nullptr, nullptr))
        return nullptr;
    auto* ds = new NDataModelDataSet();
    ds->AddField(L"parmname", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(L"parmvalue", NDataModelBaseDataSet::FT_WSTRING, 0);
    ds->AddField(L"datatype", NDataModelBaseDataSet::FT_INTEGER, 0);
    ds->AddField(L"msginfo", NDataModelBaseDataSet::FT_WSTRING, 0);
    steelsql::Statement s(steelsql::Project(),
                          "SELECT parmname, parmvalue, datatype, msginfo FROM component_vector "
                          "WHERE com_id = ?1 ORDER BY seq, rowid");
    s.Bind(1, comId);
    if (!steelsql::AppendRows(s, *ds) || ds->GetRowCount() == 0) {
        delete ds;
        return nullptr;
    }
    return ds;
}

int CManageVectorGraph::GetCtVectorID(int vectorId)
{
    if (!steelsql::Db())
        return 0;
    steelsql::Statement s(steelsql::Project(), "SELECT ct_number FROM vector_graph WHERE vector_id = ?1");
    s.Bind(1, vectorId);
    return s.Next() ? s.Int(0) : 0;
}
