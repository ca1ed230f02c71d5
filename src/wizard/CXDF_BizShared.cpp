// Shared operations of the wizard handlers and analyses: bar fields and
// comparisons, one item per piece of a bar text, side-bar names, embedded
// parameter XML and the rebar setup.
#include <climits>
#include <functional>

#include "frame/CBizDataAccess.h"
#include "platform/steel/CAccessGJSetupTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_CellRegularExp.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

// The value of name split on the separators in turn; each leaf runs one item.
void ForEachPiece(const CString& text, const wchar_t* const* separators, int depth, const std::function<void(const CString&)>& run)
{
    if (!separators[depth]) {
        run(text);
        return;
    }
    CStringArray pieces;
    QVCommon::Split(text, separators[depth], pieces);
    for (int i = 0, n = static_cast<int>(pieces.GetSize()); i < n; ++i) ForEachPiece(pieces.GetAt(i), separators, depth + 1, run);
}

// A separator at either end or beside another leaves an empty piece: "2C12++2C10"
// is a slip, not two items.
bool HasEmptyPiece(const CString& text, const wchar_t* const* separators)
{
    auto isSeparator = [separators](wchar_t ch) {
        for (const wchar_t* const* s = separators; *s; ++s)
            if ((*s)[0] == ch) return true;
        return false;
    };
    bool afterSeparator = true;
    for (const wchar_t ch : text.str()) {
        const bool separator = isSeparator(ch);
        if (separator && afterSeparator) return true;
        afterSeparator = separator;
    }
    return afterSeparator;
}

} // namespace

bool CXDF_Biz::SplitPlus(const CString& text, CStringArray& pieces)
{
    static const wchar_t* const kPlus[] = {L"+", nullptr};
    pieces.RemoveAll();
    // The pieces of the text as the one step leaves it: " 2C12 + 2C10 " runs
    // "2C12" and "2C10", and " +2C10" has an empty piece as "+2C10" has.
    const CString read = CXDF_RegularExp::WithoutLooseBlanks(text);
    if (HasEmptyPiece(read, kPlus)) return false;
    QVCommon::Split(read, L"+", pieces);
    return true;
}

CString CXDF_Biz::GetRebarSpecValue(const CString& code, const CString& field)
{
    const CString text = BarTextOf(code);
    if (text.IsEmpty()) return CString();
    CParms parsed;
    if (!CXDF_RegularExp::ParseFirstByForm(tavrin::ItemForm(2), text, &parsed)) return CString();
    return parsed.GetValue(field);
}

int CXDF_Biz::GetRebarDiameter(const CString& code)
{
    return numbertext::Integer(GetRebarSpecValue(code, L"d"), L"d");
}

int CXDF_Biz::CompareRebar(CParms& parms, const CString& name1, const CString& name2)
{
    auto read = [&parms](const CString& name, CString& grade, double& d) {
        grade.Empty();
        d = 0;
        const CParm* p = parms.GetParm(name);
        if (!p) return;
        CParms parsed;
        // Read as the item step reads it: a lower-case bar is the upper-case one.
        CString text = p->GetParmValue();
        text.MakeUpper();
        CXDF_RegularExp::ParseFirstByForm(tavrin::ItemForm(1), text, &parsed);
        grade = parsed.GetValue(L"JB");
        d = numbertext::Number(parsed.GetValue(L"d"), L"d");
    };
    CString grade1, grade2;
    double d1 = 0, d2 = 0;
    read(name1, grade1, d1);
    read(name2, grade2, d2);
    const int byGrade = grade1.Compare(grade2);
    if (byGrade > 0) return 1;
    if (byGrade < 0) return -1;
    if (d2 < d1) return 1;
    if (d2 > d1) return -1;
    return 0;
}

CString CXDF_Biz::GetLargerRebar(CParms& parms, const CString& name1, const CString& name2)
{
    return CompareRebar(parms, name1, name2) == 1 ? name1 : name2;
}

int CXDF_Biz::ClampBarCount(int count, int legs)
{
    if (count < legs) return legs;
    const long long most = 2LL * legs - 1;
    return count > most ? static_cast<int>(most < INT_MIN ? INT_MIN : most) : count;
}

int CXDF_Biz::ImpMacroByRow(int row, const CString& code, const CString& name, const CString& script, tavrin::ItemForm form)
{
    if (!HasRebar(code)) return 1;
    KeepWorkParmsShort();
    CParms item(m_parms);
    item.Add(L"range", L"1", L"排号", 2);
    item.Add(L"isNJ", L"0", L"是否扭筋", 2);
    // The component's own text: the working value may hold one piece of it.
    const CParm* bar = m_pComParms ? m_pComParms->GetParm(code) : nullptr;
    if (!bar) return 0;
    const CString text = bar->GetParmValue();
    CXDF_CellRegularExp cells;
    // A text of neither multi-row form has no bar items: none would be counted.
    if (cells.Match(text) < 0) {
        if (HoldsBar(text)) ReportUnreadBar(code, text);
        return 0;
    }
    const int rows = cells.GetRowCount(text);
    for (int e = 1; e <= rows; ++e) {
        CStringArray items;
        cells.GetRowItems(text, e, items);
        for (int i = 0, n = static_cast<int>(items.GetSize()); i < n; ++i) {
            CString piece = items.GetAt(i);
            if (TakeTorsionMark(piece)) item.SetValue(L"isNJ", L"1");
            item.SetValue(L"range", IntToCString(e));
            if (row != -1 && row != e) continue;
            std::vector<CString> named;
            if (!ParseRebarSpec(item, piece, name, form, &named)) {
                // No row of a bar the form does not read (it would have no grade or diameter).
                ReportUnreadBarText(code, items.GetAt(i), form);
                continue;
            }
            NameUnreadBarText(code, items.GetAt(i), named);
            item.SetValue(L"MGZ", CalcMGZ(piece));
            ImpMacro(item, script, name);
        }
    }
    return 0;
}

