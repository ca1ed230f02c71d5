#include "platform/steel/CAccessSpecificGravityTable.h"

#include <cmath>
#include <vector>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelBaseDataSet.h"

struct CAccessSpecificGravityTable::Data
{
    struct Bar
    {
        wchar_t grade;
        double diameter;
        CString weight;     // canonical text of the stored number
    };
    std::vector<Bar> bars;
    bool loaded = false;
};

namespace {
CAccessSpecificGravityTable* g_instance = nullptr;
}

CAccessSpecificGravityTable* CAccessSpecificGravityTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessSpecificGravityTable();
    return g_instance;
}

void CAccessSpecificGravityTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessSpecificGravityTable::~CAccessSpecificGravityTable()
{
    delete m_data;
}

// A few dozen bars, asked for on every bar group: kept in memory.
void CAccessSpecificGravityTable::Refresh()
{
    if (steelsql::CurrentCache(m_data, m_generation).loaded || !steelsql::Db())
        return;
    steelsql::Statement s(steelsql::Project(), "SELECT jb, d, weight FROM specific_gravity");
    while (s.Next()) {
        CString jb = s.Text(0);
        if (jb.IsEmpty())
            continue;
        m_data->bars.push_back({jb[0], s.Double(1), NDataModelBaseDataSet::FormatReal(s.Double(2))});
    }
    m_data->loaded = !s.Failed();
}

CString CAccessSpecificGravityTable::GetSpecificGravity(const CString& grade, const CString& diameter)
{
    CString g = grade;
    g.TrimLeft();
    if (g.IsEmpty())
        return CString();
    wchar_t letter = g[0];
    if (letter >= L'a' && letter <= L'z')
        letter = static_cast<wchar_t>(letter - L'a' + L'A');
    const double d = CStringToDouble(diameter);
    if (!(d > 0.0))
        return CString();
    Refresh();
    for (const Data::Bar& bar : m_data->bars)
        if (bar.grade == letter && std::fabs(bar.diameter - d) < 1e-6)
            return bar.weight;
    return CString();
}
