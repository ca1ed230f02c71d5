#pragma once
// Corner bars of frame and constructional columns ("jj"): checked, split into
// cells, split by the graphic corner setting and at the top floor, arranged
// floor by floor, one rule script per cell.
#include "column/CPF_KJZHU_Analyse.h"
#include "column/ColumnBarSteps.h"

class CParms;

class CPF_KJZHU_JJAnalyse : public CPF_KJZHU_Analyse
{
public:
    // A corner bar group. Its copy keeps every field, the laps included.
    class CPF_ZHU_JJCell : public CPF_ZHU_Cell
    {
    public:
        CPF_ZHU_Cell* Clone() const override;
        ~CPF_ZHU_JJCell() override;
        // The cell's parameters after the row's prepared list.
        void AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const;
        // The same steps for any cell of this analysis.
        static void AddResultParmsOf(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context, CParms& parms);

        int m_nReserved = 0; // carried by copies; nothing reads it
    };

    using CPF_KJZHU_Analyse::CPF_KJZHU_Analyse;

    void Analyse(CBizContext_PF_ZHU* context) override;
    void AnalyseOnBeam(CBizContext_PF_ZHU* context);
    void AnalyseOnWall(CBizContext_PF_ZHU* context);
    void AnalyseFrameSupporting(CBizContext_PF_ZHU* context);
    // Type 215 by "XZLX", as the other longitudinal analyses; the corner bars
    // run first, so the column's type code changes here.
    void AnalyseCoreColumn(CBizContext_PF_ZHU* context);
    void AnalyseConstructional(CBizContext_PF_ZHU* context);
    void AnalyseConstructionalOnWall(CBizContext_PF_ZHU* context);
    void AnalyseConstructionalOnBeam(CBizContext_PF_ZHU* context);
    // Half of each floor's corner bars (rounded down) to "BBZJSL" and half to "HBZJSL".
    void CountBars(CBizContext_PF_ZHU* context);
    int Check(CBizContext_PF_ZHU* context);
    int ParseItem(CPF_ZHU_Cell* cell, int row, const CString& item);
    // The graphic section-change split: one "bjmjcz" value per corner; entries
    // 0 to 3 add bend copies, entries 4 to 7 move a quarter of the bars each
    // to a copy carrying the entry's value.
    void SectionChangeSplit(CBizContext_PF_ZHU* context, CellArray& cells);
    // At the top floor three bars of the first unbent cell form the outer group
    // when the corner text, or both side texts, start with "#".
    void SplitTopOuterCornerBars(int row, CellArray& cells);
    // The corner bars of every row (0 when the check fails).
    int CountAllCornerBars(CBizContext_PF_ZHU* context);

    int CalcCell(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellOnWall(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellOnBeam(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellFrameSupporting(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellConstructional(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellConstructionalOnBeam(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellConstructionalOnWall(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);

    // Cells of every row's text, without arrangement.
    void BuildCells(CBizContext_PF_ZHU* context);

private:
    using Chain = int (CPF_KJZHU_JJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);
    template <std::size_t N>
    void Run(CBizContext_PF_ZHU* context, const column_steps::ColumnPass (&passes)[N], Chain chain, bool firstRowFlag,
             bool stopWhenEmpty);
};
