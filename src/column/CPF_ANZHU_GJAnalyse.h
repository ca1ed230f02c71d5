#pragma once
// Stirrups of a concealed column. In the graphic method the drawn section
// (its "VectorID_Gj") runs the frame analysis's compound routines, or its
// free notation the frame drivers; the section-shape pieces of the component
// method are not calculated yet and say so in the calculation log.
#include "column/CPF_KJZHU_GJAnalyse.h"

class CPF_ANZHU_GJAnalyse : public CPF_KJZHU_GJAnalyse
{
public:
    explicit CPF_ANZHU_GJAnalyse(CBizContext_PF_ZHU* context);
    ~CPF_ANZHU_GJAnalyse() override;

    int Analyse(CBizContext_PF_ZHU* context) override;
    CString GetCountScript(const CString& name, int row, CBizContext_PF_ZHU* context) override;
    CString GetTieScripts(const CString& name, int row, CBizContext_PF_ZHU* context) override;
    virtual int AnalyseGraphicJointCore(CBizContext_PF_ZHU* context);

    int AnalyseComponent(CBizContext_PF_ZHU* context);
    int AnalyseGraphic(CBizContext_PF_ZHU* context);
    int AnalyseGraphicJointCorePass(CBizContext_PF_ZHU* context);
    void LoadVectorParms(int row, CBizContext_PF_ZHU* context);

protected:
    // Default length scripts, the drawn parameters of the row's floor, "kj"
    // standing for the pieces of 20308, then the routine of the code.
    void RunDrawnSection(int row, int code, CBizContext_PF_ZHU* context);
    // The records of a free notation, then the drawn section of the row.
    void RunDrawnRow(int row, CBizContext_PF_ZHU* context);
    CString ChooseConcealedScript(const CString& name, int row, CBizContext_PF_ZHU* context, bool tie);

    CBizContext_PF_ZHU* m_pAnzhuContext = nullptr; // not owned
};
