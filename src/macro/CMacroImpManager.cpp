#include "macro/CMacroImpManager.h"

#include <algorithm>
#include <cmath>
#include <cwctype>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The one call up into the frame: rule scripts are read through its data access.
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "macro/HandedOn.h"
#include "macro/MissingScript.h"
#include "macro/QuietCalls.h"
#include "macro/RunAnswer.h"
#include "platform/base/CParms.h"
#include "platform/base/ScriptLexicon.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/NumberText.h"
#include "platform/script/ScriptTextScan.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "tavrin/CCalcReport.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/CMacroImplement.h"
#include "tavrin/QVCommon.h"

CMacroImpManager* CMacroImpManager::s_pInstance = nullptr;

namespace {

const wchar_t kPreludeFolder[] = L"平法宏";
// The scripts of that folder the standard share script is made of, in order.
const wchar_t* const kSharedScripts[] = {L"L.js", L"Lw.js", L"gjgs.js", L"xs.js"};

// Shared engines whose manager is gone. They stay alive (and reachable) until
// the process ends, so that no script-control call happens while the module
// unloads.
std::vector<CMacroImplement*>* AbandonedEngines()
{
    static std::vector<CMacroImplement*>* engines = new std::vector<CMacroImplement*>();
    return engines;
}

ScriptAsked g_scriptAsked = nullptr;
AnswerAssigned g_answerAssigned = nullptr;
ScriptRan g_scriptRan = nullptr;
// The runs held from the hook (HeldRuns), innermost; null: none.
HeldRuns* g_heldRuns = nullptr;

// A list's scripts as a load finds them: every key it names (empty pieces of
// "a.js||b.js" name nothing), and those of them the store lacks.
struct ListedKeys
{
    std::vector<CString> named;
    std::vector<CString> missing;
    // The keys of the scripts the text holds, by the index its statements that
    // record what one script hands on to the next name them with; empty when
    // none does (HandedOn.h).
    std::vector<CString> handing;
};

// The texts of the listed scripts the store holds. A script holding a NUL
// character makes the whole text the failing one that names it: cut there, the
// rule would run on half its text.
CString LoadListed(const CString& names, const CString& folder, ListedKeys& keys,
                   EmptyScript empty = EmptyScript::kLacking)
{
    CString result;
    CStringArray list;
    QVCommon::Split(names, L"|", list);
    keys = ListedKeys();
    std::vector<tavrin::ScriptNames> written;
    std::vector<CString> held;
    bool handing = false;
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        if (list.GetAt(i).IsEmpty())
            continue;
        CString content;
        const CString key = folder + L"\\" + list.GetAt(i);
        keys.named.push_back(key);
        if (!CBizDataAccess::GetMacroContent(key, content)) {
            keys.missing.push_back(key);
            continue;
        }
        if (empty == EmptyScript::kLacking && blanks::IsBlankText(content.GetString())) {
            CBizDataAccess::NoteScriptLacking(key);
            keys.missing.push_back(key);
            continue;
        }
        if (content.str().find(L'\0') != std::wstring::npos)
            return tavrin::NulScriptText(key);
        if (list.GetSize() > 1) {
            written.push_back(tavrin::ReadScriptNames(content));
            held.push_back(key);
            const CString handOn = tavrin::HandOnStatement(written, written.size() - 1);
            handing = handing || !handOn.IsEmpty();
            result += handOn;
        }
        result += content;
        result += L"\r\n";
        result.Replace(L"jtgs=0", L"jtgs=Math.floor(cd/(d_length*1000))");
    }
    if (handing) keys.handing = std::move(held);
    return result;
}

// The key of the rule text loaded last: every caller loads a text and runs it
// next, so a failed run is reported with the script it came from.
CString& LoadedKey()
{
    static CString key;
    return key;
}

// The keys of the scripts of that text that hand values on to the next, as
// ListedKeys::handing names them; empty when none does.
std::vector<CString>& LoadedHanding()
{
    static std::vector<CString> keys;
    return keys;
}

// The keys of the scripts of that text, kept only while a hook of
// SetAnswerAssigned wants them.
std::vector<CString>& LoadedKeys()
{
    static std::vector<CString> keys;
    return keys;
}

// A loaded list: its text and its keys.
struct KeptText
{
    CString text;
    ListedKeys keys;
};

// Loaded texts by folder and list, kept while the store's answers stay the same
// (CBizDataAccess::GetMacroStamp): a building runs the same few lists again and
// again, and reading them from the store each time cost more than the lookup.
struct KeptTexts
{
    unsigned long long stamp = 0;
    // By the reading of an empty script, by folder, then by list: folder and
    // list are never joined, so folder "a" with "b\c.js" stays apart from
    // folder "a\b" with "c.js".
    std::unordered_map<std::wstring, std::unordered_map<std::wstring, KeptText>> texts[2];
};

KeptTexts& Kept()
{
    static KeptTexts kept;
    return kept;
}

// Every rule-script run of every family and method reaches the shared engine
// through the manager: a failed one is counted here for the host, whatever the
// caller does with the 0 (CCalcReport).
void CountFailedRun(CMacroImplement* engine)
{
    const CString key = LoadedKey();
    LoadedKey().Empty();
    CCalcReport::Instance()->AddFailedRun(engine->GetLastErrorInfo(), key);
}

// Shared scripts that a project lacks contribute nothing, as before: they
// hold functions, and a rule that calls one the project lacks fails its run,
// which is told. keys gets what the scripts' names are.
CString LoadShared(const CString& names, std::vector<CString>& keys)
{
    ListedKeys one;
    const CString text = LoadListed(names, kPreludeFolder, one);
    keys.insert(keys.end(), one.named.begin(), one.named.end());
    return text;
}

// What a run of scripts loaded with these keys tells: each key to the hook,
// and each key the store lacks to the report of the component being
// calculated, every time the list is run, kept or not.
void Tell(const std::vector<CString>& named, const std::vector<CString>& missing)
{
    if (g_scriptAsked)
        for (const CString& key : named) g_scriptAsked(key);
    if (missing.empty())
        return;
    CCalcReport* report = CCalcReport::Instance();
    for (const CString& key : missing) report->AddMissingScript(key);
}

