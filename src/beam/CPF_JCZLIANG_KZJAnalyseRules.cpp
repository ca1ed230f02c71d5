// Rule chains of the foundation beams' bottom runs: which rule script a run
// takes. Each group is a static table of rows walked first match first; a
// chain is an ordered list of groups, the pile-cap groups chosen by the
// supports at the run's two ends.
#include "beam/CPF_JCZLIANG_KZJAnalyse.h"

#include <cwchar>

#include "beam/CBizContext_PF_LIANG.h"
#include "common/FirstMatch.h"
#include "platform/steel/CPfLiang.h"

namespace {

enum StartTest { AnyStart, AtFirst, AfterFirst };
enum EndTest { AnyEnd, AtLast, BeforeLast };
enum RowTest { AnyRow, Row1, Row2Up };

struct MidSpanRule
{
    const wchar_t* w;     // width letters that apply; null any
    const wchar_t* h;     // height letters that apply; null any
    StartTest start;
    EndTest end;
    const wchar_t* codes; // cantilever codes that apply; null any
    const wchar_t* masks; // end-connection masks ("0" to "3") that apply; null any
    wchar_t lf;           // left-end flag; 0 any
    wchar_t rf;           // right-end flag; 0 any
    RowTest row;
    const wchar_t* path;  // whole script path
};

// What the rules read of one run, taken once.
struct RunFacts
{
    CString w, h, code, lf, rf;
    bool atFirst, atLast;
    unsigned mask;
    int row;
};

bool InSet(const wchar_t* set, const CString& value)
{
    return !set || (value.GetLength() == 1 && std::wcschr(set, value.GetAt(0)) != nullptr);
}

bool FlagIs(wchar_t flag, const CString& value)
{
    return !flag || (value.GetLength() == 1 && value.GetAt(0) == flag);
}

bool Applies(const MidSpanRule& r, const RunFacts& f)
{
    if (!InSet(r.w, f.w) || !InSet(r.h, f.h) || !InSet(r.codes, f.code)) return false;
    if ((r.start == AtFirst && !f.atFirst) || (r.start == AfterFirst && f.atFirst)) return false;
    if ((r.end == AtLast && !f.atLast) || (r.end == BeforeLast && f.atLast)) return false;
    if (r.masks && (f.mask > 3 || !std::wcschr(r.masks, static_cast<wchar_t>(L'0' + f.mask)))) return false;
    if (!FlagIs(r.lf, f.lf) || !FlagIs(r.rf, f.rf)) return false;
    if ((r.row == Row1 && f.row != 1) || (r.row == Row2Up && f.row < 2)) return false;
    return true;
}

struct Group
{
    const MidSpanRule* first;
    const MidSpanRule* last;
};

template <size_t N>
constexpr Group G(const MidSpanRule (&rows)[N])
{
    return {rows, rows + N};
}

// ---- main beams (131)
// Pile caps at both ends
const MidSpanRule kP1_131[] = {
    {nullptr, nullptr, AfterFirst, BeforeLast, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\两端是中间支座\\两端均是中间支座.js"},
    {L"Z", L"Z", AtFirst, AtLast, nullptr, L"0", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\两端不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, nullptr, L"1", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\下部筋左连通右不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, nullptr, L"2", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\下部筋左不连通右连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, nullptr, L"3", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\两端以承台为支座\\两端连通.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, nullptr, L"13", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部连通.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, nullptr, L"02", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部不连通.js"},
    {L"Z", L"Z", AfterFirst, AtLast, nullptr, L"23", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与上部连通.js"},
    {L"Z", L"Z", AfterFirst, AtLast, nullptr, L"01", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与上部不连通.js"},
};
// Pile cap at the left end
const MidSpanRule kP2_131[] = {
    {L"Z", L"Z", AfterFirst, BeforeLast, L"013", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\两端是中间支座\\左为承台右柱子与上部不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"013", L"0", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\右端与上部不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"013", L"1", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\左连通右端与上部不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"013", L"2", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\右端与上部连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"013", L"3", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\左连通右端与上部连通.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"013", L"13", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座左端承台与上部连通.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"013", L"02", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座左端承台与上部不连通.js"},
    {L"Z", L"Z", AfterFirst, AtLast, L"013", L"23", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部连通.js"},
    {L"Z", L"Z", AfterFirst, AtLast, L"013", L"01", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部不连通.js"},
};
// Pile cap at the left end, right end free
const MidSpanRule kP3_131[] = {
    {nullptr, nullptr, AfterFirst, AnyEnd, L"2", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"},
    {L"Z", L"Z", AtFirst, AnyEnd, L"2", L"1", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\右端等截面外伸.js"},
    {L"Z", L"Z", AtFirst, AnyEnd, L"2", L"02", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\左端与下部不连通右端等截面外伸.js"},
};
// Pile cap at the right end
const MidSpanRule kP4_131[] = {
    {L"Z", L"Z", AfterFirst, BeforeLast, L"023", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\两端是中间支座\\右为承台左柱子与上部不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"023", L"0", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\左端与上部不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"023", L"1", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\左端与上部连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"023", L"2", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\右连通左端与上部不连通.js"},
    {L"Z", L"Z", AtFirst, AtLast, L"023", L"3", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\右连通左端与上部连通.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"023", L"13", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\右端承台支座\\中间承台支座左端与下部连通.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"023", L"02", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\右端承台支座\\中间承台支座左端与下部不连通.js"},
    {L"Z", L"Z", AfterFirst, AtLast, L"023", L"23", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座右端承台与上部连通.js"},
    {L"Z", L"Z", AfterFirst, AtLast, L"023", L"01", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\中间以柱为支座端部承台支座\\中间柱支座（与上部不连通）\\中间以柱为支座右端承台与上部不连通.js"},
};
// Pile cap at the right end, left end free
const MidSpanRule kP5_131[] = {
    {nullptr, nullptr, AnyStart, BeforeLast, L"1", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"},
    {L"Z", L"Z", AnyStart, AtLast, L"1", L"23", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\右连通左端等截面外伸.js"},
    {L"Z", L"Z", AnyStart, AtLast, L"1", L"01", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\左端等截面外伸.js"},
};
// Pile cap at the left end, section change
const MidSpanRule kP6_131[] = {
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"0", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与上部不连通).js"},
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"1", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第一排(与上部不连通).js"},
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"2", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与上部连通).js"},
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"3", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第一排(与上部连通).js"},
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"0", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与上部不连通).js"},
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"1", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第二排(与上部不连通).js"},
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"2", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与上部连通).js"},
    {L"A", nullptr, AtFirst, AnyEnd, L"02", L"3", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁宽不同\\左端与上部连通第二排(与上部连通).js"},
    {L"C", nullptr, AnyStart, AnyEnd, nullptr, L"0", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与上部不连通).js"},
    {L"C", nullptr, AnyStart, AnyEnd, nullptr, L"2", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与上部连通).js"},
    {L"C", nullptr, AnyStart, AnyEnd, nullptr, L"0", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与上部不连通).js"},
    {L"C", nullptr, AnyStart, AnyEnd, nullptr, L"2", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与上部连通).js"},
    {L"Z", L"A", AtFirst, AnyEnd, L"02", L"0", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端梁底高.js"},
    {L"Z", L"A", AtFirst, AnyEnd, L"02", L"1", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端与上部连通梁底高.js"},
    {L"Z", L"D", AtFirst, AnyEnd, L"02", L"0", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端梁底低.js"},
    {L"Z", L"D", AtFirst, AnyEnd, L"02", L"1", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\左端以承台为支座\\梁底有高差\\左端与上部连通梁底低.js"},
    {L"Z", L"C", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁底低.js"},
    {L"Z", L"F", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁底高.js"},
};
// Pile cap at the right end, section change
const MidSpanRule kP7_131[] = {
    {L"B", nullptr, AnyStart, AtLast, L"01", L"0", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与上部不连通).js"},
    {L"B", nullptr, AnyStart, AtLast, L"01", L"2", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第一排(与上部不连通).js"},
    {L"B", nullptr, AnyStart, AtLast, L"01", L"1", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与上部连通).js"},
    {L"B", nullptr, AnyStart, AtLast, L"01", L"3", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第一排(与上部连通).js"},
    {L"B", nullptr, AnyStart, AtLast, L"01", L"0", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与上部不连通).js"},
    {L"B", nullptr, AnyStart, AtLast, L"01", L"2", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第二排(与上部不连通).js"},
    {L"B", nullptr, AnyStart, AtLast, L"01", L"1", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与上部连通).js"},
    {L"B", nullptr, AnyStart, AtLast, L"01", L"3", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端部以承台为支座\\梁宽不同\\右端与上部连通第二排(与上部连通).js"},
    {L"H", nullptr, AnyStart, AnyEnd, nullptr, L"0", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与上部不连通).js"},
    {L"H", nullptr, AnyStart, AnyEnd, nullptr, L"1", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与上部连通).js"},
    {L"H", nullptr, AnyStart, AnyEnd, nullptr, L"0", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\第二排(与上部不连通).js"},
    {L"H", nullptr, AnyStart, AnyEnd, nullptr, L"1", 0, 0, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\第二排(与上部连通).js"},
    {L"Z", L"B", AnyStart, AtLast, L"01", L"0", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端梁底高.js"},
    {L"Z", L"B", AnyStart, AtLast, L"01", L"2", 0, 0, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端与上部连通梁底高.js"},
    {L"Z", L"E", AnyStart, AtLast, L"01", L"0", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端梁底低.js"},
    {L"Z", L"E", AnyStart, AtLast, L"01", L"2", 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\右端以承台为支座\\梁底有高差\\右端与上部连通梁底低.js"},
    {L"Z", L"H", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁底低.js"},
    {L"Z", L"G", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\下部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁底高.js"},
};
// Whole beam, both ends supported
const MidSpanRule kW1_131[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", L"0", 0, 0, AnyRow, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", L"3", 0, 0, AnyRow, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端连通.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", L"12", 0, 0, AnyRow, L"梁\\基础主梁\\下部钢筋\\通长筋与上部一端连通.js"},
};
// Whole beam, one end free
const MidSpanRule kW2_131[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", L"01", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部不连通.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", L"01", 0, 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部不连通第二排.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", L"23", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", L"23", 0, 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通第二排.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", L"02", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部不连通.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", L"02", 0, 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部不连通第二排.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", L"13", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部连通.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", L"13", 0, 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑通长筋与上部连通第二排.js"},
};
// Whole beam, both ends free
const MidSpanRule kW3_131[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"3", nullptr, 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"3", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋第二排.js"},
};
// One end free
const MidSpanRule kN1_131[] = {
    {L"Z", L"Z", AnyStart, BeforeLast, L"1", nullptr, 0, L'1', Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同.js"},
    {L"Z", L"Z", AnyStart, BeforeLast, L"1", nullptr, 0, L'1', Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同第二排.js"},
    {L"Z", L"Z", AnyStart, BeforeLast, L"1", nullptr, 0, L'2', Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋不同.js"},
    {L"Z", L"Z", AnyStart, BeforeLast, L"1", nullptr, 0, L'2', Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋不同第二排.js"},
    {L"Z", L"Z", AfterFirst, AnyEnd, L"2", nullptr, L'1', 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同.js"},
    {L"Z", L"Z", AfterFirst, AnyEnd, L"2", nullptr, L'1', 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同第二排.js"},
    {L"Z", L"Z", AfterFirst, AnyEnd, L"2", nullptr, L'2', 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋不同.js"},
    {L"Z", L"Z", AfterFirst, AnyEnd, L"2", nullptr, L'2', 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋不同第二排.js"},
};
// A beam end, both ends supported
const MidSpanRule kN2_131[] = {
    {L"Z", L"Z", AnyStart, AtLast, L"0", L"01", L'1', 0, AnyRow, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋同.js"},
    {L"Z", L"Z", AnyStart, AtLast, L"0", L"01", L'2', 0, AnyRow, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋不同.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"0", L"02", 0, L'1', AnyRow, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋同.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"0", L"02", 0, L'2', AnyRow, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋不同.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"0", L"13", 0, L'1', AnyRow, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋同.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"0", L"13", 0, L'2', AnyRow, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋不同.js"},
    {L"Z", L"Z", AnyStart, AtLast, L"0", L"23", L'1', 0, AnyRow, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋同.js"},
    {L"Z", L"Z", AnyStart, AtLast, L"0", L"23", L'2', 0, AnyRow, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋不同.js"},
};
// Inner run
const MidSpanRule kN3_131[] = {
    {L"Z", L"Z", AfterFirst, BeforeLast, L"0", nullptr, L'1', L'1', AnyRow, L"梁\\基础主梁\\下部钢筋\\两端与支座负筋同.js"},
    {L"Z", L"Z", AfterFirst, BeforeLast, L"0", nullptr, L'1', L'2', AnyRow, L"梁\\基础主梁\\下部钢筋\\左端与支座负筋同，右端与支座负筋不同.js"},
    {L"Z", L"Z", AfterFirst, BeforeLast, L"0", nullptr, L'2', L'2', AnyRow, L"梁\\基础主梁\\下部钢筋\\两端与支座负筋不同.js"},
    {L"Z", L"Z", AfterFirst, BeforeLast, L"0", nullptr, L'2', L'1', AnyRow, L"梁\\基础主梁\\下部钢筋\\右端与支座负筋同，左端与支座负筋不同.js"},
};
// Height letter "A" or "B"
const MidSpanRule kS1_131[] = {
    {nullptr, L"B", AnyStart, AnyEnd, L"0", L"01", 0, 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端不连通，左端直锚.js"},
    {nullptr, L"B", AnyStart, AnyEnd, L"0", L"23", 0, 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端连通，左端直锚.js"},
    {nullptr, L"A", AnyStart, AnyEnd, L"0", L"02", 0, 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端不连通，右端直锚.js"},
    {nullptr, L"A", AnyStart, AnyEnd, L"0", L"13", 0, 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端连通，右端直锚.js"},
};
// Height letter "C" or "H"
const MidSpanRule kS2_131[] = {
    {nullptr, L"C", AnyStart, AnyEnd, L"0", nullptr, L'1', 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端与支座负筋同.js"},
    {nullptr, L"C", AnyStart, AnyEnd, L"0", nullptr, L'2', 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端与支座负筋不同.js"},
    {nullptr, L"H", AnyStart, AnyEnd, L"0", nullptr, 0, L'1', AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端与支座负筋同.js"},
    {nullptr, L"H", AnyStart, AnyEnd, L"0", nullptr, 0, L'2', AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端与支座负筋不同.js"},
};
// Straight anchorage with a free end
const MidSpanRule kS3_131[] = {
    {nullptr, L"AC", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚.js"},
    {nullptr, L"AC", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚第二排.js"},
    {nullptr, L"BH", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚.js"},
    {nullptr, L"BH", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚第二排.js"},
};
// Height letter "D" or "E"
const MidSpanRule kS4_131[] = {
    {nullptr, L"E", AnyStart, AnyEnd, L"0", L"01", 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端不连通，左端弯锚.js"},
    {nullptr, L"E", AnyStart, AnyEnd, L"0", L"01", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端不连通，左端弯锚第二排.js"},
    {nullptr, L"E", AnyStart, AnyEnd, L"0", L"23", 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端连通，左端弯锚.js"},
    {nullptr, L"E", AnyStart, AnyEnd, L"0", L"23", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端连通，左端弯锚第二排.js"},
    {nullptr, L"D", AnyStart, AnyEnd, L"0", L"02", 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端不连通，右端弯锚.js"},
    {nullptr, L"D", AnyStart, AnyEnd, L"0", L"02", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端不连通，右端弯锚第二排.js"},
    {nullptr, L"D", AnyStart, AnyEnd, L"0", L"13", 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端连通，右端弯锚.js"},
    {nullptr, L"D", AnyStart, AnyEnd, L"0", L"13", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端连通，右端弯锚第二排.js"},
};
// Height letter "F" or "G"
const MidSpanRule kS5_131[] = {
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'1', 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同.js"},
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'1', 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同第二排.js"},
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'2', 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋不同.js"},
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'2', 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋不同第二排.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'1', Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'1', Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同第二排.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'2', Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋不同.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'2', Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋不同第二排.js"},
};
// Bent anchorage with a free end
const MidSpanRule kS6_131[] = {
    {nullptr, L"DF", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚.js"},
    {nullptr, L"DF", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚第二排.js"},
    {nullptr, L"EG", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚.js"},
    {nullptr, L"EG", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚第二排.js"},
};
// Height letter "J"
const MidSpanRule kS7_131[] = {
    {nullptr, L"J", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚.js"},
    {nullptr, L"J", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚第二排.js"},
};
// Height letter "K"
const MidSpanRule kS8_131[] = {
    {nullptr, L"K", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\框架梁\\截面改变\\下部钢筋\\两端直锚.js"},
};
// Height letter "I"
const MidSpanRule kS9_131[] = {
    {nullptr, L"I", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚.js"},
    {nullptr, L"I", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚第二排.js"},
};
// Height letter "L"
const MidSpanRule kS10_131[] = {
    {nullptr, L"L", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚.js"},
    {nullptr, L"L", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚第二排.js"},
};
// Width letter "A" or "B"
const MidSpanRule kS11_131[] = {
    {L"B", nullptr, AnyStart, AnyEnd, L"0", L"01", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端不连通，左端弯锚第二排.js"},
    {L"AB", nullptr, AnyStart, AnyEnd, L"0", L"0", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js"},
    {L"AB", nullptr, AnyStart, AnyEnd, L"0", L"12", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部一端连通.js"},
    {L"B", nullptr, AnyStart, AnyEnd, L"0", L"23", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端连通，左端弯锚第二排.js"},
    {L"AB", nullptr, AnyStart, AnyEnd, L"0", L"3", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端连通.js"},
    {L"A", nullptr, AnyStart, AnyEnd, L"0", L"02", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端不连通，右端弯锚第二排.js"},
    {L"A", nullptr, AnyStart, AnyEnd, L"0", L"13", 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端连通，右端弯锚第二排.js"},
};
// Width letter "C" or "H"
const MidSpanRule kS12_131[] = {
    {L"H", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, L'1', Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚，右端与支座负筋同第二排.js"},
    {L"H", nullptr, AnyStart, AnyEnd, L"0", L"02", 0, L'1', Row1, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋同.js"},
    {L"H", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, L'2', Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚，右端与支座负筋不同第二排.js"},
    {L"H", nullptr, AnyStart, AnyEnd, L"0", L"02", 0, L'2', Row1, L"梁\\基础主梁\\下部钢筋\\左端不连通，右端与支座负筋不同.js"},
    {L"H", nullptr, AnyStart, AnyEnd, L"0", L"13", 0, L'1', Row1, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋同.js"},
    {L"H", nullptr, AnyStart, AnyEnd, L"0", L"13", 0, L'2', Row1, L"梁\\基础主梁\\下部钢筋\\左端连通，右端与支座负筋不同.js"},
    {L"C", nullptr, AnyStart, AnyEnd, L"0", L"01", L'1', 0, Row1, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋同.js"},
    {L"C", nullptr, AnyStart, AnyEnd, L"0", nullptr, L'1', 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚，左端与支座负筋同第二排.js"},
    {L"C", nullptr, AnyStart, AnyEnd, L"0", L"01", L'2', 0, Row1, L"梁\\基础主梁\\下部钢筋\\右端不连通，左端与支座负筋不同.js"},
    {L"C", nullptr, AnyStart, AnyEnd, L"0", nullptr, L'2', 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚，左端与支座负筋不同第二排.js"},
    {L"C", nullptr, AnyStart, AnyEnd, L"0", L"23", L'1', 0, Row1, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋同.js"},
    {L"C", nullptr, AnyStart, AnyEnd, L"0", L"23", L'2', 0, Row1, L"梁\\基础主梁\\下部钢筋\\右端连通，左端与支座负筋不同.js"},
};
// Width letter with a free end
const MidSpanRule kS13_131[] = {
    {L"B", nullptr, AnyStart, AnyEnd, L"2", nullptr, 0, 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\(跨中筋)右端悬挑，左端弯锚第二排.js"},
    {L"A", nullptr, AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\梁宽不同\\左端悬挑，右端弯锚第二排.js"},
    {L"A", nullptr, AnyStart, AnyEnd, L"1", L"01", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部不连通.js"},
    {L"A", nullptr, AnyStart, AnyEnd, L"1", L"23", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑通长筋与上部连通.js"},
};
// Width letter "K"
const MidSpanRule kS14_131[] = {
    {L"K", nullptr, AnyStart, AnyEnd, L"0", L"0", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端都不连通.js"},
    {L"K", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\两端弯锚第二排.js"},
    {L"K", nullptr, AnyStart, AnyEnd, L"0", L"12", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部一端连通.js"},
    {L"K", nullptr, AnyStart, AnyEnd, L"0", L"3", 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\通长筋与上部两端连通.js"},
};
// ---- secondary beams (132)
// Pile caps at both ends
const MidSpanRule kP1_132[] = {
    {nullptr, nullptr, AfterFirst, BeforeLast, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\两端是中间支座\\两端都以承台为支座.js"},
    {L"Z", L"Z", AtFirst, AtLast, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\两端均以承台为支座\\两端承台支座均与上部不连通.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\右端承台支座\\左端部承台不连通中间承台.js"},
    {L"Z", L"Z", AfterFirst, AtLast, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\左端承台支座\\中间承台右端部承台不连通.js"},
};
// Pile cap at the left end
const MidSpanRule kP2_132[] = {
    {L"Z", L"Z", AtFirst, AtLast, L"013", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端承台与上部不连通右端无外伸.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"013", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\左端承台与上部不连通中间以柱为支座.js"},
    {L"Z", L"Z", AfterFirst, AtLast, L"013", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端无外伸.js"},
    {L"Z", L"Z", AfterFirst, BeforeLast, L"013", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\两端是中间支座\\左为承台右柱子.js"},
};
// Pile cap at the left end, right end free
const MidSpanRule kP3_132[] = {
    {nullptr, nullptr, AfterFirst, AnyEnd, L"2", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"},
    {L"Z", L"Z", AtFirst, AnyEnd, L"2", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端承台与上部不连通右端等截面外伸.js"},
};
// Pile cap at the right end
const MidSpanRule kP4_132[] = {
    {L"Z", L"Z", AtFirst, AtLast, L"023", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端无外伸与上部不连通右端承台.js"},
    {L"Z", L"Z", AtFirst, BeforeLast, L"023", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端无外伸.js"},
    {L"Z", L"Z", AfterFirst, AtLast, L"023", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\中间以柱为支座右端承台与上部不连通.js"},
    {L"Z", L"Z", AfterFirst, BeforeLast, L"023", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\两端是中间支座\\右为承台左柱子.js"},
};
// Pile cap at the right end, left end free
const MidSpanRule kP5_132[] = {
    {nullptr, nullptr, AnyStart, BeforeLast, L"1", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"},
    {L"Z", L"Z", AnyStart, AtLast, L"1", nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\左端等截面外伸右端承台与上部不连通.js"},
};
// Pile cap at the left end, section change
const MidSpanRule kP6_132[] = {
    {L"A", nullptr, AtFirst, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁宽不同\\左端以承台支座与上部不连通右端梁宽不同.js"},
    {L"C", nullptr, AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁宽不同\\左端以承台支座右端梁宽不同.js"},
    {L"Z", L"A", AtFirst, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端承台支座与上部不连通右端梁底低.js"},
    {L"Z", L"D", AtFirst, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端以承台支座与上部不连通右端梁底高.js"},
    {L"Z", L"C", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座右端梁底低.js"},
    {L"Z", L"F", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座右端梁底高.js"},
};
// Pile cap at the right end, section change
const MidSpanRule kP7_132[] = {
    {L"B", nullptr, AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁宽不同\\左端梁宽不同右端以承台支座与上部不连通.js"},
    {L"H", nullptr, AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁宽不同\\左端梁宽不同右端以承台支座.js"},
    {L"Z", L"B", AnyStart, AtLast, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端梁底低右端以承台支座与上部不连通.js"},
    {L"Z", L"E", AnyStart, AtLast, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\梁底有高差\\左端梁底高右端以承台支座与上部不连通.js"},
    {L"Z", L"H", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座左端梁底低.js"},
    {L"Z", L"G", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\下部钢筋\\中间以承台为支座\\梁底右高差\\中间承台支座左端梁底高.js"},
};
// Whole beam, both ends supported
const MidSpanRule kW1_132[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", nullptr, 0, 0, AnyRow, L"梁\\基础次梁\\下部钢筋\\通长筋.js"},
};
// Whole beam, one end free
const MidSpanRule kW2_132[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row1, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row2Up, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋第二排.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row1, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row2Up, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋第二排.js"},
};
// Both ends free
const MidSpanRule kW3_132[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"3", nullptr, 0, 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"3", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\两端悬挑通长筋第二排.js"},
};
// One end free
const MidSpanRule kN1_132[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", nullptr, 0, L'1', Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", nullptr, 0, L'1', Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\左端悬挑，右端与支座负筋同第二排.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", nullptr, 0, L'2', Row1, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"1", nullptr, 0, L'2', Row2Up, L"梁\\基础次梁\\下部钢筋\\左端悬挑通长筋第二排.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", nullptr, L'1', 0, Row1, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", nullptr, L'1', 0, Row2Up, L"梁\\基础主梁\\下部钢筋\\悬挑\\右端悬挑，左端与支座负筋同第二排.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", nullptr, L'2', 0, Row1, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"2", nullptr, L'2', 0, Row2Up, L"梁\\基础次梁\\下部钢筋\\右端悬挑通长筋第二排.js"},
};
// Both ends supported
const MidSpanRule kN2_132[] = {
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", nullptr, L'1', L'2', AnyRow, L"梁\\基础次梁\\下部钢筋\\左端与支座负筋同.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", nullptr, L'1', L'1', AnyRow, L"梁\\框架梁\\上部钢筋\\与两边支座负筋都相同跨中钢筋.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", nullptr, L'2', L'1', AnyRow, L"梁\\基础次梁\\下部钢筋\\右端与支座负筋同.js"},
    {L"Z", L"Z", AnyStart, AnyEnd, L"0", nullptr, L'2', L'2', AnyRow, L"梁\\基础次梁\\下部钢筋\\通长筋.js"},
};
// Height letter "A" or "B"
const MidSpanRule kS1_132[] = {
    {nullptr, L"A", AnyStart, AnyEnd, L"0", nullptr, 0, 0, AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端直锚.js"},
    {nullptr, L"B", AnyStart, AnyEnd, L"0", nullptr, 0, 0, AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端直锚.js"},
};
// Height letter "C" or "H", far-side support bars the same
const MidSpanRule kS2_132[] = {
    {nullptr, L"C", AnyStart, AnyEnd, L"0", nullptr, L'1', 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端与支座负筋同.js"},
    {nullptr, L"H", AnyStart, AnyEnd, L"0", nullptr, 0, L'1', AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端与支座负筋同.js"},
};
// Height letter "C" or "H", far-side support bars different
const MidSpanRule kS3_132[] = {
    {nullptr, L"C", AnyStart, AnyEnd, L"0", nullptr, L'2', 0, AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚.js"},
    {nullptr, L"H", AnyStart, AnyEnd, L"0", nullptr, 0, L'2', AnyRow, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚.js"},
};
// Straight anchorage with a free end
const MidSpanRule kS4_132[] = {
    {nullptr, L"A", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚.js"},
    {nullptr, L"A", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端直锚第二排.js"},
    {nullptr, L"B", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚.js"},
    {nullptr, L"B", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端直锚第二排.js"},
};
// Height letter "D" or "E"
const MidSpanRule kS5_132[] = {
    {nullptr, L"E", AnyStart, AnyEnd, L"0", nullptr, 0, 0, Row1, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚.js"},
    {nullptr, L"E", AnyStart, AnyEnd, L"0", nullptr, 0, 0, Row2Up, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚第二排.js"},
    {nullptr, L"D", AnyStart, AnyEnd, L"0", nullptr, 0, 0, Row1, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚.js"},
    {nullptr, L"D", AnyStart, AnyEnd, L"0", nullptr, 0, 0, Row2Up, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚第二排.js"},
};
// Height letter "F" or "G", far-side support bars different
const MidSpanRule kS6_132[] = {
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'2', 0, Row1, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚.js"},
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'2', 0, Row2Up, L"梁\\基础次梁\\截面改变\\下部钢筋\\右端弯锚第二排.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'2', Row1, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'2', Row2Up, L"梁\\基础次梁\\截面改变\\下部钢筋\\左端弯锚第二排.js"},
};
// Height letter "F" or "G", far-side support bars the same
const MidSpanRule kS7_132[] = {
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'1', 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同.js"},
    {nullptr, L"F", AnyStart, AnyEnd, L"0", nullptr, L'1', 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端弯锚，左端与支座负筋同第二排.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'1', Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同.js"},
    {nullptr, L"G", AnyStart, AnyEnd, L"0", nullptr, 0, L'1', Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端弯锚，右端与支座负筋同第二排.js"},
};
// Bent anchorage with a free end
const MidSpanRule kS8_132[] = {
    {nullptr, L"DF", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚.js"},
    {nullptr, L"DF", AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端悬挑，右端弯锚第二排.js"},
    {nullptr, L"EG", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚.js"},
    {nullptr, L"EG", AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端悬挑，左端弯锚第二排.js"},
};
// Height letter "J"
const MidSpanRule kS9_132[] = {
    {nullptr, L"J", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚.js"},
    {nullptr, L"J", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\两端弯锚第二排.js"},
};
// Height letter "K"
const MidSpanRule kS10_132[] = {
    {nullptr, L"K", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, AnyRow, L"梁\\框架梁\\截面改变\\下部钢筋\\两端直锚.js"},
};
// Height letter "I"
const MidSpanRule kS11_132[] = {
    {nullptr, L"I", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚.js"},
    {nullptr, L"I", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\右端直锚，左端弯锚第二排.js"},
};
// Height letter "L"
const MidSpanRule kS12_132[] = {
    {nullptr, L"L", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row1, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚.js"},
    {nullptr, L"L", AnyStart, AnyEnd, nullptr, nullptr, 0, 0, Row2Up, L"梁\\基础主梁\\截面改变\\下部钢筋\\左端直锚，右端弯锚第二排.js"},
};
// Width letter "A" or "B"
const MidSpanRule kS13_132[] = {
    {L"B", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, 0, AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚.js"},
    {L"A", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, 0, AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚.js"},
};
// Width letter "C" or "H"
const MidSpanRule kS14_132[] = {
    {L"C", nullptr, AnyStart, AnyEnd, L"0", nullptr, L'1', 0, AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端直锚，左端与支座负筋同.js"},
    {L"C", nullptr, AnyStart, AnyEnd, L"0", nullptr, L'2', 0, AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端弯锚.js"},
    {L"H", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, L'1', AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端直锚，右端与支座负筋同.js"},
    {L"H", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, L'2', AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端弯锚.js"},
};
// Width letter with a free end
const MidSpanRule kS15_132[] = {
    {L"AC", nullptr, AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端悬挑，右端直锚.js"},
    {L"AC", nullptr, AnyStart, AnyEnd, L"1", nullptr, 0, 0, Row2Up, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\左端悬挑，右端直锚第二排.js"},
    {L"BH", nullptr, AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row1, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端悬挑，左端直锚.js"},
    {L"BH", nullptr, AnyStart, AnyEnd, L"2", nullptr, 0, 0, Row2Up, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\右端悬挑，左端直锚第二排.js"},
};
// Width letter "K"
const MidSpanRule kS16_132[] = {
    {L"K", nullptr, AnyStart, AnyEnd, L"0", nullptr, 0, 0, AnyRow, L"梁\\基础次梁\\截面改变\\下部钢筋\\梁宽不同\\两端弯锚.js"},
};

// ---- chains: lists of groups, tried in order

const Group kBothCaps131[] = {G(kP1_131), G(kP6_131), G(kP7_131)};
const Group kLeftCap131[] = {G(kP2_131), G(kP3_131), G(kP6_131)};
const Group kRightCap131[] = {G(kP4_131), G(kP5_131), G(kP7_131)};
const Group kWhole131[] = {G(kW1_131), G(kW2_131), G(kW3_131)};
const Group kPlain131[] = {G(kN1_131), G(kN2_131), G(kN3_131)};
// Height rules before width rules: a run with both letters goes by its height.
const Group kSection131[] = {G(kS1_131), G(kS2_131), G(kS3_131),  G(kS4_131),  G(kS5_131),
                             G(kS6_131), G(kS7_131), G(kS8_131),  G(kS9_131),  G(kS10_131),
                             G(kS11_131), G(kS12_131), G(kS13_131), G(kS14_131)};

const Group kBothCaps132[] = {G(kP1_132), G(kP6_132), G(kP7_132)};
const Group kLeftCap132[] = {G(kP2_132), G(kP3_132), G(kP6_132)};
const Group kRightCap132[] = {G(kP4_132), G(kP5_132), G(kP7_132)};
const Group kWhole132[] = {G(kW1_132), G(kW2_132), G(kW3_132)};
// Both-ends-free runs that do not cover the whole beam take the whole-beam script.
const Group kPlain132[] = {G(kW3_132), G(kN1_132), G(kN2_132)};
const Group kSection132[] = {G(kS1_132),  G(kS2_132),  G(kS3_132),  G(kS4_132),  G(kS5_132),  G(kS6_132),
                             G(kS7_132),  G(kS8_132),  G(kS9_132),  G(kS10_132), G(kS11_132), G(kS12_132),
                             G(kS13_132), G(kS14_132), G(kS15_132), G(kS16_132)};

struct Chain
{
    const Group* first;
    const Group* last;
};

template <size_t N>
constexpr Chain C(const Group (&groups)[N])
{
    return {groups, groups + N};
}

struct TypeChains
{
    Chain bothCaps, leftCap, rightCap, whole, plain, section;
};

const TypeChains kChains131 = {C(kBothCaps131), C(kLeftCap131), C(kRightCap131),
                               C(kWhole131),    C(kPlain131),   C(kSection131)};
const TypeChains kChains132 = {C(kBothCaps132), C(kLeftCap132), C(kRightCap132),
                               C(kWhole132),    C(kPlain132),   C(kSection132)};

const MidSpanRule* FirstIn(const Chain& chain, const RunFacts& facts)
{
    for (const Group* g = chain.first; g != chain.last; ++g)
        if (const MidSpanRule* rule = tavrin::FirstMatch(g->first, g->last,
                                                         [&](const MidSpanRule& r) { return Applies(r, facts); }))
            return rule;
    return nullptr;
}

// Only the text "4" marks a pile cap; anything else, empty included, is none.
bool IsPileCap(CBizContext_PF_LIANG* context, int span, const wchar_t* column)
{
    return context->GetValue(span, column) == L"4";
}

CString Choose(const TypeChains& chains, CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_MatrixCell* run)
{
    if (!context || !run) return CString();
    const int lastSpan = context->GetRowCount() - 1;
    RunFacts facts;
    facts.w = run->m_strWidthLetter;
    facts.h = run->m_strHeightLetter;
    facts.code = run->m_strCantileverCode;
    facts.lf = run->m_strLeftEndFlag;
    facts.rf = run->m_strRightEndFlag;
    facts.atFirst = run->GetFirstSpan() == 0;
    facts.atLast = run->GetLastSpan() == lastSpan;
    facts.mask = run->m_uEndMask;
    facts.row = run->GetRow();

    const bool left = IsPileCap(context, run->GetFirstSpan(), CPfLiang::zzzType);
    const bool right = IsPileCap(context, run->GetLastSpan(), CPfLiang::yzzType);
    const MidSpanRule* rule = nullptr;
    if (left || right)
        rule = FirstIn(left && right ? chains.bothCaps : left ? chains.leftCap : chains.rightCap, facts);
    if (!rule)
    {
        if (facts.atFirst && facts.atLast)
            rule = FirstIn(chains.whole, facts);
        else if (facts.w == L"Z" && facts.h == L"Z")
            rule = FirstIn(chains.plain, facts);
        else
            rule = FirstIn(chains.section, facts);
    }
    return rule ? CString(rule->path) : CString();
}

} // namespace

CString CPF_JCZLIANG_KZJAnalyse::ChooseScript131(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run)
{
    return Choose(kChains131, context, run);
}

CString CPF_JCZLIANG_KZJAnalyse::ChooseScript132(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* run)
{
    return Choose(kChains132, context, run);
}
