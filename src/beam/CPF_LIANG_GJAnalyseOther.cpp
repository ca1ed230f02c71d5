// The other-stirrup pass: the rows each span lists in "qtgjcontent", every item
// of a row one other-stirrup cell with the row's figure, parameters, length
// formula and count coefficient; each cell runs a count script of the beam
// type's stirrup rules and the shared weight script.
#include <climits>
#include <cmath>
#include <memory>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GJRegularExp.h"
#include "beam/CPF_LIANG_GJRules.h"
#include "common/FirstMatch.h"
#include "common/NestedText.h"
#include "common/OtherStirrupText.h"
#include "frame/CFieldCheck.h"
#include "platform/base/CParms.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CPfLiang.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/steel/DataSetFun.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"

typedef CPF_LIANG_GJAnalyse GJ;
typedef CPF_LIANG_GJAnalyse::CLIANG_GJMatrixCell GJCell;
typedef CPF_LIANG_GJAnalyse::CLIANG_QTGJMatrixCell QTCell;

namespace {

const wchar_t* const kWeightScript = L"柱\\箍筋\\其他箍筋总重.js";

// ---- count rules of other stirrups (beam types other than 131 and 144) ----

enum Count { AnyCount, Zero, Given };

struct OtherStirrupRule
{
    const wchar_t* cf; // cantilever flag
    const wchar_t* pf; // "+"-form flag; null any
    const wchar_t* st; // spacing type; null any
    Count n1;          // known dense count
    Count n2;          // known count of the second dense zone
    const wchar_t* script; // count script with the weight script after it
};

#define COUNT L"梁\\框架梁\\箍筋\\根数\\"
#define WEIGHT L"|柱\\箍筋\\其他箍筋总重.js"
const OtherStirrupRule kOtherStirrupRules[] = {
    {L"1", nullptr, nullptr, AnyCount, AnyCount, COUNT L"悬挑端根数.js" WEIGHT},
    {L"0", L"0", L"0", AnyCount, AnyCount, COUNT L"非悬挑端单个间距根数.js" WEIGHT},
    {L"0", L"0", L"2", Zero, AnyCount, COUNT L"非悬挑端根数.js" WEIGHT},
    {L"0", L"0", L"2", Given, Zero, COUNT L"加密根数已知非悬挑端根数1.js" WEIGHT},
    {L"0", L"0", L"2", Given, Given, COUNT L"加密根数已知非悬挑端根数2.js" WEIGHT},
    {L"0", L"1", L"0", AnyCount, AnyCount, COUNT L"加密根数.js" WEIGHT},
    {L"0", L"1", L"1", AnyCount, AnyCount, COUNT L"非加密根数.js" WEIGHT},
};
#undef COUNT
#undef WEIGHT

bool TextIs(const wchar_t* want, const CString& have)
{
    return !want || have == want;
}

bool CountIs(Count want, int have)
{
    return want == AnyCount || (want == Zero ? have == 0 : have > 0);
}

// A data set of figure-parameter rows.
void InitFigureParmRows(NDataModelDataSet& rows)
{
    rows.AddField(L"parmName", NDataModelDataSet::FT_WSTRING);
    rows.AddField(L"ParmValue", NDataModelDataSet::FT_WSTRING);
}

} // namespace

// ---- cell ----

void QTCell::SetResultRow(CBizContext_PF_LIANG* context, CParms& parms)
{
    const int s = m_nSequence;
    const int span = GetSpan();
    context->SetWorkInt(CPfLiang::qtgj, span, s + 1);
    context->BuildIndexParms(span, 17, s, parms);
    CString name;
    name.Format(L"%d.其它钢筋%2d", context->GetSpanNo(span), s);
    name = QVCommon::GetGjName(name, m_nFigureNumber);
    SetResultParms(parms);
    parms.Add(L"GJLB", name, L"钢筋类别", CParm::TEXT);
}

