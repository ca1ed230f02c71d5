// Anchorage, lap and hook lengths. Each calculator picks one setting value of
// the parameter list by grade (or hook code) and combines it with the diameter.
#include "tavrin/CGetTZSheet.h"

#include <climits>
#include <cmath>
#include <cwchar>
#include <iterator>
#include <string>
#include <unordered_map>
#include <utility>

#include "platform/base/CParms.h"
#include "platform/base/CTiming.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/Blanks.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/QVCommon.h"

namespace {

wchar_t GradeLetter(const CParms& parms)
{
    const CString& jb = parms.ValueOf(L"JB");
    return jb.IsEmpty() ? L'\0' : jb.GetString()[0];
}

// The setting of a grade: grades A to C take their "big" value above 25 mm,
// E and anything unknown the fourth value.
const wchar_t* SettingName(wchar_t grade, bool big, const wchar_t* const* names, const wchar_t* const* bigNames)
{
    switch (grade) {
    case L'A': return big ? bigNames[0] : names[0];
    case L'B': return big ? bigNames[1] : names[1];
    case L'C': return big ? bigNames[2] : names[2];
    case L'F': return names[4];
    case L'G': return names[5];
    default:   return names[3];
    }
}

// Every setting the rules choose from: the anchorage values by grade, those
// of grades A to C above 25 mm, the lap values, the same above 25 mm.
const wchar_t* const kChosen[] = {L"MG1",  L"MG2",  L"MG3",  L"MG4", L"MG5", L"MG6",  L"MGB1", L"MGB2", L"MGB3",
                                  L"DJ1",  L"DJ2",  L"DJ3",  L"DJ4", L"DJ5", L"DJ6",  L"DJB1", L"DJB2", L"DJB3"};
const wchar_t* const* const kMG = kChosen;
const wchar_t* const* const kMGB = kChosen + 6;
const wchar_t* const* const kDJ = kChosen + 9;
const wchar_t* const* const kDJB = kChosen + 15;

// The tests' hook on the anchorage settings evaluated (SetAnchorageRead).
CGetTZSheet::AnchorageRead g_anchorageRead = nullptr;

// What a setting that is no formula of d is not.
const wchar_t kNotArithmetic[] = L"not an arithmetic formula";

// Whether an anchorage text is a formula of d alone. The same few texts come
// back for bar after bar: the verdict is remembered by the whole text (a
// bounded table, emptied when full).
bool FormulaOfD(const CString& text)
{
    thread_local std::unordered_map<std::wstring, bool> known;
    auto found = known.find(text.str());
    if (found != known.end()) return found->second;
    if (known.size() >= 256) known.clear();
    return known.emplace(text.str(), qvcommon::IsFormulaOfNames(text, L"d")).first->second;
}

// The lap setting of the list's grade and diameter (the lap form 1).
const wchar_t* LapName(const CParms& parms)
{
    const bool big = numbertext::Number(parms.ValueOf(L"d"), L"d") > 25;
    return SettingName(GradeLetter(parms), big, kDJ, kDJB);
}

// Piece index of a "|" list followed by "*d"; "0" when the list is too short.
CString HookOf(const CString& list, int index)
{
    CStringArray pieces;
    qvcommon::Split(list, L"|", pieces);
    if (index < 0 || index >= pieces.GetSize())
        return L"0";
    return pieces[index] + L"*d";
}

} // namespace

CGetTZSheet::~CGetTZSheet() {}

double CGetTZSheet::GetMGZ(CParms& parms)
{
    CTiming timing(L"CGetTZSheet::GetMGZ", true, L"CGetTZSheet", false);
    const CString& d = parms.ValueOf(L"d");
    const wchar_t grade = GradeLetter(parms);
    const double floor = grade == L'G' ? 200.0 : 250.0;
    // Only the chosen value is evaluated, so only it gets the diameter put in,
    // and only it can stop the bar's component: a text that works out to no
    // number is named as its setting, never taken for the floor. None given
    // stands for the floor.
    const wchar_t* name = SettingName(grade, numbertext::Number(d, L"d") > 25, kMG, kMGB);
    const CString& setting = parms.ValueOf(name);
    if (blanks::IsBlankText(setting.GetString())) return floor;
    if (g_anchorageRead) g_anchorageRead(name);
    if (!FormulaOfD(setting)) {
        numbertext::Note(setting.GetString(), name, nullptr, kNotArithmetic);
        return floor;
    }
    CString text = setting;
    QVCommon::PutFigureValue(text, L"d", blanks::IsBlankText(d.GetString()) ? CString(L"0") : d);
    // What the evaluator cannot read ("Math.max(35*d,500)") is worked out as a run works it out.
    double value = 0;
    if (!QVCommon::WorkOut(text.GetString(), value).IsEmpty()) {
        numbertext::Note(setting.GetString(), name);
        return floor;
    }
    // Held in an int, an anchorage beyond its range would be another length.
    if (!(std::trunc(value) <= INT_MAX)) {
        numbertext::Note(setting.GetString(), name, nullptr, L"out of range");
        return floor;
    }
    return value > floor ? value : floor;
}

