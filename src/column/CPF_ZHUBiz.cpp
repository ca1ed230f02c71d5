#include "column/CPF_ZHUBiz.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "column/CBizContext_PF_ZHU.h"
#include "column/CPF_ANZHU_BZJAnalyse.h"
#include "column/CPF_ANZHU_GJAnalyse.h"
#include "column/CPF_ANZHU_HZJAnalyse.h"
#include "column/CPF_ANZHU_JJAnalyse.h"
#include "column/CPF_ANZHU_LJAnalyse.h"
#include "column/CPF_ANZHU_QBZJAnalyse.h"
#include "column/CPF_KJZHU_BZJAnalyse.h"
#include "column/CPF_KJZHU_GJAnalyse.h"
#include "column/CPF_KJZHU_HZJAnalyse.h"
#include "column/CPF_KJZHU_JJAnalyse.h"
#include "column/CPF_KJZHU_JQDJAnalyse.h"
#include "column/CPF_KJZHU_QBZJAnalyse.h"
#include "column/CPF_KJZHU_QTGJAnalyse.h"
#include "common/FirstMatch.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/os/CHostUi.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/steel/FloorNames.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/DizParam.h"
#include "tavrin/QVCommon.h"

namespace {

// ---- the chains of the column types -----------------------------------------

enum class Bar { JJ, HZJ, BZJ, QBZJ, AnJJ, AnHZJ, AnBZJ, AnQBZJ };
enum class Entry { Analyse, OnBeam, OnWall, FrameSupporting, CoreColumn, Constructional, ConstructionalOnWall,
                   ConstructionalOnBeam };
enum class Stirrups { None, Frame, FrameWithBars, Concealed };
enum class StirrupOp { None, Analyse, OnWall, CoreColumn, Constructional, JointCore, GraphicJointCore };

struct BarStep
{
    Bar bar;
    int clockBegin; // 0: none
    int clockEnd;
};

struct ChainRow
{
    int code;
    BarStep bars[4]; // in running order
    Entry entry;
    int linkClock; // begun at the link step, ended after the hanger bars; 0: none
    Stirrups stirrups;
    StirrupOp ops[2];
    bool ties;
};

const BarStep kFrameBars[4] = {{Bar::JJ, 14, 14}, {Bar::HZJ, 5, 5}, {Bar::BZJ, 6, 6}, {Bar::QBZJ, 0, 0}};
const BarStep kPlainBars[4] = {{Bar::JJ, 0, 0}, {Bar::HZJ, 0, 0}, {Bar::BZJ, 0, 0}, {Bar::QBZJ, 0, 0}};

#define COLUMN_BARS(b) {b[0], b[1], b[2], b[3]}
const ChainRow kChains[] = {
    {211, COLUMN_BARS(kFrameBars), Entry::Analyse, 7, Stirrups::Frame, {StirrupOp::Analyse, StirrupOp::JointCore},
     false},
    {212, COLUMN_BARS(kPlainBars), Entry::OnBeam, 0, Stirrups::Frame, {StirrupOp::Analyse, StirrupOp::JointCore},
     false},
    {213, COLUMN_BARS(kPlainBars), Entry::OnWall, 0, Stirrups::Frame, {StirrupOp::OnWall, StirrupOp::JointCore},
     false},
    {214, COLUMN_BARS(kPlainBars), Entry::FrameSupporting, 0, Stirrups::Frame, {StirrupOp::Analyse, StirrupOp::None},
     false},
    {215, COLUMN_BARS(kPlainBars), Entry::CoreColumn, 0, Stirrups::Frame, {StirrupOp::CoreColumn, StirrupOp::None},
     false},
    {221, COLUMN_BARS(kPlainBars), Entry::Constructional, 0, Stirrups::FrameWithBars,
     {StirrupOp::Constructional, StirrupOp::None}, false},
    {222, COLUMN_BARS(kPlainBars), Entry::ConstructionalOnWall, 0, Stirrups::FrameWithBars,
     {StirrupOp::Constructional, StirrupOp::None}, false},
    {223, COLUMN_BARS(kPlainBars), Entry::ConstructionalOnBeam, 0, Stirrups::FrameWithBars,
     {StirrupOp::Constructional, StirrupOp::None}, false},
    // Concealed columns: all bars first; clock 14 is only ended.
    {231, {{Bar::AnQBZJ, 0, 0}, {Bar::AnJJ, 0, 14}, {Bar::AnHZJ, 5, 5}, {Bar::AnBZJ, 6, 6}}, Entry::Analyse, 0,
     Stirrups::Concealed, {StirrupOp::Analyse, StirrupOp::GraphicJointCore}, true},
};
#undef COLUMN_BARS

const wchar_t* BarClass(Bar bar)
{
    switch (bar) {
    case Bar::JJ: return L"CPF_KJZHU_JJAnalyse";
    case Bar::HZJ: return L"CPF_KJZHU_HZJAnalyse";
    case Bar::BZJ: return L"CPF_KJZHU_BZJAnalyse";
    case Bar::QBZJ: return L"CPF_KJZHU_QBZJAnalyse";
    case Bar::AnJJ: return L"CPF_ANZHU_JJAnalyse";
    case Bar::AnHZJ: return L"CPF_ANZHU_HZJAnalyse";
    case Bar::AnBZJ: return L"CPF_ANZHU_BZJAnalyse";
    case Bar::AnQBZJ: return L"CPF_ANZHU_QBZJAnalyse";
    }
    return L"";
}

const wchar_t* EntryName(Entry entry)
{
    switch (entry) {
    case Entry::Analyse: return L"Analyse";
    case Entry::OnBeam: return L"AnalyseOnBeam";
    case Entry::OnWall: return L"AnalyseOnWall";
    case Entry::FrameSupporting: return L"AnalyseFrameSupporting";
    case Entry::CoreColumn: return L"AnalyseCoreColumn";
    case Entry::Constructional: return L"AnalyseConstructional";
    case Entry::ConstructionalOnWall: return L"AnalyseConstructionalOnWall";
    case Entry::ConstructionalOnBeam: return L"AnalyseConstructionalOnBeam";
    }
    return L"";
}

const wchar_t* StirrupOpName(StirrupOp op)
{
    switch (op) {
    case StirrupOp::Analyse: return L"Analyse";
    case StirrupOp::OnWall: return L"AnalyseOnWall";
    case StirrupOp::CoreColumn: return L"AnalyseCoreColumn";
    case StirrupOp::Constructional: return L"AnalyseConstructional";
    case StirrupOp::JointCore: return L"AnalyseJointCoreStirrups";
    case StirrupOp::GraphicJointCore: return L"AnalyseGraphicJointCore";
    case StirrupOp::None: break;
    }
    return L"";
}

// The entry of a frame-column bar analysis of its own class.
template <typename A>
void RunEntry(A* a, Entry entry, CBizContext_PF_ZHU* ctx)
{
    switch (entry) {
    case Entry::Analyse: a->Analyse(ctx); break;
    case Entry::OnBeam: a->AnalyseOnBeam(ctx); break;
    case Entry::OnWall: a->AnalyseOnWall(ctx); break;
    case Entry::FrameSupporting: a->AnalyseFrameSupporting(ctx); break;
    case Entry::CoreColumn: a->AnalyseCoreColumn(ctx); break;
    case Entry::Constructional: a->AnalyseConstructional(ctx); break;
    case Entry::ConstructionalOnWall: a->AnalyseConstructionalOnWall(ctx); break;
    case Entry::ConstructionalOnBeam: a->AnalyseConstructionalOnBeam(ctx); break;
    }
}

int RunStirrupOp(CPF_KJZHU_GJAnalyse* gj, StirrupOp op, CBizContext_PF_ZHU* ctx)
{
    switch (op) {
    case StirrupOp::Analyse: return gj->Analyse(ctx);
    case StirrupOp::OnWall: return gj->AnalyseOnWall(ctx);
    case StirrupOp::CoreColumn: return gj->AnalyseCoreColumn(ctx);
    case StirrupOp::Constructional: return gj->AnalyseConstructional(ctx);
    case StirrupOp::JointCore: return gj->AnalyseJointCoreStirrups(ctx);
    case StirrupOp::GraphicJointCore: return static_cast<CPF_ANZHU_GJAnalyse*>(gj)->AnalyseGraphicJointCore(ctx);
    case StirrupOp::None: break;
    }
    return 0;
}

// ---- the rebar-kind names -----------------------------------------------------

struct KindName
{
    int kind;
    const wchar_t* name;
};
const KindName kKindNames[] = {{19, L"全部纵筋"}, {20, L"角筋"}, {21, L"B边纵筋"}, {22, L"H边纵筋"},
                               {23, L"箍筋"},     {24, L"拉筋"}, {25, L"其它钢筋"},
                               // Joint-core stirrups of merged floors keep their name.
                               {26, L"节点域箍筋"}};

bool IsIntegerNumber(CString text)
{
    text.Trim();
    return QVCommon::IsNumeric(text) == 1;
}

// The row name without its leading floor number (from the first ".").
CString NameAfterFloor(const CString& name)
{
    const int dot = name.Find(L'.');
    return dot == -1 ? CString() : name.Mid(dot);
}

// The floor number a row's name begins with, before its first "." ("3.箍筋 1"
// is of storey 3); false for a name that gives none, which merges with no row.
bool StoreyOfName(const CString& name, int& storey)
{
    const int dot = name.Find(L'.');
    double value = 0;
    if (dot <= 0 || !numbertext::ReadWhole(name.Left(dot), value, numbertext::Form::Whole) ||
        !(std::fabs(value) <= 2147483647.0))
        return false;
    storey = static_cast<int>(value);
    return true;
}

} // namespace

