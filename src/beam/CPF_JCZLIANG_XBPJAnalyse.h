#pragma once
// Longitudinal bars of the foundation beams (types 131 and 132): builds the
// matrices of the four kinds (and of "xbtcj", only so that a bad text stops
// it), reconciles them in a fixed order, marks section changes, has each kind
// calculate its runs and writes the per-span summaries the stirrups read.
#include "beam/CPF_LIANG_Analyse.h"

class CPF_LIANG_TCJAnalyse;
class CPF_JCZLIANG_KZJAnalyse;
class CPF_JCZLIANG_ZZZFJAnalyse;
class CPF_JCZLIANG_YZZFJAnalyse;
class CPF_JCZLIANG_SBGJAnalyse;

class CPF_JCZLIANG_XBPJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_JCZLIANG_XBPJAnalyse();
    ~CPF_JCZLIANG_XBPJAnalyse() override;
    // 1 when all five matrices could be built; 0 after the first notation
    // error, before anything is reconciled or written.
    virtual int Calculate(CBizContext_PF_LIANG* context);

    // "fjpjfs" missing or "1".
    int IsSupportJoinOn();
    // Support runs at a bottom step steeper than 1/6 of the support width.
    void MarkSupportSteps(CLIANG_Matrix* left, CLIANG_Matrix* right);
    // "ZJSL_KZJ", "ZJSL_ZZZFJ", "ZJSL_YZZFJ", "ZJSL_XBGJ" and "ZJSL".
    void WriteSpanBarCounts();
    // "ZSRCD" and "YSRCD": the shortest first-row extension at each support.
    void WriteExtensionLengths();
    // "MaxDia" of every span.
    void UpdateMaxDiameters();

    // ---- section codes: where the width or a side face changes at a support
    // by more than the cover, the bars outside the narrower section end there ----
    // Mid-span runs with the support runs; the mid-span runs' codes become letters.
    void DeriveSectionCodes(CLIANG_Matrix* mid, CLIANG_Matrix* left, CLIANG_Matrix* right);
    // The top runs alone.
    void DeriveTopSectionCodes(CLIANG_Matrix* top);
    // One support, between spans a and a + 1.
    void SplitAtFaceSteps(CLIANG_Matrix* mid, CLIANG_Matrix* left, CLIANG_Matrix* right, int a);
    void SplitTopAtFaceSteps(CLIANG_Matrix* top, int a);
    // Detaches k bars at support a with the code ("UC", "UH", "BC", "BH");
    // returns the bars no run could give.
    static int DetachBarsAtSupport(CLIANG_Matrix* matrix, int a, int k, const CString& code);
    // Runs covering span whose width letter equals code (mode 1) or not (mode 0).
    static void CollectRunsByCode(CLIANG_Matrix* matrix, int span, const CString& code, int mode, CellArray& out);
    // list without the runs carrying code.
    static void FilterRunsByCode(CellArray& list, const CString& code);
    static int DetachFromRuns(CLIANG_Matrix* matrix, CellArray& list, int a, int k, const CString& code);
    // Two pieces of m bars ending at and starting after support b; 0 when the
    // run does not cross it.
    static int CutRunAtSupport(CLIANG_MatrixCell* run, int b, int m, CLIANG_MatrixCell*& left,
                               CLIANG_MatrixCell*& right);
    // The letter the rules read for a mid-span or top run's code.
    static void SetSectionLetters(CLIANG_Matrix* matrix);

    // Borrowed from the analyses of one Calculate; null outside it.
    CBizContext_PF_LIANG* m_pContext = nullptr;
    CLIANG_Matrix* m_pContinuousMatrix = nullptr;
    CLIANG_Matrix* m_pLeftMatrix = nullptr;
    CLIANG_Matrix* m_pRightMatrix = nullptr;
    CLIANG_Matrix* m_pMidMatrix = nullptr;
    CLIANG_Matrix* m_pTopMatrix = nullptr;

private:
    // The steps of Calculate, in their order.
    // Builds the five matrices; the analysis whose text stopped it, else null.
    CPF_LIANG_Analyse* BuildMatrices(CPF_LIANG_TCJAnalyse& continuous, CPF_JCZLIANG_KZJAnalyse& mid,
                                     CPF_JCZLIANG_ZZZFJAnalyse& left, CPF_JCZLIANG_YZZFJAnalyse& right,
                                     CPF_JCZLIANG_SBGJAnalyse& top);
    // Through bars out of the supports, support runs paired and joined with
    // the mid-span runs, runs split at height and section changes.
    void ReconcileRuns();
    // Each kind calculates its runs, as the type and "sbpjfs" say.
    void CalculateRuns(CPF_JCZLIANG_KZJAnalyse& mid, CPF_JCZLIANG_ZZZFJAnalyse& left,
                       CPF_JCZLIANG_YZZFJAnalyse& right, CPF_JCZLIANG_SBGJAnalyse& top);
    // Type 131 with its top bars joined in two runs: each run calculated alone.
    void CalculateTopRunsApart(CPF_JCZLIANG_SBGJAnalyse& top);
    // The per-span summaries the stirrups read, and the lengths left unread named.
    void WriteSummaries();

    // Bars detached on one side of a support: 0 and a message when the wider
    // span is too narrow to space its bars.
    int CutCount(CBizContext_PF_LIANG* c, int wider, int bars, long long step, int a);
};
