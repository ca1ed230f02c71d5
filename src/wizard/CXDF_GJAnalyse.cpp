#include "wizard/CXDF_GJAnalyse.h"

#include <algorithm>
#include <cmath>
#include "common/BarTextParts.h"
#include "common/CheckedInt.h"
#include "frame/CFieldCheck.h"

#include "platform/base/CQvRegex.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"
#include "wall/WallText.h"
#include "wizard/CXDF_Biz.h"
#include "wizard/CXDF_GJRegularExp.h"
#include "wizard/CXDF_RegularExp.h"

namespace {

const wchar_t kSpecPattern[] =
    L"(\\d+)?([A-G])(\\d+(?>\\.\\d+)?)(?>(?>(?>@|\\s*-)?(\\d+))(?>\\((\\d+)(?>-(\\d))?\\))?)?";

// The fields of one stirrup bar text: group, name, value when the group is empty, caption, type.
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

// Coupling-beam count scripts by section type.
struct CouplingBeamScript
{
    int first, last;
    const wchar_t* script;
};
const CouplingBeamScript kCouplingBeamScripts[] = {
    {32201, 32201, L"连梁\\箍筋根数4.js"}, {32202, 32202, L"连梁\\箍筋根数5.js"},
    {32203, 32203, L"连梁\\箍筋根数6.js"}, {32204, 32204, L"连梁\\箍筋根数1.js"},
    {32205, 32205, L"连梁\\箍筋根数2.js"}, {32206, 32206, L"连梁\\箍筋根数3.js"},
    {32207, 32209, L"连梁\\箍筋根数8.js"}, {32210, 32212, L"连梁\\箍筋根数7.js"},
};

// Folded-beam count scripts of a zone-form stirrup by its zones:
// dense count 1 given, spacing 1 given, non-dense spacing given.
struct FoldedBeamZoneScript
{
    bool dense1, nonDense;
    const wchar_t* script;
};
const FoldedBeamZoneScript kFoldedBeamZoneScripts[] = {
    {false, false, L"折梁\\单个间距根数.js"},
    {false, true, L"折梁\\两个间距根数.js"},
    {true, true, L"折梁\\加密根数已知非悬挑端根数3.js"},
};

// Why a folded beam's stirrup text of zones no count script takes is refused.
const wchar_t kNoZoneRule[] = L"no count rule of its item takes the zones this text gives";

const wchar_t* const kTieBeamScripts[] = {L"基础连梁\\单个间距根数.js", L"基础连梁\\两个间距根数.js",
                                          L"基础连梁\\三个间距根数.js"};
const wchar_t kStirrup[] = L"箍筋";
const wchar_t kExtraStirrupScript[] = L"折梁\\附加箍筋.js";

bool CountHolds(int want, int count)
{
    return want < 0 || (want == 0 ? count == 0 : count > 0);
}

int Int(const CParms& parms, const wchar_t* name)
{
    return numbertext::Integer(parms.GetValue(name).GetString(), name);
}

// The count a stirrup text of the zone form writes before its grade letter (0
// when it writes none): the digits the form's pattern gives, never a prefix
// read of the whole text.
int LeadingCount(const CString& text)
{
    CStringArray g;
    return CQvRegex::getValue(L"^(\\d*)[A-G]", text, g) && g.GetSize() > 0 ? numbertext::Integer(g[0].GetString()) : 0;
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
    const CString text = known ? IntToCString(m_legType) : owner->GetCombinedType(z);
    if (lx)
        *lx = text;
    // A combined type is a code of the legs' arrangement ("2*2"): its
    // arrangement is the integer it begins with.
    return known ? m_legType
                 : numbertext::CodeInteger(text.GetString(), numbertext::CodeForm::CombinedType, L"combinedType");
}

void CXDF_GJAnalyse::CXDF_GJCell::AddResultParms(CParms& parms)
{
    CString d;
    d.Format(L"%.1f", m_d);
    const CString count = IntToCString(m_count);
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
    parms.Add(L"jmgs", IntToCString(m_denseCount1), L"加密根数", 2);
    parms.Add(L"jmgs1", IntToCString(m_denseCount1), L"加密根数1", 2);
    parms.Add(L"jmgs2", IntToCString(m_denseCount2), L"加密根数2", 2);
    parms.Add(L"jj", IntToCString(m_spacing1), L"间距", 2);
    parms.Add(L"jmjj", IntToCString(m_spacing1), L"加密间距", 2);
    parms.Add(L"jmjj1", IntToCString(m_spacing1), L"加密间距1", 2);
    parms.Add(L"jmjj2", IntToCString(m_spacing2), L"加密间距2", 2);
    parms.Add(L"fjmjj", IntToCString(m_nonDenseSpacing), L"非加密间距", 2);
}

void CXDF_GJAnalyse::CXDF_GJCell::AddLegParms(CXDF_AnalyseOwner* owner, CParms& parms)
{
    CString lx;
    GetArrangement(owner, &lx);
    parms.Add(L"zs", IntToCString(GetLegCount()), L"箍筋肢数", 2);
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
            n = std::max(n, numbertext::Integer(v.GetString(), L"GJSL"));
    }
    parms.Add(L"Nz", IntToCString(owner->ClampBarCount(n, GetLegCount())), L"纵筋数量", 2);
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
            largest = std::max(largest, numbertext::Number(v.GetString(), L"d"));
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

bool CXDF_GJAnalyse::CountsNothing() const
{
    if (m_cells.IsEmpty()) return true;
    for (const CXDF_GJCell* cell : m_cells)
        if (cell->CountsNothing()) return true;
    return false;
}

void CXDF_GJAnalyse::ReportWithoutCells(const CString& code) const
{
    if (!m_owner || !m_read || !CountsNothing()) return;
    const CString text = m_owner->GetParmValue(code);
    if (CXDF_Biz::HoldsBar(text)) CFieldCheck::Report(CFieldCheck::kParameter, 0, code, text, UnreadProblem());
}

CString CXDF_GJAnalyse::UnreadProblem() const
{
    return tavrin::UnreadBarProblem(m_cells.IsEmpty() ? CString() : CString(tavrin::kNeitherCountNorSpacing));
}

void CXDF_GJAnalyse::NameUnreadOf(const CString& code) const
{
    if (m_owner && !m_unreadParts.empty())
        CFieldCheck::NameUnread(CFieldCheck::kParameter, 0, code, m_owner->GetParmValue(code), m_unreadParts);
}

void CXDF_GJAnalyse::CutEachZone(CXDF_GJAnalyse& analyse, const CString& text)
{
    CXDF_GJRegularExp re;
    CStringArray pieces;
    re.SplitSpecsByZone(ReadAs(text), pieces);
    for (const CString& piece : pieces)
        analyse.ParseNotation(piece);
}

CString CXDF_GJAnalyse::ReadAs(const CString& written)
{
    CString text = written;
    text.MakeUpper();
    return CXDF_RegularExp::WithoutLooseBlanks(text);
}

void CXDF_GJAnalyse::ParseNotation(const CString& written)
{
    if (written.IsEmpty())
        return;
    const CString text = ReadAs(written);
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
    cell->SetDiameter(numbertext::Number(a.GetValue(L"d").GetString(), L"d"));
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
    first->SetDiameter(numbertext::Number(a.GetValue(L"d").GetString(), L"d"));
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
    second->SetDiameter(numbertext::Number(b.GetValue(L"d").GetString(), L"d"));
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
    cell->SetDiameter(numbertext::Number(p1.GetValue(L"d").GetString(), L"d"));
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
    if (cell->CountsNothing())
        return 0;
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

// ---- entries ---------------------------------------------------------------

void CXDF_GJAnalyse::ParseEachSpec(const CString& text)
{
    CXDF_GJRegularExp re;
    CStringArray specs;
    re.SplitSpecs(ReadAs(text), specs);
    for (const CString& spec : specs)
        ParseNotation(spec);
}

void CXDF_GJAnalyse::ParseWithSpacingTypes(const CString& text)
{
    ParseNotation(text);
    SetCellSpacingTypes();
}

void CXDF_GJAnalyse::CopyWithBarCounts(CParms& parms, CXDF_GJCell* cell, const CStringArray& names)
{
    parms.Append(m_owner->GetWorkParms());
    cell->AddBarCountParms(m_owner, parms, names);
}

int CXDF_GJAnalyse::TieBeamCells(const CString& written)
{
    const CString text = ReadAs(written);
    CXDF_GJRegularExp re;
    CStringArray specs;
    switch (re.Match(text))
    {
    case 0:
        // A leading count makes the first zone a dense one of that many stirrups.
        if (LeadingCount(text) == 0)
        {
            re.ExpandLegs(text, specs);
            CellsFromZones(specs);
            return 1;
        }
        re.ExpandZones(text, specs);
        CellsFromZones(specs);
        return 2;
    case 2:
        re.SplitSlash(text, specs);
        CellsFromThreeZones(specs);
        return 3;
    default:
        return 0;
    }
}

void CXDF_GJAnalyse::AnalyseTieBeam(const CStringArray& names)
{
    CParm* gj = m_owner->GetWorkParms().GetParm(L"gj");
    if (!gj)
        return;
    m_form = TieBeamCells(gj->GetParmValue());
    NoteUnreadParts(gj->GetParmValue(), CutTieBeam, true);
    RunTieBeamCell(names);
}

void CXDF_GJAnalyse::RunTieBeamCell(const CStringArray& names)
{
    if (m_form < 1 || m_form > 3 || m_cells.IsEmpty())
        return;
    CXDF_GJCell* cell = m_cells[0];
    CParms parms;
    m_owner->InitDefaultParms(parms);
    cell->AddBarCountParms(m_owner, parms, names);
    if (CParm* p = parms.GetParm(L"gzmg"))
        p->SetType(1);
    parms.Add(L"Bb", parms.GetValue(L"jllk"), CString(), 2);
    parms.Add(L"Hb", parms.GetValue(L"jllh"), CString(), 2);
    RunLegScripts(m_owner, cell, kTieBeamScripts[m_form - 1], parms, kStirrup);
}

int CXDF_GJAnalyse::AnalysePileCapBeam(const CStringArray& names, CString& count)
{
    CParm* kj = m_owner->GetWorkParms().GetParm(L"kj");
    if (!kj)
        return 0;
    ParseEachSpec(kj->GetParmValue());
    NoteUnreadParts(kj->GetParmValue(), CutEachSpec, true);
    if (m_cells.IsEmpty())
        return 0;
    CXDF_GJCell* cell = m_cells[0];
    CParms parms;
    CopyWithBarCounts(parms, cell, names);
    parms.Add(L"Bb", parms.GetValue(L"CTLK"), CString(), 2);
    const double hb = static_cast<double>(Int(parms, L"CTLH")) - Int(parms, L"qrcd");
    parms.Add(L"Hb", IntToCString(tavrin::CheckedInt(hb)), CString(), 2);
    // Stirrups over the clear span less 50 at each end, a part spacing counting whole.
    const double jj = numbertext::Number(parms.GetValue(L"jj").GetString(), L"jj");
    if (jj == 0)
    {
        count = L"0"; // no spacing, no count: nothing to run
        return 0;
    }
    const double x = (numbertext::Number(parms.GetValue(L"Ln").GetString(), L"Ln") - 100) / jj + 1;
    double whole = std::trunc(x);
    if (x != whole)
        whole += 1;
    count = IntToCString(tavrin::CheckedInt(whole));
    RunLegScripts(m_owner, cell, L"承台梁\\箍筋根数.js", parms, kStirrup);
    return 1;
}

int CXDF_GJAnalyse::AnalyseTwinFootingBeam(const CStringArray& names)
{
    CParm* kj = m_owner->GetWorkParms().GetParm(L"kj");
    if (!kj)
        return 0;
    ParseEachSpec(kj->GetParmValue());
    NoteUnreadParts(kj->GetParmValue(), CutEachSpec, true);
    if (m_cells.IsEmpty())
        return 0;
    CParms parms;
    CopyWithBarCounts(parms, m_cells[0], names);
    parms.Add(L"Bb", parms.GetValue(L"jclk"), CString(), 2);
    parms.Add(L"Hb", parms.GetValue(L"jclh"), CString(), 2);
    RunLegScripts(m_owner, m_cells[0], L"双柱普通独立基础\\基础梁箍筋根数.js", parms, L"基础梁箍筋");
    return 1;
}

int CXDF_GJAnalyse::AnalyseStdPileCapBar4(const CStringArray& names)
{
    const CString type = m_owner->GetParmValue(L"CTLX");
    if (type != L"53602" && type != L"53622")
        return 0;
    CString bar = m_owner->GetParmValue(L"gj4");
    const int paren = bar.Find(L'(');
    if (paren >= 0)
        bar = bar.Left(paren);
    const int bp = numbertext::Integer(m_owner->GetParmValue(L"bp").GetString(), L"bp");
    // Four legs up to a 400 wide cap, six above; appended as text, never as a format.
    const CString legs = bp <= 400 ? L"(4)" : L"(6)";
    ParseEachSpec(bar + legs);
    NoteUnreadParts(m_owner->GetParmValue(L"gj4"), [legs](CXDF_GJAnalyse& analyse, const CString& text) {
        const int paren = text.Find(L'(');
        analyse.ParseEachSpec((paren >= 0 ? text.Left(paren) : text) + legs);
    }, true);
    if (m_cells.IsEmpty())
        return 0;
    CParms parms;
    CopyWithBarCounts(parms, m_cells[0], names);
    parms.Add(L"Bb", IntToCString(tavrin::CheckedInt(2.0 * bp)), CString(), 2);
    parms.Add(L"Hb", parms.GetValue(L"H"), CString(), 2);
    return RunLegScripts(m_owner, m_cells[0], L"承台\\标准承台\\4#钢筋2钢筋根数.js", parms, L"4号钢筋");
}

int CXDF_GJAnalyse::AnalyseWallConcealedBeam(const CStringArray& names)
{
    CParm* alkj = m_owner->GetWorkParms().GetParm(L"alkj");
    if (!alkj)
        return 0;
    ParseEachSpec(alkj->GetParmValue());
    NoteUnreadParts(alkj->GetParmValue(), CutEachSpec, true);
    if (m_cells.IsEmpty())
        return 0;
    CParms parms;
    CopyWithBarCounts(parms, m_cells[0], names);
    parms.Add(L"Bb", parms.GetValue(L"bw"), L"板厚", 2);
    parms.Add(L"Hb", parms.GetValue(L"alg"), L"暗梁高", 2);
    RunLegScripts(m_owner, m_cells[0], L"剪力墙\\箍筋根数.js", parms, kStirrup);
    return 1;
}

int CXDF_GJAnalyse::AnalyseFoldedBeam()
{
    const CString text = m_owner->GetParmValue(L"KJ");
    ParseWithSpacingTypes(text);
    NoteUnreadParts(text, CutNotation, false);
    // Zones no count script takes ("10A8@100": a dense count and one
    // spacing) would lose the stirrups without a word.
    if (!RunFoldedBeamCells() && !CountsNothing())
        CFieldCheck::Report(CFieldCheck::kParameter, 0, L"KJ", text, tavrin::UnreadBarProblem(kNoZoneRule));
    return 1;
}

int CXDF_GJAnalyse::RunFoldedBeamCells()
{
    const INT_PTR cells = m_cells.GetSize();
    if (m_form == 0 && cells == 1)
    {
        CXDF_GJCell* cell = m_cells[0];
        if (cell->GetSpacing1() <= 0)
            return 0;
        for (const FoldedBeamZoneScript& z : kFoldedBeamZoneScripts)
        {
            if ((cell->GetDenseCount1() > 0) == z.dense1 && (cell->GetNonDenseSpacing() > 0) == z.nonDense)
            {
                RunFoldedBeamLegScripts(cell, kStirrup, z.script);
                return 1;
            }
        }
        return 0;
    }
    if (m_form == 1 && cells == 2)
    {
        RunFoldedBeamLegScripts(m_cells[0], kStirrup, L"折梁\\加密根数.js");
        RunFoldedBeamLegScripts(m_cells[1], kStirrup, L"折梁\\非加密根数.js");
        return 1;
    }
    if (m_form == 2 && cells == 1)
    {
        RunFoldedBeamLegScripts(m_cells[0], kStirrup, L"折梁\\加密根数已知非悬挑端根数4.js");
        return 1;
    }
    return 0;
}

int CXDF_GJAnalyse::AnalyseCornerBracketStirrups()
{
    ClearCells();
    ParseWithSpacingTypes(m_owner->GetParmValue(L"fjkj"));
    NoteUnreadParts(m_owner->GetParmValue(L"fjkj"), CutNotation, false);
    if (m_cells.GetSize() == 1)
        RunFoldedBeamLegScripts(m_cells[0], L"角托处附加箍筋", kExtraStirrupScript);
    return 1;
}

int CXDF_GJAnalyse::AnalyseSecondaryBeamStirrups()
{
    const CString v = m_owner->GetParmValue(L"cldjsl");
    if (v.IsEmpty() || v == L"0")
        return 0;
    const CString name = L"次梁处附加箍筋";
    // A plain count (digits as a count is written; "2E2" is a bar text) takes the
    // bar of the main stirrups parsed before.
    double count = 0;
    if (qvcommon::ReadDecimal(v, count, true) && IntToCString(numbertext::Integer(v.GetString(), L"cldjsl")) == v)
    {
        if (m_cells.IsEmpty())
            return 0;
        CString text;
        text.Format(L"%s%s%.1f", v, m_cells[0]->GetJB(), m_cells[0]->GetDiameter());
        ClearCells();
        ParseWithSpacingTypes(text);
        if (m_cells.GetSize() == 1)
            RunFoldedBeamLegScripts(m_cells[0], name, kExtraStirrupScript);
        return 1;
    }
    CStringArray parts;
    if (!CXDF_Biz::SplitPlus(v, parts))
        CXDF_Biz::ReportUnreadBar(L"cldjsl", v);
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
    {
        ClearCells();
        ParseWithSpacingTypes(parts[i]);
        if (m_cells.GetSize() != 1)
            continue;
        CString numbered;
        numbered.Format(L"次梁处附加箍筋 %d", static_cast<int>(i + 1));
        RunFoldedBeamLegScripts(m_cells[0], parts.GetSize() == 1 ? name : numbered, kExtraStirrupScript);
    }
    return 1;
}

int CXDF_GJAnalyse::AnalysePileCap()
{
    ParseWithSpacingTypes(m_owner->GetParmValue(L"kj"));
    NoteUnreadParts(m_owner->GetParmValue(L"kj"), CutNotation, true);
    RunPileCapCell();
    return 1;
}

void CXDF_GJAnalyse::RunPileCapCell()
{
    const CString type = m_owner->GetParmValue(L"PJLX");
    if (type.IsEmpty() || numbertext::Integer(type.GetString(), L"PJLX") != 53102 || m_cells.IsEmpty())
        return;
    RunCountedLegScripts(m_cells[0], kStirrup, L"承台\\矩形承台\\箍筋.js");
}

int CXDF_GJAnalyse::AnalyseCouplingBeam()
{
    CParm* kj = m_owner->GetWorkParms().GetParm(L"kj");
    if (!kj)
        return 0;
    ParseEachSpec(kj->GetParmValue());
    NoteUnreadParts(kj->GetParmValue(), CutEachSpec, true);
    RunCouplingBeamCell();
    return 1;
}

void CXDF_GJAnalyse::RunCouplingBeamCell()
{
    const int type = numbertext::Integer(m_owner->GetParmValue(L"PMLX").GetString(), L"PMLX");
    for (const CouplingBeamScript& s : kCouplingBeamScripts)
    {
        if (type < s.first || type > s.last)
            continue;
        if (!m_cells.IsEmpty())
            RunCountedLegScripts(m_cells[0], kStirrup, s.script);
        return;
    }
}

int CXDF_GJAnalyse::Analyse()
{
    ParseWithSpacingTypes(m_owner->GetParmValue(L"gj"));
    NoteUnreadParts(m_owner->GetParmValue(L"gj"), CutNotation, false);
    for (CXDF_GJCell* cell : m_cells)
        RunStripFootingCell(cell);
    return 1;
}

void CXDF_GJAnalyse::RunStripFootingCell(CXDF_GJCell* cell)
{
    typedef int (CXDF_GJAnalyse::*Rule)(CXDF_AnalyseOwner*, CXDF_GJCell*);
    static const Rule rules[] = {
        &CXDF_GJAnalyse::TryStripFootingSingleSpacing, &CXDF_GJAnalyse::TryStripFootingNonCantilever,
        &CXDF_GJAnalyse::TryStripFootingKnownDense1,   &CXDF_GJAnalyse::TryStripFootingKnownDense2,
        &CXDF_GJAnalyse::TryStripFootingDenseCount,    &CXDF_GJAnalyse::TryStripFootingNonDenseCount,
    };
    for (Rule rule : rules)
        if ((this->*rule)(m_owner, cell))
            return;
}

int CXDF_GJAnalyse::TryStripFootingRule(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell, int rule)
{
    const StripFootingRule& r = kStripFootingRules[rule];
    if (cell->GetFormMark() != r.formMark || cell->GetSpacingType() != r.spacingType
        || !CountHolds(r.dense1, cell->GetDenseCount1()) || !CountHolds(r.dense2, cell->GetDenseCount2()))
        return 0;
    return RunStripFootingLegScripts(biz, cell, r.script);
}

int CXDF_GJAnalyse::TryStripFootingSingleSpacing(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell)
{
    return TryStripFootingRule(biz, cell, 0);
}

int CXDF_GJAnalyse::TryStripFootingNonCantilever(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell)
{
    return TryStripFootingRule(biz, cell, 1);
}

int CXDF_GJAnalyse::TryStripFootingKnownDense1(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell)
{
    return TryStripFootingRule(biz, cell, 2);
}

int CXDF_GJAnalyse::TryStripFootingKnownDense2(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell)
{
    return TryStripFootingRule(biz, cell, 3);
}

int CXDF_GJAnalyse::TryStripFootingDenseCount(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell)
{
    return TryStripFootingRule(biz, cell, 4);
}

int CXDF_GJAnalyse::TryStripFootingNonDenseCount(CXDF_AnalyseOwner* biz, CXDF_GJCell* cell)
{
    return TryStripFootingRule(biz, cell, 5);
}
