#include "beam/CPF_JCZLIANG_XBPJAnalyse.h"

#include <memory>

#include "beam/BeamSpanSummary.h"
#include "beam/CBizContext_PF_LIANG.h"
#include "beam/CPF_JCZLIANG_KZJAnalyse.h"
#include "beam/CPF_JCZLIANG_SBGJAnalyse.h"
#include "beam/CPF_JCZLIANG_YZZFJAnalyse.h"
#include "beam/CPF_JCZLIANG_ZZZFJAnalyse.h"
#include "beam/CPF_LIANG_TCJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJRegularExp.h"
#include "beam/CPF_LIANG_ZZZFJRegularExp.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/NumberText.h"

namespace {

// The value of a component parameter; missing when the component lacks it.
bool ParmIs(CBizContext_PF_LIANG* c, const wchar_t* name, const wchar_t* value, bool* present = nullptr)
{
    CParms* parms = c->GetParms();
    const CParm* p = parms ? parms->GetParm(name) : nullptr;
    if (present) *present = p != nullptr;
    return p && p->GetParmValue() == value;
}

// A value into a span-table column when the column is empty or holds more.
void KeepSmallest(CBizContext_PF_LIANG* c, const wchar_t* column, int span, int value)
{
    if (span < 0 || span >= c->GetRowCount()) return;
    const CString held = c->GetSpanText(column, span);
    if (held.IsEmpty() || value < numbertext::Integer(held, column)) c->SetSpanText(column, span, IntToCString(value));
}

// A support's text lists every bar at the support, those that run through the
// beam ("xbtcj") with its own: they are taken from it as the through bars. A
// text that holds fewer of a through bar than run through (none, as "2C20"
// beside "4C25") would read as one that holds them all, so it is reported and
// its bars are left out.
void LeaveOutShortSupports(CBizContext_PF_LIANG* c, CPF_LIANG_Analyse::CLIANG_Matrix* support,
                           CPF_LIANG_Analyse::CLIANG_Matrix* through, const wchar_t* field)
{
    typedef CPF_LIANG_Analyse::CellArray Cells;
    Cells* runs = support ? support->GetCells() : nullptr;
    Cells* bars = through ? through->GetCells() : nullptr;
    if (!runs || !bars) return;
    auto held = [](Cells& cells, int span, const CString& bar) {
        long long n = 0;
        for (CPF_LIANG_Analyse::CLIANG_MatrixCell* run : cells)
            if (run && run->GetSpan() == span && run->GetText() == bar) n += run->GetCount();
        return n;
    };
    for (int span = 0, spans = c->GetRowCount(); span < spans; ++span) {
        const CString text = c->GetValue(span, field);
        if (text.IsEmpty()) continue;
        bool lacking = false;
        for (CPF_LIANG_Analyse::CLIANG_MatrixCell* bar : *bars)
            if (bar && bar->GetSpan() == span && held(*runs, span, bar->GetText()) < held(*bars, span, bar->GetText()))
                lacking = true;
        if (!lacking) continue;
        CFieldCheck::Report(CFieldCheck::kInput, span + 1, field, text,
                            L"holds fewer of the bars that run through the beam (xbtcj) than run through its "
                            L"support: its bars are left out");
        for (INT_PTR i = runs->GetSize() - 1; i >= 0; --i) {
            if (!runs->GetAt(i) || runs->GetAt(i)->GetSpan() != span) continue;
            delete runs->GetAt(i);
            runs->RemoveAt(i);
        }
    }
}

} // namespace

CPF_JCZLIANG_XBPJAnalyse::CPF_JCZLIANG_XBPJAnalyse() = default;

CPF_JCZLIANG_XBPJAnalyse::~CPF_JCZLIANG_XBPJAnalyse() = default;

int CPF_JCZLIANG_XBPJAnalyse::IsSupportJoinOn()
{
    bool present = false;
    const bool one = ParmIs(m_pContext, L"fjpjfs", L"1", &present);
    return !present || one;
}

void CPF_JCZLIANG_XBPJAnalyse::MarkSupportSteps(CLIANG_Matrix* left, CLIANG_Matrix* right)
{
    beam::MarkSupportSteps(m_pContext, left, right, &CBizContext_PF_LIANG::GetBottomLevel);
}

void CPF_JCZLIANG_XBPJAnalyse::WriteSpanBarCounts()
{
    CLIANG_Matrix* const matrices[4] = {m_pMidMatrix, m_pLeftMatrix, m_pRightMatrix, m_pTopMatrix};
    beam::WriteSpanBarCounts(m_pContext, matrices);
}

