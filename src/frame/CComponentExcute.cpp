#include "tavrin/CComponentExcute.h"
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include "beam/CPF_LIANGBuilder.h"
#include "column/CPF_ZHUBuilder.h"
#include "common/CheckedInt.h"
#include "common/ModuleHandle.h"
#include "frame/CBizCommon.h"
#include "frame/CBizDataAccess_Com.h"
#include "frame/CBizDataAccess_Graph.h"
#include "frame/CBuilderMaker.h"
#include "frame/CFieldCheck.h"
#include "frame/CStoredValues.h"
#include "graphic/CGraphBuilder.h"
#include "irregular/CPF_YIXINGBuilder.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CParms.h"
#include "platform/base/CSeException.h"
#include "platform/base/CTiming.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/NumberText.h"
#include "platform/os/CHostUi.h"
#include "platform/os/OsTime.h"
#include "platform/script/CScriptControl.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CComponentCalcState.h"
#include "platform/steel/CComponentGjManager.h"
#include "platform/steel/CComponentOutcome.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/steel/CReadMoment.h"
#include "platform/steel/CalcFamilies.h"
#include "platform/steel/FloorNames.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/QVCommon.h"
#include "wall/CJLQBuilder.h"
#include "wizard/CXDF_Builder.h"

CComponentExcute* CComponentExcute::m_pInstance = nullptr;
int CComponentExcute::s_bSave2Db = 1;
NDataModelDataSet* CComponentExcute::s_pResultDataSet2Dlg = nullptr;

