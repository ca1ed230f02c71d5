#pragma once
// Stirrups of plane-notation frame, core and constructional columns, floor by
// floor, and the joint-core stirrups of the beam-column joints. The analysis
// owns the per-floor flow: it turns each floor's notation into stirrup
// records and hands every record to the driver of the column kind, which
// runs every script rule that applies (see CPF_KJZHU_GJRules.cpp).
#include <map>
#include <vector>

#include "frame/CAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_ZHU;
class CPF_ZHU_Cell;
class CParm;
class CPF_KJZHU_JJAnalyse;
class CPF_KJZHU_HZJAnalyse;
class CPF_KJZHU_BZJAnalyse;
class CPF_KJZHU_QBZJAnalyse;

class CPF_KJZHU_GJAnalyse : public CAnalyse
{
public:
    // One stirrup (or sub-stirrup, tie) notation of one floor row.
    class CPF_ZHU_GJCell
    {
    public:
        int GetIndex() const { return m_nIndex; }
        void SetIndex(int v) { m_nIndex = v; }
        int GetRow() const { return m_nRow; }
        void SetRow(int v) { m_nRow = v; }
        int GetJj() const { return m_nJj; }
        void SetJj(int v) { m_nJj = v; }
        int GetFjmjj() const { return m_nFjmjj; }
        void SetFjmjj(int v) { m_nFjmjj = v; }
        const CString& GetGrade() const { return m_strGrade; }
        void SetGrade(const CString& v) { m_strGrade = v; }
        float GetDiameter() const { return m_fDiameter; }
        void SetDiameter(float v) { m_fDiameter = v; }
        int GetSpiral() const { return m_bSpiral; }
        void SetSpiral(int v) { m_bSpiral = v; }
        int GetLegs() const { return m_nLegs; }
        void SetLegs(int v) { m_nLegs = v; }
        int GetLegType() const { return m_nLegType; }
        void SetLegType(int v) { m_nLegType = v; }
        const CString& GetName() const { return m_strName; }
        void SetName(const CString& v) { m_strName = v; }
        int GetCount() const { return m_nCount; }
        void SetCount(int v) { m_nCount = v; }
        int GetJdjm() const { return m_nJdjm; }
        void SetJdjm(int v) { m_nJdjm = v; }
        int GetJointCore() const { return m_bJointCore; }
        void SetJointCore(int v) { m_bJointCore = v; }
        // 1 on the first call for a row, one more on each later call.
        int NextJointCoreNumber(int row) { return ++m_JointCoreNumbers[row]; }

        // The result-row template every column stirrup, tie and other-stirrup run fills.
        void DeclareResultParms(CParms& parms);
        // The same template for any record: its row, grade, diameter and count text.
        static void DeclareTemplate(CParms& parms, int row, const CString& grade, float diameter,
                                    const CString& count);
        // The whole list of one frame-driver rule hit.
        void BuildStirrupParms(CBizContext_PF_ZHU* context, CParms& parms);
        void BuildStirrupParms(CBizContext_PF_ZHU* context, CParms* parms) { BuildStirrupParms(context, *parms); }
        // The lists of a compound section's sub-stirrup and tie.
        void BuildSubStirrupParms(CBizContext_PF_ZHU* context, CParms* parms);
        void BuildTieParms(CBizContext_PF_ZHU* context, CParms* parms);
        void AddNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms);
        void SetParmTypes(CBizContext_PF_ZHU* context, CParms& parms);

        int m_nIndex = -1;
        int m_nRow = -1;
        int m_nJj = 0;
        int m_nFjmjj = 0;
        CString m_strGrade;
        float m_fDiameter = 0;
        int m_bSpiral = 0;
        int m_nLegs = 0;
        int m_nLegType = 1;
        CString m_strName;
        int m_nCount = 0;
        int m_nJdjm = 0;
        int m_bJointCore = 0;
        std::map<int, int> m_JointCoreNumbers;

