// The rebar-item step and the script run of the wizard business base: parse a
// bar text, run its rule script, write one numbered result row.
#include <climits>
#include <cwchar>
#include <cwctype>
#include <string>

#include "common/BarTextParts.h"
#include "common/ModuleHandle.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/CTiming.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_RegularExp.h"
#include "platform/mfc/NumberText.h"

namespace {

const wchar_t kWizardFolder[] = L"向导法宏";
const wchar_t kGraphicFolder[] = L"图形法钢筋";

// Where each column of a wizard result row comes from.
enum Source { kResult, kCount, kRunList, kFigureParms, kFigureFormula, kConstant, kIndex0, kIndex1, kIndex2, kErrorType,
              kFloor, kFloorCount };

struct Column
{
    const wchar_t* column;
    Source source;
    const wchar_t* name; // the result or run-list name, or the constant
};

const Column kColumns[] = {
    {L"GJLB", kResult, L"GJLB"},
    {L"GJJB", kResult, L"JB"},
    {L"ZJ", kResult, L"d"},
    {L"GS", kCount, L"GJSL"},  // its whole part (StoredCount)
    {L"JSGS", kResult, L"expression"},
    {L"JTGS", kResult, L"jtgs"},
    {L"DJ", kResult, L"DJ"},
    {L"CD", kResult, L"cd"},
    {L"ZZ", kResult, L"GJ_weight"},
    {L"GSMS", kResult, L"gsms"},
    {L"TH", kResult, L"gjth"},
    {L"JT", kResult, L"gjth"},
    {L"JTParms", kFigureParms, L"gjth"},
    {L"JTFormula", kFigureFormula, L"gjth"},
    {L"WG", kResult, L"wg"},
    {L"GJLX", kRunList, L"GJLX"},
    {L"TQD", kRunList, L"TQD"},
    {L"INDEX0", kIndex0, L"INDEX0"},
    {L"INDEX1", kIndex1, L"INDEX1"},
    {L"INDEX2", kIndex2, L"INDEX2"},
    {L"resulttype", kConstant, L"1"},
    {L"DJXS", kRunList, L"DJXS"},
    {L"errortype", kErrorType, L""},
    {L"cc", kFloor, L""},
    {L"ccAmount", kFloorCount, L""},
};

// Log lines of the script run.
const wchar_t kNotApplicable[] = L"(NotExecute)\r\n";
const wchar_t kErrorOpen[] = L":(";
const wchar_t kErrorClose[] = L")\r\n";
const wchar_t kAccepted[] = L":";
const wchar_t kLineEnd[] = L"\r\n";

void Log(const CString& line)
{
    QVCommon::AppendFileContent(tavrin::SysDataFile(L"\\macrolist.log"), line);
}

// Types whose scripts number their own rows and keep plain names.
bool ScriptIndexed(int type)
{
    return type == 513 || type == 720;
}

// The name and number of an entry "name|n" or "name|n|row" (first piece, second piece).
bool SplitEntry(const CString& entry, const CString& name, int& second, int& third)
{
    const int bar = entry.Find(L'|');
    const CString first = bar < 0 ? entry : entry.Left(bar);
    if (first != name) return false;
    const CString rest = bar < 0 ? CString() : entry.Mid(bar + 1);
    const int bar2 = rest.Find(L'|');
    second = numbertext::Integer(bar2 < 0 ? rest : rest.Left(bar2));
    third = bar2 < 0 ? 0 : numbertext::Integer(rest.Mid(bar2 + 1));
    return true;
}

int AddSaturated(int a, int b)
{
    const long long sum = static_cast<long long>(a) + b;
    return sum > INT_MAX ? INT_MAX : sum < INT_MIN ? INT_MIN : static_cast<int>(sum);
}

} // namespace

int CXDF_Biz::HasRebar(const CString& code) const
{
    const CParm* parm = m_parms.GetParm(code);
    return parm && HoldsBar(parm->GetParmValue()) ? 1 : 0;
}

void CXDF_Biz::ReportUnreadBar(const CString& code, const CString& text)
{
    CFieldCheck::Report(CFieldCheck::kParameter, 0, code, text, tavrin::kUnreadBar);
}