CString CGetTZSheet::GetDJZ(CParms& parms)
{
    CTiming timing(L"CGetTZSheet::GetDJZ", true, L"CGetTZSheet", false);
    const CParm* form = parms.GetParm(L"DJXS");
    const int djxs = form ? numbertext::Integer(form->GetParmValue(), L"DJXS") : 1;
    CString result;
    switch (djxs) {
    case 1: result = parms.ValueOf(LapName(parms)); break;
    case 2: result = L"10*d"; break;
    case 3: result = L"5*d"; break;
    default: result = L"0"; break;
    }
    result.TrimLeft();
    if (result.IsEmpty())
        result = L"0";
    return result;
}

CString CGetTZSheet::LapSetting(const CParms& parms)
{
    const CParm* form = parms.GetParm(L"DJXS");
    if (form && numbertext::Integer(form->GetParmValue(), L"DJXS") != 1) return CString();
    return LapName(parms);
}

const CParm* CGetTZSheet::HeldLapSetting(const CParms& parms)
{
    const CParm* lap = parms.GetParm(L"DJ");
    const CString name = lap ? LapSetting(parms) : CString();
    const CParm* setting = name.IsEmpty() ? nullptr : parms.GetParm(name);
    if (!setting) return nullptr;
    CString chosen = setting->GetParmValue();
    chosen.TrimLeft();
    return chosen == lap->GetParmValue() ? setting : nullptr;
}

CGetTZSheet::AnchorageRead CGetTZSheet::SetAnchorageRead(AnchorageRead hook)
{
    std::swap(hook, g_anchorageRead);
    return hook;
}

bool CGetTZSheet::IsChosenSetting(const wchar_t* name)
{
    for (const wchar_t* chosen : kChosen)
        if (std::wcscmp(chosen, name) == 0) return true;
    return false;
}

std::vector<CString> CGetTZSheet::ChosenSettings()
{
    return std::vector<CString>(std::begin(kChosen), std::end(kChosen));
}

CString CGetTZSheet::GetWGZ(CParms& parms)
{
    CTiming timing(L"CGetTZSheet::GetWGZ", true, L"CGetTZSheet", false);
    // GJMode names the stirrup ("GJ") hook: a non-zero mode takes the stirrup
    // rule, zero or an empty mode the longitudinal-bar rule.
    if (numbertext::Integer(parms.ValueOf(L"GJMode"), L"GJMode") != 0) {
        const int code = numbertext::Integer(parms.ValueOf(L"kwgjd"), L"kwgjd");
        if (code < 1 || code > 4)
            return L"0";
        // Four seismic multiples, then four for non-seismic members.
        const bool seismic = numbertext::Integer(parms.ValueOf(L"KZDJ"), L"KZDJ") >= 1;
        return HookOf(parms.ValueOf(L"GJWG"), seismic ? code - 1 : code + 3);
    }
    const int code = numbertext::Integer(parms.ValueOf(L"wgjd"), L"wgjd");
    if (code < 1 || code > 4)
        return L"0";
    return HookOf(parms.ValueOf(L"ZJWG"), code - 1);
}

CString CGetTZSheet::GetDJValue(const DJVALUE& record)
{
    CParms parms;
    parms.Add(L"DJXS", record.DJXS, L"搭接形式", 2);
    parms.Add(L"d", record.d, L"直径", 2);
    parms.Add(L"JB", record.JB, L"钢筋级别", 1);
    parms.Add(L"DJ1", record.DJ1, L"一级钢", 1);
    parms.Add(L"DJ2", record.DJ2, L"二级钢", 1);
    parms.Add(L"DJ3", record.DJ3, L"三级钢", 1);
    parms.Add(L"DJ4", record.DJ4, L"其它", 1);
    parms.Add(L"DJ5", record.DJ5, L"", 1);
    parms.Add(L"DJ6", record.DJ6, L"", 1);
    parms.Add(L"DJB1", record.DJB1, L"一级钢(25)", 1);
    parms.Add(L"DJB2", record.DJB2, L"二级钢(25)", 1);
    parms.Add(L"DJB3", record.DJB3, L"三级钢(25)", 1);
    return GetDJZ(parms);
}

CString CGetTZSheet::GetWGValue(const WGVALUE& record)
{
    CParms parms;
    parms.Add(L"wgjd", record.wgjd);
    parms.Add(L"kwgjd", record.wgjd);
    parms.Add(L"KZDJ", record.KZDJ);
    parms.Add(L"d", record.d);
    parms.Add(L"GJWG", record.GJWG);
    parms.Add(L"ZJWG", record.ZJWG);
    parms.Add(L"GJMode", record.GJMode);
    return GetWGZ(parms);
}

CString CGetTZSheet::GetDJXS(CString)
{
    return L"1";
}

// ---- records: member-wise ---------------------------------------------------

CGetTZSheet::DJVALUE::DJVALUE() {}
CGetTZSheet::DJVALUE::DJVALUE(const DJVALUE& other) = default;
CGetTZSheet::DJVALUE& CGetTZSheet::DJVALUE::operator=(const DJVALUE& other) = default;
CGetTZSheet::DJVALUE::~DJVALUE() {}

CGetTZSheet::WGVALUE::WGVALUE() {}
CGetTZSheet::WGVALUE::WGVALUE(const WGVALUE& other) = default;
CGetTZSheet::WGVALUE& CGetTZSheet::WGVALUE::operator=(const WGVALUE& other) = default;
CGetTZSheet::WGVALUE::~WGVALUE() {}
