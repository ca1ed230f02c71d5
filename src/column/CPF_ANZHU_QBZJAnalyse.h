#pragma once
// Longitudinal bars of concealed columns (type 231). This class handles the
// all-bar text and is the base of the corner, H-side and B-side members; the
// rule chain follows the column's kind "ANZLX" (1 as a frame column, 2 on a
// wall, 3 on a beam) and all four number their rows with one counter "qbzj".
#include "column/CPF_KJZHU_QBZJAnalyse.h"

class CPF_ZHU_BZJRegularExp;

class CPF_ANZHU_QBZJAnalyse : public CPF_KJZHU_QBZJAnalyse
{
public:
    // An all-bar group of a concealed column.
    class CPF_ZHU_QBZJCell : public CPF_KJZHU_QBZJAnalyse::CPF_ZHU_QBZJCell
    {
    public:
        CPF_ZHU_Cell* Clone() const override;
        ~CPF_ZHU_QBZJCell() override;
        void Assign(const CPF_ZHU_Cell& other) override;
        // The row's name, index and the shorter parameter list of concealed rows.
        virtual void AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const;

    protected:
        // The steps of every member, with its dowel and other row names.
        void AddConcealedParms(CBizContext_PF_ZHU* context, CParms& parms, const wchar_t* dowelName,
                               const wchar_t* otherName) const;
    };

    using CPF_KJZHU_QBZJAnalyse::CPF_KJZHU_QBZJAnalyse;
    using CPF_KJZHU_QBZJAnalyse::CalcCell;

    // The pass of the all-bar text.
    void Analyse(CBizContext_PF_ZHU* context) override;
    // The all-bar check every member runs first.
    int Check(CBizContext_PF_ZHU* context);
    // The per-cell step of all four members: the chain of the column's kind,
    // then the cell's parameters and the script run.
    void CalcCell(CBizContext_PF_ZHU* context, CPF_ZHU_Cell* cell);

protected:
    enum class Member { AllBars, Side, Corner };
    // Check, cells of the member's text (each a new cell from makeCell), the
    // member's passes, then CalcCell per cell. A member text that fails its
    // own parser stops that member with the message of the row.
    void RunMember(CBizContext_PF_ZHU* context, CPF_ZHU_BZJRegularExp& parser, Member member,
                   CPF_ZHU_Cell* (*makeCell)());

private:
    // A new cell of the running member's class: the cells the arrangement adds
    // as plain cells are named through it.
    CPF_ZHU_Cell* (*m_makeCell)() = nullptr;
};
