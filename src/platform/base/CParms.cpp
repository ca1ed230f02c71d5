#include "platform/base/CParms.h"

#include <algorithm>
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
}

CParms& CParms::operator=(const CParms& other)
{
    if (this != &other)
    {
        CParms copy(other);
        std::swap(m_parms, copy.m_parms);
    }
    return *this;
}

CParms::CParms(CParms&& other) noexcept : m_parms(std::move(other.m_parms))
{
    other.m_parms.clear();
}

CParms& CParms::operator=(CParms&& other) noexcept
{
    if (this != &other)
    {
        Clear();
        m_parms = std::move(other.m_parms);
        other.m_parms.clear();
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
}

CParm* CParms::GetAt(int i) const
{
    if (i < 0 || i >= GetCount())
        return nullptr;
    return m_parms[static_cast<size_t>(i)];
}

int CParms::FindLast(const CString& name) const
{
    const std::wstring& key = name.str();
    for (size_t i = m_parms.size(); i-- > 0;)
        if (m_parms[i]->GetParmName().str() == key)
            return static_cast<int>(i);
    return -1;
}

CParm* CParms::GetParm(const CString& name) const
{
    int i = FindLast(name);
    return i < 0 ? nullptr : m_parms[static_cast<size_t>(i)];
}

CString CParms::GetValue(const CString& name) const
{
    int i = FindLast(name);
    return i < 0 ? CString() : m_parms[static_cast<size_t>(i)]->GetParmValue();
}

int CParms::SetValue(const CString& name, const CString& value)
{
    CParm* p = GetParm(name);
    if (!p)
        return 0;
    p->SetParmValue(value);
    return 1;
}

CParm* CParms::Add(const CParm& parm)
{
    std::unique_ptr<CParm> p(new CParm(parm));
    m_parms.push_back(p.get());
    return p.release();
}

CParm* CParms::Add(const CString& name, const CString& value, const CString& caption, int type)
{
    return Add(CParm(name, value, caption, type));
}

CParm* CParms::Add(const CString& name, const wchar_t* value, const CString& caption, int type)
{
    return Add(CParm(name, CString(value), caption, type));
}

CParm* CParms::Add(const CString& name, int value, const CString& caption, int type)
{
    return Add(CParm(name, value, caption, type));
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
    if (m_parms.empty()) {
        // A fresh list taking a template, the common case: the index keys are
        // views of other's names (other does not change here), so no name is
        // copied twice. A name given again replaces its first copy in place.
        std::unordered_map<std::wstring_view, size_t> first;
        first.reserve(other.m_parms.size());
        m_parms.reserve(other.m_parms.size());
        for (const CParm* p : other.m_parms) {
            const auto found = first.emplace(std::wstring_view(p->GetParmName().str()), m_parms.size());
            if (found.second)
                Add(*p);
            else
                *m_parms[found.first->second] = *p;
        }
        return 1;
    }
    // A whole template merged into a list: one index of the last position of
    // each name instead of a walk of the list per parameter. Replacing in place
    // keeps positions, and an appended name is found by the later ones.
    std::unordered_map<std::wstring, size_t> last;
    last.reserve(m_parms.size() + other.m_parms.size());
    for (size_t i = 0; i < m_parms.size(); ++i)
        last[m_parms[i]->GetParmName().str()] = i;
    for (const CParm* p : other.m_parms) {
        auto found = last.find(p->GetParmName().str());
        if (found != last.end()) {
            *m_parms[found->second] = *p;
        } else {
            Add(*p);
            last.emplace(p->GetParmName().str(), m_parms.size() - 1);
        }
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
    const std::wstring& key = name.str();
    size_t before = m_parms.size();
    auto keep = std::stable_partition(m_parms.begin(), m_parms.end(),
                                      [&](const CParm* p) { return p->GetParmName().str() != key; });
    for (auto it = keep; it != m_parms.end(); ++it)
        delete *it;
    m_parms.erase(keep, m_parms.end());
    return m_parms.size() != before ? 1 : 0;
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
    m_parms.erase(m_parms.begin() + i);
    m_parms.push_back(p);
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
    std::wstring out;
    out.reserve(m_parms.size() * 32);
    bool evalUsed = false;
    for (const CParm* p : m_parms)
    {
        if (!CParm::IsScriptName(p->GetParmName()))
            continue;
        out += L"var ";
        out += p->GetParmName().str();
        out += L" = ";
        bool callsEval = false;
        p->AppendScriptValue(out, callsEval);
        evalUsed = evalUsed || callsEval;
        out += L";\r\n";
    }
    // eval(DJ) runs DJ's text: it must be a formula, or nothing is declared.
    if (evalUsed)
    {
        for (const CParm* p : m_parms)
            if (p->GetParmName() == kLapName && !CParm::IsLapFormula(p->GetParmValue()))
                return CString(kLapRefused);
    }
    return CString(std::move(out));
}
