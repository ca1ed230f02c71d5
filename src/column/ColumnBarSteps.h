#pragma once
// Steps the H-side and corner analyses of frame columns share: the notation
// check, one item as a cell, the per-floor counts, the type-215 routing, the
// pass lists, the per-cell script step and the cell parameters after the row's
// prepared list.
#include <cstddef>
#include <vector>

#include "platform/mfc/CString.h"

class CAnalyse;
class CBizContext_PF_ZHU;
class CParms;
class CPF_KJZHU_Analyse;
class CPF_ZHU_BZJRegularExp;
class CPF_ZHU_Cell;

namespace column_steps {

// 1 when every row's text passes; else the first failing row's message,
// counted from 0, becomes the analysis's error text and the answer is 0.
int CheckRows(CAnalyse& analysis, CPF_ZHU_BZJRegularExp& parser, int rows);

// Row, count, bar text, marks and diameter from one item such as "*2B22";
// 0 when the item does not match.
int FillFromItem(CPF_ZHU_Cell& cell, int row, const CString& item);

// The floor's field := its integer (empty counts 0) + n.
void AddToFloorCount(CBizContext_PF_ZHU* context, const wchar_t* field, int row, int n);

// Type 215 by "XZLX": 2 on a wall (213), 3 on a beam (212), else 211. The
// context keeps the type code returned.
int RouteCoreColumn(CBizContext_PF_ZHU* context);

// The arrangement passes of the vertical-bar base, named as the pass lists
// name them; Split and OuterThree are the analysis's own.
enum class ColumnPass
{
    Split,
    Merge,
    FloorCounts,
    FloorDiameters,
    OuterThree,
    LetterA,           // the 65 per cent split of the last row, letter "A", 2 rows or more
    DropFoundationRow,
    WallTopDowels,     // unless a single storey on a foundation
    RemoveEmpty,
    FloorLaps,
    SecondaryLaps,
};

// Runs a pass of the base; 0 for the analysis's own passes.
int RunBasePass(CPF_KJZHU_Analyse& analysis, CBizContext_PF_ZHU* context, ColumnPass pass);

// The per-cell step: for each cell in array order the chain picks a script;
// a cell with a script gets the row's prepared list, "IsLSQSCJ_ZLL" when
// firstRowFlag (columns on walls and beams), its own parameters, and a run.
template <typename Chain, typename Parms>
void RunCellScripts(CBizContext_PF_ZHU* context, const std::vector<CPF_ZHU_Cell*>& cells, bool firstRowFlag,
                    Chain chain, Parms addParms);

// What distinguishes the rows of one analysis.
struct ColumnRowNames
{
    const wchar_t* counter;   // working counter of the floor
    int category;             // rebar category index
    const wchar_t* dowel;     // dowels and section-change bend copies
    const wchar_t* floorLap;  // secondary-lap copies
    const wchar_t* main;      // every other row
    int offsetCase;           // case of the section-offset formula
    bool appendOffset;        // "bjmwzcd" appended when the list lacks it
    bool upperFloorLengths;   // "scxlccd", "xlxcds", "scfxlccd" and "SJDJGS"
    bool sectionValue = true; // "cz": the all-bar rows have no section-change split
};

// The cell's parameters after the row's prepared list, in the order the
// frame-column cells share: template, name and index, input parameters,
// section offset, "cz", densified lengths, the floor above's lengths, laps.
void AddCellParms(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context, CParms& parms, const ColumnRowNames& names);

// Runs one script per cell (the template's body).
void RunCellScript(CBizContext_PF_ZHU* context, const CPF_ZHU_Cell& cell, const CString& script, bool firstRowFlag,
                   void (*addParms)(const CPF_ZHU_Cell&, CBizContext_PF_ZHU*, CParms&));

template <typename Chain, typename Parms>
void RunCellScripts(CBizContext_PF_ZHU* context, const std::vector<CPF_ZHU_Cell*>& cells, bool firstRowFlag,
                    Chain chain, Parms addParms)
{
    CString script;
    for (std::size_t k = 0; k < cells.size(); ++k)
    {
        CPF_ZHU_Cell* cell = cells[k];
        if (!chain(cell, script) || script.IsEmpty()) continue;
        RunCellScript(context, *cell, script, firstRowFlag, addParms);
    }
}

} // namespace column_steps
