#include "wizard/CXDF_CellAnalyse.h"

#include "platform/base/CQvRegex.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_CellRegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

// Support-bar items: every cell tries all four; the scripts decide by `range`.
struct SupportItem
{
    const wchar_t* name;
    const wchar_t* script;
};
const SupportItem kRightSupportItems[] = {
    {L"右支座负筋第一排", L"折梁\\右支座负筋第一排1.js"},
    {L"右支座负筋第一排", L"折梁\\右支座负筋第一排2.js"},
    {L"右支座负筋第二排", L"折梁\\右支座负筋第二排1.js"},
    {L"右支座负筋第二排", L"折梁\\右支座负筋第二排2.js"},
};
const SupportItem kLeftSupportItems[] = {
    {L"左支座负筋第一排", L"折梁\\左支座负筋第一排1.js"},
    {L"左支座负筋第一排", L"折梁\\左支座负筋第一排2.js"},
    {L"左支座负筋第二排", L"折梁\\左支座负筋第二排1.js"},
    {L"左支座负筋第二排", L"折梁\\左支座负筋第二排2.js"},
};
const SupportItem* const kSupportItems[] = {kRightSupportItems, kLeftSupportItems};
enum { kRight = 0, kLeft = 1 };

// Waist (side structural) bars: right then left, first row or any further row.
const SupportItem kWaistItems[2][2] = {
    {{L"右折构造筋第一排", L"折梁\\右折腰筋第一排.js"}, {L"左折构造筋第一排", L"折梁\\左折腰筋第一排.js"}},
    {{L"右折构造筋第二排", L"折梁\\右折腰筋第二排.js"}, {L"左折构造筋第二排", L"折梁\\左折腰筋第二排.js"}},
};

// A waist text of more bars than any beam side holds (a typing slip such as
// 99999999G4B12) would make a layer per two bars without end; such a cell is
// left out rather than exhausting memory.
const int kMaxWaistBars = 2000;

} // namespace

// ---- cell ------------------------------------------------------------------

CXDF_CellAnalyse::CXDF_Cell* CXDF_CellAnalyse::CXDF_Cell::Clone() { return new CXDF_Cell(*this); }
int CXDF_CellAnalyse::CXDF_Cell::GetGroup() { return m_group; }
void CXDF_CellAnalyse::CXDF_Cell::SetGroup(int group) { m_group = m_mark1 = m_mark2 = group; }
int CXDF_CellAnalyse::CXDF_Cell::GetRow() { return m_row; }
void CXDF_CellAnalyse::CXDF_Cell::SetRow(int row) { m_row = row; }
double CXDF_CellAnalyse::CXDF_Cell::GetDiameter() { return m_diameter; }
void CXDF_CellAnalyse::CXDF_Cell::SetDiameter(double d) { m_diameter = d; }
CString CXDF_CellAnalyse::CXDF_Cell::GetBarText() { return m_barText; }
void CXDF_CellAnalyse::CXDF_Cell::SetBarText(const CString& text) { m_barText = text; }
int CXDF_CellAnalyse::CXDF_Cell::GetCount() { return m_count; }
void CXDF_CellAnalyse::CXDF_Cell::SetCount(int count) { m_count = count; }
int CXDF_CellAnalyse::CXDF_Cell::GetMark1() { return m_mark1; }
void CXDF_CellAnalyse::CXDF_Cell::SetMark1(int mark) { m_mark1 = mark; }
int CXDF_CellAnalyse::CXDF_Cell::GetMark2() { return m_mark2; }
void CXDF_CellAnalyse::CXDF_Cell::SetMark2(int mark) { m_mark2 = mark; }
int CXDF_CellAnalyse::CXDF_Cell::GetTorsionFlag() { return m_torsion; }
void CXDF_CellAnalyse::CXDF_Cell::SetTorsionFlag(int flag) { m_torsion = flag; }

CString CXDF_CellAnalyse::CXDF_Cell::GetText()
{
    if (m_count == 0)
        return m_barText;
    CString s;
    s.Format(L"%d%s", m_count, m_barText);
    return s;
}

void CXDF_CellAnalyse::CXDF_Cell::ParseDiameter()
{
    CStringArray g;
    m_diameter = CQvRegex::getValue(L"[A-G](\\d+(?>\\.\\d+)?)", m_barText, g) ? numbertext::Number(g[0], L"d") : 0.0;
}

CString CXDF_CellAnalyse::CXDF_Cell::GetGrade()
{
    CStringArray g;
    return CQvRegex::getValue(L"([A-G])\\d+(?>\\.\\d+)?", m_barText, g) ? g[0] : CString();
}

// ---- analysis --------------------------------------------------------------

CXDF_CellAnalyse::~CXDF_CellAnalyse()
{
    Clear();
}

void CXDF_CellAnalyse::Clear()
{
    DeleteCells(m_cells);
}

void CXDF_CellAnalyse::DeleteCells(CellArray& cells)
{
    for (CXDF_Cell* cell : cells)
        delete cell;
    cells.RemoveAll();
}

void CXDF_CellAnalyse::ParseCells(CellArray& cells, const CString& text, const wchar_t* code)
{
    CXDF_CellRegularExp re;
    if (code && CXDF_Biz::HoldsBar(text) && re.Match(text) < 0) {
        CXDF_Biz::ReportUnreadBar(code, text);
        return;
    }
    const int rows = re.GetRowCount(text);
    CStringArray items;
    for (int row = 1; row <= rows; ++row)
    {
        items.RemoveAll();
        re.GetRowItems(text, row, items);
        if (items.IsEmpty())
            break; // rows beyond the last the notation holds give nothing either
        for (const CString& item : items)
            ParseItem(cells, row, 0, item);
    }
}

