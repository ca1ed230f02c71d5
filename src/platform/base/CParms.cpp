#include "platform/base/CParms.h"
#include "platform/base/CQuietCalls.h"
#include "platform/base/LiteralDecl.h"
#include "platform/base/ScriptLexicon.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <unordered_map>

namespace {

// The lap-length formula that eval(DJ) and eval(get_dj()) evaluate.
const wchar_t kLapName[] = L"DJ";
const wchar_t kLapRefused[] =
    L"throw new Error(\"parameter DJ is no lap formula: its value cannot be evaluated\");\r\n";

} // namespace

CParms::CParms(const CParms& other)
{
    m_parms.reserve(other.m_parms.size());
    for (const CParm* p : other.m_parms)
        m_parms.push_back(new CParm(*p));
    SyncHashes();
}

CParms& CParms::operator=(const CParms& other)
{
    if (this != &other)
    {
        CParms copy(other);
        std::swap(m_parms, copy.m_parms);
        m_shadowCheckAt = 0;
        std::swap(m_hashes, copy.m_hashes);
        std::swap(m_hashStamp, copy.m_hashStamp);
        m_index.clear();
        m_indexed = 0;
    }
    return *this;
}

CParms::CParms(CParms&& other) noexcept
    : m_parms(std::move(other.m_parms)), m_shadowCheckAt(other.m_shadowCheckAt), m_hashes(std::move(other.m_hashes)),
      m_hashStamp(other.m_hashStamp)
{
    other.m_shadowCheckAt = 0;
    other.m_parms.clear();
    other.m_hashes.clear();
    other.m_index.clear();
    other.m_indexed = 0;
}

CParms& CParms::operator=(CParms&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        m_parms = std::move(other.m_parms);
        m_shadowCheckAt = other.m_shadowCheckAt;
        other.m_shadowCheckAt = 0;
        m_hashes = std::move(other.m_hashes);
        m_hashStamp = other.m_hashStamp;
        m_index = std::move(other.m_index);
        m_indexed = other.m_indexed;
        other.m_parms.clear();
        other.m_hashes.clear();
        other.m_index.clear();
        other.m_indexed = 0;
    }
    return *this;
}

CParms::~CParms()
{
    Clear();
}

void CParms::Clear()
{
    for (CParm* p : m_parms)
        delete p;
    m_parms.clear();
    m_shadowCheckAt = 0;
    m_hashes.clear();
    m_index.clear();
    m_indexed = 0;
    m_walks = 0;
}

void CParms::SyncHashes() const
{
    m_hashStamp = CParm::RenameCount();
    m_hashes.resize(m_parms.size());
    for (size_t i = 0; i < m_parms.size(); ++i)
        m_hashes[i] = m_parms[i]->GetNameHash();
    m_index.clear();
    m_indexed = 0;
    m_walks = 0;
}

namespace {
// Names are a few characters long: compared in place rather than through a
// library call per candidate.
inline bool SameName(const std::wstring& held, const wchar_t* name, size_t length)
{
    if (held.size() != length) return false;
    const wchar_t* h = held.data();
    for (size_t i = 0; i < length; ++i)
        if (h[i] != name[i]) return false;
    return true;
}
// Room a list takes with its first parameter.
const size_t kFirstRoom = 32;
// Lists shorter than this are searched along their hashes.
const size_t kIndexFrom = 24;
// A list changed in place (a parameter removed or moved) is searched along
// its hashes this many times before its index is made again: a few lookups
// after such a change cost less than remaking the index.
const unsigned kWalksBeforeIndex = 8;
} // namespace

// Inline: it runs for every parameter added to an indexed list and for every
// position of an index made again.
inline void CParms::IndexPosition(size_t position) const
{
    const size_t hash = m_hashes[position];
    const std::wstring& name = m_parms[position]->GetParmName().str();
    const size_t mask = m_index.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        uint32_t& slot = m_index[i];
        if (slot != 0) {
            const size_t held = slot - 1;
            if (m_hashes[held] != hash || !SameName(m_parms[held]->GetParmName().str(), name.data(), name.size())) continue;
        }
        // An empty slot, or the same name at an earlier position: the later wins.
        slot = static_cast<uint32_t>(position + 1);
        ++m_indexed;
        return;
    }
}

