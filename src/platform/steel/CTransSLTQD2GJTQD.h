#pragma once
// Translation of a concrete grade as the quantity model writes it into the grade
// the rebar rules use (table concrete_grade_map).
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CTransSLTQD2GJTQD
{
public:
    static CTransSLTQD2GJTQD* Instance();
    static void Release();

    // The mapped grade, or the value unchanged when the table has no mapping.
    // The component id is accepted for the callers' form; mappings are project-wide.
    static CString TransSLTQD2GJTQD(int comId, const CString& value);

private:
    CTransSLTQD2GJTQD() = default;
};
