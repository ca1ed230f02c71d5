#pragma once
// Anchorage, lap and hook lengths from the project's rebar-setting values that a
// parameter list carries (MG*, DJ*, ZJWG/GJWG with d and JB). Static only.
#include <vector>

#include "tavrin/TavrinApi.h"
#include "platform/mfc/CString.h"

class CParm;
class CParms;

class TAVRIN_API CGetTZSheet
{
public:
    // Inputs of the lap calculator for callers without a parameter list.
    struct TAVRIN_API DJVALUE
    {
        DJVALUE();
        DJVALUE(const DJVALUE& other);
        DJVALUE& operator=(const DJVALUE& other);
        ~DJVALUE();

        CString DJXS;   // lap form
        CString d;      // diameter
        CString JB;     // steel grade
        CString DJ1, DJ2, DJ3, DJ4, DJ5, DJ6;   // lap values per grade
        CString DJB1, DJB2, DJB3;               // grades 1 to 3 above 25 mm
    };

    // Inputs of the hook calculator for callers without a parameter list.
    struct TAVRIN_API WGVALUE
    {
        WGVALUE();
        WGVALUE(const WGVALUE& other);
        WGVALUE& operator=(const WGVALUE& other);
        ~WGVALUE();

        CString wgjd;     // hook angle code 1..4 (passed as both wgjd and kwgjd)
        CString KZDJ;     // seismic grade; 0 or less: non-seismic
        CString d;        // diameter
        CString GJWG;     // stirrup hook multiples: 4 seismic | 4 non-seismic
        CString ZJWG;     // longitudinal-bar hook multiples, one per angle code
        CString GJMode;   // a non-zero integer selects the stirrup rule, else the longitudinal one
    };

    virtual ~CGetTZSheet();
    CGetTZSheet(const CGetTZSheet&) {}
    CGetTZSheet& operator=(const CGetTZSheet&) { return *this; }

    // Anchorage length: MGn (MGBn for d > 25) by grade, evaluated, at least 250
    // (200 for grade G; so is an empty or missing value). A chosen value that is
    // no formula of d, or works out to no number, is noted with its setting's
    // name (numbertext::Note), which stops the component that reads it.
    static double GetMGZ(CParms& parms);
    // Called with the name of each setting GetMGZ evaluates: tests learn from
    // the engine itself which calculation reads which setting. Returns the
    // hook it replaces; null: none.
    using AnchorageRead = void (*)(const wchar_t* setting);
    static AnchorageRead SetAnchorageRead(AnchorageRead hook);
    // Lap length formula by DJXS: 1 the grade's DJ value, 2 "10*d", 3 "5*d", other "0".
    static CString GetDJZ(CParms& parms);
    // The name of the lap setting GetDJZ reads from the list (its form 1,
    // also when DJXS is missing): "DJ3" of grade C up to 25 mm; empty for
    // the other forms, which read none.
    static CString LapSetting(const CParms& parms);
    // That setting where the list's lap formula DJ holds its text, as GetDJZ
    // gave it for the list's bar; null when DJ holds another text.
    static const CParm* HeldLapSetting(const CParms& parms);
    // The settings the anchorage and lap rules choose from by a bar's grade
    // and diameter (MG1 ... MGB3, DJ1 ... DJB3): each is judged where it is
    // chosen and evaluated, so it stops only the components that do so.
    static bool IsChosenSetting(const wchar_t* name);
    static std::vector<CString> ChosenSettings();
    // Hook length formula "<multiple>*d", or "0".
    static CString GetWGZ(CParms& parms);
    static CString GetDJValue(const DJVALUE& record);
    static CString GetWGValue(const WGVALUE& record);
    // Lap form of a diameter: always "1".
    static CString GetDJXS(CString d);

private:
    CGetTZSheet() {}
};
