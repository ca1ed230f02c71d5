#include "graphic/CGraphHjd_Biz.h"

#include <algorithm>
#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/BarTextParts.h"
#include "common/CheckedInt.h"
#include "common/NestedText.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/Blanks.h"
#include "graphic/CGraph_GJAnalyse.h"
#include "graphic/GraphicFoundationGrade.h"
#include "graphic/GraphicNumbers.h"
#include "graphic/GraphItemTable.h"
#include "graphic/TextReplacements.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CGraphHJD.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/steel/CHjdDataSetOpr.h"
#include "platform/steel/CVectorParms.h"
#include "platform/steel/CVectorParmsTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

const wchar_t kWidthCaption[] = L"后浇带宽";
const wchar_t kDrawnCaption[] = L"后浇带绘制长度";
const wchar_t kNetCaption[] = L"后浇带在板、筏板交集的净长(扣除相交梁宽、基础梁宽)";
const wchar_t kStrip1[] = L"后浇带\\后浇带1.js";

// How a crossing row's own values enter the working parameters.
enum class RowValues { Wall, Slab, Raft, Beam };

} // namespace

// One bar kind of a crossing: its name, the parameter the row's bzjc length
// becomes (with its caption), its index kind and its script (none: the stirrups).
struct StripBar
{
    const wchar_t* gjlb;
    const wchar_t* name;
    const wchar_t* lengthParm;
    const wchar_t* lengthCaption;
    int kind;
    const wchar_t* script;
    const wchar_t* script80901; // when VectorID is "80901" (the raft's strengthening band)
};

// One crossing kind: the comtype, its crossing parameter, its operation, and
// whether the keys of the XML come from each row (beams) or are -1, -1.
struct StripCrossing
{
    const wchar_t* comType;
    const wchar_t* code;
    int (CGraphHjd_Biz::*run)(NDataModelDataSet*);
    RowValues values;
    const StripBar* bars;
    size_t barCount;
    const wchar_t* transverse[2]; // the beam kinds' transverse bars
};

