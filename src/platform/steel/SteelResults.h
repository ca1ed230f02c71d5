#pragma once
// Writing result data sets into a result table. Private to src/platform/steel.
#include <functional>
#include <initializer_list>
#include <map>
#include <set>
#include <memory>
#include <string>
#include <vector>
#include "platform/steel/CComponentCalcState.h"
#include "platform/steel/CWriteGuard.h"
#include "platform/steel/SteelSql.h"

class CProjectDatabase;
class NDataModelDataSet;

namespace steelres {

// The table's column of each field of ds (by name, ASCII case ignored), in field
// order. A field the table lacks, or one of the reserved columns, fails with the
// reason in the project's last error: a result value must never be dropped.
bool MapFields(CProjectDatabase& project, const char* table, const NDataModelDataSet& ds,
               std::initializer_list<const char*> reserved, std::vector<std::string>& columns);

// Every row of the set, the saved table's rows: the set itself while no filter
// hides rows, else a copy without the filter, held in copy. A component's
// results are as many as it has rows, and copied only to be saved.
const NDataModelDataSet& AllRows(const NDataModelDataSet& results, std::unique_ptr<NDataModelDataSet>& copy);

// "INSERT INTO table (lead..., columns...) VALUES (?1, ...)" with quoted names.
std::string InsertSql(const char* table, std::initializer_list<const char*> lead,
                      const std::vector<std::string>& columns);

// The transaction of one save (a savepoint of a batch's write), under the
// guard of every write (CWriteGuard): a row of the engine's tables that
// another program's trigger or foreign-key action changes while the save
// writes (a table of that program's with ON DELETE CASCADE to a result
// table, and a trigger on that table) would be vouched for by the print of
// the rows; Commit fails then, and the save keeps nothing. A foreign key of
// another program's table that the save would leave with rows pointing at
// no row (RESTRICT and NO ACTION refuse the statement, a DEFERRABLE one is
// checked at Commit, before the batch's commit would refuse every save of
// it, by its rows against those that pointed at no row when the save
// began) fails the save alone, named with its table and columns; so does a
// constraint of that program's table that refuses what the key's action
// does to its rows (a trigger's RAISE, one that ends the batch's
// transaction too: the batch writes its other saves again), however far
// down that program's keys it comes (each key on the way named, and the
// last of its triggers to run), and a key to columns that are no key of
// the table.
class Save
{
public:
    explicit Save(CProjectDatabase& project);
    Save(const Save&) = delete;
    Save& operator=(const Save&) = delete;

    bool Ok() const { return m_tx.Ok(); }
    CProjectDatabase& Project() const { return m_project; }
    // Runs a statement of the save that writes: the rows it changed itself
    // (Changed). false on failure (the reason in the project's last error).
    bool Write(steelsql::Statement& st);
    // The rows the last Write changed itself.
    long long Changed() const { return m_changed; }

    // The rows of other programs' tables pointing at no row, by key (its
    // table and its id in pragma_foreign_key_list): each by its rowid, or,
    // of a table without one, by its primary key; those not told apart
    // counted.
    struct NoRow {
        std::set<long long> rows;
        std::set<std::string> keyed;
        long long unnumbered = 0;
    };
    using Dangling = std::map<std::pair<std::string, long long>, NoRow>;
    // A foreign key of another program's table: the table, and the key's id
    // in pragma_foreign_key_list.
    using Key = std::pair<std::string, long long>;
    // Commits when no trigger or foreign-key action changed the engine's
    // tables; else false, the save rolled back, the last error naming what
    // changed them.
    bool Commit();

private:
    // How a statement that failed is run again (RunAgain): with the foreign
    // keys' checks deferred to the end, with triggers or without, the named
    // tables of other programs emptied first (with their keys and triggers
    // off).
    struct Probe {
        bool deferKeys = false;
        bool triggers = true;
        std::set<std::string> emptied;
    };
    // What it came to: SQLITE_DONE or the extended code of its failure, and
    // the triggers that began to run, the last begun last.
    struct Probed {
        int rc = SQLITE_ERROR;
        std::vector<std::string> triggers;
    };
    struct Search;

    // The last error of a statement a constraint refused (extended: SQLite's
    // code of it), run from where it began, names another program's keys
    // and triggers that lead to it.
    void NameKeyRefusing(steelsql::Statement& st, int extended);
    // Runs a statement that failed again in a savepoint rolled back after,
    // the rows it deletes at any depth to deleted, and what points at no row
    // then to after (when set).
    Probed RunAgain(steelsql::Statement& st, const Probe& probe, std::vector<CWriteGuard::Deleted>& deleted,
                    Dangling* after);
    // Whether the statement is refused as search found it with the tables
    // emptied, the probe kept.
    bool Refused(Search& search, const std::set<std::string>& emptied);
    // Follows the way of search's last key on through the keys next, which
    // that key's table sets off (the first: those with rows pointing at the
    // rows the statement deletes), with the tables of emptied emptied.
    void Follow(Search& search, const std::vector<Key>& next, const std::set<std::string>& emptied);

    CProjectDatabase& m_project;
    steelsql::Transaction m_tx;
    CWriteGuard m_guard;
    // No key was left unresolved when the save began: one is its own then.
    bool m_keysHeld;
    // The rows of other programs' tables pointing at no row when the save
    // began, by key (read when the project has such tables: m_judged).
    Dangling m_before;
    bool m_judged = false;
    // Other programs have tables with foreign keys: each statement is a
    // savepoint of its own.
    bool m_othersKeyed = false;
    long long m_changed = 0;
};

// Deletes the component's rows of both result tables but those of result type
// "2", which every recalculation keeps: a component's save replaces all it
// had, whichever method and floor made it. false on failure (the reason in
// the project's last error).
bool DropCalculatedRows(Save& save, long long comId);

// Whether the table stored every row the save wrote to it (stored: the rows
// its inserts changed themselves): none was ignored as it was written. false
// names the shortfall in the project's last error.
bool StoredAsWritten(Save& save, const char* table, long long stored, long long written);

// Records with each of the component's rows, in both result tables, the floor
// the component stands on (its floor in the component method, the floor its
// drawn rows are stamped with in the graphic method) and the name the row's
// floor cc has now. Call after the rows are written. false on failure (the
// reason in the project's last error).
bool RecordFloors(Save& save, long long comId);

// Writes the component's calculation state, the prints of its inputs and of
// its rows, and the engine that made it (CEngineIdentity; a verdict of kNone
// forgets it), the state changed in place of the verdict's when its inputs
// changed while it was calculated. Call in the save that writes its rows,
// after they are written and their floors recorded. false on failure.
bool RecordState(Save& save, long long comId, const CComponentCalcState::Verdict& verdict);

// Keeps a save for the end of the project's batch (CProjectDatabase::DefersSaves),
// with a copy of the calculation's verdict, which save gets when it is written:
// save must hold copies of whatever else it reads from its caller.
void DeferSave(CProjectDatabase& project, std::vector<long long> comIds, const CComponentCalcState::Verdict& verdict,
               std::function<int(const CComponentCalcState::Verdict&)> save);

// The columns RecordFloors writes: no fields of a result data set.
constexpr const char* kComponentFloorColumn = "component_floor";
constexpr const char* kFloorNameColumn = "floor_name";

} // namespace steelres