CPF_ZHUBiz::CPF_ZHUBiz() = default;

CPF_ZHUBiz::~CPF_ZHUBiz()
{
    delete m_pContext;
}

CBizContext* CPF_ZHUBiz::CreateContext()
{
    delete m_pContext;
    m_pContext = new CBizContext_PF_ZHU;
    m_pContext->Attach(m_pDataAccess);
    m_pContext->Init();
    return m_pContext;
}

int CPF_ZHUBiz::ExeCalculate()
{
    m_steps.clear();
    // The floors are put in order before the context reads them, so every
    // per-floor value it builds belongs to the row of the same index.
    if (!OrderFloors()) return 0;
    CreateContext();
    // A storey is counted on the floor it lies on, never on a guessed one; the
    // floor's fault is the project's, said once.
    if (const CString problem = m_pContext->StoreyFloorProblem(); !problem.IsEmpty()) {
        CCalcReport::Instance()->SetRefusal(problem, true);
        return 0;
    }
    const int type = m_pDataAccess ? m_pDataAccess->GetComType() : 0;
    MergeShortTopFloor();
    {
        // From here to the end of the chain the floors' heights, elevations,
        // sections and rows stay as they are: their facts are worked out once.
        CBizContext_PF_ZHU::FloorFactsScope facts(m_pContext);
        RunChain(type);
    }
    QVCommon::BeginClock(49, CString());
    MergeFloorRows();
    QVCommon::EndClock(49);
    return 1;
}

