#include "beam/CPF_LIANGBiz.h"

#include <memory>
#include <vector>

#include "beam/BeamText.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"
#include "beam/CPF_LIANG_DJAnalyse.h"
#include "beam/CPF_LIANG_FJGJAnalyse.h"
#include "beam/CPF_LIANG_GJAnalyse.h"
#include "beam/CPF_LIANG_GZJAnalyse.h"
#include "beam/CPF_LIANG_JLJAnalyse.h"
#include "beam/CPF_LIANG_JTGJAnalyse.h"
#include "beam/CPF_LIANG_JYJAnalyse.h"
#include "beam/CPF_LIANG_LJAnalyse.h"
#include "beam/CPF_LIANG_NJAnalyse.h"
#include "beam/CPF_LIANG_SBPJAnalyse.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "graphic/GraphicNumbers.h"
#include "platform/base/CParms.h"
#include "platform/base/QVERROR.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CGraphicsResult.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/QVCommon.h"

namespace {

// ---- the analyses and their operations ----

enum Analysis { DJ, GZJ, LJ, NJ, JYJ, SBPJ, XBPJ, JLJ, GJ, FJGJ, JTGJ, kAnalyses };

CPF_LIANG_Analyse* MakeAnalysis(Analysis kind)
{
    switch (kind) {
    case DJ: return new CPF_LIANG_DJAnalyse;
    case GZJ: return new CPF_LIANG_GZJAnalyse;
    case LJ: return new CPF_LIANG_LJAnalyse;
    case NJ: return new CPF_LIANG_NJAnalyse;
    case JYJ: return new CPF_LIANG_JYJAnalyse;
    case SBPJ: return new CPF_LIANG_SBPJAnalyse;
    case XBPJ: return new CPF_JCZLIANG_XBPJAnalyse;
    case JLJ: return new CPF_LIANG_JLJAnalyse;
    case GJ: return new CPF_LIANG_GJAnalyse;
    case FJGJ: return new CPF_LIANG_FJGJAnalyse;
    case JTGJ: return new CPF_LIANG_JTGJAnalyse;
    default: return nullptr;
    }
}

typedef int (*OpFn)(CPF_LIANG_Analyse*, CBizContext_PF_LIANG*);

template <class A, int (A::*Fn)(CBizContext_PF_LIANG*)>
int Call(CPF_LIANG_Analyse* analysis, CBizContext_PF_LIANG* context)
{
    return (static_cast<A*>(analysis)->*Fn)(context);
}

enum OpFlag {
    kPlain = 0,
    kGraphicOnly = 1, // only in the graphic method
    kResult = 2,      // its result is the run's result
    kReport = 4,      // a 0 is reported as a failed top-bar calculation
};

struct Op
{
    const wchar_t* name;
    Analysis analysis;
    OpFn run;
    int flags;
};

enum OpId {
    DJ_Calc, DJ_Graph, GZJ_Calc, GZJ_Spec, LJ_Calc, NJ_Calc, NJ_Spec, JYJ_Calc, SBPJ_Calc, XBPJ_Calc,
    XBPJ_CalcReport, JLJ_Calc, GJ_Calc, GJ_Spec, GJ_Calc112, GJ_Spec112, GJ_Calc113, GJ_Spec113, GJ_Calc121,
    GJ_Spec121, GJ_Calc131, GJ_Spec131, GJ_Calc132, GJ_Spec132, GJ_Calc144, GJ_Other, FJGJ_Calc, FJGJ_Graph,
    JTGJ_Calc, kNoOp
};

typedef CPF_LIANG_DJAnalyse DJA;
typedef CPF_LIANG_GZJAnalyse GZJA;
typedef CPF_LIANG_NJAnalyse NJA;
typedef CPF_LIANG_GJAnalyse GJA;
typedef CPF_LIANG_FJGJAnalyse FJGJA;

const Op kOps[] = {
    {L"CPF_LIANG_DJAnalyse::Calculate", DJ, Call<DJA, &DJA::Calculate>, kPlain},
    {L"CPF_LIANG_DJAnalyse::CalculateGraphic", DJ, Call<DJA, &DJA::CalculateGraphic>, kGraphicOnly},
    {L"CPF_LIANG_GZJAnalyse::Calculate", GZJ, Call<GZJA, &GZJA::Calculate>, kPlain},
    {L"CPF_LIANG_GZJAnalyse::CalculateSpecialSection", GZJ, Call<GZJA, &GZJA::CalculateSpecialSection>, kPlain},
    {L"CPF_LIANG_LJAnalyse::Calculate", LJ, Call<CPF_LIANG_LJAnalyse, &CPF_LIANG_LJAnalyse::Calculate>, kPlain},
    {L"CPF_LIANG_NJAnalyse::Calculate", NJ, Call<NJA, &NJA::Calculate>, kPlain},
    {L"CPF_LIANG_NJAnalyse::CalculateSpecialSection", NJ, Call<NJA, &NJA::CalculateSpecialSection>, kPlain},
    {L"CPF_LIANG_JYJAnalyse::Calculate", JYJ, Call<CPF_LIANG_JYJAnalyse, &CPF_LIANG_JYJAnalyse::Calculate>, kPlain},
    {L"CPF_LIANG_SBPJAnalyse::Calculate", SBPJ, Call<CPF_LIANG_SBPJAnalyse, &CPF_LIANG_SBPJAnalyse::Calculate>,
     kPlain},
    {L"CPF_JCZLIANG_XBPJAnalyse::Calculate", XBPJ,
     Call<CPF_JCZLIANG_XBPJAnalyse, &CPF_JCZLIANG_XBPJAnalyse::Calculate>, kPlain},
    {L"CPF_JCZLIANG_XBPJAnalyse::Calculate", XBPJ,
     Call<CPF_JCZLIANG_XBPJAnalyse, &CPF_JCZLIANG_XBPJAnalyse::Calculate>, kReport},
    {L"CPF_LIANG_JLJAnalyse::Calculate", JLJ, Call<CPF_LIANG_JLJAnalyse, &CPF_LIANG_JLJAnalyse::Calculate>, kPlain},
    {L"CPF_LIANG_GJAnalyse::Calculate", GJ, Call<GJA, &GJA::Calculate>, kPlain},
    {L"CPF_LIANG_GJAnalyse::CalculateSpecialSection", GJ, Call<GJA, &GJA::CalculateSpecialSection>, kPlain},
    {L"CPF_LIANG_GJAnalyse::Calculate112", GJ, Call<GJA, &GJA::Calculate112>, kPlain},
    {L"CPF_LIANG_GJAnalyse::CalculateSpecialSection112", GJ, Call<GJA, &GJA::CalculateSpecialSection112>, kPlain},
    {L"CPF_LIANG_GJAnalyse::Calculate113", GJ, Call<GJA, &GJA::Calculate113>, kPlain},
    {L"CPF_LIANG_GJAnalyse::CalculateSpecialSection113", GJ, Call<GJA, &GJA::CalculateSpecialSection113>, kPlain},
    {L"CPF_LIANG_GJAnalyse::Calculate121", GJ, Call<GJA, &GJA::Calculate121>, kPlain},
    {L"CPF_LIANG_GJAnalyse::CalculateSpecialSection121", GJ, Call<GJA, &GJA::CalculateSpecialSection121>, kPlain},
    {L"CPF_LIANG_GJAnalyse::Calculate131", GJ, Call<GJA, &GJA::Calculate131>, kPlain},
    {L"CPF_LIANG_GJAnalyse::CalculateSpecialSection131", GJ, Call<GJA, &GJA::CalculateSpecialSection131>, kPlain},
    {L"CPF_LIANG_GJAnalyse::Calculate132", GJ, Call<GJA, &GJA::Calculate132>, kPlain},
    {L"CPF_LIANG_GJAnalyse::CalculateSpecialSection132", GJ, Call<GJA, &GJA::CalculateSpecialSection132>, kPlain},
    {L"CPF_LIANG_GJAnalyse::Calculate144", GJ, Call<GJA, &GJA::Calculate144>, kPlain},
    {L"CPF_LIANG_GJAnalyse::CalculateOtherStirrups", GJ, Call<GJA, &GJA::CalculateOtherStirrups>, kPlain},
    {L"CPF_LIANG_FJGJAnalyse::Calculate", FJGJ, Call<FJGJA, &FJGJA::Calculate>, kPlain},
    {L"CPF_LIANG_FJGJAnalyse::CalculateGraphic", FJGJ, Call<FJGJA, &FJGJA::CalculateGraphic>, kResult},
    {L"CPF_LIANG_JTGJAnalyse::Calculate", JTGJ, Call<CPF_LIANG_JTGJAnalyse, &CPF_LIANG_JTGJAnalyse::Calculate>,
     kPlain},
};
static_assert(sizeof(kOps) / sizeof(kOps[0]) == kNoOp, "one row per operation");

} // namespace

