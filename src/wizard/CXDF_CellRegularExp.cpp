#include "wizard/CXDF_CellRegularExp.h"

#include "platform/base/CQvRegex.h"
#include "tavrin/QVCommon.h"

namespace {

const wchar_t* const kPatterns[] = {
    // Row form: group 1 the first row, group 2 (repeated) each further row.
    L"((?>(?>[NG])?\\d+[A-G]\\d+)(?>\\+(?>(?>[NG])?\\d+[A-G]\\d+))*)(?>/((?>(?>[NG])?\\d+[A-G]\\d+)(?>\\+(?>(?>[NG])?"
    L"\\d+[A-G]\\d+))*))*",
    // Count form: prefix, total, bar, then the count of row 1 and (repeated) the next rows'.
    L"([NG])?(\\d+)([A-G]\\d+)\\s+(\\d+)(?>/(\\d+))*",
};

} // namespace

CXDF_CellRegularExp::CXDF_CellRegularExp()
{
    InitPatterns();
}

CXDF_CellRegularExp::~CXDF_CellRegularExp() = default;

void CXDF_CellRegularExp::InitPatterns()
{
    for (const wchar_t* p : kPatterns)
        m_patterns.Add(p);
}

int CXDF_CellRegularExp::Match(CString text)
{
    for (int i = 0; i < static_cast<int>(m_patterns.GetSize()); ++i)
        if (CQvRegex::checkValue(m_patterns[i], text, 0))
            return i;
    return -1;
}

int CXDF_CellRegularExp::GetRowCount(CString text)
{
    CStringArray rows;
    QVCommon::Split(text, L"/", rows);
    return static_cast<int>(rows.GetSize());
}

void CXDF_CellRegularExp::GetRowItems(CString text, int row, CStringArray& out)
{
    if (row < 1)
        return;
    switch (Match(text))
    {
    case 0: SplitPlusItems(text, row, out); break;
    case 1: SplitCountItems(text, row, out); break;
    default: break;
    }
}

void CXDF_CellRegularExp::SplitPlusItems(const CString& text, int row, CStringArray& out)
{
    CQvWhat what;
    if (!CQvRegex::getValue(m_patterns[0], text, what, CQvRegex::match_extra))
        return;
    CString items;
    if (row == 1)
        items = what[1];
    else if (row - 2 < what.capturesSize(2))
        items = what.captures(2, row - 2);
    else
        return;
    CQvRegex::splitValue(L"\\+", items, out, 0);
}

void CXDF_CellRegularExp::SplitCountItems(const CString& text, int row, CStringArray& out)
{
    CQvWhat what;
    if (!CQvRegex::getValue(m_patterns[1], text, what, CQvRegex::match_extra) || what.size() != 6)
        return;
    CString count;
    if (row == 1)
        count = what[4];
    else if (row - 2 < what.capturesSize(5))
        count = what.captures(5, row - 2);
    else
        return;
    out.Add(what[1] + count + what[3]);
}