void Tell(const ListedKeys& keys)
{
    Tell(keys.named, keys.missing);
}

// What a run with shared scripts tells of them: their keys to the hook.
void TellShared(const std::vector<CString>& keys)
{
    static const std::vector<CString> kNone;
    Tell(keys, kNone);
}

// What is wrong with a value one script of the run just made handed on to the
// next (HandedOn.h), said with the script that wrote it; "" when nothing is,
// or the run's list hands nothing on.
CString HandedOnFault(const std::vector<CString>& handing, const CParms& out, CMacroImplement& engine)
{
    if (handing.empty()) return CString();
    // A candidate that declines makes nothing of what its scripts handed on.
    const CParm* success = out.GetParm(L"g_bSuccess");
    if (success && success->GetParmValue() == L"0") return CString();
    CString record;
    if (!engine.EvalParam(tavrin::kHandedOnName, record)) return CString();
    for (const tavrin::HandedValue& v : tavrin::ReadHandedOn(record)) {
        const CString fault = tavrin::HandedOnFault(v.name, v.value, engine);
        if (!fault.IsEmpty() && v.writer < handing.size()) return L"rule script " + handing[v.writer] + L" set " + fault;
    }
    return CString();
}

// The pieces of a script text as Withheld reads them: each whole identifier
// (a run of letters, digits, "_", "$" and characters beyond ASCII) and each
// other character but blanks, in order, of the text's tokens as the scanner
// reads them. A comment is no token: its words name nothing a run has. A
// text's words stay pieces, as what a run hands to eval may declare them.
void Pieces(const std::wstring& text, std::vector<std::wstring_view>& out)
{
    auto part = [](wchar_t c) { return c == L'_' || c == L'$' || c >= 0x80 || std::iswalnum(c); };
    out.clear();
    std::vector<scriptscan::Token> tokens;
    scriptscan::ReadTokens(text.data(), text.size(), tokens);
    for (const scriptscan::Token& token : tokens) {
        for (size_t at = token.begin; at < token.end;) {
            if (part(text[at])) {
                size_t end = at + 1;
                while (end < token.end && part(text[end])) ++end;
                out.emplace_back(text.data() + at, end - at);
                at = end;
            } else {
                if (!std::iswspace(text[at])) out.emplace_back(text.data() + at, 1);
                ++at;
            }
        }
    }
}

} // namespace

size_t CMacroImpManager::SampledText::operator()(std::wstring_view text) const
{
    return scriptscan::SampleHash(text.data(), text.size(), 0);
}

std::shared_ptr<const CMacroImpManager::ScriptWords> CMacroImpManager::WordsOf(const CString& text)
{
    const std::wstring& t = text.str();
    auto kept = m_scriptWords.find(std::wstring_view(t));
    if (kept != m_scriptWords.end()) return kept->second;
    // A project has a few hundred lists at most; kept texts are let go at once beyond that.
    if (m_scriptWords.size() >= 4096) m_scriptWords.clear();
    std::shared_ptr<const ScriptWords> found = FindWords(t);
    m_scriptWords.emplace(std::wstring_view(found->text), found);
    return found;
}

std::shared_ptr<const CMacroImpManager::ScriptWords> CMacroImpManager::FindWords(const std::wstring& text)
{
    auto made = std::make_shared<ScriptWords>();
    ScriptWords& words = *made;
    words.text = text;
    const std::wstring& t = words.text;
    std::vector<std::wstring_view> p;
    Pieces(t, p);
    // The top-level functions of a text of declarations, and what each
    // evaluates and names of its own.
    scriptscan::PreludeShape shape;
    const bool declarations = scriptscan::ScanPrelude(t.data(), t.size(), shape);
    struct Function
    {
        Evaluated own;
        std::vector<std::wstring_view> named;
    };
    std::vector<Function> functions(declarations ? shape.functions.size() : 0);
    size_t in = 0;   // the function the piece lies in, or past the last
    auto is = [&p](size_t i, const wchar_t* what) { return i < p.size() && p[i] == what; };
    auto name = [&p](size_t i) {
        return i < p.size() && (p[i][0] == L'_' || p[i][0] == L'$' || p[i][0] >= 0x80 || std::iswalpha(p[i][0]));
    };
    for (size_t i = 0; i < p.size(); ++i) {
        if (!name(i)) continue;
        // A member's name ("round" of Math.round) is no name a run has.
        if (!is(i - 1, L".")) words.words.push_back(p[i]);
        const size_t at = static_cast<size_t>(p[i].data() - t.data());
        while (in < functions.size() && shape.functions[in].second <= at) ++in;
        Function* function = in < functions.size() && shape.functions[in].first <= at ? &functions[in] : nullptr;
        Evaluated& into = function ? function->own : words.evaluated;
        if (function) function->named.push_back(p[i]);
        // eval(X) and eval(F()).
        if (p[i] == L"eval" && is(i + 1, L"(") && name(i + 2)) {
            if (is(i + 3, L")")) into.names.emplace_back(p[i + 2]);
            else if (is(i + 3, L"(") && is(i + 4, L")") && is(i + 5, L")")) into.calls.emplace_back(p[i + 2]);
        }
        // function F() { return X; }
        if (p[i] == L"function" && name(i + 1) && is(i + 2, L"(") && is(i + 3, L")") && is(i + 4, L"{") &&
            is(i + 5, L"return") && name(i + 6) && is(i + 7, L";") && is(i + 8, L"}"))
            words.getters.emplace(p[i + 1], p[i + 6]);
    }
    // What a function reaches: its own and, through every name of the text's
    // functions it holds (a call, or a function handed on), theirs.
    std::unordered_map<std::wstring_view, size_t> byName;
    for (size_t f = 0; f < functions.size(); ++f) byName.emplace(shape.functionNames[f], f);
    for (size_t f = 0; f < functions.size(); ++f) {
        std::vector<char> seen(functions.size(), 0);
        std::vector<size_t> todo{f};
        seen[f] = 1;
        Evaluated reach;
        while (!todo.empty()) {
            const Function& g = functions[todo.back()];
            todo.pop_back();
            reach.names.insert(reach.names.end(), g.own.names.begin(), g.own.names.end());
            reach.calls.insert(reach.calls.end(), g.own.calls.begin(), g.own.calls.end());
            for (std::wstring_view n : g.named) {
                auto found = byName.find(n);
                if (found != byName.end() && !seen[found->second]) {
                    seen[found->second] = 1;
                    todo.push_back(found->second);
                }
            }
        }
        if (!reach.names.empty() || !reach.calls.empty())
            words.reaches.emplace(shape.functionNames[f], std::move(reach));
    }
    // Sorted in one block: the texts are kept for the whole calculation, and
    // a node for each word would scatter them over the heap.
    std::sort(words.words.begin(), words.words.end());
    words.words.erase(std::unique(words.words.begin(), words.words.end()), words.words.end());
    words.words.shrink_to_fit();
    return made;
}