// ---- the orders: one row per step, walked by RunOrder ----

struct CPF_LIANGBiz::Order
{
    struct Step
    {
        OpId ops[3]; // kNoOp ends the list
        int clock;   // 0: none
    };
    int codes[4]; // 0 ends the list
    int clock;    // around all steps; 0: none
    bool clearKzdj;
    Step steps[10];
    int stepCount;
};

namespace {

#define STEPS_1_TO_4(c1, c2, c3, c4, gzj1, gzj2)                                                              \
    {{DJ_Calc, DJ_Graph, kNoOp}, c1}, {{gzj1, gzj2, kNoOp}, c2}, {{LJ_Calc, kNoOp, kNoOp}, c3},              \
        {{NJ_Calc, NJ_Spec, kNoOp}, c4}

const CPF_LIANGBiz::Order kOrders[] = {
    // Frame beams.
    {{111, 115, 116, 134}, 10, false,
     {STEPS_1_TO_4(11, 12, 13, 14, GZJ_Calc, GZJ_Spec), {{JYJ_Calc, kNoOp, kNoOp}, 15},
      {{SBPJ_Calc, kNoOp, kNoOp}, 16}, {{JLJ_Calc, kNoOp, kNoOp}, 17}, {{GJ_Calc, GJ_Spec, GJ_Other}, 18},
      {{FJGJ_Calc, FJGJ_Graph, kNoOp}, 19}},
     9},
    {{112}, 0, false,
     {STEPS_1_TO_4(0, 0, 0, 0, GZJ_Spec, GZJ_Calc), {{JYJ_Calc, kNoOp, kNoOp}, 0}, {{SBPJ_Calc, kNoOp, kNoOp}, 18},
      {{JLJ_Calc, kNoOp, kNoOp}, 0}, {{GJ_Calc112, GJ_Spec112, GJ_Other}, 0}, {{FJGJ_Calc, FJGJ_Graph, kNoOp}, 0},
      {{JTGJ_Calc, kNoOp, kNoOp}, 0}},
     10},
    {{113}, 0, false,
     {STEPS_1_TO_4(0, 0, 0, 0, GZJ_Calc, GZJ_Spec), {{JYJ_Calc, kNoOp, kNoOp}, 0}, {{SBPJ_Calc, kNoOp, kNoOp}, 18},
      {{JLJ_Calc, kNoOp, kNoOp}, 0}, {{GJ_Calc113, GJ_Spec113, GJ_Other}, 0}, {{FJGJ_Calc, FJGJ_Graph, kNoOp}, 0}},
     9},
    {{121, 122, 123, 125}, 0, true,
     {STEPS_1_TO_4(0, 0, 0, 0, GZJ_Calc, GZJ_Spec), {{JYJ_Calc, kNoOp, kNoOp}, 0}, {{SBPJ_Calc, kNoOp, kNoOp}, 18},
      {{JLJ_Calc, kNoOp, kNoOp}, 18}, {{GJ_Calc121, GJ_Spec121, GJ_Other}, 0}, {{FJGJ_Calc, FJGJ_Graph, kNoOp}, 0},
      {{JTGJ_Calc, kNoOp, kNoOp}, 0}},
     10},
    // Foundation main beams report a failed top-bar calculation.
    {{131}, 0, false,
     {STEPS_1_TO_4(0, 0, 0, 0, GZJ_Calc, GZJ_Spec), {{JYJ_Calc, kNoOp, kNoOp}, 0},
      {{XBPJ_CalcReport, kNoOp, kNoOp}, 18}, {{JLJ_Calc, kNoOp, kNoOp}, 0}, {{GJ_Calc131, GJ_Spec131, GJ_Other}, 0},
      {{FJGJ_Calc, FJGJ_Graph, kNoOp}, 0}},
     9},
    {{132}, 0, false,
     {STEPS_1_TO_4(0, 0, 0, 0, GZJ_Calc, GZJ_Spec), {{JYJ_Calc, kNoOp, kNoOp}, 0}, {{XBPJ_Calc, kNoOp, kNoOp}, 18},
      {{JLJ_Calc, kNoOp, kNoOp}, 0}, {{GJ_Calc132, GJ_Spec132, GJ_Other}, 0}, {{FJGJ_Calc, FJGJ_Graph, kNoOp}, 0}},
     9},
    // Foundation tie beams have no haunch bars.
    {{144}, 10, false,
     {STEPS_1_TO_4(11, 12, 13, 14, GZJ_Calc, GZJ_Spec), {{SBPJ_Calc, kNoOp, kNoOp}, 16},
      {{JLJ_Calc, kNoOp, kNoOp}, 17}, {{GJ_Calc144, GJ_Spec, GJ_Other}, 18}, {{FJGJ_Calc, FJGJ_Graph, kNoOp}, 19}},
     8},
};

#undef STEPS_1_TO_4

const CPF_LIANGBiz::Order* FindOrder(int comType)
{
    for (const CPF_LIANGBiz::Order& order : kOrders)
        for (int code : order.codes)
            if (code != 0 && code == comType) return &order;
    return nullptr;
}

const wchar_t* const kLeft = L"sbzzzgj";
const wchar_t* const kMid = L"sbkzgj";
const wchar_t* const kRight = L"sbyzzgj";

CString FirstPiece(const CString& text)
{
    CStringArray pieces;
    QVCommon::Split(text, L"-", pieces);
    return pieces.GetSize() > 0 ? pieces[0] : CString();
}

// The span number a result row's name begins with. A row name is a code
// ("1.箍筋 1"): the span number, ".", the bar's name; never a number's text.
int LeadingSpan(const CString& name)
{
    return numbertext::CodeInteger(name.GetString(), numbertext::CodeForm::RowName, L"GJLB");
}

} // namespace