namespace {

const wchar_t* const kCaption = L"Tavrin17";

// Builders of the type codes: the plane-notation families of the shared list; a
// code outside it goes to the wizard builder in the component method and to the
// graphic builder in the graphic method.
enum BuilderKind { kBeam, kColumn, kWall, kIrregular, kWizard, kGraphic };

BuilderKind ChooseBuilder(int comType, int graphic)
{
    switch (calcfamilies::FamilyOf(comType, graphic)) {
    case calcfamilies::kBeam: return kBeam;
    case calcfamilies::kColumn: return kColumn;
    case calcfamilies::kWall: return kWall;
    case calcfamilies::kIrregular: return kIrregular;
    case calcfamilies::kOutside: break;
    }
    return graphic ? kGraphic : kWizard;
}

CBizBuilder* MakeBuilder(BuilderKind kind)
{
    switch (kind) {
    case kBeam: return new CPF_LIANGBuilder;
    case kColumn: return new CPF_ZHUBuilder;
    case kWall: return new CJLQBuilder;
    case kIrregular: return new CPF_YIXINGBuilder;
    case kGraphic: return new CGraphBuilder;
    case kWizard: break;
    }
    return new CXDF_Builder;
}

void ShowMessage(const CString& text, UINT icon)
{
    CHostUi::Current()->MessageBox(text, kCaption, MB_OK | icon);
}

// The wait cursor for the life of a calculation; the arrow comes back however
// the calculation ends.
class CWaitCursorScope
{
public:
    CWaitCursorScope() { CHostUi::Current()->WaitCursor(); }
    ~CWaitCursorScope() { CHostUi::Current()->ArrowCursor(); }
    CWaitCursorScope(const CWaitCursorScope&) = delete;
    CWaitCursorScope& operator=(const CWaitCursorScope&) = delete;
};

// A header the graphic method can stamp rows with: at least one CAD handle.
// A handle listed twice (compared as handles are: "2F1A", " 2f1a" and
// "02F1A" are one) would stamp every row twice on one entity and count its
// steel twice: repeated gets the first such handle, else stays empty. A piece
// of other than hex digits would stamp rows on no entity: notHex gets it.
bool HasHandle(const CalHeaderInfo_& header, CString& repeated, CString& notHex)
{
    CStringArray handles;
    CBizDataAccess_Graph::SplitHandles(header.Handles, handles, &notHex);
    std::set<std::wstring> seen;
    for (INT_PTR i = 0; i < handles.GetSize(); ++i)
        if (!seen.insert(CBizDataAccess_Graph::HandleKey(handles[i]).str()).second && repeated.IsEmpty())
            repeated = handles[i];
    return !seen.empty();
}

// The read moment of the component calculated now (null: none).
CReadMoment* g_moment = nullptr;

// A component's calculation reads in one moment (CReadMoment) for as long as
// this lives, or until its save.
class ComponentMoment
{
public:
    ComponentMoment() : m_moment(*CProjectDatabase::Instance()), m_outer(g_moment) { g_moment = &m_moment; }
    ~ComponentMoment() { g_moment = m_outer; }
    ComponentMoment(const ComponentMoment&) = delete;
    ComponentMoment& operator=(const ComponentMoment&) = delete;

private:
    CReadMoment m_moment;
    CReadMoment* m_outer;
};

// Before a save: the save writes in a transaction of its own, and its prints
// see what another program committed since the component was read.
void EndMoment()
{
    if (g_moment) g_moment->End();
}

// What the report says went wrong, on one line: the reason a state keeps.
CString ReportText()
{
    CString text;
    for (const CString& line : CCalcReport::Instance()->Describe()) text += (text.IsEmpty() ? L"" : L"; ") + line;
    return text;
}

// The parts of bar texts the calculation left unread, one a line: kept with
// its state, so that the bill and results name them as calc did. A line
// quotes a text as written, which may hold a line break: stored as "\n"
// (a backslash as "\\"), it stays one line of the list.
CString UnreadText()
{
    CString text;
    for (const CString& line : CCalcReport::Instance()->GetUnread()) {
        CString stored = line;
        stored.Replace(L"\\", L"\\\\");
        stored.Replace(L"\n", L"\\n");
        text += (text.IsEmpty() ? L"" : L"\n") + stored;
    }
    return text;
}

// A refused component has no rows of this calculation: what it had goes, as a
// save of no rows would (rows of result type "2" stay). Rows that could not go
// would still be billed, so the refusal says so. The components keep
// stateReason as the reason they were refused. projectWide: the reason is a
// project-wide input's (CCalcReport::SetRefusal).
void Refuse(CString why, const std::vector<int>& comIds, const CString& stateReason,
            const CInputFingerprint::Taken& taken, bool projectWide = false)
{
    const CComponentCalcState::Verdict verdict{CComponentOutcome::KeptAs(CComponentOutcome::kRefused), stateReason,
                                                &taken, CString()};
    EndMoment();
    for (int comId : comIds)
        if (CComponentExcute::IsSaveResult2DB() && !CComponentGjManager::SetCalResultDataSet(comId, nullptr, verdict))
            why.AppendFormat(L"; the rows component %d had could not be removed: %s", comId,
                             CProjectDatabase::Instance()->GetLastError());
    CCalcReport::Instance()->SetRefusal(why, projectWide);
}

// The graphic method's headers are used unchecked further on; a request that
// cannot be stamped, or would be stamped twice on one entity, or whose
// components' stored rows cannot be read whole, is refused here, the input
// data set still released.
bool CheckHeaders(const std::vector<CalHeaderInfo_>& headers, NDataModelDataSet* inputDataSet,
                  const CInputFingerprint::Taken& taken)
{
    CString message, refusal, handle, notHex;
    bool projectWide = false;
    std::vector<int> comIds;
    if (headers.empty()) {
        message = L"graphic calculation without a component header";
    } else {
        for (const CalHeaderInfo_& h : headers) {
            comIds.push_back(h.ComID);
            if (!message.IsEmpty() || !refusal.IsEmpty()) continue;
            if (!HasHandle(h, handle, notHex))
                message = L"no CAD handle";
            else if (!notHex.IsEmpty())
                // The character is named too: U+200B and the like show as nothing.
                refusal.Format(L"the CAD handle \"%s\" is not a handle: a handle is hex digits, and U+%04X is none",
                               notHex, static_cast<unsigned>(CBizDataAccess_Graph::FirstNotHex(notHex)));
            else if (!handle.IsEmpty())
                refusal.Format(L"the CAD handle %s is listed more than once", handle);
            else
                CAccessComponentsGjTable::Instance()->CheckInput(h.ComID, refusal, &projectWide);
        }
    }
    if (message.IsEmpty() && refusal.IsEmpty()) return true;
    delete inputDataSet;
    if (!message.IsEmpty()) ShowMessage(message, MB_ICONERROR);
    Refuse(refusal, comIds, refusal.IsEmpty() ? message : refusal, taken, projectWide);
    return false;
}

// The prints of a graphic request's components, before anything of them is read.
CInputFingerprint::Taken TakeOf(const std::vector<CalHeaderInfo_>& headers)
{
    std::vector<int> comIds;
    for (const CalHeaderInfo_& h : headers) comIds.push_back(h.ComID);
    return CInputFingerprint::Take(*CProjectDatabase::Instance(), comIds);
}

// After SaveResult answered 0: whether rows were really lost. The graphic
// method answers 0 also when the calculation never made a result data set,
// which loses nothing.
bool SaveFailed(CBizDataAccess* dataAccess)
{
    if (dataAccess->GetCalMode() == 1) return true;
    NDataModelDataSet* rows = dataAccess->GetResultDataSet();
    return rows && rows->GetRowCount() > 0;
}

// The first result row of this calculation that the bill would not count, by
// the figures the bill counts rows by (a diameter, count, length, weight or
// multiplier of a magnitude above its bound, a negative count, length or weight): "row "name", CD = value"; empty
// when every row counts. Rows of result type "2" are kept from before.
CString RowOutOfRange(NDataModelDataSet* rows)
{
    if (!rows) return CString();
    const int kind = rows->GetColNum(L"resulttype");
    const int name = rows->GetColNum(L"GJLB");
    for (int r = 1, n = rows->GetRowCount(); r <= n; ++r) {
        if (kind >= 0 && rows->GetAsString(kind, r) == L"2") continue;
        for (const CProjectReport::Figure& f : CProjectReport::kBilledFigures) {
            const int col = rows->GetColNum(f.field);
            if (col < 0 || rows->GetAsString(col, r).IsEmpty()) continue;
            if (CProjectReport::FigureCounts(f, rows->GetAsFloat(col, r))) continue;
            CString said;
            said.Format(L"row \"%s\", %s = %s", name >= 0 ? rows->GetAsString(name, r) : L"",
                        f.field, rows->GetAsString(col, r));
            return said;
        }
    }
    return CString();
}

// Rows the calculation marked as errors ("errortype" "1") are results a
// surveyor must not take unseen: each goes to the host's report by its name.
// Rows of result type "2" are kept from before, not this calculation's.
void NoteErrorRows(CBizDataAccess* dataAccess)
{
    NDataModelDataSet* rows = dataAccess->GetResultDataSet();
    if (!rows) return;
    const int error = rows->GetColNum(L"errortype");
    const int kind = rows->GetColNum(L"resulttype");
    const int name = rows->GetColNum(L"GJLB");
    if (error < 0) return;
    CCalcReport* report = CCalcReport::Instance();
    for (int r = 1, n = rows->GetRowCount(); r <= n; ++r) {
        if (rows->GetAsString(error, r) != L"1") continue;
        if (kind >= 0 && rows->GetAsString(kind, r) == L"2") continue;
        report->AddErrorRow(name >= 0 ? rows->GetAsString(name, r) : CString());
    }
}

// The script log of a run: emptied when a host begins a run, or at the first
// calculation that writes into a folder not written to before (a process's
// first), never between components, so that every component's failures stay
// there under its header line.
void StartScriptLog(bool fresh)
{
    static CString startedAt;
    const CString macroLog = tavrin::SysDataFile(L"\\macrolist.log");
    if (!fresh && startedAt == macroLog) return;
    QVCommon::RemoveFile(macroLog);
    startedAt = macroLog;
}

// The passes of one component's calculation made again (ExeCalculate):
// counted while they nest, the first pass's count of values with a fraction
// bounding them.
class AgainPass
{
public:
    explicit AgainPass(size_t fractions)
    {
        if (s_depth++ == 0) s_most = static_cast<int>(fractions) + 1;
    }
    ~AgainPass() { --s_depth; }
    AgainPass(const AgainPass&) = delete;
    AgainPass& operator=(const AgainPass&) = delete;
    bool Allowed() const { return s_depth <= s_most; }
    int Count() const { return s_depth; }

private:
    static thread_local int s_depth, s_most;
};
thread_local int AgainPass::s_depth = 0, AgainPass::s_most = 0;

// Refuses the component before anything of it is calculated (its refusal
// saved, where results are saved): true then.
bool RefusedBeforeRun(CBizDataAccess* dataAccess)
{
    // Every family and both methods pass here. What goes wrong is counted in
    // CCalcReport on the common paths: failed rule-script runs where every run
    // reaches the shared engine (CMacroImpManager), notation errors where every
    // check writes its message (CAnalyse::SetErrorInfo), values the calculation
    // cannot read just below; a family, built now or later, needs nothing of
    // its own to be reported.
    //
    // A value that cannot be read as what its field holds would be read as 0, a
    // default or a text, and its rows would look right: the component is
    // refused whole before anything is calculated and, as every refused
    // component, keeps no rows (a save of none), so that a run after an edit
    // bills what a fresh run of the edited project bills.
    //
    // The component's floor must be one the project has, with a name that
    // says which storeys it stands for: its rows take their multiplier from
    // that name, and a guessed one would scale the component's steel unseen.
    // The floors are the project's: a fault of one is said once, with the
    // components it stopped.
    const CString floorProblem = floornames::Problem(dataAccess->GetFloorId());
    if (!floorProblem.IsEmpty()) CCalcReport::Instance()->SetRefusal(floorProblem, true);
    // So are the stored project's numbers, held to its schema once per
    // generation: one that does not read stops every component it reaches.
    int storedFaults = 0;
    for (const auto& taken : dataAccess->GetTaken().prints) storedFaults += CStoredValues::Stop(taken.first);
    if (!floorProblem.IsEmpty() || storedFaults > 0 || CFieldCheck::CheckComponent(dataAccess) > 0) {
        CCalcReport::Instance()->MarkRefused();
        if (CComponentExcute::s_bSave2Db) {
            EndMoment();
            dataAccess->SaveResult({CComponentOutcome::KeptAs(CComponentOutcome::kRefused), ReportText(),
                                    &dataAccess->GetTaken(), CString()});
        }
        return true;
    }
    return false;

}

// The family's calculation; 0 when it failed or threw.
int Run(CBizCommon& biz, CBizDataAccess* dataAccess)
{
    int result = 0;
    {
        CTiming timingRun(L"CComponentExcute::ExeCalculate", true, L"exe2", false);
        try {
            result = biz.ExeCalculate();
        } catch (CSeException& e) {
            wchar_t text[1024] = {0};
            e.GetErrorMessage(text, 1024);
            e.ReportError(MB_ICONERROR);
            e.Delete();
            QVCommon::PrintErrMsg(tavrin::SysDataFile(L"\\error.log"), dataAccess->Describe() + L"\r\n" + text);
            result = 0;
        }
    }
    return result;
}

// What the report makes of the run: a refusal found after it (a number out
// of range, a value that does not read, a project-wide input) leaves no
// rows and answers 0; else result.
int Verdict(CBizDataAccess* dataAccess, int result)
{
    // A length or count the calculation worked out beyond the int range
    // (tavrin::CheckedInt) refuses the component: rows made with it held at
    // the range's end would look right. So does a row the bill would leave
    // out: saved, it would be dropped from the bill without a word. Either
    // names the values it may have come from, where they are that large.
    CCalcReport* report = CCalcReport::Instance();
    // A field left out that a run read, whose empty value the check refuses:
    // refused as an empty one is, not billed from the runs that did not read it.
    if (CFieldCheck::RefuseLeftOutRead(dataAccess) > 0) report->MarkRefused();
    // A value the calculation read as a number that is none read as 0: rows
    // made with it would look right, so it stops the component. The row check
    // reads the rows' numbers too: its readings are taken with the run's.
    CString row = report->GetRefusal().IsEmpty() ? RowOutOfRange(dataAccess->GetResultDataSet()) : CString();
    const std::vector<numbertext::Unread> unread = numbertext::TakeUnread();
    if (!unread.empty() && report->GetRefusal().IsEmpty()) CFieldCheck::RefuseUnread(dataAccess, unread.front());
    if (report->GetRefusal().IsEmpty()) {
        // A rule script's answer that large failed its run and made no row;
        // worked out from the component's values that large, it refuses the
        // component as the row would have.
        if (row.IsEmpty() && !report->GetAnswerBeyondRange().IsEmpty() &&
            !CFieldCheck::LargeValues(dataAccess).IsEmpty())
            row = report->GetAnswerBeyondRange();
        if (!row.IsEmpty()) tavrin::RefuseOutOfRange(row);
    }
    if (report->GetRefusal().Find(tavrin::kWorkedOutOfRange) == 0) {
        const CString from = CFieldCheck::LargeValues(dataAccess);
        if (!from.IsEmpty()) report->SetRefusal(report->GetRefusal() + L" (from " + from + L")");
    }
    // A project-wide input met while calculating (a lap form, a unit weight
    // that does not read), or a lap-form entry of its own that does not,
    // stops the component as it stops every other: a refusal, with no rows.
    const bool stopped = !report->GetProjectWide().empty() || report->IsRefused();
    if (stopped) report->MarkRefused();
    if (stopped || !report->GetRefusal().IsEmpty()) {
        if (NDataModelDataSet* rows = dataAccess->GetResultDataSet()) rows->Reset();
        result = 0;
    }

    return result;
}

// The rows saved, with how the calculation went (or handed to the host's
// data set): 0 when the project did not take them, else result.
int SaveOrShow(CBizDataAccess* dataAccess, int result)
{
    CCalcReport* report = CCalcReport::Instance();
    EndMoment();
    {
        CTiming timingSave(L"CComponentExcute::ExeCalculate", true, L"AccessSetResult1", false);
        if (CComponentExcute::s_bSave2Db) {
            // Saved with the rows: how the calculation went, never better than they are.
            const CComponentCalcState::State state = CComponentOutcome::KeptAs(report->GetOutcome(result != 0));
            if (!dataAccess->SaveResult({state, ReportText(), &dataAccess->GetTaken(), UnreadText()}) &&
                SaveFailed(dataAccess)) {
                // The rows are lost to the project: the host must not count them as saved.
                CString message;
                // The host names the component; the logs name it as they name every one.
                message.Format(L"the results were not saved: %s",
                               CProjectDatabase::Instance()->GetLastError());
                ShowMessage(message, MB_ICONERROR);
                result = 0;
            }
        } else if (CComponentExcute::s_pResultDataSet2Dlg) {
            NDataModelDataSet* rows = dataAccess->GetResultDataSet();
            if (rows)
                rows->RowsCopy(1, rows->GetRowCount(), 0, CComponentExcute::s_pResultDataSet2Dlg, CComponentExcute::s_pResultDataSet2Dlg->GetRowCount(),
                               0);
        }
    }
    return result;
}

} // namespace

