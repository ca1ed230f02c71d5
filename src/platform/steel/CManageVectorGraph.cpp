#include "platform/steel/CManageVectorGraph.h"

#include <memory>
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
    std::unique_ptr<NDataModelDataSet> ds(new NDataModelDataSet());
    steelcom::AddVectorFields(*ds);
    if (!steelcom::AppendVectorRows(comId, *ds) || ds->GetRowCount() == 0)
        return nullptr;
    return ds.release();
}

int CManageVectorGraph::GetCtVectorID(int vectorId)
{
    if (!steelsql::Db())
        return 0;
    steelsql::Statement s(steelsql::Project(), "SELECT ct_number FROM vector_graph WHERE vector_id = ?1");
    s.Bind(1, vectorId);
    return s.Next() ? static_cast<int>(s.StoredNoted(0, rowranges::kInt, L"ct_number",
                                                     L"vector_graph row " + std::to_wstring(vectorId)))
                    : 0;
}
