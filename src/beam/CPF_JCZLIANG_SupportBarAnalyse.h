#pragma once
// What the foundation beams' left-support and right-support bar analyses
// share: the run and its matrix, the notation check and build, the two
// calculations, the script parameters and the rule chains. In these inverted
// beams the support bars lie at the bottom over the supports. Each kind's
// class (CPF_JCZLIANG_ZZZFJAnalyse, CPF_JCZLIANG_YZZFJAnalyse) fixes the side.
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;

class CPF_JCZLIANG_SupportBarAnalyse : public CPF_LIANG_Analyse
{
public:
    enum Side
    {
        LeftSide = 0, // "SBZZZGJ"
        RightSide = 1 // "SBYZZGJ"
    };

    class CSupportCell : public CLIANG_MatrixCell
    {
    public:
        explicit CSupportCell(Side side) : m_side(side) {}

        // A new run of the same kind with every field copied.
        CLIANG_MatrixCell* Clone() override;
        CSupportCell* CopySupport(const CSupportCell& other);

        void BuildScriptParms(CBizContext_PF_LIANG* context, CParms* parms);
        // Counter, index numbers, result parameters and row name.
        void AddResultNames(CBizContext_PF_LIANG* context, CParms* parms);
        // "jcsrcdz"/"jcsrcdy" and their copies "srcdz"/"srcdy".
        void AddExtensionParms(CBizContext_PF_LIANG* context, CParms* parms);

        Side GetSide() const { return m_side; }

        int m_nExtension = 0;     // mm into the run's own span
        int m_nNextExtension = 0; // mm into the span after it; right runs only

    private:
        Side m_side;
    };

    class CSupportMatrix : public CLIANG_Matrix
    {
    public:
        CSupportMatrix(CBizContext_PF_LIANG* context, Side side) : CLIANG_Matrix(context), m_side(side) {}
        ~CSupportMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        // The run of one item read in span as row; nothing when the item does
        // not match.
        void AddCellFromItem(int row, int span, const CString& item);
        // Replaces every run's extensions by the computed ones.
        void ComputeExtensions();
        // Runs of one place, bars, position and mask become one.
        void MergeIdenticalCells();

        CSupportCell* Cell(INT_PTR i) { return static_cast<CSupportCell*>(m_Cells[i]); }
        Side GetSide() const { return m_side; }

        CellArray m_Cells; // owned

    protected:
        virtual CSupportCell* NewCell() = 0;

    private:
        Side m_side;
    };

    explicit CPF_JCZLIANG_SupportBarAnalyse(Side side) : m_side(side) {}
    ~CPF_JCZLIANG_SupportBarAnalyse() override;

    virtual int Calculate131(CBizContext_PF_LIANG* context);
    virtual int Calculate132(CBizContext_PF_LIANG* context);
    // 1 valid; 0 with the kind's message and the span counted from 0.
    virtual int CheckNotation(CBizContext_PF_LIANG* context);
    // The kind's matrix; null when the check fails. Rows count backwards: the
    // last row written is row 1.
    virtual CLIANG_Matrix* BuildSupportMatrix(CBizContext_PF_LIANG* context);

    void CalculateCell131(CBizContext_PF_LIANG* context, CSupportCell* cell);
    void CalculateCell132(CBizContext_PF_LIANG* context, CSupportCell* cell);
    // The script the kind's chain picks; "" when no rule takes the run.
    static CString ChooseScript131(CBizContext_PF_LIANG* context, CSupportCell* cell);
    static CString ChooseScript132(CBizContext_PF_LIANG* context, CSupportCell* cell);

    Side GetSide() const { return m_side; }

protected:
    virtual CSupportMatrix* NewMatrix(CBizContext_PF_LIANG* context) = 0;

private:
    int Calculate(CBizContext_PF_LIANG* context, int type);
    Side m_side;
};