namespace {

const StripBar kWallBars[] = {
    {L"1", L"墙内竖向内侧加强筋", nullptr, nullptr, 1, kStrip1, nullptr},
    {L"2", L"墙内竖向外侧加强筋", nullptr, nullptr, 2, kStrip1, nullptr},
    {L"3", L"墙横向内侧加强筋", nullptr, nullptr, 3, kStrip1, nullptr},
    {L"4", L"墙横向外侧加强筋", nullptr, nullptr, 4, kStrip1, nullptr},
};

const StripBar kSlabBars[] = {
    {L"1", L"板内上部横向加强筋", L"Ln", kNetCaption, 5, kStrip1, nullptr},
    {L"2", L"板内下部横向加强筋", L"Ln", kNetCaption, 6, kStrip1, nullptr},
    {L"3", L"板内纵向上部分布筋", L"L", kDrawnCaption, 7, kStrip1, nullptr},
    {L"4", L"板内纵向下部分布筋", L"L", kDrawnCaption, 8, kStrip1, nullptr},
};

const StripBar kBeamBars[] = {
    {L"1", L"梁内加强箍筋", nullptr, nullptr, 9, nullptr, nullptr},
    {L"2", L"梁内横向上部加强筋", nullptr, nullptr, 10, kStrip1, nullptr},
    {L"3", L"梁内横向下部加强筋", nullptr, nullptr, 11, kStrip1, nullptr},
};

const StripBar kFoundationBeamBars[] = {
    {L"1", L"基础梁加强箍筋", nullptr, nullptr, 12, nullptr, nullptr},
    {L"2", L"基础梁横向上部加强筋", nullptr, nullptr, 13, kStrip1, nullptr},
    {L"3", L"基础梁横向下部加强筋", nullptr, nullptr, 14, kStrip1, nullptr},
};

const StripBar kRaftBars[] = {
    {L"1", L"筏板内上部横向加强筋", L"Ln", kNetCaption, 15, kStrip1, nullptr},
    {L"2", L"筏板内下部横向加强筋", L"Ln", kNetCaption, 16, kStrip1, nullptr},
    {L"3", L"筏板内上部纵向分布筋", L"L", kDrawnCaption, 17, kStrip1, nullptr},
    {L"4", L"筏板内下部纵向分布筋", L"L", kDrawnCaption, 18, kStrip1, nullptr},
    {L"5", L"筏板加强带上部横向加强筋", L"Ln", kDrawnCaption, 19, L"后浇带\\后浇带4.js", L"后浇带\\后浇带2.js"},
    {L"6", L"筏板加强带下部横向加强筋", L"Ln", kDrawnCaption, 20, L"后浇带\\后浇带4.js", L"后浇带\\后浇带3.js"},
    {L"7", L"筏板加强带纵向上部分布筋", L"L", kDrawnCaption, 21, kStrip1, nullptr},
    {L"8", L"筏板加强带纵向下部分布筋", L"L", kDrawnCaption, 22, kStrip1, nullptr},
    {L"9", L"筏板加强带内截高方向拉筋1", L"Ln", kDrawnCaption, 23, L"后浇带\\后浇带5.js", nullptr},
    {L"10", L"筏板加强带内截高方向拉筋2", L"Ln", kDrawnCaption, 24, L"后浇带\\后浇带5.js", nullptr},
    {L"11", L"筏板加强带内纵向上部分布筋", L"L", kDrawnCaption, 25, kStrip1, nullptr},
    {L"12", L"筏板加强带内纵向下部分布筋", L"L", kDrawnCaption, 26, kStrip1, nullptr},
};

template <size_t N>
constexpr size_t CountOf(const StripBar (&)[N])
{
    return N;
}

const StripCrossing kCrossings[] = {
    {L"1", L"tqhjd", &CGraphHjd_Biz::CalcWallHost, RowValues::Wall, kWallBars, CountOf(kWallBars), {}},
    {L"2", L"bhjd", &CGraphHjd_Biz::CalcSlabHost, RowValues::Slab, kSlabBars, CountOf(kSlabBars), {}},
    {L"3", L"lhjd", &CGraphHjd_Biz::CalcBeamHost, RowValues::Beam, kBeamBars, CountOf(kBeamBars),
     {L"梁内横向上部加强筋", L"梁内横向下部加强筋"}},
    {L"4", L"jlhjd", &CGraphHjd_Biz::CalcFoundationBeamHost, RowValues::Beam, kFoundationBeamBars,
     CountOf(kFoundationBeamBars), {L"基础梁横向上部加强筋", L"基础梁横向下部加强筋"}},
    {L"5", L"fbhjd", &CGraphHjd_Biz::CalcRaftHost, RowValues::Raft, kRaftBars, CountOf(kRaftBars), {}},
};

const StripCrossing& CrossingOf(int comType)
{
    return kCrossings[comType - 1];
}

// The bar of a GJLB; null outside the crossing's table.
const StripBar* BarOf(const StripCrossing& crossing, const CString& gjlb)
{
    for (size_t i = 0; i < crossing.barCount; ++i)
        if (gjlb == crossing.bars[i].gjlb) return &crossing.bars[i];
    return nullptr;
}

// The crossing parameter of a bar name: a beam kind's stirrups or transverse bars.
const wchar_t* BeamCodeOf(const CString& name, bool stirrup)
{
    for (const StripCrossing& c : kCrossings) {
        if (c.values != RowValues::Beam) continue;
        if (stirrup ? name == c.bars[0].name : (name == c.transverse[0] || name == c.transverse[1])) return c.code;
    }
    return nullptr;
}

using tavrin::Replacement;
using tavrin::ReplaceAll;

// The script knows the anchorage as La; a stirrup's as MGZ.
const Replacement kLengthAnchorage[] = {{L"LaE", L"La"}, {L"LA", L"La"}};
const Replacement kStirrupAnchorage[] = {{L"La", L"MGZ"}};
const wchar_t* const kStirrupNames[] = {L"基础梁加强箍筋", L"梁内加强箍筋"};

// The formula turned into an expression printing itself: functions and
// bracketed factors are marked first, then every operator and bracket is
// quoted between the operands, then the marks become quoted texts.
const Replacement kExpressionMarks[] = {
    {L"max(", L"max"}, {L"min(", L"min"}, {L"sqrt(", L"sqrt"}, {L"*(", L"乘"}, {L"/(", L"除"}};
const Replacement kExpressionOperators[] = {{L"+", L"+\"+\"+"}, {L"-", L"+\"-\"+"}, {L"*", L"+\"*\"+"},
                                            {L"/", L"+\"/\"+"}, {L")", L"+\")\""}, {L"(", L"\"(\"+"}};
const Replacement kExpressionFunctions[] = {{L"max", L"\"max(\"+"}, {L"min", L"\"min(\"+"}, {L"sqrt", L"\"sqrt(\"+"},
                                            {L"乘", L"+\"*(\"+"}, {L"除", L"+\"/(\"+"}};

// The formula in words, each replacement on what the earlier ones left.
const Replacement kFormulaWords[] = {
    {L"LaE", L"MGZ"},          {L"La", L"MGZ"},
    {L"LlE", L"DJZ"},          {L"Ll", L"DJZ"},
    {L"HJDK", L"后浇带宽度"},  {L"HJDXJQG", L"后浇带相交的墙高"},
    {L"djcd", L"搭接长度"},    {L"LN", kNetCaption},
    {L"L", kDrawnCaption},     {L"DJZ", L"搭接长度"},
    {L"MGZ", L"锚固长度"},     {L"bhc", L"保护层"},
    {L"H1", L"板下厚度"},      {L"B1", L"外伸宽度1"},
    {L"B2", L"斜边水平宽度"},  {L"A1", L"指定钢筋长度1"},
};

// The input set is left without a filter on every way out.
class FilterReset
{
public:
    explicit FilterReset(NDataModelDataSet* rows) : m_rows(rows) {}
    ~FilterReset()
    {
        if (m_rows) m_rows->ResetFilter(1);
    }
    FilterReset(const FilterReset&) = delete;
    FilterReset& operator=(const FilterReset&) = delete;

private:
    NDataModelDataSet* m_rows;
};

} // namespace

