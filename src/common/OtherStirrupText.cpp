#include "common/OtherStirrupText.h"

#include "platform/base/CParm.h"
#include "platform/base/CParms.h"
#include "tavrin/QVCommon.h"

namespace tavrin {

CString FigureHookClass(int figure)
{
    const CString t = IntToCString(figure);
    return t != L"0" && t.GetLength() > 1 ? t.Mid(1, 1) : CString(L"0");
}

void AddFigureHookClass(CParms& parms, int figure)
{
    parms.Add(L"th_wg", FigureHookClass(figure), CString(), CParm::NUMBER);
    if (figure == 1002 || figure == 1004) parms.Add(L"th_wg", L"2", CString(), CParm::NUMBER);
}

void SubstituteLapSymbols(CString& e, const CParms& parms)
{
    const CString mgz = parms.GetValue(L"MGZ");
    // A lap is a formula of its own ("56*d"): each goes in as one quantity.
    QVCommon::PutFigureValue(e, L"bhc", parms.GetValue(L"bhc"));
    QVCommon::PutFigureValue(e, L"LaE", mgz);
    QVCommon::PutFigureValue(e, L"La", mgz);
    QVCommon::PutFigureValue(e, L"Ll", parms.GetValue(L"DJ"));
    QVCommon::PutFigureValue(e, L"d", parms.GetValue(L"d"));
}

} // namespace tavrin
