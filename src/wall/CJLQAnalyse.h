#pragma once
// Base of the shear-wall analyses, with the wall's bar matrix and its cells.
#include <vector>
#include "frame/CAnalyse.h"
#include "platform/base/CParms.h"

class CBizContext_JLQ;

class CJLQAnalyse : public CAnalyse
{
public:
    ~CJLQAnalyse() override;

    // One bar of a wall span (or one strengthening bar of a wall table).
    class CJLQ_MatrixCell
    {
    public:
        int GetSpan() const { return m_nSpan; }
        void SetSpan(int v) { m_nSpan = v; }
        int GetCount() const { return m_nCount; }
        void SetCount(int v) { m_nCount = v; }
        float GetDiameter() const { return m_fDiameter; }
        void SetDiameter(float v) { m_fDiameter = v; }
        CString GetGrade() const { return m_strGrade; }
        void SetGrade(const CString& v) { m_strGrade = v; }
        int GetSpacing() const { return m_nSpacing; }
        void SetSpacing(int v) { m_nSpacing = v; }
        int GetSpacing2() const { return m_nSpacing2; }
        void SetSpacing2(int v) { m_nSpacing2 = v; }
        CString GetJointParms() const { return m_strJointParms; }
        void SetJointParms(const CString& v) { m_strJointParms = v; }
        CParms& GetParms() { return m_parms; }
        void SetParms(const CParms& v) { m_parms = v; }
        CString GetFormula() const { return m_strFormula; }
        void SetFormula(const CString& v) { m_strFormula = v; }
        int GetFigure() const { return m_nFigure; }
        void SetFigure(int v) { m_nFigure = v; }
        int GetLayers() const { return m_nLayers; }
        void SetLayers(int v) { m_nLayers = v; }

        // The script parameters of the cell: span fields, the wall list, the
        // result parameters with the row name, anchorage, count and spacings.
        void BuildCellParms(CBizContext_JLQ* context, CParms& parms);
        // Result parameters reset, "GJLB" := floor name + "." + category name.
        void AddNamedResultParms(CBizContext_JLQ* context, CParms& parms);
        // The sixteen result parameters at their starting values.
        void AddResultParms(CParms& parms);
        // Parameters of a strengthening bar: the wall list, the cell's, figure,
        // formula as length and display expression, diagram parameters, count.
        void BuildStrengtheningParms(CBizContext_JLQ* context, CParms& parms);

        // The count its runs are handed: none where the text's count is named
        // unread (most bars count from "GJGS"); the cell keeps the count read.
        int HandedCount() const { return m_bCountNamed ? 0 : m_nCount; }

        int m_nSpan = 0;
        int m_nCount = 0;
        bool m_bCountNamed = false;
        float m_fDiameter = 0;
        CString m_strGrade;
        int m_nSpacing = 0;
        int m_nSpacing2 = 0;
        CString m_strJointParms;
        CParms m_parms;
        CString m_strFormula;
        // Where a strengthening bar's length formula is kept (the table's way
        // down to it), and as written there.
        CString m_strFormulaField, m_strFormulaWritten;
        int m_nFigure = 0;
        int m_nLayers = 0;
    };

    // The cells of one wall, owned, in span order.
    class CJLQ_Matrix
    {
    public:
        CJLQ_Matrix() = default;
        CJLQ_Matrix(const CJLQ_Matrix&) = delete;
        CJLQ_Matrix& operator=(const CJLQ_Matrix&) = delete;
        ~CJLQ_Matrix();

        // A strengthening-bar cell of a table row: 1 made, 0 when the notation
        // does not read, -1 when it gives neither a count nor a spacing.
        virtual int AddStrengtheningItem(int kind, int figure, const CString& notation, const CString& jointParms,
                                          const CString& formula, int layers, const CString& startDistance,
                                          const CString& wallLengths);
        // At most one cell of a span's item, by the span's category.
        virtual void AddItem(int unused, int span, const CString& item, CBizContext_JLQ* context);
        // Reads the item with the pattern and appends a cell.
        virtual void ParseItem(const CString& pattern, int span, const CString& item);
        // Diagram parameters and formula of every cell, evaluated.
        int EvalJointParms(CBizContext_JLQ* context);

        std::vector<CJLQ_MatrixCell*> m_cells;
    };

    // Name of a category code ("" for codes without bars of their own).
    static CString GetCategoryName(const CString& code);
    // Name of the wall's floor ("" for a floor the table lacks): the first part of a row name.
    static CString FloorName(CBizContext_JLQ* context);
};
