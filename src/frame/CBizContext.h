#pragma once
// Base of every plane-notation calculation context: binds the data access,
// reads the rebar-rule settings, keeps the lap-form table and the working rows
// of counters, and writes result rows from what a rule script returns.
#include "platform/mfc/CString.h"

class CParms;
class NDataModelDataSet;
class NDbDataSet;
class CBizDataAccess;

class CBizContext
{
public:
    CBizContext();
    virtual ~CBizContext();

    // Binds the data access and takes its type code; returns the type code.
    virtual int Attach(CBizDataAccess* dataAccess);
    // Rows of the input data set, 0 when there is none.
    virtual int GetRowCount();
    // The field of input row row + 1 (row counts from 0); "0" for a row out of
    // range, a missing field or no input data set.
    virtual CString GetValue(int row, const CString& field);
    // The integer of that field, told as read from its row, so that a
    // fraction it drops is that row's alone (numbertext::IntegerAt).
    int GetInteger(int row, const wchar_t* field);
    // Runs one rule script with the input list and writes its result row;
    // 1 when a row was written.
    virtual int ImpMacro(const CString& script, CParms& in) = 0;
    // ReadRuleSettings, then the lap-form table of the component's floor.
    virtual void Init();
    virtual NDataModelDataSet* GetInputDataSet();
    virtual NDataModelDataSet* GetResultDataSet();
    // The data access's parameter list; the row is for contexts that keep one list per row.
    virtual CParms* GetParms(const int* row = nullptr);
    virtual CBizDataAccess* GetDataAccess();
    // Adds the outputs a rule script fills, with their captions and types.
    virtual void BuildResultParms(CParms& out);
    // The outputs themselves, in the order the macro engine reads them back.
    static void AddResultOutputs(CParms& out);
    // Builds, stores and returns the lap-form table ("lo-hi$form;...").
    virtual CString BuildLapFormTable(const int* row = nullptr);

    int GetRowXh(int row);
    int GetComType() const { return m_nComType; }
    int GetGJJSGZ() const { return m_GJJSGZ; }
    int GetGJ_rule() const { return m_GJ_rule; }
    CString GetGJWG() const { return m_GJWG; }
    CString GetZJWG() const { return m_ZJWG; }
    CString GetLapFormTable() const { return m_strLapFormTable; }
    int GetBadDiagramFlag() const { return m_nBadDiagram; }

    // Writes the context's rule settings into "GJJSGZ", "GJWG", "ZJWG", "GJ_rule" of the list.
    void SetRuleParms(CParms& parms);

    // Working counters of working row row + 1; 0 / nothing outside the rows.
    // Both argument orders are accepted.
    int GetWorkInt(int row, const CString& field);
    int GetWorkInt(const CString& field, int row) { return GetWorkInt(row, field); }
    void SetWorkInt(int row, const CString& field, int value);
    void SetWorkInt(const CString& field, int row, int value) { SetWorkInt(row, field, value); }
    NDataModelDataSet* GetWorkDataSet() { return m_pWorkDataSet; }

    // Adds "INDEX1" = kind, "INDEX2" = index + 1, "INDEX0" = (index + 1) * 10000 + kind * 100 + sequence.
    void BuildIndexParms(int index, int kind, int sequence, CParms& parms);

    NDataModelDataSet* GetSetupDataSet();
    // "combinedType" of the setup row whose "combinedzs" equals the count; 1 / "1*1" without one.
    int GetCombinedType(int count);
    CString GetCombinedType(const CString& count);

    CString GetJTFormula(const CString& diagramId);
    static CString ConvertFormula(const CString& formula);
    // The diagram's parameters evaluated on the shared macro engine after the
    // last run, as data-set XML ("parmName", "ParmValue").
    CString EvalSteeldiagramParms(const CString& diagramId);
    // Replaces every "//$name$" of the script by that parameter's expression; 1.
    int SubstituteParmExpressions(CString& script, CParms& in);

    void ReadRuleSettings();

    // Steps of the result-row contract, shared by the contexts' ImpMacro.
    // Runs the prepared script text on the shared engine with a fresh output
    // list, writes the "\macrolist.log" line under logName and, on success, the
    // result row. keepNonPositive 0 drops a row whose count or length is not
    // above 0. 1 when a row was written. A non-empty jtParms or jtFormula is
    // written as the row's "JTParms" or "JTFormula" in place of the figure's own.
    int RunScriptAndWriteRow(const CString& scriptText, const CString& logName, CParms& in, int floorId,
                             int floorAmount, int keepNonPositive = 0, const CString& jtParms = CString(),
                             const CString& jtFormula = CString());
    // The run and its log line alone, for contexts that write the row
    // themselves: out receives the outputs; on failure the line is logName +
    // failOpen + the engine's error + ")". 1 when the script ran.
    int RunScriptLogged(const CString& scriptText, const CString& logName, CParms& in, CParms& out,
                        const wchar_t* failOpen = L":(");
    // What WriteResultRow does with a count or length that is no bar: drop it
    // when not above 0, keep every row, or drop it when its whole part is below 1.
    enum { RowDropNonPositive = 0, RowKeepAll = 1, RowDropBelowOne = 2 };
    // Writes one result row from the outputs and runs the data access's per-row
    // step; the new row number, or 0 when the row was dropped.
    int WriteResultRow(CParms& in, CParms& out, int floorId, int floorAmount, int keepNonPositive = 0,
                       const CString& jtParms = CString(), const CString& jtFormula = CString());
    // "1" or "0" for the row's "errortype".
    CString GetErrorType(CParms& out) const;

protected:
    int m_nComType = 0;
    CBizDataAccess* m_pDataAccess = nullptr;
    NDataModelDataSet* m_pWorkDataSet = nullptr; // owned working rows
    int m_GJJSGZ = 4;
    int m_GJ_rule = 0;
    CString m_ZJWG;
    CString m_GJWG;
    CString m_strLapFormTable;
    NDbDataSet* m_pDiagramParms = nullptr;        // owned: "parmName", "ParmValue"
    NDataModelDataSet* m_pSetupDataSet = nullptr; // the service's
    int m_nBadDiagram = 0;

private:
    // The result set's column of each value WriteResultRow writes, found once
    // for the set's fields (stamp) instead of by name for every value.
    enum ResultColumn {
        RcGJLB, RcGJJB, RcZJ, RcGS, RcJSGS, RcJTGS, RcDJ, RcCD, RcZZ, RcGSMS, RcTH, RcJT, RcJTParms, RcJTFormula,
        RcWG, RcGJLX, RcTQD, RcINDEX0, RcINDEX1, RcINDEX2, RcResultType, RcDJXS, RcErrorType, RcCC, RcCCAmount,
        RcCount
    };
    struct ResultColumns
    {
        uint64_t stamp = 0;   // a set without fields has stamp 0 and no columns
        int col[RcCount];
        ResultColumns() { for (int& c : col) c = -1; }
    };
    ResultColumns m_resultColumns;
    const int* ResultColumnsOf(const NDataModelDataSet& result);
};
