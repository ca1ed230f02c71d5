#pragma once
// What a component's calculation read, as one SHA-256 per group of inputs:
// its own rows (the component row and each table of OwnTables(): its
// parameters, input rows, attributes, vectors, drawing) and the project-wide
// tables every calculation reads (settings, unit weights, rule scripts,
// floors, ...). A calculation's save
// stores the prints taken before the calculation read anything; bill and
// results compute today's and compare, so that any change by any program or
// SQL form shows, and a change undone or a write of the same value does not.
//
// Each group is a list of tables, every one hashed whole in key order, every
// column with its SQLite type and length, so that no two contents hash alike.
// What the prints keep between calls (the project-wide prints of a moment)
// the project keeps (CProjectDatabase::InputPrints).
//
// Stored form (component_calc.inputs): "key=hex" per group, ";" between, in
// the order of the group table.
#include <string>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/TavrinApi.h"

struct sqlite3;

class TAVRIN_API CInputFingerprint
{
public:
    struct Group {
        const char* key;            // stored name
        const wchar_t* words;       // what the account says changed
        const char* componentKey;   // the column naming the component; null: project-wide
        std::vector<std::pair<const char*, const char*>> tables;   // table, ORDER BY
    };
    // Every input a calculation reads, the component's own groups first.
    static const std::vector<Group>& Groups();
    // Tables a calculation reads that are no input: what it writes itself.
    static const std::vector<std::pair<const char*, const char*>>& OutputTables();
    // The one of them its state and prints go in; the others hold its rows.
    static constexpr const char* kStateTable = "component_calc";
    // A component's own input tables: the tables whose rows belong to a
    // component (CProjectDatabase::ComponentTables) but the outputs.
    static const std::vector<CProjectDatabase::ComponentTable>& OwnTables();

    // What names a component's own table: the stored name and words of its
    // group, the order its rows are hashed in, and what names one of its rows
    // in a message (SQL over the row; null: none). Null for a table the
    // schema gains later: its rows are hashed and named by their rowid.
    struct OwnTable {
        const char* table;
        const char* key;
        const wchar_t* words;
        const char* order;
        const char* rowName;
    };
    static const OwnTable* OwnTableWords(const std::string& table);

    // The prints of components taken before their calculation read anything.
    struct Taken {
        long long dataVersion = 0;  // the project's data_version when taken
        bool moved = false;         // the project changed before the take, under data read already
        std::vector<std::pair<long long, std::string>> prints;
        const std::string* Find(long long comId) const;
    };

    // The project's PRAGMA data_version: it changes with each commit of
    // another connection to the file, and within a read transaction stays
    // as the read found the file. -1 when it cannot be read.
    static long long DataVersion(CProjectDatabase& project);

    // Drops the service's caches when another program's commit since they
    // were read changed a project-wide input (its prints differ), so that what
    // a calculation reads from now on is today's; a commit that changed no
    // input leaves them. The host calls it before it reads a component to
    // calculate.
    static void Refresh(CProjectDatabase& project);
    // The prints of the components, taken before their calculation reads
    // them. moved says this take's Refresh dropped the caches (data read
    // through them before is of then).
    static Taken Take(CProjectDatabase& project, const std::vector<int>& comIds);
    // Each take ends by telling the installed CProjectWatch the components
    // taken (InputsTaken).

    // In the save's transaction: the prints to store for the component, and
    // whether its inputs changed between the take and now (or data it used was
    // read before a change). No take: today's prints. false on a failed read.
    static bool AtSave(CProjectDatabase& project, const Taken* taken, long long comId, std::string& prints,
                       bool& changed);

    // Today's prints of one component (stored form). false on a failed read.
    static bool Compute(CProjectDatabase& project, long long comId, std::string& prints);
    // Today's prints of every component at once, in id order (a component
    // missing from component is not listed). false on a failed read.
    static bool ComputeAll(CProjectDatabase& project, std::vector<std::pair<long long, std::string>>& prints);
    // The print of a component's stored rows (stored form "rows=hex"): every
    // row of the tables its calculation writes them to, every column of the
    // schema but the component's and a row's own id, in the order its results
    // list them. Its save stores it with the state, so that bill and results
    // see a row another program changed, added or deleted since, and not one
    // written again as it was. false on a failed read.
    static bool ComputeRows(CProjectDatabase& project, long long comId, std::string& print);
    // The same of every component at once, in id order. false on a failed read.
    static bool ComputeAllRows(CProjectDatabase& project, std::vector<std::pair<long long, std::string>>& prints);

    // The groups whose prints differ between stored and today's (the words of
    // the group table, in its order); a group missing from stored differs.
    // own gets the component's own groups, projectWide the others.
    static void Differences(const std::string& stored, const std::string& today, std::vector<int>& own,
                            std::vector<int>& projectWide);

    // SQL function tv_input_prints(com_id) on a connection of the project:
    // the schema's upgrade step records today's prints with it. With no
    // project (a database that only runs the steps), a call fails. With it
    // the order its prints read texts in (steelsql::AddTextOrder). 1/0.
    static int RegisterSqlFunction(sqlite3* db, CProjectDatabase* project);
};