void CPF_JCZLIANG_XBPJAnalyse::WriteExtensionLengths()
{
    CBizContext_PF_LIANG* c = m_pContext;
    typedef CPF_JCZLIANG_SupportBarAnalyse::CSupportCell SupportRun;
    typedef CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrixCell MidRun;
    auto each = [](CLIANG_Matrix* m, auto fn) {
        if (CellArray* cells = m ? m->GetCells() : nullptr)
            for (CLIANG_MatrixCell* run : *cells)
                if (run && run->GetRow() <= 1) fn(run);
    };
    each(m_pLeftMatrix, [&](CLIANG_MatrixCell* run) {
        if (auto* s = dynamic_cast<SupportRun*>(run)) KeepSmallest(c, L"ZSRCD", s->GetSpan(), s->m_nExtension);
    });
    each(m_pRightMatrix, [&](CLIANG_MatrixCell* run) {
        auto* s = dynamic_cast<SupportRun*>(run);
        if (!s) return;
        KeepSmallest(c, L"YSRCD", s->GetSpan(), s->m_nExtension);
        if (s->m_strRightEndFlag == L"1") KeepSmallest(c, L"ZSRCD", s->GetSpan() + 1, s->m_nNextExtension);
    });
    each(m_pMidMatrix, [&](CLIANG_MatrixCell* run) {
        auto* m = dynamic_cast<MidRun*>(run);
        if (m && m->m_strLeftEndFlag == L"1") KeepSmallest(c, L"YSRCD", m->GetSpan() - 1, m->m_nLeftExtension);
    });
    each(m_pMidMatrix, [&](CLIANG_MatrixCell* run) {
        auto* m = dynamic_cast<MidRun*>(run);
        if (m && m->m_strRightEndFlag == L"1") KeepSmallest(c, L"ZSRCD", m->GetSpan() + 1, m->m_nRightExtension);
    });
}

void CPF_JCZLIANG_XBPJAnalyse::UpdateMaxDiameters()
{
    CLIANG_Matrix* matrices[] = {m_pLeftMatrix, m_pRightMatrix, m_pMidMatrix, m_pTopMatrix};
    for (CLIANG_Matrix* m : matrices)
        if (m) m->UpdateMaxDia();
}

int CPF_JCZLIANG_XBPJAnalyse::Calculate(CBizContext_PF_LIANG* context)
{
    if (!context) return 0;
    m_pContext = context;
    CPF_LIANG_TCJAnalyse continuous(L"xbtcj");
    CPF_JCZLIANG_KZJAnalyse mid;
    CPF_JCZLIANG_ZZZFJAnalyse left;
    CPF_JCZLIANG_YZZFJAnalyse right;
    CPF_JCZLIANG_SBGJAnalyse top;
    // The matrices belong to their analyses; ours are borrowed for this call.
    struct Release
    {
        CPF_JCZLIANG_XBPJAnalyse* self;
        ~Release()
        {
            self->m_pContinuousMatrix = self->m_pLeftMatrix = self->m_pRightMatrix = nullptr;
            self->m_pMidMatrix = self->m_pTopMatrix = nullptr;
        }
    } release{this};

    if (CPF_LIANG_Analyse* failed = BuildMatrices(continuous, mid, left, right, top))
    {
        m_strErrorInfo = failed->m_strErrorInfo;
        return 0;
    }
    ReconcileRuns();
    CalculateRuns(mid, left, right, top);
    WriteSummaries();
    return 1;
}

CPF_LIANG_Analyse* CPF_JCZLIANG_XBPJAnalyse::BuildMatrices(CPF_LIANG_TCJAnalyse& continuous,
                                                          CPF_JCZLIANG_KZJAnalyse& mid,
                                                          CPF_JCZLIANG_ZZZFJAnalyse& left,
                                                          CPF_JCZLIANG_YZZFJAnalyse& right,
                                                          CPF_JCZLIANG_SBGJAnalyse& top)
{
    // The first notation error stops everything before any change.
    CBizContext_PF_LIANG* context = m_pContext;
    if (!(m_pContinuousMatrix = continuous.m_pMatrix = continuous.BuildMatrix(context))) return &continuous;
    if (!(m_pMidMatrix = mid.m_pMatrix = mid.BuildMatrix(context))) return &mid;
    if (!(m_pLeftMatrix = left.m_pMatrix = left.BuildSupportMatrix(context))) return &left;
    if (!(m_pRightMatrix = right.m_pMatrix = right.BuildSupportMatrix(context))) return &right;
    if (!(m_pTopMatrix = top.m_pMatrix = top.BuildMatrix(context))) return &top;
    return nullptr;
}

