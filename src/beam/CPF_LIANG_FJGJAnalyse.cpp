#include "beam/CPF_LIANG_FJGJAnalyse.h"

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_FJGJRegularExp.h"
#include "beam/CPF_LIANG_GJRules.h"
#include "common/BarTextParts.h"
#include "common/FirstMatch.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"

typedef CPF_LIANG_FJGJAnalyse::CLIANG_FJGJMatrixCell FJCell;
typedef CPF_LIANG_FJGJAnalyse::CLIANG_FJGJMatrix FJMatrix;

namespace {

// The groups of pieces: the first group whose flags hold and of whose pieces
// at least one applies runs all of its applying pieces.
struct PieceGroup
{
    const wchar_t* cantilever;
    const wchar_t* variableHeight; // null: any
    gjrules::PieceFolder folder;
};

const PieceGroup kGroups[] = {
    {L"1", L"1", gjrules::VariableHeightPieces},
    {L"1", L"0", gjrules::FramePieces},
    {L"0", nullptr, gjrules::FramePieces},
};

const wchar_t* const kCountScript = L"梁\\附加箍筋根数.js";

} // namespace

// ---- cell ----

FJCell::CLIANG_FJGJMatrixCell() : CAuxCell(AdditionalStirrups) {}

int FJCell::GetLegsType() const
{
    const int n = m_nLegs, k = m_nLegsType;
    if ((n == 4 || n == 5) && k >= 1 && k <= 2) return k;
    if (n == 6 && k >= 1 && k <= 3) return k;
    return 0;
}

int FJCell::GetLegsTypeOrCombined(CBizContext_PF_LIANG* context) const
{
    const int type = GetLegsType();
    return type != 0 ? type : context->GetCombinedType(m_nLegs);
}

CPF_LIANG_Analyse::CLIANG_MatrixCell* FJCell::Clone()
{
    FJCell* copy = new FJCell;
    copy->CopyFrom(*this);
    return copy;
}

FJCell* FJCell::CopyFrom(const CLIANG_FJGJMatrixCell& other)
{
    CLIANG_MatrixCell::CopyFrom(other);
    m_nLegs = other.m_nLegs;
    m_nLegsType = other.GetLegsType();
    return this;
}

void FJCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    BuildFrameParms(context, parms);
    const int span = GetSpan();
    auto number = [&parms](const wchar_t* name, int value, const wchar_t* caption) {
        parms.Add(name, IntToCString(value), caption, CParm::NUMBER);
    };
    number(L"zs", m_nLegs, L"箍筋肢数");
    number(L"Nz", context->GetZJSL(span, m_nLegs), L"纵筋数量");
    number(L"lx", GetLegsTypeOrCombined(context), L"箍筋类型");
    number(L"Hbw", context->GetHb(span), L"悬挑端尾部梁高");
    number(L"Hbd", context->GetHbXT(span), L"悬挑端端部梁高");
    number(L"C1", context->GetYC(span), L"腋长");
    number(L"C2", context->GetYG(span), L"腋高");
    parms.Add(L"Lz", context->GetValue(span, L"KC"), L"跨长", CParm::NUMBER);
    parms.Add(L"D", context->GetSpanText(L"MaxDia", span), L"上下部钢筋直径最大值", CParm::NUMBER);
    AddAnchorageParms(parms, context);
}

// ---- matrix ----

FJCell* FJMatrix::AddCell(int row, int span, const CString& item)
{
    static const CString kBarItem = L"(\\d+)?([A-G]\\d+(?>\\.\\d+)?)(?>\\((\\d+)(?>-(\\d))?\\))?";
    static const CString kCount = L"(\\d+)";
    CStringArray groups;
    CString count, text = L"A", legs, legsType;
    if (CQvRegex::getValue(kBarItem, item, groups) && groups.GetSize() >= 4) {
        count = groups[0];
        text = groups[1];
        legs = groups[2];
        legsType = groups[3];
    } else if (CQvRegex::getValue(kCount, item, groups) && groups.GetSize() >= 1) {
        count = groups[0];
    } else {
        return nullptr;
    }
    const int n = count.IsEmpty() ? 1 : numbertext::Integer(count);
    // "0" places no stirrup: a cell of it would still run every piece.
    if (n <= 0) return nullptr;
    FJCell* cell = new FJCell;
    cell->SetRow(row);
    cell->SetSpan(span);
    cell->SetCount(n);
    cell->SetText(text);
    cell->ParseDiameter();
    cell->m_nLegs = legs.IsEmpty() ? 2 : numbertext::Integer(legs);
    if (!legsType.IsEmpty()) cell->m_nLegsType = numbertext::Integer(legsType);
    m_Cells.Add(cell);
    return cell;
}

void FJMatrix::SetCantileverFlags()
{
    for (int i = 0; i < GetSize(); ++i)
        Cell(i)->m_strCantilever = m_pContext->GetCantileverCode(Cell(i)->GetSpan()) != 0 ? L"1" : L"0";
}

void FJMatrix::SetVariableHeightFlags()
{
    for (int i = 0; i < GetSize(); ++i) {
        const int end = m_pContext->GetHbXT(Cell(i)->GetSpan());
        Cell(i)->m_strVariableHeight = end != 0 && end != -1 ? L"1" : L"0";
    }
}

void FJMatrix::CompleteFromStirrups()
{
    for (int i = 0; i < GetSize(); ++i) {
        FJCell* cell = Cell(i);
        if (!cell->GetText().IsEmpty() && cell->GetDiameter() != 0) continue;
        CString bar, spacing, legs;
        ParseStirrupText(m_pContext->GetValue(cell->GetSpan(), L"kj"), bar, spacing, legs);
        cell->SetText(bar);
        cell->ParseDiameter();
        cell->m_nLegs = numbertext::Integer(legs);
    }
}

