#pragma once
// Read-only views of a project for a host: its components and the bill of
// quantities summed from the stored result rows.
//
// Weight of a result row = ZZ (the row's total weight for one floor) times its
// floor multiplier ccAmount (a row of a standard floor "2~5" stands for four
// floors), a whole number from 1. Rows whose floor or multiplier have changed
// since they were calculated are listed by ListStaleRows. Each row counts as
// it shows: its weight in whole grams and its length (GS × CD) in whole
// millimetres, rounded half up, and the rows add as whole numbers of 128 bits
// (ExactSums.h), so the sums are exact for every row in range.
//
// The rows are those of both methods: result_row (component method) and
// graphic_result_row (drawn components, one row per CAD handle).
//
// Rows of a component the project does not have (another program deleted it
// with foreign keys off) are left out of every view and listed by
// ListOrphanRows.
//
// Rows whose stored numbers are out of range (rowranges: in any number column
// of the result tables a text or a blob, a fraction in a whole-number column or
// a number beyond the engine's int; in a figure the bill counts by none, a
// magnitude above 1e9, a negative count, length or weight, a multiplier below
// 1; an id that does not fit an int) are left out of every view and listed by
// ListBadRows, never converted.
//
// Each view reads the project it is given; one that is not open gives 0, its
// last error saying so.
#include <cmath>
#include <string>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/steel/ExactSums.h"
#include "tavrin/TavrinApi.h"

class CProjectDatabase;

class TAVRIN_API CProjectReport
{
public:
    // The largest magnitude a stored row's number may have to be counted (the
    // bound of the views' queries).
    static constexpr double kLargestFigure = 1e9;

    // A figure of a result row that the bill sums or scales by, and the least
    // it may be: a quantity (a count, length or weight) is never negative, a
    // floor multiplier counts its floor once at least.
    struct Figure {
        const wchar_t* field;
        double least;
    };
    // The figures a row must hold, in range, to be counted: the views' queries
    // are written from them, and a calculation refuses a component that would
    // make a row they leave out, so that the two never part.
    static constexpr Figure kBilledFigures[] = {
        {L"ZJ", -kLargestFigure}, {L"GS", 0}, {L"CD", 0}, {L"ZZ", 0}, {L"ccAmount", 1},
    };
    // Whether a row whose figure f holds value is counted, as far as f goes
    // (its range: RowRanges.h).
    static bool FigureCounts(const Figure& f, double value);
    // A sum of whole grams or millimetres (ExactSums.h).
    using Whole = exactsums::Whole;

    struct Component {
        int id = 0;
        int comType = 0;
        int floorId = 0;
        CString floorName;
        CString name;
        CString handles;       // CAD handles joined by ";" of a drawn component, else ""
    };
    struct BillLine {
        CString key1;          // grade letter, or family name
        CString key2;          // diameter text, or "" for the family bill
        Whole grams = 0;       // weight, whole grams
        Whole millimetres = 0; // bars' total length, whole millimetres
        int rows = 0;
    };

    // A component's last calculation (table component_calc) and its rows in the bill.
    struct CalcState {
        int id = 0;
        int comType = 0;
        bool drawn = false;    // calculated by the graphic method
        CString state;         // "whole", "short", "refused", "skipped", "changed"; "" not calculated
        CString reason;
        bool outOfRange = false; // its id or floor id is out of range (ListBadRows names it), id unread
        std::string inputs;    // the prints of what it was calculated from (CInputFingerprint)
        bool noInputs = false; // none kept (not calculated, or carried over from version 6)
        bool otherEngine = false; // calculated by another engine than today's (CEngineIdentity)
        bool rowsChanged = false; // calculated, and its rows are not those its calculation left
                                  // (CInputFingerprint::ComputeRows), or it kept no print of them
        Whole grams = 0;       // weight of its rows in the bill, whole grams
        int badRows = 0;       // rows of it the bill leaves out (ListBadRows)
        CString unread;        // the parts of bar texts it left unread, one a line ("" none; a
                               // line's own line breaks and backslashes as "\n" and "\\")
    };

