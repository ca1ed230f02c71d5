#include "platform/steel/CAccessSpecificGravityTable.h"

#include <cmath>
#include <vector>
#include "platform/mfc/Blanks.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"
#include "platform/table/NDataModelBaseDataSet.h"

struct CAccessSpecificGravityTable::Bar
{
    wchar_t grade;
    double diameter;
    double kgPerMetre;
    CString weight;     // canonical text of the stored number
};

struct CAccessSpecificGravityTable::Data
{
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
        const double kg = s.Double(2);
        m_data->bars.push_back({jb[0], s.Double(1), kg, NDataModelBaseDataSet::FormatReal(kg)});
    }
    m_data->loaded = !s.Failed();
}

// Asked on every bar group and every row a run answers: read in place, no copy.
// The diameter is the stored number itself: one a hair off it ("6.0000005")
// would be weighed as the table's bar and billed as a bar the table lacks.
const CAccessSpecificGravityTable::Bar* CAccessSpecificGravityTable::Find(wchar_t grade, double diameter,
                                                                          bool& gradeHeld)
{
    gradeHeld = false;
    Refresh();
    for (const Bar& bar : m_data->bars) {
        if (bar.grade != grade)
            continue;
        gradeHeld = true;
        if (bar.diameter == diameter)
            return &bar;
    }
    return nullptr;
}

CString CAccessSpecificGravityTable::GetSpecificGravity(const CString& grade, const CString& diameter)
{
    const double d = CStringToDouble(diameter);
    if (!(d > 0.0))
        return CString();
    // A bar text's grade is its letter, in either case.
    const wchar_t* g = blanks::Skip(grade.GetString());
    if (!*g)
        return CString();
    const wchar_t letter = *g >= L'a' && *g <= L'z' ? static_cast<wchar_t>(*g - L'a' + L'A') : *g;
    bool gradeHeld = false;
    const Bar* bar = Find(letter, d, gradeHeld);
    return bar ? bar->weight : CString();
}

CAccessSpecificGravityTable::Holds CAccessSpecificGravityTable::FindBar(const CString& grade, double diameter,
                                                                      double& kgPerMetre)
{
    // A row's grade is billed as its whole text: one the table stores whole.
    bool gradeHeld = false;
    const Bar* bar = grade.GetLength() == 1 ? Find(grade[0], diameter, gradeHeld) : nullptr;
    if (!bar)
        return gradeHeld ? kNoDiameter : kNoGrade;
    kgPerMetre = bar->kgPerMetre;
    return kBar;
}
