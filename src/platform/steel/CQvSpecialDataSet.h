#pragma once
// Special data sets: lap-form settings and the other-stirrup layout.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CQvSpecialDataSet
{
public:
    static CQvSpecialDataSet* Instance();
    static void Release();

    // The lap-form settings of a floor and type code as a data set in XML with
    // the text fields "ZJFW" (diameter range "lo-hi"), "Value" (lap form) and
    // "Row" (the row's rowid in lap_form, by which a fault of it is named).
    // The most specific settings win: (floor, type), then (floor, any type),
    // then (any floor, type), then (any floor, any type). Without any (or
    // without an open project): the empty text.
    static CString GetDjxs(int floorId, int comType);
    // A new, empty data set of the other-stirrup layout: "th" (integer), "gj",
    // "JTParms", "JTFormula" (texts), "xl" (integer). The caller deletes it.
    static NDataModelDataSet* GetQTGJDataSet();

private:
    CQvSpecialDataSet() = default;
};
