#pragma once
// One project = one SQLite file. CProjectDatabase opens, creates and closes it;
// the steel-data service singletons (CAccess*Table, CComsContainer, ...) answer
// from the process-wide project, CProjectDatabase::Instance().
//
// Schema: src/platform/steel/schema.sql, compiled into the library. It is a chain
// of steps "-- @version N"; a new project runs every step, an older project runs
// the steps above its version on Open (all of them one transaction, with the
// removal of the rows of components it does not have, which a step that makes
// a table again with its key to component cannot take, so that it is left at
// the version it had or at the new one, never between), and a project
// of a newer version than this program knows is refused. The version lives in
// the row ('schema_version', N) of the table tv_project, next to the row
// ('format', 'Tavrin17 project') that marks a file as a project.
//
// Foreign keys are on for every connection. Every write the service makes is one
// transaction with bound parameters, under the guard of every write
// (CWriteGuard): a row of the engine's tables that another program's trigger
// or foreign-key action changes fails it, and it is rolled back and named.
//
// Journal: a project keeps SQLite's write-ahead log (beside the file,
// "p.db-wal" and its index "p.db-shm", while a program has it open), which
// Create and UseWriteAheadLog set: readers then never keep a writer waiting,
// nor a writer them. A project another program switched to a rollback journal
// is written as it is. Readers open the file for writing where the file and
// its folder can be written, writing nothing (query_only) but what SQLite
// does for a reader: roll back a write left unfinished, and, the last to
// close, fold the log into the file and remove it. Where the folder cannot be
// written and no log is there, a project with a write-ahead log is read as a
// file nobody writes meanwhile, which EndRead checks.
//
// Open refuses a project that lacks a table or a column its schema version has
// (the tables of that version's steps, so an older project is asked for no
// table a later step adds), and, for writing, an older project whose tables,
// their triggers or indexes, or the foreign keys to them another program
// changed or added: no step runs on it. A write a
// program left unfinished (a crash inside a transaction) is recovered on Open
// as SQLite recovers it for a writer, by a read-only Open too, which writes
// for that alone. A writer's Open is refused where the file's folder cannot
// be written (every write keeps its journal there). Of two programs
// upgrading one project at once, the second finds the work done: each step
// reads the version again under the write lock.
//
// Errors: operations answer 1 for success and 0 for failure, and leave a
// readable text in GetLastError() (not a project, newer schema, incomplete
// project, locked file, read-only file, unfinished write that cannot be
// recovered, SQL error with its statement). The service singletons write their
// failures there too.
//
// Caches: the singletons keep what they read (floor table, scripts, per-component
// data sets). Open, Create, OpenMemory, Close and Exec start a new generation,
// and a singleton drops its cache when it sees a new generation: data sets the
// service handed out stay valid until then.
//
// Not thread-safe: the engine runs on the host's thread, one calculation at a time.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

struct sqlite3;
struct sqlite3_stmt;

class TAVRIN_API CProjectDatabase
{
public:
    // The project the service answers from; created (closed) on first call.
    static CProjectDatabase* Instance();
    // Closes and deletes the process-wide project.
    static void Release();

    CProjectDatabase();
    ~CProjectDatabase();
    CProjectDatabase(const CProjectDatabase&) = delete;
    CProjectDatabase& operator=(const CProjectDatabase&) = delete;

    // Opens an existing project file, upgrading an older schema (not when
    // readOnly). Refuses a missing file, a file that is not a project, a newer
    // schema, a project missing a table or column, a file locked by another
    // program, and a read-only file unless readOnly is nonzero. A write left
    // unfinished is recovered first, readOnly or not; readOnly, it is refused
    // when the file or its folder cannot be written. Closes what was open first.
    int Open(const CString& path, int readOnly = 0);
    // Creates a new project file with the current schema. Refuses a path that
    // already exists.
    int Create(const CString& path);
    // A new, empty project in memory (tests).
    int OpenMemory();
    // Runs SQL text (one or more statements) on the open project: fixtures in
    // tests, upgrades of data by hand. Trusted text only; a project folder's SQL
    // goes through CProjectFolderLoader, which restricts what it may do.
    int Exec(const CString& sql);
    void Close();
    // A batch: the saves of many components written by CommitBatch in one short
    // write transaction, each save a savepoint of it, so that the file is synced
    // once per batch, and other programs find the write lock free while the
    // components calculate. A save made in a batch is kept (DeferSave) with
    // copies of what it reads and written at the batch's end, in the order the
    // saves were made. unsaved gets every component of a save the file did not
    // take, with the reason: of a batch the file does not take, all of them.
    // 1 when every save was written.
    int BeginBatch();
    int CommitBatch(std::vector<std::pair<long long, CString>>& unsaved);
    int InBatch() const { return m_batch ? 1 : 0; }
    // Whether a save made now is to be kept for the batch's end.
    bool DefersSaves() const { return m_batch && !m_writingSaves; }
    // Keeps the save of the components (1/0, the reason in the last error).
    void DeferSave(std::vector<long long> comIds, std::function<int()> save);
    // A save's statement that a trigger's RAISE(ROLLBACK) refused ended the
    // batch's transaction, and took the saves written in it before along:
    // the save says so, and fails alone; the batch writes the others again
    // in a transaction of its own.
    void NoteRolledBack() { m_rolledBack = true; }
    // A read of a component's rows must not find the ones its kept save
    // replaces: the batch's saves are written first when one is of it. 1/0.
    int WriteSavesOf(long long comId);
    // One moment for many reads: every read between BeginRead and EndRead sees
    // the project as the first of them found it, whatever another program
    // commits meanwhile (with the write-ahead log its commit goes on; with a
    // rollback journal it waits for EndRead). Inside a write transaction, that
    // transaction is the moment already. EndRead fails when a project read as
    // a file nobody writes was written meanwhile.
    int BeginRead();
    int EndRead();
    // Switches the project to the write-ahead log (Create does it for a new
    // one). 1/0.
    int UseWriteAheadLog();
    // SQLite's journal mode of the open project ("wal", "delete", ...).
    std::string JournalMode();

