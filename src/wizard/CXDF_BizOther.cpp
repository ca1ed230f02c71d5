// Other bars (其它钢筋): free bars the user adds by figure, bar text, figure
// dimensions, length formula and count, from an XML text or the input rows.
#include <climits>
#include <cmath>
#include <memory>

#include "common/BarTextParts.h"
#include "common/CheckedInt.h"
#include "common/NestedText.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/qvcommon.h"
#include "frame/CFieldCheck.h"
#include "platform/steel/CQvSpecialDataSet.h"
#include "platform/steel/DataSetFun.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

// The piece must be this notation whole: a count, a bar, a spacing after
// its separator ("C8@" is a slip, not "C8"). The figure gives the bar its
// shape, and no rule reads legs or a second spacing: a piece with them is
// reported with what would be left unread, never read without them.
const wchar_t kOtherBar[] = L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>@|\\s*-)(\\d+))?";

// What the two sources of other bars do differently.
struct OtherBarRules
{
    bool moveFigureParms;   // each figure parameter moves to the end of the list
    bool expressionIsFormula;
    bool fullReplacements;  // "LaE" and "LlE" replaced too
    bool addExpression;     // a further expression parameter, rather than the existing one changed
};

const OtherBarRules kFromXml = {true, true, true, true};
const OtherBarRules kFromInput = {false, false, false, false};

void SetOrAdd(CParms& parms, const CString& name, const CString& value, int type)
{
    if (!parms.SetValue(name, value)) parms.Add(name, value, L"", type);
}

// The figure's dimensions of row i, as numbers, put into its length formula:
// the formula with them, the list with them and with the bar's length.
CString PutFigure(CParms& list, NDataModelDataSet* rows, int i, const OtherBarRules& rules)
{
    NDataModelDataSet figure;
    figure.AddField(L"parmName", 15, 0);
    figure.AddField(L"ParmValue", 15, 0);
    CParms figureParms;
    const CString jtParms = rows->GetAsString(L"JTParms", i);
    if (!jtParms.IsEmpty() && figure.LoadDataSetXMLBuf(jtParms, 0))
        DataSetFun::GetGrighParmsFromDataset(&figure, figureParms);
    for (CParm* p : figureParms) p->SetType(2);
    list.Append(figureParms);
    CString formula = QVCommon::NormalizeFormula(rows->GetAsString(L"JTFormula", i));
    for (const CParm* p : figureParms) {
        QVCommon::PutFigureValue(formula, p->GetParmName(), p->GetParmValue());
        if (rules.moveFigureParms) list.MoveParmToLast(p->GetParmName());
    }
    if (rules.expressionIsFormula) SetOrAdd(list, L"expression", formula, 1);
    SetOrAdd(list, L"cd", formula, 2);
    SetOrAdd(list, L"gsms", L"自定义长度", 1);
    return formula;
}

// The displayed expression, with the settings written out.
void PutExpression(CParms& list, const CString& formula, const CString& lap, bool fromInput,
                   const OtherBarRules& rules)
{
    CString e;
    if (fromInput) {
        e = formula;
        if (e.Find(L'+') >= 0 && e.Find(L'(') < 0) e = L"(" + e + L")";
    } else {
        e = list.GetValue(L"expression");
    }
    qvcommon::ReplaceWholeName(e, L"bhc", list.GetValue(L"bhc"));
    if (rules.fullReplacements) {
        qvcommon::ReplaceWholeName(e, L"LaE", list.GetValue(L"MGZ"));
        qvcommon::ReplaceWholeName(e, L"LlE", CGetTZSheet::GetDJZ(list));
    }
    qvcommon::ReplaceWholeName(e, L"La", list.GetValue(L"MGZ"));
    qvcommon::ReplaceWholeName(e, L"Ll", lap);
    qvcommon::ReplaceWholeName(e, L"d", list.GetValue(L"d"));
    if (rules.addExpression)
        list.Add(L"expression", e, L"", 1);
    else
        SetOrAdd(list, L"expression", e, 1);
}

// The piece's place among the rows (piece j of row i, the k-th bar run) and
// its name: what its rows are ordered and named by.
CString PutIndexAndName(CParms& list, int floorId, int i, int j, int k)
{
    const long long index0 = (static_cast<long long>(floorId) + 1) * 10000 + 900 + 10LL * i + j;
    list.Add(L"INDEX1", 9, L"钢筋类别索引", 1);
    list.Add(L"INDEX2", floorId == INT_MAX ? INT_MAX : floorId + 1, L"跨号/层号索引", 1);
    list.Add(L"INDEX0", index0 > INT_MAX ? INT_MAX : static_cast<int>(index0), L"序号", 1);
    CString plain;
    plain.Format(L"其它钢筋.%d", k);
    const CString name = QVCommon::GetGjName(plain, list.GetValue(L"gjth"));
    SetOrAdd(list, L"GJLB", name, 1);
    return name;
}


} // namespace

int CXDF_Biz::ParseOtherBarSpec(const CString& text, CParms& parms)
{
    CQvWhat g;
    if (!CXDF_RegularExp::ReadWhole(kOtherBar, text, g) || g.size() < 5) return 0;
    parms.Add(L"GJSL", g[1].IsEmpty() ? CString(L"0") : g[1], L"", 2);
    parms.Add(L"JB", g[2], L"", 1);
    parms.Add(L"d", g[3], L"", 2);
    parms.Add(L"jj", g[4], L"", 2);
    return 1;
}

