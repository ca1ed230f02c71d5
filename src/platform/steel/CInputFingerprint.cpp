#include "platform/steel/CInputFingerprint.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectWatch.h"
#include "platform/steel/SteelSql.h"

namespace {

using Tables = std::vector<std::pair<const char*, const char*>>;

// What a component's own tables are called, and the order their rows are
// hashed in: the order the engine reads them where that order is all a
// table has, else key order, so that a row written again with the same
// values hashes alike. A table of a component the schema gains later is
// printed all the same, in rowid order, and its rows named by their rowid.
const CInputFingerprint::OwnTable kOwnTables[] = {
    {"component", "component", L"its type, floor or name", "id", nullptr},
    {"component_parm", "parms", L"its parameters", "seq, rowid", "'parameter ' || parmname"},
    {"component_input", "inputs", L"its input rows", "row_no, field", "'input row ' || row_no || ', field ' || field"},
    {"component_attr", "attrs", L"its attributes", "seq, rowid", "'attribute ' || name"},
    {"component_vector", "vectors", L"its vector parameters", "seq, rowid", "'vector parameter ' || parmname"},
    {"component_drawing", "drawing", L"its drawing", "com_id", "'handles ' || handles"},
};

// The component's own groups, one per table it owns (its row, then each
// table of CInputFingerprint::OwnTables()), and the project-wide ones.
const std::vector<CInputFingerprint::Group>& TheGroups()
{
    static const std::vector<CInputFingerprint::Group> groups = [] {
        std::vector<CInputFingerprint::Group> made;
        auto own = [&made](const char* table, const char* column) {
            static std::vector<std::unique_ptr<std::wstring>> otherWords;
            if (const CInputFingerprint::OwnTable* w = CInputFingerprint::OwnTableWords(table)) {
                made.push_back({w->key, w->words, column, {{table, w->order}}});
                return;
            }
            otherWords.push_back(std::make_unique<std::wstring>(L"its rows of " + Utf8ToWide(table)));
            made.push_back({table, otherWords.back()->c_str(), column, {{table, "rowid"}}});
        };
        own("component", "id");
        for (const CProjectDatabase::ComponentTable& t : CInputFingerprint::OwnTables())
            own(t.table.c_str(), t.column.c_str());
        const std::vector<CInputFingerprint::Group> wide = {
            {"settings", L"rebar settings (rebar_setting)", nullptr, {{"rebar_setting", "family, seq, rowid"}}},
            {"weights", L"unit weights (specific_gravity)", nullptr, {{"specific_gravity", "jb" TV_BY_CODE_POINT ", d"}}},
            {"laps", L"lap forms (lap_form)", nullptr, {{"lap_form", "floor_id, com_type, seq, rowid"}}},
            {"diagrams", L"steel diagrams (steel_diagram, steel_diagram_parm)", nullptr,
             {{"steel_diagram", "id"}, {"steel_diagram_parm", "diagram_id, seq"}}},
            {"stirrups", L"stirrup set-ups (gj_setup)", nullptr, {{"gj_setup", "combinedzs" TV_BY_CODE_POINT}}},
            {"scripts", L"rule scripts", nullptr, {{"macro", "key"}}},
            {"concrete", L"concrete grades (concrete_grade_map)", nullptr,
             {{"concrete_grade_map", "sl_grade" TV_BY_CODE_POINT}}},
            {"layouts", L"input layouts (input_layout)", nullptr, {{"input_layout", "com_type, field"}}},
            {"floors", L"floors (floor)", nullptr, {{"floor", "id"}}},
            {"foundation", L"foundation tables (wp_mesh, bzct_zj, bzct_js, vector_graph)", nullptr,
             {{"wp_mesh", "parmtype" TV_BY_CODE_POINT ", seq, rowid"}, {"bzct_zj", "ctbh" TV_BY_CODE_POINT},
              {"bzct_js", "rowid"}, {"vector_graph", "vector_id"}}},
        };
        made.insert(made.end(), wide.begin(), wide.end());
        return made;
    }();
    return groups;
}

// One SHA-256 over a sequence of rows.
class Digest
{
public:
    Digest() : m_ctx(EVP_MD_CTX_new()) { EVP_DigestInit_ex(m_ctx, EVP_sha256(), nullptr); }
    ~Digest() { EVP_MD_CTX_free(m_ctx); }
    Digest(const Digest&) = delete;
    Digest& operator=(const Digest&) = delete;

