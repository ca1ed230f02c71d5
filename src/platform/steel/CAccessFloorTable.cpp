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

void CAccessFloorTable::Refresh()
{
    const unsigned generation = steelsql::Project().GetGeneration();
    if (generation != m_generation) {
        delete m_floors;
        m_floors = nullptr;
        m_generation = generation;
    }
}

NDataModelDataSet* CAccessFloorTable::GetFloorDataSet()
{
    Refresh();
    if (m_floors || !steelsql::Db())
        return m_floors;
    auto* floors = new NDataModelDataSet();
    floors->AddField(L"id", NDataModelBaseDataSet::FT_INTEGER, 0);
    floors->AddField(L"lcmc", NDataModelBaseDataSet::FT_WSTRING, 0);
    floors->AddField(L"bg", NDataModelBaseDataSet::FT_FLOAT, 0);
    floors->AddField(L"cg", NDataModelBaseDataSet::FT_FLOAT, 0);
    floors->AddField(L"ldmbg", NDataModelBaseDataSet::FT_FLOAT, 0);
    steelsql::Statement s(steelsql::Project(), "SELECT id, lcmc, bg, cg, ldmbg FROM floor ORDER BY seq, id");
    if (!steelsql::AppendRows(s, *floors)) {
        delete floors;
        return nullptr;
    }
    m_floors = floors;
    return m_floors;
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
    return s.Next() ? s.Double(0) : 0.0;
}