void CParms::BuildIndex(size_t room) const
{
    size_t size = 64;
    while (size < std::max(room, m_parms.size()) * 2) size *= 2;
    m_index.assign(size, 0);
    m_indexed = 0;
    m_walks = 0;
    for (size_t i = 0; i < m_parms.size(); ++i)
        IndexPosition(i);
}

// Inline: every lookup of a long list and every parameter merged into a list
// probes the index.
inline int CParms::FindIndexed(size_t hash, const wchar_t* name, size_t length) const
{
    const size_t mask = m_index.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const uint32_t slot = m_index[i];
        if (slot == 0) return -1;
        const size_t at = slot - 1;
        if (m_hashes[at] == hash && SameName(m_parms[at]->GetParmName().str(), name, length))
            return static_cast<int>(at);
    }
}

CParm* CParms::GetAt(int i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return m_parms[static_cast<size_t>(i)];
}

int CParms::FindLast(const CString& name) const
{
    return FindLast(name.GetString(), static_cast<size_t>(name.GetLength()));
}

int CParms::FindLast(const wchar_t* name, size_t length) const
{
    return FindLast(CParm::HashName(name, length), name, length);
}

int CParms::FindLast(size_t hash, const wchar_t* name, size_t length) const
{
    // Lists hold a hundred and more parameters and are searched by name at
    // every step: the hashes sort out nearly every other name cheaply.
    if (m_hashStamp != CParm::RenameCount() || m_hashes.size() != m_parms.size())
        SyncHashes();
    const size_t* hashes = m_hashes.data();
    if (m_parms.size() >= kIndexFrom && (m_indexed == m_parms.size() || ++m_walks > kWalksBeforeIndex)) {
        if (m_indexed != m_parms.size()) BuildIndex();
        return FindIndexed(hash, name, length);
    }
    for (size_t i = m_parms.size(); i-- > 0;) {
        if (hashes[i] != hash) continue;
        if (SameName(m_parms[i]->GetParmName().str(), name, length)) return static_cast<int>(i);
    }
    return -1;
}

CParm* CParms::GetParm(const CString& name) const
{
    int i = FindLast(name);
    return i < 0 ? nullptr : m_parms[static_cast<size_t>(i)];
}

CParm* CParms::GetParm(const wchar_t* name) const
{
    if (!name) return nullptr;
    size_t length = 0;
    const size_t hash = CParm::HashName(name, &length);
    int i = FindLast(hash, name, length);
    return i < 0 ? nullptr : m_parms[static_cast<size_t>(i)];
}

CString CParms::GetValue(const CString& name) const
{
    int i = FindLast(name);
    return i < 0 ? CString() : m_parms[static_cast<size_t>(i)]->GetParmValue();
}

CString CParms::GetValue(const wchar_t* name) const
{
    return ValueOf(name);
}

const CString& CParms::ValueOf(const wchar_t* name) const
{
    const CParm* p = GetParm(name);
    return p ? p->GetParmValue() : CParm::NoText();
}

int CParms::SetValue(const CString& name, const CString& value)
{
    CParm* p = GetParm(name);
    if (!p)
        return 0;
    p->SetParmValue(value);
    return 1;
}

int CParms::SetValue(const wchar_t* name, const CString& value)
{
    CParm* p = GetParm(name);
    if (!p)
        return 0;
    p->SetParmValue(value);
    return 1;
}

CParm* CParms::Add(const CParm& parm)
{
    return AddOwned(std::unique_ptr<CParm>(new CParm(parm)));
}

CParm* CParms::AddOwned(std::unique_ptr<CParm> p)
{
    const bool inStep = m_hashes.size() == m_parms.size();
    const bool indexed = inStep && !m_index.empty() && m_indexed == m_parms.size();
    // A list is filled by dozens of parameters at a time: room for them at
    // once instead of growing the arrays from one.
    if (m_parms.capacity() == 0)
    {
        m_parms.reserve(kFirstRoom);
        if (inStep) m_hashes.reserve(kFirstRoom);
    }
    m_parms.push_back(p.get());
    if (inStep)
        m_hashes.push_back(p->GetNameHash());
    // The index follows while it has room; otherwise it is made anew when asked.
    if (indexed && m_parms.size() * 2 <= m_index.size())
        IndexPosition(m_parms.size() - 1);
    return p.release();
}

