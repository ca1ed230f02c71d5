#include "platform/steel/CAccessGJSetupTable.h"

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/mfc/NumberText.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
CAccessGJSetupTable* g_instance = nullptr;
}

CAccessGJSetupTable* CAccessGJSetupTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessGJSetupTable();
    return g_instance;
}

void CAccessGJSetupTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessGJSetupTable::~CAccessGJSetupTable()
{
    delete m_setup;
}

NDataModelDataSet* CAccessGJSetupTable::Get_GJSetup_DataSet()
{
    const bool fresh = !m_setup || m_generation != steelsql::Generation();
    // The rowid names a row whose type does not read.
    NDataModelDataSet* setup = steelsql::KeepTable(m_setup, m_generation, {L"combinedzs", L"combinedType", L"rowid"},
                                                   "SELECT combinedzs, combinedType, rowid FROM gj_setup ORDER BY rowid");
    // The leg count is looked up by its text: "4.0" and "+4" are 4 legs.
    if (setup && fresh)
        for (int r = 1, n = setup->GetRowCount(); r <= n; ++r) {
            std::wstring legs;
            if (numbertext::Canonical(setup->GetAsString(L"combinedzs", r).GetString(), legs))
                setup->SetAsString(L"combinedzs", r, CString(std::move(legs)));
        }
    return setup;
}

bool CAccessGJSetupTable::Find(NDataModelDataSet* setup, const CString& legs, CString& type, CString& where)
{
    if (!setup) return false;
    const int rowid = setup->GetColNum(L"rowid");
    for (int r = 1, n = setup->GetRowCount(); r <= n; ++r) {
        if (setup->GetAsString(L"combinedzs", r) != legs) continue;
        type = setup->GetAsString(L"combinedType", r);
        where = L"gj_setup row " + (rowid >= 0 ? setup->GetAsString(rowid, r) : IntToCString(r));
        return true;
    }
    return false;
}