CPF_LIANGBiz::CPF_LIANGBiz() = default;

CPF_LIANGBiz::~CPF_LIANGBiz()
{
    delete m_pContext;
    m_pContext = nullptr;
}

CBizContext* CPF_LIANGBiz::CreateContext()
{
    delete m_pContext;
    m_pContext = new CBizContext_PF_LIANG;
    m_pContext->Attach(m_pDataAccess);
    m_pContext->Init();
    return m_pContext;
}

int CPF_LIANGBiz::ExeCalculate()
{
    QVCommon::BeginClock(9, L"");
    CreateContext();
    m_CallRecord.RemoveAll();

    const Order* order = FindOrder(m_pDataAccess->GetComType());
    int result = 0;
    {
        // The end-span texts go back whichever way the analyses end.
        struct Restore
        {
            CPF_LIANGBiz* biz;
            ~Restore() { biz->RestoreCantileverEnds(); }
        } restore{this};
        PrepareCantileverEnds();
        if (order) result = RunOrder(*order);
    }
    if (!order) {
        QVCommon::EndClock(9);
        return 0;
    }
    QVCommon::BeginClock(49, L"");
    MergeIdenticalRows(m_pContext);
    QVCommon::EndClock(49);
    QVCommon::EndClock(9);
    return result;
}

