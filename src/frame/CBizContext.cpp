#include "frame/CBizContext.h"
#include "frame/ContextHelpers.h"

#include <string>
#include <vector>

#include "frame/CBizDataAccess.h"
#include "common/ModuleHandle.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/qvcommon.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/TextMemo.h"
#include "platform/mfc/CStringArray.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CAccessGJSetupTable.h"
#include "platform/steel/CComParmsSet_ParmName.h"
#include "platform/table/NDbDataSet.h"
#include "tavrin/CLogFileContent.h"
#include "tavrin/QVCommon.h"

namespace {
const CString kZero = L"0";

// A line of the script-run log. The path is only worked out while the logs are
// on: this runs for every rule script.
void AppendMacroLog(const CString& line)
{
    if (CLogFileContent::Instance()->GetCalsripValue() != L"1") return;
    QVCommon::AppendFileContent(tavrin::SysDataFile(L"\\macrolist.log"), line);
}
} // namespace

CBizContext::CBizContext()
    : m_pWorkDataSet(new NDataModelDataSet), m_pDiagramParms(new NDbDataSet)
{
    m_pDiagramParms->AddField(L"parmName", 1, 200);
    m_pDiagramParms->AddField(L"ParmValue", 1, 200);
}

CBizContext::~CBizContext()
{
    delete m_pDiagramParms;
    delete m_pWorkDataSet;
}

int CBizContext::Attach(CBizDataAccess* dataAccess)
{
    m_pDataAccess = dataAccess;
    m_nComType = dataAccess ? dataAccess->GetComType() : 0;
    return m_nComType;
}

int CBizContext::GetRowCount()
{
    NDataModelDataSet* input = GetInputDataSet();
    return input ? input->GetRowCount() : 0;
}

CString CBizContext::GetValue(int row, const CString& field)
{
    NDataModelDataSet* input = GetInputDataSet();
    if (!input || row < 0 || row >= input->GetRowCount()) return kZero;
    const int col = input->GetColNum(field);
    if (col == -1) return kZero;
    return input->GetAsString(col, row + 1);
}

int CBizContext::GetInteger(int row, const wchar_t* field)
{
    // The row as the component keeps it, however a filter numbers the rows.
    NDataModelDataSet* input = GetInputDataSet();
    return numbertext::IntegerAt(GetValue(row, field), field, input ? input->StoredRowOf(row + 1) : 0);
}

void CBizContext::Init()
{
    ReadRuleSettings();
    BuildLapFormTable(nullptr);
}

NDataModelDataSet* CBizContext::GetInputDataSet()
{
    return m_pDataAccess ? m_pDataAccess->GetInputDataSet() : nullptr;
}

NDataModelDataSet* CBizContext::GetResultDataSet()
{
    return m_pDataAccess ? m_pDataAccess->GetResultDataSet() : nullptr;
}

CParms* CBizContext::GetParms(const int* /*row*/)
{
    return m_pDataAccess ? m_pDataAccess->GetParms() : nullptr;
}

CBizDataAccess* CBizContext::GetDataAccess()
{
    return m_pDataAccess;
}

void CBizContext::BuildResultParms(CParms& out)
{
    AddResultOutputs(out);
}

void CBizContext::AddResultOutputs(CParms& out)
{
    struct Row { const wchar_t* name; const wchar_t* value; const wchar_t* caption; int type; };
    // The outputs a rule script assigns; the macro engine reads them back in this order.
    static const Row kRows[] = {
        {L"GJLB", L"", L"钢筋类别", 1},
        {L"JB", L"", L"钢筋级别", 1},
        {L"d", L"", L"钢筋直径", 2},
        {L"GJSL", L"", L"钢筋根数", 2},
        {L"GJJT", L"", L"简图", 2},
        {L"expression", L"", L"计算公式", 1},
        {L"jtgs", L"0", L"接头个数", 2},
        {L"jtgs1", L"0", L"接头个数", 2},
        {L"DJ", L"0", L"搭接", 1},
        {L"cd", L"", L"长度", 2},
        {L"GJ_weight", L"", L"总重量", 2},
        {L"gsms", L"", L"公式描述", 1},
        {L"CDEXPRESSION", L"", L"长度公式描述", 1},
        {L"gjth", L"", L"图号", 2},
        {L"GJ_LENGTH", L"", L"总长度", 2},
        {L"countExpression", L"", L"根数公式", 1},
        {L"g_DWeight", L"", L"单重", 2},
        {L"wg", L"0", L"弯勾", 1},
        {L"INDEX0", L"0", L"序号0", 2},
        {L"INDEX1", L"0", L"序号1", 2},
        {L"INDEX2", L"0", L"序号2", 2},
    };
    // Built once: the copies share the texts of these parameters.
    static const CParms outputs = [] {
        CParms list;
        for (const Row& r : kRows) list.Add(CString(r.name), CString(r.value), CString(r.caption), r.type);
        return list;
    }();
    for (const CParm* p : outputs) out.Add(*p);
}