    void Add(const void* data, size_t size) { EVP_DigestUpdate(m_ctx, data, size); }
    void AddNumber(unsigned long long v)
    {
        unsigned char b[8];
        for (int i = 0; i < 8; ++i) b[i] = static_cast<unsigned char>(v >> (8 * i));
        Add(b, 8);
    }
    // A row: a mark, then each column's SQLite type and value, texts and blobs
    // with their length, so that no two different rows serialize alike.
    // Columns before from are no part of the row (a key selected to group by).
    void AddRow(sqlite3_stmt* st, int from = 0)
    {
        const int n = sqlite3_column_count(st);
        Add("R", 1);
        AddNumber(static_cast<unsigned long long>(n - from));
        for (int c = from; c < n; ++c) {
            const int type = sqlite3_column_type(st, c);
            const unsigned char t = static_cast<unsigned char>(type);
            Add(&t, 1);
            if (type == SQLITE_INTEGER) {
                AddNumber(static_cast<unsigned long long>(sqlite3_column_int64(st, c)));
            } else if (type == SQLITE_FLOAT) {
                const double d = sqlite3_column_double(st, c);
                unsigned long long bits;
                std::memcpy(&bits, &d, sizeof bits);
                AddNumber(bits);
            } else if (type != SQLITE_NULL) {
                const void* data = type == SQLITE_BLOB ? sqlite3_column_blob(st, c) : sqlite3_column_text(st, c);
                const size_t size = static_cast<size_t>(sqlite3_column_bytes(st, c));
                AddNumber(size);
                Add(data, size);
            }
        }
    }
    // Ends the digest: its hex, and a fresh digest for what follows.
    std::string Hex()
    {
        unsigned char md[EVP_MAX_MD_SIZE];
        unsigned int size = 0;
        EVP_DigestFinal_ex(m_ctx, md, &size);
        EVP_DigestInit_ex(m_ctx, EVP_sha256(), nullptr);
        static const char kHex[] = "0123456789abcdef";
        std::string hex;
        hex.reserve(size * 2);
        for (unsigned int i = 0; i < size; ++i) {
            hex += kHex[md[i] >> 4];
            hex += kHex[md[i] & 15];
        }
        return hex;
    }

private:
    EVP_MD_CTX* m_ctx;
};

void Append(std::string& prints, const char* key, const std::string& hex)
{
    if (!prints.empty()) prints += ';';
    prints += key;
    prints += '=';
    prints += hex;
}

// How one table of a printed group is read: the columns hashed, the column
// naming the component and the order of a component's rows.
struct Source {
    std::string table;
    std::string component;
    std::string columns;
    std::string order;
};
// A group of prints by component: its stored name and the tables it hashes,
// with the statements that read them for one component (?1) and for all,
// component by component.
struct Printed {
    const char* key;
    std::vector<Source> sources;
    std::vector<std::string> one, all;
};

Printed Plan(const char* key, std::vector<Source> sources)
{
    Printed p{key, std::move(sources), {}, {}};
    for (const Source& s : p.sources) {
        const std::string from = " FROM " + steelsql::QuotedName(s.table);
        const std::string component = steelsql::QuotedName(s.component);
        p.one.push_back("SELECT " + s.columns + from + " WHERE " + component + " = ?1 ORDER BY " + s.order);
        p.all.push_back("SELECT " + component + ", " + s.columns + from + " ORDER BY " + component + ", " + s.order);
    }
    return p;
}

// The component's own input groups, each every column of its tables.
const std::vector<Printed>& OwnPlans()
{
    static const std::vector<Printed> plans = [] {
        std::vector<Printed> made;
        for (const auto& g : TheGroups()) {
            if (!g.componentKey) continue;
            std::vector<Source> sources;
            for (const auto& t : g.tables) sources.push_back({t.first, g.componentKey, "*", t.second});
            made.push_back(Plan(g.key, std::move(sources)));
        }
        return made;
    }();
    return plans;
}

// The component's rows: every table a calculation writes them to (the
// outputs but the one its state goes in), every column of the schema but
// the component's and a rowid of the row's own, which a program writing the
// same rows anew gives another; a component's rows in the order its results
// list them (the table's key).
const std::vector<Printed>& RowPlans()
{
    static const std::vector<Printed> plans = [] {
        std::vector<Source> sources;
        for (const auto& out : CInputFingerprint::OutputTables()) {
            if (std::strcmp(out.first, CInputFingerprint::kStateTable) == 0) continue;
            for (const CProjectDatabase::ComponentTable& t : CProjectDatabase::ComponentTables()) {
                if (t.table != out.first) continue;
                Source s{t.table, t.column, "", ""};
                for (const std::string& c : t.columns) {
                    if (c == t.column || (t.rowidKey && c == t.key.front())) continue;
                    s.columns += (s.columns.empty() ? "" : ", ") + steelsql::QuotedName(c);
                }
                for (const std::string& k : t.key)
                    if (k != t.column) s.order += (s.order.empty() ? "" : ", ") + steelsql::QuotedName(k);
                if (s.order.empty()) s.order = "rowid";
                sources.push_back(std::move(s));
            }
        }
        return std::vector<Printed>{Plan("rows", std::move(sources))};
    }();
    return plans;
}

// Hashes every row the statement gives; false when it failed.
bool HashRows(steelsql::Statement& st, Digest& digest)
{
    if (!st.Ok()) return false;
    while (st.Next()) digest.AddRow(st.Get());
    return !st.Failed();
}

// The project-wide groups' prints, kept by the project while it is the same:
// the same connection and generation, and no other program committed since
// (data_version).
bool ProjectWide(CProjectDatabase& project, long long dataVersion, const std::string*& text)
{
    CProjectDatabase::KeptPrints& kept = project.InputPrints();
    if (kept.connection != project.GetConnection() || kept.generation != project.GetGeneration() ||
        kept.dataVersion != dataVersion || dataVersion < 0) {
        kept.connection = 0;
        std::string prints;
        Digest digest;
        for (const auto& g : TheGroups()) {
            if (g.componentKey) continue;
            for (const auto& t : g.tables) {
                steelsql::Statement st(project, ("SELECT * FROM " + steelsql::QuotedName(t.first) + " ORDER BY " +
                                                 t.second).c_str());
                if (!HashRows(st, digest)) return false;
            }
            Append(prints, g.key, digest.Hex());
        }
        kept.connection = project.GetConnection();
        kept.generation = project.GetGeneration();
        kept.dataVersion = dataVersion;
        kept.wide = std::move(prints);
    }
    text = &kept.wide;
    return true;
}

// One component's prints of the groups, each over every table it names.
bool OfOne(CProjectDatabase& project, const std::vector<Printed>& plans, long long comId, std::string& prints)
{
    Digest digest;
    for (const Printed& p : plans) {
        for (const std::string& text : p.one) {
            steelsql::Statement st(project, text.c_str());
            st.Bind(1, comId);
            if (!HashRows(st, digest)) return false;
        }
        Append(prints, p.key, digest.Hex());
    }
    return true;
}

// Every component's prints of the groups at once, appended to those listed
// (in id order). One ordered pass over each table: the rows of a component
// follow one another. A group's tables are passed side by side, each
// component's rows of every one in turn ending its digest.
bool OfAll(CProjectDatabase& project, const std::vector<Printed>& plans,
           std::vector<std::pair<long long, std::string>>& prints)
{
    Digest digest;
    for (const Printed& p : plans) {
        std::vector<std::unique_ptr<steelsql::Statement>> tables;
        std::vector<bool> more;
        for (const std::string& text : p.all) {
            tables.push_back(std::make_unique<steelsql::Statement>(project, text.c_str()));
            if (!tables.back()->Ok()) return false;
            more.push_back(tables.back()->Next());
        }
        for (auto& c : prints) {
            for (size_t t = 0; t < tables.size(); ++t) {
                steelsql::Statement& st = *tables[t];
                // Rows of components the project lacks (left by a program
                // with foreign keys off) hash with no component.
                while (more[t] && st.Int64(0) < c.first) more[t] = st.Next();
                while (more[t] && st.Int64(0) == c.first) {
                    digest.AddRow(st.Get(), 1);
                    more[t] = st.Next();
                }
            }
            Append(c.second, p.key, digest.Hex());
        }
        for (const auto& st : tables)
            if (st->Failed()) return false;
    }
    return true;
}

// The ids of every component, in order, each with an empty print.
bool AllComponents(CProjectDatabase& project, std::vector<std::pair<long long, std::string>>& prints)
{
    prints.clear();
    steelsql::Statement ids(project, "SELECT id FROM component ORDER BY id");
    while (ids.Next()) prints.emplace_back(ids.Int64(0), std::string());
    return !ids.Failed();
}

// "key=hex;..." split into its groups' hex, by the group table's index.
std::vector<std::string> Split(const std::string& text)
{
    std::vector<std::string> out(TheGroups().size());
    size_t at = 0;
    while (at < text.size()) {
        size_t end = text.find(';', at);
        if (end == std::string::npos) end = text.size();
        const size_t eq = text.find('=', at);
        if (eq != std::string::npos && eq < end) {
            const std::string key = text.substr(at, eq - at);
            for (size_t g = 0; g < TheGroups().size(); ++g)
                if (key == TheGroups()[g].key) out[g] = text.substr(eq + 1, end - eq - 1);
        }
        at = end + 1;
    }
    return out;
}

} // namespace