int CPF_ZHUBiz::OrderFloors()
{
    NDataModelDataSet* input = m_pDataAccess ? m_pDataAccess->GetInputDataSet() : nullptr;
    if (!input) return 1;
    const int rows = input->GetRowCount();
    std::vector<std::pair<long long, int>> keys;
    keys.reserve(rows);
    bool foundationSeen = false;
    for (int r = 1; r <= rows; ++r) {
        const CString xh = input->GetAsString(L"xh", r);
        if (!IsIntegerNumber(xh)) {
            CString message;
            message = CAnalyse::RowMessage(L"第%d行，层号“%s”不是数字，柱未计算", r - 1, xh.GetString());
            qvcommon::AppendFileContent(L"error_analyse.log", L"\r\n" + message);
            return 0;
        }
        long long key = numbertext::Integer(xh, L"xh");
        // The first foundation layer goes first, whatever else says 0 or less.
        if (key == 0 && !foundationSeen) {
            foundationSeen = true;
            key = -1000;
        }
        keys.emplace_back(key, r);
    }
    std::stable_sort(keys.begin(), keys.end(),
                     [](const std::pair<long long, int>& a, const std::pair<long long, int>& b) {
                         return a.first < b.first;
                     });
    bool moved = false;
    for (int i = 0; i < rows; ++i) moved = moved || keys[i].second != i + 1;
    if (!moved) return 1;
    std::unique_ptr<NDataModelDataSet> copy(input->Clone());
    copy->ResetFilter();
    input->Reset();
    for (const auto& k : keys) copy->RowsCopy(k.second, k.second, 0, input, input->GetRowCount(), 0);
    return 1;
}