bool CMacroImpManager::ScriptWords::Has(std::wstring_view word) const
{
    return std::binary_search(words.begin(), words.end(), word);
}

std::shared_ptr<const CMacroImpManager::ScriptWords> CMacroImpManager::ShareWordsOf(const CString& share)
{
    if (&share != &m_strShareScript) return WordsOf(share);
    if (!m_preludeWords || m_preludeWordsVersion != m_shareVersion) {
        m_preludeWords = WordsOf(share);
        m_preludeWordsVersion = m_shareVersion;
    }
    return m_preludeWords;
}

ScriptAsked SetScriptAsked(ScriptAsked hook)
{
    std::swap(hook, g_scriptAsked);
    return hook;
}

AnswerAssigned SetAnswerAssigned(AnswerAssigned hook)
{
    std::swap(hook, g_answerAssigned);
    return hook;
}

struct HeldRuns::Run
{
    CString key;
    CParms in, out;
    int result;
};

HeldRuns::HeldRuns() : m_outer(g_heldRuns)
{
    g_heldRuns = this;
}

HeldRuns::~HeldRuns()
{
    g_heldRuns = m_outer;
}

void HeldRuns::Hold(const CString& key, const CParms& in, const CParms& out, int result)
{
    m_runs.push_back({key, in, out, result});
}

void HeldRuns::Tell()
{
    std::vector<Run> runs;
    runs.swap(m_runs);
    for (const Run& run : runs)
        if (g_scriptRan) g_scriptRan(run.key, run.in, run.out, run.result);
}

namespace {

// Tells the hook of a run, or holds it for the calculation that stands.
void TellRan(const CString& key, const CParms& in, const CParms& out, int result)
{
    if (!g_scriptRan) return;
    if (!g_heldRuns) {
        g_scriptRan(key, in, out, result);
        return;
    }
    g_heldRuns->Hold(key, in, out, result);
}

} // namespace

ScriptRan SetScriptRan(ScriptRan hook)
{
    std::swap(hook, g_scriptRan);
    return hook;
}

CString LoadMacroScripts(CString names, CString folder, EmptyScript empty)
{
    numbertext::BeginCall();
    LoadedKey() = names.IsEmpty() ? CString() : folder + L"\\" + names;
    LoadedHanding().clear();
    // A component stopped by a value already named, or by one worked out
    // beyond the int range, runs nothing (its runs are withheld): the scripts
    // it would have run are not looked up, so that one it would have lacked is
    // no second fault of its own.
    if (numbertext::AnyUnread() || CCalcReport::Instance()->RunsStopped()) return CString();
    KeptTexts& kept = Kept();
    const unsigned long long stamp = CBizDataAccess::GetMacroStamp();
    if (stamp != kept.stamp) {
        for (auto& byFolder : kept.texts) byFolder.clear();
        kept.stamp = stamp;
    }
    std::unordered_map<std::wstring, KeptText>& inFolder =
        kept.texts[empty == EmptyScript::kDeclines ? 1 : 0][folder.str()];
    auto it = inFolder.find(names.str());
    if (it == inFolder.end()) {
        KeptText loaded;
        loaded.text = LoadListed(names, folder, loaded.keys, empty);
        // A list the store lacks whole fails its run, which says so; one it
        // lacks in part runs without the missing scripts, which are told.
        if (!loaded.keys.named.empty() && loaded.keys.missing.size() == loaded.keys.named.size()) {
            loaded.text = tavrin::MissingScriptText(folder + L"\\" + names);
            loaded.keys.missing.clear();
        }
        // Kept only when every read was an answer (a failed one changes the stamp).
        if (CBizDataAccess::GetMacroStamp() != stamp) {
            Tell(loaded.keys);
            if (g_answerAssigned) LoadedKeys() = loaded.keys.named;
            LoadedHanding() = loaded.keys.handing;
            return loaded.text;
        }
        it = inFolder.emplace(names.str(), std::move(loaded)).first;
    }
    Tell(it->second.keys);
    if (g_answerAssigned) LoadedKeys() = it->second.keys.named;
    LoadedHanding() = it->second.keys.handing;
    return it->second.text;
}

CMacroImpManager* CMacroImpManager::Instance()
{
    if (!s_pInstance)
        s_pInstance = new CMacroImpManager();
    return s_pInstance;
}

void CMacroImpManager::Release()
{
    delete s_pInstance;
    s_pInstance = nullptr;
}

CMacroImpManager::~CMacroImpManager()
{
    // The engines are dropped, not deleted (see AbandonedEngines).
    if (m_pMacroImp)
        AbandonedEngines()->push_back(m_pMacroImp);
    m_pMacroImp = nullptr;
    for (auto& e : m_shareEngines)
        AbandonedEngines()->push_back(e.second);
    m_shareEngines.clear();
}