void FJMatrix::ParseStirrupText(const CString& text, CString& bar, CString& spacing, CString& legs)
{
    // Each form: its pattern and the groups of bar, spacing and legs, a
    // later group taking the place of an earlier one where it took part.
    static const struct
    {
        const wchar_t* pattern;
        int bar, spacing, spacingElse, legs, legsElse;
    } kForms[] = {
        {L"(?>\\d+)?([A-G]\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)(?>\\((\\d+)\\))?(?>/(\\d+)(?>\\((\\d+)\\))?)?", 1, 4, 2, 5, 3},
        {L"([A-G]\\d+(?>\\.\\d+)?)(?>-|@)(?>\\d+)\\((?>\\d+)\\)\\+[A-G](?>\\d+(?>\\.\\d+)?)(?>-|@)(\\d+)\\((\\d+)\\)", 1, 2,
         2, 3, 3},
        {L"(\\d+([A-G]\\d+(?>\\.\\d+)?)(?>-|@)\\d+/\\d+\\2(?>-|@)\\d+/\\2(?>-|@)(\\d+))(?>\\((\\d+)\\))?", 2, 3, 3, 4, 4},
    };
    bar = L"A";
    spacing = L"200";
    legs = L"2";
    CStringArray g;
    for (const auto& form : kForms) {
        // Whole text: a search would let the first form take a piece of the
        // other two, and their legs with it.
        if (!CQvRegex::checkValue(form.pattern, text) || !CQvRegex::getValue(form.pattern, text, g)) continue;
        auto group = [&g](int first, int second) {
            const CString& a = g[first - 1];
            return a.IsEmpty() ? g[second - 1] : a;
        };
        bar = g[form.bar - 1];
        spacing = group(form.spacing, form.spacingElse);
        legs = group(form.legs, form.legsElse);
        if (legs.IsEmpty()) legs = L"2";
        return;
    }
}

// ---- analysis ----

int CPF_LIANG_FJGJAnalyse::CheckNotation(CBizContext_PF_LIANG* context)
{
    CPF_LIANG_FJGJRegularExp parser(context);
    return CheckSpans(context, parser, L"第%d跨，负加箍筋格式不正确");
}

int CPF_LIANG_FJGJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_FJGJMatrix matrix(context);
    CPF_LIANG_FJGJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        CStringArray items;
        parser.GetItems(span, items);
        for (const CString& item : items) matrix.AddCell(0, span, item);
        NameLegTypes(span, L"cljj", items);
    }
    return Run(context, matrix);
}

void CPF_LIANG_FJGJAnalyse::NameLegTypes(int span, const CString& field, const CStringArray& items)
{
    // A leg type the legs do not come in gives way to the settings' type.
    for (const CString& item : items) {
        const CString type = beam::UnreadLegType(item);
        if (!type.IsEmpty())
            CFieldCheck::NameUnread(CFieldCheck::kInput, span + 1, field, item,
                                    {tavrin::NotRead(L"the leg type " + type, L"its legs come in no such kind")});
    }
}

int CPF_LIANG_FJGJAnalyse::CalculateGraphic(CBizContext_PF_LIANG* context)
{
    if (!CheckNotation(context)) return 0;
    CLIANG_FJGJMatrix matrix(context);
    CPF_LIANG_FJGJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        const CString text = context->GetValue(span, CPfLiang::cljj2);
        CStringArray items;
        if (!text.IsEmpty() && !parser.SplitItems(text, items)) {
            // The drawn stirrups would vanish without a word.
            CString message;
            message = RowMessage(L"第%d跨，图形附加箍筋格式不正确，未计算", span);
            SetErrorInfo(message);
            continue;
        }
        for (const CString& item : items) matrix.AddCell(0, span, item);
        NameLegTypes(span, CPfLiang::cljj2, items);
    }
    return Run(context, matrix);
}

int CPF_LIANG_FJGJAnalyse::Run(CBizContext_PF_LIANG* context, CLIANG_FJGJMatrix& matrix)
{
    if (matrix.GetSize() == 0) return 1;
    matrix.SetCantileverFlags();
    matrix.SetVariableHeightFlags();
    matrix.CompleteFromStirrups();
    for (int i = 0; i < matrix.GetSize(); ++i) {
        CLIANG_FJGJMatrixCell* cell = matrix.Cell(i);
        if (cell->GetDiameter() == 0) {
            // A count alone in a span whose stirrups give no bar would be
            // weighed as a bar of no diameter.
            CString message;
            message = RowMessage(L"第%d跨，附加箍筋只有根数，本跨箍筋没有钢筋可取，未计算", cell->GetSpan());
            SetErrorInfo(message);
            continue;
        }
        RunCell(context, cell);
    }
    return 1;
}

void CPF_LIANG_FJGJAnalyse::RunCell(CBizContext_PF_LIANG* context, CLIANG_FJGJMatrixCell* cell)
{
    const int n = cell->m_nLegs;
    const int k = cell->GetLegsTypeOrCombined(context);
    CParms parms; // one list for every run of the cell; each run appends its own values
    tavrin::FirstMatch(kGroups, [&](const PieceGroup& group) {
        if (cell->m_strCantilever != group.cantilever) return false;
        if (group.variableHeight && cell->m_strVariableHeight != group.variableHeight) return false;
        // Every leg piece that applies, each its own row.
        int count = 0;
        for (const gjrules::PieceRule& piece : gjrules::kPieces) {
            if (!piece.applies(n, k)) continue;
            cell->BuildParms(context, parms);
            context->ImpMacro(kCountScript + gjrules::PieceScript(group.folder, piece.piece), parms);
            ++count;
        }
        return count > 0;
    });
}
