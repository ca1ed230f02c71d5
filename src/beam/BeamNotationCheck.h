#pragma once
// The notation check every beam kind runs before it builds or calculates:
// the first span whose text its parser refuses is reported by its ordinal;
// and the report of a special section's text.
#include "common/CRegularExp.h"
#include "common/NestedText.h"
#include "frame/CAnalyse.h"
#include "frame/CFieldCheck.h"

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

// A bar text of a span's special section (the entry name of its "jmlxnr",
// "HLFJJ" or "HLGZJ") that its reader does not take: reported with the way
// down to it and problem, or the message of format (one %d, the span
// numbered as its input row) when problem is null. Its bars are left out.
inline void ReportSectionText(int span, const wchar_t* name, const CString& text, const wchar_t* format,
                              const wchar_t* problem = nullptr)
{
    CFieldCheck::Report(CFieldCheck::kInput, span + 1, tavrin::NestedField(L"jmlxnr", name), text,
                        problem ? CString(problem) : CAnalyse::RowMessage(format, span));
}

} // namespace beam
