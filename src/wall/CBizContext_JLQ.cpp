#include "wall/CBizContext_JLQ.h"

#include "common/FirstMatch.h"
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "macro/CMacroImpManager.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CVectorParmsTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"
#include "wall/WallText.h"

namespace {

// A setting's code list and the value or option it gives.
struct CodeValue
{
    int codes[3];
    const wchar_t* value;
};

bool Listed(const CodeValue& cv, int code)
{
    return cv.value && (cv.codes[0] == code || cv.codes[1] == code || cv.codes[2] == code);
}

// The bar rules: the setting's own table decides, else its code.
struct BarRule
{
    const wchar_t* setting;
    const wchar_t* parm;
    const wchar_t* caption;
    CodeValue byCode[2];
    const wchar_t* anyCode; // the value whatever the code, when not null
};

const BarRule kBarRules[] = {
    {L"sxjydsz", L"wzcd", L"弯折长度", {{{30226, 30229, 30232}, L"bw-2*bhc"}, {{30227, 30230, 30233}, L"0"}}, nullptr},
    {L"spjydsz", L"wzcd1", L"弯折长度", {{{30235, 30238, 30241}, L"bw-2*bhc"}, {{30236, 30239, 30242}, L"0"}}, nullptr},
    {L"sjdbmg", L"zjszqdwz", L"顶部锚固", {{{30207, 30209, 30211}, L"MGZ"}, {{0, 0, 0}, nullptr}}, nullptr},
    {L"spjdbsz", L"zdkd", L"指定宽度", {{{30213, 30215, 30217}, L"bw-2*bhc"}, {{0, 0, 0}, nullptr}}, nullptr},
    {L"wcspj", L"wspjwzcd", L"锚固值", {{{0, 0, 0}, nullptr}, {{0, 0, 0}, nullptr}}, L"0"},
};

// The layout settings: their option codes become option numbers.
struct LayoutMap
{
    const wchar_t* setting;
    CodeValue options[2];
    const wchar_t* otherwise;
};

const LayoutMap kLayoutMaps[] = {
    {L"pjlx", {{{30201, 30203, 30205}, L"1"}, {{0, 0, 0}, nullptr}}, L"2"},
    {L"sjdbmg", {{{30207, 30209, 30211}, L"1"}, {{0, 0, 0}, nullptr}}, L"2"},
    {L"spjdbsz", {{{30213, 30215, 30217}, L"1"}, {{0, 0, 0}, nullptr}}, L"2"},
    // Listed codes give "2" here, the reverse of the two settings above.
    {L"wcspj", {{{30219, 30221, 30223}, L"2"}, {{0, 0, 0}, nullptr}}, L"1"},
    {L"sxjydsz", {{{30225, 30228, 30231}, L"1"}, {{30226, 30229, 30232}, L"2"}}, L"3"},
    {L"spjydsz", {{{30234, 30237, 30240}, L"1"}, {{30235, 30238, 30241}, L"2"}}, L"3"},
};

// Support-bar codes whose rows are counted the first way.
const int kSupportCodes[] = {30250, 30350, 30850};

CString FirstRowValue(const CString& xml)
{
    CVectorParmsTable t;
    return walltext::LoadVectorTable(xml, t) > 0 ? t.GetAsString(L"parmvalue", 1) : CString();
}

} // namespace

CBizContext_JLQ::CBizContext_JLQ() = default;
CBizContext_JLQ::~CBizContext_JLQ() = default;

void CBizContext_JLQ::Init()
{
    CBizContext::Init();
    InitWall();
    ReadFloorCount();
}

void CBizContext_JLQ::CopyCommonSettings(CParms* parms)
{
    if (parms) tavrin::AddCommonSettings(*parms);
}

void CBizContext_JLQ::InitWall()
{
    m_wallParms.RemoveAll();
    BuildResultParms(m_wallParms);
    m_wallParms.Add(L"MGZ", L"0", L"锚固值", 2);
    m_wallParms.Add(L"ComType", m_nComType, L"构件编码类型", 2);
    CopyCommonSettings(&m_wallParms);
    if (CParms* component = GetParms()) m_wallParms.Append(*component);

    if (CParm* lap = m_wallParms.GetParm(L"xlbgd")) {
        CStringArray items;
        QVCommon::Split(lap->GetParmValue(), L";", items);
        CStringArray kept;
        for (int i = 0, n = static_cast<int>(items.GetSize()); i < n; ++i) {
            const CString& item = items.GetAt(i);
            const int dollar = item.Find(L'$');
            kept.Add(dollar < 0 ? CString(L"0") : item.Mid(dollar + 1));
        }
        const int pick = numbertext::Integer(m_wallParms.GetValue(L"SJDJ"), L"SJDJ") == 1 ? 0 : 1;
        // A list shorter than the lap count asks for gives "0", as an item without "$" does.
        lap->SetParmValue(pick < kept.GetSize() ? kept.GetAt(pick) : CString(L"0"));
        lap->SetType(2);
    }
    m_wallParms.Add(L"qmj", m_wallParms.GetValue(L"QMJ"), L"墙面积", 2);
    PrepareBarRules();
    MapLayoutCodes();
    SetRuleParms(m_wallParms);
    static const wchar_t* const kFormulaSettings[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6",
                                                      L"DJ1", L"DJ2", L"DJ3", L"DJ4", L"DJ5", L"DJ6"};
    for (const wchar_t* name : kFormulaSettings)
        if (CParm* p = m_wallParms.GetParm(name)) p->SetType(1);
}

