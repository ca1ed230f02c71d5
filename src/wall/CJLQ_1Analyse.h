#pragma once
// The rebar analysis of one plane-notation shear wall: checks every span's
// bar text, makes one cell per accepted text, runs the handler of each cell's
// category (and its U bars), then the strengthening bars of the wall tables.
#include "platform/mfc/CStringArray.h"
#include "wall/CJLQAnalyse.h"

class CJLQ_1Analyse : public CJLQAnalyse
{
public:
    CJLQ_1Analyse();
    ~CJLQ_1Analyse() override;

    // 1 when the notation passed and everything was calculated; 0 when the
    // check failed (nothing calculated).
    virtual int Analyse(CBizContext_JLQ* context);
    // 1 when every span's text is acceptable; else 0 with the error text set.
    virtual int Check(CBizContext_JLQ* context);

    // Runs the handlers of one cell; always 1.
    int DispatchCell(CBizContext_JLQ* context, CJLQ_MatrixCell* cell);
    // Appends "INDEX1", "INDEX2", "INDEX0" of the cell.
    void AddIndexParms(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell);

    int CalcHorizontalInner(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script);
    int CalcHorizontalOuter(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script);
    int CalcTies(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script);
    int CalcVertical(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script);
    // The chains of one and of two laps: 0 when the span has no bars (or no second-lap bars).
    int CalcVerticalOneLap(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script);
    int CalcVerticalTwoLap(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script);
    // Single lap: run the main bars, then turn script and list into the dowel's.
    int PrepareFoundationDowel(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell);
    int PrepareSectionChangeDowel(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell);
    // Two laps: both dowel scripts.
    int CalcFoundationDowels(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell);
    int CalcSectionChangeDowels(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell);
    // The second-lap script of a base script: "二次搭接" before ".js".
    static CString SecondLapKey(const CString& key);
    int CalcSupportBars(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script);
    int CalcUBarsHorizontal(CBizContext_JLQ* context, CJLQ_MatrixCell* cell);
    int CalcUBarsVertical(CBizContext_JLQ* context, CJLQ_MatrixCell* cell);
    int AddStrengtheningBars(CBizContext_JLQ* context);
    int CalcStrengtheningBar(CBizContext_JLQ* context, CJLQ_MatrixCell* cell);
    // The "+" parts of a strengthening table's bar text when the wall's
    // notation reads each whole; otherwise the text is reported with its path
    // ("SXJQJ row 1, gj") and 0 returns. "" and "0" hold no bar: 0, unsaid.
    int ReadStrengtheningText(const CString& table, int row, const CString& text, CStringArray& parts);

    // Which strengthening list is being computed (0 vertical, 1 wall-bottom haunch).
    int m_nStrengthenKind = 0;
    // The one-sided horizontal U bar runs once per wall calculation.
    int m_bUBarDone = 0;

private:
    // Common start of a cell handler, then one run of the script list.
    int RunCell(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script, const wchar_t* scripts);
    // Dowel kind 1 (foundation) or 2 (section change): when its setting is on,
    // optionally run the main bars, then give script and list the dowel's.
    int SwitchToDowel(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell, int kind,
                      bool mainBars);
    int RunBothDowels(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell, int kind);
    // The U-bar list of a cell: its parameters as category 7, named floor id + ".U型钢筋".
    void BuildUBarParms(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell);
};
