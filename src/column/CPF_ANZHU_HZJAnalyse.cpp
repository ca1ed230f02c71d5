#include "column/CPF_ANZHU_HZJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_HZJRegularExp.h"

namespace {

CPF_ZHU_Cell* NewCell() { return new CPF_ANZHU_HZJAnalyse::CPF_ANZHU_HBZJCell(); }

} // namespace

CPF_ZHU_Cell* CPF_ANZHU_HZJAnalyse::CPF_ANZHU_HBZJCell::Clone() const
{
    CPF_ANZHU_HBZJCell* c = new CPF_ANZHU_HBZJCell();
    c->Assign(*this);
    return c;
}

CPF_ANZHU_HZJAnalyse::CPF_ANZHU_HBZJCell::~CPF_ANZHU_HBZJCell() {}

// Keeps the lap bar texts: the floors' laps are linked before the last merge copies cells.
void CPF_ANZHU_HZJAnalyse::CPF_ANZHU_HBZJCell::Assign(const CPF_ZHU_Cell& other)
{
    CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Assign(other);
}

void CPF_ANZHU_HZJAnalyse::CPF_ANZHU_HBZJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddConcealedParms(context, parms, L"%d.H插筋%2d", L"%d.H纵筋%2d");
}

void CPF_ANZHU_HZJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_HZJRegularExp parser(context);
    RunMember(context, parser, Member::Side, &NewCell);
}