void CPF_ZHUBiz::MergeShortTopFloor()
{
    NDataModelDataSet* input = m_pDataAccess ? m_pDataAccess->GetInputDataSet() : nullptr;
    if (!input || !m_pContext) return;
    CBizContext_PF_ZHU* ctx = m_pContext;
    const int g = input->GetRowCount();
    CParms* p = m_pDataAccess->GetParms();

    if (g > 0 && numbertext::Number(ctx->GetValue(0, L"cg"), L"cg") <= 0) {
        // A first row without height: its bars are not calculated.
        static const wchar_t* const kBars[] = {L"kj", L"jdygj", L"cjgj", L"jj", L"bbzbj", L"hbzbj", L"qbzj"};
        for (const wchar_t* f : kBars)
            if (input->GetColNum(f) != -1) input->SetAsString(f, 1, L"");
    }
    if (g == 2 && p && p->GetParm(DizParam::ZhuParam::IsExistJc_G) &&
        p->GetValue(DizParam::ZhuParam::IsExistJc_G) == L"1")
        return;
    if (g < 2 || !p || p->GetValue(L"ISDC") != L"1") return;

    const int t = g - 1;
    const CString xl = ctx->GetXlccdFormula(t);
    const CString sl = ctx->GetSlccdFormula(t);
    double lap = 0;
    static const wchar_t* const kTexts[] = {L"jj", L"bbzbj", L"hbzbj", L"qbzj"};
    for (const wchar_t* f : kTexts) lap = std::max(lap, GetBarSpecLap(ctx->GetRowParms(t), ctx->GetValue(t, f), t));
    // The zones are named as the storey's lists, where they work out to no
    // number; a name of the storey's runs says that only they have it.
    const CParms* own = ctx->GetParms(&t);
    const CParms* runValues = ctx->GetRowParms(t);
    auto zone = [own, runValues](const CString& formula, const wchar_t* name) {
        return QVCommon::WorkedOutLength(formula, name, own ? own->ValueOf(name).GetString() : formula.GetString(),
                                         false, runValues);
    };
    const double upper = zone(sl, L"slccd") + numbertext::Number(ctx->GetValue(t, L"jdg"), L"jdg");
    const double lower = zone(xl, L"xlccd") + lap;
    const double h =
        numbertext::Number(ctx->GetValue(t, L"dbg"), L"dbg") - numbertext::Number(ctx->GetValue(t, L"dibg"), L"dibg");
    const double l = upper > lower ? upper + lower : lower;
    if (!(h > 0 && l >= h * 1000)) return;

    // The floor below reaches up to the short floor's top and calculates both.
    static const wchar_t* const kCopied[] = {L"dbg", L"xh", L"jdg"};
    for (const wchar_t* f : kCopied)
        if (input->GetColNum(f) != -1) input->SetAsString(f, t, input->GetAsString(f, t + 1));
    const int floorId = ctx->GetInteger(t, L"cc");
    input->DeleteRow(t + 1);
    CLogFileContent* logs = CLogFileContent::Instance();
    if (floorId == logs->GetFloorID() && logs->GetCalsripValue() == L"1")
        CHostUi::Current()->MessageBox(L"属于短柱，钢筋归并到了下层柱！", L"", MB_OK);
}

void CPF_ZHUBiz::LinkMaxDia(CPF_KJZHU_Analyse* corner, CPF_KJZHU_Analyse* hSide, CPF_KJZHU_Analyse* bSide,
                            CPF_KJZHU_Analyse* allBars)
{
    for (CPF_KJZHU_Analyse* a : {corner, hSide, bSide, allBars})
        if (a) a->SetFloorMaxDia(m_pContext);
    if (m_pContext) m_pContext->UpdateMaxDiaLaps();
}

void CPF_ZHUBiz::LinkMinDia(CPF_KJZHU_Analyse* corner, CPF_KJZHU_Analyse* hSide, CPF_KJZHU_Analyse* bSide,
                            CPF_KJZHU_Analyse* allBars)
{
    for (CPF_KJZHU_Analyse* a : {corner, hSide, bSide, allBars})
        if (a) a->SetFloorMinDia(m_pContext);
}