void CPF_JCZLIANG_XBPJAnalyse::ReconcileRuns()
{
    CBizContext_PF_LIANG* context = m_pContext;
    auto* midMatrix = static_cast<CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix*>(m_pMidMatrix);
    LeaveOutShortSupports(context, m_pLeftMatrix, m_pContinuousMatrix, L"SBZZZGJ");
    LeaveOutShortSupports(context, m_pRightMatrix, m_pContinuousMatrix, L"SBYZZGJ");
    m_pLeftMatrix->SubtractCountsOf(m_pMidMatrix);
    m_pRightMatrix->SubtractCountsOf(m_pMidMatrix);
    const bool join = IsSupportJoinOn() != 0;
    PairSupportRuns(m_pLeftMatrix, m_pRightMatrix);
    MarkSupportSteps(m_pLeftMatrix, m_pRightMatrix);
    if (join) CPF_JCZLIANG_KZJAnalyse::MergeCoveringSupportBars(midMatrix, m_pLeftMatrix, m_pRightMatrix);
    m_pMidMatrix->SortBySpanRow();
    m_pMidMatrix->MergeAdjacentRuns();
    midMatrix->JoinSupportBarsAtEnds(m_pLeftMatrix, m_pRightMatrix);
    midMatrix->SetNeighbourExtensions();
    if (join)
    {
        CPF_JCZLIANG_KZJAnalyse::ExtendRightOverSupportBars(midMatrix, m_pRightMatrix);
        CPF_JCZLIANG_KZJAnalyse::ExtendLeftOverSupportBars(midMatrix, m_pLeftMatrix);
        CPF_JCZLIANG_KZJAnalyse::JoinRunsOverSpan(midMatrix);
        PairSupportRuns(m_pLeftMatrix, m_pRightMatrix);
    }
    m_pMidMatrix->SplitAtHeightSteps();
    m_pMidMatrix->SetHeightLetters();
    m_pTopMatrix->SplitRunsPerSpan();
    m_pTopMatrix->MergeAdjacentRuns();
    m_pTopMatrix->SplitAtHeightSteps();
    m_pTopMatrix->SetHeightLetters();
    DeriveSectionCodes(m_pMidMatrix, m_pLeftMatrix, m_pRightMatrix);
    DeriveTopSectionCodes(m_pTopMatrix);
    m_pMidMatrix->MergeAdjacentRuns();
    m_pTopMatrix->MergeAdjacentRuns();
}

void CPF_JCZLIANG_XBPJAnalyse::CalculateRuns(CPF_JCZLIANG_KZJAnalyse& mid, CPF_JCZLIANG_ZZZFJAnalyse& left,
                                             CPF_JCZLIANG_YZZFJAnalyse& right, CPF_JCZLIANG_SBGJAnalyse& top)
{
    CBizContext_PF_LIANG* context = m_pContext;
    const int type = context->GetComType();
    auto* midMatrix = static_cast<CPF_JCZLIANG_KZJAnalyse::CLIANG_KZJMatrix*>(m_pMidMatrix);
    auto* topMatrix = static_cast<CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix*>(m_pTopMatrix);
    // "sbpjfs" compared as written; a missing one is neither "2" nor "3".
    const bool perSpan = ParmIs(context, L"sbpjfs", L"2");
    const bool joinTop = ParmIs(context, L"sbpjfs", L"3");
    if (type == 131)
    {
        midMatrix->SortByFirstSpan();
        mid.JoinWithTopBars(m_pLeftMatrix, m_pRightMatrix, m_pTopMatrix);
    }
    if (perSpan) m_pTopMatrix->SplitRunsPerSpan();

    if (type == 131)
    {
        mid.Calculate131(context);
        left.Calculate131(context);
        right.Calculate131(context);
        if (joinTop && topMatrix->m_Cells.GetSize() == 2)
        {
            CalculateTopRunsApart(top);
        }
        else
        {
            if (joinTop) m_pTopMatrix->SplitRunsPerSpan();
            top.Calculate131(context);
        }
    }
    else if (type == 132)
    {
        if (joinTop) m_pTopMatrix->SplitRunsPerSpan();
        mid.Calculate132(context);
        left.Calculate132(context);
        right.Calculate132(context);
        top.Calculate132(context);
    }
}

void CPF_JCZLIANG_XBPJAnalyse::CalculateTopRunsApart(CPF_JCZLIANG_SBGJAnalyse& top)
{
    // Each of the two runs alone, split per span and calculated; their
    // calculated pieces all stay, so the span summaries count both.
    auto* topMatrix = static_cast<CPF_JCZLIANG_SBGJAnalyse::CLIANG_SBGJMatrix*>(m_pTopMatrix);
    CellArray copies, done;
    topMatrix->CloneCellsInto(copies);
    topMatrix->DeleteCells();
    for (CLIANG_MatrixCell* copy : copies)
    {
        topMatrix->m_Cells.Add(copy);
        topMatrix->SplitRunsPerSpan();
        top.Calculate131(m_pContext);
        for (CLIANG_MatrixCell* piece : topMatrix->m_Cells) done.Add(piece);
        topMatrix->m_Cells.RemoveAll();
    }
    for (CLIANG_MatrixCell* piece : done) topMatrix->m_Cells.Add(piece);
}

void CPF_JCZLIANG_XBPJAnalyse::WriteSummaries()
{
    WriteSpanBarCounts();
    WriteExtensionLengths();
    UpdateMaxDiameters();
    CPF_LIANG_ZZZFJRegularExp(m_pContext).NameUnreadLengths();
    CPF_LIANG_YZZFJRegularExp(m_pContext).NameUnreadLengths();
}
