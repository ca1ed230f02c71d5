#include "platform/base/CQvRegex.h"

#include <locale>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include <boost/regex.hpp>

#include "platform/base/TextMemo.h"
#include "platform/mfc/Blanks.h"

static_assert(static_cast<int>(boost::regex_constants::match_extra) == CQvRegex::match_extra,
              "the match flags are the engine's own values");

namespace {

// Boost's white space follows the C++ locale; a pattern's \s (and
// [[:space:]], \S) is the one blank set (Blanks.h), as every reader's.
struct BlankTraits : boost::regex_traits<wchar_t>
{
    bool isctype(wchar_t c, char_class_type f) const
    {
        static const char_class_type kSpace = static_cast<char_class_type>(std::ctype_base::space);
        if (f & kSpace) {
            if (blanks::IsBlank(c)) return true;
            f &= ~kSpace;
            if (!f) return false;
        }
        return boost::regex_traits<wchar_t>::isctype(c, f);
    }
};

typedef boost::basic_regex<wchar_t, BlankTraits> Regex;
typedef boost::regex_iterator<std::wstring::const_iterator, wchar_t, BlankTraits> MatchIterator;
typedef std::shared_ptr<const Regex> RegexPtr;

// The system's patterns are a fixed set of a few hundred; the bound only
// guards against a caller that builds patterns from data.
constexpr size_t kMaxCachedPatterns = 2048;

// A compiled pattern and its serial number: no two compilations share one,
// so a match remembered by number never answers for another pattern.
struct Compiled
{
    RegexPtr re;
    unsigned long long serial = 0;
};

struct PatternCache
{
    std::mutex lock;
    std::unordered_map<std::wstring, Compiled> map;
    unsigned long long compiled = 0;
};

PatternCache& Cache()
{
    static PatternCache* cache = new PatternCache; // lives past static destruction
    return *cache;
}

// Match results remembered per thread by compiled pattern, flags and text: the
// same bar texts ("4C25", "C10@100/200") are matched again for every bar group
// of every component, and a match keeping every capture costs dozens of
// allocations. Long texts are matched afresh rather than kept.
template <typename Value>
class MatchMemo
{
public:
    template <typename Make>
    Value Get(const Compiled& pattern, int flags, const std::wstring& text, Make&& make)
    {
        if (text.size() > kLongestText) return make();
        // The text, then the pattern's serial number and the flags as 16-bit units.
        std::wstring key;
        key.reserve(text.size() + 9);
        key = text;
        key += L'\0';
        const unsigned long long bits[] = {pattern.serial, static_cast<unsigned>(flags)};
        for (unsigned long long b : bits)
            for (int shift = 0; shift < 64; shift += 16)
                key += static_cast<wchar_t>((b >> shift) & 0xFFFF);
        return m_values.Get(std::move(key), make);
    }

private:
    static constexpr size_t kLongestText = 256;
    tavrin::TextMemo<Value> m_values;
};

// The compiled pattern, or null when it does not compile (remembered, so a bad
// pattern is not recompiled on every call).
Compiled Compile(const CString& pattern)
{
    PatternCache& c = Cache();
    std::lock_guard<std::mutex> guard(c.lock);
    auto it = c.map.find(pattern.str());
    if (it != c.map.end())
        return it->second;
    Compiled made;
    made.serial = ++c.compiled;
    try
    {
        made.re = std::make_shared<const Regex>(pattern.str(), boost::regex_constants::perl);
    }
    catch (...)
    {
        made.re.reset();
    }
    if (c.map.size() >= kMaxCachedPatterns)
        c.map.clear();
    c.map.emplace(pattern.str(), made);
    return made;
}

CQvRegex::Matched g_matched = nullptr;

// Tells the hook of a whole match.
int Told(int whole, const CString& pattern, const CString& text)
{
    if (whole && g_matched)
        g_matched(pattern, text);
    return whole;
}

boost::regex_constants::match_flag_type Flags(int flags)
{
    return static_cast<boost::regex_constants::match_flag_type>(static_cast<unsigned>(flags));
}

typedef std::wstring::const_iterator It;

// Pieces of text between its non-empty matches; false when the engine failed.
bool Split(const Regex& re, const std::wstring& text, int flags, std::vector<std::wstring>& pieces,
           size_t maxPieces)
{
    if (text.empty())
        return true;
    It last = text.begin();
    MatchIterator it(text.begin(), text.end(), re, Flags(flags));
    MatchIterator end;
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

// The first match anywhere in s into m; false for none or for a match the
// engine gave up on.
bool Search(const Regex& re, const std::wstring& s, boost::wsmatch& m, int flags)
{
    try
    {
        return boost::regex_search(s.begin(), s.end(), m, re, Flags(flags));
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
    const RegexPtr re = Compile(pattern).re;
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
    const Compiled compiled = Compile(pattern);
    if (!compiled.re)
        return 0;
    const std::wstring& s = text.str();
    thread_local MatchMemo<int> memo;
    try
    {
        return Told(memo.Get(compiled, flags, s, [&] {
            return boost::regex_match(s.begin(), s.end(), *compiled.re, Flags(flags)) ? 1 : 0;
        }), pattern, text);
    }
    catch (...)
    {
        return 0;
    }
}

int CQvRegex::getValue(const CString& pattern, const CString& text, CStringArray& out)
{
    out.RemoveAll();
    const Compiled compiled = Compile(pattern);
    if (!compiled.re)
        return 0;
    // Groups 1..n of the first match; none when nothing matched.
    struct Groups
    {
        int found = 0;
        bool whole = false;
        std::vector<CString> texts;
    };
    thread_local MatchMemo<Groups> memo;
    try
    {
        const Groups g = memo.Get(compiled, match_default, text.str(), [&] {
            Groups r;
            boost::wsmatch m;
            if (!Search(*compiled.re, text.str(), m, match_default))
                return r;
            for (size_t i = 1; i < m.size(); ++i)
                r.texts.push_back(m[i].matched ? CString(m[i].str()) : CString());
            r.found = 1;
            r.whole = m.length(0) == static_cast<std::ptrdiff_t>(text.str().size());
            return r;
        });
        for (const CString& t : g.texts)
            out.Add(t);
        Told(g.whole, pattern, text);
        return g.found;
    }
    catch (...)
    {
        out.RemoveAll();
        return 0;
    }
}

// The groups of the match into a match object, every capture with match_extra;
// an empty object for no match (or one the engine gave up on). whole: the
// match must take the whole text, else the first match anywhere.
int CQvRegex::MatchInto(const CString& pattern, const CString& text, CQvWhat& what, int flags, bool whole)
{
    what.clear();
    const Compiled compiled = Compile(pattern);
    if (!compiled.re)
        return 0;
    // An empty match object stands for no match: a match always has group 0.
    thread_local MatchMemo<CQvWhat> firstMemo, wholeMemo;
    try
    {
        what = (whole ? wholeMemo : firstMemo).Get(compiled, flags, text.str(), [&] {
            CQvWhat r;
            boost::wsmatch m;
            const std::wstring& s = text.str();
            if (whole ? !boost::regex_match(s.begin(), s.end(), m, *compiled.re, Flags(flags))
                      : !Search(*compiled.re, s, m, flags))
                return r;
            const bool extra = (flags & match_extra) != 0;
            r.m_groups.reserve(m.size());
            r.m_matched.reserve(m.size());
            if (extra)
                r.m_captures.resize(m.size());
            for (size_t i = 0; i < m.size(); ++i)
            {
                r.m_groups.push_back(m[i].matched ? CString(m[i].str()) : CString());
                r.m_matched.push_back(m[i].matched ? 1 : 0);
                if (extra && m[i].matched)
                {
                    const auto& caps = m[i].captures();
                    auto& dest = r.m_captures[i];
                    dest.reserve(caps.size());
                    for (const auto& c : caps)
                        dest.push_back(CString(c.str()));
                }
            }
            return r;
        });
    }
    catch (...)
    {
        what.clear();
    }
    const int found = what.size() > 0 ? 1 : 0;
    Told(found && (whole || what[0].GetLength() == text.GetLength()), pattern, text);
    return found;
}

int CQvRegex::getValue(const CString& pattern, const CString& text, CQvWhat& what, int flags)
{
    return MatchInto(pattern, text, what, flags, false);
}

int CQvRegex::matchValue(const CString& pattern, const CString& text, CQvWhat& what, int flags)
{
    return MatchInto(pattern, text, what, flags, true);
}

int CQvRegex::searchValue(const CString& pattern, const CString& text, CStringArray& out, int group)
{
    const RegexPtr re = Compile(pattern).re;
    if (!re)
        return 0;
    std::vector<std::wstring> found;
    try
    {
        const std::wstring& s = text.str();
        MatchIterator it(s.begin(), s.end(), *re);
        MatchIterator end;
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

CQvRegex::Matched CQvRegex::SetMatched(Matched hook)
{
    std::swap(hook, g_matched);
    return hook;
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