CComponentExcute::CComponentExcute() = default;
CComponentExcute::~CComponentExcute() = default;
CComponentExcute::CComponentExcute(const CComponentExcute&) {}
CComponentExcute& CComponentExcute::operator=(const CComponentExcute&) { return *this; }

CComponentExcute* CComponentExcute::Instance()
{
    if (!m_pInstance) m_pInstance = new CComponentExcute;
    return m_pInstance;
}

void CComponentExcute::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CComponentExcute::BeginCalculationRun()
{
    StartScriptLog(true);
    // The settings are read before the first component: what they warn of
    // (a settings file where none is read, a time limit that is no count of
    // seconds) is the run's, no component's.
    CLogFileContent::Instance();
    CScriptControl::GetTimeLimit();
}

int CComponentExcute::ExeCalculateComponent(int comId, int comType)
{
    CCalcReport::Instance()->Reset();
    // Its prints, the checks of it and its reads in one state of the project.
    const ComponentMoment moment;
    // What the component is calculated from, taken before any of it is read.
    CInputFingerprint::Taken taken = CInputFingerprint::Take(*CProjectDatabase::Instance(), {comId});
    CBizDataAccess_Com dataAccess(comId, comType);
    const CString time = OsTime::FormatLocalTime(L"%Y%m%d %H:%M:%S");
    StartScriptLog(false);
    // Reaches the file only when the switch was already on before this call.
    QVCommon::AppendFileContent(tavrin::SysDataFile(L"\\macrolist.log"),
                                L"//" + time + L" " + dataAccess.Describe() + L" *****************************\r\n");
    QVCommon::RemoveFile(tavrin::SysDataFile(L"\\CalScript.log"));
    QVCommon::RemoveFile(tavrin::SysDataFile(L"\\CalAnalyse.log"));
    CLogFileContent::Instance()->SetCalsripValue(L"1");

    // A component the project does not know has no rows and no parameters to
    // calculate from; refuse it before anything of it is read or written.
    if (!CBizDataAccess_Com::Exists(comId)) {
        ShowMessage(L"not in the project", MB_ICONERROR);
        return 0;
    }
    // The stored project's numbers come first: a value of them that does not
    // read is what the checks below would trip on, unnamed (a row number
    // stored as a blob).
    if (CStoredValues::Stop(comId) > 0) {
        const CString why = CCalcReport::Instance()->GetRefusal();
        Refuse(why, {comId}, ReportText(), taken, !why.IsEmpty());
        return 0;
    }
    // Rows are read by position; a component numbered otherwise is refused
    // whole, before its rows are read.
    CString problem;
    bool projectWide = false;
    if (!CAccessComponentsGjTable::Instance()->CheckInput(comId, problem, &projectWide)) {
        Refuse(problem, {comId}, problem, taken, projectWide);
        return 0;
    }
    dataAccess.KeepTaken(std::move(taken));
    return ExeCalculate(&dataAccess);
}

