// The stirrup matrix and its cells: a stirrup text into cells, the flags the
// rule chains read, and a cell's script parameters and result row.
#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GJRegularExp.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"
#include "tavrin/QVCommon.h"

typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell GJCell;
typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrix Matrix;
typedef CPF_LIANG_GJRegularExp::Item Item;

namespace {

// The count and dense part of the first item of a text.
void TakeDensePart(GJCell* cell, const Item& item)
{
    cell->SetCount(item.count);
    cell->m_nKnownDenseCount = item.count;
    cell->m_nDenseSpacing = item.spacing;
    cell->m_nDenseLegs = item.legs;
    cell->m_nLegsType = item.legsType;
}

} // namespace

// ---- cell ----

void GJCell::CopyStirrupFields(CLIANG_GJMatrixCell* copy) const
{
    copy->CLIANG_MatrixCell::CopyFrom(*this);
    copy->m_nKnownDenseCount = m_nKnownDenseCount;
    copy->m_nKnownDenseCount2 = m_nKnownDenseCount2;
    copy->m_nDenseSpacing = m_nDenseSpacing;
    copy->m_nDenseSpacing2 = m_nDenseSpacing2;
    copy->m_nDenseLegs = m_nDenseLegs;
    copy->m_nSpacing = m_nSpacing;
    copy->m_nLegs2 = m_nLegs2;
    copy->m_nLegsType = GetLegsType();
    copy->m_strCantilever = m_strCantilever;
    copy->m_strVariableHeight = m_strVariableHeight;
    copy->m_strPlus = m_strPlus;
    copy->m_strSpacingType = m_strSpacingType;
    copy->m_nBothEndsCantilever = m_nBothEndsCantilever;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* GJCell::Clone()
{
    GJCell* copy = new GJCell;
    CopyStirrupFields(copy);
    return copy;
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell::Clone()
{
    CLIANG_QTGJMatrixCell* copy = new CLIANG_QTGJMatrixCell;
    CopyStirrupFields(copy);
    copy->m_strFigureParmsText = m_strFigureParmsText;
    copy->m_FigureParms = m_FigureParms;
    copy->m_strFormula = m_strFormula;
    copy->m_nFigureNumber = m_nFigureNumber;
    copy->m_nCountCoefficient = m_nCountCoefficient;
    return copy;
}

int GJCell::GetLegs() const
{
    return m_nDenseLegs != 0 ? m_nDenseLegs : m_nLegs2;
}

int GJCell::GetLegsType() const
{
    const int n = GetLegs(), k = m_nLegsType;
    if ((n == 4 || n == 5) && k >= 1 && k <= 2) return k;
    if (n == 6 && k >= 1 && k <= 3) return k;
    return 0;
}

int GJCell::GetLegsTypeOrCombined(CBizContext_PF_LIANG* context) const
{
    const int type = GetLegsType();
    return type != 0 ? type : context->GetCombinedType(GetLegs());
}

void GJCell::SetResultRow(CBizContext_PF_LIANG* context, CParms& parms)
{
    const bool additional = m_nAdditional != 0;
    const wchar_t* key = additional ? L"fjgj" : L"gj";
    const int category = additional ? 15 : 14;
    const wchar_t* label = additional ? L"%d.附加箍筋%2d" : L"%d.箍筋%2d";
    m_nAdditional = 0;

    const int span = GetSpan();
    const int n = context->GetWorkInt(key, span);
    context->SetWorkInt(key, span, n + 1);
    context->BuildIndexParms(span, category, n, parms);
    CString name;
    name.Format(label, context->GetSpanNo(span), n);
    SetResultParms(parms);
    parms.Add(L"GJLB", name, L"钢筋类别", CParm::TEXT);
}

void GJCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    QVCommon::BeginClock(21, L"");
    const int span = GetSpan();
    parms.Append(context->GetScriptParms());
    SetResultRow(context, parms);
    auto number = [&parms](const wchar_t* name, int value, const wchar_t* caption) {
        parms.Add(name, IntToCString(value), caption, CParm::NUMBER);
    };
    number(L"MGZ", context->GetMGZ(GetDiameter(), GetGrade()), L"锚固值");
    context->SetSpanParms(span, span, parms);

    const int legs = GetLegs();
    number(L"jmgs", m_nKnownDenseCount, L"加密根数");
    number(L"jmgs1", m_nKnownDenseCount, L"加密根数1");
    number(L"jmgs2", m_nKnownDenseCount2, L"加密根数2");
    number(L"jj", m_nDenseSpacing, L"间距");
    number(L"jmjj", m_nDenseSpacing, L"加密间距");
    number(L"jmjj1", m_nDenseSpacing, L"加密间距1");
    number(L"jmjj2", m_nDenseSpacing2, L"加密间距2");
    number(L"fjmjj", m_nSpacing, L"非加密间距");
    number(L"zs", legs, L"箍筋肢数");
    number(L"Nz", context->GetZJSL(span, legs), L"纵筋数量");
    number(L"lx", GetLegsTypeOrCombined(context), L"箍筋类型");
    const auto support = [&](const wchar_t* field) {
        return context->GetInteger(span, field);
    };
    number(L"ztype", support(CPfLiang::zzzType), L"左支座类型");
    number(L"ytype", support(CPfLiang::yzzType), L"左支座类型");
    number(L"Hbw", context->GetHb(span), L"悬挑端尾部梁高");
    number(L"Hbd", context->GetHbXT(span), L"悬挑端端部梁高");
    number(L"C1", context->GetYC(span), L"腋长");
    number(L"C2", context->GetYG(span), L"腋高");
    parms.Add(L"Lz", context->GetValue(span, L"KC"), L"跨长", CParm::NUMBER);
    number(L"zzk1", beam::CheckedSum(context->GetA1(span), context->GetA2(span)), L"左支座框");
    number(L"zzk2", beam::CheckedSum(context->GetA3(span), context->GetA4(span)), L"右支座框");
    parms.Add(L"D", context->GetSpanText(L"MaxDia", span), L"上下部钢筋直径最大值", CParm::NUMBER);

    // A template "ctjj" of -1 asks for the stirrup spacing inside the pile cap.
    if (parms.GetValue(L"ctjj") == L"-1") {
        const CString fjmjj = parms.GetValue(L"fjmjj");
        parms.Add(L"ctjj", fjmjj != L"0" ? fjmjj : parms.GetValue(L"jj"), L"承台内的箍筋间距", CParm::NUMBER);
    }
    AddAnchorageParms(parms, context);
    QVCommon::EndClock(21);
}

// ---- matrix ----

Matrix::CLIANG_GJMatrix(CBizContext_PF_LIANG* context, int otherStirrups)
    : CLIANG_Matrix(context), m_nOtherStirrups(otherStirrups)
{
}

Matrix::~CLIANG_GJMatrix()
{
    for (CLIANG_MatrixCell* cell : m_Cells) delete cell;
    m_Cells.RemoveAll();
}

GJCell* Matrix::NewCell()
{
    if (m_nOtherStirrups) return new CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell;
    return new GJCell;
}

void Matrix::AddItem(int row, int span, const CString& text)
{
    CellArray added;
    AddCells(row, span, text, added);
}

void Matrix::AddCells(int row, int span, const CString& text, CellArray& added)
{
    if (text.IsEmpty()) return;
    CPF_LIANG_GJRegularExp parser(m_pContext);
    switch (parser.GetPatternIndex(text)) {
    case CPF_LIANG_GJRegularExp::SpacingForm: {
        CStringArray items;
        SplitSpacings(text, items);
        AddSpacingCell(row, span, items, added);
        break;
    }
    case CPF_LIANG_GJRegularExp::PlusForm: {
        CStringArray parts;
        SplitPlus(text, parts);
        AddPlusCells(row, span, parts, added);
        break;
    }
    case CPF_LIANG_GJRegularExp::ThreeZoneForm: {
        CStringArray zones;
        SplitZones(text, zones);
        AddThreeZoneCell(row, span, zones, added);
        break;
    }
    case CPF_LIANG_GJRegularExp::CountForm:
        AddCountCell(row, span, text, added);
        break;
    default:
        break;
    }
}

GJCell* Matrix::AppendCell(int row, int span, const CString& grade, const CString& diameter, CellArray& added)
{
    GJCell* cell = NewCell();
    cell->SetText(grade + diameter);
    cell->ParseDiameter();
    cell->SetRow(row);
    cell->SetSpan(span);
    m_Cells.Add(cell);
    added.Add(cell);
    return cell;
}

void Matrix::SplitSpacings(const CString& text, CStringArray& items)
{
    CStringArray g;
    if (!CQvRegex::getValue(CPF_LIANG_GJRegularExp::kPatterns[CPF_LIANG_GJRegularExp::SpacingForm], text, g) ||
        g.GetSize() < 5)
        return;
    // Legs written only after the second spacing hold for the whole text.
    const CString legs1 = g[2].IsEmpty() ? g[4] : g[2];
    items.Add(g[0] + L"@" + g[1] + legs1);
    if (!g[3].IsEmpty()) items.Add(g[0] + L"@" + g[3] + g[4]);
}

void Matrix::AddSpacingCell(int row, int span, const CStringArray& items, CellArray& added)
{
    Item first, second;
    if (items.GetSize() < 1 || !CPF_LIANG_GJRegularExp::ParseItem(items[0], first)) return;
    GJCell* cell = AppendCell(row, span, first.grade, first.diameter, added);
    TakeDensePart(cell, first);
    if (items.GetSize() >= 2 && CPF_LIANG_GJRegularExp::ParseItem(items[1], second)) {
        cell->m_nSpacing = second.spacing;
        cell->m_nLegs2 = second.legs;
    }
    cell->m_strPlus = L"0";
}

void Matrix::SplitPlus(const CString& text, CStringArray& parts)
{
    CQvRegex::splitValue(L"\\+", text, parts);
}

void Matrix::AddPlusCells(int row, int span, const CStringArray& parts, CellArray& added)
{
    Item first, second;
    if (parts.GetSize() != 2 || !CPF_LIANG_GJRegularExp::ParseItem(parts[0], first) ||
        !CPF_LIANG_GJRegularExp::ParseItem(parts[1], second))
        return;
    GJCell* a = AppendCell(row, span, first.grade, first.diameter, added);
    TakeDensePart(a, first);
    a->m_strPlus = L"1";
    // The second item is the non-dense zone, of the legs written with it.
    GJCell* b = AppendCell(row, span, second.grade, second.diameter, added);
    b->SetCount(second.count);
    b->m_nKnownDenseCount = second.count;
    b->m_nSpacing = second.spacing;
    b->m_nDenseLegs = second.legs;
    b->m_nLegs2 = second.legs;
    b->m_nLegsType = second.legsType;
    b->m_strPlus = L"1";
}

void Matrix::SplitZones(const CString& text, CStringArray& zones)
{
    CQvRegex::splitValue(L"/", text, zones);
}

void Matrix::AddThreeZoneCell(int row, int span, const CStringArray& zones, CellArray& added)
{
    Item z1, z2, z3;
    if (zones.GetSize() != 3 || !CPF_LIANG_GJRegularExp::ParseItem(zones[0], z1) ||
        !CPF_LIANG_GJRegularExp::ParseItem(zones[1], z2) || !CPF_LIANG_GJRegularExp::ParseItem(zones[2], z3))
        return;
    GJCell* cell = AppendCell(row, span, z1.grade, z1.diameter, added);
    cell->m_nKnownDenseCount = z1.count;
    cell->m_nKnownDenseCount2 = z2.count;
    cell->m_nDenseSpacing = z1.spacing;
    cell->m_nDenseSpacing2 = z2.spacing;
    cell->m_nSpacing = z3.spacing;
    // The legs written at the end hold for the whole text, as in the spacing form.
    cell->m_nDenseLegs = z3.legs;
    cell->m_nLegs2 = z3.legs;
    cell->m_nLegsType = z3.legsType;
    cell->m_strPlus = L"0";
}

void Matrix::AddCountCell(int row, int span, const CString& text, CellArray& added)
{
    Item item;
    if (!CPF_LIANG_GJRegularExp::ParseCountItem(text, item)) return;
    GJCell* cell = AppendCell(row, span, item.grade, item.diameter, added);
    cell->SetCount(item.count);
    cell->m_strPlus = L"0";
}

void Matrix::SetCantileverFlags()
{
    for (int i = 0; i < GetSize(); ++i) {
        GJCell* cell = Cell(i);
        const int code = m_pContext->GetCantileverCode(cell->GetSpan());
        cell->m_strCantilever = code != 0 ? L"1" : L"0";
        if (code == 3) cell->m_nBothEndsCantilever = 1;
    }
}

void Matrix::SetVariableHeightFlags()
{
    for (int i = 0; i < GetSize(); ++i) {
        GJCell* cell = Cell(i);
        const int h = m_pContext->GetHbXT(cell->GetSpan());
        cell->m_strVariableHeight = h != 0 && h != -1 ? L"1" : L"0";
    }
}

void Matrix::SetSpacingTypes()
{
    for (int i = 0; i < GetSize(); ++i) {
        GJCell* cell = Cell(i);
        if (cell->m_nDenseSpacing != 0)
            cell->m_strSpacingType = cell->m_nSpacing != 0 ? L"2" : L"0";
        else if (cell->m_nSpacing != 0)
            cell->m_strSpacingType = L"1";
    }
}
