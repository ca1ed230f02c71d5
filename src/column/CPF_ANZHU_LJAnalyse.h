#pragma once
// Ties of a concealed column in the component method: each floor's section
// code ("JMLX") names the ties its drawing has ("lj1" to "lj4" and the
// strengthening ties), whose notations come with the floor's "VectorParms".
// In the graphic method the stirrup analysis's drawn sections bring the ties.
#include <vector>

#include "column/CPF_KJZHU_Analyse.h"
#include "platform/base/CParms.h"

class CPF_ANZHU_LJAnalyse : public CPF_KJZHU_Analyse
{
public:
    // One tie notation of one floor.
    class CPF_ZHU_LJCell
    {
    public:
        void DeclareResultParms(CParms& parms);
        void BuildTieParms(CBizContext_PF_ZHU* context, CParms& parms);

        CString m_strName;
        int m_nCount = 1;
        int m_nRow = 0;
        int m_nJj = 0;
        int m_nFjmjj = 0;
        CString m_strGrade;
        float m_fDiameter = 0;
    };

    // One tie of a section: its name, the dimension it crosses, and for a
    // strengthening tie its row name.
    struct SectionTie
    {
        const wchar_t* name;
        const wchar_t* dimension;
        const wchar_t* label;
    };

    explicit CPF_ANZHU_LJAnalyse(CBizContext_PF_ZHU* context);
    ~CPF_ANZHU_LJAnalyse() override;

    void Analyse(CBizContext_PF_ZHU* context) override;
    void AnalyseComponent(CBizContext_PF_ZHU* context);
    // Drawn concealed columns get their ties from the stirrup analysis.
    void AnalyseGraphic(CBizContext_PF_ZHU* context);
    void LoadVectorParms(int row, CBizContext_PF_ZHU* context);
    void CalcSection23101(int row, CBizContext_PF_ZHU* context);
    void CalcSection23102(int row, CBizContext_PF_ZHU* context);
    void CalcSection23103(int row, CBizContext_PF_ZHU* context);
    void CalcSection23104(int row, CBizContext_PF_ZHU* context);
    void CalcSection23105(int row, CBizContext_PF_ZHU* context);
    void CalcSection23106(int row, CBizContext_PF_ZHU* context);
    void CalcSection23107(int row, CBizContext_PF_ZHU* context);
    void CalcSection23108(int row, CBizContext_PF_ZHU* context);
    void CalcSection23109(int row, CBizContext_PF_ZHU* context);
    void CalcSection23110(int row, CBizContext_PF_ZHU* context);
    void CalcSection23111(int row, CBizContext_PF_ZHU* context);
    void CalcSection23112(int row, CBizContext_PF_ZHU* context);
    // Count script, "|", the tie length script; "" when the tie is absent.
    CString GetTieScripts(const CString& name, int row, CBizContext_PF_ZHU* context);
    static int HasSecondSpacing(const CString& text);
    // A new record kept by the analysis; null when the text is no tie with a spacing.
    CPF_ZHU_LJCell* ParseTieRecord(int index, int row, const CString& text, const CString& name);

    const CParms& GetVectorParms() const { return m_VectorParms; }

protected:
    void CalcSection(int row, CBizContext_PF_ZHU* context, const SectionTie* ties, int count);

    CParms m_VectorParms;
    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned
    std::vector<CPF_ZHU_LJCell*> m_LjCells;   // owned
};
