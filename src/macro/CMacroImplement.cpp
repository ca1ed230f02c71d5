#include "tavrin/CMacroImplement.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "macro/CScriptHost.h"
#include "macro/HandedOn.h"
#include "macro/MissingScript.h"
#include "common/ModuleHandle.h"
#include "platform/base/CParms.h"
#include "platform/base/CTiming.h"
#include "platform/base/qvcommon.h"
#include "platform/os/CodePage.h"
#include "platform/mfc/CStringArray.h"
#include "platform/script/CScriptControl.h"
#include "platform/script/ScriptTextScan.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/QVCommon.h"

namespace {

const wchar_t kSeparator[] = L"\r\n//***************************************\r\n";
const wchar_t kTimingTag[] = L"CMacroImplement";
// The timer name of the text assembly is a GBK narrow text: "CMacroImplement::脚本组合".
const char kAssemblyTiming[] = "CMacroImplement::\xBD\xC5\xB1\xBE\xD7\xE9\xBA\xCF";

bool CalScriptLogOn(int log)
{
    if (log == 0)
        return false;
    CLogFileContent* sw = CLogFileContent::Instance();
    return sw && sw->GetCalsripValue() == L"1";
}

} // namespace

CMacroImplement::CMacroImplement()
    : m_strResultName(L"ExecuteScript")
{
    std::unique_ptr<CScriptHost> host(new CScriptHost());
    host->SetLanguage(L"JScript");
    m_pScriptHost = host.release();
}

CMacroImplement::~CMacroImplement()
{
    delete m_pScriptHost;
    m_pScriptHost = nullptr;
}

CString CMacroImplement::RunHead() const
{
    return CString(kSeparator) + m_strShareScript;
}

void CMacroImplement::AssembleAndStore(const CString& script, CParms& in, CParms* out, int log)
{
    {
        CTiming timing(kAssemblyTiming, true, "CMacroImplement", false);
        // Built in place: the head (separator and share script) stays from the
        // last run on the same share script, the rest is written after it.
        std::wstring& text = m_strLastScript.str();
        if (m_bHeadTextReady) {
            text.resize(m_inputsAt);
        } else {
            text.clear();
            text += kSeparator;
            m_shareAt = text.size();
            text += m_strShareScript.str();
            text += L"\r\n";
            m_inputsAt = text.size();
            m_headLines = -1;
            m_bHeadTextReady = true;
        }
        in.AppendParmMacro(text, &m_inputDecls);
        text += L"\r\n";
        m_scriptAt = text.size();
        text += script.str();
        m_scriptEnd = text.size();
        if (out) {
            text += L"\r\n";
            CombineResult(*out, text);
        }
    }
    if (CalScriptLogOn(log)) {
        // The head is the same for every run of this engine: converted once.
        const std::wstring& text = m_strLastScript.str();
        if (!m_bHeadLogReady) {
            m_headLogBytes = CodePage::WideToAnsi(text.data(), m_inputsAt);
            m_bHeadLogReady = true;
        }
        QVCommon::AppendFileContent(tavrin::SysDataFile(L"\\CalScript.log"), m_headLogBytes, text.data() + m_inputsAt,
                                    text.size() - m_inputsAt);
    }
    // Runs start with the separator and the share script; the control runs that
    // head from its compiled form when it safely can.
    if (!m_bPreludeToldHost) {
        m_pScriptHost->SetPrelude(RunHead());
        m_bPreludeToldHost = true;
    }
}

int CMacroImplement::ExecuteScript(const CString& script, CParms& in, CParms& out, int log)
{
    return ExecuteScript(script, in, out, log, nullptr);
}

namespace {

// Each global that holds no function, as "name\x01value" joined by "\x02":
// var declarations and names a script assigns without one are enumerable,
// the built-ins are not. The record of what scripts hand on is the engine's.
const CString& GlobalsNowText()
{
    static const CString text = L"(function (g) { var s = []; for (var k in g) if (typeof g[k] !== 'function' && k !== '" +
                                CString(tavrin::kHandedOnName) +
                                L"') s.push(k + '\u0001' + typeof g[k] + ':' + String(g[k])); return s.join('\u0002'); })(this)";
    return text;
}

std::vector<std::wstring> Pieces(const CString& text, wchar_t separator)
{
    std::vector<std::wstring> pieces;
    const std::wstring& s = text.str();
    for (size_t from = 0; from < s.size();) {
        size_t to = s.find(separator, from);
        if (to == std::wstring::npos) to = s.size();
        pieces.push_back(s.substr(from, to - from));
        from = to + 1;
    }
    return pieces;
}

} // namespace

