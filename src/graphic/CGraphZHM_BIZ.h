#pragma once
// Column cap (type 242) of the graphic method. Its bars are vector rows of
// the component: each carries a length and a count formula that run through
// one common script, with the formula shown as evaluated and in words; the
// cap's shape code then picks its hoop and punching-shear stirrup items.
#include <vector>

#include "wizard/CXDF_Biz.h"

class NDataModelDataSet;

class CGraphZHM_BIZ : public CXDF_Biz
{
public:
    // Bar rows, shape items, then the other bars; answers 0 as the cap always has.
    int CalcByType() override;
    // The bar rows and the shape items; 0 without the vector rows.
    int CalcCapRebar();
    // `expression_ZM` (evaluates to the formula with the figures in place) and
    // `gsms_ZM` (the formula in words) of one length formula.
    void BuildFormulaText(const CString& formula);
    // The evaluable text of BuildFormulaText alone.
    static CString BuildEvaluableText(const CString& formula);
    static CString GetRebarName(const CString& code);
    void AddFormulaParms();
    // The item with form 1 when the working parameter code holds a value; else 0.
    int ImpMacroIfSet(const CString& code, const CString& name, const CString& script);
    // A stirrup item of the bar in the working parameter code, by the graphic stirrup analysis.
    int RunStirrupItem(const CString& code, const CString& name, const CString& script);
    int CalcRectCapItems();
    int CalcRectCapStirrups();
    int CalcRoundFrustumCapItems();
    int CalcSquareTopRoundBottomCapItems();
    int CalcVariableAngleCapItems();
    int CalcAngledPlateCapItems();

    struct ShapeStep;

protected:
    // A vector row's bar text is told as a shape parameter.
    CFieldCheck::Source BarSource(const CString& code) const override;

private:
    template <size_t N>
    int RunShapeSteps(const ShapeStep (&steps)[N], size_t from = 0);
    void RunBarRow(int row);
    // Whether the code is one of the cap's vector rows (else a parameter).
    bool IsShapeRow(const CString& code) const;

    NDataModelDataSet* m_pVectorDataSet = nullptr; // the steel service's, never deleted here
    // Codes whose bar rows ran as rebar items: their texts are judged there.
    std::vector<CString> m_barItemCodes;
};
