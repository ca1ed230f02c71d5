// The vertical bars of a wall span, chosen by their top and bottom node, with
// one or two laps, and the dowels where the wall starts on a foundation or
// above a section change.
#include "wall/CJLQ_1Analyse.h"

#include "common/CheckedInt.h"
#include "common/FirstMatch.h"
#include "frame/CFieldCheck.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/CGetTZSheet.h"
#include "wall/CBizContext_JLQ.h"

namespace {

// When a rule's span has bars at all.
enum LengthTest { AnyLength, LengthPositive, LengthAboveLapPosition };
enum Dowels { NoDowels, FoundationDowels, SectionChangeDowels };

struct OneLapRule
{
    const wchar_t* top;
    const wchar_t* bottom;
    LengthTest test;
    const wchar_t* script; // in "剪力墙\竖向钢筋\", without ".js"
    Dowels dowels;
};

const OneLapRule kOneLapRules[] = {
    {L"1", L"2", AnyLength, L"上中下基", FoundationDowels},
    {L"1", L"1", AnyLength, L"上中下中", NoDowels},
    {L"1", L"4", AnyLength, L"上中下中", SectionChangeDowels},
    {L"1", L"0", AnyLength, L"上中下无", NoDowels},
    {L"0", L"1", AnyLength, L"上顶下中", NoDowels},
    {L"0", L"3", AnyLength, L"上顶下洞", NoDowels},
    {L"1", L"3", AnyLength, L"上中下洞", NoDowels},
    {L"3", L"3", LengthPositive, L"上洞下洞", NoDowels},
    {L"3", L"2", LengthAboveLapPosition, L"上洞下基", FoundationDowels},
    {L"3", L"1", LengthAboveLapPosition, L"上洞下中", NoDowels},
    {L"0", L"0", AnyLength, L"上无下无", NoDowels},
    {L"0", L"2", AnyLength, L"上无下基", FoundationDowels},
    {L"4", L"1", AnyLength, L"上变下中", NoDowels},
    {L"4", L"0", AnyLength, L"上变下无", NoDowels},
    {L"4", L"2", AnyLength, L"上变下基", FoundationDowels},
    {L"0", L"4", AnyLength, L"上顶下中", SectionChangeDowels},
    {L"3", L"4", AnyLength, L"上洞下中", SectionChangeDowels},
    {L"4", L"4", AnyLength, L"上变下中", SectionChangeDowels},
    {L"3", L"0", AnyLength, L"上洞下无", NoDowels},
    {L"4", L"3", AnyLength, L"上变下洞", NoDowels},
};

struct TwoLapRule
{
    const wchar_t* top;
    const wchar_t* bottom;
    LengthTest test;
    const wchar_t* script;
    bool gate;      // each run only when "Ln" is not 0
    Dowels dowels;
    bool singleRun; // no second lap: one run of all the bars
    bool threshold; // second lap only when the span is long enough for it
};

const TwoLapRule kTwoLapRules[] = {
    {L"1", L"2", AnyLength, L"上中下基", true, FoundationDowels, false, false},
    {L"1", L"1", AnyLength, L"上中下中", false, NoDowels, false, false},
    {L"1", L"4", AnyLength, L"上中下中", true, SectionChangeDowels, false, false},
    {L"1", L"0", AnyLength, L"上中下无", false, NoDowels, false, false},
    {L"0", L"1", AnyLength, L"上顶下中", false, NoDowels, false, false},
    {L"0", L"3", AnyLength, L"上顶下洞", false, NoDowels, true, false},
    {L"1", L"3", AnyLength, L"上中下洞", false, NoDowels, false, false},
    {L"3", L"3", LengthPositive, L"上洞下洞", false, NoDowels, false, false},
    {L"3", L"2", LengthAboveLapPosition, L"上洞下基", true, FoundationDowels, false, true},
    {L"3", L"1", LengthAboveLapPosition, L"上洞下中", false, NoDowels, false, true},
    {L"0", L"0", AnyLength, L"上无下无", false, NoDowels, true, false},
    {L"0", L"2", AnyLength, L"上无下基", true, FoundationDowels, false, false},
    {L"4", L"1", AnyLength, L"上变下中", false, NoDowels, false, false},
    {L"4", L"0", AnyLength, L"上变下无", false, NoDowels, false, false},
    {L"4", L"2", AnyLength, L"上变下基", false, NoDowels, false, false},
    {L"4", L"3", AnyLength, L"上变下洞", false, NoDowels, false, false},
    {L"0", L"4", AnyLength, L"上无下中", true, SectionChangeDowels, false, false},
    {L"3", L"4", LengthAboveLapPosition, L"上洞下中", true, SectionChangeDowels, false, true},
    {L"4", L"4", AnyLength, L"上变下中", true, SectionChangeDowels, false, false},
    {L"3", L"0", AnyLength, L"上洞下无", false, NoDowels, true, false},
};

// The dowels of the two kinds: the setting that turns them on, their category, name and scripts.
struct DowelKind
{
    const wchar_t* setting;
    const wchar_t* on;
    const wchar_t* category;
    const wchar_t* name;
    const wchar_t* script;
    const wchar_t* secondScript;
};

const DowelKind kDowelKinds[] = {
    {},
    {L"S_dcqjs", L"2", L"8", L"基础插筋", L"剪力墙\\竖向钢筋\\基础插筋.js", L"剪力墙\\竖向钢筋\\二次搭接基础插筋.js"},
    {L"pjlx", L"1", L"9", L"楼层插筋", L"剪力墙\\竖向钢筋\\变截面插筋.js", L"剪力墙\\竖向钢筋\\二次搭接变截面插筋.js"},
};

CString ScriptKey(const wchar_t* name)
{
    return CString(L"剪力墙\\竖向钢筋\\") + name + L".js";
}

int LnOf(CParms& parms)
{
    // Its whole part, told as every integer of a value is (a fraction dropped
    // is one decided with otherwise than handed on), held to the int range.
    const CString ln = parms.GetValue(L"Ln");
    const double number = numbertext::Number(ln, L"Ln");
    numbertext::IntegerOfNumber(number, ln.GetString(), L"Ln");
    return tavrin::CheckedInt(number);
}

// Whether the span has bars under the rule's length test.
bool HasLength(LengthTest test, int length, CParms& parms)
{
    switch (test) {
    case LengthPositive: return length > 0;
    case LengthAboveLapPosition: return length > numbertext::Integer(parms.GetValue(L"xlbgd"), L"xlbgd");
    default: return true;
    }
}

// The rule of a span's top ("YZZLX") and bottom ("ZZZLX") node. A pair no
// rule covers loses the span's bars: each node no rule names is reported.
template <typename Rule, size_t N>
const Rule* FindRule(const Rule (&rules)[N], CBizContext_JLQ* context, int span)
{
    const CString top = context->GetValue(span, L"YZZLX"), bottom = context->GetValue(span, L"ZZZLX");
    // A node "5" has no vertical bars.
    if (top == L"5" || bottom == L"5") return nullptr;
    const Rule* rule = tavrin::FirstMatch(rules, [&](const Rule& r) { return top == r.top && bottom == r.bottom; });
    if (rule) return rule;
    if (!tavrin::FirstMatch(rules, [&](const Rule& r) { return top == r.top; }))
        CFieldCheck::ReportNoRule(CFieldCheck::kInput, span + 1, L"YZZLX", top);
    if (!tavrin::FirstMatch(rules, [&](const Rule& r) { return bottom == r.bottom; }))
        CFieldCheck::ReportNoRule(CFieldCheck::kInput, span + 1, L"ZZZLX", bottom);
    return nullptr;
}

} // namespace

