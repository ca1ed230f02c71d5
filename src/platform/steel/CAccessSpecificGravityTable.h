#pragma once
// Theoretical weight per metre of a bar by grade and diameter.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CAccessSpecificGravityTable
{
public:
    static CAccessSpecificGravityTable* Instance();
    static void Release();

    // kg/m of a bar of grade (its first letter, "A" to "G", any case) and
    // diameter (a number as text: "25", "25.0", " 6.5"; the very number the
    // table stores), as the shortest text of the stored number ("3.85",
    // "0.222"); "" when the table has no such bar.
    CString GetSpecificGravity(const CString& grade, const CString& diameter);

    // What the table holds of a bar of a result row, its grade the whole text
    // the table stores ("C"; not "c", "C " or "CNaN") and its diameter the very
    // number it stores (6 is "6.0"; 6.0000005 is none): the bar, with its kg/m;
    // a grade it holds, but not in that diameter; or not the grade.
    enum Holds { kBar, kNoDiameter, kNoGrade };
    Holds FindBar(const CString& grade, double diameter, double& kgPerMetre);

    // A row of the table that would hold the bar of grade (as
    // GetSpecificGravity takes it) and diameter, whose diameter or weight is no
    // number, or not above 0: its column, the row ("specific_gravity row 7"),
    // its text as stored and what it is not. Null when the table holds the bar
    // or no such row. The bar is weighed by no reading of that text.
    struct UnreadRow
    {
        CString column, row, text, problem;
    };
    const UnreadRow* Unread(const CString& grade, double diameter);

private:
    struct Misread;
    CAccessSpecificGravityTable() = default;
    ~CAccessSpecificGravityTable();
    void Refresh();
    // The stored bar of the grade letter and the diameter, null when none;
    // gradeHeld: whether the table holds the grade at all.
    struct Bar;
    const Bar* Find(wchar_t grade, double diameter, bool& gradeHeld);

    struct Data;
    Data* m_data = nullptr;
    unsigned m_generation = 0;
};
