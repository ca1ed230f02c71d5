#pragma once
// Business base of the wizard and graphic calculations. It keeps no context:
// it holds the data access's input rows, parameters and result rows, prepares
// one list of working parameters from them, and lets its subclass run the
// rebar items of the component's type code.
#include <map>

#include "common/BarTextParts.h"
#include "frame/CBizCommon.h"
#include "frame/CFieldCheck.h"
#include "frame/ContextHelpers.h"
#include "wizard/CXDF_AnalyseOwner.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

class NDataModelDataSet;

// It also owns the stirrup and multi-row cell analyses of its items.
class CXDF_Biz : public CBizCommon, public CXDF_AnalyseOwner
{
public:
    CXDF_Biz();
    ~CXDF_Biz() override;

    // Stores the data access, then caches its input rows, parameters, result
    // rows and type code, in that order.
    void SetDataAccess(CBizDataAccess* dataAccess) override;
    // Prepare, then the type's rebar items; always 1 (single items report
    // through the log and the rows they do not write).
    int ExeCalculate() override;
    CBizContext* CreateContext() override { return nullptr; }
    // The rebar items of the type code; the base has none.
    virtual int CalcByType();
    // One rebar item: the bar text of the working parameter code parsed by its
    // notation form (1 to 8, any other as 1) and the needs set beside it
    // (FormBeside) into a copy of the working parameters, then run. 1 when
    // skipped (no bar), 0 when the form does not read the text (reported, no
    // run: its row would have no bar), else ImpMacro's answer.
    virtual int ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int form);
    // ImpMacro_XDF as the handlers and item tables call it: the form's needs
    // (a spacing, or else a count or a spacing) are set beside its number for
    // the item, which reads them by FormBeside; those of an item around it
    // are put back afterwards.
    int ImpMacroOfForm(const CString& code, const CString& name, const CString& script, const tavrin::ItemForm& form)
    {
        return WithFormBeside(code, form, [&] { return ImpMacro_XDF(code, name, script, form.number); });
    }
    // ImpMacro_XDF on a bar text the class copied into the working parameter
    // code from a cell of the input rows: a text the form does not read is
    // reported under that row and field, as the project stores them.
    int ImpMacroFromCell(int row, const CString& field, const CString& code, const CString& name,
                         const CString& script, tavrin::ItemForm form);
    // One script run with a prepared list (unchanged): not applicable when the
    // rule completes without the shared scripts; otherwise the run on the shared
    // engine, and a row when the rule says g_bSuccess "1". 0 on an engine error.
    int ImpMacro(CParms& parms, const CString& script, const CString& name) override;

    // The item step on a bar text given directly: no skip, no upper-casing.
    int ImpMacroItem(const CString& text, const CString& name, const CString& script, int form) override;
    // 1 when the working parameter code holds a bar ("" and "0" hold none).
    int HasRebar(const CString& code) const;
    // Whether a bar text holds a bar: "" and "0" hold none.
    static bool HoldsBar(const CString& text) { return !text.IsEmpty() && text != L"0"; }
    // A bar text of the parameter code (or a piece of it) that its item's
    // notation does not read: reported, as the item runs nothing of it.
    static void ReportUnreadBar(const CString& code, const CString& text);
    // The "+" parts of a bar text whose item runs once per part; false (no
    // parts) when a "+" stands at an end or beside another: "2C12++2C10" is
    // a slip, not two items, and the caller reports it.
    static bool SplitPlus(const CString& text, CStringArray& pieces);
    // The form of the bar text of a drawn row that gives its own length and
    // count formulas: form 1, whose count and spacing reach the rules; a
    // formula that names the spacing ("jj" or "S") needs one.
    static tavrin::ItemForm FormulaRowForm(const CString& length, const CString& count);
    // tavrin::kUnreadBar, saying what would be left unread where the form reads the
    // text only without its second spacing or legs.
    static CString UnreadBarMessage(tavrin::ItemForm form, const CString& text);
    // The same for a text read whole by a pattern of its own.
    static CString UnreadBarMessage(const CString& wholePattern, const CString& text);
    // A number would reach the pattern's overload as a one-character text.
    static CString UnreadBarMessage(int, const CString&) = delete;
    // The bar text of the working parameter code as the wizard reads it:
    // upper-cased, so that a lower-case text gives the bar, anchorage,
    // diameter and count of the upper-case one.
    CString BarTextOf(const CString& code) const;
    // The parsed bar of the text (of the working parameter code) in the item:
    // 1 when the notation form read it, else 0.
    // named: the parts the form's notation writes and drops, one line each.
    int FillRebarParms(CParms& item, const CString& code, const CString& name, tavrin::ItemForm form,
                       std::vector<CString>* named = nullptr);
    int ParseRebarSpec(CParms& item, const CString& text, const CString& name, tavrin::ItemForm form,
                       std::vector<CString>* named = nullptr);
    // The script folder of this calculation method and type.
    CString GetScriptFolder() const;
    static int SubstituteParmExpressions(CString& script, CParms& parms);
    // DJ becomes 0 unless it reads "factor*..." with a factor other than 0.
    static void FixLapValue(CParms& results);
    // "1" when the row just evaluated is in error (bad figure values, or a
    // count, diameter, length, weight or figure that is 0 or empty).
    CString GetErrorType(const CParms& results) const;

    // Row names: the name the script gets, and the numbering once a row is written.
    CString GetOrderedName(const CString& name) const;
    CString SetIndexedName(const CString& name, int row);
    // Index numbers: k * 1000 + n for the rows of the k-th name.
    int GetNextRowIndex(const CString& name);
    int AddRowIndexEntry(const CString& name);
    void AddOutputOrder(const CString& name);
    void BuildIndexParms(int kind, int seq);
    // INDEX1 = kind, INDEX2 = floor + 1, INDEX0 = (floor + 1) * 10000 + kind * 100 + seq, added to the list.
    static void AddIndexParms(CParms& parms, int floorId, int kind, int seq);
    // The next sequence number of the graphic stirrup runs of this component
    // (from 1; the post-cast strip's runs are counted apart; stays at the int
    // maximum). Held by the component's own calculation, so that what a run
    // is handed never depends on what the process calculated before it.
    int TakeStirrupSequence(bool postCast);

    // Preparation and its steps.
    void Prepare();
    void ReadRulesAndLapTable();
    void ReadRuleSettings();
    CString BuildLapFormTable();
    void InitDefaultParms(CParms& parms) override;
    void SetRuleParms(CParms& parms);
    void ReadFloorCount();
    static void BuildResultParms(CParms& parms);
    static void AddDiagramParms(NDataModelDataSet* input, CParms& parms);

    // The lap form of a diameter from the lap-form table; "1" when no range holds it.
    CString LookupLapForm(const CString& diameter);
    // The rebar-setup data set, fetched once.
    NDataModelDataSet* GetSetupDataSet();
    // Sets the working parameter name (name, value, caption, type), adding it when missing.
    void SetOrAddParm(const CString& name, const CString& value, const CString& caption, int type) override;
    // The value of a working parameter; "" when there is none.
    CString GetParmValue(const CString& name) const override;

    // Shared operations of the handlers and analyses.
    // A field (d, GJSL, JB, jj) of the prefixed bar text held by the working
    // parameter code; "" when empty or unparsable.
    CString GetRebarSpecValue(const CString& code, const CString& field) override;
    int GetRebarDiameter(const CString& code);
    // Grade text first, then diameter: 1 when bar 1 is the larger, -1 when bar
    // 2 is, 0 when equal.
    static int CompareRebar(CParms& parms, const CString& name1, const CString& name2);
    // name1 when it holds the larger bar, else name2 (ties go to name2).
    static CString GetLargerRebar(CParms& parms, const CString& name1, const CString& name2);
    // The count held within legs .. 2 * legs - 1.
    int ClampBarCount(int count, int legs) override;
    // One item per bar item of the multi-row text of the component parameter
    // code (row -1: every row, else only that row), with its row number as
    // `range` and `isNJ` "1" from the first torsion bar on. 0, also when the
    // component lacks code; 1 when there is no bar.
    int ImpMacroByRow(int row, const CString& code, const CString& name, const CString& script, tavrin::ItemForm form);
    // An item of a row text marked "N" is a torsion bar: true, and the mark
    // taken off, so that the item's own form reads the bar.
    static bool TakeTorsionMark(CString& item);
    // One item per "+" piece of the bar in the form (1 unless told), the
    // whole text restored afterwards; 1.
    int ImpMacroByPlus(const CString& code, const CString& name, const CString& script,
                       const tavrin::ItemForm& form = tavrin::ItemForm(1));
    // One item per "/" piece of each "+" piece, the whole text restored afterwards; 1.
    int ImpMacroByPlusSlash(const CString& code, const CString& name, const CString& script,
                            const tavrin::ItemForm& form = tavrin::ItemForm(1));
    // "扭筋" for a torsion bar ("N..."), "构造筋" for any other, "" for none.
    CString GetSideBarName(const CString& code);
    // The manual support-bar arrangement (CJGFJS "2") joins the working parameters.
    void ExpandManualSupportBarParms();
    // Parameters of the XML data set held by the text (after "|" when there is one).
    static void AddParmsFromXml(CParms& target, const CString& text, const CString& caption);
    // The combined stirrup type of a leg count from the rebar setup; "1" without one.
    CString GetCombinedType(int legs) override;
    // Piece j of entry i of "a$b;c$d"; "" outside the text.
    static CString GetTableCell(const CString& text, int i, int j);

    // Other bars: one item per bar piece of each row, named 其它钢筋.k.
    int CalcOtherRebar(const CString& xml, const CString& script, const CString& name);
    // The other bars of the drawn members whose rows count them ("xl"), by
    // kCountedOtherBarScript: each piece gives a bar alone ("C8"), and a count or
    // spacing in it, which nothing would read, is reported.
    int CalcCountedOtherRebar(const CString& xml);
    static constexpr const wchar_t* kCountedOtherBarScript = L"线构件\\其它钢筋\\其它钢筋.js";
    int CalcInputOtherRebar(const CString& script, const CString& name);
    // 1 when the piece reads as a bar (its count, grade, diameter and spacing added), else 0.
    static int ParseOtherBarSpec(const CString& text, CParms& parms);

    // Anchorage: "-1" without component parameters, "" without TQD, else the
    // anchorage length of the diameter and grade as an integer text.
    CString GetMGZ(double diameter, const CString& grade);
    // The same with the anchorage settings of the given list ("-1" without one).
    static CString GetMGZOf(CParms* parms, double diameter, const CString& grade);
    // The anchorage of a bar text (prefixed form, read upper-cased); "0" when it does not parse.
    CString CalcMGZ(const CString& barText);
    // The figure's parameters evaluated on the shared engine, as data-set XML,
    // one row per name in the figure's order; sets the diagram-parameter flag.
    CString EvalSteeldiagramParms(const CString& figure);
    CString GetJTFormula(const CString& figure);

    // Read access for subclasses and tests.
    int GetComType() const { return m_nComType; }
    CParms& GetWorkParms() override { return m_parms; }
    const CString& GetLapFormTable() const { return m_strLapFormTable; }
    int GetFloorId() const { return m_nFloorId; }
    int GetFloorCount() const { return m_nFloorCount; }
    int GetDiagramFlag() const { return m_nDiagramFlag; }
    int GetGJJSGZ() const { return m_GJJSGZ; }
    int GetGJRule() const { return m_GJ_rule; }

