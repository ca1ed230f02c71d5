#include "irregular/IrregularTables.h"

#include "common/FirstMatch.h"
#include "frame/FieldRules.h"
#include "platform/base/qvcommon.h"
#include "platform/base/CParms.h"
#include "platform/mfc/NumberText.h"

namespace irregular {

Rows<const wchar_t*> SupportSettingNames()
{
    static const wchar_t* kRows[] = {L"dbgcjd", L"bdyg", L"mjydwz", L"fjmctgz", L"dibgcjd", L"bdyj", L"kjydwz"};
    return RowsOf(kRows);
}

Rows<const wchar_t*> AnchorageSettingNames()
{
    static const wchar_t* kRows[] = {L"yjwzz1", L"yjyzz1", L"yjwzz2", L"yjyzz2", L"xjwzz1", L"xjyzz1", L"xjwzz2", L"xjyzz2"};
    return RowsOf(kRows);
}

Rows<const wchar_t*> FormulaSettingNames()
{
    static const wchar_t* kRows[] = {L"MG1", L"MG2", L"MG3", L"MG4", L"MG5", L"MG6", L"DJ1", L"DJ2", L"DJ3", L"DJ4", L"DJ5", L"DJ6"};
    return RowsOf(kRows);
}

namespace {

struct SupportCodes
{
    int codes[6];
    SupportCodeRule rule;
};

const SupportCodes kSupportCodes[] = {
    {{120102, 120202, 120203, 120302, 120402, 120403}, {SupportCodeRule::LeftRight, L"2"}},
    {{120104, 120204, 120205, 120304, 120404, 120405}, {SupportCodeRule::LeftRight, L"1"}},
    {{120106, 120107, 120206, 120208, 0, 0}, {SupportCodeRule::LeftRight, L""}},
    {{120207, 0, 0, 0, 0, 0}, {SupportCodeRule::SplitWidths, L""}},
};

struct CategoryName
{
    const wchar_t* detailed;
    const wchar_t* merged;
};

// Codes 1 to 38 in order.
const CategoryName kCategoryNames[38] = {
    {L"X向底筋", L"底筋"},
    {L"Y向底筋", L"底筋"},
    {L"X向面筋", L"面筋"},
    {L"Y向面筋", L"面筋"},
    {L"单挑支座负筋", L"单挑支座负筋"},
    {L"双挑支座负筋", L"双挑支座负筋"},
    {L"分布筋", L"分布筋"},
    {L"撑筋", L"撑筋"},
    {L"跨板双边支座负筋", L"跨板双边支座负筋"},
    {L"跨板单边支座负筋", L"跨板单边支座负筋"},
    {L"底部X向贯通纵筋", L"底部贯通纵筋"},
    {L"底部Y向贯通纵筋", L"底部贯通纵筋"},
    {L"顶部X向贯通纵筋", L"顶部贯通纵筋"},
    {L"顶部Y向贯通纵筋", L"顶部贯通纵筋"},
    {L"X向侧面构造纵筋", L"构造纵筋"},
    {L"Y向侧面构造纵筋", L"构造纵筋"},
    {L"U形构造封边筋", L"U形构造封边筋"},
    {L"中层X向钢筋", L"中层钢筋"},
    {L"中层Y向钢筋", L"中层钢筋"},
    {L"拉筋", L"拉筋"},
    {L"底部附加非贯通纵筋", L"底部附加非贯通纵筋"},
    {L"跨中板带上部筋", L"跨中板带上部筋"},
    {L"跨中板带下部筋", L"跨中板带下部筋"},
    {L"柱上板带上部筋", L"柱上板带上部筋"},
    {L"柱上板带下部筋", L"柱上板带下部筋"},
    {L"柱上板带箍筋", L"柱上板带箍筋"},
    {L"悬挑阳角放射筋", L"悬挑阳角放射筋"},
    {L"悬挑阴角附加筋", L"悬挑阴角附加筋"},
    {L"", L"温度筋"},
    {L"", L"单挑筏板负筋"},
    {L"", L"双挑筏板负筋"},
    {L"", L"单挑跨筏板筋"},
    {L"", L"双挑跨筏板筋"},
    {L"跨板单边支座负筋", L"跨板单边支座负筋"},
    {L"", L""},
    {L"", L"单挑跨板负筋被打断"},
    {L"", L""},
    {L"", L"单挑跨板负筋被打断"},
};

const CategoryName* NameOf(const CString& code)
{
    const int c = numbertext::Integer(code, L"gjlb");
    return c >= 1 && c <= 38 ? &kCategoryNames[c - 1] : nullptr;
}

} // namespace

const SupportCodeRule& SupportRuleOf(int code)
{
    static const SupportCodeRule kPlain = {SupportCodeRule::Plain, L""};
    const SupportCodes* hit = tavrin::FirstMatch(kSupportCodes, [&](const SupportCodes& s) {
        for (int c : s.codes)
            if (c != 0 && c == code) return true;
        return false;
    });
    return hit ? hit->rule : kPlain;
}

void ToScriptNames(CString& value)
{
    qvcommon::ReplaceWholeName(value, L"LaE", L"MGZ");
    qvcommon::ReplaceWholeName(value, L"La", L"MGZ");
    value.Replace(L"max", L"Math.max");
    qvcommon::ReplaceWholeName(value, L"LLE", L"DJ");
}

CString DetailName(const CString& code)
{
    const CategoryName* n = NameOf(code);
    return n ? CString(n->detailed) : CString();
}

CString MergedName(const CString& code)
{
    const CategoryName* n = NameOf(code);
    return n ? CString(n->merged) : CString();
}

CString FieldValue(const CString& text, FieldUse use)
{
    switch (use) {
    case FieldNetLength: {
        // An empty length reads 0, as an empty number does everywhere else:
        // inside "xs3()" it would be no length at all.
        CString length(text);
        length.Trim();
        return length.IsEmpty() || fieldrules::LeavesNetLength(length) ? CString(L"0") : length;
    }
    case FieldSlabLength:
        return L"xs3(" + FieldValue(text, FieldNetLength) + L")";
    case FieldEndType: {
        CString code(text);
        return code.Trim().IsEmpty() ? CString(L"3") : code;
    }
    default:
        return text;
    }
}

double NetLength(const CString& text)
{
    // The words are a code, not a number's text: the length they leave to
    // the calculation is none the rows' bars can be measured by.
    return fieldrules::LeavesNetLength(text) ? 0.0 : numbertext::Number(text, L"bzjc");
}

Rows<SplitName> SlabSplitNames()
{
    static const SplitName kRows[] = {{L"xrzzcd", L"板底钢筋伸入支座的长度"},       {L"srzzcd", L"面筋伸入支座的长度"},
            {L"bdxmg1", L"柱上板带下部伸入支座的长度"},   {L"bdsmg1", L"柱上板带上部伸入支座的长度"},
            {L"bdxmg2", L"跨中板带下部筋伸入支座的长度"}, {L"bdsmg2", L"跨中板带上部筋伸入支座的长度"}};
    return RowsOf(kRows);
}

Rows<SplitName> RaftSplitNames()
{
    static const SplitName kRows[] = {{L"zwzcd2", L"柱下板带式筏基板边缘无外伸顶部贯通筋入支座长度"},
            {L"wzcd1", L"梁板式筏基板边缘无外伸式底部贯通筋入支座长度"},
            {L"wzcd2", L"梁板式筏基板边缘无外伸式顶部贯通筋入支座长度"}};
    return RowsOf(kRows);
}

void AddSupportSplit(CParms& list, Rows<SplitName> names)
{
    list.Add(L"zzk", L"", L"not in use,but needed", 2);
    for (const SplitName& s : names) list.SplitParm(s.name, L"zzk", s.caption, 2, 2);
}

} // namespace irregular