CString CMacroImplement::GlobalsNow()
{
    return m_pScriptHost->Eval(GlobalsNowText()).ToText();
}

int CMacroImplement::ExecuteScript(const CString& script, CParms& in, CParms& out, int log,
                                   std::vector<CString>* assigned)
{
    CTiming timing(L"CMacroImplement1::ExecuteScript", true, kTimingTag, false);
    if (FailsForMissingScripts(script) || FailsForFormulaSettings(in))
        return 0;
    AssembleAndStore(script, in, &out, log);
    CString before;
    if (assigned) {
        // The run's globals as the rule script finds them: the shared scripts
        // and the input values alone.
        m_pScriptHost->Reset();
        if (m_pScriptHost->ExecuteStatement(m_strLastScript.Left(static_cast<int>(m_scriptAt))))
            before = GlobalsNow();
    }
    if (!ExecuteAssembled())
        return 0;
    if (assigned) {
        std::vector<std::wstring> had = Pieces(before, L'\x02');
        for (const std::wstring& now : Pieces(GlobalsNow(), L'\x02')) {
            const size_t name = now.find(L'\x01');
            const std::wstring key = now.substr(0, name);
            if (key != m_strResultName.str() && std::find(had.begin(), had.end(), now) == had.end())
                assigned->push_back(CString(key.c_str()));
        }
    }
    CString value;
    {
        CTiming evalTiming(L"CMacroImplement::EvalParam", true, kTimingTag, false);
        EvalParam(m_strResultName, value);
    }
    if (!GetResult(value, out)) {
        SetErrorInfo(L"参数获取错误");
        return 0;
    }
    return 1;
}

int CMacroImplement::ExecuteScript(const CString& text)
{
    CTiming timing(L"CMacroImplement::ExecuteScript", true, kTimingTag, false);
    m_pScriptHost->Reset();
    if (m_pScriptHost->ExecuteStatement(text))
        return 1;
    SetErrorInfo(m_pScriptHost->GetErrorText());
    return 0;
}

int CMacroImplement::ExecuteAssembled()
{
    CTiming timing(L"CMacroImplement::ExecuteScript", true, kTimingTag, false);
    m_pScriptHost->Reset();
    if (m_pScriptHost->ExecuteStatement(m_strLastScript, &m_inputDecls))
        return 1;
    CScriptHost::Error error;
    CString text, where;
    if (m_pScriptHost->TakeError(error)) text = TellRunError(error.description, error.text, error.line, error.timeLimit, where);
    SetErrorInfo(m_pScriptHost->StoreError(text, where));
    return 0;
}

// A project author knows the rule script and its line, not the text the engine
// ran: the line is counted from the start of the part it lies in (the lines
// are counted only for a failed run). A run the time limit stopped outside the
// rule script (in a shared function, or while the input values were set) is
// told as stopped there, in the run of the rule script, and not with the text
// of that line as if it were the rule's own fault. The error's own text is
// answered, and where it lies apart, in at.
CString CMacroImplement::TellRunError(const CString& description, const CString& text, long line, bool timeLimit,
                                      CString& at) const
{
    const CString rule = m_strRuleName.IsEmpty() ? CString(L"the rule script") : m_strRuleName;
    bool inRule = false;
    const CString where = line <= 0 ? CString(L"line 0") : PartLine(line, rule, inRule);
    if (!timeLimit || inRule) {
        at = L"; in " + where;
        return L"Error: " + description + L", " + text;
    }
    at = (line <= 0 ? CString() : L" in " + where) + L", in the run of " + rule;
    return L"Error: " + description;
}

