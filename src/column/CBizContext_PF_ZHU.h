#pragma once
// Calculation context of one plane-notation column: one input row per floor.
// It keeps the per-floor working table the bar analyses fill and read, one
// prepared script parameter list per row, the project's floor numbers mapped
// to floor ids, and the per-floor counters that number the result rows.
#include <climits>
#include <map>
#include <set>
#include <string>
#include <vector>
#include "frame/CBizContext.h"
#include "platform/mfc/CStringArray.h"
#include "platform/table/NDataModelDataSet.h"
#include "platform/base/CParms.h"

class CBizContext_PF_ZHU : public CBizContext
{
public:
    CBizContext_PF_ZHU();
    ~CBizContext_PF_ZHU() override;
    CBizContext_PF_ZHU(const CBizContext_PF_ZHU&) = delete;
    CBizContext_PF_ZHU& operator=(const CBizContext_PF_ZHU&) = delete;

    // ---- virtual operations -------------------------------------------------

    // Runs the scripts s ("|"-joined) with p and writes one result row; 1 when
    // a row was written.
    int ImpMacro(const CString& s, CParms& p) override;
    // Rule settings and lap-form table, then the floor map, the per-floor
    // table, the counters and the row templates of the calculation method.
    void Init() override;
    // With a row: the parameters of that row's floor; without: the component's.
    CParms* GetParms(const int* row = nullptr) override;

    // ---- building (run by Init) ---------------------------------------------

    void InitComponentMode();
    void InitGraphicMode();
    void BuildFloorNumberMap();
    void BuildFloorTable();
    // Working counters, one working row per input row, every counter at 1.
    void InitRebarKindRows();
    void SetFloorBc(int row);
    void SetFloorHc(int row);
    int GetConcealedSectionSize(int row);
    // Turns the rows of a "parmName"/"ParmValue"/"DataType" data set into parameters.
    static void AddParmsFromDataSet(NDataModelDataSet& dataSet, CParms& out);
    // The layout of vector-parameter XML: "ParmID", "VectorID", "DataType",
    // "parmName", "ParmValue".
    static void DeclareVectorLayout(NDataModelDataSet& dataSet);
    // Empties out, then one parameter per row of the vector XML (empty
    // caption, type from "DataType"); 0 when the text does not load.
    static int ImportVectorXml(const CString& xml, CParms& out);
    // Count passes of the B-side, H-side, all-bar and corner analyses.
    void CountSideBars();
    void FillFloorDJXS();
    // DJZ of every floor from its largest bar (after the link step of the driver).
    void UpdateMaxDiaLaps();

    // ---- rows and per-floor values -----------------------------------------

    int GetRowFloorId(int row);
    // Prepared list of the row; null when there is none.
    CParms* GetRowParms(int row);
    // The named parameter of the row's prepared list; null when missing.
    CParm* GetRowParm(int row, const CString& name);
    // Appends the row's prepared list and its "jdygj" text to target.
    void AddRowParms(int row, CParms& target);
    void SetFloorValue(const CString& field, int row, const CString& value);
    CString GetFloorValue(const CString& field, int row);
    int GetFloorIdOfNumber(const CString& number);
    // Why a storey of the column cannot be placed, or "": the floor it lies on
    // (its number's floor, else its row's) is not in the project, has a name
    // that does not read, or overlaps another floor (floornames::Problem). A
    // row placed on such a floor would count a guessed floor.
    CString StoreyFloorProblem();
    // Type 215 routes itself to another code; it holds for the rest of the column.
    void SetComType(int comType) { m_nComType = comType; }

    NDataModelDataSet& GetFloorTable() { return FloorTable; }
    CParms& GetFloorNumberMap() { return FloorNumberMap; }
    const CStringArray& GetFloorNumberList() const { return FloorNumberList; }

    // ---- floor queries ------------------------------------------------------

    int GetFloorHeight(int row);
    int GetFirstFloorHeight();
    int GetTopElevation(int row);
    int GetBottomElevation(int row);
    int GetHeightLessNode(int row);
    int GetTotalHeight();
    int GetTQD(int row);
    int GetCover(int row);
    int GetFloorBc(int row);
    int GetFloorHc(int row);
    int GetBLegCount(int row);
    int GetHLegCount(int row);
    int GetBLegType(int row);
    int GetHLegType(int row);
    // Stirrup callers pass a second argument that changes nothing.
    int GetBLegType(int row, int unused) { return GetBLegType(row); }
    int GetHLegType(int row, int unused) { return GetHLegType(row); }
    int GetQBZJDiameter(int row);
    int IsCircularSection(int row);
    // Counts clamped into [n, 2n - 1]; -1 for a row out of range.
    int GetBBZJSL(int row, int n);
    int GetHBZJSL(int row, int n);
    int GetSideBarTotal(int row, int n);
    CString GetPositionLetter();
    int GetPositionClass(int row);
    int GetANZLX();
    int GetEffectiveType();
    int IsSingleFloor(int row);
    int IsFirstStoreyRow(int row);
    int IsRowOneAboveFoundation(int row);
    int GetMGZ(int row, float diameter, const CString& grade, int tqd);
    int GetDJZ(CParms& parms, CString& out);
    CString GetFloorDJXS(int row, const CString& diameter);
    static CString LookupLapForm(const CString& diameter, const CString& table);
    int GetFloorPosition(int row);
    int GetClearHeight(int comType, int row);
    int CheckHLength(int row);

    // ---- row parameters -----------------------------------------------------