CString CMacroImpManager::GetShareScript()
{
    return SharePrelude();
}

const CString& CMacroImpManager::SharePrelude()
{
    // Made again when the store's answers may have changed (another project,
    // an edited script): the prelude is the project's own, as every rule is.
    const unsigned long long stamp = CBizDataAccess::GetMacroStamp();
    if (m_strShareScript.IsEmpty() || stamp != m_shareStamp) {
        CString prelude;
        std::vector<CString> keys;
        for (const wchar_t* name : kSharedScripts) {
            prelude += LoadShared(name, keys);
            prelude += L"\r\n";
        }
        prelude += L"\r\nfunction  get_dj()  { return DJ; }\r\n";
        prelude += L"\r\nfunction get_GJBZ()  { return GJBZ; }\r\n";
        prelude += L"\r\nfunction get_MGZ()  { return MGZ; }\r\n";
        if (prelude != m_strShareScript) {
            m_strShareScript = prelude;
            ++m_shareVersion;
        }
        m_sharedKeys = std::move(keys);
        m_shareStamp = stamp;
    }
    return m_strShareScript;
}

CMacroImplement* CMacroImpManager::GetMacroImplement()
{
    const CString& share = SharePrelude();
    if (m_pMacroImp && m_engineShareVersion != m_shareVersion) {
        m_globals.erase(m_pMacroImp);
        delete m_pMacroImp;
        m_pMacroImp = nullptr;
    }
    if (!m_pMacroImp) {
        std::unique_ptr<CMacroImplement> engine(new CMacroImplement());
        engine->AddShareScript(share);
        m_pMacroImp = engine.release();
        m_engineShareVersion = m_shareVersion;
    }
    return m_pMacroImp;
}

int CMacroImpManager::Run(CMacroImplement* engine, const CString& script, CParms& in, CParms& out, int log)
{
    m_answerFault.Empty();
    engine->SetRuleName(LoadedKey());
    CCalcReport* report = CCalcReport::Instance();
    engine->SetLeftOut(report->GetLeftOut());
    int result = 0;
    if (!g_answerAssigned) {
        result = engine->ExecuteScript(script, in, out, log);
    } else {
        std::vector<CString> assigned;
        result = engine->ExecuteScript(script, in, out, log, &assigned);
        if (result) g_answerAssigned(LoadedKeys(), assigned, out);
    }
    m_leftOutStop = false;
    if (!report->GetLeftOut().empty()) {
        for (const std::wstring& name : engine->TakeLeftOutReads()) {
            report->NoteLeftOutRead(name);
            m_leftOutStop = true;
        }
    }
    return result;
}

namespace {

// The lap setting the list chose for the bar's grade and diameter, where the
// input holds its text as the lap formula DJ does (a wizard's Ll too); null
// for any other input.
const CParm* LapSettingHeld(const CParms& in, const CParm* lapFormula, const CParm& p)
{
    return lapFormula && lapFormula->GetParmValue() == p.GetParmValue() ? CGetTZSheet::HeldLapSetting(in) : nullptr;
}

// A lap setting a run evaluates is held to arithmetic, as it is wherever the
// setting is evaluated.
bool UnarithmeticLap(const CParms& in, const CParm* lapFormula, const CParm& p)
{
    return LapSettingHeld(in, lapFormula, p) && !qvcommon::IsArithmeticFormula(p.GetParmValue());
}

} // namespace

// What a run may name, found for one run: the first input whose formula names
// what no run has, directly or as a text the run evaluates (see Withheld).
class CMacroImpManager::Judging
{
public:
    Judging(CMacroImpManager& manager, const CParms& in, const ScriptWords& rule, const ScriptWords& shared,
            CMacroImplement* engine)
        : m_manager(manager), m_in(in), m_rule(rule), m_shared(shared), m_engine(engine), m_scratch(Scratch()),
          m_lapFormula(in.GetParm(L"DJ"))
    {
        m_scratch.called.clear();
        m_manager.m_lengths.clear();
    }

    // The input to name; null when none.
    const CParm* Named()
    {
        const CParm* named = FormulaNamed(m_in);
        return named ? named : EvaluatedNamed();
    }

    // The first input of the list (the run's, or formulas judged as its
    // inputs are) whose own formula names what no run has. One the
    // calculation made of a table's formula, with values put in (an other-bar
    // row's length with its figure's), names what a value put in names: an
    // input that names it as the project holds it comes first.
    const CParm* FormulaNamed(const CParms& list)
    {
        // The run's own inputs are kept to be judged by what they work out to.
        const bool run = &list == &m_in;
        const CParm* made = nullptr;
        for (const CParm* p : list) {
            if (!p->IsScriptExpression()) {
                // Declared as the number it is, the run is handed it as it
                // stands. The lap formula that is no expression is handed as
                // a text in its place: the lap the run is handed is none.
                if (run && (p->IsPlainBelowZero() || (p->IsNumberDeclaredAsText() && p == m_lapFormula))) Hand(*p);
                continue;
            }
            if (!p->HasScriptName()) continue;
            if (run) Hand(*p);
            if (!p->ScriptExpressionNames(m_scratch.reads, m_scratch.calls)) continue;
            for (const std::wstring& c : m_scratch.calls) {
                auto f = m_shared.reaches.find(c);
                if (f != m_shared.reaches.end()) m_scratch.called.push_back(&f->first);
            }
            if (!Unknown() && !UnarithmeticLap(m_in, m_lapFormula, *p)) continue;
            if (!run || made || !CBizDataAccess::MadeOfTable(*p)) return p;
            made = p;
        }
        return made;
    }

private:
    // Every run passes here: the lists keep their room from run to run.
    struct Lists
    {
        std::vector<std::wstring> reads, calls;
        // The shared functions holding an eval that an input's formula calls.
        std::vector<const std::wstring*> called;
    };
    static Lists& Scratch()
    {
        thread_local Lists lists;
        return lists;
    }

