#include "platform/steel/CInputFingerprint.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <openssl/evp.h>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

namespace {

using Tables = std::vector<std::pair<const char*, const char*>>;

// Rows in the order the engine reads them where that order is all a table
// has, else in key order: a row written again with the same values hashes
// alike.
const std::vector<CInputFingerprint::Group>& TheGroups()
{
    static const std::vector<CInputFingerprint::Group> groups = {
        {"component", L"its type, floor or name", "id", {{"component", "id"}}},
        {"parms", L"its parameters", "com_id", {{"component_parm", "seq, rowid"}}},
        {"inputs", L"its input rows", "com_id", {{"component_input", "row_no, field"}}},
        {"attrs", L"its attributes", "com_id", {{"component_attr", "seq, rowid"}}},
        {"vectors", L"its vector parameters", "com_id", {{"component_vector", "seq, rowid"}}},
        {"drawing", L"its drawing", "com_id", {{"component_drawing", "com_id"}}},
        {"settings", L"rebar settings (rebar_setting)", nullptr, {{"rebar_setting", "family, seq, rowid"}}},
        {"weights", L"unit weights (specific_gravity)", nullptr, {{"specific_gravity", "jb, d"}}},
        {"laps", L"lap forms (lap_form)", nullptr, {{"lap_form", "floor_id, com_type, seq, rowid"}}},
        {"diagrams", L"steel diagrams (steel_diagram, steel_diagram_parm)", nullptr,
         {{"steel_diagram", "id"}, {"steel_diagram_parm", "diagram_id, seq"}}},
        {"stirrups", L"stirrup set-ups (gj_setup)", nullptr, {{"gj_setup", "combinedzs"}}},
        {"scripts", L"rule scripts", nullptr, {{"macro", "key"}}},
        {"concrete", L"concrete grades (concrete_grade_map)", nullptr, {{"concrete_grade_map", "sl_grade"}}},
        {"layouts", L"input layouts (input_layout)", nullptr, {{"input_layout", "com_type, field"}}},
        {"floors", L"floors (floor)", nullptr, {{"floor", "id"}}},
        {"foundation", L"foundation tables (wp_mesh, bzct_zj, bzct_js, vector_graph)", nullptr,
         {{"wp_mesh", "parmtype, seq, rowid"}, {"bzct_zj", "ctbh"}, {"bzct_js", "rowid"}, {"vector_graph", "vector_id"}}},
    };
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

std::string SelectAll(const char* table, const char* where, const char* order)
{
    return std::string("SELECT * FROM \"") + table + "\"" + where + " ORDER BY " + order;
}

// Hashes every row the statement gives; false when it failed.
bool HashRows(steelsql::Statement& st, Digest& digest)
{
    if (!st.Ok()) return false;
    while (st.Next()) digest.AddRow(st.Get());
    return !st.Failed();
}

// The project-wide groups' prints, kept while the project is the same: the
// same connection and generation, and no other program committed since
// (data_version).
struct ProjectPrints {
    const CProjectDatabase* project = nullptr;
    unsigned connection = 0;
    unsigned generation = 0;
    long long dataVersion = -1;
    std::string text;
};

ProjectPrints& Kept()
{
    static ProjectPrints kept;
    return kept;
}

// The project's data_version when the service's caches were last known to
// be of today (Refresh).
struct Refreshed {
    const CProjectDatabase* project = nullptr;
    unsigned connection = 0;
    long long dataVersion = -1;
    bool Of(const CProjectDatabase& p) const { return project == &p && connection == p.GetConnection(); }
};

Refreshed& LastRefresh()
{
    static Refreshed last;
    return last;
}

long long DataVersion(CProjectDatabase& project)
{
    steelsql::Statement st(project, "PRAGMA data_version");
    return st.Next() ? st.Int64(0) : -1;
}

bool ProjectWide(CProjectDatabase& project, long long dataVersion, const std::string*& text)
{
    ProjectPrints& kept = Kept();
    if (kept.project != &project || kept.connection != project.GetConnection() ||
        kept.generation != project.GetGeneration() || kept.dataVersion != dataVersion || dataVersion < 0) {
        kept.project = nullptr;
        std::string prints;
        Digest digest;
        for (const auto& g : TheGroups()) {
            if (g.componentKey) continue;
            for (const auto& t : g.tables) {
                steelsql::Statement st(project, SelectAll(t.first, "", t.second).c_str());
                if (!HashRows(st, digest)) return false;
            }
            Append(prints, g.key, digest.Hex());
        }
        kept = {&project, project.GetConnection(), project.GetGeneration(), dataVersion, std::move(prints)};
    }
    text = &kept.text;
    return true;
}

bool Own(CProjectDatabase& project, long long comId, std::string& prints)
{
    static const std::vector<std::string> sql = [] {
        std::vector<std::string> texts;
        for (const auto& g : TheGroups())
            if (g.componentKey)
                texts.push_back(SelectAll(g.tables[0].first, (std::string(" WHERE ") + g.componentKey + " = ?1").c_str(),
                                          g.tables[0].second));
        return texts;
    }();
    Digest digest;
    size_t i = 0;
    for (const auto& g : TheGroups()) {
        if (!g.componentKey) continue;
        steelsql::Statement st(project, sql[i++].c_str());
        st.Bind(1, comId);
        if (!HashRows(st, digest)) return false;
        Append(prints, g.key, digest.Hex());
    }
    return true;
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

const std::vector<CInputFingerprint::Group>& CInputFingerprint::Groups()
{
    return TheGroups();
}

const std::vector<std::pair<const char*, const char*>>& CInputFingerprint::OutputTables()
{
    static const Tables tables = {
        {"result_row", "the component's rows, replaced by its save; the rows it keeps over a recalculation were "
                       "made by none of its inputs"},
        {"graphic_result_row", "the drawn component's rows, replaced by its save"},
        {"component_calc", "the state and prints the save writes"},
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
    if (!Own(project, comId, prints) || !ProjectWide(project, DataVersion(project), wide)) return false;
    prints += ';';
    prints += *wide;
    return true;
}

bool CInputFingerprint::ComputeAll(CProjectDatabase& project, std::vector<std::pair<long long, std::string>>& prints)
{
    prints.clear();
    const std::string* wide = nullptr;
    if (!ProjectWide(project, DataVersion(project), wide)) return false;
    {
        steelsql::Statement ids(project, "SELECT id FROM component ORDER BY id");
        while (ids.Next()) prints.emplace_back(ids.Int64(0), std::string());
        if (ids.Failed()) return false;
    }
    // One ordered pass over each table: the rows of a component follow one
    // another, and each ends its component's digest.
    Digest digest;
    for (const auto& g : TheGroups()) {
        if (!g.componentKey) continue;
        const std::string sql = std::string("SELECT \"") + g.componentKey + "\", * FROM \"" + g.tables[0].first +
                                "\" ORDER BY \"" + g.componentKey + "\", " + g.tables[0].second;
        steelsql::Statement st(project, sql.c_str());
        if (!st.Ok()) return false;
        bool more = st.Next();
        for (auto& p : prints) {
            // Rows of components the project lacks (left by a program with
            // foreign keys off) hash with no component.
            while (more && st.Int64(0) < p.first) more = st.Next();
            while (more && st.Int64(0) == p.first) {
                digest.AddRow(st.Get(), 1);
                more = st.Next();
            }
            Append(p.second, g.key, digest.Hex());
        }
        if (st.Failed()) return false;
    }
    for (auto& p : prints) {
        p.second += ';';
        p.second += *wide;
    }
    return true;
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
    const long long now = DataVersion(project);
    Refreshed& last = LastRefresh();
    if (last.Of(project) && last.dataVersion == now) return;
    // Another program committed: what the caches hold may be of before.
    if (last.Of(project)) project.Touch();
    last = {&project, project.GetConnection(), now};
}

namespace {
CInputFingerprint::AfterTake g_afterTake = nullptr;
}

CInputFingerprint::AfterTake CInputFingerprint::SetAfterTake(AfterTake hook)
{
    std::swap(hook, g_afterTake);
    return hook;
}

CInputFingerprint::Taken CInputFingerprint::Take(CProjectDatabase& project, const std::vector<int>& comIds)
{
    Taken taken;
    if (!project.Handle()) return taken;
    const bool seen = LastRefresh().Of(project);
    const long long before = LastRefresh().dataVersion;
    Refresh(project);
    taken.dataVersion = DataVersion(project);
    taken.moved = seen && before != taken.dataVersion;
    for (int comId : comIds) {
        std::string prints;
        if (Compute(project, comId, prints)) taken.prints.emplace_back(comId, std::move(prints));
    }
    if (g_afterTake) g_afterTake(comIds);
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
                                   &InputPrintsFunction, nullptr, nullptr) == SQLITE_OK
               ? 1
               : 0;
}
