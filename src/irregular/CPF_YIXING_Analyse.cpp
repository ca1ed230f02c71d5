#include "irregular/CPF_YIXING_Analyse.h"

#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "frame/ResultParmTable.h"
#include "irregular/CBizContext_PF_YIXING.h"
#include "irregular/CPF_YIXING_RegularExp.h"
#include "irregular/IrregularTables.h"
#include "platform/base/CQvRegex.h"
#include "platform/os/CHostUi.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "platform/mfc/NumberText.h"

CPF_YIXING_Analyse::~CPF_YIXING_Analyse() = default;

bool CPF_YIXING_Analyse::IsGraphic(CBizContext_PF_YIXING* context)
{
    CBizDataAccess* access = context ? context->GetDataAccess() : nullptr;
    return access && access->GetCalMode() == 2;
}

int CPF_YIXING_Analyse::ReportNoRule(CBizContext_PF_YIXING* context, int row, const wchar_t* field)
{
    return CFieldCheck::ReportNoRule(CFieldCheck::kInput, row + 1, field, context->GetValue(row, field));
}

int CPF_YIXING_Analyse::RowCountOf(CBizContext_PF_YIXING* context)
{
    return context ? context->GetRowCount() : 0;
}

int CPF_YIXING_Analyse::CheckRows(CBizContext_PF_YIXING* context, CPF_YIXING_RegularExp& parser)
{
    for (int i = 0; i < RowCountOf(context); ++i) {
        if (parser.Check(i)) continue;
        SetRowErrorInfo(L"第%d跨，钢筋格式不正确", parser.GetChecked(i), i);
        return 0;
    }
    return 1;
}

void CPF_YIXING_Analyse::ReadRows(CBizContext_PF_YIXING* context, CPF_YIXING_RegularExp& parser,
                                  CYIXING_Matrix& matrix, ReadingOf readingOf)
{
    const bool graphic = IsGraphic(context);
    for (int i = 0; i < RowCountOf(context); ++i) {
        CStringArray items;
        parser.Split(i, 0, items);
        const tavrin::BarReading reading = readingOf(context->GetInteger(i, L"gjlb"), graphic);
        for (int k = 0, n = static_cast<int>(items.GetSize()); k < n; ++k) {
            // A part the row's bars cannot take would be dropped: the text
            // would calculate as another one. What the notation writes and the
            // bars leave aside is named.
            std::vector<CString> named;
            const CString unread = tavrin::SettleParts(items.GetAt(k), reading, &named);
            if (unread.IsEmpty()) {
                CFieldCheck::NameUnread(CFieldCheck::kInput, i + 1, L"gjxx", items.GetAt(k), named);
                const int cells = matrix.GetCount();
                matrix.AddItem(0, i, items.GetAt(k));
                // A second spacing named (a raft's "C12-150*200" beside any bar but
                // its chairs and ties) reaches no run: the first stands in for it.
                const unsigned second = tavrin::kPartSecondSpacing | tavrin::kPartStarSpacing;
                if (matrix.GetCount() > cells && (tavrin::NamedParts(items.GetAt(k), reading) & second))
                    matrix.GetAt(cells)->SetSpacing2(matrix.GetAt(cells)->GetSpacing());
                continue;
            }
            CFieldCheck::Report(CFieldCheck::kInput, i + 1, L"gjxx", items.GetAt(k), tavrin::UnreadBarProblem(unread));
        }
        if (graphic && matrix.GetCount() > 0) break;
    }
}

int CPF_YIXING_Analyse::NoBars()
{
    CHostUi::Current()->MessageBox(L"none of its bar texts (gjxx) gives a bar to calculate", L"", MB_OK | MB_ICONWARNING);
    return 0;
}

bool CPF_YIXING_Analyse::SkipsCell(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, int row)
{
    const CString range = context->GetValue(row, L"fbfw");
    if ((range.IsEmpty() || range == L"0") && cell->GetCount() == 0) return true;
    return row < 0;
}