protected:
    // ImpMacro's run and row; without probeFirst the script runs only on the
    // shared engine, with no first run to find it not applicable.
    int RunScriptToRow(CParms& parms, const CString& script, const CString& name, bool probeFirst);
    // Before the working list is copied for a run: some components add to it
    // for every input row, and what no run can tell of it is left out as it
    // grows (CParms::DropShadowedWhenGrown). Its runs also go without the
    // shared scripts (the trial run), so only calls quiet both ways count.
    void KeepWorkParmsShort();
    // A bar text of the working parameter code that its item's form does not
    // read, under the input cell it came from (ImpMacroFromCell) where it did.
    void ReportUnreadBarText(const CString& code, const CString& text, tavrin::ItemForm form);
    // The parts of such a text its item's form leaves unread, named where
    // ReportUnreadBarText would report the text.
    void NameUnreadBarText(const CString& code, const CString& text, const std::vector<CString>& named);
    // Where the bar text of the working parameter code is kept, as the
    // reports say it: a component parameter unless a class knows better.
    virtual CFieldCheck::Source BarSource(const CString& code) const;

    int m_nComType = 0;
    CStringArray m_rowNames;      // "name|rows|latest row"
    CStringArray m_outputOrder;   // "name|index"
    int m_GJJSGZ = 0;
    CString m_ZJWG;
    CString m_GJWG;
    int m_GJ_rule = 0;
    CString m_strLapFormTable;
    int m_nFloorId = 0;
    int m_nFloorCount = 1;
    CParms m_parms;               // working parameters
    int m_nDiagramFlag = 0;
    NDataModelDataSet* m_pSetupDataSet = nullptr;
    CParms* m_pComParms = nullptr;
    NDataModelDataSet* m_pInputDataSet = nullptr;
    NDataModelDataSet* m_pResultDataSet = nullptr;

private:
    // xml: the text the rows came from; empty for the input rows.
    int RunOtherRows(NDataModelDataSet* rows, const CString& script, const CString& xml);
    // A bar text (or a piece of it) of other-bar row row that is not read.
    static void ReportOtherBar(const CString& xml, int row, const CString& text, const CString& problem);
    void WriteResultRow(const CParms& run, CParms& results, const CString& orderedFrom, const CString& name);

    tavrin::LapFormCache m_lapForms;
    // Row -> the last row of the same write: the graphic method's data access
    // adds a copy per further entity, and a renamed row takes its copies along.
    std::map<int, int> m_rowCopies;
    // The cell the running item's bar text came from (ImpMacroFromCell); row 0: none.
    CString m_cellCode;
    int m_cellRow = 0;
    CString m_cellField;
    int m_stirrupSequence = 1;
    int m_postCastSequence = 1;
};