double CPF_ZHUBiz::GetBarSpecLap(CParms* parms, const CString& text, int row)
{
    if (text.IsEmpty() || !parms) return 0;
    CParms q(*parms);
    CStringArray groups;
    if (CQvRegex::getValue(L"(\\()?(\\*|#)?(\\d+)([A-G]\\d+)(\\))?", text, groups) && groups.GetSize() >= 4) {
        const CString item = groups[3];
        CStringArray d, jb;
        CQvRegex::getValue(L"[A-G](\\d+(?>\\.\\d+)?)", item, d);
        CQvRegex::getValue(L"([A-G])\\d+(?>\\.\\d+)?", item, jb);
        q.Add(L"d", d.GetSize() ? d[0] : CString(), CString(), 2);
        q.Add(L"JB", jb.GetSize() ? jb[0] : CString(), CString(), 1);
        // Not the component's table of lap forms, which is no form itself.
        if (row >= 0 && m_pContext && d.GetSize())
            q.Add(L"DJXS", m_pContext->GetFloorDJXS(row, d[0]), CString(), 2);
    }
    // The lap is a formula in d ("46*d"): the bar's diameter makes it a length.
    const CString written = CGetTZSheet::GetDJZ(q);
    CString lap = written;
    QVCommon::PutFigureValue(lap, L"d", q.GetValue(L"d"));
    // A lap of no finite value is named as the setting it was read from.
    const CString setting = CGetTZSheet::LapSetting(q);
    return QVCommon::WorkedOutLength(lap, setting.IsEmpty() ? L"DJ" : setting.GetString(), written, false, &q);
}

CString CPF_ZHUBiz::GetRebarKindName(int kind)
{
    const KindName* row = tavrin::FirstMatch(kKindNames, [kind](const KindName& k) { return k.kind == kind; });
    return row ? CString(row->name) : CString();
}

void CPF_ZHUBiz::ParseFloorRange(const CString& range, int& lo, int& hi)
{
    // A floor's name is read as every family reads it: one that does not
    // read stands for no storeys, and its components are refused anyway.
    floornames::Read(range, lo, hi);
}

int CPF_ZHUBiz::MergeFloorRows()
{
    NDataModelDataSet* floors = CBizDataAccess::GetFloorDataSet();
    NDataModelDataSet* result = m_pDataAccess ? m_pDataAccess->GetResultDataSet() : nullptr;
    if (!floors || !result) return 0;
    std::vector<std::pair<int, int>> ranges;
    for (int r = 1, n = floors->GetRowCount(); r <= n; ++r) {
        int lo = 0, hi = 0;
        ParseFloorRange(floors->GetAsString(L"lcmc", r), lo, hi);
        if (lo < hi) ranges.emplace_back(lo, hi);
    }
    if (ranges.empty()) return 0;

    using R = CGraphicsResult;
    auto round100 = [](double v) { return std::floor(v * 100 + 0.5); };
    for (int o = 1; o <= result->GetRowCount(); ++o) {
        const CString name = result->GetAsString(R::GJLB, o);
        if (name.IsEmpty()) continue;
        int f = 0;
        if (!StoreyOfName(name, f)) continue;
        const auto* range = tavrin::FirstMatch(ranges, [f](const std::pair<int, int>& r) { return r.second >= f; });
        if (!range || range->first > f) continue;
        const int lo = range->first, hi = range->second;
        const CString rest = NameAfterFloor(name);
        const int kind = result->GetAsInteger(R::Index1, o);
        const int seq = result->GetAsInteger(R::Index0, o) - result->GetAsInteger(R::Index2, o) * 10000 - kind * 100;
        long long merged = 0;
        int last = -1000, top = 0;
        for (int j = o + 1; j <= result->GetRowCount() && merged != static_cast<long long>(hi) - lo;) {
            // Most rows are of another kind: that is read first, the name only for rows of this kind.
            if (result->GetAsInteger(R::Index1, j) != kind) {
                ++j;
                continue;
            }
            const CString other = result->GetAsString(R::GJLB, j);
            int w = 0;
            if (!StoreyOfName(other, w) || NameAfterFloor(other) != rest || w < lo || w > hi || w <= f || w <= last) {
                ++j;
                continue;
            }
            ++merged;
            last = w;
            bool differs = false;
            for (const wchar_t* c : {R::GJJB, R::JSGS, R::WG, R::DJ})
                differs = differs || result->GetAsString(c, o) != result->GetAsString(c, j);
            for (const wchar_t* c : {R::DJXS, R::JTGS, R::JT})
                differs = differs || result->GetAsInteger(c, o) != result->GetAsInteger(c, j);
            differs = differs || std::fabs(result->GetAsFloat(R::ZJ, o) - result->GetAsFloat(R::ZJ, j)) > 0.01;
            if (differs) break;
            result->SetAsInteger(R::GS, o, result->GetAsInteger(R::GS, o) + result->GetAsInteger(R::GS, j));
            result->SetAsFloat(R::ZZ, o,
                               (round100(result->GetAsFloat(R::ZZ, o)) + round100(result->GetAsFloat(R::ZZ, j))) / 100);
            top = w;
            result->DeleteRow(j);
        }
        if (top != 0) {
            CString head, tail;
            head.Format(L"%d~%d.", f, top);
            tail.Format(L"%2d", seq);
            // A row named otherwise than its kind (a hanger bar among the
            // stirrups) keeps its own name behind the merged floors.
            const CString old = result->GetAsString(R::GJLB, o);
            const int dot = old.Find(L'.');
            const CString own = dot >= 0 ? old.Mid(dot + 1) : old;
            const CString kindName = GetRebarKindName(kind);
            if (!kindName.IsEmpty() && own.Find(kindName) != 0 && own.Find(L"其它") != 0)
                result->SetAsString(R::GJLB, o, head + own);
            else
                result->SetAsString(R::GJLB, o,
                                    head + QVCommon::GetGjName(kindName, result->GetAsString(R::TH, o)) + tail);
        }
    }
    return 1;
}