    // Whether a run has the name; the engine is asked once per name.
    bool Has(const std::wstring& name) const
    {
        return scriptlex::IsReservedInAnyContext(name.data(), name.size()) || m_in.GetParm(name.c_str()) ||
               m_rule.Has(name) || m_manager.HasGlobal(m_engine, name);
    }

    // Whether a name of the reads and calls listed is one no run has. A
    // call's name is read as a name; Math's members are the engine's.
    bool Unknown() const
    {
        for (const std::wstring& r : m_scratch.reads)
            if (!Has(r)) return true;
        for (const std::wstring& c : m_scratch.calls)
            if (c.compare(0, 5, L"Math.") != 0 && !Has(c)) return true;
        return false;
    }

    // An input whose value the run works out, kept to be judged once it has
    // run where it holds a length formula or the lap setting's text.
    void Hand(const CParm& p)
    {
        const CParm* setting = LapSettingHeld(m_in, m_lapFormula, p);
        const bool length = setting || CBizDataAccess::HoldsLengthFormula(p.GetNameHash(), p.GetParmName());
        if (!length && !OwnFormula(p)) return;
        for (const HandedLength& h : m_manager.m_lengths)
            if (h.input == &p) return;
        m_manager.m_lengths.push_back({&p, setting, length, length ? -1 : CBizDataAccess::CalculatingBound(p.GetParmName())});
    }

    // Whether the input is a formula of the component's own, as the project
    // holds it ("1/0" in a footing's thickness), or one of figures alone (a
    // drawn shape's size): a number of no finite value is none, whatever
    // field holds it.
    static bool OwnFormula(const CParm& p)
    {
        if (!p.IsScriptExpression()) return false;
        const std::wstring& text = p.GetParmValue().str();
        if (text.find_first_not_of(L"0123456789.+-*/() eE") == std::wstring::npos) return true;
        const CParm* own = CBizDataAccess::CalculatingParameter(p.GetParmName());
        return own && own->GetParmValue() == p.GetParmValue();
    }

    // The input of the name, when the run evaluates its text and that names
    // what no run has. A formula handed as one is judged above; a text that is
    // no formula fails its run, which says what it is.
    const CParm* NamedInText(const std::wstring& name)
    {
        const CParm* p = m_in.GetParm(name.c_str());
        if (!p || p->IsScriptExpression()) return nullptr;
        if (UnarithmeticLap(m_in, m_lapFormula, *p)) return p;
        if (CParm::ExpressionNames(p->GetParmValue(), m_scratch.reads, m_scratch.calls) && Unknown()) return p;
        Hand(*p);
        return nullptr;
    }

    // The same through what the text's evals reach: the names they hand to
    // eval, and the answers of the shared scripts' functions that return one.
    const CParm* Judge(const CMacroImpManager::Evaluated& e)
    {
        for (const std::wstring& f : e.calls) {
            auto getter = m_shared.getters.find(f);
            if (getter == m_shared.getters.end()) continue;
            if (const CParm* p = NamedInText(getter->second)) return p;
        }
        for (const std::wstring& n : e.names)
            if (const CParm* p = NamedInText(n)) return p;
        return nullptr;
    }

    // The first input whose text the run evaluates, by the rule or the shared
    // scripts, and that names what no run has. The shared scripts' evals in
    // functions count where the rule names the function or an input's
    // formula calls it.
    const CParm* EvaluatedNamed()
    {
        if (const CParm* p = Judge(m_rule.evaluated)) return p;
        if (const CParm* p = Judge(m_shared.evaluated)) return p;
        const std::vector<const std::wstring*>& called = m_scratch.called;
        for (const auto& r : m_shared.reaches) {
            const bool named =
                m_rule.Has(r.first) || std::find(called.begin(), called.end(), &r.first) != called.end();
            if (!named) continue;
            if (const CParm* p = Judge(r.second)) return p;
        }
        return nullptr;
    }

    CMacroImpManager& m_manager;
    const CParms& m_in;
    const ScriptWords& m_rule;
    const ScriptWords& m_shared;
    CMacroImplement* m_engine;
    Lists& m_scratch;
    const CParm* m_lapFormula;
};

bool CMacroImpManager::Withheld(const CParms& in, const CString& script, const CString& share,
                                CMacroImplement* engine)
{
    const bool stopped = CCalcReport::Instance()->RunsStopped();
    if (!stopped && !numbertext::AnyUnread()) {
        const std::shared_ptr<const ScriptWords> ruleWords = WordsOf(script);
        const std::shared_ptr<const ScriptWords> sharedWords = ShareWordsOf(share);
        const CParm* named = Judging(*this, in, *ruleWords, *sharedWords, engine).Named();
        // A text standing for scripts the project lacks runs nothing, its
        // inputs included: it fails as such.
        CString missing;
        if (!named || tavrin::FindMissingScript(script, missing) != 0) return false;
        // The lap formula DJ, and what a calculation makes of it (a wizard's
        // Ll), hold the text of the lap setting the list chose for the bar's
        // grade and diameter: such a text is named as that setting, so that a
        // setting of the project is named once for the components it stops.
        const CParm* lapFormula = in.GetParm(L"DJ");
        const CParm* setting = LapSettingHeld(in, lapFormula, *named);
        const CParm& as = setting ? *setting : *named;
        const bool lap = UnarithmeticLap(in, lapFormula, *named);
        // A formula made of a table's is named at its place there, as written.
        if (setting || !CBizDataAccess::NameTableValue(*named, lap ? L"not an arithmetic formula" : L"not a number")) {
            numbertext::Note(as.GetParmValue().GetString(), as.GetParmName().GetString(), nullptr,
                             lap ? L"not an arithmetic formula" : nullptr);
            if (!numbertext::AnyUnread()) return false;
        }
    }
    // The text loaded for the run is forgotten with it, so that no later run
    // is told by its key; the script log gets why as the run's error.
    LoadedKey().Empty();
    LoadedHanding().clear();
    m_answerFault = stopped ? L"not run: a value worked out of the component is out of range"
                            : L"not run: a value of the component is no number";
    return true;
}