void CXDF_CellAnalyse::ParseItem(CellArray& cells, int row, int group, const CString& item)
{
    if (item.IsEmpty())
        return;
    CStringArray g;
    if (!CQvRegex::getValue(L"([NG])?(\\d+)([A-G]\\d+(?>\\.\\d+)?)", item, g) || g.GetSize() < 3)
        return;
    CXDF_Cell* cell = new CXDF_Cell;
    cell->SetTorsionFlag(g[0] == L"N" ? 1 : 0);
    cell->SetGroup(group);
    cell->SetRow(row);
    cell->SetCount(numbertext::Integer(g[1], L"GJSL"));
    cell->SetBarText(g[2]);
    cell->ParseDiameter();
    cells.Add(cell);
}

void CXDF_CellAnalyse::SubtractThroughBars(CellArray& through)
{
    for (INT_PTR i = m_cells.GetSize() - 1; i >= 0; --i)
    {
        CXDF_Cell* p = m_cells[i];
        for (INT_PTR j = through.GetSize() - 1; j >= 0; --j)
        {
            CXDF_Cell* q = through[j];
            if (q->GetGroup() != p->GetGroup() || q->GetRow() != p->GetRow() || q->GetDiameter() != p->GetDiameter()
                || q->GetBarText() != p->GetBarText())
                continue;
            if (q->GetCount() < p->GetCount())
            {
                p->SetCount(p->GetCount() - q->GetCount());
                q->SetCount(0);
            }
            else
            {
                q->SetCount(q->GetCount() - p->GetCount());
                p->SetCount(0);
            }
            break; // one through cell per support cell
        }
    }
    RemoveEmptyCells();
}

void CXDF_CellAnalyse::RemoveEmptyCells()
{
    for (INT_PTR i = m_cells.GetSize() - 1; i >= 0; --i)
    {
        if (m_cells[i]->GetCount() > 0)
            continue;
        delete m_cells[i];
        m_cells.RemoveAt(i);
    }
}

void CXDF_CellAnalyse::SplitWaistLayers()
{
    const INT_PTR parsed = m_cells.GetSize();
    for (INT_PTR i = parsed - 1; i >= 0; --i)
    {
        if (m_cells[i]->GetCount() > kMaxWaistBars)
        {
            delete m_cells[i];
            m_cells.RemoveAt(i);
        }
    }
    const INT_PTR kept = m_cells.GetSize();
    for (INT_PTR i = 0; i < kept; ++i)
    {
        CXDF_Cell* cell = m_cells[i];
        int remaining = cell->GetCount();
        if (remaining <= 0)
            continue;
        int layer = 1;
        for (; remaining > 2; remaining -= 2, ++layer)
        {
            CXDF_Cell* clone = cell->Clone();
            clone->SetCount(2);
            clone->SetRow(layer);
            m_cells.Add(clone);
        }
        cell->SetCount(remaining);
        cell->SetRow(layer);
    }
}

int CXDF_CellAnalyse::AnalyseSupportBars(const wchar_t* code, void (CXDF_CellAnalyse::*run)(CXDF_Cell*))
{
    Clear();
    ParseCells(m_cells, m_owner->GetParmValue(code), code);
    CellArray through;
    ParseCells(through, m_owner->GetParmValue(L"stcj"));
    SubtractThroughBars(through);
    DeleteCells(through);
    for (INT_PTR i = 0; i < m_cells.GetSize(); ++i)
        (this->*run)(m_cells[i]);
    return 1;
}

int CXDF_CellAnalyse::AnalyseRightSupportBars()
{
    return AnalyseSupportBars(L"yspj", &CXDF_CellAnalyse::RunRightSupportCell);
}

int CXDF_CellAnalyse::AnalyseLeftSupportBars()
{
    return AnalyseSupportBars(L"zspj", &CXDF_CellAnalyse::RunLeftSupportCell);
}

int CXDF_CellAnalyse::AnalyseWaistBars()
{
    Clear();
    ParseCells(m_cells, m_owner->GetParmValue(L"yj"), L"yj");
    SplitWaistLayers();
    for (INT_PTR i = 0; i < m_cells.GetSize(); ++i)
        RunWaistBarCell(m_cells[i]);
    return 1;
}

void CXDF_CellAnalyse::RunSupportCell(CXDF_Cell* cell, int side)
{
    const CString text = cell->GetText();
    m_owner->SetOrAddParm(L"range", IntToCString(cell->GetRow()), CString(), 2);
    for (int i = 0; i < 4; ++i)
    {
        const SupportItem& item = kSupportItems[side][i];
        m_owner->ImpMacroItemOfForm(text, item.name, item.script, tavrin::ItemForm(1));
    }
}

void CXDF_CellAnalyse::RunRightSupportCell(CXDF_Cell* cell)
{
    RunSupportCell(cell, kRight);
}

void CXDF_CellAnalyse::RunLeftSupportCell(CXDF_Cell* cell)
{
    RunSupportCell(cell, kLeft);
}

void CXDF_CellAnalyse::RunWaistBarCell(CXDF_Cell* cell)
{
    const int row = cell->GetRow();
    if (row < 1)
        return;
    m_owner->SetOrAddParm(L"range", row == 1 ? L"1" : L"2", CString(), 2);
    m_owner->SetOrAddParm(L"isNJ", cell->GetTorsionFlag() == 1 ? L"1" : L"0", CString(), 2);
    const CString text = cell->GetText();
    if (cell->GetTorsionFlag() == 1)
        return;
    for (const SupportItem& item : kWaistItems[row == 1 ? 0 : 1])
        m_owner->ImpMacroItemOfForm(text, item.name, item.script, tavrin::ItemForm(2));
}
