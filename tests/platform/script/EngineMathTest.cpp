// The Math members a formula is read with (ScriptLexicon.h) are the script
// engine's own: a formula a run works out is read by them where the engine
// works it out itself, so whatever the engine's Math holds the readers take,
// and nothing else. The engine itself is asked, through the script control.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "platform/base/ScriptLexicon.h"
#include "platform/script/CScriptControl.h"

namespace {

// Each own member of the engine's Math, "name:kind", kind "function" or "number".
std::set<std::wstring> EngineMath()
{
    CScriptControl* c = nullptr;
    EXPECT_EQ(S_OK, CScriptControl::CreateInstance(&c));
    EXPECT_EQ(S_OK, c->put_Language(L"JScript"));
    CScriptVariant v;
    EXPECT_EQ(S_OK, c->Eval(L"Object.getOwnPropertyNames(Math).map(function (k) { return k + ':' + typeof Math[k]; })"
                            L".join(' ')",
                            &v));
    c->Release();
    std::set<std::wstring> members;
    std::wistringstream in(v.ToText().str());
    for (std::wstring m; in >> m;) members.insert(m);
    return members;
}

TEST(EngineMath, TheFormulaReadersMathIsTheScriptEnginesMath)
{
    const std::set<std::wstring> engine = EngineMath();
    std::set<std::wstring> lexicon;
    for (const wchar_t* f : scriptlex::kMathFunctions) lexicon.insert(std::wstring(f) + L":function");
    for (const wchar_t* k : scriptlex::kMathConstants) lexicon.insert(std::wstring(k) + L":number");
    EXPECT_EQ(engine, lexicon);
    // The lookups answer by the lists, and take no other member.
    for (const std::wstring& m : engine) {
        const std::wstring name = m.substr(0, m.find(L':'));
        const bool function = m.compare(name.size(), std::wstring::npos, L":function") == 0;
        EXPECT_EQ(function, scriptlex::IsMathFunction(name.data(), name.size())) << CString(name.c_str()).ToUtf8();
        EXPECT_EQ(!function, scriptlex::IsMathConstant(name.data(), name.size())) << CString(name.c_str()).ToUtf8();
    }
    for (const wchar_t* other : {L"foo", L"toString", L"PIE", L"maxx"}) {
        EXPECT_FALSE(scriptlex::IsMathFunction(other, std::wcslen(other)));
        EXPECT_FALSE(scriptlex::IsMathConstant(other, std::wcslen(other)));
    }
    // Not vacuous: the engine was asked, and answered what the language names.
    EXPECT_EQ(1u, engine.count(L"max:function"));
    EXPECT_EQ(1u, engine.count(L"PI:number"));
}

} // namespace
