#pragma once
// The frame the beam's auxiliary-bar kinds share (hanger bars, side and torsion
// bars, ties, haunch bars, erection bars, additional stirrups, corner-bracket
// bars): the notation check over the spans, a matrix owning the kind's cells,
// a cell whose result row is named from the kind's row in one table, the head
// of every cell's script parameter list, and the run of the cells in order.
// Each kind derives its analysis, matrix and cell from the classes here and its
// parser from CPF_LIANG_AuxBarRegularExp.
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;
class CPF_LIANG_AuxBarRegularExp;

class CPF_LIANG_AuxBarAnalyse : public CPF_LIANG_Analyse
{
public:
    // The kinds, in the order of the row table below.
    enum Kind
    {
        HangerBars = 0,    // "dj", 13
        SideBars,          // "gzj", 9
        WaistBars,         // special-section waist bars: no counter, 27
        FlangeBars,        // special-section flange bars: no counter, 28
        TorsionBars,       // "nj", 10
        Ties,              // "lj", 12
        HaunchBars,        // "jyj", 16
        ErectionBars,      // "jlj", 7
        AdditionalStirrups, // "fjgj", 15
        KindCount
    };

    // How a kind's result rows are counted and named.
    struct KindRow
    {
        const wchar_t* counter; // working-row counter of the span; null: every row is number 1
        int code;               // rebar category (INDEX1)
        const wchar_t* label;   // row name from the span number and the row number
    };
    static const KindRow& GetKindRow(Kind kind);

    // One bar group of a kind; the kind adds its own fields and Clone.
    class CAuxCell : public CLIANG_MatrixCell
    {
    public:
        explicit CAuxCell(Kind kind) : m_kind(kind) {}

        Kind GetKind() const { return m_kind; }
        // Next row number of the run's first span (1 for the kinds without a
        // counter), the index parameters, the result parameters and "GJLB".
        void SetResultRow(CBizContext_PF_LIANG* context, CParms& parms);
        // The head of every kind's list: the context's template, SetResultRow,
        // "MGZ" and the per-run span parameters of the run's first to last span.
        void BuildFrameParms(CBizContext_PF_LIANG* context, CParms& parms);

    protected:
        Kind m_kind;
    };

    // The cells of one kind of one beam, owned in insertion order.
    class CAuxMatrix : public CLIANG_Matrix
    {
    public:
        explicit CAuxMatrix(CBizContext_PF_LIANG* context) : CLIANG_Matrix(context) {}
        ~CAuxMatrix() override;

        CellArray* GetCells() override { return &m_Cells; }
        int GetSize() const { return static_cast<int>(m_Cells.GetSize()); }

        CellArray m_Cells;
    };

    CPF_LIANG_AuxBarAnalyse() = default;
    ~CPF_LIANG_AuxBarAnalyse() override = default;

    // The frame's notation check: 1 when every span passes the parser's check;
    // otherwise message (holding "第%d跨") with the first failing span (from 0)
    // is stored and logged, and 0 returned.
    int CheckSpans(CBizContext_PF_LIANG* context, CPF_LIANG_AuxBarRegularExp& parser, const wchar_t* message,
                   const CString& logHead = CString());

    // Runs step on every cell in order while it answers 1; 1 when all ran,
    // 0 from the first failure on (the remaining cells are not run).
    template <class Analysis, class Cell>
    static int RunCells(Analysis* analysis, CBizContext_PF_LIANG* context, CAuxMatrix& matrix,
                        int (Analysis::*step)(CBizContext_PF_LIANG*, Cell*))
    {
        for (int i = 0; i < matrix.GetSize(); ++i)
            if (!(analysis->*step)(context, static_cast<Cell*>(matrix.m_Cells[i]))) return 0;
        return 1;
    }
};