int CComponentExcute::ExeCalculateGraphics(const CalHeaderInfo_& header, NDataModelDataSet* inputDataSet,
                                           const CParms& parms)
{
    CTiming timing(L"CComponentExcute::ExeCalculateGraphics", true, L"exe11", false);
    CCalcReport::Instance()->Reset();
    const ComponentMoment moment;
    const std::vector<CalHeaderInfo_> headers(1, header);
    CInputFingerprint::Taken taken = TakeOf(headers);
    if (!CheckHeaders(headers, inputDataSet, taken)) return 0;
    CBizDataAccess_Graph dataAccess(header, inputDataSet, parms);
    dataAccess.KeepTaken(std::move(taken));
    return ExeCalculate(&dataAccess);
}

int CComponentExcute::ExeCalculateGraphics(const std::vector<CalHeaderInfo_>& headers,
                                           NDataModelDataSet* inputDataSet, const CParms& parms)
{
    CTiming timing(L"CComponentExcute::ExeCalculateGraphics", true, L"exe12", false);
    CCalcReport::Instance()->Reset();
    const ComponentMoment moment;
    CInputFingerprint::Taken taken = TakeOf(headers);
    if (!CheckHeaders(headers, inputDataSet, taken)) return 0;
    CBizDataAccess_Graph dataAccess(headers, inputDataSet, parms);
    dataAccess.KeepTaken(std::move(taken));
    return ExeCalculate(&dataAccess);
}