int CGraphHjd_Biz::CalcByType()
{
    FilterReset reset(m_pInputDataSet);
    PrepareStripParms();
    ReportUnreadRows();
    for (const StripCrossing& crossing : kCrossings) {
        NDataModelDataSet* rows = FilterHostRows(crossing.comType);
        if (rows && rows->GetRowCount() > 0) (this->*crossing.run)(rows);
    }
    if (m_pInputDataSet) m_pInputDataSet->ResetFilter(1);
    MergeResultRows();
    return 1;
}

int CGraphHjd_Biz::ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int number)
{
    if (!HasRebar(code)) return 1;
    const tavrin::ItemForm form = FormBeside(code, number);
    KeepWorkParmsShort();
    CParms item(m_parms);
    std::vector<CString> named;
    if (!FillRebarParms(item, code, name, form, &named)) {
        ReportStripBar(GetParmValue(code), UnreadBarMessage(form, GetParmValue(code)));
        return 0;
    }
    CFieldCheck::NameUnread(CFieldCheck::kParameter, 0, m_stripField, GetParmValue(code), named);
    item.Add(L"S", item.GetValue(L"jj"), CString(), CParm::NUMBER);
    // The anchorage of the item's own bar, as the item read it.
    if (item.GetParm(L"MGZ")) item.SetValue(L"MGZ", CalcMGZ(BarTextOf(code)));
    return ImpMacro(item, script, name);
}

void CGraphHjd_Biz::PrepareStripParms()
{
    tavrin::AddFoundationGrade(m_pComParms, m_parms);
    m_parms.Add(L"L", CString(), kDrawnCaption, CParm::TEXT);
    m_parms.Add(L"Ln", CString(), kNetCaption, CParm::NUMBER);
    m_parms.Add(L"MGZ", CString(), L"锚固值", CParm::NUMBER);
    for (const wchar_t* name : {L"S", L"d", L"H", L"H2", L"SPEMGZ"})
        m_parms.Add(name, CString(), CString(), CParm::NUMBER);
}

