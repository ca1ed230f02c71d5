// The beam's script-parameter template: every bar script of the beam starts
// from it. Later steps retype or override what earlier steps added, so the
// order of the steps is part of the result.
#include "beam/CBizContext_PF_LIANG.h"

#include "beam/BeamText.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "platform/steel/CVectorParms.h"
#include "platform/steel/CVectorParmsTable.h"


namespace {
template <size_t N>
void SetTypes(CParms& list, const wchar_t* const (&names)[N], int type)
{
    for (const wchar_t* name : names)
        if (CParm* p = list.GetParm(name)) p->SetType(type);
}

void SetType(CParms& list, const wchar_t* name, int type)
{
    if (CParm* p = list.GetParm(name)) p->SetType(type);
}

// "a" is kept as its expression on one line, as a text for the scripts.
void FlattenA(CParms& list)
{
    CParm* a = list.GetParm(L"a");
    if (!a) return;
    CString value = a->GetExpression();
    for (wchar_t& c : value.str())
        if (blanks::IsLineEnd(c)) c = L' ';
    a->SetParmValue(value);
    a->SetType(1);
}

// Adds every row of a vector-parameter data set held as XML in text.
void AddVectorRows(const CString& xml, int flag, CParms& to)
{
    if (xml.IsEmpty()) return;
    CVectorParmsTable rows;
    rows.InitFieldStr();
    if (!rows.LoadDataSetXMLBuf(xml, flag)) return;
    for (int r = 1, n = rows.GetRowCount(); r <= n; ++r)
        to.Add(rows.GetAsString(CVectorParms::parmName, r), rows.GetAsString(CVectorParms::ParmValue, r), CString(), 2);
}

// Types of the bar settings that scripts read as texts.
const wchar_t* const kTextSettings[] = {L"GJWG", L"ZJWG", L"LIANGType", L"jm", L"kj",
                                        L"stcj", L"xbtcj", L"cmyj",     L"ljpz"};
const wchar_t* const kJcsrcd[] = {L"jcsrcd1", L"jcsrcd2", L"jcsrcd3"};
const wchar_t* const kAnchorages[] = {L"sbwmcd", L"sbdwmcd", L"sbzmcd", L"xbwmcd", L"xbzwmcd", L"xbzmcd"};
} // namespace

void CBizContext_PF_LIANG::BuildScriptParms()
{
    CParms& t = m_scriptParms;
    t.RemoveAll();
    BuildResultParms(t);
    t.Add(L"MGZ", L"0", L"锚固值", 2);
    t.Add(L"ComType", m_nComType, L"构件编码类型", 2);
    switch (m_nComType) {
    case 121:
    case 122:
    case 123:
    case 125:
        AddScriptParms121(t);
        break;
    case 131:
        AddScriptParms131(t);
        break;
    case 132:
        AddScriptParms132(t);
        break;
    case 144:
        AddScriptParms144(t);
        break;
    default:
        AddScriptParmsFrame(t);
        break;
    }
    SetType(t, L"JMLX", 1);
    // A support-bar length written with the column width is a formula text.
    if (CParm* f = t.GetParm(L"fsbzmcd"))
        if (f->GetType() != 1 && f->GetParmValue().Find(L"Hc") != -1) f->SetType(1);
    for (int i = 1; i <= 6; ++i) {
        CString mg, dj;
        mg.Format(L"MG%d", i);
        dj.Format(L"DJ%d", i);
        SetType(t, mg, 1);
        SetType(t, dj, 1);
    }
}

void CBizContext_PF_LIANG::AddScriptHead(CParms& list, bool withLo)
{
    struct Placeholder { const wchar_t* name; const wchar_t* caption; };
    static const Placeholder kHead[] = {
        {L"A1", L"A1"},       {L"A2", L"A2"},          {L"A3", L"A3"},          {L"A4", L"A4"},
        {L"Hb", L"梁高"},     {L"Hb1", L"左端梁高"},   {L"Hb2", L"右端梁高"},   {L"Bb", L"梁宽"},
        {L"Ln", L"净跨长"},   {L"Lo", L"轴间距"},      {L"zzk", L"支座宽，仅为了避免一些参数错误而设置"},
    };
    for (const Placeholder& p : kHead) {
        if (!withLo && CString(p.name) == L"Lo") continue;
        list.Add(p.name, L"0", p.caption, 2);
    }
    AddRuleParmNames(list);
    // The component's own values win over the placeholders.
    if (CParms* parms = GetParms()) list.Append(*parms);
    SetRuleParms(list);
}

