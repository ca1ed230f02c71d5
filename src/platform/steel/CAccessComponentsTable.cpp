#include "platform/steel/CAccessComponentsTable.h"

#include <memory>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelComponents.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
typedef steelcom::RecentById<NDataModelDataSet> SetsById;
}

struct CAccessComponentsTable::Data
{
    SetsById vectors;
    SetsById attributes;
};

namespace {
CAccessComponentsTable* g_instance = nullptr;

void AddAttributeFields(NDataModelDataSet& ds)
{
    steelsql::AddFields(ds, {L"parmName", L"ParmValue"});
}

bool AppendAttributeRows(int comId, NDataModelDataSet& ds)
{
    steelsql::Statement s(steelsql::Project(),
                          "SELECT name AS parmName, value AS ParmValue FROM component_attr "
                          "WHERE com_id = ?1 ORDER BY seq, rowid");
    s.Bind(1, comId);
    return steelsql::AppendRows(s, ds);
}

// The component's rows read afresh into the set kept for it: made with the
// layout on first use and emptied afterwards, so pointers handed out stay the
// same. Null for an unknown component or a failed read.
NDataModelDataSet* ReadInto(SetsById& sets, int comId, void (*addFields)(NDataModelDataSet&),
                            bool (*appendRows)(int, NDataModelDataSet&))
{
    if (!steelcom::FindComponent(comId, nullptr, nullptr))
        return nullptr;
    std::unique_ptr<NDataModelDataSet>& slot = sets.Slot(comId);
    if (!slot) {
        slot.reset(new NDataModelDataSet());
        addFields(*slot);
    } else {
        slot->Reset();
    }
    return appendRows(comId, *slot) ? slot.get() : nullptr;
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
    NDataModelDataSet* ds = ReadInto(steelsql::CurrentCache(m_data, m_generation).vectors, comId,
                                     steelcom::AddVectorFields, steelcom::AppendVectorRows);
    return ds && ds->GetRowCount() > 0 ? ds : nullptr;
}

NDataModelDataSet* CAccessComponentsTable::GetComAttributes(int comId)
{
    return ReadInto(steelsql::CurrentCache(m_data, m_generation).attributes, comId, AddAttributeFields,
                    AppendAttributeRows);
}