NDataModelDataSet* CGraphHjd_Biz::FilterHostRows(const CString& comType)
{
    if (!m_pInputDataSet) return nullptr;
    m_pInputDataSet->ResetFilter(1);
    // Rows without a comtype field: the filter hides every row.
    m_pInputDataSet->SetFilter(L"comtype", L"=", comType);
    m_pInputDataSet->DoFilter();
    return m_pInputDataSet;
}

int CGraphHjd_Biz::CalcWallHost(NDataModelDataSet* rows)
{
    return RunCrossing(rows, CrossingOf(1));
}

int CGraphHjd_Biz::CalcSlabHost(NDataModelDataSet* rows)
{
    return RunCrossing(rows, CrossingOf(2));
}

int CGraphHjd_Biz::CalcBeamHost(NDataModelDataSet* rows)
{
    return RunBeamCrossing(rows, CrossingOf(3));
}

int CGraphHjd_Biz::CalcFoundationBeamHost(NDataModelDataSet* rows)
{
    return RunBeamCrossing(rows, CrossingOf(4));
}

int CGraphHjd_Biz::CalcRaftHost(NDataModelDataSet* rows)
{
    return RunCrossing(rows, CrossingOf(5));
}

CString CGraphHjd_Biz::RowText(NDataModelDataSet* rows, const wchar_t* field, int row) const
{
    return rows->GetAsString(field, row);
}

void CGraphHjd_Biz::ReportUnreadRows()
{
    if (!m_pInputDataSet) return;
    m_pInputDataSet->ResetFilter(1);
    std::vector<const StripCrossing*> told; // crossings whose data were reported
    for (int r = 1, n = m_pInputDataSet->GetRowCount(); r <= n; ++r) {
        const CString kind = RowText(m_pInputDataSet, L"comtype", r);
        const StripCrossing* crossing = nullptr;
        for (const StripCrossing& c : kCrossings)
            if (kind == c.comType) crossing = &c;
        if (!crossing) {
            CFieldCheck::Report(CFieldCheck::kInput, r, L"comtype", kind, L"not a crossing kind of the strip (1 to 5)");
            continue;
        }
        const CString gjlb = RowText(m_pInputDataSet, L"GJLB", r);
        if (!BarOf(*crossing, gjlb))
            CFieldCheck::Report(CFieldCheck::kInput, r, L"GJLB", gjlb, L"not a bar kind of its crossing");
        if (std::find(told.begin(), told.end(), crossing) != told.end()) continue;
        const CParm* data = m_parms.GetParm(crossing->code);
        NDataModelDataSet other;
        if (!data || !SplitCrossing(crossing->code, -1, -1, &other)) {
            told.push_back(crossing);
            CFieldCheck::Report(CFieldCheck::kParameter, 0, crossing->code, data ? data->GetParmValue() : CString(),
                                data ? L"the crossing's bars it carries do not read"
                                     : CFieldCheck::kNotGiven);
            continue;
        }
        if (crossing->values != RowValues::Beam) continue;
        const CString bc = RowText(m_pInputDataSet, CGraphHJD::Bc, r), hc = RowText(m_pInputDataSet, CGraphHJD::Hc, r);
        if (!SplitCrossing(crossing->code, numbertext::Integer(bc, CGraphHJD::Bc), numbertext::Integer(hc, CGraphHJD::Hc), &other))
            CFieldCheck::Report(CFieldCheck::kInput, r, CGraphHJD::Bc, bc,
                                L"with Hc \"" + hc + L"\" no beam of the crossing's bars has this section");
    }
}

void CGraphHjd_Biz::ReportStripBar(const CString& text, const CString& problem)
{
    CFieldCheck::Report(CFieldCheck::kParameter, 0, m_stripField, text, problem);
}