CString CPF_YIXING_Analyse::GetDetailName(const CString& code)
{
    return irregular::DetailName(code);
}

CString CPF_YIXING_Analyse::GetMergedName(const CString& code)
{
    return irregular::MergedName(code);
}

CString CPF_YIXING_Analyse::GetCategoryName(CBizContext_PF_YIXING* context, const CString& code)
{
    return IsGraphic(context) ? GetMergedName(code) : GetDetailName(code);
}

void CPF_YIXING_Analyse::AddSupportLayoutParms(CBizContext_PF_YIXING* context, CParms* out)
{
    if (!context || !out || context->GetParmValue(L"CJGFJS") != L"2") return;
    const CParm* setting = context->m_barParms.GetParm(L"CJGFJS");
    const CString text = setting ? setting->GetInvalidMsg() : CString();
    const int bar = text.Find(L'|');
    if (bar < 0) return;
    NDataModelDataSet rows;
    rows.AddField(L"vectorid", 3, 0);
    rows.AddField(L"datatype", 3, 0);
    rows.AddField(L"parmname", 15, 0);
    rows.AddField(L"parmvalue", 15, 0);
    // Only the table after the first "|" is read; a text that does not load adds nothing.
    const CString xml = text.Mid(bar + 1);
    const int end = xml.Find(L'|');
    if (!rows.LoadDataSetXMLBuf(end < 0 ? xml : xml.Left(end), 0)) return;
    for (int r = 1, n = rows.GetRowCount(); r <= n; ++r)
        out->Add(rows.GetAsString(L"parmname", r), rows.GetAsString(L"parmvalue", r), CString(),
                 rows.GetAsInteger(L"datatype", r));
}

// ---- matrix ----

CPF_YIXING_Analyse::CYIXING_Matrix::~CYIXING_Matrix()
{
    for (CYIXING_MatrixCell* cell : m_cells) delete cell;
    m_cells.clear();
}

void CPF_YIXING_Analyse::CYIXING_Matrix::AddItem(int position, int row, const CString& item)
{
    if (item.IsEmpty()) return;
    ReadItem(position, row, item, new CYIXING_MatrixCell);
}

void CPF_YIXING_Analyse::CYIXING_Matrix::ReadItem(int position, int row, const CString& item,
                                                  CYIXING_MatrixCell* cell)
{
    static const CString kItem = L"(\\d+)?([A-G]\\d+(?>\\.\\d+)?)(?>(?>\\@|-)(\\d+)(?>[*/](\\d+))?)?";
    CStringArray groups;
    if (item.IsEmpty() || !CQvRegex::getValue(kItem, item, groups) || groups.GetSize() < 4) {
        delete cell;
        return;
    }
    cell->SetRow(row);
    cell->SetPosition(position);
    // Counts and spacings beyond the int range stay at its end.
    cell->SetCount(numbertext::Integer(groups.GetAt(0), L"GJSL"));
    cell->SetSpec(groups.GetAt(1));
    cell->SetSpacing(numbertext::Integer(groups.GetAt(2), L"jj"));
    cell->SetSpacing2(numbertext::Integer(groups.GetAt(3).IsEmpty() ? groups.GetAt(2) : groups.GetAt(3), L"jj"));
    m_cells.push_back(cell);
}

// ---- cell ----

void CPF_YIXING_Analyse::CYIXING_MatrixCell::SetSpec(const CString& spec)
{
    m_strSpec = spec;
    CStringArray groups;
    if (CQvRegex::getValue(L"([A-G])(\\d+(?>\\.\\d+)?)", spec, groups) && groups.GetSize() >= 2) {
        m_strGrade = groups.GetAt(0);
        m_fDiameter = static_cast<float>(numbertext::Number(groups.GetAt(1), L"d"));
    }
}

void CPF_YIXING_Analyse::CYIXING_MatrixCell::AddResultParms(CParms* parms)
{
    if (parms) tavrin::SetResultParms(*parms, m_strGrade, m_fDiameter, m_nCount);
}