void CBizContext_JLQ::PrepareBarRules()
{
    for (const BarRule& rule : kBarRules) {
        const CParm* setting = m_wallParms.GetParm(rule.setting);
        if (!setting) continue;
        CString value = FirstRowValue(setting->GetInvalidMsg());
        if (value.IsEmpty()) {
            const int code = numbertext::Integer(setting->GetParmValue(), rule.setting);
            const CodeValue* hit = tavrin::FirstMatch(rule.byCode, [&](const CodeValue& cv) { return Listed(cv, code); });
            // An unlisted code gives no value of its own (a script reads it as 0).
            value = rule.anyCode ? CString(rule.anyCode) : hit ? CString(hit->value) : CString();
        }
        m_wallParms.Add(rule.parm, value, rule.caption, 2);
    }

    const CParm* support = m_wallParms.GetParm(L"CJGFJS");
    if (!support) return;
    const CString text = support->GetInvalidMsg();
    const int bar = text.Find(L'|');
    CString xml = text;
    if (bar >= 0) {
        const int code = numbertext::Integer(text.Left(bar), L"CJGFJS");
        const bool listed = tavrin::FirstMatch(kSupportCodes, [&](int c) { return c == code; }) != nullptr;
        m_wallParms.Add(L"CJGFJS1", listed ? L"1" : L"2", CString(), 2);
        xml = text.Mid(bar + 1);
    }
    CVectorParmsTable rows;
    const int n = walltext::LoadVectorTable(xml, rows);
    if (n == 1 || n == 3)
        for (int r = 1; r <= n; ++r)
            m_wallParms.Add(rows.GetAsString(L"parmname", r), rows.GetAsString(L"parmvalue", r), CString(), 2);

    if (CParm* cj = m_wallParms.GetParm(L"CJ")) {
        cj->SetType(1);
        // The support bars become one more span of category 6.
        if (NDataModelDataSet* input = GetInputDataSet()) {
            const int row = input->InsertRow(0);
            input->SetAsString(L"GJXX", row, cj->GetParmValue());
            input->SetAsString(L"GJLB", row, L"6");
        }
    }
}

void CBizContext_JLQ::MapLayoutCodes()
{
    for (const LayoutMap& map : kLayoutMaps) {
        CParm* setting = m_wallParms.GetParm(map.setting);
        if (!setting) continue;
        const int code = numbertext::Integer(setting->GetParmValue(), map.setting);
        const CodeValue* hit = tavrin::FirstMatch(map.options, [&](const CodeValue& cv) { return Listed(cv, code); });
        setting->SetParmValue(hit ? hit->value : map.otherwise);
    }
}

int CBizContext_JLQ::ReadFloorCount()
{
    return tavrin::ReadFloorCount(m_pDataAccess, m_floorId, m_floorCount);
}

int CBizContext_JLQ::GetMGZ(const float* diameter, CString grade)
{
    CParms* component = GetParms();
    return component ? tavrin::AnchorageValue(*component, diameter, grade) : -1;
}

CString CBizContext_JLQ::LookupLapForm(CString diameter)
{
    return tavrin::LookupLapForm(GetLapFormTable(), diameter, m_lapForms);
}

CString CBizContext_JLQ::GetOrderedName(CString name)
{
    const int count = tavrin::RowNameCount(m_gjlbNames, name);
    if (count == 0) return name;
    CString numbered;
    numbered.Format(L"%s%d", name, count + 1);
    return numbered;
}

CString CBizContext_JLQ::GetIndexedName(CString name, int row)
{
    // The graphic method copies each row once per further entity right after
    // it: the copies of the first row take the number with it.
    const bool copies = m_pDataAccess && m_pDataAccess->GetCalMode() == 2;
    const int count = tavrin::MakeRowName(m_gjlbNames, GetResultDataSet(), name, row, copies);
    CString numbered;
    numbered.Format(L"%s%d", name, count);
    return numbered;
}

int CBizContext_JLQ::ImpMacro(const CString& scripts, CParms& parms)
{
    const CString name = parms.GetValue(L"GJLB");
    CString text = LoadMacroScripts(scripts, L"图形法钢筋");
    const CString logName = L"图形法钢筋\\" + scripts;
    CParms outputs;
    BuildResultParms(outputs);

    const CString d = parms.GetValue(L"d");
    CFieldCheck::AddUnitWeight(m_pDataAccess, parms);
    const bool vertical = name.Find(L"竖向") >= 0 || name.Find(L"插筋") >= 0;
    const CString lapForm = vertical ? parms.GetValue(L"SJDJ") : LookupLapForm(d);
    // The lap form is the whole number the engine decides with: "1.0" and
    // "1" are one form, and a fraction is dropped for the rules and the row alike.
    if (CParm* form = parms.GetParm(L"DJXS"))
        if (QVCommon::IsNumeric(lapForm))
            form->SetParmValue(IntToCString(numbertext::Integer(lapForm, vertical ? L"SJDJ" : L"DJXS")));
    if (CParm* dj = parms.GetParm(L"DJ")) dj->SetParmValue(CGetTZSheet::GetDJZ(parms));
    if (CParm* p = parms.GetParm(L"bdjmcd")) {
        CString value = p->GetParmValue();
        qvcommon::ReplaceWholeName(value, L"Ln", L"bzjc");
        p->SetParmValue(value);
    }
    SubstituteParmExpressions(text, parms);
    parms.SetValue(L"GJLB", GetOrderedName(name));

    if (!RunScriptLogged(text, logName, parms, outputs)) return 0;
    // Every row stays, marked by its "errortype" when a figure is not positive.
    const int row = WriteResultRow(parms, outputs, m_floorId, m_floorCount, 1);
    if (row > 0) GetIndexedName(name, row);
    return 1;
}
