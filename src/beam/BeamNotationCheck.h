#pragma once
// The notation check every beam kind runs before it builds or calculates:
// the first span whose text its parser refuses is reported by its ordinal.
#include "common/CRegularExp.h"
#include "frame/CAnalyse.h"

namespace beam {

// 1 when every span of the beam passes; otherwise the message format (one %d,
// the span numbered as its input row) goes to the analysis's error text and 0
// returns.
inline int CheckSpans(CAnalyse& analysis, CRegularExp& parser, int spans, const wchar_t* format)
{
    for (int i = 0; i < spans; ++i) {
        if (parser.Check(i)) continue;
        analysis.SetRowErrorInfo(format, parser.GetChecked(i), i);
        return 0;
    }
    return 1;
}

} // namespace beam
