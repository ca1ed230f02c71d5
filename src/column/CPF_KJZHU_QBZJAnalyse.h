#pragma once
// All longitudinal bars of frame and constructional columns ("qbzj"): checked,
// split into cells, arranged floor by floor, one rule script per cell. Its
// count pass turns the all-bar counts into each floor's side-bar counts.
#include "column/CPF_KJZHU_Analyse.h"
#include "column/ColumnBarSteps.h"

class CParms;

class CPF_KJZHU_QBZJAnalyse : public CPF_KJZHU_Analyse
{
public:
    // An all-bar group.
    class CPF_ZHU_QBZJCell : public CPF_ZHU_Cell
    {
    public:
        CPF_ZHU_Cell* Clone() const override;
        ~CPF_ZHU_QBZJCell() override;
        // Every field of other except the secondary-lap flag, which a copy
        // starts at 0.
        virtual void Assign(const CPF_ZHU_Cell& other);
        // The cell's parameters after the row's prepared list.
        void AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const;
        // The same steps for any cell of this analysis (the arrangement adds plain cells).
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
    // "BBZJSL" and "HBZJSL" of every floor from its all-bar text and its "kjzh".
    void CountBars(CBizContext_PF_ZHU* context);
    // 1 when every row's "qbzj" passes; else the message of the first failing row.
    int Check(CBizContext_PF_ZHU* context);
    // Fills cell (owned from here) from one item of row's text and appends it;
    // an item that does not match gives no cell (0).
    int ParseItem(CPF_ZHU_Cell* cell, int row, const CString& item);

    // The chains: 1 when a rule applied (script set, maybe empty).
    int CalcCell(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellOnWall(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellOnBeam(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellFrameSupporting(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellConstructional(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellConstructionalOnBeam(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);
    int CalcCellConstructionalOnWall(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell, CString& script);

    // Cells of every row's "qbzj", without arrangement.
    void BuildCells(CBizContext_PF_ZHU* context);

private:
    using Chain = int (CPF_KJZHU_QBZJAnalyse::*)(CBizContext_PF_ZHU*, CPF_ZHU_Cell*, CString&);
    template <std::size_t N>
    void Run(CBizContext_PF_ZHU* context, const column_steps::ColumnPass (&passes)[N], Chain chain, bool firstRowFlag);
};