std::optional<tavrin::ItemForm> CGraphHjd_Biz::StripBarForm()
{
    const CString text = GetParmValue(L"gjxx");
    const CString length = GetParmValue(L"Length"), count = GetParmValue(L"gjgs");
    if (tavrin::EmptyBarOfRow(text, length, count)) {
        ReportStripBar(text, tavrin::kEmptyBarOfRow);
        return std::nullopt;
    }
    // The row's formulas give the count; the text's count and spacing reach
    // them too (form 1), and a formula that names the spacing needs one.
    return FormulaRowForm(length, count);
}

int CGraphHjd_Biz::RunCrossing(NDataModelDataSet* rows, const StripCrossing& crossing)
{
    if (!rows || !LoadStripVectorParms(crossing.code, -1, -1)) return 0;
    for (int r = 1; r <= rows->GetRowCount(); ++r) {
        const StripBar* bar = BarOf(crossing, RowText(rows, L"GJLB", r));
        const CString width = RowText(rows, CGraphHJD::hjdk, r);
        m_parms.Add(L"HJDK", width, kWidthCaption, CParm::NUMBER);
        if (crossing.values == RowValues::Raft) {
            m_parms.Add(L"hjdk", width, kWidthCaption, CParm::NUMBER);
            m_parms.Add(L"H", RowText(rows, CGraphHJD::Hc, r), kDrawnCaption, CParm::NUMBER);
            m_parms.Add(L"H2", GetParmValue(L"H1"), kDrawnCaption, CParm::NUMBER);
        }
        m_parms.Add(L"gs", IntToCString(tavrin::graph::RowInteger(rows, L"gs", r)), CString(), CParm::NUMBER);
        if (crossing.values == RowValues::Wall)
            m_parms.Add(L"HJDXJQG", RowText(rows, CGraphHJD::bzjc, r), L"后浇带相交的墙高", CParm::NUMBER);
        else if (bar && bar->lengthParm)
            m_parms.Add(bar->lengthParm, RowText(rows, CGraphHJD::bzjc, r), bar->lengthCaption, CParm::NUMBER);

        CString name, script;
        if (bar) {
            name = bar->name;
            script = bar->script80901 && GetParmValue(L"VectorID") == L"80901" ? bar->script80901 : bar->script;
            BuildIndexParms(bar->kind, r);
        }
        if (!LoadStripBar(crossing.code, name, -1, -1)) continue;
        if (crossing.values == RowValues::Slab)
            m_parms.Add(L"H", RowText(rows, CGraphHJD::Hc, r), kDrawnCaption, CParm::NUMBER);
        if (const auto form = StripBarForm()) ImpMacroOfForm(L"gjxx", name, script, *form);
    }
    return 1;
}

int CGraphHjd_Biz::RunBeamCrossing(NDataModelDataSet* rows, const StripCrossing& crossing)
{
    if (!rows) return 0;
    CStringArray transverse;
    for (const wchar_t* name : crossing.transverse) transverse.Add(name);
    int read = 0;
    for (int r = 1; r <= rows->GetRowCount(); ++r) {
        m_parms.Add(L"HJDK", RowText(rows, CGraphHJD::hjdk, r), kWidthCaption, CParm::NUMBER);
        const int bc = tavrin::graph::RowInteger(rows, CGraphHJD::Bc, r);
        const int hc = tavrin::graph::RowInteger(rows, CGraphHJD::Hc, r);
        m_parms.Add(L"gs", IntToCString(tavrin::graph::RowInteger(rows, L"gs", r)), CString(), CParm::NUMBER);
        if (!LoadStripVectorParms(crossing.code, bc, hc)) continue;
        read = 1;
        const StripBar* bar = BarOf(crossing, RowText(rows, L"GJLB", r));
        if (bar && !bar->script) {
            SetSpecialAnchorage(transverse, bc, hc);
            BuildIndexParms(bar->kind, r);
            CalcBeamStirrups(rows, r, bar->name);
            continue;
        }
        if (bar) BuildIndexParms(bar->kind, r);
        const CString name = bar ? bar->name : L"";
        if (!LoadStripBar(crossing.code, name, bc, hc)) continue;
        if (const auto form = StripBarForm()) ImpMacroOfForm(L"gjxx", name, bar ? bar->script : L"", *form);
    }
    return read;
}

