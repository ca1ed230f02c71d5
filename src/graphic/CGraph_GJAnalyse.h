#pragma once
// Stirrups of drawn components. The wizard stirrup analysis parses the
// notation into cells; this one picks the count script by the owner's type
// code, runs the leg-shape scripts each cell's legs call for and numbers every
// shape run with its component's sequence (CXDF_Biz::TakeStirrupSequence).
#include "wizard/CXDF_GJAnalyse.h"

class CXDF_Biz;

class CGraph_GJAnalyse : public CXDF_GJAnalyse
{
public:
    explicit CGraph_GJAnalyse(CXDF_Biz* owner);
    ~CGraph_GJAnalyse() override;

    void SetName(const CString& name) { m_name = name; }
    void SetScript(const CString& script) { m_script = script; }
    CString GetName() const { return m_name; }
    const CString& GetScript() const { return m_script; }

    // Every cell of the whole notation kj (an empty one has none); 1.
    int Analyse() override;
    // kj split into specs first, the first cell only; 0 when the owner has no kj.
    int AnalyseSplit();
    // The count parameters of the first cell of text (split into specs, each
    // parsed) added to parms; 0 for an empty text, else 1. No item calls it.
    int FillFirstCellCountParms(const CString& text, CParms& parms);
    // The count script of the owner's type, then the first cell.
    void RunCells();
    void RunCell(CXDF_GJCell* cell, const CString& name, const CString& script);
    // RunCell without the anchorage of the notation, numbered apart.
    void RunPostCastCell(CXDF_GJCell* cell, const CString& name, const CString& script);

    // Anchorage of a stirrup bar text: "0" when it does not parse.
    CString CalcCellMGZ(const CString& stirrupText);
    // Anchorage from the settings of the cell being run: "-1" outside a cell
    // run, "" without TQD, else an integer text.
    CString GetMGZ(float d, const CString& grade);
    // INDEX1 = kind, INDEX2 = floor + 1, INDEX0 = (floor + 1) * 10000 + kind * 100 + seq.
    void BuildIndexParms(CParms& parms, int kind, int seq);

    // The count script of a type code; null for a type without one.
    static const wchar_t* CountScriptOf(int comType);

private:
    void RunShapes(CXDF_GJCell* cell, const CString& name, const CString& script, bool postCast);

    CParms* m_pCellParms = nullptr; // the running cell's list, only during RunCell
    CString m_name = L"箍筋";
    CString m_script;
    CXDF_Biz* m_biz;
};
