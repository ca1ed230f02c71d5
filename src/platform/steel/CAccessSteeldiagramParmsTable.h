#pragma once
// The parameter names of each steel diagram.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CAccessSteeldiagramParmsTable
{
public:
    static CAccessSteeldiagramParmsTable* Instance();
    static void Release();

    // The diagram's parameter names in their order, joined by "|" ("L|H|B");
    // "" for an unknown diagram or one without parameters.
    CString GetSteeldiagramParms(int diagramId);

private:
    CAccessSteeldiagramParmsTable() = default;
    ~CAccessSteeldiagramParmsTable();
    void Refresh();

    struct Data;
    Data* m_data = nullptr;
    unsigned m_generation = 0;
};
