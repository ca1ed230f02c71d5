#pragma once
// Stirrups of the wizard and graphic calculations: the stirrup text as cells
// (one stirrup each: grade, diameter, zones, legs), and each cell as rebar rows
// through a count script joined with the leg-shape scripts its legs call for.
#include <functional>
#include <string>
#include <vector>

#include "frame/CAnalyse.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CArray.h"
#include "platform/mfc/CStringArray.h"
#include "wizard/CXDF_AnalyseOwner.h"

class CXDF_GJAnalyse : public CAnalyse
{
public:
    // One stirrup as the notation describes it.
    class CXDF_GJCell
    {
    public:
        void SetCount(int v) { m_count = v; }
        void SetDiameter(double v) { m_d = v; }
        void SetDenseCount1(int v) { m_denseCount1 = v; }
        void SetDenseCount2(int v) { m_denseCount2 = v; }
        void SetSpacing1(int v) { m_spacing1 = v; }
        void SetSpacing2(int v) { m_spacing2 = v; }
        void SetLegs1(int v) { m_legs1 = v; }
        void SetNonDenseSpacing(int v) { m_nonDenseSpacing = v; }
        void SetLegs2(int v) { m_legs2 = v; }
        void SetLegType(int v) { m_legType = v; }
        void SetFormMark(const CString& v) { m_formMark = v; }
        void SetSpacingType(const CString& v) { m_spacingType = v; }
        void SetJB(const CString& v) { m_JB = v; }
        CString GetJB() const { return m_JB; }
        int GetSpacing2() const { return m_spacing2; }
        int GetCount() const { return m_count; }
        double GetDiameter() const { return m_d; }
        int GetDenseCount1() const { return m_denseCount1; }
        int GetDenseCount2() const { return m_denseCount2; }
        int GetSpacing1() const { return m_spacing1; }
        int GetLegs1() const { return m_legs1; }
        int GetNonDenseSpacing() const { return m_nonDenseSpacing; }
        int GetLegs2() const { return m_legs2; }
        int GetLegType() const { return m_legType; }
        const CString& GetFormMark() const { return m_formMark; }
        const CString& GetSpacingType() const { return m_spacingType; }
        // Every field back to its creation value but grade, count and diameter.
        void Init();

        // Whether the cell hands its scripts no count and no spacing ("A8"):
        // they could count no stirrup of it, so it is not run.
        bool CountsNothing() const
        {
            return m_count == 0 && m_denseCount1 == 0 && m_denseCount2 == 0 && m_spacing1 == 0 && m_spacing2 == 0 &&
                   m_nonDenseSpacing == 0;
        }

        // Leg count z: legs 1 unless it is 0, then legs 2.
        int GetLegCount() const { return m_legs1 != 0 ? m_legs1 : m_legs2; }
        // Arrangement T and its text lx: the leg type where it names a known
        // arrangement of 4, 5 or 6 legs, else the rebar settings' combined type.
        int GetArrangement(CXDF_AnalyseOwner* owner, CString* lx = nullptr) const;

        // Script inputs of the cell, appended to the list with CParms::Add.
        void AddResultParms(CParms& parms);
        void AddSpacingParms(CXDF_AnalyseOwner* owner, CParms& parms);
        void AddCountParms(CXDF_AnalyseOwner* owner, CParms& parms);
        void AddBarCountParms(CXDF_AnalyseOwner* owner, CParms& parms, const CStringArray& names);
        void AddFoldedBeamParms(CXDF_AnalyseOwner* owner, CParms& parms);
        void AddStripFootingParms(CXDF_AnalyseOwner* owner, CParms& parms);

    private:
        // The ten spacing inputs, or the first eight of them.
        void AddZoneParms(CParms& parms);
        void AddLegParms(CXDF_AnalyseOwner* owner, CParms& parms);
        void AddNz(CXDF_AnalyseOwner* owner, CParms& parms, const wchar_t* const* names, int count);

        CString m_JB;
        int m_count = 0;
        double m_d = 0;
        int m_denseCount1 = 0;
        int m_denseCount2 = 0;
        int m_spacing1 = 0;
        int m_spacing2 = 0;
        int m_legs1 = 2;
        int m_nonDenseSpacing = 0;
        int m_legs2 = 2;
        int m_legType = 0;
        CString m_formMark = L"0";
        CString m_spacingType = L"2";
    };
    typedef CArray<CXDF_GJCell*, CXDF_GJCell*> CellArray;

    CXDF_GJAnalyse() = default;
    explicit CXDF_GJAnalyse(CXDF_AnalyseOwner* owner) : m_owner(owner) {}
    ~CXDF_GJAnalyse() override;
    CXDF_GJAnalyse(const CXDF_GJAnalyse&) = delete;
    CXDF_GJAnalyse& operator=(const CXDF_GJAnalyse&) = delete;

    // The strip-footing entry; the graphic analysis overrides it.
    virtual int Analyse();

    // Entries per component kind. `names` lists the working parameters holding
    // the longitudinal bars the stirrup embraces.
    void AnalyseTieBeam(const CStringArray& names);
    int AnalysePileCapBeam(const CStringArray& names, CString& count);
    int AnalyseTwinFootingBeam(const CStringArray& names);
    int AnalyseStdPileCapBar4(const CStringArray& names);
    int AnalyseFoldedBeam();
    int AnalyseCornerBracketStirrups();
    int AnalyseSecondaryBeamStirrups();
    int AnalysePileCap();
    int AnalyseCouplingBeam();
    int AnalyseWallConcealedBeam(const CStringArray& names);