namespace {

// Whether a formula's call works out from its arguments alone (max and min
// are the shared scripts', as the formula's run has them).
bool PureCall(const std::wstring& name)
{
    return name == L"max" || name == L"min" || name.compare(0, 5, L"Math.") == 0;
}

} // namespace

namespace {

const wchar_t kNotFinite[] = L"not a finite number";
// 0 up to rounding: a length, not a size.
const wchar_t kZero[] = L"0";

// What a formula worked out to, as its judgement needs it: not finite, below
// 0, 0, or "" for a number above 0, each as it is kept (numbertext::BelowZero).
CString Verdict(const CString& workedOut)
{
    double number = 0;
    if (!qvcommon::ReadDecimal(workedOut, number) || !std::isfinite(number)) return kNotFinite;
    if (numbertext::BelowZero(number)) return CFieldCheck::kBelow0;
    return numbertext::AboveZero(number) ? CString() : CString(kZero);
}

} // namespace

CString CMacroImpManager::LengthProblemOf(const CString& workedOut)
{
    const CString verdict = Verdict(workedOut);
    return verdict == kZero ? CString() : verdict;
}

bool CMacroImpManager::LengthNamed(CMacroImplement* engine, const CParms& in)
{
    // Verdicts are kept for the shared engine alone, and only while it holds
    // the shared scripts they were found with (their max and min).
    const bool keep = engine == m_pMacroImp && !m_lengths.empty();
    if (keep && m_lengthVerdictsVersion != m_engineShareVersion) {
        for (auto& formulas : m_lengthFormulas) formulas.clear();
        m_lengthKept = 0;
        m_lengthVerdictsVersion = m_engineShareVersion;
    }
    for (const HandedLength& h : m_lengths) {
        const CString verdict = LengthProblem(*engine, in, *h.input, h.setting != nullptr, keep);
        // A length may be 0, a size may not; a formula of the component's
        // own with no bound may be anything finite. The verdict keeps the
        // sign alone, which is all a bound asks.
        CString problem = verdict;
        if (verdict == kZero || verdict == CFieldCheck::kBelow0) {
            const int bound = h.length ? CFieldCheck::kNotNegative : h.bound;
            const wchar_t* said =
                bound < 0 ? nullptr
                          : CFieldCheck::BoundProblem(static_cast<CFieldCheck::Kind>(bound), verdict == kZero ? 0 : -1);
            problem = said ? CString(said) : CString();
        }
        if (problem.IsEmpty()) continue;
        // A setting is named as the setting; a formula the calculation made
        // of a parameter (a column's zone of its storey, its sizes put in) as
        // the parameter the project holds.
        // A number of the component's own is named as the run was handed it;
        // a formula made of a table's (a post-cast strip's LenValue) at its
        // place in the table, as written there.
        const CParm* as = h.setting;
        if (!as && h.length) as = CBizDataAccess::CalculatingParameter(h.input->GetParmName());
        if (!as) as = h.input;
        if (as != h.input || !CBizDataAccess::NameTableValue(*h.input, problem))
            numbertext::Note(as->GetParmValue().GetString(), as->GetParmName().GetString(), nullptr, problem.GetString());
        m_lengths.clear();
        LoadedKey().Empty();
        LoadedHanding().clear();
        m_answerFault = L"a length the run was handed is " + problem;
        return true;
    }
    m_lengths.clear();
    return false;
}

// What a length formula the run was handed works out to, as its run works it
// out: "" for a length (at or above 0), and for a formula whose value only the
// run knows. A lap setting is held to arithmetic first, as where a run
// evaluates its text.
CString CMacroImpManager::LengthProblem(CMacroImplement& engine, const CParms& in, const CParm& p, bool lap, bool keep)
{
    if (const wchar_t* number = p.DeclaredNumber()) return p.IsPlainBelowZero() ? Verdict(number) : CString();
    if (lap && p.IsNumberDeclaredAsText()) return L"not an arithmetic formula";
    // Bounded: all of it goes once much is kept.
    if (m_lengthKept >= 4096) {
        for (auto& formulas : m_lengthFormulas) formulas.clear();
        m_lengthKept = 0;
    }
    // An expression is declared as its rebuilt text, which its text alone decides.
    const bool expression = p.IsScriptExpression();
    std::unordered_map<std::wstring, LengthFormula>& formulas = m_lengthFormulas[expression ? 1 : 0];
    auto at = formulas.find(p.GetParmValue().str());
    if (at == formulas.end()) {
        LengthFormula made;
        made.formula = expression ? p.GetScriptValue() : p.GetParmValue();
        std::vector<std::wstring> calls;
        // A blank formula has nothing put in and works out to no length.
        made.byNumbers = CParm::ExpressionNames(made.formula, made.reads, calls) &&
                         std::all_of(calls.begin(), calls.end(), PureCall) &&
                         !blanks::IsBlankText(made.formula.GetString());
        at = formulas.emplace(p.GetParmValue().str(), std::move(made)).first;
        ++m_lengthKept;
    }
    LengthFormula& f = at->second;
    if (lap && !qvcommon::IsArithmeticFormula(f.formula)) return L"not an arithmetic formula";
    if (!f.byNumbers) return CString();
    std::wstring& numbers = m_lengthNumbers;
    numbers.clear();
    for (const std::wstring& r : f.reads) {
        const CParm* read = in.GetParm(r.c_str());
        const wchar_t* number = read ? read->DeclaredNumber() : nullptr;
        if (!number) return CString();
        numbers += number;
        numbers += L'\n';
    }
    if (keep) {
        auto found = f.verdicts.find(numbers);
        if (found != f.verdicts.end()) return found->second;
    }
    // The formula with the number each name it reads was declared as put in.
    CString text = f.formula, value;
    for (const std::wstring& r : f.reads)
        qvcommon::ReplaceWholeName(text, r.c_str(), L"(" + CString(in.GetParm(r.c_str())->DeclaredNumber()) + L")");
    const CString problem = engine.EvalAfterRun(text, value) ? Verdict(value) : CString();
    if (keep) {
        f.verdicts.emplace(numbers, problem);
        ++m_lengthKept;
    }
    return problem;
}