    int IsOpen() const { return m_db != nullptr; }
    int IsReadOnly() const { return m_readOnly; }
    // The file path, ":memory:" for OpenMemory, "" when closed.
    const CString& GetPath() const { return m_path; }
    const CString& GetLastError() const { return m_lastError; }
    void SetLastError(const CString& text) { m_lastError = text; }
    // Schema version of the open project (0 when closed).
    int GetSchemaVersion() const { return m_version; }
    // What a read-only open of an older project advises, after saying that it
    // must be upgraded: the host names its own way ("open it for writing once."
    // until one is set).
    static void SetUpgradeAdvice(const CString& advice);
    // What a read-only open of a project with an unfinished write it cannot
    // recover advises, after saying why ("open it for writing once where the
    // file and its folder can be written." until one is set).
    static void SetRecoveryAdvice(const CString& advice);
    // What an open for writing of a project that cannot be written here (the
    // file read-only, its folder unwritable) advises, after saying why ("open
    // the project read-only to look at it." until one is set).
    static void SetReadOnlyAdvice(const CString& advice);
    // What a writer opening the project does with its write lock: asks for it
    // (having read the schema version), holds it, or finds, holding it, that
    // a schema step was run by another program while it waited. Each is told
    // to the installed CProjectWatch.
    enum WriteLockStep { kAsking, kHolding, kFoundStepDone };
    // The newest schema version this program knows.
    static int GetCurrentSchemaVersion();
    // "its full path is 700 bytes long, and SQLite opens none longer than
    // 504 bytes" when that keeps SQLite from opening a file at path; empty
    // otherwise.
    static CString PathTooLong(const CString& path);
    // "its name is 252 bytes long, and a project's name can be no longer than
    // 247 bytes there: ..." when the files SQLite keeps beside a file at path
    // could not be named in its folder (pathconf's NAME_MAX); empty otherwise.
    static CString NameTooLong(const CString& path);
    // Why no project can be opened or made at path for its length, and what
    // to do: PathTooLong, else NameTooLong, else the system's own limits
    // (OsFile::TooLong), the first that says; "move it to a shorter path",
    // "give it a shorter name", "give a shorter path", for a project being
    // made "give a shorter path" and "give a shorter name". Empty when its
    // length keeps nothing out.
    static CString TooLongFor(const CString& path, bool making);
    // The schema text compiled into the library.
    static const char* GetSchemaText();