void CBizContext_PF_LIANG::AddRuleParmNames(CParms& list)
{
    static const wchar_t* const kNames[] = {L"bhc",      L"DJXS",    L"TQD", L"KZDJ",   L"wgjd",
                                            L"GJLX",     L"BHD",     L"kwgjd", L"d_length", L"GJ_rule",
                                            L"bfl",      L"GJJSGZ",  L"GJWG", L"ZJWG"};
    for (const wchar_t* name : kNames) list.Add(name, L"0", CString(), 2);
}

void CBizContext_PF_LIANG::AddEndVariantParms(const CString& name, CParms& list, int typed)
{
    CParm* parm = list.GetParm(name);
    if (!parm) return;
    // The left end's formula uses the left support width and end height, the
    // right end's the right ones; each is the formula without its end blanks.
    CString formula = parm->GetParmValue();
    formula.Trim();
    CString left = formula;
    qvcommon::ReplaceWholeName(left, L"Hc", L"(A1+A2)");
    qvcommon::ReplaceWholeName(left, L"Hb", L"Hb1");
    CString right = formula;
    qvcommon::ReplaceWholeName(right, L"Hc", L"(A3+A4)");
    qvcommon::ReplaceWholeName(right, L"Hb", L"Hb2");

    CParm variant(*parm);
    variant.SetParmName(name + L"1");
    variant.SetParmValue(left);
    if (typed) variant.SetType(4);
    list.Add(variant);
    variant.SetParmName(name + L"2");
    variant.SetParmValue(right);
    list.Add(variant);
    // A formula that names what no run has is the formula the user wrote.
    if (m_pDataAccess) {
        m_pDataAccess->DeriveFromParameter(name + L"1", name);
        m_pDataAccess->DeriveFromParameter(name + L"2", name);
    }
    // Adding never moves parameters, so parm is still the original.
    parm->SetType(1);
}

void CBizContext_PF_LIANG::ExpandXtlParm(CParms& list, const CString& name)
{
    if (CParm* xtl = list.GetParm(L"xtl")) {
        const CString value = xtl->GetParmValue();
        const CString xml = xtl->GetInvalidMsg();
        list.Add(L"EndType1", value, CString(), 2);
        list.Add(L"EndType2", value, CString(), 2);
        AddVectorRows(xml, 0, m_scriptParms);
    }
    if (CParm* packed = list.GetParm(name)) {
        const CString xml = packed->GetInvalidMsg();
        AddVectorRows(xml, 1, list);
    }
}

void CBizContext_PF_LIANG::AddScriptParmsFrame(CParms& list)
{
    AddScriptHead(list, true);
    static const wchar_t* const kVariants[] = {L"sbwmcd",   L"sbdwmcd", L"sbzmcd",   L"xbwmcd",  L"xbzwmcd",
                                               L"xbzmcd",   L"sbdwmcdt", L"gzmg",    L"xbfzmcd", L"fsbzmcd"};
    for (const wchar_t* name : kVariants) AddEndVariantParms(name, list, 1);
    SetType(list, L"xbfzmcd", 2);
    SetType(list, L"gzmg", m_nComType == 113 ? 1 : 2);
    SetTypes(list, kJcsrcd, 1);
    if (m_nComType == 111 || m_nComType == 113) AddEndVariantParms(L"sbdwmcd_secondrange", list, 1);
    if (CParm* k = list.GetParm(L"kzjmcd")) {
        CParm copy(*k);
        copy.SetType(4);
        copy.SetParmName(L"kzjmcdz");
        list.Add(copy);
        copy.SetParmName(L"kzjmcdy");
        list.Add(copy);
    }
    SetType(list, L"xtsrcd", 1);
    SetTypes(list, kTextSettings, 1);
    FlattenA(list);
    SetType(list, L"fsbzmcd", 2);
    ExpandXtlParm(list, L"zlyj1");
    ExpandXtlParm(list, L"zlyj2");
}

