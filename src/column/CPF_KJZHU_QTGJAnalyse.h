#pragma once
// Other stirrups of a column: each floor's other-stirrup table ("qtgj") lists
// bars of any figure, each with a notation, figure parameters and a length
// formula; every item becomes one row (an "L" ring item a second one).
#include <vector>

#include "frame/CAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_ZHU;

class CPF_KJZHU_QTGJAnalyse : public CAnalyse
{
public:
    // One item of a floor's other-stirrup table.
    class CPF_ZHU_GJCell
    {
    public:
        void DeclareResultParms(CParms& parms);
        void BuildParms(CBizContext_PF_ZHU* context, CParms& parms);
        void AddNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms);
        void AddConstructionalNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms);

        int m_nRow = 0;
        int m_nJj = 0;
        int m_nFjmjj = 0;
        CString m_strGrade;
        float m_fDiameter = 0;
        int m_bRing = 0;
        int m_nLegs = 0;
        double m_dCount = 0;
        int m_nType = 0;
        int m_nFigure = 0;
        CString m_strFigureParms;
        CString m_strFigureFormula;
        CString m_strLengthFormula;
        CString m_strExpression;
        int m_nCoefficient = 0;
    };

    explicit CPF_KJZHU_QTGJAnalyse(CBizContext_PF_ZHU* context);
    ~CPF_KJZHU_QTGJAnalyse() override;
    CPF_KJZHU_QTGJAnalyse(const CPF_KJZHU_QTGJAnalyse&) = delete;
    CPF_KJZHU_QTGJAnalyse& operator=(const CPF_KJZHU_QTGJAnalyse&) = delete;

    virtual int Analyse(CBizContext_PF_ZHU* context);
    virtual int Check(CBizContext_PF_ZHU* context);

    // The "+" items of the table row's notation when the column's notation
    // reads each whole; otherwise the text is reported with its path (input
    // row, table row, "gj") and 0 returns: the row's bar is left out. An empty
    // notation holds no bar (0), and is reported where the row gives a figure
    // and a count (figured), whose bars it would lose.
    int ReadItems(int row, int tableRow, const CString& notation, bool figured, CStringArray& items);
    // A new record kept by the analysis; null when the item is no bar.
    CPF_ZHU_GJCell* ParseItem(int index, int row, const CString& item);
    void CalcCellLength();
    void CalcCell(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell);
    int ChooseCountScript1(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CString& script);
    int ChooseCountScript2(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CString& script);
    int ChooseCountScript3(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CString& script);
    int ChooseCountScript4(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CString& script);
    void BuildLapExpression(CParms& parms);
    // The hook expression of a record's figure: "h*<GJWG element>*d", or "0".
    static CString BuildHookLength(CBizContext_PF_ZHU* context, const CPF_ZHU_GJCell* cell);

    const std::vector<CPF_ZHU_GJCell*>& GetCells() const { return m_Cells; }

protected:
    int ChooseCountScript(int rule, CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CString& script);

    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned
    std::vector<CPF_ZHU_GJCell*> m_Cells;     // owned
};