long long CInputFingerprint::DataVersion(CProjectDatabase& project)
{
    steelsql::Statement st(project, "PRAGMA data_version");
    return st.Next() ? st.Int64(0) : -1;
}

const std::vector<CInputFingerprint::Group>& CInputFingerprint::Groups()
{
    return TheGroups();
}

const std::vector<CProjectDatabase::ComponentTable>& CInputFingerprint::OwnTables()
{
    static const std::vector<CProjectDatabase::ComponentTable> tables = [] {
        std::vector<CProjectDatabase::ComponentTable> own;
        for (const CProjectDatabase::ComponentTable& t : CProjectDatabase::ComponentTables())
            if (std::none_of(OutputTables().begin(), OutputTables().end(),
                             [&](const auto& out) { return t.table == out.first; }))
                own.push_back(t);
        return own;
    }();
    return tables;
}

const CInputFingerprint::OwnTable* CInputFingerprint::OwnTableWords(const std::string& table)
{
    const auto it = std::find_if(std::begin(kOwnTables), std::end(kOwnTables),
                                 [&](const OwnTable& o) { return table == o.table; });
    return it != std::end(kOwnTables) ? it : nullptr;
}

const std::vector<std::pair<const char*, const char*>>& CInputFingerprint::OutputTables()
{
    static const Tables tables = {
        {"result_row", "the component's rows, replaced by its save; the rows it keeps over a recalculation were "
                       "made by none of its inputs"},
        {"graphic_result_row", "the drawn component's rows, replaced by its save"},
        {kStateTable, "the state and prints the save writes"},
    };
    return tables;
}