namespace {

// Whether a formula names the spacing: "jj" or "S" as a name of its own.
bool NamesSpacing(const CString& formula)
{
    const std::wstring& f = formula.str();
    auto part = [&f](size_t i) { return i < f.size() && (std::iswalnum(f[i]) || f[i] == L'_'); };
    for (const wchar_t* name : {L"jj", L"S"}) {
        const size_t n = std::wcslen(name);
        for (size_t at = f.find(name); at != std::wstring::npos; at = f.find(name, at + 1))
            if ((at == 0 || !part(at - 1)) && !part(at + n)) return true;
    }
    return false;
}

} // namespace

tavrin::ItemForm CXDF_Biz::FormulaRowForm(const CString& length, const CString& count)
{
    return NamesSpacing(length) || NamesSpacing(count) ? CXDF_RegularExp::kSpacedForm : tavrin::ItemForm(1);
}

namespace {

// kUnreadBar, and the tail a form would leave unread ("" none).
CString UnreadTailMessage(const CString& tail)
{
    if (tail.IsEmpty()) return tavrin::kUnreadBar;
    const bool spacing = tail[0] == L'/', legs = tail.Find(L'(') >= 0;
    const wchar_t* what = spacing && legs ? L"no second spacing and no legs" : spacing ? L"no second spacing" : L"no legs";
    return CString(tavrin::kUnreadBar) + L": its item reads " + what + L", and \"" + tail + L"\" would be left unread";
}

CString Upper(const CString& text)
{
    CString upper = text;
    upper.MakeUpper();
    return upper;
}

} // namespace

CString CXDF_Biz::UnreadBarMessage(tavrin::ItemForm form, const CString& text)
{
    const CString part = CXDF_RegularExp::SettlePart(form, Upper(text));
    if (!part.IsEmpty()) return tavrin::UnreadBarProblem(part);
    return UnreadTailMessage(CXDF_RegularExp::UnreadTail(form, Upper(text)));
}

CString CXDF_Biz::UnreadBarMessage(const CString& wholePattern, const CString& text)
{
    return UnreadTailMessage(CXDF_RegularExp::UnreadTail(wholePattern, Upper(text)));
}

CString CXDF_Biz::BarTextOf(const CString& code) const
{
    CString text = m_parms.GetValue(code);
    text.MakeUpper();
    return text;
}

void CXDF_Biz::KeepWorkParmsShort()
{
    m_parms.DropShadowedWhenGrown([]() -> const CQuietCalls& { return CMacroImpManager::Instance()->GetQuietCalls(true); });
}

int CXDF_Biz::ImpMacro_XDF(const CString& code, const CString& name, const CString& script, int number)
{
    if (!HasRebar(code)) return 1;
    const tavrin::ItemForm form = FormBeside(code, number);
    KeepWorkParmsShort();
    CParms item(m_parms);
    std::vector<CString> named;
    if (!FillRebarParms(item, code, name, form, &named)) {
        ReportUnreadBarText(code, m_parms.GetValue(code), form);
        return 0;
    }
    NameUnreadBarText(code, m_parms.GetValue(code), named);
    // The anchorage of the bar the item read (a lower-case text read as stored
    // would give none, and a bar as short as the anchorage it lacks).
    item.SetValue(L"MGZ", CalcMGZ(BarTextOf(code)));
    return ImpMacro(item, script, name);
}

int CXDF_Biz::ImpMacroFromCell(int row, const CString& field, const CString& code, const CString& name,
                               const CString& script, tavrin::ItemForm form)
{
    m_cellCode = code;
    m_cellRow = row;
    m_cellField = field;
    const int result = ImpMacroOfForm(code, name, script, form);
    m_cellRow = 0;
    return result;
}

void CXDF_Biz::ReportUnreadBarText(const CString& code, const CString& text, tavrin::ItemForm form)
{
    const CString message = UnreadBarMessage(form, text);
    if (m_cellRow > 0 && code == m_cellCode)
        CFieldCheck::Report(CFieldCheck::kInput, m_cellRow, m_cellField, text, message);
    else
        CFieldCheck::Report(BarSource(code), 0, code, text, message);
}

CFieldCheck::Source CXDF_Biz::BarSource(const CString&) const
{
    return CFieldCheck::kParameter;
}