namespace {

// One run of a chain: what it constructs lives until its end and goes in
// reverse order; every step is recorded for the tests of the chains.
class ChainRun
{
public:
    ChainRun(CBizContext_PF_ZHU* ctx, std::vector<CString>& steps) : m_ctx(ctx), m_steps(steps) {}
    ~ChainRun()
    {
        for (auto it = m_owned.rbegin(); it != m_owned.rend(); ++it) {
            delete it->second;
            m_steps.push_back(CString(L"delete ") + it->first);
        }
    }
    ChainRun(const ChainRun&) = delete;
    ChainRun& operator=(const ChainRun&) = delete;

    template <typename A>
    A* Keep(const wchar_t* cls, A* a)
    {
        m_steps.push_back(CString(L"new ") + cls);
        m_owned.emplace_back(cls, a);
        return a;
    }
    void Record(const wchar_t* cls, const wchar_t* op) { m_steps.push_back(CString(cls) + L"::" + op); }

    // The bar analyses in the chain's order.
    void RunBars(const ChainRow& chain);
    // The stirrup analyses, after the bars' diameters are linked.
    void RunStirrups(const ChainRow& chain);
    // The other bars, the ties of a concealed column and the hanger bars.
    void RunOthers(const ChainRow& chain);

    // What the link step reads: the frame analyses or the concealed ones
    // (corner, H side, B side, all bars).
    CPF_KJZHU_Analyse* link[4] = {nullptr, nullptr, nullptr, nullptr};

private:
    // A concealed column's bar analysis: its own entry, read by the link step at slot.
    template <typename A>
    void RunConcealed(const wchar_t* cls, int slot)
    {
        A* a = Keep(cls, new A(m_ctx));
        a->Analyse(m_ctx);
        link[slot] = a;
    }

