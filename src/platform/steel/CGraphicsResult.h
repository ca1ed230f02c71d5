#pragma once
// Column names of result rows. They are the columns of the project's result
// tables (schema.sql: result_row, graphic_result_row), so plain SQL sees the
// same names. Field lookups in data sets ignore ASCII case ("Index1" = "INDEX1").
#include "tavrin/TavrinApi.h"

class TAVRIN_API CGraphicsResult
{
public:
    static constexpr const wchar_t* GJLB = L"GJLB";         // rebar name
    static constexpr const wchar_t* GJJB = L"GJJB";         // grade letter
    static constexpr const wchar_t* ZJ = L"ZJ";             // diameter, mm
    static constexpr const wchar_t* GS = L"GS";             // bar count
    static constexpr const wchar_t* JSGS = L"JSGS";         // length formula
    static constexpr const wchar_t* JTGS = L"JTGS";         // joint count
    static constexpr const wchar_t* DJ = L"DJ";             // lap
    static constexpr const wchar_t* CD = L"CD";             // length of one bar, mm
    static constexpr const wchar_t* ZZ = L"ZZ";             // total weight, kg
    static constexpr const wchar_t* GSMS = L"GSMS";         // count description
    static constexpr const wchar_t* TH = L"TH";             // figure number
    static constexpr const wchar_t* JT = L"JT";             // diagram (figure number)
    static constexpr const wchar_t* JTParms = L"JTParms";   // diagram parameters (XML)
    static constexpr const wchar_t* JTFormula = L"JTFormula";
    static constexpr const wchar_t* WG = L"WG";             // hook
    static constexpr const wchar_t* GJLX = L"GJLX";         // bar type
    static constexpr const wchar_t* TQD = L"TQD";           // concrete grade
    static constexpr const wchar_t* Index0 = L"INDEX0";
    static constexpr const wchar_t* Index1 = L"INDEX1";
    static constexpr const wchar_t* Index2 = L"INDEX2";
    static constexpr const wchar_t* resulttype = L"resulttype";
    static constexpr const wchar_t* DJXS = L"DJXS";
    static constexpr const wchar_t* errortype = L"errortype";
    static constexpr const wchar_t* cc = L"cc";             // floor id
    static constexpr const wchar_t* ccAmount = L"ccAmount"; // floor multiplier
    // Stamps of graphic-method rows.
    static constexpr const wchar_t* floorid = L"floorid";
    static constexpr const wchar_t* comid = L"comid";
    static constexpr const wchar_t* cadhandle = L"cadhandle";
};