int CGraphHjd_Biz::CalcBeamStirrups(NDataModelDataSet* rows, int row, const CString& name)
{
    const int hc = tavrin::graph::RowInteger(rows, CGraphHJD::Hc, row);
    const int bc = tavrin::graph::RowInteger(rows, CGraphHJD::Bc, row);
    // A stirrup the crossing does not hold writes no row (no stale bar text is counted).
    const wchar_t* code = BeamCodeOf(name, true);
    if (!code || !LoadStripBar(code, name, bc, hc)) return 0;
    m_parms.Add(L"D", L"d", L"箍筋分部范围", CParm::NUMBER);
    m_parms.Add(L"fbfw", RowText(rows, CGraphHJD::bzjc, row), L"箍筋分部范围", CParm::NUMBER);
    m_parms.Add(L"b", RowText(rows, CGraphHJD::Bc, row), L"b边", CParm::NUMBER);
    m_parms.Add(L"h", RowText(rows, CGraphHJD::Hc, row), L"h边", CParm::NUMBER);
    m_parms.Add(L"kj", GetParmValue(L"gjxx"), name, CParm::TEXT);
    CGraph_GJAnalyse analyse(this);
    analyse.SetName(name);
    const int result = analyse.Analyse();
    // A notation no stirrup form reads makes no cell, and no stirrup would be counted.
    const CString kj = GetParmValue(L"kj");
    if (analyse.CountsNothing() && HoldsBar(kj)) ReportStripBar(kj, analyse.UnreadProblem());
    CFieldCheck::NameUnread(CFieldCheck::kParameter, 0, m_stripField, kj, analyse.GetUnreadParts());
    return result;
}

NDataModelDataSet* CGraphHjd_Biz::SplitCrossing(const CString& code, int k1, int k2, NDataModelDataSet* other)
{
    const CParm* crossing = m_parms.GetParm(code);
    if (!crossing) return nullptr;
    CHjdDataSetOpr* opr = CHjdDataSetOpr::Instance();
    NDataModelDataSet* face = opr->GetMainFaceDataSet();
    const CString& xml = crossing->GetInvalidMsg();
    const int read = k1 == -1 && k2 == -1 ? opr->GetDataSet(xml, face, other) : opr->GetDataSet(k1, k2, xml, face, other);
    return read ? face : nullptr;
}

int CGraphHjd_Biz::LoadStripBar(const CString& code, const CString& name, int k1, int k2)
{
    NDataModelDataSet other;
    NDataModelDataSet* face = SplitCrossing(code, k1, k2, &other);
    if (!face) return 0;
    const int gjmc = face->GetColNum(L"GJMC");
    int row = 1;
    for (const int n = face->GetRowCount(); row <= n && face->GetAsString(gjmc, row) != name; ++row) {
    }
    if (row > face->GetRowCount()) return 0;

    // Where the bar text lies, for what is said of it: the crossing's Item
    // of that beam section where the crossing keys them.
    const CString container = k1 != -1 || k2 != -1 ? tavrin::NestedItem(code, k1, k2) : code;
    m_stripField = tavrin::NestedField(container, row, L"GJValue");
    // The row's length and count formulas are worked out by its script: one
    // that is no formula would give the bar another length or count.
    // Each is handed on in the engine's reading ("070" is 70); one that does
    // not read so is named, never handed on empty.
    CString read[2];
    const wchar_t* const formulas[] = {L"LenValue", L"SLValue"};
    for (int f = 0; f < 2; ++f) {
        const CString text = face->GetAsString(formulas[f], row);
        CString problem = CFieldCheck::Problem(CFieldCheck::kFormula, text, nullptr, true);
        if (problem.IsEmpty() && !qvcommon::ReadArithmeticFormula(text, read[f], true)) problem = L"not a formula";
        if (problem.IsEmpty()) continue;
        CFieldCheck::Report(CFieldCheck::kParameter, 0, tavrin::NestedField(container, row, formulas[f]), text, problem);
        return 0;
    }
    m_parms.Remove(L"Length");
    m_parms.Remove(L"gjgs");
    m_parms.Add(L"gjxx", face->GetAsString(L"GJValue", row), name, CParm::TEXT);
    CString& length = read[0];
    const CString& count = read[1];
    ReplaceAll(length, kLengthAnchorage);
    for (const wchar_t* stirrup : kStirrupNames)
        if (name == stirrup) ReplaceAll(length, kStirrupAnchorage);
    m_parms.Add(L"Length", length, L"长度", CParm::NUMBER);
    m_parms.Add(L"gjgs", count, L"钢筋数量", CParm::NUMBER);
    // Both are the row's: what their run finds wrong is named there, as written.
    if (m_pDataAccess)
        for (int f = 0; f < 2; ++f)
            m_pDataAccess->DeriveFromTable(f == 0 ? CString(L"Length") : CString(L"gjgs"), f == 0 ? length : count, 0,
                                           tavrin::NestedField(container, row, formulas[f]),
                                           face->GetAsString(formulas[f], row));
    BuildFormulaTexts(length);
    return 1;
}