CString CMacroImplement::PartLine(long line, const CString& rule, bool& inRule) const
{
    const wchar_t* run = m_strLastScript.GetString();
    auto lines = [run](size_t from, size_t to) {
        return static_cast<long>(scriptscan::CountLines(run + from, to - from));
    };
    // The head is the same for every run on the share script: its lines are
    // counted once, a failed run's own part each time. Each part begins after
    // a line break, so the counts add up as one count of the whole would.
    if (m_headLines < 0) m_headLines = lines(0, m_inputsAt);
    const long inputsLine = m_headLines + 1;
    const long scriptLine = inputsLine + lines(m_inputsAt, m_scriptAt);
    const long endLine = scriptLine + lines(m_scriptAt, m_scriptEnd);
    CString where;
    inRule = line >= scriptLine && line <= endLine;
    if (inRule)
        where.Format(L"line %ld of %s", line - scriptLine + 1, rule);
    else if (line >= inputsLine && line < scriptLine)
        where.Format(L"line %ld of the input values", line - inputsLine + 1);
    else if (line < inputsLine)
        where.Format(L"line %ld of the shared scripts", line - lines(0, m_shareAt));
    else
        where = L"the line that reads the results";
    return where;
}

int CMacroImplement::EvalParam(const CString& name, CString& value)
{
    CScriptVariant result = m_pScriptHost->Eval(name);
    if (result.IsEmpty()) {
        SetErrorInfo(L"参数" + name + L"不存在");
        return 0;
    }
    value = result.ToText();
    return 1;
}

int CMacroImplement::EvalAfterRun(const CString& expression, CString& value)
{
    CScriptVariant result = m_pScriptHost->Eval(expression);
    if (result.IsEmpty()) return 0;
    value = result.ToText();
    return 1;
}

int CMacroImplement::EvalReset(const CString& expression, CString& value)
{
    m_pScriptHost->Reset();
    return EvalParam(expression, value);
}

void CMacroImplement::SetLeftOut(const std::vector<std::wstring>& names)
{
    if (CScriptControl* control = m_pScriptHost->GetControl()) control->put_LeftOut(names);
}

void CMacroImplement::SetErrorsTold(bool told)
{
    if (CScriptControl* control = m_pScriptHost->GetControl()) control->put_DescribeErrors(told);
}

std::vector<std::wstring> CMacroImplement::TakeLeftOutReads()
{
    CScriptControl* control = m_pScriptHost->GetControl();
    return control ? control->TakeLeftOutReads() : std::vector<std::wstring>();
}

int CMacroImplement::EvalInRunScope(const CString& expression, CString& value)
{
    m_pScriptHost->Reset();
    if (!m_pScriptHost->ExecuteStatement(RunHead())) return 0;
    return EvalAfterRun(expression, value);
}

bool CMacroImplement::HasGlobal(const CString& name)
{
    m_pScriptHost->Reset();
    // A share script that fails leaves nothing known of it: the name is
    // taken as held, so that only the run itself tells.
    if (!m_pScriptHost->ExecuteStatement(RunHead())) return true;
    const CScriptVariant held = m_pScriptHost->Eval(CParm::QuoteScriptString(name) + L" in this");
    return held.IsEmpty() || held.ToText() != L"false";
}

int CMacroImplement::ExecuteScriptFromFile(const CString& path, CParms& in, CParms& out)
{
    CString text;
    if (!QVCommon::GetFileContent(path, text))
        return 0;
    return ExecuteScript(text, in, out, 0);
}

int CMacroImplement::ExecuteScriptOld(const CString& script, CParms& in, CParms& out, int log)
{
    if (FailsForMissingScripts(script) || FailsForFormulaSettings(in))
        return 0;
    AssembleAndStore(script, in, nullptr, log);
    if (!ExecuteAssembled())
        return 0;
    for (int i = 0; i < out.GetCount(); ++i) {
        CParm* parm = out.GetAt(i);
        CString value;
        if (!EvalParam(parm->GetParmName(), value)) {
            SetErrorInfo(L"参数:" + parm->GetParmName() + L"获取错误");
            return 0;
        }
        parm->SetParmValue(value);
    }
    return 1;
}

int CMacroImplement::ExecuteFun(const CString& code, const CString&, const CString&, CString&)
{
    CTiming timing(L"CMacroImplement::ExecuteFun", true, kTimingTag, false);
    m_pScriptHost->Reset();
    m_pScriptHost->AddCode(code);
    return 0;
}

void CMacroImplement::AddShareScript(const CString& text)
{
    m_strShareScript += L"\r\n";
    m_strShareScript += text;
    m_bPreludeToldHost = false;
    m_bHeadLogReady = false;
    m_bHeadTextReady = false;
}