    void PrepareComponentParms();
    void PrepareGraphicParms();
    void DeclareFloorParms(CParms& p, CParms& t);
    void AddConstructionalParms(CParms& p, CParms& t);
    static CString ReplaceLapSymbol(const CString& formula);
    static void FixGjgsFormula(CParms& p);
    void AddFloorParms(int row, CParms& t);
    void FillFloorParms(int row, CParms& t);
    void FillConstructionalFloorParms(int row, CParms& t);
    static CString SelectFormulaPart(const CString& formula, int part, int item);
    CString GetXlccdFormula(int row);
    CString GetSlccdFormula(int row);
    CString GetXlxcdFormula(int row);
    CString GetFxlccdFormula(int row);
    CString GetFslccdFormula(int row);
    CString GetBjmwzcdFormula(int row, int row2, int kind);
    // The row's non-seismic lower non-connection length of a constructional
    // column, worked out with the values of the list it is handed to: "" when
    // it has none or it does not work out, which is then named.
    CString EvalFxlccd(int row, const CParms& values);

    // ---- script run ---------------------------------------------------------

    int IsRowOfCurrentFloor(CParms& p);
    // Before the column's first run made (in, script: that run's): the zone
    // lengths' formulas of every storey, as the runs are handed them; one
    // that names what no run has names its list as the project holds it
    // (numbertext::Note), so that no run is handed the list.
    void JudgeZoneFormulas(const CParms& in, const CString& script);

    // While the analyses run (and so while one bar group's parameters are
    // made), nothing they read of the floors changes: within this scope each
    // floor's position, clear height and non-connection formulas are worked
    // out once (a group asks for them a dozen times and more). Scopes nest.
    class FloorFactsScope
    {
    public:
        explicit FloorFactsScope(CBizContext_PF_ZHU* context);
        ~FloorFactsScope();
        FloorFactsScope(const FloorFactsScope&) = delete;
        FloorFactsScope& operator=(const FloorFactsScope&) = delete;

    private:
        CBizContext_PF_ZHU* m_context;
    };

protected:
    std::map<int, CParms*> RowParmsMap; // owned lists: key 0 (component method) or the row
    NDataModelDataSet FloorTable;       // row i + 1 belongs to input row i; text fields
    CParms FloorNumberMap;              // "%d" floor number -> floor id
    CStringArray FloorNumberList;       // the numbers in the order they were added

private:
    int CalMode();
    // Both section sizes of the row: its "jmcc" text, or the concealed section.
    void ReadFloorSection(int row, int& b, int& h);
    // A non-connection formula of the floor with Hn and Hc made numbers.
    CString GetZoneFormula(int row, const wchar_t* name, bool lower);
    // The same from the floor's formula text x and lap form f; a list that
    // lacks the entry the row reads is reported, naming the parameter.
    CString MakeZoneFormula(int row, const wchar_t* name, const CString& x, const CString& f, bool lower);
    // Names a formula list that lacks the entry (part, from 0) that reader reads.
    static void ReportMissingEntry(const wchar_t* name, const CString& list, int part, const wchar_t* reader);
    // The part of the floor's formula named that the lap form picks ("1": the first).
    CString GetLapFormPart(int row, const wchar_t* name);
    // Floor id of a group: the row its RowNum names (one further for dowels).
    int GetGroupFloorId(CParms& p, bool graphic);

    int ComputeFloorPosition(int row);
    int ComputeMGZ(int row, float diameter, const CString& grade, int tqd);
    int ComputeClearHeight(int row);

    std::set<std::wstring> m_reportedNumbers; // floor numbers already reported unknown
    // The floor facts of an open FloorFactsScope, by row; INT_MIN until asked.
    int m_factScopes = 0;
    std::vector<int> m_positionMemo;
    std::vector<int> m_clearHeightMemo;
    std::vector<int> m_floorIdMemo;
    // The row's section facts (stirrup legs and their types, round section,
    // all-bar diameter) and the column's total height, kept the same way.
    enum SectionFact { kCircular, kBLegs, kHLegs, kBLegType, kHLegType, kAllBarDiameter, kSectionFacts };
    std::vector<int> m_sectionMemo[kSectionFacts];
    int m_totalHeightMemo = INT_MIN;
    // Non-connection formulas made in an open FloorFactsScope, by row, name,
    // end, lap form and the floor's formula text (a group may set the floor's
    // "DJXS"); each row's apart (the last list takes rows out of range), as a
    // column of many floors asks for every floor's.
    struct ZoneFormula
    {
        int row;
        const wchar_t* name;
        bool lower;
        CString lapForm, text, formula;
    };
    std::vector<std::vector<ZoneFormula>> m_zoneFormulaMemo;
    // Anchorage lengths worked out in an open FloorFactsScope, by row,
    // diameter, grade and strength (the floor's anchorage settings do not
    // change while the analyses run), each row's apart as the formulas.
    struct Anchorage
    {
        int row;
        float diameter;
        CString grade;
        int tqd;
        int mgz;
    };
    std::vector<std::vector<Anchorage>> m_anchorageMemo;
    // The floor's own values every bar group's list takes (FillFloorParms), as
    // texts: by row in an open FloorFactsScope, made afresh outside one.
    struct FloorTexts
    {
        bool made = false;
        CString bottom, cover, strength, clearHeight, top, heightBelow, topBelow, node, height, hc, bc, lapped;
    };
    const FloorTexts& FloorTextsOf(int row);
    // Sets those of the list's parameters (in place: no order changes).
    void SetFloorValues(int row, CParms& t);
    void MakeFloorTexts(int row, FloorTexts& out);
    std::vector<FloorTexts> m_floorTextsMemo;
    FloorTexts m_floorTextsScratch;
    // EvalFxlccd's results by the script and the values it was handed.
    struct Evaluated
    {
        CString length, problem;
    };
    std::map<std::wstring, Evaluated> m_fxlccdMemo;
    // Whether JudgeZoneFormulas has judged them.
    bool m_zonesJudged = false;
};
