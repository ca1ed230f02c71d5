#pragma once
// Read-only views of a project for a host: its components and the bill of
// quantities summed from the stored result rows.
//
// Weight of a result row = ZZ (the row's total weight for one floor) times its
// floor multiplier ccAmount (a row of a standard floor "2~5" stands for four
// floors); a missing or non-positive multiplier counts as 1.
#include <vector>
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CProjectReport
{
public:
    struct Component {
        int id = 0;
        int comType = 0;
        int floorId = 0;
        CString floorName;
        CString name;
    };
    struct BillLine {
        CString key1;          // grade letter, or family name
        CString key2;          // diameter text, or "" for the family bill
        double weight = 0;     // kg
        double length = 0;     // m, bars' total length
        int rows = 0;
    };

    // Every component of the open project in id order. 1/0.
    static int ListComponents(std::vector<Component>& out);
    // Weight and length by grade letter and diameter. 1/0.
    static int BillByGradeDiameter(std::vector<BillLine>& out);
    // Weight by component family (first digit of the type code). 1/0.
    static int BillByFamily(std::vector<BillLine>& out);
    // The family's name for a type code ("beams" for 1xx ...).
    static CString FamilyName(int comType);
};
