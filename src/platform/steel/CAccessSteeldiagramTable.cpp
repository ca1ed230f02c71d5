#include "platform/steel/CAccessSteeldiagramTable.h"
#include "platform/base/qvcommon.h"

#include <cmath>
#include <cwchar>
#include <unordered_map>
#include "platform/mfc/NumberText.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

struct CAccessSteeldiagramTable::Data
{
    struct Diagram
    {
        CString formula;
        bool isGj = false;
        numbertext::Kept unread;    // noted for every calculation that reads the figure
    };
    std::unordered_map<int, Diagram> diagrams;
    bool loaded = false;
};

namespace {
CAccessSteeldiagramTable* g_instance = nullptr;

// A figure number given as text: an integer, blanks around it allowed ("1001",
// " 1001", "1001.0"); false for anything else.
bool FigureOf(const CString& text, int& figure)
{
    CString t = text;
    t.Trim();
    double v = 0;
    if (!qvcommon::ReadDecimal(t, v) || !std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 2e9)
        return false;
    figure = static_cast<int>(v);
    return true;
}
} // namespace

CAccessSteeldiagramTable* CAccessSteeldiagramTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessSteeldiagramTable();
    return g_instance;
}

void CAccessSteeldiagramTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessSteeldiagramTable::~CAccessSteeldiagramTable()
{
    delete m_data;
}

// The diagrams are few and asked for on every result row: read them once.
void CAccessSteeldiagramTable::Refresh()
{
    if (steelsql::CurrentCache(m_data, m_generation).loaded || !steelsql::Db())
        return;
    steelsql::Statement s(steelsql::Project(), "SELECT id, formula, is_gj, rowid FROM steel_diagram");
    while (s.Next()) {
        // A figure beyond the int names no figure a row can ask for: the
        // stored check names it.
        double id = 0;
        if (s.Stored(0, rowranges::kInt, id)) continue;
        Data::Diagram d;
        d.formula = s.Text(1);
        int isGj = 0;
        s.KeptWhole(2, L"is_gj", L"steel_diagram row " + s.Text(3).str(), d.unread, isGj);
        d.isGj = isGj != 0;
        m_data->diagrams[static_cast<int>(id)] = std::move(d);
    }
    m_data->loaded = !s.Failed();
}

CString CAccessSteeldiagramTable::GetFormula(int diagramId)
{
    Refresh();
    auto it = m_data->diagrams.find(diagramId);
    if (it == m_data->diagrams.end())
        return CString();
    it->second.unread.Replay();
    return it->second.formula;
}

int CAccessSteeldiagramTable::IsGj(int figure)
{
    Refresh();
    auto it = m_data->diagrams.find(figure);
    if (it == m_data->diagrams.end())
        return 0;
    it->second.unread.Replay();
    return it->second.isGj ? 1 : 0;
}

int CAccessSteeldiagramTable::IsGj(const CString& figure)
{
    int number = 0;
    return FigureOf(figure, number) ? IsGj(number) : 0;
}
