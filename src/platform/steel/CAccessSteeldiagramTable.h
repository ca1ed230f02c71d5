#pragma once
// Steel diagrams (figures): length formula and whether a figure is a stirrup.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CAccessSteeldiagramTable
{
public:
    static CAccessSteeldiagramTable* Instance();
    static void Release();

    // The diagram's length formula; "" for an unknown diagram.
    CString GetFormula(int diagramId);
    // 1 when the figure (its number as text, blanks allowed) is a stirrup
    // figure, 0 otherwise (unknown figures and texts that are not a number too).
    int IsGj(const CString& figure);
    int IsGj(int figure);

private:
    CAccessSteeldiagramTable() = default;
    ~CAccessSteeldiagramTable();
    void Refresh();

    struct Data;
    Data* m_data = nullptr;
    unsigned m_generation = 0;
};