const std::string* CInputFingerprint::Taken::Find(long long comId) const
{
    for (const auto& p : prints)
        if (p.first == comId) return &p.second;
    return nullptr;
}

bool CInputFingerprint::Compute(CProjectDatabase& project, long long comId, std::string& prints)
{
    prints.clear();
    const std::string* wide = nullptr;
    if (!OfOne(project, OwnPlans(), comId, prints) || !ProjectWide(project, DataVersion(project), wide)) return false;
    prints += ';';
    prints += *wide;
    return true;
}

bool CInputFingerprint::ComputeAll(CProjectDatabase& project, std::vector<std::pair<long long, std::string>>& prints)
{
    const std::string* wide = nullptr;
    if (!ProjectWide(project, DataVersion(project), wide) || !AllComponents(project, prints) ||
        !OfAll(project, OwnPlans(), prints))
        return false;
    for (auto& p : prints) {
        p.second += ';';
        p.second += *wide;
    }
    return true;
}

bool CInputFingerprint::ComputeRows(CProjectDatabase& project, long long comId, std::string& print)
{
    print.clear();
    return OfOne(project, RowPlans(), comId, print);
}

bool CInputFingerprint::ComputeAllRows(CProjectDatabase& project, std::vector<std::pair<long long, std::string>>& prints)
{
    return AllComponents(project, prints) && OfAll(project, RowPlans(), prints);
}