    // What of the engine's tables is not the engine's, one line for each
    // kind (none: nothing): a table whose definition is not the one the
    // schema makes, an index or a trigger on the engine's tables the schema
    // did not make, an index or a trigger of the schema missing, and, one
    // line each, an entry of another program's under the name of one of the
    // schema's, on any table (an index of the schema's changed is one).
    // Each is compared by name, table and SQL text with the schema of the
    // project's version built in memory, so no list is kept by hand. Any of them can change, drop or add rows while a save writes
    // them, and the print the save keeps is of the rows as stored. 1/0.
    int ForeignSchema(std::vector<CString>& said);
    // 1 when the project has none of them; else 0, the last error naming
    // them. A save calls it in its transaction, where no other program can
    // make one; read again only when the schema changed.
    int RefuseForeignSchema();
    // Whether a trigger of the project, by its name and SQL text, is one the
    // schema of the project's version makes.
    bool IsSchemasTrigger(const std::string& name, const std::string& sql) const;
    // Whether a table of the project, by its name and SQL text, is made as
    // the schema of the project's version makes it (its foreign keys too).
    bool IsSchemasTable(const std::string& name, const std::string& sql) const;
    // The tables whose rows belong to a component: every table with a
    // foreign key to component in this program's schema (not in the file,
    // which another program may have rebuilt without it), in the schema's
    // order, each with the column that names the component, its columns and
    // their declared types, those declared TEXT and its primary key. The one
    // list of them: the prints of a calculation's inputs and of its rows, its
    // check of their texts, the ranges of the result rows' numbers
    // (rowranges) and RemoveOrphanRows all use it.
    struct ComponentTable {
        std::string table;
        std::string column;
        std::vector<std::string> texts;
        std::vector<std::string> columns;   // every column, in the table's order
        std::vector<std::string> types;     // the declared type of each of columns
        std::vector<std::string> key;       // the primary key's columns, in its order
        bool rowidKey = false;              // the key is the row's id (one INTEGER column)
    };
    static const std::vector<ComponentTable>& ComponentTables();
    // The engine's tables: every table of this program's schema, in its order.
    static const std::vector<std::string>& EngineTables();
    // The columns the schema declares INTEGER or REAL, of every engine
    // table, in the schema's order: what a stored project must hold numbers
    // in (CStoredValues checks them).
    struct NumberColumn {
        std::string table;
        std::string column;
        bool real = false;      // declared REAL (else INTEGER)
        bool notNull = false;   // declared NOT NULL (a primary key of the row's id never holds NULL)
    };
    static const std::vector<NumberColumn>& NumberColumns();
    // What an upgrade did: the schema version it found, the schema's
    // triggers and indexes it made again ("trigger NAME", "index NAME",
    // triggers first), and the rows of components the project does not have
    // it removed, each table that had some with how many went.
    struct Upgraded {
        int from = 0;
        std::vector<CString> restored;
        std::vector<std::pair<CString, long long>> removed;
    };
    // Opens the project for writing and brings it up to date, at any
    // version, today's too. Everything that would refuse it is checked
    // before the first write (what Open refuses, and what of the engine's
    // tables another program made its own, as calc names it at today's
    // version); then one transaction removes the rows of components the
    // project does not have (a step that makes a table again with its key
    // to component needs them gone), runs the steps, and makes again every
    // trigger and index of the schema nothing of the project holds the name
    // of (an entry of another program's that does is refused before);
    // once it is committed, the project is switched to the write-ahead log.
    // Refused, the file is as it was. 1/0.
    int Upgrade(const CString& path, Upgraded& done);
    // What the open of the project upgraded (Open for writing runs the
    // steps and removes those rows too): from is 0 when nothing was to do.
    const Upgraded& LastUpgrade() const { return m_upgraded; }

    // Changes whenever the open project is replaced or changed by Exec.
    unsigned GetGeneration() const { return m_generation; }
    // Starts a new generation (after writes that bypass the service's caches).
    void Touch();

    // The connection, for the service's own sources; null when closed.
    sqlite3* Handle() const { return m_db; }

    // Prepared statements of the connection kept for reuse, by their SQL text:
    // the service runs the same few queries for every component. A statement
    // taken is the caller's until given back (reset); closing the connection
    // finalizes the idle ones, and one of a closed connection is not taken back.
    sqlite3_stmt* TakeStatement(std::string_view sql);
    void GiveBackStatement(const std::string& sql, sqlite3_stmt* stmt, unsigned connection);
    // Changes whenever the connection is closed.
    unsigned GetConnection() const { return m_connection; }

    // What CInputFingerprint keeps of the open project between its calls,
    // emptied by Close: the project-wide prints of one moment, and the prints
    // the service's caches were read at.
    struct KeptPrints {
        unsigned connection = 0;
        unsigned generation = 0;
        long long dataVersion = -1;    // PRAGMA data_version of wide
        std::string wide;              // the project-wide groups' prints then
        long long refreshedAt = -1;    // data_version at the last refresh; -1: none on this connection
        std::string cachesOf;          // the project-wide prints the caches were read at,
        unsigned cachesAt = 0;         // while the project is at this generation
    };
    KeptPrints& InputPrints() { return m_inputPrints; }
    // What the saves keep of the open project's schema, emptied by Close:
    // the tables of other programs that have foreign keys, as read at the
    // schema's cookie (-1: not read).
    struct KeptKeyTables {
        long long cookie = -1;
        std::vector<std::string> tables;
    };
    KeptKeyTables& KeyTables() { return m_keyTables; }
    // The schema's cookie (PRAGMA schema_version), which every change of the
    // schema moves: 1, 0 when the read failed (the failure is told as every
    // statement's is), -1 when it gave no row.
    int ReadSchemaCookie(long long& cookie);

private:
    void DropStatements();