void CComponentExcute::SetShowResult2Dlg(int flag, NDataModelDataSet* dataSet)
{
    s_pResultDataSet2Dlg = dataSet;
    s_bSave2Db = flag == 0 ? 1 : 0;
}

int CComponentExcute::IsSaveResult2DB()
{
    return s_bSave2Db;
}

int CComponentExcute::HasCalculation(int comType, int graphic)
{
    std::unique_ptr<CBizBuilder> builder(Instance()->GetBuilder(comType, graphic));
    std::unique_ptr<CBizCommon> biz(builder->CreateBiz());
    return biz ? 1 : 0;
}

int CComponentExcute::ExeCalculate(CBizDataAccess* dataAccess)
{
    CTiming timing(L"CComponentExcute::ExeCalculate", true, L"exe1", false);
    CFieldCheck::Calculating calculating(dataAccess);
    QVCommon::BeginClock(32, CString());
    CWaitCursorScope waitCursor;
    // Before anything reads the parameters: a field left out reads as an empty one everywhere.
    CFieldCheck::GiveLeftOut(dataAccess);

    if (CLogFileContent::Instance()->GetCalsripValue() == L"1") {
        QVCommon::PrintCalAnalyse(dataAccess->Describe());
        QVCommon::PrintCalAnalyse(QVCommon::GetContentFrom(dataAccess->GetInputDataSet()));
        QVCommon::PrintCalAnalyse(QVCommon::GetContentFrom(dataAccess->GetParms()));
    }

    const int comType = dataAccess->GetComType();
    const int graphic = dataAccess->GetCalMode() == 2 ? 1 : 0;
    // Declared before the business object so that it is deleted after it.
    std::unique_ptr<CBizBuilder> builder(GetBuilder(comType, graphic));
    std::unique_ptr<CBizCommon> biz(builder->CreateBiz());
    if (biz) biz->SetDataAccess(dataAccess);

    QVCommon::EndClock(32);
    QVCommon::ShowClockInterval(32);

    if (!biz) {
        // Nothing to run: the component's stored results stay as they are.
        CString message;
        message.Format(L"no calculation for type code %d", comType);
        ShowMessage(message, MB_ICONWARNING);
        return 0;
    }

    if (RefusedBeforeRun(dataAccess)) return 0;
    // Where the engine reads a value of the component as the integer of its
    // number, the component is calculated as if the value were written so,
    // by the engine and the rule scripts alike: again, when a value read so
    // has a fraction (rare: the watch costs nothing else).
    // The runs of a calculation made again are a trial's: told of only where
    // it stands.
    std::unique_ptr<HeldRuns> held;
    if (CFieldCheck::WatchFractions(dataAccess)) {
        dataAccess->KeepForAgain();
        held.reset(new HeldRuns);
    }
    const int ran = Run(*biz, dataAccess);
    const std::vector<numbertext::Fraction> fractions = numbertext::TakeFractions();
    const bool readAsInteger = std::any_of(fractions.begin(), fractions.end(),
                                           [](const numbertext::Fraction& f) { return f.readAsInteger; });
    // A code with a fraction that no reader took as its integer is no code of
    // its field: once nothing else is read again, the component is refused as
    // the check refuses it, before any run.
    const bool untaken = CFieldCheck::UntakenIntegers(fractions, false) > 0;
    if (readAsInteger || untaken) {
        // Each pass writes one more value as its integer, or is the strict
        // one: a calculation needs no more passes than its values with a
        // fraction and one. One that would is the engine's fault, named
        // rather than calculated again without end.
        AgainPass pass(fractions.size());
        if (!pass.Allowed()) {
            held.reset();
            CCalcReport::Instance()->SetRefusal(L"its values read as whole numbers did not settle: calculated " +
                                                IntToCString(pass.Count()) + L" times");
            return 0;
        }
        if (std::unique_ptr<CBizDataAccess> again = dataAccess->Again(fractions)) {
            again->KeepTaken(dataAccess->GetTaken());
            // Nothing of the first calculation stands: its runs, notes and report go.
            held.reset();
            numbertext::TakeUnread();
            CCalcReport::Instance()->Reset();
            const CFieldCheck::Strict strict(!readAsInteger);
            return ExeCalculate(again.get());
        }
        if (untaken) {
            held.reset();
            CFieldCheck::UntakenIntegers(fractions, true);
            CCalcReport::Instance()->MarkRefused();
        }
    }
    if (held) held->Tell();
    held.reset();
    const int result = Verdict(dataAccess, ran);
    NoteErrorRows(dataAccess);
    return SaveOrShow(dataAccess, result);
}

CBizBuilder* CComponentExcute::GetBuilder(int comType, int graphic)
{
    CBuilderMaker* maker = CBuilderMaker::Current();
    CBizBuilder* builder = maker ? maker->Make(comType, graphic) : nullptr;
    if (!builder) builder = MakeBuilder(ChooseBuilder(comType, graphic));
    builder->m_nComType = comType;
    return builder;
}