    // Every component of the project in id order. 1/0.
    static int ListComponents(CProjectDatabase& project, std::vector<Component>& out);
    // One component as it is now; found 0 when the project lacks it. 1/0.
    static int ReadComponent(CProjectDatabase& project, int comId, Component& out, int& found);
    // Weight and length by grade letter and diameter. 1/0.
    static int BillByGradeDiameter(CProjectDatabase& project, std::vector<BillLine>& out);
    // Weight by component family (first digit of the type code). 1/0.
    static int BillByFamily(CProjectDatabase& project, std::vector<BillLine>& out);
    // A component's rows, each with the floor it was calculated for and the
    // multiplier the bill counts it with, in the order the result tables list
    // them: result_row by row number, then graphic_result_row by id.
    struct RowFloor {
        CString floorName;     // the name its floor had then (floor_name), "" when not kept
        CString multiplier;    // as the bill counts it (ccAmount), as stored
    };
    static int ListRowFloors(CProjectDatabase& project, int comId, std::vector<RowFloor>& out);
    // The weight the bill counts for a component: its rows' weights times
    // their multipliers, in whole grams, summed as the bill sums them. 1/0.
    static int ComponentWeight(CProjectDatabase& project, int comId, Whole& grams);
    // One line per stored row the views leave out, saying which value is out of
    // range ("component 1001, result row 3: ZJ = 3000000000.0 is out of range"):
    // component rows, and result rows too when resultRows is nonzero. Of one
    // component when comId is nonzero, else of all. 1/0.
    static int ListBadRows(CProjectDatabase& project, std::vector<CString>& out, int resultRows, long long comId = 0);
    // The rows of component comId whose result type is none the engine
    // writes ("2.0", " 2": rowranges::kResultTypeInForm), one line each; else
    // the same lines for the rows of result type "2" of component comId,
    // which a calculation keeps as stored, that it could not keep so: a value
    // of a number column that is no number its column holds as stored (a text
    // or a blob, a fraction in a whole-number column, a number beyond the
    // engine's int: rowranges::RowFault), which the calculation would read
    // by its leading digits or cut, or none in a figure the bill needs. out is
    // empty when every such row reads whole. 1/0.
    static int ListBadKeptRows(CProjectDatabase& project, long long comId, std::vector<CString>& out);
    // Stored rows their calculation marked as errors ("errortype" 1): how many the
    // views leave out (ListBadRows names them) and how many they add in. 1/0.
    static int CountErrorRows(CProjectDatabase& project, int& leftOut, int& kept);
    // One line per missing component that stored result rows still name
    // ("component 1001 (not in the project): 7 result rows"), in id order. 1/0.
    static int ListOrphanRows(CProjectDatabase& project, std::vector<CString>& out);
    // One reason per component whose stored rows a calculation of today would
    // not give, as their floor or multiplier (cc, ccAmount) no longer is the
    // component's floor and the storeys its name stands for: the floor was
    // renamed, renumbered or deleted, or the component moved ("calculated for
    // floor 2~3, the floor is now 2~5: calculate it again"), or
    // the floor no longer reads or now shares a storey with another ("floors 2
    // (2~4) and 3 (4) both hold storey 4"). A column's rows count one storey
    // each; its own floor must still read, and a storey row tied to no floor,
    // or to one whose name then was not kept, asks for a calculation. Of one
    // component when comId is nonzero, else of all, in id order. 1/0.
    // staleIds, when given, gets the id of each component, which the host
    // names it with.
    static int ListStaleRows(CProjectDatabase& project, std::vector<CString>& out, int comId,
                             std::vector<int>* staleIds = nullptr);
    // The last calculation of every component, or of one when comId is
    // nonzero, in id order, with whether its rows are still those it left; a
    // component ListBadRows names for its id or floor id is listed with
    // outOfRange. asSaved: the rows are taken to be those the saved prints
    // vouch for, and the inputs those the saved prints name, both unread
    // (calc, right after it saved them): inputs stays empty, noInputs still
    // says whether any were kept. 1/0.
    static int ListCalcStates(CProjectDatabase& project, std::vector<CalcState>& out, int comId,
                              bool asSaved = false);
    // The family's name for a type code ("beams" for 1xx ...).
    static CString FamilyName(int comType);
};