const CParm* CMacroImpManager::FormulaNamed(const CParms& formulas, const CParms& in, const CString& script)
{
    if (formulas.GetCount() == 0) return nullptr;
    const std::shared_ptr<const ScriptWords> ruleWords = WordsOf(script);
    const std::shared_ptr<const ScriptWords> sharedWords = ShareWordsOf(SharePrelude());
    return Judging(*this, in, *ruleWords, *sharedWords, GetMacroImplement()).FormulaNamed(formulas);
}

int CMacroImpManager::EvalAsRun(const CString& formula, CString& value)
{
    // Arithmetic alone reaches the script engine: a text can never become code.
    CString reading;
    if (!qvcommon::ReadArithmeticFormula(formula, reading, true) || reading.IsEmpty()) return 0;
    CMacroImplement* engine = GetMacroImplement();
    // No value is left out of this scope: a run sets its own (Run).
    engine->SetLeftOut({});
    return engine->EvalInRunScope(reading, value);
}

int CMacroImpManager::ExecuteAside(const CString& script, CParms& in, CParms& out, int log)
{
    CMacroImplement* engine = GetMacroImplement();
    // No value is left out of this scope: a run sets its own (Run).
    engine->SetLeftOut({});
    return engine->ExecuteScript(script, in, out, log);
}

bool CMacroImpManager::WorkedOutForTrial(CMacroImplement* alone, CParms& in, CParms& worked)
{
    // Every trial passes here: most inputs are numbers and texts, which call nothing.
    thread_local std::vector<std::wstring> reads, calls;
    thread_local std::vector<size_t> calling;
    calling.clear();
    const std::vector<CParm*>& inputs = in.GetParmsArray();
    CMacroImplement* shared = nullptr;
    for (size_t i = 0; i < inputs.size(); ++i) {
        const CParm& p = *inputs[i];
        if (!p.IsScriptExpression() || !p.HasScriptName() || !p.ScriptExpressionNames(reads, calls)) continue;
        for (const std::wstring& c : calls) {
            if (c.compare(0, 5, L"Math.") == 0 || HasGlobal(alone, c)) continue;
            if (!shared) shared = GetMacroImplement();
            if (!HasGlobal(shared, c)) continue;
            calling.push_back(i);
            break;
        }
    }
    if (calling.empty()) return false;
    // The inputs declared on the shared engine, each read back as its run
    // there has it.
    CParms read;
    for (size_t i : calling) read.Add(inputs[i]->GetParmName(), CString(), CString(), CParm::TEXT);
    if (ExecuteAside(CString(), in, read, 0) != 1) return false;
    worked = in;
    const std::vector<CParm*>& into = worked.GetParmsArray();
    bool any = false;
    for (size_t k = 0; k < calling.size(); ++k) {
        const CString& value = read.GetAt(static_cast<int>(k))->GetParmValue();
        double number = 0;
        if (!numbertext::ReadWhole(value.GetString(), number) || !std::isfinite(number)) continue;
        into[calling[k]]->SetParmValue(value);
        any = true;
    }
    return any;
}

bool CMacroImpManager::HasGlobal(CMacroImplement* engine, const std::wstring& name)
{
    std::unordered_map<std::wstring, bool>& known = m_globals[engine];
    auto found = known.find(name);
    if (found == known.end()) found = known.emplace(name, engine->HasGlobal(CString(name.c_str()))).first;
    return found->second;
}

int CMacroImpManager::ExecuteScript(const CString& script, CParms& in, CParms& out, int log)
{
    numbertext::BeginCall();
    CMacroImplement* engine = GetMacroImplement();
    if (Withheld(in, script, SharePrelude(), engine)) return 0;
    TellShared(m_sharedKeys);
    const CString key = g_scriptRan ? LoadedKey() : CString();
    std::vector<CString> handing;
    handing.swap(LoadedHanding());
    int result = Run(engine, script, in, out, log);
    // What the run made of a length below 0 is no row, nor a fault of its own.
    if (!m_leftOutStop && LengthNamed(engine, in)) return 0;
    if (result) {
        // What the script handed back is judged before anything is made of it:
        // a fault fails the run, which then writes no row, as any failed run.
        CString beyond;
        CString fault = HandedOnFault(handing, out, *engine);
        if (fault.IsEmpty()) {
            fault = tavrin::AnswerFault(out, *engine, &beyond);
            if (!fault.IsEmpty())
                fault = (LoadedKey().IsEmpty() ? CString(L"the rule script") : L"rule script " + LoadedKey()) +
                        L" set " + fault;
        }
        if (!fault.IsEmpty()) {
            m_answerFault = fault;
            CCalcReport* report = CCalcReport::Instance();
            report->AddFailedAnswer(m_answerFault);
            if (!beyond.IsEmpty()) report->NoteAnswerBeyondRange(beyond);
            result = 0;
        } else {
            CheckDJ(out);
            CalcJtgs(out);
        }
        LoadedKey().Empty();
    } else if (m_leftOutStop) {
        LoadedKey().Empty();
    } else {
        CountFailedRun(engine);
    }
    TellRan(key, in, out, result);
    return result;
}

