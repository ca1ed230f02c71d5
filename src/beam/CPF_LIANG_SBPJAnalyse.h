#pragma once
// Longitudinal bars of a plane-notation beam: builds the runs of the top,
// left-support, right-support and bottom bars, reconciles them across spans and
// supports (repeated support bars, joins, level steps, width changes), writes
// the per-span summaries that later analyses read, and hands each kind its runs
// for the beam type's calculation.
#include "beam/CPF_LIANG_Analyse.h"
#include "beam/CPF_LIANG_KZJAnalyse.h"
#include "beam/CPF_LIANG_XBGJAnalyse.h"
#include "beam/CPF_LIANG_YZZFJAnalyse.h"
#include "beam/CPF_LIANG_ZZZFJAnalyse.h"

class CBizContext_PF_LIANG;

class CPF_LIANG_SBPJAnalyse : public CPF_LIANG_Analyse
{
public:
    typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix TopMatrix;
    typedef CPF_LIANG_SupportBarAnalyse::CSupportMatrix SupportMatrix;
    typedef CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix BottomMatrix;

    CPF_LIANG_SBPJAnalyse();
    ~CPF_LIANG_SBPJAnalyse() override;

    // 1 when the five matrices were built (whatever the kinds' calculations
    // answer); 0 when a notation check failed and no bar was calculated.
    virtual int Calculate(CBizContext_PF_LIANG* context);

    // ---- steps of Calculate ----
    // The runs of the four matrices joined across supports and spans.
    void JoinRuns(TopMatrix* top, SupportMatrix* left, SupportMatrix* right, BottomMatrix* bottom);
    // The kinds' calculations of the type code, on the joined matrices.
    void RunKinds(CBizContext_PF_LIANG* context, CPF_LIANG_KZJAnalyse& top, CPF_LIANG_ZZZFJAnalyse& left,
                  CPF_LIANG_YZZFJAnalyse& right, CPF_LIANG_XBGJAnalyse& bottom);
    // Largest run per span of each kind ("ZJSL_KZJ" ...) and of all ("ZJSL").
    void WriteSpanBarCounts(CBizContext_PF_LIANG* context);
    // Support items at a level step steeper than 1/6 of the support width get
    // the height letter "H"/"L" and stop at that support.
    void MarkSupportSteps(SupportMatrix* left, SupportMatrix* right);
    // Splits every top run by the ends at which its bars continue into support items.
    void SetRunEndFlags(TopMatrix* top, SupportMatrix* left, SupportMatrix* right);
    void JoinRunRightEnd(TopMatrix* top, SupportMatrix* left, CLIANG_MatrixCell* run);
    void JoinRunLeftEnd(TopMatrix* top, SupportMatrix* right, CLIANG_MatrixCell* run);
    void JoinRunBothEnds(TopMatrix* top, SupportMatrix* left, SupportMatrix* right, CLIANG_MatrixCell* run);
    // A joined run end with a width letter carries a support item across that support.
    void AddSupportItemsAtWidthChanges(TopMatrix* top, SupportMatrix* left, SupportMatrix* right);
    // Smallest first-row extension into each span ("ZSRCD", "YSRCD").
    void WriteExtensionLengths(CBizContext_PF_LIANG* context);
    void UpdateMaxDiameters();

    // ---- width changes at supports ----
    void ApplyTopWidthChanges(TopMatrix* top, SupportMatrix* left, SupportMatrix* right);
    void ApplyBottomWidthChanges(BottomMatrix* bottom);
    void SplitTopBarsAtWidthChange(TopMatrix* top, SupportMatrix* left, SupportMatrix* right, int span);
    void SplitBottomBarsAtWidthChange(BottomMatrix* bottom, int span);
    // Takes n bars at the support after span and tags them; returns the bars no run gave.
    int SplitAtWidthChange(CLIANG_Matrix* matrix, int span, int count, const CString& tag);
    // Runs over span whose width letter equals tag (flag 1) or differs from it (flag 0).
    static void CollectRunsAtSpan(CLIANG_Matrix* matrix, int span, const CString& tag, CellArray& list, int flag);
    // target = source without the runs whose width letter equals tag ("!=") or differs ("=").
    static void FilterByWidthTag(const CellArray& source, const CString& op, const CString& tag, CellArray& target);
    static int TakeBarsAtSupport(CLIANG_Matrix* matrix, int span, CellArray& list, int count, const CString& tag);
    // 1 when the run crosses the support after span: two new pieces of count
    // bars end there and start after it, and the run loses count bars.
    static int SplitOffAtSupport(CLIANG_MatrixCell* run, int span, int count, CLIANG_MatrixCell*& left,
                                 CLIANG_MatrixCell*& right);

    // The beam context of the last Calculate.
    CBizContext_PF_LIANG* m_pContext = nullptr;
    // Borrowed from the analyses of one Calculate; null outside it. The
    // continuous-bar matrix only checks "stcj" and is released at once.
    CLIANG_Matrix* m_pContinuousMatrix = nullptr;
    SupportMatrix* m_pLeftMatrix = nullptr;
    SupportMatrix* m_pRightMatrix = nullptr;
    TopMatrix* m_pTopMatrix = nullptr;
    BottomMatrix* m_pBottomMatrix = nullptr;
    // Copies of the final matrices of a type-144 beam, for its stirrups.
    CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrix m_KeptTop;
    CPF_LIANG_ZZZFJAnalyse::CLIANG_ZZZFJMatrix m_KeptLeft;
    CPF_LIANG_YZZFJAnalyse::CLIANG_YZZFJMatrix m_KeptRight;
    CPF_LIANG_XBGJAnalyse::CLIANG_XBGJMatrix m_KeptBottom;

private:
    // The spacing of n bars over the width less both covers; 0 after
    // reporting the support when it leaves no room to space them.
    long long BarSpacing(long long width, long long cover, int bars, int span);
    // Bars beyond the narrower span: difference / spacing + 1, at most every bar there can be.
    static int BarsToTake(long long difference, long long spacing);
    void ReplaceTagsByFinalLetters(CLIANG_Matrix* matrix);
};