int CXDF_Biz::CalcOtherRebar(const CString& xml, const CString& script, const CString&)
{
    if (xml.IsEmpty()) return 0;
    std::unique_ptr<NDataModelDataSet> rows(CQvSpecialDataSet::GetQTGJDataSet());
    if (!rows || !rows->LoadDataSetXMLBuf(xml, 0) || rows->GetRowCount() == 0) return 0;
    return RunOtherRows(rows.get(), script, xml);
}

int CXDF_Biz::CalcCountedOtherRebar(const CString& xml)
{
    if (xml.IsEmpty()) return 0;
    std::unique_ptr<NDataModelDataSet> rows(CQvSpecialDataSet::GetQTGJDataSet());
    if (!rows || !rows->LoadDataSetXMLBuf(xml, 0) || rows->GetRowCount() == 0) return 0;
    // The row's figure gives the shape and its "xl" the count; a piece's own
    // count and spacing reach the rule too (GJSL, jj), as every other bar's.
    return RunOtherRows(rows.get(), kCountedOtherBarScript, xml);
}

int CXDF_Biz::CalcInputOtherRebar(const CString& script, const CString&)
{
    if (!m_pInputDataSet || m_pInputDataSet->GetRowCount() == 0) return 0;
    return RunOtherRows(m_pInputDataSet, script, CString());
}

int CXDF_Biz::RunOtherRows(NDataModelDataSet* rows, const CString& script, const CString& xml)
{
    const bool fromInput = xml.IsEmpty();
    const OtherBarRules& rules = fromInput ? kFromInput : kFromXml;
    const int floorId = m_pDataAccess ? m_pDataAccess->GetFloorId() : 0;
    int k = 0;
    for (int i = 1, n = rows->GetRowCount(); i <= n; ++i) {
        KeepWorkParmsShort();
        CParms list(m_parms);
        // The row's figure and count, read whole and named by their row where they are none.
        auto integer = [&](const wchar_t* field) {
            CString where;
            if (fromInput)
                where.Format(L"input row %d, %s", i, field);
            else
                where = tavrin::NestedField(L"qtgj", i, field);
            return numbertext::Integer(rows->GetAsString(field, i), where);
        };
        const int th = integer(L"th");
        const CString gj = rows->GetAsString(L"gj", i);
        // A row with a figure and a count means a bar: without its text it would vanish.
        if (tavrin::EmptyBarOfRow(gj, rows->GetAsString(L"th", i), rows->GetAsString(L"xl", i))) {
            ReportOtherBar(xml, i, gj, tavrin::kEmptyBarOfRow);
            continue;
        }
        CStringArray pieces;
        if (!SplitPlus(gj, pieces) && HoldsBar(gj)) ReportOtherBar(xml, i, gj, UnreadBarMessage(kOtherBar, gj));
        for (int j = 0, m = static_cast<int>(pieces.GetSize()); j < m; ++j) {
            // A piece no bar form reads would run with the bar of the piece before
            // it: it runs nothing, and unless it holds no bar ("", "0") it is reported.
            // Read as every wizard and drawn bar text is: "c8" is "C8".
            const CString written = pieces.GetAt(j);
            CString piece(written);
            piece.MakeUpper();
            if (!ParseOtherBarSpec(piece, list)) {
                if (HoldsBar(written)) ReportOtherBar(xml, i, written, UnreadBarMessage(kOtherBar, written));
                continue;
            }
            SetOrAdd(list, L"gjth", IntToCString(th), 2);
            SetOrAdd(list, L"gs", IntToCString(integer(L"xl")), 2);

            const CString formula = PutFigure(list, rows, i, rules);
            if (m_pDataAccess)
                m_pDataAccess->DeriveFromTable(L"cd", formula, fromInput ? i : 0,
                                               fromInput ? CString(L"JTFormula")
                                                         : tavrin::NestedField(L"qtgj", i, L"JTFormula"),
                                               rows->GetAsString(L"JTFormula", i));

            if (CParm* djxs = list.GetParm(L"DJXS")) {
                const CString form = LookupLapForm(list.GetValue(L"d"));
                if (QVCommon::IsNumeric(form)) djxs->SetParmValue(form);
            }
            list.Add(L"MGZ", IntToCString(tavrin::CheckedInt(CGetTZSheet::GetMGZ(list))), L"", 2);
            const CString lap = CGetTZSheet::GetDJZ(list);
            list.Add(L"DJ", lap, L"", 2);
            list.Add(L"La", list.GetValue(L"MGZ"), L"", 2);
            list.Add(L"Ll", list.GetValue(L"DJ"), L"", 2);
            list.Add(L"D", list.GetValue(L"d"), L"", 2);
            list.MoveParmToBegin(L"La");
            list.MoveParmToBegin(L"Ll");
            list.MoveParmToBegin(L"D");

            PutExpression(list, formula, lap, fromInput, rules);
            const CString name = PutIndexAndName(list, floorId, i, j, ++k);
            const CString gjth = list.GetValue(L"gjth");

            list.Add(L"th_wg", gjth.IsEmpty() ? CString(L"0") : gjth.Mid(1, 1), L"", 2);
            list.Add(L"DJXS", L"1", L"搭接形式", 2);
            if (gjth == L"1002" || gjth == L"1004") list.Add(L"th_wg", 2, L"", 2);
            ImpMacro(list, script, name);
        }
    }
    return 1;
}

void CXDF_Biz::ReportOtherBar(const CString& xml, int row, const CString& text, const CString& problem)
{
    if (xml.IsEmpty()) {
        CFieldCheck::Report(CFieldCheck::kInput, row, L"gj", text, problem);
        return;
    }
    // Every graphic class hands the text of its parameter qtgj to the other bars.
    CFieldCheck::Report(CFieldCheck::kParameter, 0, tavrin::NestedField(L"qtgj", row, L"gj"), text, problem);
}