CString CJLQ_1Analyse::SecondLapKey(const CString& key)
{
    const int dot = key.GetLength() - 3;
    if (dot < 0 || key.Mid(dot) != L".js") return key + L"二次搭接";
    return key.Left(dot) + L"二次搭接.js";
}

int CJLQ_1Analyse::CalcVertical(CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script)
{
    CParms parms;
    cell->BuildCellParms(context, parms);
    AddIndexParms(parms, context, cell);
    if (parms.GetValue(L"SJDJSZ") == L"1")
        CalcVerticalTwoLap(parms, context, cell, script);
    else
        CalcVerticalOneLap(parms, context, cell, script);
    return 1;
}

int CJLQ_1Analyse::CalcVerticalOneLap(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script)
{
    const int span = cell->m_nSpan;
    const OneLapRule* rule = FindRule(kOneLapRules, context, span);
    if (!rule) return 0;
    if (!HasLength(rule->test, context->GetInteger(span, L"LENGTH"), parms)) return 0;
    script = ScriptKey(rule->script);
    if (rule->dowels == FoundationDowels)
        PrepareFoundationDowel(parms, context, script, cell);
    else if (rule->dowels == SectionChangeDowels)
        PrepareSectionChangeDowel(parms, context, script, cell);
    context->ImpMacro(script, parms);
    return 1;
}

