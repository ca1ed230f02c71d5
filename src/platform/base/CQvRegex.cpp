#include "platform/base/CQvRegex.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/regex.hpp>

static_assert(static_cast<int>(boost::regex_constants::match_extra) == CQvRegex::match_extra,
              "the match flags are the engine's own values");

namespace {

typedef std::shared_ptr<const boost::wregex> RegexPtr;

// The system's patterns are a fixed set of a few hundred; the bound only
// guards against a caller that builds patterns from data.
constexpr size_t kMaxCachedPatterns = 2048;

struct PatternCache
{
    std::mutex lock;
    std::unordered_map<std::wstring, RegexPtr> map;
};

PatternCache& Cache()
{
    static PatternCache* cache = new PatternCache; // lives past static destruction
    return *cache;
}

// The compiled pattern, or null when it does not compile (remembered, so a bad
// pattern is not recompiled on every call).
RegexPtr Compile(const CString& pattern)
{
    PatternCache& c = Cache();
    std::lock_guard<std::mutex> guard(c.lock);
    auto it = c.map.find(pattern.str());
    if (it != c.map.end())
        return it->second;
    RegexPtr re;
    try
    {
        re = std::make_shared<const boost::wregex>(pattern.str(), boost::regex_constants::perl);
    }
    catch (...)
    {
        re.reset();
    }
    if (c.map.size() >= kMaxCachedPatterns)
        c.map.clear();
    c.map.emplace(pattern.str(), re);
    return re;
}

boost::regex_constants::match_flag_type Flags(int flags)
{
    return static_cast<boost::regex_constants::match_flag_type>(static_cast<unsigned>(flags));
}

typedef std::wstring::const_iterator It;

// Pieces of text between its non-empty matches; false when the engine failed.
bool Split(const boost::wregex& re, const std::wstring& text, int flags, std::vector<std::wstring>& pieces,
           size_t maxPieces)
{
    if (text.empty())
        return true;
    It last = text.begin();
    boost::wsregex_iterator it(text.begin(), text.end(), re, Flags(flags));
    boost::wsregex_iterator end;
    for (; it != end && pieces.size() + 1 < maxPieces; ++it)
    {
        const boost::wsmatch& m = *it;
        if (m.length(0) == 0)
            continue;
        pieces.emplace_back(last, m[0].first);
        last = m[0].second;
    }
    pieces.emplace_back(last, text.cend());
    return true;
}

// The first match of the pattern anywhere in s into m; false for none, for a
// pattern that does not compile or a match the engine gave up on.
bool Search(const CString& pattern, const std::wstring& s, boost::wsmatch& m, int flags)
{
    RegexPtr re = Compile(pattern);
    if (!re)
        return false;
    try
    {
        return boost::regex_search(s.begin(), s.end(), m, *re, Flags(flags));
    }
    catch (...)
    {
        return false;
    }
}

// Split by a pattern given as text; false for a pattern that does not compile
// or a match the engine gave up on.
bool SplitBy(const CString& pattern, const CString& text, int flags, std::vector<std::wstring>& pieces,
             size_t maxPieces)
{
    RegexPtr re = Compile(pattern);
    if (!re)
        return false;
    try
    {
        return Split(*re, text.str(), flags, pieces, maxPieces);
    }
    catch (...)
    {
        return false;
    }
}

} // namespace

int CQvRegex::checkValue(const CString& pattern, const CString& text, int flags)
{
    RegexPtr re = Compile(pattern);
    if (!re)
        return 0;
    try
    {
        const std::wstring& s = text.str();
        return boost::regex_match(s.begin(), s.end(), *re, Flags(flags)) ? 1 : 0;
    }
    catch (...)
    {
        return 0;
    }
}

int CQvRegex::getValue(const CString& pattern, const CString& text, CStringArray& out)
{
    out.RemoveAll();
    boost::wsmatch m;
    if (!Search(pattern, text.str(), m, match_default))
        return 0;
    try
    {
        for (size_t i = 1; i < m.size(); ++i)
            out.Add(m[i].matched ? CString(m[i].str()) : CString());
        return 1;
    }
    catch (...)
    {
        out.RemoveAll();
        return 0;
    }
}

int CQvRegex::getValue(const CString& pattern, const CString& text, CQvWhat& what, int flags)
{
    what.clear();
    boost::wsmatch m;
    if (!Search(pattern, text.str(), m, flags))
        return 0;
    try
    {
        const bool extra = (flags & match_extra) != 0;
        what.m_groups.reserve(m.size());
        what.m_matched.reserve(m.size());
        if (extra)
            what.m_captures.resize(m.size());
        for (size_t i = 0; i < m.size(); ++i)
        {
            what.m_groups.push_back(m[i].matched ? CString(m[i].str()) : CString());
            what.m_matched.push_back(m[i].matched ? 1 : 0);
            if (extra && m[i].matched)
            {
                const auto& caps = m[i].captures();
                auto& dest = what.m_captures[i];
                dest.reserve(caps.size());
                for (const auto& c : caps)
                    dest.push_back(CString(c.str()));
            }
        }
        return 1;
    }
    catch (...)
    {
        what.clear();
        return 0;
    }
}

int CQvRegex::searchValue(const CString& pattern, const CString& text, CStringArray& out, int group)
{
    RegexPtr re = Compile(pattern);
    if (!re)
        return 0;
    std::vector<std::wstring> found;
    try
    {
        const std::wstring& s = text.str();
        boost::wsregex_iterator it(s.begin(), s.end(), *re);
        boost::wsregex_iterator end;
        for (; it != end; ++it)
        {
            const boost::wsmatch& m = *it;
            if (group >= 0 && static_cast<size_t>(group) < m.size() && m[group].matched)
                found.push_back(m[group].str());
            else
                found.emplace_back();
        }
    }
    catch (...)
    {
        return 0;
    }
    for (auto& f : found)
        out.Add(CString(std::move(f)));
    return static_cast<int>(found.size());
}

int CQvRegex::splitValue(const CString& pattern, const CString& text, CStringArray& out, int flags)
{
    std::vector<std::wstring> pieces;
    if (!SplitBy(pattern, text, flags, pieces, static_cast<size_t>(-1)))
        return 0;
    for (auto& p : pieces)
        out.Add(CString(std::move(p)));
    return static_cast<int>(pieces.size());
}

int CQvRegex::splitValue(const CString& pattern, const CString& text, CString& piece, int index)
{
    if (index < 1)
        return 0;
    std::vector<std::wstring> pieces;
    if (!SplitBy(pattern, text, 0, pieces, static_cast<size_t>(index) + 1))
        return 0;
    if (pieces.size() < static_cast<size_t>(index))
        return 0;
    piece = CString(std::move(pieces[static_cast<size_t>(index) - 1]));
    return 1;
}

void CQvRegex::ClearCache()
{
    PatternCache& c = Cache();
    std::lock_guard<std::mutex> guard(c.lock);
    c.map.clear();
}

int CQvRegex::CacheSize()
{
    PatternCache& c = Cache();
    std::lock_guard<std::mutex> guard(c.lock);
    return static_cast<int>(c.map.size());
}