int CPF_LIANGBiz::RunOrder(const Order& order)
{
    if (order.clearKzdj) {
        // Seismic grade 0 for the analyses; the context's template, built
        // before, keeps the component's own value.
        CParms* parms = m_pDataAccess->GetParms();
        if (parms && parms->GetParm(L"KZDJ")) parms->SetValue(L"KZDJ", L"0");
    }
    bool graphic = m_pDataAccess->GetCalMode() == 2;
    std::vector<std::unique_ptr<CPF_LIANG_Analyse>> made; // destroyed in reverse order below
    CPF_LIANG_Analyse* byKind[kAnalyses] = {};
    int result = 0;
    if (order.clock) QVCommon::BeginClock(order.clock, L"");
    for (int s = 0; s < order.stepCount; ++s) {
        const Order::Step& step = order.steps[s];
        if (step.clock) QVCommon::BeginClock(step.clock, L"");
        for (OpId id : step.ops) {
            if (id == kNoOp) break;
            const Op& op = kOps[id];
            if ((op.flags & kGraphicOnly) && !graphic) continue;
            if (!byKind[op.analysis]) {
                if (id == GJ_Calc144 && byKind[SBPJ]) {
                    // The tie beam's stirrups read the coordinator's final runs.
                    auto* sbpj = static_cast<CPF_LIANG_SBPJAnalyse*>(byKind[SBPJ]);
                    made.emplace_back(new CPF_LIANG_GJAnalyse(sbpj->m_KeptTop, sbpj->m_KeptLeft, sbpj->m_KeptRight,
                                                              sbpj->m_KeptBottom));
                } else {
                    made.emplace_back(MakeAnalysis(op.analysis));
                }
                byKind[op.analysis] = made.back().get();
            }
            m_CallRecord.Add(op.name);
            if (m_onStep) m_onStep(op.name, m_pContext);
            int answer = op.run(byKind[op.analysis], m_pContext);
            if (op.flags & kResult) result = answer;
            // The host names the component; the box says what failed. Where
            // the analysis named the fault that failed it, the box restates
            // that fault's line and is no line of its own.
            if ((op.flags & kReport) && answer == 0) {
                CCalcReport::Restating restating(!byKind[op.analysis]->m_strErrorInfo.IsEmpty());
                QVERROR::PrintInfo(L"上部配筋计算错误", 1000);
            }
        }
        if (step.clock) QVCommon::EndClock(step.clock);
    }
    if (order.clock) QVCommon::EndClock(order.clock);
    while (!made.empty()) made.pop_back();
    return result;
}

