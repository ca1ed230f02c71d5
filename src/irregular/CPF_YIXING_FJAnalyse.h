#pragma once
// Analysis of an irregular raft foundation (type 563): the slab's road with
// the raft's parser, cells, categories and scripts, the end-type parameters of
// the through bars and the net-length test of the column-strip bars.
#include "irregular/CPF_YIXING_Analyse.h"

class CPF_YIXING_FJAnalyse : public CPF_YIXING_Analyse
{
public:
    // A raft bar item: the base cell with the raft's own parameter builders.
    class CYIXING_FJMatrixCell : public CYIXING_MatrixCell
    {
    public:
        // The raft bar group's full script list for input row row.
        void GetInputParams(CBizContext_PF_YIXING* context, CParms& list, int row);
        // The row-dependent values again, for the later rows of a graphic calculation.
        void UpdateInputParams(CBizContext_PF_YIXING* context, CParms& list, int row);
        // Result parameters, the row name (position text + raft name of row)
        // and "ComType" 563; keeps the context for the names.
        void AddRaftHeaderParms(CBizContext_PF_YIXING* context, CParms& list, int row);
        // The raft names in the graphic method, else the detailed names.
        CString GetCategoryName(CBizContext_PF_YIXING* context, const CString& category);
        CString GetRaftName(const CString& category);
        // "z" + name and "y" + name from source with placeholder read as the
        // left and the right support width; "bhc" is kept whole.
        void AddSideExpressions(const CString& name, const CString& placeholder, CParm* source, CParms& list);

        CBizContext_PF_YIXING* m_pContext = nullptr;

    private:
        void AddDerivedParms(CParms& list);
    };

    // Makes raft cells.
    class CYIXING_FJMatrix : public CYIXING_Matrix
    {
    public:
        void AddItem(int position, int row, const CString& item) override;
    };

    CPF_YIXING_FJAnalyse() = default;
    ~CPF_YIXING_FJAnalyse() override = default;

    virtual int Analyse(CBizContext_PF_YIXING* context);
    virtual int Check(CBizContext_PF_YIXING* context);
    // One raft cell on one input row; always 1.
    int CalcCell(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, int row);

    int GetBottomThroughScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetTopThroughScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);
    int GetChairScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script);

    int m_nRow = 0;
    int m_bParamsBuilt = 0;
    CParms m_parms;

private:
    int GetThroughScript(CBizContext_PF_YIXING* context, CYIXING_MatrixCell* cell, CString& script, bool bottom);
    // The end lengths of the end types "ztype" and "ytype".
    void AddEndParms();
    // Column-strip bars run only when the net length leaves room for the covers.
    bool NetLengthAllows(CBizContext_PF_YIXING* context);
};