CString QTCell::GetHookText(CBizContext_PF_LIANG* context)
{
    const int hooks = (m_nFigureNumber / 100) % 10;
    if (hooks == 0) return L"0";
    CParms* component = context->GetParms();
    if (!component) return L"0";
    const int kz = numbertext::Integer(component->GetValue(L"KZDJ"), L"KZDJ");
    const int i = numbertext::Integer(component->GetValue(L"kwgjd"), L"kwgjd");
    CStringArray list;
    QVCommon::Split(component->GetValue(L"GJWG"), L"|", list);
    const long long index = kz != 0 ? i - 1LL : i + 3LL;
    if (index < 0 || index >= list.GetSize()) return L"0";
    CString text;
    text.Format(L"%d*%s*d", hooks, list[index]);
    return text;
}

void QTCell::BuildParms(CBizContext_PF_LIANG* context, CParms& parms)
{
    GJCell::BuildParms(context, parms);
    if (context->GetComType() == 113)
        if (const CParm* z = parms.GetParm(L"kzjmcdz")) {
            CParm copy = *z;
            copy.SetParmName(L"kjjmcd");
            parms.Add(copy);
        }
    parms.Append(m_FigureParms);
    if (CParm* wg = parms.GetParm(L"wg")) {
        wg->SetParmValue(GetHookText(context));
        parms.MoveParmToLast(L"wg");
    }
    const CString figure = IntToCString(m_nFigureNumber);
    auto set = [&parms](const wchar_t* name, const CString& value, int type) {
        // The weight script reads them: a template without them still hands them on.
        if (!parms.SetValue(name, value)) parms.Add(name, value, CString(), type);
    };
    set(L"cd", m_strFormula, CParm::NUMBER);
    set(L"gjth", figure, CParm::NUMBER);
    set(L"expression", m_strFormula, CParm::TEXT);
    parms.Add(L"GJCOEF", IntToCString(m_nCountCoefficient), CString(), CParm::NUMBER);
    AddAnchorageParms(parms, context);
}

// ---- matrix ----

void GJ::CLIANG_GJMatrix::PrepareOtherStirrupFormulas(CStringArray& failed)
{
    for (int i = 0; i < GetSize();) {
        QTCell* cell = static_cast<QTCell*>(m_Cells[i]);
        NDataModelDataSet rows;
        InitFigureParmRows(rows);
        if (!cell->m_strFigureParmsText.IsEmpty() && !rows.LoadDataSetXMLBuf(cell->m_strFigureParmsText, 0)) {
            const CString message = CAnalyse::RowMessage(L"第%d跨，其它钢筋第%d项的图形参数JTParms格式不正确，未计算",
                                                         cell->GetSpan(), cell->m_nSequence);
            failed.Add(message);
            delete cell;
            m_Cells.RemoveAt(i);
            continue;
        }
        cell->m_FigureParms.RemoveAll();
        DataSetFun::GetGrighParmsFromDataset(&rows, cell->m_FigureParms);
        for (int p = 0; p < cell->m_FigureParms.GetSize(); ++p) cell->m_FigureParms.GetAt(p)->SetType(CParm::NUMBER);

        CString formula = QVCommon::NormalizeFormula(cell->m_strFormula);
        for (int r = 1, n = rows.GetRowCount(); r <= n; ++r) {
            const CString name = rows.GetAsString(L"parmName", r);
            // A number in its one text ("+610" is 610, not a compound "(+610)"),
            // a formula in the engine's reading.
            const CString value = QVCommon::PutFigureValue(formula, name, rows.GetAsString(L"ParmValue", r));
            m_pContext->SetScriptParm(name, value, CString(), CParm::NUMBER);
        }
        cell->m_strFormula = formula;
        ++i;
    }
}

// ---- pass ----

