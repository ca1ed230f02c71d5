#include "macro/QuietCalls.h"

#include <unordered_map>

#include "platform/base/CParm.h"
#include "platform/script/ScriptTextScan.h"

namespace tavrin {

namespace {

// Built-in functions that give a value of any plain value and nothing else.
const wchar_t* const kBuiltins[] = {L"Number", L"String", L"parseFloat", L"parseInt", L"isNaN", L"isFinite"};
// Members of Math that compute (random changes the generator's state).
const wchar_t* const kMathFunctions[] = {L"abs", L"acos", L"asin", L"atan", L"atan2", L"ceil", L"cos", L"exp",
                                         L"floor", L"log", L"max", L"min", L"pow", L"round", L"sin", L"sqrt",
                                         L"tan"};
const wchar_t kMath[] = L"Math";

template <size_t N>
bool Among(const wchar_t* const (&list)[N], const std::wstring& name)
{
    for (const wchar_t* w : list)
        if (name == w)
            return true;
    return false;
}

class Finder
{
public:
    Finder(const CString& prelude, const std::vector<CString>& rules) : m_text(prelude.str())
    {
        m_usable = scriptscan::ScanPrelude(m_text.data(), m_text.size(), m_shape);
        for (const CString& rule : rules) {
            std::vector<std::wstring> names;
            if (!scriptscan::FunctionNames(rule.GetString(), rule.str().size(), names))
                m_usable = false;
            m_ruleFunctions.insert(names.begin(), names.end());
        }
        if (!m_usable)
            return;
        m_preludeNames.insert(m_shape.declaredNames.begin(), m_shape.declaredNames.end());
        m_preludeValues.insert(m_shape.initializedVars.begin(), m_shape.initializedVars.end());
        // The last declaration of a name is the function a run calls.
        for (size_t i = 0; i < m_shape.functions.size(); ++i) {
            scriptscan::ReturningFunction f;
            if (scriptscan::ReadReturningFunction(m_text.data(), m_shape.functions[i].first, m_shape.functions[i].second, f))
                m_bodies[f.name] = f;
            else
                m_bodies.erase(m_shape.functionNames[i]);
        }
    }

    CQuietCalls Find()
    {
        CQuietCalls calls;
        if (!m_usable)
            return calls;
        for (const wchar_t* b : kBuiltins)
            if (Quiet(b))
                calls.quiet.insert(b);
        for (const wchar_t* m : kMathFunctions)
            if (Quiet(std::wstring(kMath) + L"." + m))
                calls.quiet.insert(std::wstring(kMath) + L"." + m);
        for (const auto& f : m_bodies)
            if (Quiet(f.first))
                calls.quiet.insert(f.first);
        if (calls.quiet.empty())
            return calls;
        calls.reliedOn.insert(kMath);
        for (const wchar_t* b : kBuiltins)
            calls.reliedOn.insert(b);
        for (const std::wstring& name : calls.quiet)
            if (name.compare(0, 5, L"Math.") != 0)
                calls.reliedOn.insert(name);
        return calls;
    }

private:
    // A name whose value in a run may not be the one this finder knows.
    bool Changed(const std::wstring& name) const
    {
        return m_ruleFunctions.count(name) != 0 || m_preludeValues.count(name) != 0;
    }

    bool Quiet(const std::wstring& callee)
    {
        if (callee.compare(0, 5, L"Math.") == 0)
            return !Changed(kMath) && !m_preludeNames.count(kMath) && Among(kMathFunctions, callee.substr(5));
        if (Among(kBuiltins, callee))
            return !Changed(callee) && !m_preludeNames.count(callee);
        auto known = m_verdicts.find(callee);
        if (known != m_verdicts.end())
            return known->second == Verdict::Quiet;
        // A function reached again while it is judged calls itself: no verdict of quiet.
        m_verdicts[callee] = Verdict::Judging;
        const bool quiet = Judge(callee);
        m_verdicts[callee] = quiet ? Verdict::Quiet : Verdict::Not;
        return quiet;
    }

    bool Judge(const std::wstring& name)
    {
        auto body = m_bodies.find(name);
        if (body == m_bodies.end() || Changed(name))
            return false;
        const scriptscan::ReturningFunction& f = body->second;
        std::vector<std::wstring> reads, calls;
        const CString expression(m_text.substr(f.exprBegin, f.exprEnd - f.exprBegin).c_str());
        if (!CParm::ExpressionNames(expression, reads, calls))
            return false;
        auto isParam = [&f](const std::wstring& n) {
            for (const std::wstring& p : f.params)
                if (p == n)
                    return true;
            return false;
        };
        for (const std::wstring& r : reads)
            if (!isParam(r))
                return false;
        for (const std::wstring& c : calls) {
            const std::wstring root = c.substr(0, c.find(L'.'));
            if (isParam(root) || c == L"eval" || !Quiet(c))
                return false;
        }
        return true;
    }

    enum class Verdict { Judging, Quiet, Not };

    const std::wstring& m_text;
    bool m_usable = false;
    scriptscan::PreludeShape m_shape;
    std::unordered_set<std::wstring> m_ruleFunctions;
    std::unordered_set<std::wstring> m_preludeNames;
    std::unordered_set<std::wstring> m_preludeValues;
    std::unordered_map<std::wstring, scriptscan::ReturningFunction> m_bodies;
    std::unordered_map<std::wstring, Verdict> m_verdicts;
};

} // namespace

CQuietCalls FindQuietCalls(const CString& prelude, const std::vector<CString>& rules)
{
    return Finder(prelude, rules).Find();
}

CQuietCalls WithoutPrelude(const CQuietCalls& calls)
{
    CQuietCalls alone;
    for (const std::wstring& name : calls.quiet)
        if (name.compare(0, 5, L"Math.") == 0 || Among(kBuiltins, name))
            alone.quiet.insert(name);
    if (!alone.quiet.empty())
        alone.reliedOn = calls.reliedOn;
    return alone;
}

} // namespace tavrin