// Built in place: no temporary whose shared attributes are counted up and
// down, and no second copy of the texts.
CParm* CParms::Add(CString name, CString value, CString caption, int type)
{
    return AddOwned(std::unique_ptr<CParm>(new CParm(std::move(name), std::move(value), std::move(caption), type)));
}

CParm* CParms::Add(CString name, const wchar_t* value, CString caption, int type)
{
    return AddOwned(std::unique_ptr<CParm>(new CParm(std::move(name), CString(value), std::move(caption), type)));
}

CParm* CParms::Add(CString name, int value, CString caption, int type)
{
    return AddOwned(std::unique_ptr<CParm>(new CParm(std::move(name), IntToCString(value), std::move(caption), type)));
}

int CParms::Append(const CParm& parm)
{
    int i = FindLast(parm.GetParmName());
    if (i < 0)
        Add(parm);
    else
        *m_parms[static_cast<size_t>(i)] = parm;
    return 1;
}

int CParms::Append(const CParms& other)
{
    if (this == &other)
        return 1; // every name is present and would take its own value
    if (other.m_parms.size() < 8) {
        for (const CParm* p : other.m_parms)
            Append(*p);
        return 1;
    }
    // A whole template merged into a list (most often a fresh one): the
    // list's own index of the last position of each name, made once for the
    // merged size, instead of a walk of the list per parameter; it serves the
    // lookups after the merge as well. Replacing in place keeps positions and
    // names, and an appended name is indexed for the later ones.
    // A list made from a template gets a few dozen parameters of its own
    // next: room for them now saves growing the arrays (and the index) again.
    const size_t room = m_parms.size() + other.m_parms.size() + (m_parms.empty() ? other.m_parms.size() / 2 : 0);
    m_parms.reserve(room);
    m_hashes.reserve(room);
    if (m_hashStamp != CParm::RenameCount() || m_hashes.size() != m_parms.size())
        SyncHashes();
    BuildIndex(room);
    for (const CParm* p : other.m_parms) {
        const std::wstring& name = p->GetParmName().str();
        const int found = FindIndexed(p->GetNameHash(), name.data(), name.size());
        if (found >= 0)
            *m_parms[static_cast<size_t>(found)] = *p;
        else
            Add(*p);
    }
    return 1;
}

int CParms::AppendNotReplace(const CParm& parm)
{
    if (FindLast(parm.GetParmName()) < 0)
        Add(parm);
    return 1;
}

int CParms::AppendNotReplace(const CParms& other)
{
    if (this == &other)
        return 1;
    for (const CParm* p : other.m_parms)
        AppendNotReplace(*p);
    return 1;
}

int CParms::Remove(const CString& name)
{
    // Runs drop names most lists never held: the lookup says so without
    // taking the list apart or dropping its index.
    if (FindLast(name) < 0) return 0;
    const std::wstring& key = name.str();
    size_t before = m_parms.size();
    auto keep = std::stable_partition(m_parms.begin(), m_parms.end(),
                                      [&](const CParm* p) { return p->GetParmName().str() != key; });
    for (auto it = keep; it != m_parms.end(); ++it)
        delete *it;
    m_parms.erase(keep, m_parms.end());
    SyncHashes();
    return m_parms.size() != before ? 1 : 0;
}

