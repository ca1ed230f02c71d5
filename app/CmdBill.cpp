// tavrin bill PROJECT.db [--csv]: the bill of quantities, weight by grade and
// diameter and by component family, and how many components it holds whole;
// names the others.
#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>
#include "HostArgs.h"
#include "HostCommands.h"
#include "HostOutcome.h"
#include "HostPrint.h"
#include "HostProject.h"
#include "TavrinHost.h"
#include "platform/steel/CInputFingerprint.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectReport.h"

namespace host {

namespace {

// The kinds of the bill's account, by CComponentOutcome::BillKind.
constexpr CountWords kBillKinds[] = {
    {"refused", false}, {"calculated with failures", false}, {"changed since they were calculated", false},
    {"calculated by another version of the engine", false}, {"with no calculation for their type now", false},
    {"not calculated", false}, {"stale", false}, {"with rows out of range", false},
};

// Everything the bill and its account are made of, read at one moment so
// that they agree while a calculation saves.
struct BillRead {
    std::vector<CProjectReport::BillLine> byGrade, byFamily;
    std::vector<CString> bad, orphans;
    Judging judging;
    int errorsLeftOut = 0, errorsKept = 0;
};

bool ReadBill(CProjectDatabase& db, BillRead& r, const HostHooks& hooks)
{
    if (!db.BeginRead() || !CProjectReport::BillByGradeDiameter(db, r.byGrade)) return false;
    if (hooks.betweenBillReads) hooks.betweenBillReads();
    return CProjectReport::BillByFamily(db, r.byFamily) && CProjectReport::ListBadRows(db, r.bad, 1) &&
           CProjectReport::ListOrphanRows(db, r.orphans) &&
           CProjectReport::CountErrorRows(db, r.errorsLeftOut, r.errorsKept) && ReadJudging(db, 0, r.judging) &&
           db.EndRead();
}

// What the bill holds of the project's components.
struct BillAccount {
    int components = 0;
    int noCalculation = 0;     // their type has no calculation: nothing to bill
    int whole = 0;             // of those with a calculation, held whole
    std::vector<Outcome> notWhole;  // of the others, what each is
    CProjectReport::Whole gramsIn = 0;  // weight of the rows in the bill of those not held whole
    std::vector<CString> lines;

