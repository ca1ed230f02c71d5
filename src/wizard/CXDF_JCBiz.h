#pragma once
// Wizard handler of the foundations (type codes 5xx), also the class of the
// standard pile cap 538 in the graphic method and the base of the graphic pile
// cap. Each flow is a fixed list of rebar items; the rule scripts decide which
// candidates apply. It adds no data: everything a flow derives goes into the
// working parameters, where the scripts read it.
#include <cstddef>

#include "wizard/CXDF_Biz.h"
#include "wizard/ItemTable.h"

class CXDF_JCBiz : public CXDF_Biz
{
public:
    CXDF_JCBiz();
    ~CXDF_JCBiz() override;

    // The flow of the type code; 0 and nothing run for a code outside the family's table.
    int CalcByType() override;

    // The flows, one per foundation; each returns 1.
    int CalcStripFootingWithBeam();
    int CalcBeamlessStripFooting();
    int CalcIsolatedFooting();
    int CalcCupFooting();
    int CalcTwinColumnFooting();
    int CalcRectPileCap();
    int CalcThreePileCap();
    int CalcFivePileCap();
    int CalcHexPileCap();
    int CalcOctPileCap();
    int CalcStdPileCap();
    int CalcCastPileWallMainBars();
    int CalcCastPileWallLongBars();
    int CalcWholePrecastPile();
    int CalcSplicedPrecastPile();
    int CalcBeamSlabRaft();
    int CalcColumnStripRaft();
    int CalcSumpPit();
    int CalcPostCastStrip();
    int CalcLiftPitFoundation();

    // The name of the parameter of list holding the largest bar of each
    // family's candidates; ties keep the earlier name, and a list holding no
    // parsable bar gives the first name.
    CString GetRectCapSupportBarCode(CParms* list);
    CString GetPolygonCapSupportBarCode(CParms* list);
    CString GetRaftSupportBarCode(CParms* list);

    // The item once per "+" part of the working value of code (each part
    // through ImpMacroByPlus), the whole value restored afterwards.
    void ImpMacroEachPlusPart(const CString& code, const CString& name, const CString& script);

    // Footings, piles, rafts and the lift pit: the parameters their items read.
    void PrepareStripFootingParms();
    void PrepareCupFootingParms();
    void AddMainBarDiameterParm();
    void PrepareBeamSlabRaftParms();
    void PrepareColumnStripRaftParms();
    void PrepareLiftPitParms();
    // The steel meshes of the precast piles: every mesh pair of the pile, and
    // one mesh group (its WP-table rows, its count WPS and its two bar directions).
    void CalcWholePileMeshes();
    void CalcSplicedPileMeshes();
    void CalcPileMesh(const CString& number, const CString& count);

    // Pile caps.
    void PrepareRectPileCapParms();
    void AddRowCountParm();
    // Standard pile caps: the regional table's row, and the items of each range.
    void FillStdCapParms_JZ(const CString& rowXml);
    void FillStdCapParms_JS(const CString& rowXml);
    int CalcStdCapItems_JZ();
    int CalcStdCapItems_JS();

    // When a foundation item runs (ItemRow::condition).
    enum Condition
    {
        kAlways = 0,
        kComponentMethod,   // the component method
        kGraphicMethod,     // the graphic method
        kGraphicAutoCJ,     // graphic method, CJGFJS "1": support bars arranged automatically
        kGraphicManualCJ,   // graphic method, CJGFJS "2": support bars arranged by hand
        kWaistBarsGiven,    // yj is neither "" nor "0"
        kSideBarsTorsion,   // the working value of cmzj holds "N" (as entered)
        kSideBarsPlain,     // it does not
        kSideBarsCounted,   // the count of cmzj is neither "" nor "0"
        kWallAutoCJ,        // QCJGFJS "1": wall support bars arranged automatically
        kSlabAutoCJ,        // CJGFJS "1", either method
        kSlabManualCJ,      // CJGFJS "2", either method
    };
    int ConditionHolds(int condition) const;

    // Codes of the rows that are not a working parameter of their own.
    static const wchar_t kSupportBarCode[]; // the flow's support-bar code
    static const wchar_t kStirrupStep[];    // the flow's stirrup analysis runs here
    static const wchar_t kSideBarCountStep[]; // zjgs, the count of the side bars, joins here
    // The three-pile cap's connecting bars split through ImpMacroEachPlusPart.
    static constexpr tavrin::RunForm kEachPlusPart = tavrin::RunForm::HandlerOwn;

    // Walks a flow's rows: rows whose condition holds run in order, a script
    // relative to folder when one is given; kSupportBarCode rows run with
    // supportBarCode and kStirrupStep rows call stirrups.
    int RunFoundationItems(const tavrin::ItemRow* rows, size_t count, const wchar_t* folder = nullptr,
                           const CString& supportBarCode = CString(), int (CXDF_JCBiz::*stirrups)() = nullptr);
    template <size_t N>
    int RunFoundationItems(const tavrin::ItemRow (&rows)[N], const wchar_t* folder = nullptr,
                           const CString& supportBarCode = CString(), int (CXDF_JCBiz::*stirrups)() = nullptr)
    {
        return RunFoundationItems(rows, N, folder, supportBarCode, stirrups);
    }

    // The stirrup entries of the pile caps, each on a local analysis owned by this handler.
    int RunPileCapStirrups();
    int RunStdCapStirrups();
    // The stirrups of the strip footing's beam and of the twin-column footing's beam.
    int RunStripFootingStirrups();
    int RunTwinFootingStirrups();

private:
    int CalcPolygonPileCap(const wchar_t* folder);
};