int CParms::DropShadowed(const CQuietCalls& quietCalls)
{
    const size_t n = m_parms.size();
    if (n < 2)
        return 0;
    // The declarations written away from their place (formulas naming a
    // value declared after them), where there are any.
    std::vector<const CParm*> order;
    std::vector<char> moved;
    for (size_t i = 0; i < n; ++i)
        if (m_parms[i]->HasScriptName() && m_parms[i]->ReadsNames() && ReadsAfter(*m_parms[i], i)) {
            DeclarationOrder(order, &moved);
            break;
        }
    // Walking back from the end, what is known of each name's nearest later
    // parameter: whether there is one, what lies between it and here.
    struct Later
    {
        bool seen = false;        // a later parameter of the name was passed
        bool readBetween = false; // a declaration after here and before it reads the name
        bool frozen = false;      // it is not the last of its name
        bool readsItself = false; // its own declaration reads the name
        bool moved = false;       // it is declared away from its place
        size_t barriers = 0;      // the counts below when it was passed
        size_t lasts = 0;
    };
    std::unordered_map<std::wstring_view, Later> names;
    names.reserve(n);
    bool callsQuiet = !quietCalls.quiet.empty();
    for (const CParm* p : m_parms) {
        names.emplace(p->GetParmName().str(), Later());
        if (callsQuiet && p->HasScriptName() && quietCalls.reliedOn.count(p->GetParmName().str()))
            callsQuiet = false;
    }
    auto quiet = [&](const std::wstring& callee) { return callsQuiet && quietCalls.quiet.count(callee) != 0; };
    size_t barriers = 0; // declarations passed that may read anything
    size_t lasts = 0;    // parameters passed that are the last of their name
    std::vector<char> drop(n, 0);
    size_t dropped = 0;
    std::vector<std::wstring> reads, calls;
    for (size_t i = n; i-- > 0;) {
        const CParm* p = m_parms[i];
        const std::wstring& name = p->GetParmName().str();
        Later& later = names[name];
        const bool frozen = later.seen;
        const bool away = !moved.empty() && moved[i];
        if (!(p->HasScriptName() && p->ScriptExpressionNames(reads, calls))) {
            reads.clear();
            calls.clear();
        }
        bool barrier = false, strange = false, readsItself = false;
        for (const std::wstring& c : calls)
            if (!quiet(c))
                barrier = true;
        for (const std::wstring& r : reads) {
            if (r == name)
                readsItself = true;
            if (!names.count(r))
                strange = true; // a name declared nowhere in the list fails the declaration
        }
        if (frozen && name != kLapName && !barrier && !strange && !later.readBetween && later.frozen &&
            !later.readsItself && !away && !later.moved && later.barriers == barriers && later.lasts == lasts) {
            drop[i] = 1;
            ++dropped;
            continue;
        }
        later.seen = true;
        later.readBetween = false;
        later.frozen = frozen;
        later.readsItself = readsItself;
        later.moved = away;
        later.barriers = barriers;
        later.lasts = lasts;
        for (const std::wstring& r : reads) {
            auto found = names.find(r);
            if (found != names.end() && r != name)
                found->second.readBetween = true;
        }
        if (barrier)
            ++barriers;
        if (!frozen)
            ++lasts;
    }
    if (dropped == 0)
        return 0;
    size_t kept = 0;
    for (size_t i = 0; i < n; ++i) {
        if (drop[i])
            delete m_parms[i];
        else
            m_parms[kept++] = m_parms[i];
    }
    m_parms.resize(kept);
    SyncHashes();
    return static_cast<int>(dropped);
}

int CParms::DropShadowedWhenGrown(const CQuietCalls& (*quiet)())
{
    const size_t kFirstLook = 64;
    if (m_parms.size() < std::max(kFirstLook, m_shadowCheckAt))
        return 0;
    const int dropped = DropShadowed(quiet());
    m_shadowCheckAt = 2 * m_parms.size();
    return dropped;
}

void CParms::RemoveAll()
{
    Clear();
}

CParm* CParms::MoveParmToLast(const CString& name)
{
    int i = FindLast(name);
    if (i < 0)
        return nullptr;
    CParm* p = m_parms[static_cast<size_t>(i)];
    if (static_cast<size_t>(i) + 1 == m_parms.size()) return p; // already last: nothing moves
    m_parms.erase(m_parms.begin() + i);
    m_parms.push_back(p);
    if (m_hashes.size() != m_parms.size()) {
        SyncHashes();
        return p;
    }
    // Lookups follow right after a move: the hashes and a complete index are
    // shifted along (i held the last of its name) instead of made again.
    m_hashes.erase(m_hashes.begin() + i);
    m_hashes.push_back(p->GetNameHash());
    if (m_indexed == m_parms.size()) {
        const uint32_t from = static_cast<uint32_t>(i) + 1;
        for (uint32_t& slot : m_index) {
            if (slot == from)
                slot = static_cast<uint32_t>(m_parms.size());
            else if (slot > from)
                --slot;
        }
    }
    return p;
}