void CBizContext_PF_LIANG::AddScriptParms121(CParms& list)
{
    AddScriptHead(list, false);
    for (const wchar_t* name : kAnchorages) AddEndVariantParms(name, list, 1);
    struct Copy { const wchar_t* name; const wchar_t* source; };
    static const Copy kCopies[] = {{L"fsbzmcd", L"sbzmcd"}, {L"fsbzmcd1", L"sbwmcd1"}, {L"fsbzmcd2", L"sbwmcd2"},
                                   {L"gzmg1", L"gzmg"},     {L"gzmg2", L"gzmg"}};
    for (const Copy& c : kCopies) list.Add(c.name, list.GetValue(c.source), CString(), 2);
    list.Add(L"sbdwmcd1", L"Math.max(MGZ,sbwmcd1)", CString(), 2);
    list.Add(L"sbdwmcd2", L"Math.max(MGZ,sbwmcd2)", CString(), 2);

    if (list.GetValue(L"ArcLiang") == L"1") {
        // An arc beam anchors into its side beams with the arc's own length.
        CParm* clmg = list.GetParm(L"clmg");
        CParm* hclmg = list.GetParm(L"hclmg");
        if (clmg) {
            if (hclmg) {
                *clmg = *hclmg;
                clmg->SetParmName(L"clmg");
            }
        } else {
            list.Add(L"clmg", list.GetValue(L"hclmg"), CString(), 2);
        }
    }
    AddEndVariantParms(L"hclmg", list, 1);
    AddEndVariantParms(L"clmg", list, 0);
    SetType(list, L"gzmg", 2);
    SetTypes(list, kJcsrcd, 1);
    list.Add(L"Position", 0, L"钢筋端支座情况", 2);
    SetType(list, L"xtsrcd", 1);
    SetType(list, L"djcd", 1);
    SetTypes(list, kTextSettings, 1);
    FlattenA(list);
    for (const wchar_t* name : {L"zlyj1", L"zlyj2"}) {
        ExpandXtlParm(list, name);
        if (CParm* z = list.GetParm(name))
            z->SetParmValue(IntToCString(numbertext::Integer(z->GetParmValue(), name) - 100));
    }
}

// Head and end variants of the foundation lists (main beams: 131).
void CBizContext_PF_LIANG::AddFoundationEndVariants(CParms& list, bool main)
{
    AddScriptHead(list, true);
    static const wchar_t* const kMain[] = {L"zzfjmg", L"sbjzzmg", L"sbjwwsmg", L"jclmgcd"};
    static const wchar_t* const kSecondary[] = {L"sbjwwsmg", L"zzfjmg", L"sbjzzmg", L"jclmgcd"};
    if (main) {
        for (const wchar_t* name : kAnchorages) AddEndVariantParms(name, list, 1);
        for (const wchar_t* name : kMain) AddEndVariantParms(name, list, 1);
    } else {
        for (const wchar_t* name : kSecondary) AddEndVariantParms(name, list, 1);
    }
    if (CParm* p = list.GetParm(L"jclmgcd1")) list.Add(L"jclmgcdz", p->GetParmValue(), CString(), p->GetType());
    if (CParm* p = list.GetParm(L"jclmgcd2")) list.Add(L"jclmgcdy", p->GetParmValue(), CString(), p->GetType());
    static const wchar_t* const kBeds[] = {L"jlxbzmcd", L"jclsbzmcd", L"jlsbzmcd"};
    for (const wchar_t* name : kBeds) AddEndVariantParms(name, list, 1);
    AddEndVariantParms(main ? L"jcsrcd1" : L"jclxbzmcd", list, 1);
}

// Shared tail of the foundation lists: settings types, the extension
// placeholders and "a".
static void FoundationTail(CParms& list, bool typeExtensions)
{
    SetType(list, L"gzmg", 2);
    if (typeExtensions) SetTypes(list, kJcsrcd, 1);
    SetType(list, L"DCTQD", 1);
    list.Add(L"jcsrcdz", L"0", L"左深入长度", 2);
    list.Add(L"jcsrcdy", L"0", L"右深入长度", 2);
    SetTypes(list, kTextSettings, 1);
    FlattenA(list);
}

void CBizContext_PF_LIANG::AddScriptParms131(CParms& list)
{
    AddFoundationEndVariants(list, true);
    FoundationTail(list, true);
}

void CBizContext_PF_LIANG::AddScriptParms132(CParms& list)
{
    AddFoundationEndVariants(list, false);
    FoundationTail(list, true);
}

void CBizContext_PF_LIANG::AddScriptParms144(CParms& list)
{
    AddFoundationEndVariants(list, false);
    static const wchar_t* const kTie[] = {L"znzmcd", L"znwmcd", L"znsrcd"};
    for (const wchar_t* name : kTie) AddEndVariantParms(name, list, 1);
    // The tie beam's extension lengths get end variants instead of a type.
    for (const wchar_t* name : kJcsrcd) AddEndVariantParms(name, list, 1);
    FoundationTail(list, false);
    ExpandXtlParm(list, L"ldgz");
}
