#include "platform/steel/CAccessSteeldiagramParmsTable.h"

#include <unordered_map>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

struct CAccessSteeldiagramParmsTable::Data
{
    std::unordered_map<int, CString> names;     // "a|b|c" by diagram
    bool loaded = false;
};

namespace {
CAccessSteeldiagramParmsTable* g_instance = nullptr;
}

CAccessSteeldiagramParmsTable* CAccessSteeldiagramParmsTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessSteeldiagramParmsTable();
    return g_instance;
}

void CAccessSteeldiagramParmsTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessSteeldiagramParmsTable::~CAccessSteeldiagramParmsTable()
{
    delete m_data;
}

void CAccessSteeldiagramParmsTable::Refresh()
{
    if (steelsql::CurrentCache(m_data, m_generation).loaded || !steelsql::Db())
        return;
    steelsql::Statement s(steelsql::Project(),
                          "SELECT diagram_id, parmname FROM steel_diagram_parm ORDER BY diagram_id, seq");
    while (s.Next()) {
        CString& joined = m_data->names[s.Int(0)];
        if (!joined.IsEmpty())
            joined += L"|";
        joined += s.Text(1);
    }
    m_data->loaded = !s.Failed();
}

CString CAccessSteeldiagramParmsTable::GetSteeldiagramParms(int diagramId)
{
    Refresh();
    auto it = m_data->names.find(diagramId);
    return it == m_data->names.end() ? CString() : it->second;
}