CParm* CParms::MoveParmToBegin(const CString& name, const CString& before)
{
    const std::wstring& key = name.str();
    std::vector<CParm*> moved;
    std::vector<CParm*> rest;
    rest.reserve(m_parms.size());
    for (CParm* p : m_parms)
        (p->GetParmName().str() == key ? moved : rest).push_back(p);
    if (moved.empty())
        return nullptr;
    size_t at = 0;
    if (!before.IsEmpty() && before.str() != key)
    {
        for (size_t i = 0; i < rest.size(); ++i)
            if (rest[i]->GetParmName().str() == before.str())
            {
                at = i;
                break;
            }
    }
    rest.insert(rest.begin() + static_cast<std::ptrdiff_t>(at), moved.begin(), moved.end());
    m_parms.swap(rest);
    SyncHashes();
    return moved.back();
}

int CParms::SplitParm(const CString& newName, const CString& source, const CString& caption, int type, int number)
{
    const CParm* src = GetParm(source);
    CString value = src ? src->GetParmValue() : CString();
    CParm* target = GetParm(newName);
    if (!target)
        target = Add(CParm(newName, value, caption, type));
    else
        target->SetParm(newName, value, caption, type);
    target->SetSortIndex(number);
    return src ? 1 : 0;
}

CString CParms::GetParmMacro() const
{
    return GetParmMacro(nullptr);
}

CString CParms::GetParmMacro(scriptscan::DeclarationList* list) const
{
    std::wstring out;
    AppendParmMacro(out, list);
    return CString(std::move(out));
}

bool CParms::ReadsAfter(const CParm& formula, size_t at) const
{
    // Asked only of formulas of names; the lists keep their room from run to run.
    thread_local std::vector<std::wstring> reads, calls;
    if (!formula.ScriptExpressionNames(reads, calls)) return false;
    for (const std::wstring& name : reads)
        if (FindLast(name.data(), name.size()) > static_cast<int>(at)) return true;
    return false;
}

bool CParms::DeclarationOrder(std::vector<const CParm*>& order, std::vector<char>* moved) const
{
    const size_t n = m_parms.size();
    // A name is known by the position of its last declaration; -1 for a
    // parameter that declares nothing.
    std::vector<int> nameOf(n, -1), before(n, -1);
    // The names each formula reads that the list declares, once each.
    std::vector<std::vector<int>> reads(n);
    std::vector<std::wstring> names, calls;
    {
        std::vector<int> latest(n, -1);
        for (size_t i = 0; i < n; ++i) {
            const CParm* p = m_parms[i];
            if (!p->HasScriptName()) continue;
            const int name = FindLast(p->GetParmName());
            nameOf[i] = name;
            before[i] = latest[static_cast<size_t>(name)];
            latest[static_cast<size_t>(name)] = static_cast<int>(i);
            if (!p->ReadsNames() || !p->ScriptExpressionNames(names, calls)) continue;
            for (const std::wstring& r : names) {
                const int read = FindLast(r.data(), r.size());
                if (read < 0 || !m_parms[static_cast<size_t>(read)]->HasScriptName()) continue;
                std::vector<int>& mine = reads[i];
                if (std::find(mine.begin(), mine.end(), read) == mine.end()) mine.push_back(read);
            }
        }
    }
    // Written in list order, a formula is held while a name it reads has no
    // declaration written yet, and written right after the last declaration
    // of each such name. What cannot be so placed stays, and the order is
    // worked out again: whatever stays is written sooner, so it ends.
    std::vector<char> stays(n, 0), named(n, 0), held(n, 0), away(n, 0);
    std::vector<int> waiting(n, 0), placed, queue;
    std::vector<std::vector<int>> waiters(n);
    for (;;) {
        std::fill(named.begin(), named.end(), 0);
        std::fill(held.begin(), held.end(), 0);
        std::fill(away.begin(), away.end(), 0);
        for (std::vector<int>& w : waiters) w.clear();
        placed.clear();
        bool again = false;
        for (size_t j = 0; j < n; ++j) {
            if (nameOf[j] < 0) continue;
            // A held formula of this name would end after it, and win.
            const int shadowed = before[j];
            if (shadowed >= 0 && held[static_cast<size_t>(shadowed)]) {
                stays[static_cast<size_t>(shadowed)] = 1;
                again = true;
            }
            if (!stays[j]) {
                int wait = 0;
                for (int r : reads[j])
                    if (!named[static_cast<size_t>(r)]) {
                        ++wait;
                        waiters[static_cast<size_t>(r)].push_back(static_cast<int>(j));
                    }
                if (wait > 0) {
                    waiting[j] = wait;
                    held[j] = 1;
                    continue;
                }
            }
            // Written, and after it what its name's last declaration releases.
            queue.assign(1, static_cast<int>(j));
            for (size_t q = 0; q < queue.size(); ++q) {
                const size_t k = static_cast<size_t>(queue[q]);
                placed.push_back(static_cast<int>(k));
                held[k] = 0;
                away[k] = q > 0;
                named[static_cast<size_t>(nameOf[k])] = 1;
                if (nameOf[k] != static_cast<int>(k)) continue;
                for (int w : waiters[k])
                    if (--waiting[static_cast<size_t>(w)] == 0) queue.push_back(w);
            }
        }
        // Still held: a loop of formulas, or waiting on one.
        for (size_t j = 0; j < n; ++j)
            if (held[j]) {
                stays[j] = 1;
                again = true;
            }
        if (!again) break;
    }
    // A formula written after what released it is out of list order.
    if (std::find(away.begin(), away.end(), 1) == away.end()) return false;
    if (moved) moved->swap(away);
    order.clear();
    order.reserve(placed.size());
    for (int k : placed) order.push_back(m_parms[static_cast<size_t>(k)]);
    return true;
}