void CXDF_Biz::NameUnreadBarText(const CString& code, const CString& text, const std::vector<CString>& named)
{
    if (named.empty()) return;
    if (m_cellRow > 0 && code == m_cellCode)
        CFieldCheck::NameUnread(CFieldCheck::kInput, m_cellRow, m_cellField, text, named);
    else
        CFieldCheck::NameUnread(BarSource(code), 0, code, text, named);
}

int CXDF_Biz::ImpMacroItem(const CString& text, const CString& name, const CString& script, int number)
{
    const tavrin::ItemForm form = FormBeside(text, number);
    KeepWorkParmsShort();
    CParms item(m_parms);
    ParseRebarSpec(item, text, name, form);
    item.SetValue(L"MGZ", CalcMGZ(text));
    return ImpMacro(item, script, name);
}

int CXDF_Biz::FillRebarParms(CParms& item, const CString& code, const CString& name, tavrin::ItemForm form,
                             std::vector<CString>* named)
{
    return ParseRebarSpec(item, BarTextOf(code), name, form, named);
}

int CXDF_Biz::ParseRebarSpec(CParms& item, const CString& text, const CString& name, tavrin::ItemForm form,
                             std::vector<CString>* named)
{
    CParms parsed;
    if (form.number == 8)
        if (const CParm* scaled = item.GetParm(L"gjsl")) parsed.Add(*scaled);
    // A text the item cannot take (its form's notation does not write it, or
    // it lacks the spacing the item needs) is no bar of the item: unread.
    const int read = CXDF_RegularExp::ParseByForm(form, text, &parsed) &&
                     tavrin::SettleParts(text, CXDF_RegularExp::FormReading(form), named).IsEmpty();
    item.Append(parsed);
    if (!item.SetValue(L"GJLB", name)) item.Add(L"GJLB", name, L"钢筋类别", 1);
    return read;
}

CString CXDF_Biz::GetScriptFolder() const
{
    const int method = m_pDataAccess ? m_pDataAccess->GetCalMode() : 1;
    return method == 2 && m_nComType != 538 ? kGraphicFolder : kWizardFolder;
}

int CXDF_Biz::SubstituteParmExpressions(CString& script, CParms& parms)
{
    return tavrin::SubstituteParmMarkers(script, parms);
}

void CXDF_Biz::FixLapValue(CParms& results)
{
    CParm* dj = results.GetParm(L"DJ");
    if (!dj) return;
    CStringArray parts;
    QVCommon::Split(dj->GetParmValue(), L"*", parts);
    if (parts.GetSize() < 2 || parts.GetAt(0) == L"0") dj->SetParmValue(0);
}

CString CXDF_Biz::GetErrorType(const CParms& results) const
{
    return tavrin::ErrorTypeOf(m_nDiagramFlag, results);
}

int CXDF_Biz::ImpMacro(CParms& parms, const CString& script, const CString& name)
{
    return RunScriptToRow(parms, script, name, true);
}