int CPF_LIANGBiz::IsFreeEnd(CString outer, CString inner)
{
    if (outer.IsEmpty()) outer = L"0";
    if (inner.IsEmpty()) inner = L"0";
    return (outer.Find(L'(') >= 0 || (outer == L"0" && inner == L"0")) ? 1 : 0;
}

void CPF_LIANGBiz::PrepareCantileverEnds()
{
    NDataModelDataSet* rows = m_pDataAccess ? m_pDataAccess->GetInputDataSet() : nullptr;
    if (!rows || rows->GetRowCount() == 0) return;
    auto freeEnd = [rows](int row) {
        return IsFreeEnd(rows->GetAsString(L"A1", row), rows->GetAsString(L"A2", row)) ||
               IsFreeEnd(rows->GetAsString(L"A4", row), rows->GetAsString(L"A3", row));
    };
    // The support bars of the supported end become the mid-span bars of a
    // free end span that has none of its own.
    auto rewrite = [&](int row, const wchar_t* support, const wchar_t* tag) {
        CString left = rows->GetAsString(kLeft, row), mid = rows->GetAsString(kMid, row),
                right = rows->GetAsString(kRight, row);
        if (!freeEnd(row) || !mid.IsEmpty()) return;
        m_SavedEndTexts.Add(left + L"|" + mid + L"|" + right + tag);
        const CString text = rows->GetAsString(support, row);
        rows->SetAsString(kMid, row, FirstPiece(text));
        rows->SetAsString(support, row, L"");
        // A fault in the bars moved is the support text's, as written.
        CFieldCheck::ReadInPlaceOf(row, kMid, rows->GetFieldName(rows->GetColNum(support)), text);
    };
    rewrite(1, kRight, L"|1");
    int last = rows->GetRowCount();
    if (last >= 2) rewrite(last, kLeft, L"|2");
}