int CJLQ_1Analyse::SwitchToDowel(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell,
                                 int kind, bool mainBars)
{
    const DowelKind& d = kDowelKinds[kind];
    if (parms.GetValue(d.setting) != d.on) return 1;
    if (mainBars) context->ImpMacro(script, parms);
    script = d.script;
    parms.Add(L"gjlb", d.category, L"钢筋类别", 1);
    AddIndexParms(parms, context, cell);
    parms.SetValue(L"GJLB", FloorName(context) + L"." + d.name);
    return 1;
}

int CJLQ_1Analyse::PrepareFoundationDowel(CParms& parms, CBizContext_JLQ* context, CString& script,
                                          CJLQ_MatrixCell* cell)
{
    // A span without length has dowels but no bars of its own.
    return SwitchToDowel(parms, context, script, cell, FoundationDowels, LnOf(parms) != 0);
}

int CJLQ_1Analyse::PrepareSectionChangeDowel(CParms& parms, CBizContext_JLQ* context, CString& script,
                                             CJLQ_MatrixCell* cell)
{
    return SwitchToDowel(parms, context, script, cell, SectionChangeDowels, true);
}

int CJLQ_1Analyse::CalcVerticalTwoLap(CParms& parms, CBizContext_JLQ* context, CJLQ_MatrixCell* cell, CString& script)
{
    const int span = cell->m_nSpan;
    const TwoLapRule* rule = FindRule(kTwoLapRules, context, span);
    const int length = context->GetInteger(span, L"LENGTH");
    if (!rule || !HasLength(rule->test, length, parms)) return 0;
    script = ScriptKey(rule->script);
    if (rule->singleRun) {
        // No second lap: the run takes all the bars back.
        parms.SetValue(L"GJSL", parms.GetValue(L"GJSL") + L"*2");
        context->ImpMacro(script, parms);
        return 1;
    }
    const CString name = parms.GetValue(L"GJLB");
    const bool runs = !rule->gate || LnOf(parms) != 0;
    if (runs) context->ImpMacro(script, parms);
    if (rule->threshold) {
        const int lapCount = numbertext::Integer(parms.GetValue(L"SJDJ"), L"SJDJ");
        long long threshold = static_cast<long long>(numbertext::Integer(parms.GetValue(L"xlbgd"), L"xlbgd")) +
                              numbertext::Integer(parms.GetValue(L"jccd"), L"jccd");
        // The lap length is a formula ("10*d"), compared by the integer it
        // begins with (10), as this threshold has always been worked out.
        if (lapCount >= 1 && lapCount <= 3)
            threshold += numbertext::CodeInteger(CGetTZSheet::GetDJZ(parms), numbertext::CodeForm::LapLength, L"DJZ");
        if (!(length > threshold)) return 0;
    }
    parms.SetValue(L"GJLB", name);
    script = SecondLapKey(script);
    if (runs) context->ImpMacro(script, parms);
    if (rule->dowels == FoundationDowels)
        CalcFoundationDowels(parms, context, script, cell);
    else if (rule->dowels == SectionChangeDowels)
        CalcSectionChangeDowels(parms, context, script, cell);
    return 1;
}

int CJLQ_1Analyse::RunBothDowels(CParms& parms, CBizContext_JLQ* context, CString& script, CJLQ_MatrixCell* cell,
                                 int kind)
{
    const DowelKind& d = kDowelKinds[kind];
    if (parms.GetValue(d.setting) != d.on) return 1;
    SwitchToDowel(parms, context, script, cell, kind, false);
    const CString name = parms.GetValue(L"GJLB");
    context->ImpMacro(script, parms);
    parms.SetValue(L"GJLB", name);
    script = d.secondScript;
    context->ImpMacro(script, parms);
    return 1;
}

int CJLQ_1Analyse::CalcFoundationDowels(CParms& parms, CBizContext_JLQ* context, CString& script,
                                        CJLQ_MatrixCell* cell)
{
    return RunBothDowels(parms, context, script, cell, FoundationDowels);
}

int CJLQ_1Analyse::CalcSectionChangeDowels(CParms& parms, CBizContext_JLQ* context, CString& script,
                                           CJLQ_MatrixCell* cell)
{
    return RunBothDowels(parms, context, script, cell, SectionChangeDowels);
}
