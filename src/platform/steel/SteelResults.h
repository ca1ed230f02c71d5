#pragma once
// Writing result data sets into a result table. Private to src/platform/steel.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>
#include "platform/steel/CComponentCalcState.h"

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

// Deletes the component's rows of both result tables but those of result type
// "2", which every recalculation keeps: a component's save replaces all it
// had, whichever method and floor made it. Call inside the save's transaction.
// false on failure (the reason in the project's last error).
bool DropCalculatedRows(CProjectDatabase& project, long long comId);

// How many rows of the components the table holds (column names the
// component); -1 on failure, the reason in the project's last error.
long long RowsOf(CProjectDatabase& project, const char* table, const char* column,
                 const std::vector<long long>& comIds);

// Whether the table holds, of the components, the rows it held before the
// save wrote its rows and every row written: no row the save wrote was
// dropped, ignored or taken out by a later one. false names the shortfall in
// the project's last error. Call inside the save's transaction, after the
// rows are written.
bool StoredAsWritten(CProjectDatabase& project, const char* table, const char* column,
                     const std::vector<long long>& comIds, long long before, long long written);

// Records with each of the component's rows, in both result tables, the floor
// the component stands on (its floor in the component method, the floor its
// drawn rows are stamped with in the graphic method) and the name the row's
// floor cc has now. Call inside the save's transaction, after the rows are
// written. false on failure (the reason in the project's last error).
bool RecordFloors(CProjectDatabase& project, long long comId);

// Writes the component's calculation state, the prints of its inputs and of
// its rows, and the engine that made it (CEngineIdentity; a verdict of kNone
// forgets it), the state changed in place of the verdict's when its inputs
// changed while it was calculated. Call inside the transaction of the save
// that writes its rows, after they are written and their floors recorded.
// false on failure.
bool RecordState(CProjectDatabase& project, long long comId, const CComponentCalcState::Verdict& verdict);

// Keeps a save for the end of the project's batch (CProjectDatabase::DefersSaves),
// with a copy of the calculation's verdict, which save gets when it is written:
// save must hold copies of whatever else it reads from its caller.
void DeferSave(CProjectDatabase& project, std::vector<long long> comIds, const CComponentCalcState::Verdict& verdict,
               std::function<int(const CComponentCalcState::Verdict&)> save);

// The columns RecordFloors writes: no fields of a result data set.
constexpr const char* kComponentFloorColumn = "component_floor";
constexpr const char* kFloorNameColumn = "floor_name";

} // namespace steelres