int CGraphHjd_Biz::LoadStripVectorParms(const CString& code, int k1, int k2)
{
    CVectorParmsTable vectors;
    vectors.InitFieldStr();
    if (!SplitCrossing(code, k1, k2, &vectors)) return 0;
    const int name = vectors.GetColNum(CVectorParms::parmName), value = vectors.GetColNum(CVectorParms::ParmValue);
    for (int r = 1, n = vectors.GetRowCount(); r <= n; ++r)
        m_parms.Add(vectors.GetAsString(name, r), vectors.GetAsString(value, r), CString(), CParm::NUMBER);
    return 1;
}

CString CGraphHjd_Biz::SetSpecialAnchorage(const CStringArray& names, int k1, int k2)
{
    // "-1000": no bar yet; a grade letter and any diameter are above it.
    CString maxD = L"-1000", maxJB = L"-1000";
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        const wchar_t* code = BeamCodeOf(names[i], false);
        if (!code) continue;
        LoadStripVectorParms(code, k1, k2);
        if (!LoadStripBar(code, names[i], k1, k2)) continue;
        CParms bar;
        if (!CXDF_RegularExp::ParseFirstByForm(tavrin::ItemForm(1), GetParmValue(L"gjxx"), &bar)) continue;
        const CString d = bar.GetValue(L"d"), grade = bar.GetValue(L"JB");
        if (numbertext::Number(d, L"d") >= numbertext::Number(maxD, L"d")) maxD = d;
        const wchar_t first = grade.IsEmpty() ? L'\0' : grade[0];
        if (first >= maxJB[0]) maxJB = grade;
    }
    if (maxD == L"-1000") return CString();
    const CString mgz = GetMGZ(numbertext::Number(maxD, L"d"), maxJB);
    if (m_parms.GetParm(L"SPEMGZ")) m_parms.SetValue(L"SPEMGZ", mgz);
    if (m_parms.GetParm(L"MGZ")) m_parms.SetValue(L"MGZ", mgz);
    return mgz;
}

CString CGraphHjd_Biz::FormulaExpression(const CString& formula)
{
    CString text = formula;
    ReplaceAll(text, kExpressionMarks);
    ReplaceAll(text, kExpressionOperators);
    ReplaceAll(text, kExpressionFunctions);
    return text;
}

CString CGraphHjd_Biz::FormulaInWords(const CString& formula)
{
    CString text = formula;
    ReplaceAll(text, kFormulaWords);
    return text;
}

void CGraphHjd_Biz::BuildFormulaTexts(const CString& written)
{
    // The formula checked, its blanks stand between its tokens: the texts are
    // built of what the engine reads of it.
    const CString formula(blanks::Dropped(written.str()));
    m_parms.Remove(L"expression_HJD");
    m_parms.Remove(L"gsms_HJD");
    m_parms.Add(L"expression_HJD", FormulaExpression(formula), CString(), CParm::NUMBER);
    if (m_pDataAccess) m_pDataAccess->ShowsTable(L"expression_HJD", GetParmValue(L"expression_HJD"), L"Length");
    m_parms.Add(L"gsms_HJD", FormulaInWords(formula), CString(), CParm::TEXT);
}