CString CBizContext::BuildLapFormTable(const int* row)
{
    CString value;
    if (CParms* parms = GetParms(row)) value = parms->GetValue(CComParmsSet_ParmName::DJXS);
    int floorId = 0;
    if (row)
        floorId = GetInteger(*row, L"floorId");
    else if (m_pDataAccess)
        floorId = m_pDataAccess->GetFloorId();
    m_strLapFormTable = tavrin::LapFormTable(value, floorId, m_nComType);
    return m_strLapFormTable;
}

int CBizContext::GetRowXh(int row)
{
    return GetInteger(row, L"xh");
}

void CBizContext::SetRuleParms(CParms& parms)
{
    if (CParm* p = parms.GetParm(L"GJJSGZ")) p->SetParmValue(m_GJJSGZ);
    parms.SetValue(L"GJWG", m_GJWG);
    parms.SetValue(L"ZJWG", m_ZJWG);
    if (CParm* p = parms.GetParm(L"GJ_rule")) p->SetParmValue(m_GJ_rule);
}

int CBizContext::GetWorkInt(int row, const CString& field)
{
    if (row < 0 || row >= m_pWorkDataSet->GetRowCount()) return 0;
    return m_pWorkDataSet->GetAsInteger(field, row + 1);
}

void CBizContext::SetWorkInt(int row, const CString& field, int value)
{
    if (row < 0 || row >= m_pWorkDataSet->GetRowCount()) return;
    m_pWorkDataSet->SetAsInteger(field, row + 1, value);
}

void CBizContext::BuildIndexParms(int index, int kind, int sequence, CParms& parms)
{
    parms.Add(L"INDEX1", kind, L"钢筋类别索引", 1);
    parms.Add(L"INDEX2", index + 1, L"跨号/层号索引", 1);
    parms.Add(L"INDEX0", (index + 1) * 10000 + kind * 100 + sequence, L"序号", 1);
}

NDataModelDataSet* CBizContext::GetSetupDataSet()
{
    if (!m_pSetupDataSet) m_pSetupDataSet = CBizDataAccess::GetGJSetupDataSet();
    return m_pSetupDataSet;
}

int CBizContext::GetCombinedType(int count)
{
    CString type, where;
    if (!CAccessGJSetupTable::Find(GetSetupDataSet(), IntToCString(count), type, where)) return 1;
    // A combined type is a code ("2*2", "1*1+1"): its integer is the one it begins with, by design.
    return numbertext::CodeInteger(type.GetString(), numbertext::CodeForm::CombinedType, L"combinedType",
                                   where.GetString());
}

CString CBizContext::GetCombinedType(const CString& count)
{
    CString type, where;
    if (!CAccessGJSetupTable::Find(GetSetupDataSet(), count, type, where)) return L"1*1";
    return numbertext::HoldToForm(type.GetString(), numbertext::CodeForm::CombinedType, L"combinedType",
                                  where.GetString())
               ? type
               : CString();
}

CString CBizContext::GetJTFormula(const CString& diagramId)
{
    return CBizDataAccess::GetFormula_Steeldiagram(numbertext::Integer(diagramId, L"gjth"));
}

CString CBizContext::ConvertFormula(const CString& formula)
{
    CString f = formula;
    if (f.Find(L"Math.") == -1) {
        f.Replace(L"max(", L"Math.max(");
        f.Replace(L"min(", L"Math.min(");
    }
    if (f.Find(L"LaE(La)") != -1) {
        f.Replace(L"LaE(La)", L"MGZ");
    } else {
        qvcommon::ReplaceWholeName(f, L"LaE", L"MGZ");
        qvcommon::ReplaceWholeName(f, L"La", L"MGZ");
    }
    f.Replace(L"%", L"/100.00");
    qvcommon::ReplaceWholeName(f, L"Ln", L"bzjc");
    return f;
}

