#pragma once
// A cell as one short line, so that a pass's result reads as a list:
// "row:bar x count" and the marks that are set.
#include <sstream>
#include <string>
#include <vector>

#include "column/CPF_ZHU_Cell.h"

namespace tavrintest {

inline std::string Describe(const CPF_ZHU_Cell& c)
{
    std::ostringstream s;
    s << c.m_nRow << ":" << c.GetBarSpec().ToUtf8() << "x" << c.m_nCount;
    if (c.m_CB) s << " #";
    if (c.m_Star) s << " *";
    if (c.m_nCore) s << " core";
    if (c.m_CJ) s << " cj";
    if (c.m_CJNamedByZJ) s << " zj";
    if (!c.m_strExtra.IsEmpty()) s << " e" << c.m_strExtra.ToUtf8();
    if (!c.m_BJM.IsEmpty()) s << " bjm";
    if (!c.m_MG.IsEmpty()) s << " mg" << c.m_MG.ToUtf8();
    if (c.m_nDiaChange) s << " c" << c.m_nDiaChange;
    if (c.m_nBjmBend) s << " bend";
    if (c.m_nBjmFlag) s << " flag";
    if (c.m_nBjmShare) s << " share";
    if (c.m_dBjmValue != 0.0) s << " v" << c.m_dBjmValue;
    if (c.m_nWallTopDowel) s << " wall";
    if (c.m_nSecondLap) s << " lap2";
    if (!c.GetUpperLapSpec().IsEmpty()) s << " up" << c.GetUpperLapSpec().ToUtf8();
    if (!c.GetLowerLapSpec().IsEmpty()) s << " lo" << c.GetLowerLapSpec().ToUtf8();
    return s.str();
}

template <typename Cells>
std::vector<std::string> Describe(const Cells& cells)
{
    std::vector<std::string> out;
    for (const CPF_ZHU_Cell* c : cells) out.push_back(Describe(*c));
    return out;
}

} // namespace tavrintest