        // Lap form, lap values, spacing and anchorage formulas, floor position
        // and row: the steps every builder shares. singleFloorZeroLap: a column
        // of one row laps nothing ("jmcd_23" "0").
        void AddLapForm(CBizContext_PF_ZHU* context, CParms& parms);
        void AddLapValues(CBizContext_PF_ZHU* context, CParms& parms, bool singleFloorZeroLap);
        void AddSpacingFormula(CBizContext_PF_ZHU* context, CParms& parms);
        void AddAnchorageFormula(CBizContext_PF_ZHU* context, CParms& parms);
        void AddRowPosition(CBizContext_PF_ZHU* context, CParms& parms);
        void AddOwnLapForm(CBizContext_PF_ZHU* context, CParms& parms);
        void AddZoneParms(CBizContext_PF_ZHU* context, CParms& parms);
        // "xcjdgj" (joint core below) and the floor above's "scxlccd" and "xlxcds".
        void AddNeighbourFloorParms(CBizContext_PF_ZHU* context, CParms& parms);
    protected:
        // Advances the counter, adds the index numbers and "GJLB" (the joint-core
        // name and kind 26 where they apply).
        void AddRowName(CBizContext_PF_ZHU* context, CParms& parms, const wchar_t* counter, int kind,
                        bool additional, const wchar_t* additionalName, const wchar_t* name,
                        const wchar_t* jointCoreName);
    };

    using CellArray = std::vector<CPF_ZHU_GJCell*>;
    using BarCellArray = std::vector<CPF_ZHU_Cell*>;

    explicit CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context);
    // Constructional columns: the cells of the four bar analyses are read, not
    // owned; the analyses must outlive this one.
    CPF_KJZHU_GJAnalyse(CBizContext_PF_ZHU* context, CPF_KJZHU_JJAnalyse* corner, CPF_KJZHU_HZJAnalyse* hSide,
                        CPF_KJZHU_BZJAnalyse* bSide, CPF_KJZHU_QBZJAnalyse* allBars);
    ~CPF_KJZHU_GJAnalyse() override;
    CPF_KJZHU_GJAnalyse(const CPF_KJZHU_GJAnalyse&) = delete;
    CPF_KJZHU_GJAnalyse& operator=(const CPF_KJZHU_GJAnalyse&) = delete;

    // ---- entries: 1 done, 0 when the notation check failed ----------------
    virtual int Analyse(CBizContext_PF_ZHU* context);
    virtual int Check(CBizContext_PF_ZHU* context);
    virtual CString GetCountScript(const CString& pieceName, int row, CBizContext_PF_ZHU* context);
    virtual CString GetTieScripts(const CString& pieceName, int row, CBizContext_PF_ZHU* context);

    int AnalyseOnWall(CBizContext_PF_ZHU* context);
    int AnalyseCoreColumn(CBizContext_PF_ZHU* context);
    int AnalyseConstructional(CBizContext_PF_ZHU* context);
    int AnalyseJointCoreStirrups(CBizContext_PF_ZHU* context);

    // ---- parsers --------------------------------------------------------------
    void ParseKJCells(int index, int row, const CString& item);
    void ParseJointCoreCells(int index, int row, const CString& item);
    // New records the caller owns; null when the notation does not match.
    CPF_ZHU_GJCell* ParseSubStirrup(int index, int row, const CString& notation, const CString& pieceName);
    CPF_ZHU_GJCell* ParseTie(int index, int row, const CString& notation, const CString& pieceName);
    int ParseDowelStirrup(int row, CBizContext_PF_ZHU* context, CParm* notation);
    // 1 when the text splits at "/" into exactly two parts.
    static int HasSecondSpacing(const CString& text);

    // ---- runs -----------------------------------------------------------------
    void RunStirrupScript(CBizContext_PF_ZHU* context, CParms* parms, const CString& scripts);
    int SubstituteMaxLapAndAnchorage(CParms* parms, const CString& parameterName);
    // The parameters carried as XML after the "|" of the row's "kjzhlx".
    static void AddLegTypeXmlParms(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CParms& parms);

    // ---- drivers (CPF_KJZHU_GJRules.cpp) ---------------------------------------
    void DriveFrameStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell);
    void DriveOnWallStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell);
    void DriveConstructionalStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell);
    int DriveCoreColumnStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell);

    // ---- compound sections of drawn patterns (CPF_KJZHU_GJCompound.cpp) --------
    void BuildCompoundStirrups(CBizContext_PF_ZHU* context, int code, int row);
    void SetDefaultLengthScripts();
    void LoadFloorVectorParms(int row, CBizContext_PF_ZHU* context);
    void CalcSection20114(int row, CBizContext_PF_ZHU* context);
    void CalcSection20115(int row, CBizContext_PF_ZHU* context);
    void CalcSection20116(int row, CBizContext_PF_ZHU* context);
    void CalcSection20117(int row, CBizContext_PF_ZHU* context);
    void CalcSection20118(int row, CBizContext_PF_ZHU* context);
    void CalcSection20119(int row, CBizContext_PF_ZHU* context);
    // Every leg rule that holds for the record, with the length script at
    // its position; 1 when one ran.
    int RunSubStirrup(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CParms* pieceParms,
                      const CString& countScript, const CStringArray& lengthScripts);

    // One piece of a section: a sub-stirrup with its two sides, or a tie
    // (strengthening when it has labels) with its "BD".
    struct SectionPiece
    {
        const wchar_t* name;
        bool tie;
        const wchar_t* parm1;
        const wchar_t* expr1;
        const wchar_t* parm2; // null for a tie
        const wchar_t* expr2;
        const wchar_t* label;           // strengthening tie: "%d.H边加强拉筋", ...
        const wchar_t* jointCoreLabel;  // and in the joint-core pass
    };
    // 1 when row 0 of an outer-hoop-only floor ("gjfg" 2) leaves its ties out.
    static int TiesLeftOut(CBizContext_PF_ZHU* context, const CString& gjfg, int row);
    // Runs the pieces of one section in order, with the tie gate before the first tie.
    void CalcSection(int row, CBizContext_PF_ZHU* context, const SectionPiece* pieces, int count);

    const CellArray& GetCells() const { return m_GjCells; }
    const BarCellArray& GetBarCells() const { return m_ZjCells; }
    int IsJointCorePass() const { return m_bJointCore; }

protected:
    enum class Driver { Frame, OnWall, Constructional, CoreColumn };
    // The main pass of the entries: check, records of every row, then the driver.
    int AnalyseRows(CBizContext_PF_ZHU* context, Driver driver, int firstCompound, int lastCompound);
    void DriveCell(CBizContext_PF_ZHU* context, Driver driver, CPF_ZHU_GJCell* cell);
    // The count script of a compound piece; tie: the tie analysis's scripts.
    CString ChooseCountScript(const CString& pieceName, int row, CBizContext_PF_ZHU* context, bool tie);
    void ClearCells();
    // 0 after reporting a row's joint-core stirrup text that is neither a count
    // of stirrups nor their spacings (with legs where the pieces of a drawn
    // section read it); 1 for one that is, and for nothing or "0", which hold none.
    int ReadsJointCoreText(CBizContext_PF_ZHU* context, int row, bool pieces);

    CParms m_VectorParms;
    CStringArray m_LengthScripts;
    int m_bJointCore = 0;
    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned
    CellArray m_GjCells;                      // owned
    BarCellArray m_ZjCells;                   // borrowed from the bar analyses
};
