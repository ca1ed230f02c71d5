#include "platform/steel/CAccessComponentsTable.h"

#include <memory>
#include <unordered_map>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

struct CAccessComponentsTable::Data
{
    std::unordered_map<int, std::unique_ptr<NDataModelDataSet>> vectors;
    std::unordered_map<int, std::unique_ptr<NDataModelDataSet>> attributes;
};

namespace {
CAccessComponentsTable* g_instance = nullptr;

// The set kept for the component, emptied for a fresh read; made with the
// layout on first use, so pointers handed out stay the same.
template <class MakeLayout>
NDataModelDataSet* Slot(std::unordered_map<int, std::unique_ptr<NDataModelDataSet>>& sets, int comId,
                        MakeLayout makeLayout)
{
    std::unique_ptr<NDataModelDataSet>& slot = sets[comId];
    if (!slot) {
        slot.reset(new NDataModelDataSet());
        makeLayout(*slot);
    } else {
        slot->Reset();
    }
    return slot.get();
}
} // namespace

CAccessComponentsTable* CAccessComponentsTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessComponentsTable();
    return g_instance;
}

void CAccessComponentsTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessComponentsTable::~CAccessComponentsTable()
{
    delete m_data;
}

int CAccessComponentsTable::GetComType(int comId)
{
    int comType = 0;
    return steelcom::FindComponent(comId, &comType, nullptr) ? comType : 0;
}

NDataModelDataSet* CAccessComponentsTable::GetVectorParms(int comId)
{
    const unsigned generation = steelsql::Project().GetGeneration();
    if (!m_data || generation != m_generation) {
        delete m_data;
        m_data = new Data();
        m_generation = generation;
    }
    if (!steelcom::FindComponent(comId, nullptr, nullptr))
        return nullptr;
    NDataModelDataSet* ds = Slot(m_data->vectors, comId, [](NDataModelDataSet& s) {
        s.AddField(L"parmname", NDataModelBaseDataSet::FT_WSTRING, 0);
        s.AddField(L"parmvalue", NDataModelBaseDataSet::FT_WSTRING, 0);
        s.AddField(L"datatype", NDataModelBaseDataSet::FT_INTEGER, 0);
        s.AddField(L"msginfo", NDataModelBaseDataSet::FT_WSTRING, 0);
    });
    steelsql::Statement s(steelsql::Project(),
                          "SELECT parmname, parmvalue, datatype, msginfo FROM component_vector "
                          "WHERE com_id = ?1 ORDER BY seq, rowid");
    s.Bind(1, comId);
    if (!steelsql::AppendRows(s, *ds))
        return nullptr;
    return ds->GetRowCount() > 0 ? ds : nullptr;
}

NDataModelDataSet* CAccessComponentsTable::GetComAttributes(int comId)
{
    const unsigned generation = steelsql::Project().GetGeneration();
    if (!m_data || generation != m_generation) {
        delete m_data;
        m_data = new Data();
        m_generation = generation;
    }
    if (!steelcom::FindComponent(comId, nullptr, nullptr))
        return nullptr;
    NDataModelDataSet* ds = Slot(m_data->attributes, comId, [](NDataModelDataSet& s) {
        s.AddField(L"parmName", NDataModelBaseDataSet::FT_WSTRING, 0);
        s.AddField(L"ParmValue", NDataModelBaseDataSet::FT_WSTRING, 0);
    });
    steelsql::Statement s(steelsql::Project(),
                          "SELECT name AS parmName, value AS ParmValue FROM component_attr "
                          "WHERE com_id = ?1 ORDER BY seq, rowid");
    s.Bind(1, comId);
    if (!steelsql::AppendRows(s, *ds))
        return nullptr;
    return ds;
}
