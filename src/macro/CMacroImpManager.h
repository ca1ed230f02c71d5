#pragma once
// The process-wide owner of the shared macro engine: builds the standard share
// script (the prelude) from the scripts the store holds (again when they may
// have changed), runs rule scripts on the shared engine and corrects the lap
// and joint-count outputs. The engine outlives the manager: it is not deleted
// with it, so no script-control call happens while the module unloads.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>
#include "platform/base/CQuietCalls.h"
#include "platform/mfc/CString.h"

class CParm;
class CParms;
class CMacroImplement;

class CMacroImpManager
{
public:
    static CMacroImpManager* Instance();
    static void Release();
    virtual ~CMacroImpManager();

    // Runs a rule script on the shared engine. A run that succeeds with an
    // answer no row can be made of (tavrin::AnswerFault) fails as a run does:
    // 0, its fault the last error ("rule script K set cd = NaN: not a number")
    // and the component's report told of it (CCalcReport::AddFailedAnswer).
    int ExecuteScript(const CString& script, CParms& in, CParms& out, int log);
    int ExecuteScriptWithShare(const CString& shareList, const CString& script, CParms& in, CParms& out, int log);
    int EvalParam(const CString& name, CString& value);
    // The first of formulas (parameters as a run of the script on the shared
    // engine would be handed them, besides in) whose formula names what that
    // run has not, judged as the run's own inputs are (Withheld); null when
    // none. A calculation that makes one value's formulas for many runs (a
    // column's zone lengths, storey by storey) judges them all before its
    // first run, so that the value is named before any run is handed it.
    const CParm* FormulaNamed(const CParms& formulas, const CParms& in, const CString& script);
    // What a formula of the component's (a length the engine works out
    // itself) works out to as a run would work it out, where the engine's own
    // evaluator cannot ("Math.max(100,50)", "ceilCount(6000/200)"): in the
    // engine's reading, in the scope a run on the shared engine has before
    // its inputs (the shared scripts' functions, Math's), as the script engine
    // writes the number. 0 for a text that is no arithmetic or names what
    // that scope lacks.
    int EvalAsRun(const CString& formula, CString& value);
    // A script the engine runs itself where it works a value out of script
    // text (a column's fxlccd, a folded beam's kjjmcd), in that same scope:
    // what a run on the shared engine has (the shared scripts' functions,
    // Math's), with the values of in declared as a run declares them. No
    // rule run's bookkeeping: nothing left out of the scope, nothing told to
    // the component's report. As CMacroImplement::ExecuteScript answers.
    int ExecuteAside(const CString& script, CParms& in, CParms& out, int log);
    // What is wrong with a length a formula worked out to, as the engine
    // writes it: "below 0", "not a finite number", or "" for a length.
    static CString LengthProblemOf(const CString& workedOut);
    CString GetLastErrorInfo();
    CMacroImplement* GetMacroImplement();
    CString GetShareScript();
    void CheckDJ(CParms& out);
    // A run that left its joint count jtgs 0 and answers a lap of three "*"
    // factors or more ("2*28*28") has that many joints as its first factor,
    // plus jtgs1; a lap whose first factor is no number has none of it.
    void CalcJtgs(CParms& out);
    // The calls a parameter declaration of a run on the shared engine may make
    // without effect (tavrin::FindQuietCalls), for the share script and the
    // project's other scripts as the store holds them now; with alone, of a
    // list that also runs without the shared scripts (a wizard item's trial
    // run), those that are quiet in both.
    const CQuietCalls& GetQuietCalls(bool alone = false);

private:
    CMacroImpManager() = default;
    CMacroImpManager(const CMacroImpManager&) = delete;
    CMacroImpManager& operator=(const CMacroImpManager&) = delete;

    // The engine of runs with a share list of their own, made for the share
    // script it holds (see ExecuteScriptWithShare).
    CMacroImplement* EngineForShare(const CString& shareScript);
    // The prelude as the store holds it now (GetShareScript).
    const CString& SharePrelude();

