#include "wizard/CXDF_GJAnalyse.h"

#include <algorithm>

#include "platform/base/CQvRegex.h"
#include "wizard/CXDF_GJRegularExp.h"

namespace {

const wchar_t kSpecPattern[] =
    L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>(?>@|\\s*-)?(\\d+))(?>\\((\\d+)(?>-(\\d))?\\))?)?";

// The fields of one stirrup spec: group, name, value when the group is empty, caption, type.
struct SpecField
{
    int group;
    const wchar_t* name;
    const wchar_t* empty;
    const wchar_t* caption;
    int type;
};
const SpecField kSpecFields[] = {
    {0, L"GJSL", L"0", L"数量", 2}, {1, L"JB", L"", L"类型", 1},   {2, L"d", L"", L"直径", 2},
    {3, L"jj", L"0", L"间距", 2},   {4, L"ZS", L"2", L"肢数", 2}, {5, L"ZSLX", L"0", L"肢数类型", 2},
};

// The named results every stirrup run reads back; the cell fills three of them.
enum ResultSource { kFixed, kGrade, kDiameter, kCount };
struct ResultParm
{
    const wchar_t* name;
    ResultSource source;
    const wchar_t* value;
    const wchar_t* caption;
    int type;
};
const ResultParm kResultParms[] = {
    {L"GJLB", kFixed, L"箍筋", L"钢筋类别", 1},
    {L"JB", kGrade, L"", L"钢筋级别", 1},
    {L"d", kDiameter, L"", L"钢筋直径", 2},
    {L"GJSL", kCount, L"", L"钢筋根数", 2},
    {L"GJJT", kFixed, L"", L"简图", 2},
    {L"expression", kFixed, L"", L"计算公式", 1},
    {L"jtgs", kFixed, L"0", L"接头个数", 2},
    {L"DJ", kFixed, L"0", L"搭接", 1},
    {L"cd", kFixed, L"", L"长度", 2},
    {L"GJ_weight", kFixed, L"", L"总重量", 2},
    {L"CDEXPRESSION", kFixed, L"", L"长度公式描述", 1},
    {L"gjth", kFixed, L"", L"图号", 2},
    {L"GJ_LENGTH", kFixed, L"", L"总长度", 2},
    {L"countExpression", kFixed, L"", L"根数公式", 1},
    {L"g_DWeight", kFixed, L"", L"单重", 2},
    {L"wg", kFixed, L"0", L"弯勾", 1},
};

// Leg-shape scripts, joined to the count script in this order when their
// condition on the leg count z and arrangement T holds.
struct LegSuffix
{
    const wchar_t* suffix;
    bool (*applies)(int z, int t);
};
const LegSuffix kLegSuffixes[] = {
    {L"|箍筋\\外侧钢筋1#.js", [](int z, int t) { return z >= 2 && z <= 10 && !(z == 4 && t == 2); }},
    {L"|箍筋\\单肢箍3#.js", [](int z, int) { return z % 2 != 0; }},
    {L"|箍筋\\内侧钢筋2#.js", [](int z, int t) { return z >= 4 && t <= 10; }},
    {L"|箍筋\\内侧钢筋4#.js", [](int z, int t) { return z == 6 && t == 3; }},
};

// Strip-footing count scripts: the first rule whose condition holds and whose
// runner ran a script ends the cell.
struct StripFootingRule
{
    const wchar_t* formMark;
    const wchar_t* spacingType;
    int dense1; // -1 any, 0 zero, 1 above zero
    int dense2;
    const wchar_t* script;
};
const StripFootingRule kStripFootingRules[] = {
    {L"0", L"0", -1, -1, L"条基\\箍筋\\根数\\非悬挑端单个间距根数.js"},
    {L"0", L"2", 0, -1, L"条基\\箍筋\\根数\\非悬挑端根数.js"},
    {L"0", L"2", 1, 0, L"条基\\箍筋\\根数\\加密根数已知非悬挑端根数1.js"},
    {L"0", L"2", 1, 1, L"条基\\箍筋\\根数\\加密根数已知非悬挑端根数2.js"},
    {L"1", L"0", -1, -1, L"条基\\箍筋\\根数\\加密根数.js"},
    {L"1", L"1", -1, -1, L"条基\\箍筋\\根数\\非加密根数.js"},
};

bool CountHolds(int want, int count)
{
    return want < 0 || (want == 0 ? count == 0 : count > 0);
}

CString IntText(int v)
{
    CString s;
    s.Format(L"%d", v);
    return s;
}

