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
    // diameter (a number as text: "25", "25.0", " 6.5"), as the shortest text of
    // the stored number ("3.85", "0.222"); "" when the table has no such bar.
    CString GetSpecificGravity(const CString& grade, const CString& diameter);

private:
    CAccessSpecificGravityTable() = default;
    ~CAccessSpecificGravityTable();
    void Refresh();

    struct Data;
    Data* m_data = nullptr;
    unsigned m_generation = 0;
};
