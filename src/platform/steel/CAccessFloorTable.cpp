#include "platform/steel/CAccessFloorTable.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CAccessFloorTable* g_instance = nullptr;
}

CAccessFloorTable* CAccessFloorTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessFloorTable();
    return g_instance;
}

void CAccessFloorTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessFloorTable::~CAccessFloorTable()
{
    delete m_floors;
}

NDataModelDataSet* CAccessFloorTable::GetFloorDataSet()
{
    const int real = NDataModelBaseDataSet::FT_FLOAT;
    return steelsql::KeepTable(m_floors, m_generation,
                               {{L"id", NDataModelBaseDataSet::FT_INTEGER}, L"lcmc", {L"bg", real},
                                {L"cg", real}, {L"ldmbg", real}},
                               "SELECT id, lcmc, bg, cg, ldmbg FROM floor ORDER BY seq, id");
}

int CAccessFloorTable::GetFloorLCMC(int floorId, CString& name)
{
    name.Empty();
    if (!steelsql::Db())
        return 0;
    steelsql::Statement s(steelsql::Project(), "SELECT lcmc FROM floor WHERE id = ?1");
    s.Bind(1, floorId);
    if (!s.Next())
        return 0;
    name = s.Text(0);
    return 1;
}

double CAccessFloorTable::GetFloorLdmbg(int floorId)
{
    if (!steelsql::Db())
        return 0.0;
    steelsql::Statement s(steelsql::Project(), "SELECT ldmbg FROM floor WHERE id = ?1");
    s.Bind(1, floorId);
    return s.Next() ? s.StoredNoted(0, rowranges::kFinite, L"ldmbg", L"floor row " + std::to_wstring(floorId)) : 0.0;
}