void CParms::AppendParmMacro(std::wstring& out, scriptscan::DeclarationList* list) const
{
    static const wchar_t kVar[] = L"var ";
    static const wchar_t kIs[] = L" = ";
    static const wchar_t kEnd[] = L";\r\n";
    auto put = [](wchar_t* at, const wchar_t* s, size_t n) {
        std::memcpy(at, s, n * sizeof(wchar_t));
        return at + n;
    };
    // This runs for every input of every run: measured first, then written in
    // place, one growth of out and no append per piece.
    const size_t start = out.size();
    size_t length = 0;
    // A formula is worked out where it is declared: after what it names. Most
    // lists hold no formula of names, or none naming a value declared after
    // it, and are declared as they stand.
    bool ahead = false;
    const CParm* const* declared = m_parms.data();
    size_t count = m_parms.size();
    for (size_t i = 0; i < count; ++i)
    {
        const CParm* p = declared[i];
        if (!p->HasScriptName())
            continue;
        length += 4 + p->GetParmName().str().size() + 3 + p->ScriptValueLength() + 3;
        if (p->ReadsNames())
            ahead = ahead || ReadsAfter(*p, i);
    }
    std::vector<const CParm*> order;
    if (ahead && DeclarationOrder(order))
    {
        declared = order.data();
        count = order.size();
    }
    out.resize(start + length);
    wchar_t* const base = &out[0];
    wchar_t* w = base + start;
    bool evalUsed = false;
    // The list takes the declarations up to the first one the scanner would not read.
    bool listing = list != nullptr;
    if (list)
    {
        list->count = 0;
        list->begin = start;
        list->end = start;
    }
    for (size_t i = 0; i < count; ++i)
    {
        const CParm* p = declared[i];
        if (!p->HasScriptName())
            continue;
        const std::wstring& name = p->GetParmName().str();
        w = put(w, kVar, 4);
        w = put(w, name.data(), name.size());
        w = put(w, kIs, 3);
        bool callsEval = false;
        w = p->WriteScriptValue(w, callsEval);
        if (listing)
        {
            if (list->count == list->decls.size())
                list->decls.emplace_back();
            scriptscan::LiteralDecl& d = list->decls[list->count];
            // IsScriptName has refused the reserved words.
            listing = p->ScriptLiteral(d) && !scriptlex::IsContextReservedWord(name.data(), name.size());
            if (listing)
            {
                d.name.assign(name);
                ++list->count;
                list->end = static_cast<size_t>(w - base) + 1;
            }
        }
        evalUsed = evalUsed || callsEval;
        w = put(w, kEnd, 3);
    }
    // eval(DJ) runs DJ's text: it must be a formula, or nothing is declared.
    if (evalUsed)
    {
        for (const CParm* p : m_parms)
            if (p->GetParmName() == kLapName && !CParm::IsLapFormula(p->GetParmValue()))
            {
                if (list)
                    list->count = 0;
                out.resize(start);
                out += kLapRefused;
                return;
            }
    }
}