    // Opens uri instead of path when one is given (SQLITE_OPEN_URI).
    int OpenConnection(const CString& path, int flags, const std::string& uri = std::string());
    int CheckProject();
    int CheckComplete(int version);
    int ReadFailure(int rc);
    int RecoverUnfinishedWrite(const CString& path);
    int OpenUnwritten(const CString& path);
    // Whether the log and index beside a project can take this program's
    // writes, made so where they are its own; fileMode: the project file's.
    int WritableBeside(const CString& path, unsigned fileMode, bool reader);
    bool WrittenSinceOpen() const;
    int ApplySteps(int fromVersion, int toVersion);
    // The version the steps start from, read again under the write lock into
    // from (another program may have run them meanwhile): 0 on failure, else
    // 1, done set when there is nothing left to do.
    int StoredVersion(int fromVersion, int toVersion, int& from, bool& done);
    // A view or a trigger of another program's, with the statements that
    // run it which SQLite prepared before the steps (a bit each).
    struct Aside {
        std::string type, name, table, sql;
        unsigned reads = 0;
    };
    // Another program's views and triggers, which the steps' remaking of a
    // table would refuse to leave reading a table that is not there, in the
    // order they were made, read before the first write; 0, the last error
    // naming them, for those that would not prepare after the steps up to
    // toVersion what they prepare now.
    int ReadAside(int toVersion, std::vector<Aside>& aside);
    // The steps from the version after from up to toVersion, the views and
    // triggers of aside dropped before them and made again after, as they
    // were written (ReadAside tried them so); in the caller's transaction,
    // under the guard of every write, no row left pointing at no row that
    // pointed at one. 1/0.
    int RunSteps(int from, int toVersion, const std::vector<Aside>& aside);
    // 1 when the engine's tables and their triggers are what the schema of
    // the version makes, no entry of the project has a name a step up to
    // toVersion gives one of its own, and no foreign key of another
    // program's points into a table the upgrade writes; else 0, the last
    // error naming what is not.
    int HeldToItsVersion(int version, int toVersion);
    // The parts of an upgrade's transaction (Upgrade), each under the guard
    // of every write.
    int RestoreSchemaEntries(std::vector<CString>& restored);
    int RemoveOrphanRows(std::vector<std::pair<CString, long long>>& removed);
    // "The project file "p.db" is left at schema version N, unchanged: ".
    CString LeftAt(int version) const;
    int Fail(const CString& text);
    // A project that cannot be written here: refused for writing, in one
    // message with its upgrade where it is of an older version (0).
    int RefuseWriter(const CString& path, const CString& refusal);
    int OlderUnwritable(const CString& path, int version);
    // Writes the batch's saves now, those the file did not take to m_unsaved.
    struct DeferredSave;
    int WriteSaves();
    int WriteSaves(const std::vector<DeferredSave>& saves);
    int LoseSaves(const std::vector<DeferredSave>& saves, const CString& reason);

    sqlite3* m_db = nullptr;
    CString m_path;
    CString m_lastError;
    int m_readOnly = 0;
    int m_version = 0;
    long long m_ownSchemaAt = -1;   // the schema version (its cookie) found the engine's own
    // The last read failed on a write left unfinished, which a read-only
    // connection cannot roll back.
    bool m_unfinishedWrite = false;
    // A transaction of BeginRead is open.
    bool m_reading = false;
    // The saves of a batch, kept for its end.
    struct DeferredSave {
        std::vector<long long> comIds;
        std::function<int()> save;
    };
    bool m_batch = false;
    bool m_writingSaves = false;
    bool m_rolledBack = false;   // the save being written ended the transaction (NoteRolledBack)
    std::vector<DeferredSave> m_saves;
    std::vector<std::pair<long long, CString>> m_unsaved;
    unsigned m_generation;
    unsigned m_connection = 1;
    KeptPrints m_inputPrints;
    KeptKeyTables m_keyTables;
    // Read as a file nobody writes (immutable): the file as it was at the open.
    bool m_unwritten = false;
    struct FileState {
        unsigned long long device = 0, inode = 0;
        long long size = 0, modified = 0, changed = 0;   // ns
        // The file's now; all 0 when it cannot be read.
        static FileState Of(const std::string& native);
        bool operator==(const FileState& o) const
        {
            return device == o.device && inode == o.inode && size == o.size && modified == o.modified &&
                   changed == o.changed;
        }
    };
    FileState m_openedAs;
    std::map<std::string, sqlite3_stmt*, std::less<>> m_idleStatements;
    // Upgrade is opening the project.
    bool m_upgrading = false;
    Upgraded m_upgraded;
};
