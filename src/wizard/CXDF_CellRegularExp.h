#pragma once
// The multi-row bar notation: rows joined by "/", each row bar items joined by
// "+" (4B25/2B25, N2B16+2B18/2B20), or a total with per-row counts (6B25 4/2).
#include <string>
#include <vector>
#include "platform/mfc/CStringArray.h"

class CXDF_CellRegularExp
{
public:
    CXDF_CellRegularExp();
    virtual ~CXDF_CellRegularExp();

    // 0 row form, 1 count form, -1 neither (decimal diameters fit neither).
    int Match(CString text);
    // The number of "/" pieces of the text (0 for an empty text).
    int GetRowCount(CString text);
    // Appends the bar items of row `row` (from 1); nothing for row 0, a row
    // beyond the last or a text of neither form. A text is read once for all
    // its rows: callers ask for every row of it in turn.
    void GetRowItems(CString text, int row, CStringArray& out);

protected:
    void InitPatterns();
    void SplitPlusItems(const CString& text, std::vector<CStringArray>& rows);
    void SplitCountItems(const CString& text, std::vector<CStringArray>& rows);

private:
    CStringArray m_patterns;
    // The text read last and the items of each of its rows.
    std::wstring m_readText;
    std::vector<CStringArray> m_rowItems;
};
