// Rule chains of the foundation beams' top runs: the pile-cap groups and the
// ordinary groups of main beams, and the groups of secondary beams. Each group
// is a static table walked first match first; a chain is a list of groups.
#include "beam/CPF_JCZLIANG_SBGJAnalyse.h"

#include <cwchar>

#include "beam/CBizContext_PF_LIANG.h"
#include "common/FirstMatch.h"
#include "platform/steel/CPfLiang.h"

namespace {

enum FTest { AnyF, FAtStart, FAfterStart };
enum LaTest { AnyLa, LaAtEnd, LaBeforeEnd };
enum LetterOf { LetterL, LetterW, LetterH }; // L: W unless "Z", else H
enum RowTest { AnyRow, Row1, Row2Up };

struct LetterTest
{
    LetterOf of;
    const wchar_t* letters; // null: no test
};

struct TopRule
{
    FTest f;
    LaTest la;
    const wchar_t* codes; // cantilever codes that apply; null any
    const wchar_t* masks; // end masks ("0" to "3") that apply; null any
    LetterTest first;
    LetterTest second;
    RowTest row;
    const wchar_t* path;
};

// ---- main beams: pile-cap groups P1 to P7, ordinary groups T1 to T18
const TopRule kP1[] = {
    {FAtStart, LaAtEnd, nullptr, L"0", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\两端不连通.js"},
    {FAtStart, LaAtEnd, nullptr, L"1", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\上部筋左连通右不连通.js"},
    {FAtStart, LaAtEnd, nullptr, L"2", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\上部筋左不连通右连通.js"},
    {FAtStart, LaAtEnd, nullptr, L"3", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\两端以承台为支座\\两端连通.js"},
    {FAtStart, LaBeforeEnd, nullptr, L"13", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部连通.js"},
    {FAtStart, LaBeforeEnd, nullptr, L"02", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端承台支座与下部不连通.js"},
    {FAfterStart, LaAtEnd, nullptr, L"23", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与下部连通.js"},
    {FAfterStart, LaAtEnd, nullptr, L"01", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端承台支座与下部不连通.js"},
    {FAfterStart, LaBeforeEnd, nullptr, nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\两端是中间支座\\两端均是中间支座.js"},
};
const TopRule kP2[] = {
    {FAtStart, LaAtEnd, L"013", L"0", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端与下部不连通.js"},
    {FAtStart, LaAtEnd, L"013", L"1", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左连通右端与下部不连通.js"},
    {FAtStart, LaAtEnd, L"013", L"2", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端与下部连通.js"},
    {FAtStart, LaAtEnd, L"013", L"3", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左连通右端与下部连通.js"},
    {FAtStart, LaBeforeEnd, L"013", L"13", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座左端承台与下部连通.js"},
    {FAtStart, LaBeforeEnd, L"013", L"02", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座左端承台与下部不连通.js"},
    {FAfterStart, LaAtEnd, L"013", L"23", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部连通.js"},
    {FAfterStart, LaAtEnd, L"013", L"01", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端与下部不连通.js"},
    {FAfterStart, LaBeforeEnd, L"013", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\两端是中间支座\\左为承台右柱子.js"},
};
const TopRule kP3[] = {
    {FAtStart, AnyLa, L"2", L"1", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左连通右端等截面外伸.js"},
    {FAtStart, AnyLa, L"2", L"02", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端等截面外伸.js"},
    {FAtStart, AnyLa, L"2", L"1", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部连通右端端部外伸第二排.js"},
    {FAtStart, AnyLa, L"2", L"02", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\左端与下部不连通右端端部外伸第二排.js"},
    {FAfterStart, AnyLa, L"2", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"},
};
const TopRule kP4[] = {
    {FAtStart, LaAtEnd, L"023", L"0", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋不连通，左端与下部不连通.js"},
    {FAtStart, LaAtEnd, L"023", L"1", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋不连通，左端与下部连通.js"},
    {FAtStart, LaAtEnd, L"023", L"2", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋连通左端与下部不连通.js"},
    {FAtStart, LaAtEnd, L"023", L"3", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部连通，左端与下部连通.js"},
    {FAtStart, LaBeforeEnd, L"023", L"13", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端与下部连通.js"},
    {FAtStart, LaBeforeEnd, L"023", L"02", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端与下部不连通.js"},
    {FAfterStart, LaAtEnd, L"023", L"23", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座右端承台与下部连通.js"},
    {FAfterStart, LaAtEnd, L"023", L"01", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\中间柱支座端部承台支座\\中间以柱为支座右端承台与下部不连通.js"},
    {FAfterStart, LaBeforeEnd, L"023", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\两端是中间支座\\右为承台左柱子.js"},
};
const TopRule kP5[] = {
    {AnyF, LaAtEnd, L"1", L"23", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋连通左端等截面外伸.js"},
    {AnyF, LaAtEnd, L"1", L"01", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部筋不连通左端等截面外伸.js"},
    {AnyF, LaAtEnd, L"1", L"23", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部连通，左端端部外伸第二排.js"},
    {AnyF, LaAtEnd, L"1", L"01", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\右端与下部不连通，左端端部外伸第二排.js"},
    {AnyF, LaBeforeEnd, L"1", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"},
};
const TopRule kP6[] = {
    {FAtStart, AnyLa, L"02", L"0", {LetterW, L"A"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与下部不连通).js"},
    {FAtStart, AnyLa, L"02", L"1", {LetterW, L"A"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第一排(与下部不连通).js"},
    {FAtStart, AnyLa, L"02", L"2", {LetterW, L"A"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\宽出部位第一排(与下部连通).js"},
    {FAtStart, AnyLa, L"02", L"3", {LetterW, L"A"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第一排(与下部连通).js"},
    {FAtStart, AnyLa, L"02", L"0", {LetterW, L"A"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与下部不连通).js"},
    {FAtStart, AnyLa, L"02", L"1", {LetterW, L"A"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第二排(与下部不连通).js"},
    {FAtStart, AnyLa, L"02", L"2", {LetterW, L"A"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\第二排(与下部连通).js"},
    {FAtStart, AnyLa, L"02", L"3", {LetterW, L"A"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁宽不同\\左端与下部连通第二排(与下部连通).js"},
    {AnyF, AnyLa, nullptr, L"0", {LetterW, L"C"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与下部不连通).js"},
    {AnyF, AnyLa, nullptr, L"2", {LetterW, L"C"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\宽出部位第一排(与下部连通).js"},
    {AnyF, AnyLa, nullptr, L"0", {LetterW, L"C"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与下部不连通).js"},
    {AnyF, AnyLa, nullptr, L"2", {LetterW, L"C"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与下部连通).js"},
    {FAtStart, AnyLa, L"02", L"0", {LetterW, L"Z"}, {LetterH, L"A"}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶高.js"},
    {FAtStart, AnyLa, L"02", L"0", {LetterW, L"Z"}, {LetterH, L"A"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶高第二排.js"},
    {FAtStart, AnyLa, L"02", L"2", {LetterW, L"Z"}, {LetterH, L"A"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶高第二排(连通).js"},
    {FAtStart, AnyLa, L"02", L"1", {LetterW, L"Z"}, {LetterH, L"A"}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶高.js"},
    {FAtStart, AnyLa, L"02", L"1", {LetterW, L"Z"}, {LetterH, L"A"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶高第二排.js"},
    {FAtStart, AnyLa, L"02", L"3", {LetterW, L"Z"}, {LetterH, L"A"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶高第二排(连通).js"},
    {FAtStart, AnyLa, L"02", L"0", {LetterW, L"Z"}, {LetterH, L"D"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端梁顶低.js"},
    {FAtStart, AnyLa, L"02", L"1", {LetterW, L"Z"}, {LetterH, L"D"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\左端以承台为支座\\梁顶有高差\\左端与下部连通梁顶低.js"},
    {AnyF, AnyLa, nullptr, nullptr, {LetterW, L"Z"}, {LetterH, L"C"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁顶低.js"},
    {AnyF, AnyLa, nullptr, nullptr, {LetterW, L"Z"}, {LetterH, L"F"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\左端承台支座\\中间承台支座右端梁顶高.js"},
};
const TopRule kP7[] = {
    {AnyF, LaAtEnd, L"01", L"0", {LetterW, L"B"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与下部不连通).js"},
    {AnyF, LaAtEnd, L"01", L"1", {LetterW, L"B"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\宽出部位第一排(与下部连通).js"},
    {AnyF, LaAtEnd, L"01", L"2", {LetterW, L"B"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第一排(与下部不连通).js"},
    {AnyF, LaAtEnd, L"01", L"3", {LetterW, L"B"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第一排(与下部连通).js"},
    {AnyF, LaAtEnd, L"01", L"0", {LetterW, L"B"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与下部不连通).js"},
    {AnyF, LaAtEnd, L"01", L"1", {LetterW, L"B"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\第二排(与下部连通).js"},
    {AnyF, LaAtEnd, L"01", L"2", {LetterW, L"B"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第二排(左不连通).js"},
    {AnyF, LaAtEnd, L"01", L"3", {LetterW, L"B"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁宽不同\\右端与下部连通第二排(左连通).js"},
    {AnyF, AnyLa, nullptr, L"0", {LetterW, L"H"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与下部不连通).js"},
    {AnyF, AnyLa, nullptr, L"1", {LetterW, L"H"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\宽出部位第一排(与下部连通).js"},
    {AnyF, AnyLa, nullptr, L"0", {LetterW, L"H"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座左梁宽不同\\第二排(与下部不连通).js"},
    {AnyF, AnyLa, nullptr, L"1", {LetterW, L"H"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\梁宽不同\\中间承台支座右梁宽不同\\第二排(与下部连通).js"},
    {AnyF, LaAtEnd, L"01", L"0", {LetterW, L"Z"}, {LetterH, L"B"}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶高.js"},
    {AnyF, LaAtEnd, L"01", L"0", {LetterW, L"Z"}, {LetterH, L"B"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶高第二排.js"},
    {AnyF, LaAtEnd, L"01", L"1", {LetterW, L"Z"}, {LetterH, L"B"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶高第二排(连通).js"},
    {AnyF, LaAtEnd, L"01", L"2", {LetterW, L"Z"}, {LetterH, L"B"}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通梁顶高.js"},
    {AnyF, LaAtEnd, L"01", L"2", {LetterW, L"Z"}, {LetterH, L"B"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通左端梁顶低第二排.js"},
    {AnyF, LaAtEnd, L"01", L"3", {LetterW, L"Z"}, {LetterH, L"B"}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通左端梁顶低第二排(连通).js"},
    {AnyF, LaAtEnd, L"01", L"0", {LetterW, L"Z"}, {LetterH, L"E"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端梁顶低.js"},
    {AnyF, LaAtEnd, L"01", L"2", {LetterW, L"Z"}, {LetterH, L"E"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\右端部以承台为支座\\梁顶有高差\\右端与下部连通梁顶低.js"},
    {AnyF, AnyLa, nullptr, nullptr, {LetterW, L"Z"}, {LetterH, L"H"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁顶低.js"},
    {AnyF, AnyLa, nullptr, nullptr, {LetterW, L"Z"}, {LetterH, L"G"}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础主梁\\上部钢筋\\中间支座以承台为支座\\右端承台支座\\中间承台支座左端梁顶高.js"},
};
const TopRule kT1[] = {
    {FAfterStart, LaBeforeEnd, nullptr, nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\断开\\中间部分.js"},
    {FAtStart, LaBeforeEnd, L"0", L"02", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\断开\\左端与下部不连通.js"},
    {FAtStart, LaBeforeEnd, L"0", L"13", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\断开\\左端与下部连通.js"},
    {FAtStart, LaBeforeEnd, L"1", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\断开\\左端悬挑.js"},
    {FAtStart, LaBeforeEnd, L"1", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\上部钢筋\\断开\\左端悬挑第二排.js"},
};
const TopRule kT2[] = {
    {FAfterStart, LaAtEnd, L"0", L"01", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\断开\\右端与下部不连通.js"},
    {FAfterStart, LaAtEnd, L"0", L"23", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\断开\\右端与下部连通.js"},
    {FAfterStart, LaAtEnd, L"2", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\断开\\右端悬挑.js"},
    {FAfterStart, LaAtEnd, L"2", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\上部钢筋\\断开\\右端悬挑第二排.js"},
};
const TopRule kT3[] = {
    {FAtStart, LaAtEnd, L"2", L"02", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部不连通第一排.js"},
    {FAtStart, LaAtEnd, L"2", L"13", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部连通第一排.js"},
    {FAtStart, LaAtEnd, L"1", L"01", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部不连通第一排.js"},
    {FAtStart, LaAtEnd, L"1", L"23", {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部连通第一排.js"},
    {FAtStart, LaAtEnd, L"2", L"02", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部不连通第二排.js"},
    {FAtStart, LaAtEnd, L"2", L"13", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\上部钢筋\\悬挑\\右端悬挑通长筋与下部连通第二排.js"},
    {FAtStart, LaAtEnd, L"1", L"01", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部不连通第二排.js"},
    {FAtStart, LaAtEnd, L"1", L"23", {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\上部钢筋\\悬挑\\左端悬挑通长筋与下部连通第二排.js"},
};
const TopRule kT4[] = {
    {FAtStart, LaAtEnd, L"3", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\悬挑\\两端悬挑通长筋第一排.js"},
    {FAtStart, LaAtEnd, L"3", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\上部钢筋\\悬挑\\两端悬挑通长筋第二排.js"},
};
const TopRule kT5[] = {
    {FAtStart, LaAtEnd, L"0", L"0", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"},
    {FAtStart, LaAtEnd, L"0", L"12", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"},
    {FAtStart, LaAtEnd, L"0", L"3", {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"},
};
const TopRule kT6[] = {
    {AnyF, AnyLa, L"13", nullptr, {LetterL, L"DF"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端直锚.js"},
    {AnyF, AnyLa, L"23", nullptr, {LetterL, L"EG"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端直锚.js"},
    {AnyF, AnyLa, L"13", nullptr, {LetterL, L"DF"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端直锚第二排.js"},
    {AnyF, AnyLa, L"23", nullptr, {LetterL, L"EG"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端直锚第二排.js"},
};
const TopRule kT7[] = {
    {AnyF, AnyLa, L"0", L"01", {LetterL, L"E"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端直锚.js"},
    {AnyF, AnyLa, L"0", L"23", {LetterL, L"E"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端直锚.js"},
    {AnyF, AnyLa, L"0", L"02", {LetterL, L"D"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端直锚.js"},
    {AnyF, AnyLa, L"0", L"13", {LetterL, L"D"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端直锚.js"},
};
const TopRule kT8[] = {
    {AnyF, AnyLa, L"0", L"01", {LetterL, L"F"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端直锚.js"},
    {AnyF, AnyLa, L"0", L"02", {LetterL, L"G"}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端直锚.js"},
};
const TopRule kT9[] = {
    {AnyF, AnyLa, L"13", nullptr, {LetterH, L"AC"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端弯锚.js"},
    {AnyF, AnyLa, L"23", nullptr, {LetterH, L"BH"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端弯锚.js"},
    {AnyF, AnyLa, L"13", nullptr, {LetterH, L"AC"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端悬挑，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"23", nullptr, {LetterH, L"BH"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端悬挑，左端弯锚第二排.js"},
};
const TopRule kT10[] = {
    {AnyF, AnyLa, L"0", L"01", {LetterH, L"B"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚.js"},
    {AnyF, AnyLa, L"0", L"01", {LetterH, L"B"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"02", {LetterH, L"A"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚.js"},
    {AnyF, AnyLa, L"0", L"02", {LetterH, L"A"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"23", {LetterH, L"B"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚.js"},
    {AnyF, AnyLa, L"0", L"23", {LetterH, L"B"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"13", {LetterH, L"A"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚.js"},
    {AnyF, AnyLa, L"0", L"13", {LetterH, L"A"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚第二排.js"},
};
const TopRule kT11[] = {
    {AnyF, AnyLa, L"0", L"01", {LetterH, L"H"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚.js"},
    {AnyF, AnyLa, L"0", L"01", {LetterH, L"H"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端不连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"02", {LetterH, L"C"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚.js"},
    {AnyF, AnyLa, L"0", L"02", {LetterH, L"C"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端不连通，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"23", {LetterH, L"H"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚.js"},
    {AnyF, AnyLa, L"0", L"23", {LetterH, L"H"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"13", {LetterH, L"C"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚.js"},
    {AnyF, AnyLa, L"0", L"13", {LetterH, L"C"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端连通，右端弯锚第二排.js"},
};
const TopRule kT12[] = {
    {AnyF, AnyLa, L"13", nullptr, {LetterW, L"AC"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端悬挑，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"13", nullptr, {LetterW, L"AC"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端悬挑，右端弯锚.js"},
    {AnyF, AnyLa, L"23", nullptr, {LetterW, L"BH"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端悬挑，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"23", nullptr, {LetterW, L"BH"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端悬挑，左端弯锚.js"},
};
const TopRule kT13[] = {
    {AnyF, AnyLa, L"0", L"0", {LetterW, L"BH"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端不连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"0", {LetterW, L"BH"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"},
    {AnyF, AnyLa, L"0", L"1", {LetterW, L"BH"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端不连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"1", {LetterW, L"BH"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"},
    {AnyF, AnyLa, L"0", L"2", {LetterW, L"BH"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"2", {LetterW, L"BH"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"},
    {AnyF, AnyLa, L"0", L"3", {LetterW, L"BH"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\右端连通，左端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"3", {LetterW, L"BH"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"},
    {AnyF, AnyLa, L"0", L"0", {LetterW, L"AC"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端不连通，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"0", {LetterW, L"AC"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"},
    {AnyF, AnyLa, L"0", L"1", {LetterW, L"AC"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端连通，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"1", {LetterW, L"AC"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"},
    {AnyF, AnyLa, L"0", L"2", {LetterW, L"AC"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端不连通，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"2", {LetterW, L"AC"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"},
    {AnyF, AnyLa, L"0", L"3", {LetterW, L"AC"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\左端连通，右端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"3", {LetterW, L"AC"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"},
};
const TopRule kT14[] = {
    {AnyF, AnyLa, L"0", nullptr, {LetterW, L"K"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\梁宽不同\\两端弯锚第二排.js"},
    {AnyF, AnyLa, L"0", L"0", {LetterW, L"K"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端都不连通.js"},
    {AnyF, AnyLa, L"0", L"12", {LetterW, L"K"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部一端连通.js"},
    {AnyF, AnyLa, L"0", L"3", {LetterW, L"K"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\上部钢筋\\通长筋与下部两端连通.js"},
};
const TopRule kT15[] = {
    {AnyF, AnyLa, L"0", nullptr, {LetterL, L"K"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\两端弯锚.js"},
    {AnyF, AnyLa, L"0", nullptr, {LetterL, L"K"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\两端弯锚第二排.js"},
};
const TopRule kT16[] = {
    {AnyF, AnyLa, L"0", nullptr, {LetterL, L"J"}, {LetterL, nullptr}, AnyRow, L"梁\\框架梁\\截面改变\\上部钢筋\\高或宽截面不同\\两端直锚.js"},
};
const TopRule kT17[] = {
    {AnyF, AnyLa, L"0", nullptr, {LetterL, L"L"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端直锚，左端弯锚.js"},
    {AnyF, AnyLa, L"0", nullptr, {LetterL, L"L"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\右端直锚，左端弯锚第二排.js"},
};
const TopRule kT18[] = {
    {AnyF, AnyLa, L"0", nullptr, {LetterL, L"I"}, {LetterL, nullptr}, Row1, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端直锚，右端弯锚.js"},
    {AnyF, AnyLa, L"0", nullptr, {LetterL, L"I"}, {LetterL, nullptr}, Row2Up, L"梁\\基础主梁\\截面改变\\上部钢筋\\左端直锚，右端弯锚第二排.js"},
};

// ---- secondary beams
const TopRule kQ1[] = {
    {FAtStart, LaAtEnd, nullptr, nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\两端都以承台为支座.js"},
    {FAtStart, LaBeforeEnd, nullptr, nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\右端承台支座\\左端部承台支座中间承台支座.js"},
    {FAfterStart, LaAtEnd, nullptr, nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端承台.js"},
    {FAfterStart, LaBeforeEnd, nullptr, nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\两端是中间支座\\两端都以承台为支座.js"},
};
const TopRule kQ2[] = {
    {FAtStart, LaAtEnd, L"013", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端以承台为支座.js"},
    {FAtStart, LaBeforeEnd, L"013", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\中间以柱为支座左端承台.js"},
    {FAfterStart, LaAtEnd, L"013", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端无外伸.js"},
    {FAfterStart, LaBeforeEnd, L"013", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\两端是中间支座\\左为承台右柱子.js"},
};
const TopRule kQ3[] = {
    {FAtStart, AnyLa, L"2", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端承台支座右端等截面外伸.js"},
    {FAtStart, AnyLa, L"2", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端承台支座右端外伸第二排.js"},
    {FAfterStart, AnyLa, L"2", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\左端承台支座\\中间承台支座右端等截面外伸.js"},
};
const TopRule kQ4[] = {
    {FAtStart, LaAtEnd, L"023", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\右端以承台为支座.js"},
    {FAtStart, LaBeforeEnd, L"023", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端无外伸.js"},
    {FAfterStart, LaAtEnd, L"023", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\中间以柱为支座端部承台支座\\中间以柱为支座右端承台.js"},
    {FAfterStart, LaBeforeEnd, L"023", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\两端是中间支座\\右为承台左柱子.js"},
};
const TopRule kQ5[] = {
    {FAtStart, AnyLa, L"1", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row1, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\左端等截面外伸右端承台支座.js"},
    {FAtStart, AnyLa, L"1", nullptr, {LetterL, L"Z"}, {LetterL, nullptr}, Row2Up, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\右端承台支座左端外伸第二排.js"},
    {FAfterStart, AnyLa, L"1", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础承台\\基础梁承台为支座\\基础次梁\\上部钢筋\\中间以承台为支座\\右端承台支座\\中间承台支座左端等截面外伸.js"},
};
const TopRule kU1[] = {
    {AnyF, AnyLa, L"0", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础次梁\\上部钢筋\\通长筋.js"},
};
const TopRule kU2[] = {
    {AnyF, AnyLa, L"2", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础次梁\\上部钢筋\\右端悬挑通长筋.js"},
    {AnyF, AnyLa, L"1", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础次梁\\上部钢筋\\左端悬挑通长筋.js"},
};
const TopRule kU3[] = {
    {AnyF, AnyLa, L"3", nullptr, {LetterL, nullptr}, {LetterL, nullptr}, AnyRow, L"梁\\基础主梁\\上部钢筋\\悬挑\\两端悬挑通长筋第一排.js"},
};

struct Group
{
    const TopRule* first;
    const TopRule* last;
};
template <size_t N>
constexpr Group G(const TopRule (&rows)[N])
{
    return {rows, rows + N};
}

const Group kBothCaps131[] = {G(kP1), G(kP6), G(kP7)};
const Group kLeftCap131[] = {G(kP2), G(kP3), G(kP6)};
const Group kRightCap131[] = {G(kP4), G(kP5), G(kP7)};
const Group kOrdinary131[] = {G(kT1),  G(kT2),  G(kT3),  G(kT4),  G(kT5),  G(kT6),  G(kT7),  G(kT8),  G(kT9),
                              G(kT10), G(kT11), G(kT12), G(kT13), G(kT14), G(kT15), G(kT16), G(kT17), G(kT18)};
const Group kBothCaps132[] = {G(kQ1)};
const Group kLeftCap132[] = {G(kQ2), G(kQ3)};
const Group kRightCap132[] = {G(kQ4), G(kQ5)};
const Group kOrdinary132[] = {G(kU1), G(kU2), G(kU3)};

struct Facts
{
    bool atStart, atEnd;
    CString code, w, h;
    unsigned mask;
    int row;
};

bool InSet(const wchar_t* set, const CString& value)
{
    return !set || (value.GetLength() == 1 && std::wcschr(set, value.GetAt(0)) != nullptr);
}

bool LetterHolds(const LetterTest& t, const Facts& f)
{
    if (!t.letters) return true;
    const CString& letter = t.of == LetterW ? f.w : t.of == LetterH ? f.h : (f.w != L"Z" ? f.w : f.h);
    return InSet(t.letters, letter);
}

bool Applies(const TopRule& r, const Facts& f)
{
    if ((r.f == FAtStart && !f.atStart) || (r.f == FAfterStart && f.atStart)) return false;
    if ((r.la == LaAtEnd && !f.atEnd) || (r.la == LaBeforeEnd && f.atEnd)) return false;
    if (!InSet(r.codes, f.code)) return false;
    if (r.masks && (f.mask > 3 || !std::wcschr(r.masks, static_cast<wchar_t>(L'0' + f.mask)))) return false;
    if (!LetterHolds(r.first, f) || !LetterHolds(r.second, f)) return false;
    if ((r.row == Row1 && f.row != 1) || (r.row == Row2Up && f.row < 2)) return false;
    return true;
}

template <size_t N>
const TopRule* FirstIn(const Group (&groups)[N], const Facts& f)
{
    for (const Group& g : groups)
        if (const TopRule* rule =
                tavrin::FirstMatch(g.first, g.last, [&](const TopRule& r) { return Applies(r, f); }))
            return rule;
    return nullptr;
}

Facts FactsOf(CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_MatrixCell* cell)
{
    Facts f;
    f.atStart = cell->GetFirstSpan() == 0;
    f.atEnd = cell->GetLastSpan() == context->GetRowCount() - 1;
    f.code = cell->m_strCantileverCode;
    f.w = cell->m_strWidthLetter;
    f.h = cell->m_strHeightLetter;
    f.mask = cell->m_uEndMask;
    f.row = cell->GetRow();
    return f;
}

bool IsPileCap(CBizContext_PF_LIANG* context, int span, const wchar_t* column)
{
    return context->GetValue(span, column) == L"4";
}

int Take(const TopRule* rule, CString& script)
{
    if (!rule) return 0;
    script = rule->path;
    return 1;
}

} // namespace

int CPF_JCZLIANG_SBGJAnalyse::ChoosePileCapScript131(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell,
                                                     CString& script)
{
    // Main beams read the supports at the run's own ends.
    const bool left = IsPileCap(context, cell->GetFirstSpan(), CPfLiang::zzzType);
    const bool right = IsPileCap(context, cell->GetLastSpan(), CPfLiang::yzzType);
    const Facts f = FactsOf(context, cell);
    if (left && right) return Take(FirstIn(kBothCaps131, f), script);
    if (left) return Take(FirstIn(kLeftCap131, f), script);
    if (right) return Take(FirstIn(kRightCap131, f), script);
    return 0;
}

int CPF_JCZLIANG_SBGJAnalyse::ChoosePileCapScript132(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell,
                                                     CString& script)
{
    // Secondary beams read the supports of the span the item was read in.
    const bool left = IsPileCap(context, cell->GetSpan(), CPfLiang::zzzType);
    const bool right = IsPileCap(context, cell->GetSpan(), CPfLiang::yzzType);
    const Facts f = FactsOf(context, cell);
    if (left && right) return Take(FirstIn(kBothCaps132, f), script);
    if (left) return Take(FirstIn(kLeftCap132, f), script);
    if (right) return Take(FirstIn(kRightCap132, f), script);
    return 0;
}

CString CPF_JCZLIANG_SBGJAnalyse::ChooseScript131(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CString script;
    if (!context || !cell) return script;
    if (!ChoosePileCapScript131(context, cell, script)) Take(FirstIn(kOrdinary131, FactsOf(context, cell)), script);
    return script;
}

CString CPF_JCZLIANG_SBGJAnalyse::ChooseScript132(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CString script;
    if (!context || !cell) return script;
    if (!ChoosePileCapScript132(context, cell, script)) Take(FirstIn(kOrdinary132, FactsOf(context, cell)), script);
    return script;
}

CString CPF_JCZLIANG_SBGJAnalyse::ChooseLengthScript(CBizContext_PF_LIANG* context, CLIANG_MatrixCell* cell)
{
    CString script;
    if (!context || !cell) return script;
    // Measured with the ordinary groups alone, pile caps or not.
    Take(context->GetComType() == 132 ? FirstIn(kOrdinary132, FactsOf(context, cell))
                                      : FirstIn(kOrdinary131, FactsOf(context, cell)),
         script);
    return script;
}
