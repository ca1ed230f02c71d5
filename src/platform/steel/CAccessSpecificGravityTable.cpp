#include "platform/steel/CAccessSpecificGravityTable.h"

#include <cmath>
#include <vector>
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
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

// A row whose diameter or weight is no number: the bars it would weigh are
// named by it, never weighed by a number read off its text.
struct CAccessSpecificGravityTable::Misread
{
    wchar_t grade;
    bool diameterRead;
    double diameter;
    UnreadRow row;
};

struct CAccessSpecificGravityTable::Data
{
    std::vector<Bar> bars;
    std::vector<Misread> misread;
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
    steelsql::Statement s(steelsql::Project(), "SELECT jb, d, weight, rowid FROM specific_gravity");
    while (s.Next()) {
        // A grade is one letter, A to G, as the table's own check has it; a
        // size or weight at or below 0 is no size or weight either.
        const CString jb = s.Text(0);
        const bool gradeRead = jb.GetLength() == 1 && jb[0] >= L'A' && jb[0] <= L'G';
        // A size and a weight read as the stored check reads a number.
        rowranges::Bounds number = rowranges::kFinite;
        number.needed = true;
        double d = 0, kg = 0;
        const char* dProblem = s.Stored(1, number, d);
        const char* kgProblem = s.Stored(2, number, kg);
        const bool dRead = !dProblem && d > 0, kgRead = !kgProblem && kg > 0;
        if (gradeRead && dRead && kgRead) {
            m_data->bars.push_back({jb[0], d, kg, NDataModelBaseDataSet::FormatReal(kg)});
            continue;
        }
        const int c = !gradeRead ? 0 : !dRead ? 1 : 2;
        static const wchar_t* const kColumns[] = {L"jb", L"d", L"weight"};
        const char* unread = c == 1 ? dProblem : kgProblem;
        const CString problem = c == 0 ? CString(L"not a grade (one letter, A to G)")
                                : unread ? CString(Utf8ToWide(unread)) : CString(L"not above 0");
        m_data->misread.push_back({gradeRead ? jb[0] : L'\0', dRead, d,
                                   {kColumns[c], L"specific_gravity row " + s.Text(3), s.Written(c), problem}});
    }
    m_data->loaded = !s.Failed();
}

const CAccessSpecificGravityTable::UnreadRow* CAccessSpecificGravityTable::Unread(const CString& grade, double diameter)
{
    Refresh();
    const wchar_t* g = blanks::Skip(grade.GetString());
    if (!*g || m_data->misread.empty())
        return nullptr;
    const wchar_t letter = *g >= L'a' && *g <= L'z' ? static_cast<wchar_t>(*g - L'a' + L'A') : *g;
    bool gradeHeld = false;
    if (Find(letter, diameter, gradeHeld))
        return nullptr;
    // The row of the bar itself first; a row of the grade whose diameter does
    // not read, or one whose grade does not, may be the bar's as well.
    for (int pass = 0; pass < 3; ++pass)
        for (const Misread& m : m_data->misread) {
            const bool holds = pass == 0   ? m.grade == letter && m.diameterRead && m.diameter == diameter
                               : pass == 1 ? m.grade == letter && !m.diameterRead
                                           : m.grade == L'\0';
            if (holds) return &m.row;
        }
    return nullptr;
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
    // Read while a bar is weighed: a diameter that is no number stops its component.
    const double d = numbertext::Number(diameter, L"d");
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
