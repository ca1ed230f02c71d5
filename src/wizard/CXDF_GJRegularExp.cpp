#include "wizard/CXDF_GJRegularExp.h"

#include "platform/base/CQvRegex.h"

namespace {

// The three notation forms, tried in this order.
const wchar_t* const kPatterns[] = {
    L"((?>\\d+)?[A-G]\\d+(?>\\.\\d+)?)(?>(?>-|@)(\\d+)(\\(\\d+(?>-\\d)?\\))?(?>/(\\d+)(\\(\\d+(?>-\\d)?\\))?)?)?",
    (L"([A-G](?>\\d+(?>\\.\\d+)?)(?>-|@)(?>\\d+)\\((?>\\d+)(?>-\\d)?\\))\\+([A-G](?>\\d+(?>\\.\\d+)?)(?>-|@)(?>\\d+)"
     L"\\((?>\\d+)(?>-\\d)?\\))"), // one pattern, written on two lines
    L"(\\d+([A-G]\\d+(?>\\.\\d+)?)(?>-|@)\\d+/\\d+\\2(?>-|@)\\d+/\\2(?>-|@)\\d+)(\\(\\d+(?>-\\d)?\\))?",
};

// One zone-form bar text with its legs, from the grade letter on (no count).
const wchar_t kLegsPattern[] =
    L"([A-G]\\d+(?>\\.\\d+)?(?>@|-)\\d+(?>/\\d+)?)(?>\\((\\d+(?>-\\d)?)\\))?(/\\d+\\((\\d+(?>-\\d)?)\\))?";

} // namespace

CXDF_GJRegularExp::CXDF_GJRegularExp()
{
    InitPatterns();
}

CXDF_GJRegularExp::~CXDF_GJRegularExp() = default;

void CXDF_GJRegularExp::InitPatterns()
{
    for (const wchar_t* p : kPatterns)
        m_patterns.Add(p);
}

int CXDF_GJRegularExp::Match(CString text)
{
    if (text.IsEmpty())
        return -1;
    for (int i = 0; i < static_cast<int>(m_patterns.GetSize()); ++i)
        if (CQvRegex::checkValue(m_patterns[i], text, 0))
            return i;
    return -1;
}

void CXDF_GJRegularExp::SplitPlus(CString text, CStringArray& out)
{
    CQvRegex::splitValue(L"\\+", text, out, 0);
}

void CXDF_GJRegularExp::SplitSlash(CString text, CStringArray& out)
{
    CQvRegex::splitValue(L"/", text, out, 0);
}

void CXDF_GJRegularExp::ExpandLegs(CString text, CStringArray& out)
{
    CStringArray g;
    if (!CQvRegex::getValue(kLegsPattern, text, g) || g.GetSize() < 4)
        return;
    CString spec = g[0];
    const int slash = spec.Find(L'/');
    if (slash >= 0)
        spec = spec.Left(slash);
    const CString& legs = g[1].IsEmpty() ? g[3] : g[1];
    if (!legs.IsEmpty())
        spec += L"(" + legs + L")";
    spec += g[2];
    out.Add(spec);
}

void CXDF_GJRegularExp::ExpandZones(CString text, CStringArray& out)
{
    CStringArray g;
    if (!CQvRegex::getValue(m_patterns[0], text, g) || g.GetSize() < 5)
        return;
    const CString& bar = g[0];
    const CString& spacing1 = g[1];
    const CString& spacing2 = g[3];
    const CString& legs2 = g[4];
    const CString& legs1 = g[2].IsEmpty() ? legs2 : g[2];
    out.Add(spacing1.IsEmpty() ? bar : bar + L"@" + spacing1 + legs1);
    if (!spacing2.IsEmpty())
        out.Add(bar + L"@" + spacing2 + legs2);
}

void CXDF_GJRegularExp::SplitSpecs(CString text, CStringArray& out)
{
    switch (Match(text))
    {
    case 0: ExpandLegs(text, out); break;
    case 1: SplitPlus(text, out); break;
    default: break;
    }
}

void CXDF_GJRegularExp::SplitSpecsByZone(CString text, CStringArray& out)
{
    switch (Match(text))
    {
    case 0: ExpandZones(text, out); break;
    case 1: SplitPlus(text, out); break;
    default: break;
    }
}
