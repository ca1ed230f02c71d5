#include "platform/steel/CAccessMacrosTable.h"

#include <algorithm>
#include <unordered_map>
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/SteelSql.h"

namespace {
// Never the same twice in a process, so a store made anew has a new stamp too.
unsigned long long NextStamp()
{
    static unsigned long long last = 0;
    return ++last;
}
} // namespace

struct CAccessMacrosTable::Data
{
    struct Entry
    {
        bool found = false;
        CString content;
    };
    // By key with ASCII letters folded, as the table's NOCASE key compares.
    std::unordered_map<std::wstring, Entry> cache;
    std::vector<CString> missing;
    unsigned long long stamp = NextStamp();
};

namespace {
CAccessMacrosTable* g_instance = nullptr;

std::wstring Folded(const CString& key)
{
    std::wstring k = key.str();
    for (wchar_t& c : k)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return k;
}
} // namespace

CAccessMacrosTable* CAccessMacrosTable::Instance()
{
    if (!g_instance)
        g_instance = new CAccessMacrosTable();
    return g_instance;
}

void CAccessMacrosTable::Release()
{
    delete g_instance;
    g_instance = nullptr;
}

CAccessMacrosTable::~CAccessMacrosTable()
{
    delete m_data;
}

int CAccessMacrosTable::GetMacroContent(const CString& key, CString& content)
{
    Data& data = steelsql::CurrentCache(m_data, m_generation);
    std::wstring folded = Folded(key);
    auto it = data.cache.find(folded);
    if (it == data.cache.end()) {
        if (!steelsql::Db()) {
            data.stamp = NextStamp();
            content.Empty();
            return 0;
        }
        Data::Entry entry;
        steelsql::Statement s(steelsql::Project(), "SELECT content FROM macro WHERE key = ?1");
        s.Bind(1, key);
        if (s.Next()) {
            entry.found = true;
            entry.content = s.Text(0);
        } else if (s.Failed()) {
            // A read error is not an answer: leave it out of the cache.
            data.stamp = NextStamp();
            content.Empty();
            return 0;
        } else {
            data.missing.push_back(key);
        }
        it = data.cache.emplace(std::move(folded), std::move(entry)).first;
    }
    if (!it->second.found) {
        content.Empty();
        return 0;
    }
    content = it->second.content;
    return 1;
}

int CAccessMacrosTable::SetMacroContent(const CString& key, const CString& content)
{
    if (!steelsql::Db())
        return 0;
    if (key.IsEmpty()) {
        steelsql::Project().SetLastError(L"A rule script needs a key.");
        return 0;
    }
    steelsql::Statement s(steelsql::Project(),
                          "INSERT INTO macro (key, content) VALUES (?1, ?2) "
                          "ON CONFLICT(key) DO UPDATE SET content = excluded.content");
    s.Bind(1, key);
    s.Bind(2, content);
    if (!s.Ok() || !s.Run())
        return 0;
    if (m_data && m_generation == steelsql::Generation()) {
        const std::wstring folded = Folded(key);
        m_data->stamp = NextStamp();
        Data::Entry& e = m_data->cache[folded];
        e.found = true;
        e.content = content;
        std::vector<CString>& missing = m_data->missing;
        missing.erase(std::remove_if(missing.begin(), missing.end(),
                                     [&folded](const CString& k) { return Folded(k) == folded; }),
                      missing.end());
    }
    return 1;
}

int CAccessMacrosTable::GetAllMacros(std::vector<CString>& keys, std::vector<CString>& contents)
{
    keys.clear();
    contents.clear();
    if (!steelsql::Db())
        return 0;
    steelsql::Statement s(steelsql::Project(), "SELECT key, content FROM macro ORDER BY key");
    while (s.Next()) {
        keys.push_back(s.Text(0));
        contents.push_back(s.Text(1));
    }
    if (!s.Ok() || s.Failed()) {
        keys.clear();
        contents.clear();
        return 0;
    }
    return 1;
}

void CAccessMacrosTable::NoteLacking(const CString& key)
{
    std::vector<CString>& missing = steelsql::CurrentCache(m_data, m_generation).missing;
    const std::wstring folded = Folded(key);
    for (const CString& k : missing)
        if (Folded(k) == folded) return;
    missing.push_back(key);
}

const std::vector<CString>& CAccessMacrosTable::GetMissingKeys()
{
    return steelsql::CurrentCache(m_data, m_generation).missing;
}

unsigned long long CAccessMacrosTable::GetStamp()
{
    return steelsql::CurrentCache(m_data, m_generation).stamp;
}
