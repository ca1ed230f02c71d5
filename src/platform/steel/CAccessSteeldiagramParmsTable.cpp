#include "platform/steel/CAccessSteeldiagramParmsTable.h"

#include <unordered_map>
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

struct CAccessSteeldiagramParmsTable::Data
{
    std::unordered_map<int, CString> names;     // "a|b|c" by diagram
    // A row whose order does not read, by its diagram; a row whose diagram
    // does not read could belong to any, so it stops every reader.
    std::unordered_map<int, numbertext::Kept> unread;
    numbertext::Kept anyUnread;
    bool loaded = false;
};

namespace {
CAccessSteeldiagramParmsTable* g_instance = nullptr;
} // namespace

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
                          "SELECT diagram_id, parmname, seq, rowid FROM steel_diagram_parm ORDER BY diagram_id, seq");
    while (s.Next()) {
        const std::wstring where = L"steel_diagram_parm row " + s.Text(3).str();
        int diagram = 0, seq = 0;
        if (!s.KeptWhole(0, L"diagram_id", where, m_data->anyUnread, diagram))
            continue;
        numbertext::Kept place;
        if (!s.KeptWhole(2, L"seq", where, place, seq))
            m_data->unread[diagram].Add(place.Notes().front());
        CString& joined = m_data->names[diagram];
        if (!joined.IsEmpty())
            joined += L"|";
        joined += s.Text(1);
    }
    m_data->loaded = !s.Failed();
}

CString CAccessSteeldiagramParmsTable::GetSteeldiagramParms(int diagramId)
{
    Refresh();
    // Read once per generation, noted for every calculation that reads it.
    m_data->anyUnread.Replay();
    auto noted = m_data->unread.find(diagramId);
    if (noted != m_data->unread.end())
        noted->second.Replay();
    auto it = m_data->names.find(diagramId);
    return it == m_data->names.end() ? CString() : it->second;
}