void CInputFingerprint::Differences(const std::string& stored, const std::string& today, std::vector<int>& own,
                                    std::vector<int>& projectWide)
{
    own.clear();
    projectWide.clear();
    if (stored == today) return;
    const std::vector<std::string> a = Split(stored), b = Split(today);
    for (size_t g = 0; g < a.size(); ++g)
        if (a[g].empty() || a[g] != b[g])
            (TheGroups()[g].componentKey ? own : projectWide).push_back(static_cast<int>(g));
}

void CInputFingerprint::Refresh(CProjectDatabase& project)
{
    if (!project.Handle()) return;
    CProjectDatabase::KeptPrints& kept = project.InputPrints();
    const long long now = DataVersion(project);
    if (kept.refreshedAt >= 0 && kept.refreshedAt == now) return;
    // Another program committed, or this is the connection's first look: the
    // caches hold what they read before only where a project-wide input
    // changed. A commit that changed none (a note of its own, a component's
    // rows, which the service always reads anew) leaves them as they are.
    const std::string* wide = nullptr;
    if (!ProjectWide(project, now, wide)) {
        project.Touch();
        kept.refreshedAt = -1;
        return;
    }
    if (kept.refreshedAt < 0 || kept.cachesAt != project.GetGeneration() || *wide != kept.cachesOf) {
        project.Touch();
        // The prints are of this moment still.
        kept.generation = project.GetGeneration();
        kept.cachesOf = kept.wide;
        kept.cachesAt = project.GetGeneration();
    }
    kept.refreshedAt = now;
}

CInputFingerprint::Taken CInputFingerprint::Take(CProjectDatabase& project, const std::vector<int>& comIds)
{
    Taken taken;
    if (!project.Handle()) return taken;
    const bool seen = project.InputPrints().refreshedAt >= 0;
    const unsigned generation = project.GetGeneration();
    Refresh(project);
    taken.dataVersion = DataVersion(project);
    // The caches were dropped now: what the calculation read through them
    // before its take is of before.
    taken.moved = seen && project.GetGeneration() != generation;
    for (int comId : comIds) {
        std::string prints;
        if (Compute(project, comId, prints)) taken.prints.emplace_back(comId, std::move(prints));
    }
    CProjectWatch::Current().InputsTaken(comIds);
    return taken;
}

bool CInputFingerprint::AtSave(CProjectDatabase& project, const Taken* taken, long long comId, std::string& prints,
                               bool& changed)
{
    changed = false;
    const std::string* was = taken ? taken->Find(comId) : nullptr;
    if (!was) return Compute(project, comId, prints);
    prints = *was;
    if (taken->moved) {
        changed = true;
        return true;
    }
    // Only another program's commit changes data_version: unchanged, nothing
    // the calculation read can have changed.
    if (DataVersion(project) == taken->dataVersion) return true;
    std::string now;
    if (!Compute(project, comId, now)) return false;
    changed = now != *was;
    return true;
}

namespace {

void InputPrintsFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    auto* project = static_cast<CProjectDatabase*>(sqlite3_user_data(ctx));
    std::string prints;
    if (!project || argc != 1 || !CInputFingerprint::Compute(*project, sqlite3_value_int64(argv[0]), prints)) {
        sqlite3_result_error(ctx, "the inputs of a component could not be read", -1);
        return;
    }
    sqlite3_result_text(ctx, prints.c_str(), static_cast<int>(prints.size()), SQLITE_TRANSIENT);
}

} // namespace

int CInputFingerprint::RegisterSqlFunction(sqlite3* db, CProjectDatabase* project)
{
    return sqlite3_create_function(db, "tv_input_prints", 1, SQLITE_UTF8, project,
                                   &InputPrintsFunction, nullptr, nullptr) == SQLITE_OK &&
                   steelsql::AddTextOrder(db)
               ? 1
               : 0;
}
