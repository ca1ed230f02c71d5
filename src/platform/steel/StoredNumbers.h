#pragma once
// The stored project's numbers as the schema declares them: every column of
// the tables a calculation reads that is declared INTEGER or REAL
// (CProjectDatabase::NumberColumns), and the TEXT columns the engine reads as
// numbers, whose readers the caller gives. CStoredValues holds a project to
// it once per generation, and a component's own rows again in the state it
// reads where another program changed the file since.
#include <vector>
#include "platform/mfc/CString.h"

namespace storednumbers {

// A stored value that is no number where the engine reads one, with what
// narrows the components it can reach: the keys of its row that read.
struct Fault {
    CString column;    // as the line names it
    CString text;      // as written (a blob in SQL's form, X'3132')
    CString problem;
    CString where;     // "lap_form row 5"
    enum Reach { kEvery, kComponent, kFamily, kFloorType } reach = kEvery;
    long long comId = 0;                    // kComponent
    long long family = 0;                   // kFamily: 0 is every family
    bool anyFloor = true, anyType = true;   // kFloorType
    long long floor = 0, type = 0;
    bool own = false;   // of a table whose rows belong to a component
    // A setting's value, which its name column names: it reaches a component
    // of its family only where the component takes that row as it is (not
    // where its own parameter of the name, or its family's row over every
    // family's, stands in for it), as no other reads it.
    bool settingValue = false;
};

// A TEXT column the engine reads as a number: in every row, or where the
// row's type column says number (2 and 5), as a setting's value is read.
struct TextColumn {
    const char* table;
    const char* column;
    const wchar_t* named;      // the field its readers name it by; null: the column
    const char* nameColumn;    // the column whose text names it instead (a setting's name); null: none
    const char* typeColumn;    // the column of its type; null: read in every row
    // Why a text does not read as the engine reads it; empty when it does.
    CString (*problem)(const CString& text);
};

// A component as a fault reaches it: its type and floor where they read.
struct Component {
    bool typeRead = false, floorRead = false;
    long long type = 0, floor = 0;
};

// The faults of the open project, table by table in the schema's order; the
// unit weights are left to their reader, which names a row to each component
// that weighs its bar. false when the project could not be read.
bool Check(const std::vector<TextColumn>& texts, std::vector<Fault>& faults);
// The faults Check finds in the tables whose rows belong to a component, of
// the component's rows and of those whose component does not read (a text,
// a blob, NULL): what to check again of a component where another program
// changed the file since Check, none of the project-wide tables (their prints
// would have started a new generation, CInputFingerprint::Refresh).
bool CheckOwn(long long comId, const std::vector<TextColumn>& texts, std::vector<Fault>& faults);
// The state of the open project a check is made in: another program's
// commit changes it (CInputFingerprint::DataVersion); -1 when unread.
long long State();
// Every component of the open project by its id.
bool ReadComponents(std::vector<std::pair<long long, Component>>& components);
// Whether the fault reaches the component (null: one the project does not hold).
bool Reaches(const Fault& f, long long comId, const Component* c);

} // namespace storednumbers