    // Runs the script on the engine, telling the hook of SetAnswerAssigned.
    // The component's values left out that its runs may not read are the
    // report's (CCalcReport::GetLeftOut); each one the run read is told to
    // it, and m_leftOutStop says whether the run read any.
    int Run(CMacroImplement* engine, const CString& script, CParms& in, CParms& out, int log);
    // Whether a run is not made: the component's readings named a value, or
    // an input's expression reads a name no run on the shared engine has
    // (none of the inputs, no global of the share script or the engine, not
    // a word of the rule's text outside its comments), on which the run would
    // fail before the rule's first statement: that input is named as a number
    // that does not read (numbertext::Note), which stops the component.
    // The same holds for a text input the run evaluates (eval(DJ) in the
    // rule or shared scripts, eval(expression)): a formula naming what no
    // run has is named. One that holds the text of the lap setting the list
    // chose (DJ, a wizard's Ll) is named as that setting ("DJ3"), which makes
    // a project's setting one line for all the components it stops.
    // engine: the one whose globals a run has; share: its shared scripts.
    bool Withheld(const CParms& in, const CString& script, const CString& share, CMacroImplement* engine);
    // The length formulas a run is handed that it works out (declared as
    // numbers or expressions, or texts its scripts evaluate): those the table
    // holds as formulas (CBizDataAccess::HoldsLengthFormula) and those that
    // hold the lap setting the list chose (setting: that setting), and any
    // other formula of the component's own as the project holds it, which is
    // a number that must be finite (length false: it may be below 0), and
    // held to its bound where the check left that to the run (bound: a
    // CFieldCheck::Kind, CBizDataAccess::CalculatingBound; -1: none).
    // Withheld finds them; LengthNamed judges them once the run is made.
    struct HandedLength
    {
        const CParm* input;
        const CParm* setting;
        bool length;
        int bound;
    };
    std::vector<HandedLength> m_lengths;
    // Whether one of them worked out, with the values the run was handed,
    // below 0 or to no finite number: it is named as the setting it holds, or
    // as itself (numbertext::Note), which stops the component, and the run
    // counts as never made.
    bool LengthNamed(CMacroImplement* engine, const CParms& in);
    // What one of them works out to, as its run works it out: its problem,
    // "0" for 0 up to rounding, "" for a number above 0 (Verdict); keep:
    // whether the verdict is kept (the shared engine's).
    CString LengthProblem(CMacroImplement& engine, const CParms& in, const CParm& p, bool lap, bool keep);
    // The same formulas come back run after run, most with the same numbers:
    // what a formula's verdict depends on is found once per text, and its
    // verdict once per the numbers of its run. The formula as the run
    // declares it; whether those numbers alone decide what it works out to
    // (it reads nothing else and calls nothing but max, min and Math's),
    // with the names it reads; and what it worked out to on the shared
    // engine, by the numbers put in for them, each followed by a line break.
    struct LengthFormula
    {
        CString formula;
        bool byNumbers = false;
        std::vector<std::wstring> reads;
        std::unordered_map<std::wstring, CString> verdicts;
    };
    // By the text of the input that holds it: [1] where it is declared as an
    // expression, [0] as it stands. With how many formulas and verdicts are
    // kept, and the version of the shared scripts the verdicts hold for.
    std::unordered_map<std::wstring, LengthFormula> m_lengthFormulas[2];
    size_t m_lengthKept = 0;
    // The numbers of the run being judged, made into a verdict's key here:
    // the text keeps its room from run to run.
    std::wstring m_lengthNumbers;
    unsigned m_lengthVerdictsVersion = 0;
    // What Withheld asks of a script text, found once per text: its words
    // (every whole identifier of its code and its strings, none of its
    // comments), the names it hands to eval, the functions whose answer it
    // hands to eval, and its functions that return one global ("get_dj"
    // returns "DJ").
    struct Evaluated
    {
        std::vector<std::wstring> names, calls;
    };
    struct ScriptWords
    {
        ScriptWords() = default;
        // The words are views into text: never copied nor moved.
        ScriptWords(const ScriptWords&) = delete;
        ScriptWords& operator=(const ScriptWords&) = delete;
        // The text they were found in, whole: a text is known by comparing
        // it with this, never by a hash of it alone.
        std::wstring text;
        // The words, each once and sorted, told apart by comparing them.
        std::vector<std::wstring_view> words;
        bool Has(std::wstring_view word) const;
        Evaluated evaluated;
        std::unordered_map<std::wstring, std::wstring> getters;
        // A text of nothing but declarations (the shared scripts, see
        // scriptscan::ScanPrelude) evaluates only in the functions a run
        // calls: what each top-level function evaluates, itself or through
        // the text's functions it names. Empty for any other text, whose
        // every eval counts.
        std::unordered_map<std::wstring, Evaluated> reaches;
    };
    std::shared_ptr<const ScriptWords> WordsOf(const CString& text);
    static std::shared_ptr<const ScriptWords> FindWords(const std::wstring& text);
    // The same of a share script; the prelude's, which every run has, is
    // kept by its version, so that no run looks its long text up again.
    std::shared_ptr<const ScriptWords> ShareWordsOf(const CString& share);
    // One judging of Withheld: a run's inputs against the words of its rule
    // and shared scripts and the globals of its engine.
    class Judging;
    // Whether the engine's runs hold a global of the name, asked once per engine.
    bool HasGlobal(CMacroImplement* engine, const std::wstring& name);
    // A trial without the shared scripts (alone: its engine) is handed the
    // values of in as the runs on the shared engine have them: an input whose
    // expression calls a function only the shared scripts define ("max(250,1)")
    // is declared in worked as the number it works out to there, so that the
    // trial decides by its rule alone. false, worked untouched, where no input
    // calls one (or none of them works out to a finite number).
    bool WorkedOutForTrial(CMacroImplement* alone, CParms& in, CParms& worked);

