#pragma once
// Base of the column longitudinal-bar analyses (and of the tie and hanger-bar
// analyses). A derived analysis turns each floor's bar items into cells; the
// base rearranges them floor by floor so that every cell describes bars with
// one fate, answers the tests the script rules share, and walks rule chains.
#include <set>
#include <vector>

#include "column/CPF_ZHU_Cell.h"
#include "column/ColumnRule.h"
#include "frame/CAnalyse.h"

class CBizContext_PF_ZHU;
class CParms;
class CPF_ZHU_BZJRegularExp;

class CPF_KJZHU_Analyse : public CAnalyse
{
public:
    using CellArray = std::vector<CPF_ZHU_Cell*>;

    explicit CPF_KJZHU_Analyse(CBizContext_PF_ZHU* context);
    // Deletes every cell.
    ~CPF_KJZHU_Analyse() override;
    CPF_KJZHU_Analyse(const CPF_KJZHU_Analyse&) = delete;
    CPF_KJZHU_Analyse& operator=(const CPF_KJZHU_Analyse&) = delete;

    // Pass of the frame column (type 211); the base has none.
    virtual void Analyse(CBizContext_PF_ZHU* context);

    // ---- tests ---------------------------------------------------------------
    int IsEmpty() const { return m_cells.empty() ? 1 : 0; }
    int IsSingleStorey(CBizContext_PF_ZHU* context);
    int SkipsFloorLinks(CBizContext_PF_ZHU* context);
    int IsSingleStoreyOnFoundation(CBizContext_PF_ZHU* context);
    int IsRowJoinedToFoundationDowels(CBizContext_PF_ZHU* context, const CPF_ZHU_Cell* cell);
    int IsTopFloorTall(CBizContext_PF_ZHU* context);

    // ---- selections (pointers into cells; the cells keep their owner) --------
    // Floor r's cells that are neither "*" bars nor dowels.
    static void CollectFloorCells(int r, const CellArray& cells, CellArray& out);
    // Floor r's cells that are not section-change bend copies.
    static void CollectUnbentFloorCells(int r, const CellArray& cells, CellArray& out);
    // Descending by diameter with an exchange sort; the order of equal
    // diameters it leaves decides the order and numbering of rows.
    static void SortByDiameter(CellArray& cells);

    // ---- passes over the cell array ----------------------------------------
    // a, b: masks of the analysis's two faces; i, j: their indexes.
    void SectionChangeSplit(CBizContext_PF_ZHU* context, int a, int b, int i, int j);
    void MergeEqualCells(CBizContext_PF_ZHU* context);
    void CompareFloorCounts(CBizContext_PF_ZHU* context);
    void CompareFloorCountsSameSection(CBizContext_PF_ZHU* context);
    void MatchFloorDiameters(CBizContext_PF_ZHU* context);
    void SplitTopFloorOuterBars(CBizContext_PF_ZHU* context, int row);
    void DropFoundationRowCells(CBizContext_PF_ZHU* context);
    void RemoveEmptyCells(CBizContext_PF_ZHU* context = nullptr);
    void LinkFloorLaps(CBizContext_PF_ZHU* context);
    void MoveFirstRowToWallDowels(CBizContext_PF_ZHU* context);
    void AddSecondaryLapCells(CBizContext_PF_ZHU* context);
    // Appends to cells a copy without the "#" mark of every cell present (or of
    // the one cell) whose floor text has no "*".
    static void DuplicateWithoutOuterMark(CellArray& cells);
    static void DuplicateWithoutOuterMark(const CPF_ZHU_Cell* cell, CellArray& cells);

    // ---- other operations ---------------------------------------------------
    // The section-change dowel rule that heads the frame and constructional chains.
    static int ChooseSectionChangeScript(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    // Largest and smallest diameter of every floor into the per-floor table.
    void SetFloorMaxDia(CBizContext_PF_ZHU* context);
    void SetFloorMinDia(CBizContext_PF_ZHU* context);
    // "GJSL", "JB", "d", "jj", "jmjj" of a text such as 2B25@100; 1 when parsed.
    static int BarTextToParms(const CString& text, CParms& parms);

    // ---- rule chains ----------------------------------------------------------
    ColumnCellFacts CellFacts(CBizContext_PF_ZHU* context, const CPF_ZHU_Cell* cell);
    // Walks the rules in order; 1 when one applied (script set, maybe empty).
    // Of a cell marked "#" it notes whether the mark chose its script.
    int WalkChain(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, const ColumnRule* const* chain, int count,
                  CString& script);
    // Once the cells are calculated: names the outer-bar mark "#" of each
    // floor's text where no cell of the floor took its script or its top-floor
    // group from it.
    void NameUnreadOuterMarks(CPF_ZHU_BZJRegularExp& parser);

    CellArray& Cells() { return m_cells; }
    const CellArray& Cells() const { return m_cells; }

protected:
    static int CalMode(CBizContext_PF_ZHU* context);
    // Extra bars (or, with sectionChange, section-change dowels) between two
    // floors; clones made here are appended to lower or upper until pulled.
    void SplitFloorCounts(CellArray& lower, CellArray& upper, bool sectionChange);
    // Moves the dowels of the list to the end of the cell array.
    void PullDowels(CellArray& list);
    void CompareFloors(CBizContext_PF_ZHU* context, bool lookAtSection);
    // Pairs the bars of a floor with those of the floor above; 1 when a thinner
    // bar continues into a thicker one.
    int PairFloors(CellArray& lower, CellArray& upper);
    void PairCells(CPF_ZHU_Cell* p, CPF_ZHU_Cell* u, CPF_ZHU_Cell** c, CPF_ZHU_Cell** d);
    void StaggerFloor(CellArray& thin, CellArray& below, bool foundation);
    void LinkFloors(int lowerRow, int upperRow);
    void DeleteCell(CPF_ZHU_Cell* cell);

    CellArray m_cells;                        // owned
    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned

private:
    // Rows whose cells carry the outer-bar mark, and those where the mark chose something.
    std::set<int> m_outerMarked, m_outerRead;
    bool m_walkingUnmarked = false;
};