void CPF_LIANGBiz::RestoreCantileverEnds()
{
    CFieldCheck::ReadInOwnPlaces();
    NDataModelDataSet* rows = m_pDataAccess ? m_pDataAccess->GetInputDataSet() : nullptr;
    if (!rows) return;
    for (const CString& saved : m_SavedEndTexts) {
        CStringArray pieces;
        QVCommon::Split(saved, L"|", pieces);
        if (pieces.GetSize() < 4) continue;
        if (pieces[3] == L"2") {
            int last = rows->GetRowCount();
            rows->SetAsString(kMid, last, L"");
            rows->SetAsString(kLeft, last, pieces[0]);
        } else {
            rows->SetAsString(kMid, 1, L"");
            rows->SetAsString(kRight, 1, pieces[2]);
        }
    }
}

void CPF_LIANGBiz::GetCategoryName(int code, CString& name)
{
    static const struct
    {
        int code;
        const wchar_t* name;
    } kNames[] = {
        {1, L"上通长筋"},   {2, L"下通长筋"}, {3, L"左支座负筋"}, {4, L"右支座负筋"}, {5, L"上部配筋"},
        {6, L"跨中筋"},     {7, L"架立筋"},   {8, L"下部钢筋"},   {9, L"构造筋"},     {10, L"扭筋"},
        {12, L"拉筋"},      {13, L"吊筋"},    {14, L"箍筋"},      {15, L"附加箍筋"},  {16, L"加腋筋"},
        {17, L"其它钢筋"},  {27, L"构造腰筋"}, {28, L"翼部纵筋"},
    };
    name.Empty();
    for (const auto& row : kNames)
        if (row.code == code) name = row.name;
}

