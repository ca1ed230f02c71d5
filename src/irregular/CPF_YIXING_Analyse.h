#pragma once
// Base of the irregular slab and raft analyses: the category names, the
// support-bar layout parameters, and the matrix of bar cells that one row's
// bar item is read into. A cell holds the count, grade, diameter and spacings
// of one item and builds the script parameters of a slab bar group: its
// GetInputParams is the slab's (the raft cell has builders of its own).
#include <vector>
#include "common/BarTextParts.h"
#include "frame/CAnalyse.h"
#include "platform/base/CParms.h"

class CBizContext_PF_YIXING;
class CPF_YIXING_RegularExp;

class CPF_YIXING_Analyse : public CAnalyse
{
public:
    ~CPF_YIXING_Analyse() override;

    class CYIXING_MatrixCell
    {
    public:
        CYIXING_MatrixCell() = default;
        virtual ~CYIXING_MatrixCell() = default;

        int GetRow() const { return m_nRow; }
        void SetRow(int v) { m_nRow = v; }
        int GetPosition() const { return m_nPosition; }
        void SetPosition(int v) { m_nPosition = v; }
        int GetCount() const { return m_nCount; }
        void SetCount(int v) { m_nCount = v; }
        float GetDiameter() const { return m_fDiameter; }
        void SetDiameter(float v) { m_fDiameter = v; }
        CString GetSpec() const { return m_strSpec; }
        CString GetGrade() const { return m_strGrade; }
        void SetGrade(const CString& v) { m_strGrade = v; }
        int GetSpacing() const { return m_nSpacing; }
        void SetSpacing(int v) { m_nSpacing = v; }
        int GetSpacing2() const { return m_nSpacing2; }
        void SetSpacing2(int v) { m_nSpacing2 = v; }

        // Stores the bar text; a grade letter and diameter in it set both.
        void SetSpec(const CString& spec);
        // The sixteen result parameters at their starting values, from the cell.
        virtual void AddResultParms(CParms* parms);

        // The slab bar group's full script list for input row row (timed).
        void GetInputParams(CBizContext_PF_YIXING* context, CParms& list, int row);
        // The row-dependent values again, for the later rows of a graphic calculation.
        void UpdateInputParams(CBizContext_PF_YIXING* context, CParms& list, int row);
        // Result parameters, the row name (position text + category name of
        // the cell's own row) and "ComType" 413.
        void AddSlabHeaderParms(CBizContext_PF_YIXING* context, CParms& list);
        // The support-length parameters, each from the empty "zzk" placeholder.
        void AddSupportSplitParms(CParms& list);

    protected:
        int m_nRow = 0;
        int m_nPosition = 0;
        int m_nCount = 0;
        float m_fDiameter = 0;
        CString m_strSpec;
        CString m_strGrade;
        int m_nSpacing = 0;
        int m_nSpacing2 = 0;
    };

    // The cells of one analysis, owned, in item order.
    class CYIXING_Matrix
    {
    public:
        CYIXING_Matrix() = default;
        CYIXING_Matrix(const CYIXING_Matrix&) = delete;
        CYIXING_Matrix& operator=(const CYIXING_Matrix&) = delete;
        virtual ~CYIXING_Matrix();

        // Reads one bar item into a new cell; nothing for an empty item or
        // one the bar-item pattern does not find.
        virtual void AddItem(int position, int row, const CString& item);

        int GetCount() const { return static_cast<int>(m_cells.size()); }
        CYIXING_MatrixCell* GetAt(int i) const { return m_cells[static_cast<size_t>(i)]; }

        std::vector<CYIXING_MatrixCell*> m_cells;

    protected:
        // Fills cell from item and keeps it; deletes it when the item does not read.
        void ReadItem(int position, int row, const CString& item, CYIXING_MatrixCell* cell);
    };

    static CString GetDetailName(const CString& code);
    static CString GetMergedName(const CString& code);
    // The merged name in the graphic method, else the detailed one.
    static CString GetCategoryName(CBizContext_PF_YIXING* context, const CString& code);
    // With the chair layout "CJGFJS" "2": the rows of its attached table
    // ("code|xml") as parameters of their own type.
    static void AddSupportLayoutParms(CBizContext_PF_YIXING* context, CParms* out);
    static void AddSupportLayoutParms(CBizContext_PF_YIXING* context, CParms& out) { AddSupportLayoutParms(context, &out); }

    // Input rows of the context; 0 without one.
    static int RowCountOf(CBizContext_PF_YIXING* context);
    // 1 for the graphic method.
    static bool IsGraphic(CBizContext_PF_YIXING* context);
    // The code in field of input row row (from 0) picks no rule or script of
    // the row's bar: reported, as the bar would be lost (CFieldCheck::ReportNoRule).
    // 1 when it was.
    static int ReportNoRule(CBizContext_PF_YIXING* context, int row, const wchar_t* field);

protected:
    // The road the slab and the raft share. Every row's bar text must pass
    // the parser; the first bad row stops the component with its message.
    int CheckRows(CBizContext_PF_YIXING* context, CPF_YIXING_RegularExp& parser);
    // What the bars of a category read of a row's bar text, by method.
    typedef tavrin::BarReading (*ReadingOf)(int category, bool graphic);
    // The rows' items into the matrix; the graphic method stops after the
    // first row that gave a cell (all its rows share that bar). An item with
    // a part its row's category does not read is reported and makes no cell.
    static void ReadRows(CBizContext_PF_YIXING* context, CPF_YIXING_RegularExp& parser, CYIXING_Matrix& matrix,
                         ReadingOf readingOf);
    // Calculates every cell on its own row (component method) or every input
    // row with the first cell (graphic method) while calc answers 1; 0 for an
    // empty matrix, else 1.
    template <class Calc>
    static int CalcRows(CBizContext_PF_YIXING* context, CYIXING_Matrix& matrix, Calc calc);
    // No row yields a bar group (every bar text empty or "0", or none read):
    // the slab fails, and says why, as every failure does. 0.
    static int NoBars();
    // A row without a distribution range and a cell without a count is no
    // bar group; neither is a row before the first.
    static bool SkipsCell(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, int row);
};

template <class Calc>
int CPF_YIXING_Analyse::CalcRows(CBizContext_PF_YIXING* context, CYIXING_Matrix& matrix, Calc calc)
{
    if (matrix.GetCount() == 0) return NoBars();
    if (!IsGraphic(context)) {
        for (CYIXING_MatrixCell* cell : matrix.m_cells)
            if (!calc(cell, cell->GetRow())) break;
        return 1;
    }
    for (int row = 0; row < RowCountOf(context); ++row)
        if (!calc(matrix.GetAt(0), row)) break;
    return 1;
}