int GJ::CalculateOtherStirrups(CBizContext_PF_LIANG* context)
{
    CLIANG_GJMatrix matrix(context, 1);
    CPF_LIANG_GJRegularExp parser(context);
    for (int span = 0, n = context->GetRowCount(); span < n; ++span) {
        const CString content = context->GetValue(span, CPfLiang::qtgjcontent);
        // "0" is what a project without the column reads: no rows; so are blanks alone.
        CString held(content);
        if (held.Trim().IsEmpty() || held == L"0") continue;
        std::unique_ptr<NDataModelDataSet> rows(CQvSpecialDataSet::GetQTGJDataSet());
        // The coefficient once more as text, to tell a number from anything else.
        NDataModelDataSet coefficients;
        coefficients.AddField(L"xl", NDataModelDataSet::FT_WSTRING);
        CString message;
        if (!rows->LoadDataSetXMLBuf(content, 0) || !coefficients.LoadDataSetXMLBuf(content, 0)) {
            message = RowMessage(L"第%d跨，其它钢筋qtgjcontent格式不正确，未计算", span);
            SetErrorInfo(message);
            continue;
        }
        int sequence = 1;
        for (int r = 1, m = rows->GetRowCount(); r <= m; ++r) {
            const int figure = rows->GetAsInteger(L"th", r);
            const CString parmsText = rows->GetAsString(L"JTParms", r);
            const CString formula = rows->GetAsString(L"JTFormula", r);
            const int coefficient = rows->GetAsInteger(L"xl", r);
            // Read as the number reader reads it ("+1", "1e0" and " 1 " are 1),
            // as the integer field above holds it: one that is no whole number
            // there is named with its text.
            const CString written = coefficients.GetAsString(L"xl", r);
            double read = 0;
            const bool number = qvcommon::ReadDecimal(written, read) && std::isfinite(read);
            if (!number || read != std::floor(read) || std::fabs(read) > INT_MAX) {
                message = RowMessage(number ? L"第%d跨，其它钢筋第%d行的系数xl不是整数" : L"第%d跨，其它钢筋第%d行的系数xl不是数字",
                                     span, r);
                SetErrorInfo(message, tavrin::NestedChecked(tavrin::NestedField(CPfLiang::qtgjcontent, r, L"xl"), written, false),
                             span);
            }
            const CString text = rows->GetAsString(L"gj", r);
            CStringArray items;
            if (!ReadOtherStirrupText(context, parser, span, r, text, figure != 0 && coefficient != 0, items)) continue;
            for (const CString& item : items) {
                CellArray added;
                matrix.AddCells(0, span, item, added);
                for (CLIANG_MatrixCell* c : added) {
                    QTCell* cell = static_cast<QTCell*>(c);
                    cell->m_nFigureNumber = figure;
                    cell->m_strFigureParmsText = parmsText;
                    cell->m_strFormula = formula;
                    cell->m_nCountCoefficient = coefficient;
                    cell->m_nSequence = sequence++;
                }
            }
        }
    }
    if (matrix.GetSize() == 0) return 1;
    CStringArray failed;
    matrix.PrepareOtherStirrupFormulas(failed);
    for (const CString& message : failed) SetErrorInfo(message);
    matrix.SetCantileverFlags();
    matrix.SetVariableHeightFlags();
    matrix.SetSpacingTypes();
    for (int i = 0; i < matrix.GetSize(); ++i) RunOtherStirrupCell(context, static_cast<QTCell*>(matrix.Cell(i)));
    return 1;
}

int GJ::ReadOtherStirrupText(CBizContext_PF_LIANG* context, const CPF_LIANG_GJRegularExp& parser, int span, int row, const CString& text,
                             bool figured, CStringArray& items)
{
    const CString held = tavrin::PlaneText(text);
    if (held.IsEmpty() && figured)
        SetErrorInfo(CFieldCheck::kEmpty,
                     tavrin::NestedChecked(tavrin::NestedField(CPfLiang::qtgjcontent, row, L"gj"), text, false), span);
    if (held.IsEmpty() || held == L"0") return 0;
    tavrin::PlusParts(held, items);
    const CRegularExp::Checked where =
        tavrin::NestedChecked(tavrin::NestedField(CPfLiang::qtgjcontent, row, L"gj"), text, false);
    for (const CString& item : items) {
        const int form = parser.GetPatternIndex(item);
        // The weight script takes a written count as it is: "4.5C8" is no count.
        if (form != -1 && !(form == CPF_LIANG_GJRegularExp::CountForm && item.Find(L'.') >= 0 &&
                            item.Find(L'.') < item.FindOneOf(L"ABCDEFG"))) {
            // What the cells hand no rule is named; the text calculates as read.
            CFieldCheck::NameUnread(where, span, UnreadParts(context, span, item, 1));
            continue;
        } else {
            SetErrorInfo(RowMessage(L"第%d跨，其它钢筋%s格式不正确，未计算", span, item.GetString()), where, span);
        }
        items.RemoveAll();
        return 0;
    }
    return 1;
}

