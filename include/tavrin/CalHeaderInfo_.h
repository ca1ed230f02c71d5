#pragma once
// One component as the host drew it: which component, on which floor, and the
// CAD handles of its drawn entities.
#include "tavrin/TavrinApi.h"
#include "platform/mfc/CString.h"

class TAVRIN_API CalHeaderInfo_
{
public:
    CalHeaderInfo_();
    CalHeaderInfo_(const CalHeaderInfo_& other);
    ~CalHeaderInfo_();
    CalHeaderInfo_& operator=(const CalHeaderInfo_& other);

    int ComID;       // component id
    int FloorID;     // floor the component is drawn on
    CString Handles; // CAD handles of the drawn entities, separated by ";"
};