int CXDF_Biz::RunScriptToRow(CParms& parms, const CString& script, const CString& name, bool probeFirst)
{
    QVCommon::BeginClock(11, L"ImpMacro to the first run");
    const CString given = parms.GetValue(L"GJLB");
    CParms run(parms);
    const CString folder = GetScriptFolder();
    // A candidate rule that holds nothing declines, as one that says so.
    CString text = LoadMacroScripts(script, folder, EmptyScript::kDeclines);
    const CString path = folder + L"\\" + script;

    CParms results;
    BuildResultParms(results);

    CFieldCheck::AddUnitWeight(m_pDataAccess, run);
    if (CParm* djxs = run.GetParm(L"DJXS")) {
        const CParm* byWall = run.GetParm(L"JLQ_ISSXGJ");
        if (byWall && byWall->GetParmValue() == L"1") {
            // A lap form is a whole number: its fraction is dropped, for the
            // row and the rule alike.
            const CString form = run.GetValue(L"SJDJ");
            djxs->SetParmValue(form.IsEmpty() ? form : IntToCString(numbertext::Integer(form, L"SJDJ")));
        } else {
            const CString form = LookupLapForm(run.GetValue(L"d"));
            if (QVCommon::IsNumeric(form)) djxs->SetParmValue(form);
        }
    }
    if (CParm* dj = run.GetParm(L"DJ")) dj->SetParmValue(CGetTZSheet::GetDJZ(run));
    SubstituteParmExpressions(text, run);
    run.SetValue(L"GJLB", GetOrderedName(given));

    CMacroImpManager* engine = CMacroImpManager::Instance();
    int alone = 0;
    if (probeFirst) {
        QVCommon::BeginClock(14, L"ImpMacro first run");
        CTiming timing(L"CMacroImpManager::ExecuteScript", true, L"ExecuteScript", false);
        CParms probe(results);
        alone = engine->ExecuteScriptWithShare(L"", text, run, probe, 0);
        QVCommon::EndClock(14);
    }
    QVCommon::EndClock(11);
    if (alone) {
        Log(path + kNotApplicable);
        return 1;
    }

    int ran = 0;
    {
        CTiming timing(L"CMacroImpManager::Instance()->ExecuteScript", true, L"Instance()->ExecuteScript", false);
        ran = engine->ExecuteScript(text, run, results, 1);
    }
    if (!ran) {
        Log(path + kErrorOpen + engine->GetLastErrorInfo() + kErrorClose);
        return 0;
    }

    QVCommon::BeginClock(12, L"ImpMacro row");
    const CString success = results.GetValue(L"g_bSuccess");
    if (success != L"0" && !results.GetValue(L"JB").IsEmpty()) {
        CTiming timing(L"CMacroImpManager::AppendFileContent", true, L"AppendFileContent", false);
        Log(path + kAccepted + given + kLineEnd);
    }
    if (success == L"1") WriteResultRow(run, results, given, name);
    QVCommon::EndClock(12);
    return 1;
}

void CXDF_Biz::WriteResultRow(const CParms& run, CParms& results, const CString& given, const CString& name)
{
    if (!m_pResultDataSet) return;
    NDataModelDataSet* rows = m_pResultDataSet;
    const int row = rows->InsertRow(0);
    if (m_nComType != 720) SetIndexedName(given, row);
    FixLapValue(results);

    const bool scriptIndexed = ScriptIndexed(m_nComType);
    CString figureParms, figureFormula;
    for (const Column& c : kColumns) {
        switch (c.source) {
        case kResult: rows->SetAsString(c.column, row, results.GetValue(c.name)); break;
        case kCount: {
            CString whole;
            rows->SetAsString(c.column, row, tavrin::StoredCount(results.GetValue(c.name), whole));
            break;
        }
        case kRunList: rows->SetAsString(c.column, row, run.GetValue(c.name)); break;
        case kFigureParms: {
            QVCommon::BeginClock(15, L"ImpMacro figure columns");
            QVCommon::BeginClock(17, L"ImpMacro JTParms and JTFormula");
            QVCommon::BeginClock(16, L"EvalSteeldiagramParms");
            rows->SetAsString(c.column, row, EvalSteeldiagramParms(results.GetValue(c.name)));
            QVCommon::EndClock(16);
            break;
        }
        case kFigureFormula:
            rows->SetAsString(c.column, row, GetJTFormula(results.GetValue(c.name)));
            QVCommon::EndClock(17);
            QVCommon::EndClock(15);
            break;
        case kConstant: rows->SetAsString(c.column, row, c.name); break;
        case kIndex0:
            rows->SetAsString(c.column, row,
                              scriptIndexed ? results.GetValue(c.name) : IntToCString(GetNextRowIndex(name)));
            break;
        case kIndex1:
        case kIndex2: rows->SetAsString(c.column, row, scriptIndexed ? results.GetValue(c.name) : CString(L"0")); break;
        case kErrorType: rows->SetAsString(c.column, row, GetErrorType(results)); break;
        case kFloor: rows->SetAsInteger(c.column, row, m_nFloorId); break;
        case kFloorCount: rows->SetAsInteger(c.column, row, m_nFloorCount); break;
        }
    }
    if (m_pDataAccess) m_pDataAccess->OnResultRow(row, m_nFloorId);
    // The graphic method may have added copies of the row for further entities.
    const int last = rows->GetRowCount();
    if (last > row) m_rowCopies[row] = last;
}