void CMacroImplement::ResetShareScript()
{
    m_strShareScript.Empty();
    m_bPreludeToldHost = false;
    m_bHeadLogReady = false;
    m_bHeadTextReady = false;
}

CString CMacroImplement::GetShareScript() const
{
    return m_strShareScript;
}

CString CMacroImplement::GetLastErrorInfo() const
{
    return m_strLastError;
}

CString CMacroImplement::GetScriptsIntegrity() const
{
    return m_strLastScript;
}

int CMacroImplement::FailsForMissingScripts(const CString& script)
{
    CString message;
    if (!tavrin::FindMissingScript(script, message))
        return 0;
    SetErrorInfo(message);
    return 1;
}

// The formulas of the project's settings that rule scripts evaluate (eval(DJ),
// eval(expression)): a mistyped setting must not run as code, nor change every
// row silently, so a run whose formula is more than arithmetic fails, naming it.
// A lap setting the list chose for its bar is judged where a run evaluates it
// (CMacroImpManager::Withheld names it and makes no such run): it is no fault
// of a run that does not.
int CMacroImplement::FailsForFormulaSettings(CParms& in)
{
    static const wchar_t* const kFormulaSettings[] = {L"DJ", L"expression"};
    for (const wchar_t* name : kFormulaSettings) {
        const CParm* parm = in.GetParm(name);
        if (!parm || qvcommon::IsArithmeticFormula(parm->GetParmValue()) ||
            (name == kFormulaSettings[0] && CGetTZSheet::HeldLapSetting(in)))
            continue;
        const CString caption = parm->GetCaption().IsEmpty() ? CString() : L" (" + parm->GetCaption() + L")";
        CString message;
        message.Format(L"setting %s%s is no arithmetic formula: %s", name, caption,
                       parm->GetParmValue());
        SetErrorInfo(message);
        return 1;
    }
    return 0;
}

void CMacroImplement::SetRuleName(const CString& key)
{
    m_strRuleName = key;
}

void CMacroImplement::SetErrorInfo(const CString& text)
{
    m_strLastError = text;
}

void CMacroImplement::CombineResult(CParms& out, std::wstring& text) const
{
    static const wchar_t kIs[] = L" = ";
    static const wchar_t kJoin[] = L"+\"}\"+\"{\"+";
    const size_t joinLength = sizeof kJoin / sizeof kJoin[0] - 1;
    const std::wstring& result = m_strResultName.str();
    const int count = out.GetCount();
    size_t length = result.size() + 3;
    for (int i = 0; i < count; ++i)
        length += (i > 0 ? joinLength : 0) + out.GetAt(i)->GetParmName().str().size();
    const size_t at = text.size();
    text.resize(at + length);
    wchar_t* w = &text[at];
    auto put = [&w](const wchar_t* s, size_t n) {
        std::memcpy(w, s, n * sizeof(wchar_t));
        w += n;
    };
    put(result.data(), result.size());
    put(kIs, 3);
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            put(kJoin, joinLength);
        const std::wstring& name = out.GetAt(i)->GetParmName().str();
        put(name.data(), name.size());
    }
}

int CMacroImplement::GetResult(CString value, CParms& out)
{
    // The values as splitting the text at every "}{" gives them (none for an
    // empty text), one per output in order; found in one pass, so that nothing
    // is set when they do not match, then set through one reused piece.
    const std::wstring& text = value.str();
    const int count = out.GetCount();
    std::vector<size_t> ends;   // where each value ends
    ends.reserve(count > 0 ? static_cast<size_t>(count) : 1u);
    if (!text.empty()) {
        const wchar_t* p = text.data();
        const size_t n = text.size();
        for (size_t i = 0; i + 1 < n; ++i)
            if (p[i] == L'}' && p[i + 1] == L'{')
                ends.push_back(i++);   // the separator is passed whole, as splitting does
        ends.push_back(n);
    }
    if (ends.size() != static_cast<size_t>(count))
        return 0;
    CString piece;
    size_t from = 0;
    for (int i = 0; i < count; ++i) {
        piece.str().assign(text, from, ends[i] - from);
        out.GetAt(i)->SetParmValue(piece);
        from = ends[i] + 2;
    }
    return 1;
}