int Int(const CParms& parms, const wchar_t* name)
{
    return CStringToInt(parms.GetValue(name).GetString());
}

} // namespace

// ---- cell ------------------------------------------------------------------

void CXDF_GJAnalyse::CXDF_GJCell::Init()
{
    m_denseCount1 = m_denseCount2 = 0;
    m_spacing1 = m_spacing2 = 0;
    m_legs1 = m_legs2 = 2;
    m_nonDenseSpacing = 0;
    m_legType = 0;
    m_formMark = L"0";
    m_spacingType = L"2";
}

int CXDF_GJAnalyse::CXDF_GJCell::GetArrangement(CXDF_AnalyseOwner* owner, CString* lx) const
{
    const int z = GetLegCount();
    const bool known = ((z == 4 || z == 5) && (m_legType == 1 || m_legType == 2))
                       || (z == 6 && m_legType >= 1 && m_legType <= 3);
    const CString text = known ? IntText(m_legType) : owner->GetCombinedType(z);
    if (lx)
        *lx = text;
    return known ? m_legType : CStringToInt(text.GetString());
}

void CXDF_GJAnalyse::CXDF_GJCell::AddResultParms(CParms& parms)
{
    CString d;
    d.Format(L"%.1f", m_d);
    const CString count = IntText(m_count);
    for (const ResultParm& r : kResultParms)
    {
        const CString* value = nullptr;
        switch (r.source)
        {
        case kGrade: value = &m_JB; break;
        case kDiameter: value = &d; break;
        case kCount: value = &count; break;
        case kFixed: break;
        }
        parms.Add(r.name, value ? *value : CString(r.value), r.caption, r.type);
    }
}