CString CBizContext::EvalSteeldiagramParms(const CString& diagramId)
{
    CStringArray names;
    std::vector<int> values;
    tavrin::EvalFigureParms(diagramId, names, values, m_nBadDiagram);
    const int n = static_cast<int>(names.GetSize());
    std::wstring key;
    for (int i = 0; i < n; ++i) {
        key += names.GetAt(i).str();
        key += L'\x1f';
        key += IntToCString(values[static_cast<size_t>(i)]).str();
        key += L'\x1e';
    }
    // The text is a function of the names and values alone, and a building's
    // rows repeat a few hundred figures with a few values each.
    static tavrin::TextMemo<CString> made;
    return made.Get(std::move(key), [&] {
        m_pDiagramParms->Reset();
        for (int i = 0; i < n; ++i) {
            const int row = m_pDiagramParms->InsertRow(0);
            m_pDiagramParms->SetAsString(L"parmName", row, names.GetAt(i));
            m_pDiagramParms->SetAsString(L"ParmValue", row, IntToCString(values[static_cast<size_t>(i)]));
        }
        m_pDiagramParms->ResetSortFields();
        m_pDiagramParms->AddSortField(L"parmName", 1);
        m_pDiagramParms->AddSortField(L"parmvalue", 1);
        m_pDiagramParms->Sort();
        CString xml;
        m_pDiagramParms->SaveDataSetXMLBuf(xml);
        return xml;
    });
}

int CBizContext::SubstituteParmExpressions(CString& script, CParms& in)
{
    if (in.GetParm(L"cd")) in.MoveParmToLast(L"cd");
    return tavrin::SubstituteParmMarkers(script, in);
}

void CBizContext::ReadRuleSettings()
{
    CParms* parms = m_pDataAccess ? m_pDataAccess->GetParms() : nullptr;
    const CString gjjsgz = parms ? parms->GetValue(L"GJJSGZ") : CString();
    const CString gjRule = parms ? parms->GetValue(L"GJ_rule") : CString();
    m_GJJSGZ = numbertext::Integer(gjjsgz, L"GJJSGZ");
    m_GJ_rule = numbertext::Integer(gjRule, L"GJ_rule");
    m_GJWG = parms ? parms->GetValue(L"GJWG") : CString();
    m_ZJWG = parms ? parms->GetValue(L"ZJWG") : CString();
}

int CBizContext::RunScriptAndWriteRow(const CString& scriptText, const CString& logName, CParms& in, int floorId,
                                      int floorAmount, int keepNonPositive, const CString& jtParms,
                                      const CString& jtFormula)
{
    CParms out;
    BuildResultParms(out);
    if (!RunScriptLogged(scriptText, logName, in, out)) return 0;
    return WriteResultRow(in, out, floorId, floorAmount, keepNonPositive, jtParms, jtFormula) > 0 ? 1 : 0;
}

int CBizContext::RunScriptLogged(const CString& scriptText, const CString& logName, CParms& in, CParms& out,
                                 const wchar_t* failOpen)
{
    CMacroImpManager* engine = CMacroImpManager::Instance();
    if (!engine->ExecuteScript(scriptText, in, out, 1)) {
        AppendMacroLog(logName + failOpen + engine->GetLastErrorInfo() + L")" + L"\r\n");
        return 0;
    }
    AppendMacroLog(logName + L":" + in.GetValue(L"GJLB") + L"\r\n");
    return 1;
}

const int* CBizContext::ResultColumnsOf(const NDataModelDataSet& result)
{
    static const wchar_t* const kNames[RcCount] = {
        L"GJLB", L"GJJB", L"ZJ", L"GS", L"JSGS", L"JTGS", L"DJ", L"CD", L"ZZ", L"GSMS", L"TH", L"JT", L"JTParms",
        L"JTFormula", L"WG", L"GJLX", L"TQD", L"INDEX0", L"INDEX1", L"INDEX2", L"resulttype", L"DJXS", L"errortype",
        L"cc", L"ccAmount",
    };
    if (m_resultColumns.stamp != result.GetFieldsStamp()) {
        for (int i = 0; i < RcCount; ++i) m_resultColumns.col[i] = result.GetColNum(kNames[i]);
        m_resultColumns.stamp = result.GetFieldsStamp();
    }
    return m_resultColumns.col;
}