    CMacroImplement* m_pMacroImp = nullptr;
    // The fault of the last run's answer, which failed it; empty otherwise.
    CString m_answerFault;
    // The last run read a value the component left out: its failure is that
    // value's, which the calculation names, and no failed run of its own.
    bool m_leftOutStop = false;
    CString m_strShareScript;
    // The prelude's keys, the store's stamp it was read for, and how often its
    // text changed (the engine holds the text of m_engineShareVersion).
    std::vector<CString> m_sharedKeys;
    unsigned long long m_shareStamp = 0;
    unsigned m_shareVersion = 0, m_engineShareVersion = 0;
    // ShareWordsOf's answer for the prelude, and the version it was found for.
    std::shared_ptr<const ScriptWords> m_preludeWords;
    unsigned m_preludeWordsVersion = 0;
    // Engines of runs with share lists, by their share script, the latest used last.
    std::vector<std::pair<CString, CMacroImplement*>> m_shareEngines;
    // Whether an engine's runs hold a global of a name, by engine.
    std::unordered_map<const CMacroImplement*, std::unordered_map<std::wstring, bool>> m_globals;
    // WordsOf's answers by their texts (a view of the answer's own), compared
    // whole once found by a hash of a sample of their characters: every run
    // looks its rule's text up, and a hash of every character costs more.
    struct SampledText
    {
        size_t operator()(std::wstring_view text) const;
    };
    std::unordered_map<std::wstring_view, std::shared_ptr<const ScriptWords>, SampledText> m_scriptWords;
    // GetQuietCalls' answers and the store's stamp they were found for.
    CQuietCalls m_quietCalls, m_quietAlone;
    unsigned long long m_quietStamp = 0;
    bool m_quietKnown = false;
    static CMacroImpManager* s_pInstance;
};

// The texts of the "|"-listed rule scripts of a folder, each followed by "\r\n",
// with every "jtgs=0" made "jtgs=Math.floor(cd/(d_length*1000))". Names the store
// does not hold contribute nothing to the text, and each is told to the report
// of the component being calculated (CCalcReport::AddMissingScript) every time
// the list is loaded, kept or not: the rule ran without it, its rows may be
// short. When the list names scripts and the store holds none of them, the
// text is one that fails its run with "rule script not found: " and the folder
// and list (MissingScript.h), never an empty rule that succeeds without bars.
// An empty list gives the empty text. A script that holds nothing (blanks and
// line breaks at most) is one the project lacks, a rule with nothing to say
// of its bars; only a candidate rule of the wizard and graphic methods, which
// decides whether it applies, means by it that it does not (kDeclines).
enum class EmptyScript { kLacking, kDeclines };
CString LoadMacroScripts(CString names, CString folder, EmptyScript empty = EmptyScript::kLacking);

// Called with the key of each rule script a run asks for (the prelude's
// included), every time it is asked for, kept or not, found or not: tests
// learn from the engine itself which scripts a calculation runs. Returns the
// hook it replaces; null: none.
using ScriptAsked = void (*)(const CString& key);
ScriptAsked SetScriptAsked(ScriptAsked hook);

// Called after every rule-script run that succeeded, on the shared engine or
// alone, with the keys of the scripts its text was made of (the shared scripts
// left out), the names of the variables the run assigned
// (CMacroImplement::ExecuteScript) and its outputs, before its answer is
// judged: tests learn from the engine itself what each script answers. While
// a hook is set every run costs a run more. Returns the hook it replaces;
// null: none.
using AnswerAssigned = void (*)(const std::vector<CString>& keys, const std::vector<CString>& assigned,
                                const CParms& outputs);
AnswerAssigned SetAnswerAssigned(AnswerAssigned hook);

// Called after each run of a rule script on the shared engines (the trial
// runs without shared scripts aside) with the rule's key, the parameter list
// the run was handed and what it returned, failed runs included: tests learn
// from the engine itself what each run of a calculation received. Returns
// the hook it replaces; null: none.
using ScriptRan = void (*)(const CString& key, const CParms& in, const CParms& out, int result);
ScriptRan SetScriptRan(ScriptRan hook);

// While it lives, the runs told to the hook of SetScriptRan are held: told
// when Tell is called, or never, when the calculation they were made for is
// made again instead (a trial, as a run without shared scripts is). Without
// a hook it holds nothing.
class HeldRuns
{
public:
    HeldRuns();
    ~HeldRuns();
    HeldRuns(const HeldRuns&) = delete;
    HeldRuns& operator=(const HeldRuns&) = delete;
    // A run made while it lives, held.
    void Hold(const CString& key, const CParms& in, const CParms& out, int result);
    // The runs held, told in their order.
    void Tell();

private:
    struct Run;
    std::vector<Run> m_runs;
    HeldRuns* m_outer;
};
