#include "column/CPF_ANZHU_JJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_JJRegularExp.h"

namespace {

CPF_ZHU_Cell* NewCell() { return new CPF_ANZHU_JJAnalyse::CPF_ANZHU_JJCell(); }

} // namespace

CPF_ZHU_Cell* CPF_ANZHU_JJAnalyse::CPF_ANZHU_JJCell::Clone() const
{
    CPF_ANZHU_JJCell* c = new CPF_ANZHU_JJCell();
    c->Assign(*this);
    return c;
}

CPF_ANZHU_JJAnalyse::CPF_ANZHU_JJCell::~CPF_ANZHU_JJCell() {}

// Keeps the lap bar texts: the floors' laps are linked before the last merge copies cells.
void CPF_ANZHU_JJAnalyse::CPF_ANZHU_JJCell::Assign(const CPF_ZHU_Cell& other)
{
    CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Assign(other);
}

void CPF_ANZHU_JJAnalyse::CPF_ANZHU_JJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddConcealedParms(context, parms, L"%d.角筋插筋%2d", L"%d.角筋%2d");
}

void CPF_ANZHU_JJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_JJRegularExp parser(context);
    RunMember(context, parser, Member::Corner, &NewCell);
}
