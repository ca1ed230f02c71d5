#pragma once
// One bar group of one floor of a column: a count of bars of one grade and
// diameter, with the marks the floor-by-floor arrangement puts on it, and the
// shared steps that build the group's rule-script parameters.
#include "platform/mfc/CString.h"

class CParms;
class CBizContext_PF_ZHU;

class CPF_ZHU_Cell
{
public:
    CPF_ZHU_Cell() = default;
    CPF_ZHU_Cell(const CPF_ZHU_Cell& other) { *this = other; }
    CPF_ZHU_Cell& operator=(const CPF_ZHU_Cell& other);
    // A new cell of the same class with the same fields; the caller owns it.
    virtual CPF_ZHU_Cell* Clone() const;
    virtual ~CPF_ZHU_Cell();

    void SetBarSpec(const CString& barText) { m_strBarSpec = barText; }
    const CString& GetBarSpec() const { return m_strBarSpec; }
    void SetCount(int v) { m_nCount = v; }
    void SetRow(int v) { m_nRow = v; }
    void SetDiameter(int v) { m_nDiameter = v; }
    int GetDiameter() const { return m_nDiameter; }
    void SetCJNamedByZJ(int v) { m_CJNamedByZJ = v; }
    void SetCJ(int v) { m_CJ = v; }
    void SetBjmBend(int v) { m_nBjmBend = v; }
    void SetBjmValue(double v) { m_dBjmValue = v; }
    void SetWallTopDowel(int v) { m_nWallTopDowel = v; }
    void SetSecondLap(int v) { m_nSecondLap = v; }
    void SetBjmFlag(int v) { m_nBjmFlag = v; }
    void SetBjmShare(int v) { m_nBjmShare = v; }
    void SetStar(int v) { m_Star = v; }
    void SetCB(int v) { m_CB = v; }
    void SetCore(int v) { m_nCore = v; }
    void SetDiaChange(int v) { m_nDiaChange = v; }
    void SetFloorStar(int v) { m_nFloorStar = v; }
    void SetLowerLapSpec(const CString& v) { m_strLowerLap = v; }
    void SetUpperLapSpec(const CString& v) { m_strUpperLap = v; }
    const CString& GetLowerLapSpec() const { return m_strLowerLap; }
    const CString& GetUpperLapSpec() const { return m_strUpperLap; }

    // Diameter := the whole millimetres of the bar text (B25.5 gives 25), 0 without a grade.
    void ParseDiameter();
    // The grade letter of the bar text, empty when it has none.
    CString GetGrade() const;

    // Sets the sixteen result parameters the template holds.
    void FillResultParms(CParms& parms) const;
    // Anchorage, foundation height, lap form, spacings, floor position, row,
    // single-storey flag, the non-connection lengths and the floor's parameters.
    void AddInputParms(CBizContext_PF_ZHU* context, CParms& parms) const;
    // "DJZS" and "DJZX": the lap lengths with the bars above and below ("0" without).
    void AddLapParms(CParms& parms) const;
    void AddNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms) const;
    void AddConstructionalParms(CBizContext_PF_ZHU* context, CParms& parms) const;

    // Fields in declaration order; the analyses rearrange cells through them.
    CString m_strBarSpec;  // grade and diameter, "B25"
    int m_nCount = 0;      // 0 or less: to be deleted
    int m_nRow = 0;        // 0-based input row
    int m_nDiameter = 0;
    int m_CJNamedByZJ = 0; // a dowel named like a main bar
    int m_CJ = 0;          // dowel
    int m_nBjmBend = 0;    // section-change bend copy (first flag group)
    double m_dBjmValue = 0.0;
    int m_nWallTopDowel = 0;
    int m_nSecondLap = 0;  // second-lap copy of a constructional column
    int m_nBjmFlag = 0;    // second flag group applies to the face
    int m_nBjmShare = 0;   // bars shared with a split-off part
    int m_Star = 0;        // "*": does not continue into the floor above
    int m_CB = 0;          // "#": outer bars
    int m_nCore = 0;       // "(...)": core-column bars
    int m_nDiaChange = 0;  // 0 none, 1 thicker above, 2 thinner below, 3 both, 4/5 staggered halves
    int m_nFloorStar = 0;  // the floor's text holds a "*"
    CString m_strLowerLap; // bar text lapped with below
    CString m_strUpperLap; // bar text lapped with above
    CString m_MG;          // top-floor group "11", "12" or empty
    CString m_BJM;         // "1" on section-change dowels
    CString m_strExtra;    // "1" extra bars below, "2" extra bars above
};