int CBizContext::WriteResultRow(CParms& in, CParms& out, int floorId, int floorAmount, int keepNonPositive,
                                const CString& jtParms, const CString& jtFormula)
{
    NDataModelDataSet* result = GetResultDataSet();
    if (!result) return 0;
    const int row = result->InsertRow(0);
    const int* const cols = ResultColumnsOf(*result);
    auto put = [&](ResultColumn column, const CString& value) { result->SetAsString(cols[column], row, value); };
    // A bar without a positive count or length is no bar, unless asked to keep
    // it; in the whole-number mode a count or length below 1 is none either.
    auto dropped = [&](const CString& value, const wchar_t* what) {
        if (keepNonPositive == RowKeepAll) return false;
        const double v = numbertext::Number(value, what);
        const bool none = keepNonPositive == RowDropBelowOne ? !(v >= 1) : v <= 0;
        if (!none) return false;
        result->DeleteRow(row);
        return true;
    };

    // The run's outputs the row reads, found in one walk of the list.
    enum { OGJLB, OJB, Od, OGJSL, Oexpression, Ojtgs, ODJ, Ocd, OGJ_weight, Ogsms, Ogjth, Owg, OINDEX0, OINDEX1,
           OINDEX2, OCount };
    static const tavrin::ParmNameGroup outputs = {L"GJLB", L"JB", L"d", L"GJSL", L"expression", L"jtgs",
                                                  L"DJ", L"cd", L"GJ_weight", L"gsms", L"gjth", L"wg",
                                                  L"INDEX0", L"INDEX1", L"INDEX2"};
    const CParm* found[OCount];
    outputs.Find(out, found);
    auto value = [&](int i) -> const CString& { return tavrin::ParmNameGroup::ValueAt(found, i); };
    // And the three of the inputs, whose long list is often changed in place
    // just before (a lookup there would remake its name index).
    enum { IGJLX, ITQD, IDJXS, ICount };
    static const tavrin::ParmNameGroup inputs = {L"GJLX", L"TQD", L"DJXS"};
    const CParm* given[ICount];
    inputs.Find(in, given);

    put(RcGJLB, value(OGJLB));
    put(RcGJJB, value(OJB));
    put(RcZJ, value(Od));
    const CString& count = value(OGJSL);
    if (dropped(count, L"GJSL")) return 0;
    CString whole;
    put(RcGS, tavrin::StoredCount(count, whole));
    put(RcJSGS, value(Oexpression));
    put(RcJTGS, value(Ojtgs));
    put(RcDJ, value(ODJ));
    const CString& length = value(Ocd);
    if (dropped(length, L"cd")) return 0;
    put(RcCD, length);
    put(RcZZ, value(OGJ_weight));
    put(RcGSMS, value(Ogsms));
    const CString& figure = value(Ogjth);
    put(RcTH, figure);
    put(RcJT, figure);
    put(RcJTParms, jtParms.IsEmpty() ? EvalSteeldiagramParms(figure) : jtParms);
    put(RcJTFormula, jtFormula.IsEmpty() ? GetJTFormula(figure) : jtFormula);
    put(RcWG, value(Owg));
    put(RcGJLX, tavrin::ParmNameGroup::ValueAt(given, IGJLX));
    put(RcTQD, tavrin::ParmNameGroup::ValueAt(given, ITQD));
    put(RcINDEX0, value(OINDEX0));
    put(RcINDEX1, value(OINDEX1));
    put(RcINDEX2, value(OINDEX2));
    put(RcResultType, L"0");
    put(RcDJXS, tavrin::ParmNameGroup::ValueAt(given, IDJXS));
    put(RcErrorType, tavrin::ErrorTypeOf(m_nBadDiagram, count, value(Od), length, value(OGJ_weight), figure));
    result->SetAsInteger(cols[RcCC], row, floorId);
    result->SetAsInteger(cols[RcCCAmount], row, floorAmount);
    if (m_pDataAccess) m_pDataAccess->OnResultRow(row, floorId);
    return row;
}

CString CBizContext::GetErrorType(CParms& out) const
{
    return tavrin::ErrorTypeOf(m_nBadDiagram, out);
}