    // Inner steps of the entries.
    void RunTieBeamCell(const CStringArray& names);
    // 1 when a count script took the cells.
    int RunFoldedBeamCells();
    void RunPileCapCell();
    void RunCouplingBeamCell();
    void RunStripFootingCell(CXDF_GJCell* cell);
    int TryStripFootingSingleSpacing(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell);
    int TryStripFootingNonCantilever(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell);
    int TryStripFootingKnownDense1(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell);
    int TryStripFootingKnownDense2(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell);
    int TryStripFootingDenseCount(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell);
    int TryStripFootingNonDenseCount(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell);

    void SetOwner(CXDF_AnalyseOwner* owner) { m_owner = owner; }
    CXDF_AnalyseOwner* GetOwner() const { return m_owner; }
    const CellArray& GetCells() const { return m_cells; }
    int GetForm() const { return m_form; }
    // Deletes every cell.
    void ClearCells();
    // Whether the texts parsed so far give no stirrup to count: no cell, or a
    // cell of neither a count nor a spacing (which no runner runs).
    bool CountsNothing() const;
    // After an entry that read it: the owner's stirrup text of the parameter
    // code gives no stirrup to count (CountsNothing), so none would be
    // counted and nothing said; it is reported. "" and "0" hold no stirrup.
    void ReportWithoutCells(const CString& code) const;
    // What is said of a stirrup text that gives no stirrup to count:
    // kUnreadBar, and for a cell of neither a count nor a spacing, why.
    CString UnreadProblem() const;
    // After an entry: the parts of its owner's stirrup text of the parameter
    // code that the entry left unread are named.
    void NameUnreadOf(const CString& code) const;
    // Both: a text of no cell reported, the parts left unread named.
    void ReportReading(const CString& code) const
    {
        ReportWithoutCells(code);
        NameUnreadOf(code);
    }

    // How an entry makes cells of its stirrup text.
    typedef std::function<void(CXDF_GJAnalyse&, const CString&)> Cut;
    static void CutNotation(CXDF_GJAnalyse& analyse, const CString& text) { analyse.ParseWithSpacingTypes(text); }
    static void CutEachSpec(CXDF_GJAnalyse& analyse, const CString& text) { analyse.ParseEachSpec(text); }
    static void CutEachZone(CXDF_GJAnalyse& analyse, const CString& text);
    static void CutTieBeam(CXDF_GJAnalyse& analyse, const CString& text) { analyse.m_form = analyse.TieBeamCells(text); }
    // The parts of a stirrup text that an entry, cutting it so and running its
    // first cell or every cell, leaves unread: a part is read when another
    // value of it changes what those cells hand their scripts. One line each
    // ("the second spacing 200 is not read by this item"), kept for the owner
    // to name (GetUnreadParts). A text of no cell names nothing.
    void NoteUnreadParts(const CString& text, const Cut& cut, bool firstCellOnly);
    const std::vector<CString>& GetUnreadParts() const { return m_unreadParts; }

    // Notation and cells: appends the text's cells (an empty text adds none
    // and keeps the form).
    void ParseNotation(const CString& text);
    // A stirrup text as the analysis reads it, as every bar text of the wizard
    // and the drawn members is: lower case as upper case ("a8@100(2)" is
    // "A8@100(2)"), without blanks at its ends or around its separators
    // (" A8@100(2) " is "A8@100(2)").
    static CString ReadAs(const CString& written);
    // The fields of one stirrup bar text into a cleared list: 1 on a match.
    static int ParseStirrupSpec(const CString& spec, CParms& parms);
    void CellsFromZones(const CStringArray& specs);
    void CellsFromPlus(const CStringArray& specs);
    void CellsFromThreeZones(const CStringArray& specs);
    void SetCellSpacingTypes();

    // Leg-shape runners: the count script `script` joined with every leg-shape
    // script the cell's legs call for, one script run each.
    int RunLegScripts(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, const CString& script, CParms& parms,
                      const CString& name);
    void RunFoldedBeamLegScripts(CXDF_GJCell* cell, const CString& name, const CString& script);
    void RunCountedLegScripts(CXDF_GJCell* cell, const CString& name, const CString& script);
    int RunStripFootingLegScripts(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, const CString& script);

protected:
    // The tie beam's cells of a text by its zones; the number of zones (0 none).
    int TieBeamCells(const CString& text);
    // What the used cells of a text, cut so, hand their scripts, as one text.
    std::wstring PrintOfCells(const CString& text, const Cut& cut, bool firstCellOnly) const;
    // Split bar texts, each parsed: the cells of every text of SplitSpecs.
    void ParseEachSpec(const CString& text);
    // Notation parse: the text's cells and their spacing types.
    void ParseWithSpacingTypes(const CString& text);
    int TryStripFootingRule(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, int rule);
    // The list of a RunLegScripts entry: a copy of the working parameters with
    // the cell's bar-count inputs, then Bb and Hb.
    void CopyWithBarCounts(CParms& parms, CXDF_GJCell* cell, const CStringArray& names);

    // The runs of one cell on a prepared list; 1 when at least one ran.
    int RunSuffixes(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, const CString& script, CParms& parms,
                    const CString& name);

    CellArray m_cells;
    int m_form = 0;
    CXDF_AnalyseOwner* m_owner = nullptr;
    // The parts of the texts the entries read that they left unread.
    std::vector<CString> m_unreadParts;
    // Whether an entry read its text (NoteUnreadParts): one that does not
    // apply to the component reads none, and reports nothing.
    bool m_read = false;
};