void CXDF_GJAnalyse::CXDF_GJCell::AddZoneParms(CParms& parms)
{
    parms.Add(L"jmgs", IntText(m_denseCount1), L"加密根数", 2);
    parms.Add(L"jmgs1", IntText(m_denseCount1), L"加密根数1", 2);
    parms.Add(L"jmgs2", IntText(m_denseCount2), L"加密根数2", 2);
    parms.Add(L"jj", IntText(m_spacing1), L"间距", 2);
    parms.Add(L"jmjj", IntText(m_spacing1), L"加密间距", 2);
    parms.Add(L"jmjj1", IntText(m_spacing1), L"加密间距1", 2);
    parms.Add(L"jmjj2", IntText(m_spacing2), L"加密间距2", 2);
    parms.Add(L"fjmjj", IntText(m_nonDenseSpacing), L"非加密间距", 2);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddLegParms(CXDF_AnalyseOwner* owner, CParms& parms)
{
    CString lx;
    GetArrangement(owner, &lx);
    parms.Add(L"zs", IntText(GetLegCount()), L"箍筋肢数", 2);
    parms.Add(L"lx", lx, L"箍筋类型", 2);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddNz(CXDF_AnalyseOwner* owner, CParms& parms, const wchar_t* const* names,
                                        int count)
{
    int n = 0;
    for (int i = 0; i < count; ++i)
    {
        const CString v = owner->GetRebarSpecValue(names[i], L"GJSL");
        if (!v.IsEmpty())
            n = std::max(n, CStringToInt(v.GetString()));
    }
    parms.Add(L"Nz", IntText(owner->ClampBarCount(n, GetLegCount())), L"纵筋数量", 2);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddSpacingParms(CXDF_AnalyseOwner* owner, CParms& parms)
{
    AddZoneParms(parms);
    AddLegParms(owner, parms);
    AddResultParms(parms);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddCountParms(CXDF_AnalyseOwner* owner, CParms& parms)
{
    static const wchar_t* const names[] = {L"sbj", L"xbj"};
    AddSpacingParms(owner, parms);
    AddNz(owner, parms, names, 2);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddBarCountParms(CXDF_AnalyseOwner* owner, CParms& parms,
                                                   const CStringArray& names)
{
    AddSpacingParms(owner, parms);
    std::vector<const wchar_t*> list;
    for (const CString& name : names)
        list.push_back(name.GetString());
    AddNz(owner, parms, list.data(), static_cast<int>(list.size()));
    double largest = 0;
    for (const CString& name : names)
    {
        const CString v = owner->GetRebarSpecValue(name, L"d");
        if (!v.IsEmpty())
            largest = std::max(largest, CStringToDouble(v.GetString()));
    }
    CString d;
    d.Format(L"%f", largest);
    parms.Add(L"D", d, L"箍筋计算要用大D", 2);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddFoldedBeamParms(CXDF_AnalyseOwner* owner, CParms& parms)
{
    static const wchar_t* const names[] = {L"zspj", L"yspj", L"xpj"};
    AddZoneParms(parms);
    AddLegParms(owner, parms);
    AddNz(owner, parms, names, 3);
    AddResultParms(parms);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddStripFootingParms(CXDF_AnalyseOwner* owner, CParms& parms)
{
    static const wchar_t* const names[] = {L"sbj", L"xbj"};
    AddZoneParms(parms);
    parms.Add(L"Hb", owner->GetParmValue(L"dlg"), L"地梁高度", 2);
    parms.Add(L"Bb", owner->GetParmValue(L"dlk"), CString(), 2);
    AddLegParms(owner, parms);
    AddNz(owner, parms, names, 2);
    AddResultParms(parms);
}

// ---- analysis --------------------------------------------------------------

CXDF_GJAnalyse::~CXDF_GJAnalyse()
{
    ClearCells();
}

void CXDF_GJAnalyse::ClearCells()
{
    for (CXDF_GJCell* cell : m_cells)
        delete cell;
    m_cells.RemoveAll();
}

void CXDF_GJAnalyse::ParseNotation(const CString& text)
{
    if (text.IsEmpty())
        return;
    CXDF_GJRegularExp re;
    m_form = re.Match(text);
    CStringArray specs;
    switch (m_form)
    {
    case 0:
        re.ExpandZones(text, specs);
        CellsFromZones(specs);
        break;
    case 1:
        re.SplitPlus(text, specs);
        CellsFromPlus(specs);
        break;
    case 2:
        re.SplitSlash(text, specs);
        CellsFromThreeZones(specs);
        break;
    default:
        break;
    }
}

int CXDF_GJAnalyse::ParseStirrupSpec(const CString& spec, CParms& parms)
{
    parms.RemoveAll();
    CStringArray g;
    if (!CQvRegex::getValue(kSpecPattern, spec, g) || g.GetSize() < 6)
        return 0;
    for (const SpecField& f : kSpecFields)
    {
        const CString& v = g[f.group];
        parms.Add(f.name, v.IsEmpty() ? CString(f.empty) : v, f.caption, f.type);
    }
    return 1;
}

void CXDF_GJAnalyse::CellsFromZones(const CStringArray& specs)
{
    if (specs.IsEmpty())
        return;
    CParms a;
    ParseStirrupSpec(specs[0], a);
    CXDF_GJCell* cell = new CXDF_GJCell;
    cell->SetDenseCount1(Int(a, L"GJSL"));
    cell->SetSpacing1(Int(a, L"jj"));
    cell->SetLegs1(Int(a, L"ZS"));
    if (specs.GetSize() == 2)
    {
        CParms b;
        ParseStirrupSpec(specs[1], b);
        cell->SetNonDenseSpacing(Int(b, L"jj"));
        cell->SetLegs2(Int(b, L"ZS"));
    }
    cell->SetCount(Int(a, L"GJSL"));
    cell->SetJB(a.GetValue(L"JB"));
    cell->SetDiameter(CStringToDouble(a.GetValue(L"d").GetString()));
    cell->SetFormMark(L"0");
    cell->SetLegType(Int(a, L"ZSLX"));
    m_cells.Add(cell);
}

void CXDF_GJAnalyse::CellsFromPlus(const CStringArray& specs)
{
    if (specs.GetSize() != 2)
        return;
    CParms a, b;
    ParseStirrupSpec(specs[0], a);
    ParseStirrupSpec(specs[1], b);

    CXDF_GJCell* first = new CXDF_GJCell;
    first->SetDenseCount1(Int(a, L"GJSL"));
    first->SetSpacing1(Int(a, L"jj"));
    first->SetLegs1(Int(a, L"ZS"));
    first->SetJB(a.GetValue(L"JB"));
    first->SetDiameter(CStringToDouble(a.GetValue(L"d").GetString()));
    first->SetFormMark(L"1");
    first->SetLegType(Int(a, L"ZSLX"));
    m_cells.Add(first);

    // The second stirrup's legs and arrangement are its own: written once into
    // both leg fields, so the leg count is the one in its notation.
    CXDF_GJCell* second = new CXDF_GJCell;
    second->SetDenseCount1(Int(b, L"GJSL"));
    second->SetNonDenseSpacing(Int(b, L"jj"));
    second->SetLegs2(Int(b, L"ZS"));
    second->SetLegs1(Int(b, L"ZS"));
    second->SetJB(b.GetValue(L"JB"));
    second->SetDiameter(CStringToDouble(b.GetValue(L"d").GetString()));
    second->SetFormMark(L"1");
    second->SetLegType(Int(b, L"ZSLX"));
    m_cells.Add(second);
}

void CXDF_GJAnalyse::CellsFromThreeZones(const CStringArray& specs)
{
    if (specs.GetSize() < 3)
        return;
    CParms p1, p2, p3;
    ParseStirrupSpec(specs[0], p1);
    ParseStirrupSpec(specs[1], p2);
    ParseStirrupSpec(specs[2], p3);
    CXDF_GJCell* cell = new CXDF_GJCell;
    cell->SetDenseCount1(Int(p1, L"GJSL"));
    cell->SetDenseCount2(Int(p2, L"GJSL"));
    cell->SetSpacing1(Int(p1, L"jj"));
    cell->SetSpacing2(Int(p2, L"jj"));
    cell->SetNonDenseSpacing(Int(p3, L"jj"));
    // The legs written at the end hold for the whole stirrup.
    cell->SetLegs2(Int(p3, L"ZS"));
    cell->SetLegs1(Int(p3, L"ZS"));
    cell->SetJB(p1.GetValue(L"JB"));
    cell->SetDiameter(CStringToDouble(p1.GetValue(L"d").GetString()));
    cell->SetFormMark(L"0");
    cell->SetLegType(Int(p3, L"ZSLX"));
    m_cells.Add(cell);
}

void CXDF_GJAnalyse::SetCellSpacingTypes()
{
    for (CXDF_GJCell* cell : m_cells)
    {
        const bool first = cell->GetSpacing1() != 0;
        const bool last = cell->GetNonDenseSpacing() != 0;
        if (first && last)
            cell->SetSpacingType(L"2");
        else if (first)
            cell->SetSpacingType(L"0");
        else if (last)
            cell->SetSpacingType(L"1");
    }
}

int CXDF_GJAnalyse::RunSuffixes(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, const CString& script, CParms& parms,
                                const CString& name)
{
    const int z = cell->GetLegCount();
    const int t = cell->GetArrangement(m_owner);
    int ran = 0;
    for (const LegSuffix& s : kLegSuffixes)
    {
        if (!s.applies(z, t))
            continue;
        biz->ImpMacro(parms, script + s.suffix, name);
        ran = 1;
    }
    return ran;
}

int CXDF_GJAnalyse::RunLegScripts(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, const CString& script, CParms& parms,
                                  const CString& name)
{
    if (CParm* p = parms.GetParm(L"GJLB"))
        p->SetParmValue(name);
    return RunSuffixes(biz, cell, script, parms, name);
}

void CXDF_GJAnalyse::RunFoldedBeamLegScripts(CXDF_GJCell* cell, const CString& name, const CString& script)
{
    CParms parms;
    parms.Append(m_owner->GetWorkParms());
    cell->AddFoldedBeamParms(m_owner, parms);
    if (name != L"箍筋")
        if (CParm* p = parms.GetParm(L"GJLB"))
            p->SetParmValue(name);
    RunSuffixes(m_owner, cell, script, parms, name);
}

void CXDF_GJAnalyse::RunCountedLegScripts(CXDF_GJCell* cell, const CString& name, const CString& script)
{
    CParms parms;
    parms.Append(m_owner->GetWorkParms());
    cell->AddCountParms(m_owner, parms);
    RunSuffixes(m_owner, cell, script, parms, name);
}

int CXDF_GJAnalyse::RunStripFootingLegScripts(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, const CString& script)
{
    CParms parms;
    parms.Append(biz->GetWorkParms());
    cell->AddStripFootingParms(biz, parms);
    return RunSuffixes(biz, cell, script, parms, L"箍筋");
}

int CXDF_GJAnalyse::Analyse()
{
    ParseNotation(m_owner->GetParmValue(L"gj"));
    SetCellSpacingTypes();
    for (CXDF_GJCell* cell : m_cells)
    {
        for (const StripFootingRule& r : kStripFootingRules)
        {
            if (cell->GetFormMark() != r.formMark || cell->GetSpacingType() != r.spacingType
                || !CountHolds(r.dense1, cell->GetDenseCount1()) || !CountHolds(r.dense2, cell->GetDenseCount2()))
                continue;
            if (RunStripFootingLegScripts(m_owner, cell, r.script))
                break;
        }
    }
    return 1;
}