    CBizContext_PF_ZHU* m_ctx;
    std::vector<CString>& m_steps;
    std::vector<std::pair<const wchar_t*, CAnalyse*>> m_owned;
    CPF_KJZHU_JJAnalyse* m_corner = nullptr;
    CPF_KJZHU_HZJAnalyse* m_hSide = nullptr;
    CPF_KJZHU_BZJAnalyse* m_bSide = nullptr;
    CPF_KJZHU_QBZJAnalyse* m_allBars = nullptr;
};

void ChainRun::RunBars(const ChainRow& chain)
{
    for (const BarStep& step : chain.bars) {
        const wchar_t* cls = BarClass(step.bar);
        if (step.clockBegin) QVCommon::BeginClock(step.clockBegin, CString());
        switch (step.bar) {
        case Bar::JJ: RunEntry(m_corner = Keep(cls, new CPF_KJZHU_JJAnalyse(m_ctx)), chain.entry, m_ctx); break;
        case Bar::HZJ: RunEntry(m_hSide = Keep(cls, new CPF_KJZHU_HZJAnalyse(m_ctx)), chain.entry, m_ctx); break;
        case Bar::BZJ: RunEntry(m_bSide = Keep(cls, new CPF_KJZHU_BZJAnalyse(m_ctx)), chain.entry, m_ctx); break;
        case Bar::QBZJ:
            RunEntry(m_allBars = Keep(cls, new CPF_KJZHU_QBZJAnalyse(m_ctx)), chain.entry, m_ctx);
            break;
        case Bar::AnJJ: RunConcealed<CPF_ANZHU_JJAnalyse>(cls, 0); break;
        case Bar::AnHZJ: RunConcealed<CPF_ANZHU_HZJAnalyse>(cls, 1); break;
        case Bar::AnBZJ: RunConcealed<CPF_ANZHU_BZJAnalyse>(cls, 2); break;
        case Bar::AnQBZJ: RunConcealed<CPF_ANZHU_QBZJAnalyse>(cls, 3); break;
        }
        if (m_corner) link[0] = m_corner;
        if (m_hSide) link[1] = m_hSide;
        if (m_bSide) link[2] = m_bSide;
        if (m_allBars) link[3] = m_allBars;
        Record(cls, EntryName(chain.entry));
        if (step.clockEnd) QVCommon::EndClock(step.clockEnd);
    }
}

void ChainRun::RunStirrups(const ChainRow& chain)
{
    CPF_KJZHU_GJAnalyse* gj = nullptr;
    const wchar_t* gjClass = L"CPF_KJZHU_GJAnalyse";
    switch (chain.stirrups) {
    case Stirrups::Frame: gj = new CPF_KJZHU_GJAnalyse(m_ctx); break;
    case Stirrups::FrameWithBars: gj = new CPF_KJZHU_GJAnalyse(m_ctx, m_corner, m_hSide, m_bSide, m_allBars); break;
    case Stirrups::Concealed:
        gj = new CPF_ANZHU_GJAnalyse(m_ctx);
        gjClass = L"CPF_ANZHU_GJAnalyse";
        break;
    case Stirrups::None: break;
    }
    if (!gj) return;
    Keep(chain.stirrups == Stirrups::FrameWithBars ? L"CPF_KJZHU_GJAnalyse(bars)" : gjClass, gj);
    for (StirrupOp op : chain.ops) {
        if (op == StirrupOp::None) continue;
        RunStirrupOp(gj, op, m_ctx);
        Record(gjClass, StirrupOpName(op));
    }
}

void ChainRun::RunOthers(const ChainRow& chain)
{
    Keep(L"CPF_KJZHU_QTGJAnalyse", new CPF_KJZHU_QTGJAnalyse(m_ctx))->Analyse(m_ctx);
    Record(L"CPF_KJZHU_QTGJAnalyse", L"Analyse");
    if (chain.ties) {
        Keep(L"CPF_ANZHU_LJAnalyse", new CPF_ANZHU_LJAnalyse(m_ctx))->Analyse(m_ctx);
        Record(L"CPF_ANZHU_LJAnalyse", L"Analyse");
    }
    Keep(L"CPF_KJZHU_JQDJAnalyse", new CPF_KJZHU_JQDJAnalyse(m_ctx))->Analyse(m_ctx);
    Record(L"CPF_KJZHU_JQDJAnalyse", L"Analyse");
}

} // namespace

void CPF_ZHUBiz::RunChain(int comType)
{
    const ChainRow* chain = tavrin::FirstMatch(kChains, [comType](const ChainRow& c) { return c.code == comType; });
    if (!chain || !m_pContext) return;
    ChainRun run(m_pContext, m_steps);
    run.RunBars(*chain);

    if (chain->linkClock) QVCommon::BeginClock(chain->linkClock, CString());
    LinkMaxDia(run.link[0], run.link[1], run.link[2], run.link[3]);
    run.Record(L"CPF_ZHUBiz", L"LinkMaxDia");
    LinkMinDia(run.link[0], run.link[1], run.link[2], run.link[3]);
    run.Record(L"CPF_ZHUBiz", L"LinkMinDia");

    run.RunStirrups(*chain);
    run.RunOthers(*chain);
    if (chain->linkClock) QVCommon::EndClock(chain->linkClock);
}
