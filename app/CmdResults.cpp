// tavrin results PROJECT.db ID [--csv]: the result rows of a component, each
// with its floor and multiplier, and the weight the bill counts for it.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "HostArgs.h"
#include "HostCommands.h"
#include "HostOutcome.h"
#include "HostPrint.h"
#include "HostProject.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CAccessGraphicsResultTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"
#include "platform/table/NDataModelDataSet.h"

namespace host {

namespace {

// CSV keeps the field names, which programs read; the table says what they are.
enum Source { kField, kFloorName, kMultiplier };
const struct {
    const wchar_t* field;
    const wchar_t* heading;     // nullptr: in the CSV only
    bool numeric;
    Source source;
} kColumns[] = {
    {L"INDEX0", L"index", true, kField},
    {L"floorid", nullptr, true, kField},
    {L"floor_name", L"floor", false, kFloorName},
    {L"ccAmount", L"multiplier", true, kMultiplier},
    {L"cadhandle", L"handle", false, kField},
    {L"GJLB", L"row name", false, kField},
    {L"GJJB", L"grade", false, kField},
    {L"ZJ", L"diameter (mm)", true, kField},
    {L"GS", L"count", true, kField},
    {L"CD", L"length (mm)", true, kField},
    {L"DJ", L"laps", false, kField},
    {L"JTGS", L"joints", true, kField},
    {L"ZZ", L"weight (kg)", true, kField},
    {L"TH", L"figure", true, kField},
    {L"JSGS", L"length formula", false, kField},
    {L"GSMS", L"in words", false, kField},
    {L"resulttype", L"result type", false, kField},
    {L"errortype", L"error", false, kField},
};

// The rows the bill counts of a component: those of its method and any
// another method left (rows of result type "2" are kept over every
// calculation), each with its floor and multiplier, and the weight the bill
// counts, the rows' weights times their multipliers. A drawn component's rows
// are the graphic method's, one per floor and handle.
struct Rows {
    std::unique_ptr<NDataModelDataSet> graphic;
    std::vector<const NDataModelDataSet*> sets;   // the sets left out have no rows
    // Of each set, the values its number fields could not hold, shown as stored.
    std::vector<CAccessComponentsGjTable::UnreadCell> planeMisfits, graphicMisfits;
    std::vector<const std::vector<CAccessComponentsGjTable::UnreadCell>*> misfits;
    std::vector<CProjectReport::RowFloor> floors;
    CProjectReport::Whole grams = 0;
};

// false on a failed read, told.
bool ReadRows(CProjectDatabase& db, const CProjectReport::Component& c, Rows& rows)
{
    const bool drawn = !c.handles.IsEmpty();
    NDataModelDataSet* plane = CAccessComponentsGjTable::Instance()->GetCalResultDataSet(c.id, &rows.planeMisfits);
    rows.graphic.reset(CAccessGraphicsResultTable::Instance()->GetResultDataSet(c.id, &rows.graphicMisfits));
    if (!plane || !rows.graphic || !CProjectReport::ListRowFloors(db, c.id, rows.floors) ||
        !CProjectReport::ComponentWeight(db, c.id, rows.grams)) {
        Err(db.GetLastError());
        return false;
    }
    if (!drawn || plane->GetRowCount() > 0) {
        rows.sets.push_back(plane);
        rows.misfits.push_back(&rows.planeMisfits);
    }
    if (drawn || rows.graphic->GetRowCount() > 0) {
        rows.sets.push_back(rows.graphic.get());
        rows.misfits.push_back(&rows.graphicMisfits);
    }
    if (rows.floors.size() != static_cast<size_t>(plane->GetRowCount() + rows.graphic->GetRowCount())) {
        Err(L"the rows of component " + Int(c.id) + L" changed while they were read");
        return false;
    }
    return true;
}

void PrintRows(const Rows& rows, bool csv)
{
    std::vector<CString> header;
    std::vector<size_t> shown;
    std::vector<bool> isNum;
    for (size_t k = 0; k < sizeof kColumns / sizeof kColumns[0]; ++k) {
        const auto& col = kColumns[k];
        const bool held = col.source != kField || std::any_of(rows.sets.begin(), rows.sets.end(), [&](const auto* ds) {
            return ds->GetColNum(col.field) >= 0;
        });
        if (!held || (!csv && !col.heading)) continue;
        header.push_back(csv ? col.field : col.heading);
        shown.push_back(k);
        isNum.push_back(col.numeric);
    }
    Table t(header, isNum);
    auto floor = rows.floors.begin();
    for (size_t set = 0; set < rows.sets.size(); ++set) {
        const NDataModelDataSet* ds = rows.sets[set];
        for (int r = 1; r <= ds->GetRowCount(); ++r, ++floor) {
            std::vector<CString> row;
            for (size_t k : shown) {
                const int c = ds->GetColNum(kColumns[k].field);
                CString cell = kColumns[k].source == kFloorName  ? floor->floorName
                               : kColumns[k].source == kMultiplier ? floor->multiplier
                               : c >= 0                            ? ds->GetAsString(c, r)
                                                                   : CString();
                // A value its field could not hold (the row is named as left out) shows as stored.
                if (kColumns[k].source == kField)
                    for (const auto& m : *rows.misfits[set])
                        if (m.row == r && m.field == ds->GetFieldName(c)) cell = m.text;
                row.push_back(cell);
            }
            t.Add(row);
        }
    }
    t.Print(csv);
    // On standard error with --csv, to the bill's CSV places.
    Write(csv ? stderr : stdout, L"weight in the bill: " + Thousandths(rows.grams, csv ? 3 : 2) + L" kg");
}

// Whether the bill holds the component whole, told when not: rows calculated
// for a floor that has changed since (they count what they counted then),
// rows it leaves out, a component refused, short or not calculated. 0 held
// whole, else 1.
int TellHeld(CProjectDatabase& db, int id)
{
    Judging j;
    std::vector<CString> bad;
    if (!ReadJudging(db, id, j) || !CProjectReport::ListBadRows(db, bad, 1, id) || !db.EndRead()) {
        Err(db.GetLastError());
        return 1;
    }
    for (const CString& line : j.foreign) Err(line);
    ReportBadRows(bad);
    for (const CString& line : j.stale) Err(line);
    bool held = true;
    for (const auto& c : j.states) {
        const Held how = BillHolds(c, j, false);
        if (how.how != CComponentOutcome::kWhole && !how.line.IsEmpty()) Err(how.line);
        held = how.how == CComponentOutcome::kWhole || how.how == CComponentOutcome::kSkipped;
        // The parts of its bar texts its calculation left unread: said, they fail nothing.
        for (const CString& unread : UnreadLines(c.id, c.unread)) Write(stderr, unread);
    }
    return j.stale.empty() && bad.empty() && held && j.foreign.empty() ? 0 : 1;
}

} // namespace

int CmdResults(int argc, char** argv)
{
    const Args args = SplitArgs(argc, argv, true);
    if (args.done) return args.status;
    ComponentId id;
    if (!ReadId(args.pos[1], id)) return 2;
    if (!OpenProject(args.pos[0], 1)) return 1;
    CProjectDatabase& db = *CProjectDatabase::Instance();
    // The rows, the state and the stale check of one moment.
    std::vector<CProjectReport::Component> all;
    if (!db.BeginRead() || !CProjectReport::ListComponents(db, all)) {
        Err(db.GetLastError());
        return 1;
    }
    auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.id == id.id; });
    if (it == all.end()) return TellNotListed(id);
    Rows rows;
    if (!ReadRows(db, *it, rows)) return 1;
    PrintRows(rows, args.csv);
    return TellHeld(db, it->id);
}

} // namespace host
