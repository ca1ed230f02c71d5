#pragma once
// Post-cast strip (type 720) of the graphic method. The host hands in one input
// row per crossing of the strip with another component (wall, slab, beam,
// foundation beam, raft); each crossing kind reads the strip's bars of that
// component from the XML its crossing parameter carries, runs one item (or the
// stirrups) per row, and equal rows of the strip are merged at the end.
#include <optional>
#include "wizard/CXDF_Biz.h"

class NDataModelDataSet;
struct StripCrossing;

class CGraphHjd_Biz : public CXDF_Biz
{
public:
    // Preparation, the crossing kinds in comtype order, the merge; 1.
    int CalcByType() override;
    // The item step with the spacing as S and the anchorage from the item's own bar.
    int ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int form) override;

    void PrepareStripParms();
    // The input rows of one crossing kind (the set itself, filtered on "comtype").
    NDataModelDataSet* FilterHostRows(const CString& comType);
    // The crossing kinds: 1 when the crossing's data were read, else 0.
    int CalcWallHost(NDataModelDataSet* rows);
    int CalcSlabHost(NDataModelDataSet* rows);
    int CalcBeamHost(NDataModelDataSet* rows);
    int CalcFoundationBeamHost(NDataModelDataSet* rows);
    int CalcRaftHost(NDataModelDataSet* rows);
    // The stirrups of a beam crossing row, counted by the strip's count script.
    int CalcBeamStirrups(NDataModelDataSet* rows, int row, const CString& name);
    // The bar name of the crossing parameter code (keys -1, -1: the first Item)
    // into gjxx, Length, gjgs and the formula texts; 1 when found.
    int LoadStripBar(const CString& code, const CString& name, int k1, int k2);
    // The crossing's vector parameters into the working parameters; 1 when read.
    int LoadStripVectorParms(const CString& code, int k1, int k2);
    // The anchorage of the largest transverse bar of a beam crossing into SPEMGZ
    // and MGZ; "" (nothing set) when no transverse bar is found.
    CString SetSpecialAnchorage(const CStringArray& names, int k1, int k2);
    // expression_HJD and gsms_HJD of a length formula.
    void BuildFormulaTexts(const CString& formula);
    // The script expression printing the formula with its values, and the formula in words.
    static CString FormulaExpression(const CString& formula);
    static CString FormulaInWords(const CString& formula);
    // Folds equal rows of one bar when HBGJ is "1"; 1 then, else 0.
    int MergeResultRows();

private:
    // Rows that would write nothing and say nothing: a crossing kind or bar
    // kind the strip does not have, a crossing whose data are missing or do not
    // read, a beam whose width and height pick none of the crossing's beams.
    void ReportUnreadRows();
    // A bar text of the running crossing's data that its reader cannot read,
    // with its way down ("bhjd row 1, GJValue").
    void ReportStripBar(const CString& text, const CString& problem);
    // The form the loaded bar's text is read by (CXDF_Biz::FormulaRowForm);
    // none for an empty text in a row with formulas, reported (no bar of it).
    std::optional<tavrin::ItemForm> StripBarForm();
    int RunCrossing(NDataModelDataSet* rows, const StripCrossing& crossing);
    int RunBeamCrossing(NDataModelDataSet* rows, const StripCrossing& crossing);
    // The crossing parameter's XML split into the main-face table (returned,
    // owned by the service) and other; null when missing or rejected.
    NDataModelDataSet* SplitCrossing(const CString& code, int k1, int k2, NDataModelDataSet* other);
    CString RowText(NDataModelDataSet* rows, const wchar_t* field, int row) const;

    CString m_stripField;                // the way down to the loaded bar's text
};
