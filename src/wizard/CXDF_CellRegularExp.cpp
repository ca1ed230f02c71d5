#include "wizard/CXDF_CellRegularExp.h"

#include "common/CRegularExp.h"
#include "platform/base/CQvRegex.h"
#include "wizard/CXDF_RegularExp.h"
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

// Each entry reads the text as the wizard's one step leaves it: without
// blanks around its separators and at its ends ("4C25 + 2C20 / 2C20").
int CXDF_CellRegularExp::Match(CString text)
{
    text = CXDF_RegularExp::WithoutLooseBlanks(text);
    for (int i = 0; i < static_cast<int>(m_patterns.GetSize()); ++i)
        if (CQvRegex::checkValue(m_patterns[i], text, 0))
            // The count form's rows must take every bar its total writes
            // ("6C25 2/4"): rows of fewer or more would drop or add bars.
            return i == 1 && !CRegularExp::RowCountsAddUp(text) ? -1 : i;
    return -1;
}

int CXDF_CellRegularExp::GetRowCount(CString text)
{
    text = CXDF_RegularExp::WithoutLooseBlanks(text);
    CStringArray rows;
    QVCommon::Split(text, L"/", rows);
    return static_cast<int>(rows.GetSize());
}

void CXDF_CellRegularExp::GetRowItems(CString text, int row, CStringArray& out)
{
    if (row < 1)
        return;
    text = CXDF_RegularExp::WithoutLooseBlanks(text);
    // The empty text, read first, has no rows either.
    if (m_readText != text.str()) {
        m_rowItems.clear();
        switch (Match(text))
        {
        case 0: SplitPlusItems(text, m_rowItems); break;
        case 1: SplitCountItems(text, m_rowItems); break;
        default: break;
        }
        m_readText = text.str();
    }
    if (static_cast<size_t>(row) > m_rowItems.size())
        return;
    const CStringArray& items = m_rowItems[static_cast<size_t>(row) - 1];
    for (INT_PTR i = 0; i < items.GetSize(); ++i)
        out.Add(items.GetAt(i));
}

// The text matches the row form whole, so "/" stands only between rows and "+"
// only between items: the pieces are the rows the pattern's repeated group
// captures, without asking the engine for every capture (that gives up on a
// few dozen rows) and without matching the text again for each row.
void CXDF_CellRegularExp::SplitPlusItems(const CString& text, std::vector<CStringArray>& rows)
{
    CStringArray pieces;
    QVCommon::Split(text, L"/", pieces);
    rows.resize(static_cast<size_t>(pieces.GetSize()));
    for (INT_PTR r = 0; r < pieces.GetSize(); ++r)
        CQvRegex::splitValue(L"\\+", pieces.GetAt(r), rows[static_cast<size_t>(r)], 0);
}

// The text matches the count form whole: prefix, total and bar come before the
// counts, and "/" stands only between counts, so the first count is the
// pattern's fourth group and the further ones the pieces after each "/".
void CXDF_CellRegularExp::SplitCountItems(const CString& text, std::vector<CStringArray>& rows)
{
    CQvWhat what;
    if (!CQvRegex::getValue(m_patterns[1], text, what, 0) || what.size() != 6)
        return;
    CStringArray pieces;
    QVCommon::Split(text, L"/", pieces);
    rows.resize(static_cast<size_t>(pieces.GetSize()));
    for (INT_PTR r = 0; r < pieces.GetSize(); ++r)
        rows[static_cast<size_t>(r)].Add(what[1] + (r == 0 ? what[4] : pieces.GetAt(r)) + what[3]);
}