int CPF_LIANGBiz::MergeIdenticalRows(CBizContext_PF_LIANG* context)
{
    if (!context || context->GetScriptParmValue(L"HBGJ") != L"1") return 0;
    NDataModelDataSet* ds = context->GetResultDataSet();
    if (!ds) return 1;
    ds->ResetSortFields();
    ds->AddSortField(L"Index0", 1);
    ds->Sort();

    // Field positions once per merge: the comparison below runs for every pair of rows.
    const int i0 = ds->GetColNum(L"Index0"), i1 = ds->GetColNum(L"Index1"), i2 = ds->GetColNum(L"Index2");
    const int gjlb = ds->GetColNum(CGraphicsResult::GJLB), gjjb = ds->GetColNum(CGraphicsResult::GJJB);
    const int jsgs = ds->GetColNum(CGraphicsResult::JSGS), wg = ds->GetColNum(CGraphicsResult::WG);
    const int dj = ds->GetColNum(CGraphicsResult::DJ), djxs = ds->GetColNum(CGraphicsResult::DJXS);
    const int jtgs = ds->GetColNum(CGraphicsResult::JTGS), jt = ds->GetColNum(CGraphicsResult::JT);
    const int zj = ds->GetColNum(CGraphicsResult::ZJ), gs = ds->GetColNum(CGraphicsResult::GS);
    const int zz = ds->GetColNum(CGraphicsResult::ZZ), th = ds->GetColNum(CGraphicsResult::TH);
    // Per-handle copies of the graphic method are rows of different entities.
    const int handle = ds->GetColNum(CGraphicsResult::cadhandle);

    auto ordinal = [&](int row) {
        return ds->GetAsInteger(i0, row) - (ds->GetAsInteger(i2, row) * 100 + ds->GetAsInteger(i1, row)) * 100;
    };
    // A row whose name is not "span.name" (a row the user keeps, named freely) has no
    // span to merge by: it stays as it is rather than stopping the beam.
    auto spanned = [&](int row) {
        return numbertext::InForm(ds->GetAsString(gjlb, row).GetString(), numbertext::CodeForm::RowName);
    };
    auto same = [&](int h, int i) {
        return ds->GetAsInteger(i1, i) == ds->GetAsInteger(i1, h) && ordinal(i) == ordinal(h) && spanned(i) &&
               ds->GetAsString(gjjb, i) == ds->GetAsString(gjjb, h) &&
               ds->GetAsString(jsgs, i) == ds->GetAsString(jsgs, h) &&
               ds->GetAsString(wg, i) == ds->GetAsString(wg, h) && ds->GetAsString(dj, i) == ds->GetAsString(dj, h) &&
               ds->GetAsInteger(djxs, i) == ds->GetAsInteger(djxs, h) &&
               ds->GetAsInteger(jtgs, i) == ds->GetAsInteger(jtgs, h) &&
               ds->GetAsInteger(jt, i) == ds->GetAsInteger(jt, h) &&
               AbsValue(ds->GetAsFloat(zj, i) - ds->GetAsFloat(zj, h)) < 0.0001 &&
               (handle < 0 || ds->GetAsString(handle, i) == ds->GetAsString(handle, h));
    };

    for (int h = 1; h <= ds->GetRowCount(); ++h) {
        if (!spanned(h)) continue;
        const int category = ds->GetAsInteger(i1, h);
        const int order = ordinal(h);
        CString spans;
        int first = 0, prev = 0, merged = 0, flushed = 0;
        for (int i = h + 1; i <= ds->GetRowCount();) {
            if (!same(h, i)) {
                ++i;
                continue;
            }
            // A row's span is read where its name is merged into another's, not before.
            if (merged == 0) {
                first = LeadingSpan(ds->GetAsString(gjlb, h));
                spans.Format(L"%d", first);
            }
            ++merged;
            ds->SetAsInteger(gs, h, beam::CheckedSum(ds->GetAsInteger(gs, h), ds->GetAsInteger(gs, i)));
            ds->SetAsFloat(zz, h,
                           (NearestWhole(ds->GetAsFloat(zz, h) * 100) + NearestWhole(ds->GetAsFloat(zz, i) * 100)) /
                               100.0);
            const int s = LeadingSpan(ds->GetAsString(gjlb, i));
            if (merged - flushed == 1) {
                prev = s;
                if (s - first > 1) {
                    spans.AppendFormat(L"/%d", s);
                    first = s;
                    flushed = merged;
                }
            }
            if (s - prev == 1) {
                prev = s;
            } else if (s - prev > 1) {
                if (merged - flushed > 2)
                    spans.AppendFormat(L"~%d/", prev);
                else
                    spans.AppendFormat(L"/%d/", prev);
                spans.AppendFormat(L"%d", s);
                first = s;
                flushed = merged;
            }
            ds->DeleteRow(i);
        }
        if (merged > 0) {
            CString name;
            GetCategoryName(category, name);
            name = QVCommon::GetGjName(name, ds->GetAsString(th, h));
            if (merged - flushed > 1)
                spans.AppendFormat(L"~%d", prev);
            else if (merged - flushed == 1)
                spans.AppendFormat(L"/%d", prev);
            CString row;
            row.Format(L"%s.%s%2d", spans, name, order);
            ds->SetAsString(gjlb, h, row);
        }
    }
    return 1;
}