CString CXDF_Biz::GetOrderedName(const CString& name) const
{
    for (int i = 0, n = static_cast<int>(m_rowNames.GetSize()); i < n; ++i) {
        int count = 0, row = 0;
        if (!SplitEntry(m_rowNames.GetAt(i), name, count, row)) continue;
        CString ordered;
        ordered.Format(L"%s%d", name, AddSaturated(count, 1));
        return ordered;
    }
    return name;
}

CString CXDF_Biz::SetIndexedName(const CString& name, int row)
{
    CString entry;
    for (int i = 0, n = static_cast<int>(m_rowNames.GetSize()); i < n; ++i) {
        int count = 0, first = 0;
        if (!SplitEntry(m_rowNames.GetAt(i), name, count, first)) continue;
        if (count == 1 && m_pResultDataSet && first >= 1 && first <= m_pResultDataSet->GetRowCount()) {
            const CString numbered = name + L"1";
            m_pResultDataSet->SetAsString(L"GJLB", first, numbered);
            const auto copies = m_rowCopies.find(first);
            if (copies != m_rowCopies.end())
                for (int r = first + 1; r <= copies->second && r <= m_pResultDataSet->GetRowCount(); ++r)
                    m_pResultDataSet->SetAsString(L"GJLB", r, numbered);
        }
        entry.Format(L"%s|%d|%d", name, AddSaturated(count, 1), row);
        m_rowNames.SetAt(i, entry);
        return entry;
    }
    entry.Format(L"%s|%d|%d", name, 1, row);
    m_rowNames.Add(entry);
    return entry;
}

int CXDF_Biz::GetNextRowIndex(const CString& name)
{
    for (int i = 0, n = static_cast<int>(m_outputOrder.GetSize()); i < n; ++i) {
        int index = 0, unused = 0;
        if (!SplitEntry(m_outputOrder.GetAt(i), name, index, unused)) continue;
        const int next = AddSaturated(index, 1);
        CString entry;
        entry.Format(L"%s|%d", name, next);
        m_outputOrder.SetAt(i, entry);
        return next;
    }
    return AddRowIndexEntry(name);
}

int CXDF_Biz::AddRowIndexEntry(const CString& name)
{
    const long long wide = static_cast<long long>(m_outputOrder.GetSize()) * 1000 + 1001;
    const int index = wide > INT_MAX ? INT_MAX : static_cast<int>(wide);
    for (int i = 0, n = static_cast<int>(m_outputOrder.GetSize()); i < n; ++i) {
        int unusedIndex = 0, unused = 0;
        if (SplitEntry(m_outputOrder.GetAt(i), name, unusedIndex, unused)) {
            m_outputOrder.RemoveAt(i);
            break;
        }
    }
    CString entry;
    entry.Format(L"%s|%d", name, index);
    m_outputOrder.Add(entry);
    return index;
}

void CXDF_Biz::AddOutputOrder(const CString& name)
{
    const long long wide = (static_cast<long long>(m_outputOrder.GetSize()) + 1) * 1000;
    CString entry;
    entry.Format(L"%s|%d", name, wide > INT_MAX ? INT_MAX : static_cast<int>(wide));
    m_outputOrder.Add(entry);
}

void CXDF_Biz::BuildIndexParms(int kind, int seq)
{
    AddIndexParms(m_parms, m_pDataAccess ? m_pDataAccess->GetFloorId() : 0, kind, seq);
}

void CXDF_Biz::AddIndexParms(CParms& parms, int floorId, int kind, int seq)
{
    const long long index0 = (static_cast<long long>(floorId) + 1) * 10000 + static_cast<long long>(kind) * 100 + seq;
    parms.Add(L"INDEX1", kind, L"钢筋类别索引", 1);
    parms.Add(L"INDEX2", AddSaturated(floorId, 1), L"跨号/层号索引", 1);
    parms.Add(L"INDEX0", index0 > INT_MAX ? INT_MAX : index0 < INT_MIN ? INT_MIN : static_cast<int>(index0), L"序号", 1);
}

int CXDF_Biz::TakeStirrupSequence(bool postCast)
{
    int& counter = postCast ? m_postCastSequence : m_stirrupSequence;
    const int value = counter;
    if (counter < INT_MAX) ++counter;
    return value;
}