int CGraphHjd_Biz::MergeResultRows()
{
    if (GetParmValue(L"HBGJ") != L"1") return 0;
    NDataModelDataSet* ds = m_pResultDataSet;
    if (!ds) return 1;
    // Field positions once per merge.
    const int index1 = ds->GetColNum(L"Index1");
    const int gjjb = ds->GetColNum(CGraphicsResult::GJJB), jsgs = ds->GetColNum(CGraphicsResult::JSGS);
    const int wg = ds->GetColNum(CGraphicsResult::WG), dj = ds->GetColNum(CGraphicsResult::DJ);
    const int djxs = ds->GetColNum(CGraphicsResult::DJXS), jtgs = ds->GetColNum(CGraphicsResult::JTGS);
    const int jt = ds->GetColNum(CGraphicsResult::JT), zj = ds->GetColNum(CGraphicsResult::ZJ);
    const int gs = ds->GetColNum(CGraphicsResult::GS), zz = ds->GetColNum(CGraphicsResult::ZZ);
    // The graphic method's copies of a row for further entities belong to those entities.
    const int handle = ds->GetColNum(CGraphicsResult::cadhandle);

    // A row goes into the first row before it that is the same bar and is not
    // merged itself: the same category, grade, formula, hook, lap, lap form,
    // joints, figure and entity, and diameters within 0.01. Rows are compared
    // only with the rows left of their group of the exact fields, so a strip of
    // many rows and entities is merged in one pass.
    struct Group
    {
        int index1, djxs, jtgs, jt;
        std::wstring gjjb, jsgs, wg, dj, handle;
        bool operator==(const Group& o) const
        {
            return index1 == o.index1 && djxs == o.djxs && jtgs == o.jtgs && jt == o.jt && gjjb == o.gjjb &&
                   jsgs == o.jsgs && wg == o.wg && dj == o.dj && handle == o.handle;
        }
    };
    struct GroupHash
    {
        size_t operator()(const Group& g) const
        {
            size_t h = std::hash<std::wstring>()(g.jsgs) ^ std::hash<std::wstring>()(g.handle) * 31u;
            return h ^ (static_cast<size_t>(g.index1) * 1000003u) ^ static_cast<size_t>(g.jt);
        }
    };
    std::unordered_map<Group, std::vector<int>, GroupHash> left;
    const int rows = ds->GetRowCount();
    std::vector<char> merged(static_cast<size_t>(rows), 0);
    for (int j = 1; j <= rows; ++j) {
        const Group key{ds->GetAsInteger(index1, j), ds->GetAsInteger(djxs, j), ds->GetAsInteger(jtgs, j),
                        ds->GetAsInteger(jt, j), ds->GetAsString(gjjb, j).str(), ds->GetAsString(jsgs, j).str(),
                        ds->GetAsString(wg, j).str(), ds->GetAsString(dj, j).str(),
                        handle < 0 ? std::wstring() : ds->GetAsString(handle, j).str()};
        std::vector<int>& group = left[key];
        int into = 0;
        for (int i : group)
            if (AbsValue(ds->GetAsFloat(zj, i) - ds->GetAsFloat(zj, j)) <= 0.01) {
                into = i;
                break;
            }
        if (into == 0) {
            group.push_back(j);
            continue;
        }
        ds->SetAsInteger(gs, into, tavrin::CheckedSum(ds->GetAsInteger(gs, into), ds->GetAsInteger(gs, j)));
        const long long hundredths = NearestWhole(100 * ds->GetAsFloat(zz, into)) + NearestWhole(100 * ds->GetAsFloat(zz, j));
        ds->SetAsFloat(zz, into, hundredths / 100.0);
        merged[static_cast<size_t>(j) - 1] = 1;
    }
    ds->DeleteRows(merged);
    return 1;
}
