#include "column/CPF_ANZHU_BZJAnalyse.h"

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ZHU_BZJRegularExp.h"

namespace {

CPF_ZHU_Cell* NewCell() { return new CPF_ANZHU_BZJAnalyse::CPF_ANZHU_BBZJCell(); }

} // namespace

CPF_ZHU_Cell* CPF_ANZHU_BZJAnalyse::CPF_ANZHU_BBZJCell::Clone() const
{
    CPF_ANZHU_BBZJCell* c = new CPF_ANZHU_BBZJCell();
    c->Assign(*this);
    return c;
}

CPF_ANZHU_BZJAnalyse::CPF_ANZHU_BBZJCell::~CPF_ANZHU_BBZJCell() {}

// Keeps the lap bar texts: the floors' laps are linked before the last merge copies cells.
void CPF_ANZHU_BZJAnalyse::CPF_ANZHU_BBZJCell::Assign(const CPF_ZHU_Cell& other)
{
    CPF_ANZHU_QBZJAnalyse::CPF_ZHU_QBZJCell::Assign(other);
}

void CPF_ANZHU_BZJAnalyse::CPF_ANZHU_BBZJCell::AddResultParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    AddConcealedParms(context, parms, L"%d.B插筋%2d", L"%d.B边筋%2d");
}

void CPF_ANZHU_BZJAnalyse::Analyse(CBizContext_PF_ZHU* context)
{
    CPF_ZHU_BZJRegularExp parser(context);
    RunMember(context, parser, Member::Side, &NewCell);
}