    // Every component with a calculation is held whole.
    bool Whole() const { return notWhole.empty(); }
};

// A project-wide input changed: one line for all the components it touches.
std::vector<CString> WideLines(const std::vector<int>& changedBy)
{
    std::vector<CString> lines;
    for (size_t g = 0; g < changedBy.size(); ++g) {
        if (!changedBy[g]) continue;
        CString line;
        line.Format(L"%s changed since %s calculated", CInputFingerprint::Groups()[g].words,
                    CString(Count(changedBy[g], "component was", "components were")));
        lines.push_back(line);
    }
    return lines;
}

BillAccount AccountFor(const BillRead& r)
{
    BillAccount a;
    std::vector<int> changedBy(CInputFingerprint::Groups().size(), 0);
    for (const auto& c : r.judging.states) {
        ++a.components;
        const Held held = BillHolds(c, r.judging, true);
        for (int g : held.wide) ++changedBy[static_cast<size_t>(g)];
        if (held.how == CComponentOutcome::kSkipped) {
            ++a.noCalculation;
            continue;
        }
        if (held.how == CComponentOutcome::kWhole) {
            ++a.whole;
            continue;
        }
        a.gramsIn += c.grams;
        a.notWhole.push_back(held.how);
        if (!held.line.IsEmpty()) a.lines.push_back(held.line);
    }
    const std::vector<CString> wide = WideLines(changedBy);
    a.lines.insert(a.lines.begin(), wide.begin(), wide.end());
    return a;
}

// Standard error: the components the bill does not hold whole, by kind, each
// named with its reason, and the weight of their rows it holds.
void PrintAccount(const BillAccount& a)
{
    if (a.Whole()) return;
    const std::string kinds = CountsOf(a.notWhole, kBillKinds, &CComponentOutcome::Row::bill);
    std::string held;
    if (a.gramsIn > 0) held = "; " + Thousandths(a.gramsIn, 2).ToUtf8() + " kg of their rows are in the bill";
    Write(stderr, "components the bill does not hold whole: " + std::to_string(a.notWhole.size()) + " (" + kinds + ")" +
                      held);
    ListLines(a.lines);
}

// Standard error: the parts of bar texts the calculations left unread, as
// calc said them; the bill is as their items read the texts.
void PrintUnread(const BillRead& r)
{
    std::vector<CString> unread;
    for (const auto& c : r.judging.states) {
        const std::vector<CString> lines = UnreadLines(c.id, c.unread);
        unread.insert(unread.end(), lines.begin(), lines.end());
    }
    if (unread.empty()) return;
    Write(stderr, "parts of bar texts their items do not read (the bill is as the items read the texts): " +
                      std::to_string(unread.size()));
    ListLines(unread);
}

// How many components the bill holds whole, and those with nothing to bill.
// Only a bill that exits 0 reads as whole: when every component is held but
// something else leaves the bill short (rows left out, another program's
// trigger, whatever the exit status counts), the line says it is not whole.
void PrintHeld(const BillAccount& a, bool whole, FILE* to)
{
    const std::string components = std::to_string(a.components);
    if (a.components == 0)
        Write(to, std::string("the project has no components"));
    else if (whole || !a.Whole())
        Write(to, "the bill holds " + std::to_string(a.whole) + " of the project's " + components + " components whole");
    else
        Write(to, "the bill of the project's " + components + " components is not whole: see what follows");
    if (a.noCalculation)
        Write(to, Count(a.noCalculation, "of them has", "of them have") +
                      " no calculation for their type: nothing of them is billed");
}

// The bill is printed all the same; the rows it leaves out are named. Rows
// their calculation marked as errors are never summed unseen either: how many
// it left out (named with the rows out of range) and how many it kept. Rows
// calculated for a floor that has changed since are kept as they were
// calculated, and named with what changed.
void PrintLeftOut(const BillRead& r, const char* path)
{
    ReportBadRows(r.bad);
    ReportOrphanRows(r.orphans, path);
    if (!r.judging.stale.empty()) {
        Write(stderr, "components calculated for a floor that has changed since (their rows are in the bill as they "
                      "were calculated): " + std::to_string(r.judging.stale.size()));
        ListLines(r.judging.stale);
    }
    if (r.errorsLeftOut + r.errorsKept > 0)
        Write(stderr, "rows their calculation marked as errors: " + std::to_string(r.errorsLeftOut) +
                          " left out of the bill, " + std::to_string(r.errorsKept) + " kept in it");
}

void PrintCsv(const BillRead& r)
{
    Table t({L"by", L"key", L"diameter_mm", L"rows", L"length_m", L"weight_kg"}, {false, false, true, true, true, true});
    for (const auto& l : r.byGrade)
        t.Add({L"grade", l.key1, l.key2, Int(l.rows), Thousandths(l.millimetres, 3), Thousandths(l.grams, 3)});
    for (const auto& l : r.byFamily)
        t.Add({L"family", l.key1, L"", Int(l.rows), Thousandths(l.millimetres, 3), Thousandths(l.grams, 3)});
    t.Print(true);
}

void PrintTables(const BillRead& r)
{
    CProjectReport::Whole grams = 0; // whole grams: the total is exact, rounded once when printed
    Table g({L"grade", L"diameter (mm)", L"rows", L"length (m)", L"weight (kg)"}, {false, true, true, true, true});
    for (const auto& l : r.byGrade) {
        g.Add({l.key1, l.key2, Int(l.rows), Thousandths(l.millimetres, 2), Thousandths(l.grams, 2)});
        grams += l.grams;
    }
    g.Add({L"total", L"", L"", L"", Thousandths(grams, 2)});
    Write(stdout, CString(L"Weight by grade and diameter"));
    g.Print(false);
    // The same rows by another key: the same total.
    grams = 0;
    Table f({L"family", L"rows", L"length (m)", L"weight (kg)"}, {false, true, true, true});
    for (const auto& l : r.byFamily) {
        f.Add({l.key1, Int(l.rows), Thousandths(l.millimetres, 2), Thousandths(l.grams, 2)});
        grams += l.grams;
    }
    f.Add({L"total", L"", L"", Thousandths(grams, 2)});
    Write(stdout, CString());
    Write(stdout, CString(L"Weight by component family"));
    f.Print(false);
    Write(stdout, CString());
}

} // namespace

int CmdBill(int argc, char** argv, const HostHooks& hooks)
{
    const Args args = SplitArgs(argc, argv, true);
    if (args.done) return args.status;
    if (!OpenProject(args.pos[0], 1)) return 1;
    CProjectDatabase& db = *CProjectDatabase::Instance();
    BillRead r;
    if (!ReadBill(db, r, hooks)) {
        Err(db.GetLastError());
        return 1;
    }
    const BillAccount account = AccountFor(r);
    // The exit status says the bill is incomplete.
    const bool whole = r.bad.empty() && r.orphans.empty() && r.judging.stale.empty() &&
                       r.errorsLeftOut + r.errorsKept == 0 && account.Whole() && r.judging.foreign.empty();
    // The tables, then the account: on a terminal, where the two streams
    // meet, the account follows what it accounts for.
    if (args.csv) {
        PrintCsv(r);
        PrintHeld(account, whole, stderr);
    } else {
        PrintTables(r);
        PrintHeld(account, whole, stdout);
    }
    Flush(stdout);
    for (const CString& line : r.judging.foreign) Err(line);
    PrintLeftOut(r, args.pos[0]);
    PrintAccount(account);
    PrintUnread(r);
    return whole ? 0 : 1;
}

} // namespace host
