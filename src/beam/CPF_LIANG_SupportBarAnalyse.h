#pragma once
// What the left-support and right-support bar analyses share: the item and its
// matrix, the notation check and build, the calculation pipelines, the script
// parameters and the rule chains. The two kinds differ in the side of the span
// their bars stand at; each kind's class (CPF_LIANG_ZZZFJAnalyse,
// CPF_LIANG_YZZFJAnalyse) fixes the side and adds its own names.
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;
class CPF_LIANG_SupportBarRegularExp;

class CPF_LIANG_SupportBarAnalyse : public CPF_LIANG_Analyse
{
public:
    enum Side
    {
        LeftSide = 0, // bars at the left support of their span ("SBZZZGJ")
        RightSide = 1 // bars at the right support ("SBYZZGJ")
    };

    class CSupportCell : public CLIANG_MatrixCell
    {
    public:
        explicit CSupportCell(Side side) : m_side(side), SupportEndMask(side == LeftSide ? 1 : 2) {}

        // A new item of the same kind with every field copied.
        CLIANG_MatrixCell* Clone() override;

        void BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms);
        void AddResultNames(CBizContext_PF_LIANG* context, CParms* parms);
        // "srcdz"/"srcdy", and the second-range anchorage of 113's lower rows.
        void AddExtensionParms(CBizContext_PF_LIANG* context, CParms* parms);
        // "clsrcdz"/"clsrcdy" of non-frame beams.
        void AddExtensionParms121(CBizContext_PF_LIANG* context, CParms* parms);

        Side GetSide() const { return m_side; }

        // mm from the support face into the item's own span; the explicit
        // length when built, recomputed with the extension lengths.
        int Extension = 0;
        // mm into the span after the right support; right items only.
        int NextExtension = 0;
        // "1" at the beam's end support (left: span 0, right: the last span).
        CString EndSupport = L"0";

    private:
        Side m_side;

    public:
        // Bit of the end that stops at its support: 1 left, 2 right; 0 when the
        // bars continue as the neighbouring span's support bars. Declared after
        // the side, from which it starts.
        int SupportEndMask;
    };

    class CSupportMatrix : public CLIANG_Matrix
    {
    public:
        CSupportMatrix(CBizContext_PF_LIANG* context, Side side) : CLIANG_Matrix(context), m_side(side) {}
        ~CSupportMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        void SplitCellAtBreakPoints(CLIANG_MatrixCell* run, int side) override;

        // Replaces this matrix's items by copies of the other's.
        void CopyFrom(const CSupportMatrix& other);
        void AddCellFromItem(int row, int span, const CString& item);
        void ComputeExtensions();
        void MergeIdenticalCells();
        void SetEndMasks();
        void MarkEndSupportCells();
        // mm of the item into its own span (side 0) or, for right items, into
        // the next span (side 1).
        int GetExtensionLength(CLIANG_MatrixCell* item, int side = 0);

        Side GetSide() const { return m_side; }

        CellArray m_Cells; // owned

    private:
        Side m_side;
    };

    explicit CPF_LIANG_SupportBarAnalyse(Side side) : m_side(side) {}
    ~CPF_LIANG_SupportBarAnalyse() override;

    CLIANG_Matrix* BuildMatrix(CBizContext_PF_LIANG* context) override;
    virtual int Calculate(CBizContext_PF_LIANG* context);
    virtual int Calculate113(CBizContext_PF_LIANG* context);
    virtual int Calculate112(CBizContext_PF_LIANG* context);
    virtual int Calculate121(CBizContext_PF_LIANG* context);
    // Foundation tie beams: the side's steps, then one script per run.
    virtual int Calculate144(CBizContext_PF_LIANG* context);
    void CalcCell144(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run);
    // The tie-beam script of a support run of the side; "" when none.
    static CString ChooseScript144(Side side, CLIANG_MatrixCell* run);
    virtual int CheckNotation(CBizContext_PF_LIANG* context);

    // End kinds (4 fold point, 2 level step, 8 end stops at its support, 0),
    // each only when set in mask.
    static void GetEndKinds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item, int mask, int& left, int& right);
    // Folded items: chooses the end scripts and runs them; 1 when it applied.
    static int ChooseFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item);

    void CalculateCell(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item);
    void CalculateCell113(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item);
    void CalculateCell112(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item);
    void CalculateCell121(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item);

    // The kind's parser on the context, owned by the caller.
    static CPF_LIANG_SupportBarRegularExp* NewParser(CBizContext_PF_LIANG* context, Side side);

protected:
    Side m_side;

private:
    CSupportMatrix* Matrix() { return static_cast<CSupportMatrix*>(m_pMatrix); }
    int BeginCalculate(CBizContext_PF_LIANG* context);
    void CalculateAll(CBizContext_PF_LIANG* context, int chain);
    void CalculateWithChain(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* item, int chain);
};
