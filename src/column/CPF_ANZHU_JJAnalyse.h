#pragma once
// Corner bars of concealed columns ("jj").
#include "column/CPF_ANZHU_QBZJAnalyse.h"

class CPF_ANZHU_JJAnalyse : public CPF_ANZHU_QBZJAnalyse
{
public:
    class CPF_ANZHU_JJCell : public CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell
    {
    public:
        CPF_ZHU_Cell* Clone() const override;
        ~CPF_ANZHU_JJCell() override;
        void AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const override;
        void Assign(const CPF_ZHU_Cell& other) override;
    };

    using CPF_ANZHU_QBZJAnalyse::CPF_ANZHU_QBZJAnalyse;
    void Analyse(CBizContext_PF_ZHU* context) override;
};