void GJ::RunOtherStirrupCell(CBizContext_PF_LIANG* context, CLIANG_QTGJMatrixCell* cell)
{
    CParms parms;
    cell->BuildParms(context, parms);
    tavrin::AddFigureHookClass(parms, cell->m_nFigureNumber);

    CString script;
    const CParm* jj = parms.GetParm(L"jj");
    if (cell->GetCount() != 0 && (!jj || jj->GetParmValue() == L"0")) {
        // A count without spacing: nothing to count, only to weigh.
        parms.SetValue(L"GJSL", IntToCString(cell->GetCount()));
        script = kWeightScript;
    } else {
        switch (context->GetComType()) {
        case 131:
            // A rule-less foundation main beam still weighs its written stirrups.
            script = ChooseOtherStirrupCountScript131(context, cell, script) ? script + L"|" + kWeightScript
                                                                           : CString(kWeightScript);
            break;
        case 144:
            script = ChooseOtherStirrupCountScript144(context, cell, script) ? script + L"|" + kWeightScript
                                                                           : CString(kWeightScript);
            break;
        default:
            ChooseOtherStirrupCountScript(context, cell, script);
            break;
        }
    }
    parms.Add(L"DJXS", L"1", L"搭接形式", CParm::NUMBER);
    parms.SetValue(L"gsms", L"自定义长度");
    if (parms.GetParm(L"DJ")) parms.SetValue(L"DJ", CGetTZSheet::GetDJZ(parms));

    CString e = parms.GetValue(L"expression");
    tavrin::SubstituteLapSymbols(e, parms);
    parms.Add(L"expression", e, CString(), CParm::TEXT);

    if (context->GetComType() == 144) AddPileCapParms(cell, context, parms);
    // No count rule takes the cell: nothing is run, as in the other chains.
    if (script.IsEmpty()) return;
    context->ImpMacro(script, parms);
}

// ---- count-script choosers ----

int GJ::ChooseOtherStirrupCountScript(CBizContext_PF_LIANG*, CLIANG_GJMatrixCell* cell, CString& script)
{
    const OtherStirrupRule* rule = tavrin::FirstMatch(kOtherStirrupRules, [cell](const OtherStirrupRule& r) {
        return TextIs(r.cf, cell->m_strCantilever) && TextIs(r.pf, cell->m_strPlus) &&
               TextIs(r.st, cell->m_strSpacingType) && CountIs(r.n1, cell->m_nKnownDenseCount) &&
               CountIs(r.n2, cell->m_nKnownDenseCount2);
    });
    script = rule ? CString(rule->script) : CString();
    return rule ? 1 : 0;
}

// Foundation main beams count their other stirrups with the rows of their own
// stirrup chains (with or without a haunch): the count script alone.
int GJ::ChooseOtherStirrupCountScript131(CBizContext_PF_LIANG* context, CLIANG_GJMatrixCell* cell, CString& script)
{
    const gjrules::CellFacts facts = gjrules::GetCellFacts(context, cell);
    const gjrules::StirrupRule* rule =
        gjrules::FirstRule(facts.h == 0 ? gjrules::MainChain : gjrules::MainHaunchChain, facts);
    script = rule ? CString(rule->count) : CString();
    return rule ? 1 : 0;
}
