#pragma once
// B-side middle bars of frame and constructional columns ("bbzbj"): checked,
// split into cells, arranged floor by floor, one rule script per cell.
#include "column/CPF_KJZHU_Analyse.h"

class CParms;

class CPF_KJZHU_BZJAnalyse : public CPF_KJZHU_Analyse
{
public:
    // A B-side bar group.
    class CPF_ZHU_BZJCell : public CPF_ZHU_Cell
    {
    public:
        CPF_ZHU_Cell* Clone() const override;
        ~CPF_ZHU_BZJCell() override;
        // Every field of other except the secondary-lap flag, which a copy
        // starts at 0. The lap bar texts are kept: laps linked on a floor
        // before its cells are copied again must not be lost.
        virtual void Assign(const CPF_ZHU_Cell& other);
        // The cell's parameters after the row's prepared list.
        void AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const;
        // The same steps for any cell of this analysis (the foundation stagger
        // adds plain cells).
        static void AddResultParmsOf(const CPF_ZHU_Cell& cell, CBizContext_PF_ZHU* context, CParms& parms);
    };

    using CPF_KJZHU_Analyse::CPF_KJZHU_Analyse;

    void Analyse(CBizContext_PF_ZHU* context) override;
    void AnalyseOnBeam(CBizContext_PF_ZHU* context);
    void AnalyseOnWall(CBizContext_PF_ZHU* context);
    void AnalyseFrameSupporting(CBizContext_PF_ZHU* context);
    // Type 215 by "XZLX": 2 on a wall (213), 3 on a beam (212), else 211; the
    // context keeps the new type code.
    void AnalyseCoreColumn(CBizContext_PF_ZHU* context);
    void AnalyseConstructional(CBizContext_PF_ZHU* context);
    void AnalyseConstructionalOnWall(CBizContext_PF_ZHU* context);
    void AnalyseConstructionalOnBeam(CBizContext_PF_ZHU* context);
    // "BBZJSL" of every floor += the counts of its items; reads only the texts.
    void CountBars(CBizContext_PF_ZHU* context);
    // 1 when every row's text passes; else the message of the first failing row.
    int Check(CBizContext_PF_ZHU* context);
    // One item of row's text as a cell appended to the array; 1 when added.
    int ParseItem(int row, const CString& item, int floorStar = 0);

    // The chains: 1 when a rule applied (script set, maybe empty).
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
    enum class Passes { Frame, OnWall, FrameSupporting, Constructional, ConstructionalOnWall };
    using Chain = int (CPF_KJZHU_BZJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);
    void Run(CBizContext_PF_ZHU* context, Passes passes, Chain chain, bool firstRowDowelFlag);
    void Arrange(CBizContext_PF_ZHU* context, Passes passes);
};