// A run with a share list of its own once got an engine made and destroyed for
// it alone (a heap and its built-ins each time). Every run starts from a fresh
// global scope (CMacroImplement::ExecuteAssembled resets it), so an engine that
// holds the same share script serves as a new one would: the engines are kept
// by their share script, the text the store gives now, so a changed script
// gets an engine of its own.
CMacroImplement* CMacroImpManager::EngineForShare(const CString& shareScript)
{
    for (size_t i = 0; i < m_shareEngines.size(); ++i) {
        if (m_shareEngines[i].first != shareScript)
            continue;
        auto found = m_shareEngines[i];
        m_shareEngines.erase(m_shareEngines.begin() + static_cast<std::ptrdiff_t>(i));
        m_shareEngines.push_back(found);
        return found.second;
    }
    // A handful of share lists serve a project; the least recently used goes.
    const size_t kKept = 8;
    if (m_shareEngines.size() >= kKept) {
        m_globals.erase(m_shareEngines.front().second);
        delete m_shareEngines.front().second;
        m_shareEngines.erase(m_shareEngines.begin());
    }
    std::unique_ptr<CMacroImplement> engine(new CMacroImplement());
    // The text starts with the line break AddShareScript puts before each script.
    if (!shareScript.IsEmpty())
        engine->AddShareScript(shareScript.Mid(2));
    // Without shared scripts an engine serves the trials of candidate rules,
    // whose failure is their verdict and told to no one: their errors are not
    // described.
    else
        engine->SetErrorsTold(false);
    m_shareEngines.emplace_back(shareScript, engine.get());
    return engine.release();
}

int CMacroImpManager::ExecuteScriptWithShare(const CString& shareList, const CString& script, CParms& in, CParms& out,
                                             int log)
{
    numbertext::BeginCall();
    CStringArray names;
    QVCommon::Split(shareList, L"|", names);
    CString shareScript;
    std::vector<CString> keys;
    for (INT_PTR i = 0; i < names.GetSize(); ++i) {
        // As CMacroImplement::AddShareScript joins them.
        shareScript += L"\r\n";
        shareScript += LoadShared(names.GetAt(i), keys);
    }
    CMacroImplement* engine = EngineForShare(shareScript);
    // A run without shared scripts tries whether a candidate applies; what
    // its inputs may name is what the run on the shared engine after it has.
    if (shareList.IsEmpty() ? Withheld(in, script, SharePrelude(), GetMacroImplement())
                            : Withheld(in, script, shareScript, engine))
        return 0;
    TellShared(keys);
    const CString key = g_scriptRan && !shareList.IsEmpty() ? LoadedKey() : CString();
    // A trial's inputs are what the run after it has, whatever its engine lacks.
    CParms worked;
    const bool trialWorkedOut = shareList.IsEmpty() && WorkedOutForTrial(engine, in, worked);
    const int result = Run(engine, script, trialWorkedOut ? worked : in, out, log);
    if (!shareList.IsEmpty() && !m_leftOutStop && LengthNamed(engine, in)) return 0;
    if (!shareList.IsEmpty()) TellRan(key, in, out, result);
    // Without shared scripts the run is the test of whether a candidate rule
    // applies: its failure is the verdict, not a failed run, and the run on the
    // shared engine that follows reports under the same key.
    if (result || m_leftOutStop) {
        LoadedKey().Empty();
        LoadedHanding().clear();
    } else if (!shareList.IsEmpty())
        CountFailedRun(engine);
    return result;
}

int CMacroImpManager::EvalParam(const CString& name, CString& value)
{
    return GetMacroImplement()->EvalParam(name, value);
}

CString CMacroImpManager::GetLastErrorInfo()
{
    if (!m_answerFault.IsEmpty()) return m_answerFault;
    // Before the first run there is no engine and so no error; asking does not create one.
    return m_pMacroImp ? m_pMacroImp->GetLastErrorInfo() : CString();
}

const CQuietCalls& CMacroImpManager::GetQuietCalls(bool alone)
{
    const unsigned long long stamp = CBizDataAccess::GetMacroStamp();
    if (m_quietKnown && stamp == m_quietStamp)
        return alone ? m_quietAlone : m_quietCalls;
    // Every stored script but the shared ones may be some run's rule; with the
    // store unread, no call is known to be quiet.
    std::vector<CString> keys, texts, rules, sharedKeys;
    for (const wchar_t* name : kSharedScripts)
        sharedKeys.push_back(CString(kPreludeFolder) + L"\\" + name);
    const bool read = CAccessMacrosTable::Instance()->GetAllMacros(keys, texts) == 1;
    for (size_t i = 0; i < keys.size(); ++i) {
        bool shared = false;
        for (const CString& key : sharedKeys)
            shared = shared || keys[i].CompareNoCase(key.GetString()) == 0;
        if (!shared)
            rules.push_back(texts[i]);
    }
    m_quietCalls = read ? tavrin::FindQuietCalls(GetShareScript(), rules) : CQuietCalls();
    m_quietAlone = tavrin::WithoutPrelude(m_quietCalls);
    // Found from the answers of one stamp: known while it stays.
    m_quietKnown = CBizDataAccess::GetMacroStamp() == stamp;
    m_quietStamp = stamp;
    return alone ? m_quietAlone : m_quietCalls;
}

void CMacroImpManager::CheckDJ(CParms& out)
{
    CParm* dj = out.GetParm(L"DJ");
    if (!dj)
        return;
    CStringArray pieces;
    qvcommon::Split(dj->GetParmValue(), L"*", pieces);
    if (pieces.GetSize() < 2 || pieces.GetAt(0) == L"0")
        dj->SetParmValue(0);
}

void CMacroImpManager::CalcJtgs(CParms& out)
{
    CParm* dj = out.GetParm(L"DJ");
    if (!dj)
        return;
    CStringArray pieces;
    qvcommon::Split(dj->GetParmValue(), L"*", pieces);
    if (pieces.GetSize() >= 3 && out.GetValue(L"jtgs") == L"0" && pieces.GetAt(0) != L"0") {
        // A lap whose first factor is no number ("(2*28)*d") writes no joint
        // count before it: it is one lap, read whole, as its other readers read it.
        double count = 0;
        if (!numbertext::ReadWhole(pieces.GetAt(0).GetString(), count)) return;
        int joints = numbertext::Integer(pieces.GetAt(0), L"DJ") + numbertext::Integer(out.GetValue(L"jtgs1"), L"jtgs1");
        out.Add(L"jtgs", joints, L"接头个数", 2);
    }
}