bool CXDF_Biz::TakeTorsionMark(CString& item)
{
    if (item.Left(1) != L"N") return false;
    item = item.Mid(1);
    return true;
}

int CXDF_Biz::ImpMacroByPlus(const CString& code, const CString& name, const CString& script, const tavrin::ItemForm& form)
{
    if (!HasRebar(code)) return 1;
    static const wchar_t* const kPlus[] = {L"+", nullptr};
    const CString written = m_parms.GetValue(code), whole = CXDF_RegularExp::WithoutLooseBlanks(written);
    if (HasEmptyPiece(whole, kPlus)) {
        ReportUnreadBarText(code, written, form);
        return 0;
    }
    ForEachPiece(whole, kPlus, 0, [&](const CString& piece) {
        m_parms.SetValue(code, piece);
        ImpMacroOfForm(code, name, script, form);
    });
    m_parms.SetValue(code, whole);
    return 1;
}

int CXDF_Biz::ImpMacroByPlusSlash(const CString& code, const CString& name, const CString& script, const tavrin::ItemForm& form)
{
    if (!HasRebar(code)) return 1;
    static const wchar_t* const kPlusSlash[] = {L"+", L"/", nullptr};
    const CString written = m_parms.GetValue(code), whole = CXDF_RegularExp::WithoutLooseBlanks(written);
    if (HasEmptyPiece(whole, kPlusSlash)) {
        ReportUnreadBarText(code, written, form);
        return 0;
    }
    ForEachPiece(whole, kPlusSlash, 0, [&](const CString& piece) {
        m_parms.SetValue(code, piece);
        ImpMacroOfForm(code, name, script, form);
    });
    // Later items of the same bar need all of it, not its last piece.
    m_parms.SetValue(code, whole);
    return 1;
}

CString CXDF_Biz::GetSideBarName(const CString& code)
{
    const CString value = m_pComParms ? m_pComParms->GetValue(code) : CString();
    if (value.IsEmpty()) return CString();
    return value.Left(1) == L"N" ? CString(L"扭筋") : CString(L"构造筋");
}

void CXDF_Biz::ExpandManualSupportBarParms()
{
    const CParm* arrangement = m_pComParms ? m_pComParms->GetParm(L"CJGFJS") : nullptr;
    if (!arrangement || arrangement->GetParmValue() != L"2") return;
    CStringArray pieces;
    QVCommon::Split(arrangement->GetInvalidMsg(), L"|", pieces);
    if (pieces.GetSize() != 2) return;
    NDataModelDataSet rows;
    rows.AddField(L"ParmID", 3, 0);
    rows.AddField(L"VectorID", 3, 0);
    rows.AddField(L"DataType", 3, 0);
    rows.AddField(L"parmName", 15, 0);
    rows.AddField(L"ParmValue", 15, 0);
    if (!rows.LoadDataSetXMLBuf(pieces.GetAt(1), 0)) return;
    CParms manual;
    AddDiagramParms(&rows, manual);
    m_parms.Append(manual);
}

void CXDF_Biz::AddParmsFromXml(CParms& target, const CString& text, const CString& caption)
{
    CStringArray pieces;
    QVCommon::Split(text, L"|", pieces);
    const CString xml = pieces.GetSize() >= 2 ? pieces.GetAt(1) : text;
    NDataModelDataSet rows;
    rows.AddField(L"vectorid", 3, 0);
    rows.AddField(L"datatype", 3, 0);
    rows.AddField(L"parmname", 15, 0);
    rows.AddField(L"parmvalue", 15, 0);
    if (xml.IsEmpty() || !rows.LoadDataSetXMLBuf(xml, 0)) return;
    for (int r = 1, n = rows.GetRowCount(); r <= n; ++r) {
        const CString name = rows.GetAsString(L"parmname", r);
        if (name.IsEmpty()) continue; // a row without a name names nothing
        target.Add(name, rows.GetAsString(L"parmvalue", r), caption, rows.GetAsInteger(L"datatype", r));
    }
}

CString CXDF_Biz::GetCombinedType(int legs)
{
    CString type, where;
    if (!CAccessGJSetupTable::Find(GetSetupDataSet(), IntToCString(legs), type, where)) return L"1";
    // One out of its form is named with its row, and hands on no text.
    return numbertext::HoldToForm(type.GetString(), numbertext::CodeForm::CombinedType, L"combinedType",
                                  where.GetString())
               ? type
               : CString();
}

CString CXDF_Biz::GetTableCell(const CString& text, int i, int j)
{
    CStringArray entries, pieces;
    QVCommon::Split(text, L";", entries);
    if (i < 0 || i >= entries.GetSize()) return CString();
    QVCommon::Split(entries.GetAt(i), L"$", pieces);
    if (j < 0 || j >= pieces.GetSize()) return CString();
    return pieces.GetAt(j);
}
