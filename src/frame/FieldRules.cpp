#include "frame/FieldRules.h"

#include <algorithm>
#include <cwchar>
#include <utility>
#include <vector>

#include "platform/base/CParm.h"

namespace {

using R = CFieldCheck;

constexpr R::Source P = R::kParameter;
constexpr R::Source I = R::kInput;
constexpr R::Source A = R::kAttribute;

// Concrete grades the anchorage and lap rules know: the codes of the grade's
// form, which holds their one list (numbertext::CodeForm::Grade: "C30" or "30").
const wchar_t kGrades[] = L"grade";
// A code that is a whole number from 1 (bar kinds, categories).
const wchar_t kWholeCode[] = L"\\s*[1-9]\\d*\\s*";
// A code that is a whole number from 0 (support and end types).
const wchar_t kCodeFrom0[] = L"\\s*\\d+\\s*";
// A beam section "b*h", or "b*h/h2" where the height changes along the span:
// whole millimetres, nothing between the numbers and their signs (the span
// reads the first "b*h" it finds, so "300.5*650" would be a beam 5 wide).
const wchar_t kBeamSection[] = L"\\s*\\d+\\*\\d+(/\\d+)?\\s*";
// A column section "b*h", or "d" of a round one: whole millimetres above 0,
// nothing between them and "*" (the floors read no other form).
const wchar_t kColumnSection[] = L"\\s*0*[1-9]\\d*(\\*0*[1-9]\\d*)?\\s*";
// A support part, and a cantilever length in parentheses (a text that begins
// with "(" is a free end); either may be left out. The length is read only
// with nothing inside the parentheses but its digits. A lone "(" is a free end
// without a length, as "()" is.
// Its parts are widths: "-300" is one below 0 (IsLengthPattern).
const wchar_t kOffset[] = L"\\s*(\\+?\\d+(\\.\\d+)?)?\\s*(\\((\\d*\\))?)?\\s*";
// Stirrup legs "m*n" ("x" or nothing on a side: no legs that way), a lone
// number (no inner legs), or the core's shape.
const wchar_t kLegs[] = L"[\\dxX\\s]*\\*[\\dxX\\s]*|\\s*\\d+\\s*|矩形|圆形";
// Hook factors "a|b|...".
const wchar_t kFactors[] = L"\\s*\\d+(\\.\\d+)?\\s*(\\|\\s*\\d+(\\.\\d+)?\\s*)*";
// A net length, or the words that leave it to the calculation, blanks at
// either end aside: the rows of irregular slabs and rafts read the words as a
// length of 0 (LeavesNetLength).
#define NET_LENGTH_LEFT L"根据计算设置"
const wchar_t kNetLength[] = L"\\s*(\\d+(\\.\\d+)?|" NET_LENGTH_LEFT L")\\s*";
// Secondary beams of a span: "width|component id" pairs of whole numbers
// joined by ";" (the width becomes the "#width" of the hanger-bar item).
const wchar_t kHangerBeams[] = L"\\s*(\\d+\\|\\d+\\s*)?(;\\s*(\\d+\\|\\d+\\s*)?)*";
// Arithmetic formulas, as the one formula reader reads them in the runs'
// grammar (qvcommon::IsFormulaOfNames: what the evaluator cannot read is
// worked out as a run works it out), whose names are a rule's, joined by "|"
// (nothing else: the engine puts in no other name).
// An anchorage setting: a formula of the bar's diameter d, which the
// anchorage rule puts in for every "d" before it evaluates the text.
const wchar_t kAnchorage[] = L"d";
// A beam's extension-length formula: the beam puts the anchorage (LaE(La),
// LaE, La, MGZ), the heights Hb and Hc and the spans Ln and Lo in before it
// evaluates the text.
const wchar_t kExtension[] = L"LaE(La)|LaE|La|MGZ|Hb|Hc|Ln|Lo";
// The same where the beam also hands the formula to its rule scripts with
// only Hc and Hb put in for each end: the scripts know no anchorage name but MGZ.
const wchar_t kScriptExtension[] = L"MGZ|Hb|Hc|Ln|Lo";
// The detail of a formula rule whose formulas go through the formula conversion.
const wchar_t kConverted[] = L"converted";

// A rule of a field read only while another field holds certain codes (see
// CFieldCheck::Rule::whenCodes).
constexpr R::Rule When(const wchar_t* field, const wchar_t* codes, R::Rule rule)
{
    rule.whenField = field;
    rule.whenCodes = codes;
    return rule;
}
// A rule of a field read only in one calculation method.
constexpr R::Rule In(R::Method method, R::Rule rule)
{
    rule.method = method;
    return rule;
}
// A rule of a field every component of the range reads: one left out reads as empty.
constexpr R::Rule Always(R::Rule rule)
{
    rule.readAlways = true;
    return rule;
}
// A rule of an input field whose first row by another field (its lowest
// number) reads it by another kind.
constexpr R::Rule FirstRow(const wchar_t* by, R::Kind kind, R::Rule rule)
{
    rule.firstBy = by;
    rule.firstKind = kind;
    return rule;
}

// Texts the shared check leaves to the family's own reader (bar texts its
// notation reads, or reports as unreadable itself).
const wchar_t kReadersText[] = L"[\\s\\S]*";
// End bends of line members, left end ";" right end, each "code$length": only
// the length after the first "$" is read (a number; empty is 0). An empty
// entry has no bend. An entry with no "$", or a list of one entry, would lose
// the bend written in it.
const wchar_t kEndBends[] =
    L"\\s*|(\\s*|[^;$]*\\$\\s*(\\d+(\\.\\d+)?)?\\s*(\\$[^;]*)?);(\\s*|[^;$]*\\$\\s*(\\d+(\\.\\d+)?)?\\s*(\\$[^;]*)?)(;[\\s\\S]*)?";
// The line members' end bends, the same list: each end reads its length from
// its own "code$length" part and has no bend without one, so a list of one
// part, or a part without "$", gives that end none and loses nothing written.
// A list that holds no bend part is one of lengths written without their
// codes ("150", "150;200"), blank ones aside: it gives no bend, and any other
// text there is no bend list.
#define LINE_BEND L"[^;$]*\\$\\s*(\\d+(\\.\\d+)?)?\\s*(\\$[^;]*)?"
#define LINE_NO_BEND L"[^;$]*"
#define LINE_LENGTH L"\\s*(\\d+(\\.\\d+)?)?\\s*"
const wchar_t kLineEndBends[] = LINE_LENGTH L"|" LINE_BEND L"|(" LINE_BEND L";(" LINE_BEND L"|" LINE_NO_BEND L")|"
    LINE_NO_BEND L";" LINE_BEND L"|" LINE_LENGTH L";" LINE_LENGTH L")(;[\\s\\S]*)?";
#undef LINE_LENGTH
#undef LINE_BEND
#undef LINE_NO_BEND
// A length given as a plain number, or left empty for what stands in for it.
const wchar_t kLengthOrEmpty[] = L"(\\s*\\d+(\\.\\d+)?\\s*)?";
// An end type read as a whole number; those without a script of their own run none.
const wchar_t kWholeNumber[] = L"\\s*-?\\d+\\s*";

const CFieldCheck::Rule kRows[] = {
    // ---- Every family: grades, covers, the project's lap and anchorage
    // settings, shape attributes.
    {100, 999, P, L"TQD", R::kCode, kGrades, true},
    {100, 999, P, L"JCTQD", R::kCode, kGrades, true},
    {100, 999, P, L"DCTQD", R::kCode, kGrades, true},
    // A cover left out or empty counts as 0.
    {100, 999, P, L"bhc", R::kNotNegative, nullptr, true},
    {100, 999, P, L"jcbhc", R::kNotNegative, nullptr, true},
    // A stock length left out, empty or 0 is 0: no bar is joined up to it.
    {100, 999, P, L"d_length", R::kNotNegative, nullptr, true},
    {100, 999, P, L"MG1", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MG2", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MG3", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MG4", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MG5", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MG6", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MGB1", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MGB2", R::kPattern, kAnchorage, true},
    {100, 999, P, L"MGB3", R::kPattern, kAnchorage, true},
    {100, 999, P, L"DJ1", R::kFormula, nullptr, true},
    {100, 999, P, L"DJ2", R::kFormula, nullptr, true},
    {100, 999, P, L"DJ3", R::kFormula, nullptr, true},
    {100, 999, P, L"DJ4", R::kFormula, nullptr, true},
    {100, 999, P, L"DJ5", R::kFormula, nullptr, true},
    {100, 999, P, L"DJ6", R::kFormula, nullptr, true},
    {100, 999, P, L"DJB1", R::kFormula, nullptr, true},
    {100, 999, P, L"DJB2", R::kFormula, nullptr, true},
    {100, 999, P, L"DJB3", R::kFormula, nullptr, true},
    {100, 999, P, L"GJWG", R::kPattern, kFactors, true},
    {100, 999, P, L"ZJWG", R::kPattern, kFactors, true},
    // Other bars as a data table: the parameter of drawn components (the ring
    // beam, lintel and coupling beam drop it unread and take theirs from the
    // input rows; the wizard reads none), the rows of columns and beams.
    In(R::kGraphicMethod, {148, 148, P, L"qtgj", R::kTable, nullptr, true}),
    In(R::kGraphicMethod, {242, 242, P, L"qtgj", R::kTable, nullptr, true}),
    In(R::kGraphicMethod, {300, 999, P, L"qtgj", R::kTable, nullptr, true}),
    {100, 999, I, L"qtgj", R::kTable, nullptr, true},
    {100, 999, I, L"qtgjcontent", R::kTable, nullptr, true},
    // Attributes are read by two drawn components only: the parapet panel's
    // width stands in for its height (dividing its area) when that is empty;
    // the isolated footing's sides are its sizes A and B, and its shortened-bar
    // formula is shown in its rows.
    In(R::kGraphicMethod, When(L"H", L",", {713, 713, A, L"width", R::kSize, nullptr, false})),
    In(R::kGraphicMethod, {524, 524, A, L"width", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {524, 524, A, L"length", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {524, 524, A, L"dsljcdsz", R::kFormula, nullptr, true}),

    // ---- Beams in plane notation: span rows and beam parameters.
    {100, 199, I, L"kh", R::kNotNegative, nullptr, true},
    {100, 199, I, L"KC", R::kSize, nullptr, false},
    // The component method copies it into an empty or 0 span length, and reads it nowhere else.
    In(R::kComponentMethod, When(L"KC", L",0", {100, 199, I, L"hc", R::kSize, nullptr, true})),
    {100, 199, I, L"JM", R::kPattern, kBeamSection, false},
    {100, 199, I, L"A1", R::kPattern, kOffset, true},
    {100, 199, I, L"A2", R::kPattern, kOffset, true},
    {100, 199, I, L"A3", R::kPattern, kOffset, true},
    {100, 199, I, L"A4", R::kPattern, kOffset, true},
    {100, 199, I, L"BG", R::kNumber, nullptr, true},
    {100, 199, I, L"jd", R::kNumber, nullptr, true},
    {100, 199, I, L"YC", R::kNotNegative, nullptr, true},
    {100, 199, I, L"YG", R::kNotNegative, nullptr, true},
    {100, 199, I, L"leftwidth", R::kNotNegative, nullptr, true},
    {100, 199, I, L"jmlxnr", R::kTable, nullptr, true},
    // The span rows' bar texts, "stcj" and "xbtcj" are each read by their
    // kind's own notation check, which names the text it cannot read.
    {100, 199, I, L"zzzType", R::kPattern, kCodeFrom0, true},
    {100, 199, I, L"yzzType", R::kPattern, kCodeFrom0, true},
    // A tie beam's reach onto a pile cap: a negative one leaves that side as it is.
    {100, 199, I, L"zzctjl", R::kNumber, nullptr, true},
    {100, 199, I, L"yzctjl", R::kNumber, nullptr, true},
    When(L"ldgz", L"10703", {100, 199, I, L"zzzk", R::kNotNegative, nullptr, true}),
    When(L"ldgz", L"10703", {100, 199, I, L"yzzk", R::kNotNegative, nullptr, true}),
    In(R::kGraphicMethod, {100, 199, I, L"dj2", R::kPattern, kHangerBeams, true}),
    {100, 199, P, L"sbwmcd", R::kFormula, nullptr, true},
    {100, 199, P, L"xbwmcd", R::kFormula, nullptr, true},
    {100, 199, P, L"srcd1", R::kFormula, nullptr, true},
    {100, 199, P, L"srcd2", R::kFormula, nullptr, true},
    {100, 199, P, L"srcd3", R::kFormula, nullptr, true},
    // Extension lengths of plane-notation beams, evaluated by the beam itself.
    {111, 113, P, L"srcd1", R::kPattern, kExtension, true},
    {111, 113, P, L"srcd2", R::kPattern, kExtension, true},
    {111, 113, P, L"srcd3", R::kPattern, kExtension, true},
    {115, 116, P, L"srcd1", R::kPattern, kExtension, true},
    {115, 116, P, L"srcd2", R::kPattern, kExtension, true},
    {115, 116, P, L"srcd3", R::kPattern, kExtension, true},
    {121, 123, P, L"srcd1", R::kPattern, kExtension, true},
    {121, 123, P, L"srcd2", R::kPattern, kExtension, true},
    {121, 123, P, L"srcd3", R::kPattern, kExtension, true},
    {121, 123, P, L"clsrcd1", R::kPattern, kExtension, true},
    {121, 123, P, L"clsrcd2", R::kPattern, kExtension, true},
    {125, 125, P, L"srcd1", R::kPattern, kExtension, true},
    {125, 125, P, L"srcd2", R::kPattern, kExtension, true},
    {125, 125, P, L"srcd3", R::kPattern, kExtension, true},
    {134, 134, P, L"srcd1", R::kPattern, kExtension, true},
    {134, 134, P, L"srcd2", R::kPattern, kExtension, true},
    {134, 134, P, L"srcd3", R::kPattern, kExtension, true},
    {100, 199, P, L"jcsrcd1", R::kPattern, kExtension, true},
    {100, 199, P, L"jcsrcd2", R::kPattern, kExtension, true},
    {100, 199, P, L"jcsrcd3", R::kPattern, kExtension, true},
    {131, 131, P, L"jcsrcd1", R::kPattern, kScriptExtension, true},
    In(R::kGraphicMethod, {144, 144, P, L"jcsrcd1", R::kPattern, kScriptExtension, true}),
    In(R::kGraphicMethod, {144, 144, P, L"jcsrcd2", R::kPattern, kScriptExtension, true}),
    In(R::kGraphicMethod, {144, 144, P, L"jcsrcd3", R::kPattern, kScriptExtension, true}),
    {100, 199, P, L"jclmgcd", R::kFormula, nullptr, true},
    {100, 199, P, L"zzfjmg", R::kFormula, nullptr, true},

    // ---- Lintels (142): the wizard's section types, and the drawn lintel's sizes and bars.
    // Their bar texts (szj, zxj, yzj, zj, kj of the wizard; stcj, xbtcj, cmyj,
    // cmlj, kj drawn) are read, upper-cased or not, by the item step, the
    // multi-row step and the stirrup analysis, which report what they cannot read.
    In(R::kComponentMethod, {142, 142, P, L"PMLX", R::kCode, L"1,2", false}),
    In(R::kComponentMethod, {142, 142, P, L"jmk", R::kSize, nullptr, false}),
    In(R::kComponentMethod, {142, 142, P, L"jmg", R::kSize, nullptr, false}),
    In(R::kComponentMethod, {142, 142, P, L"dkkd", R::kSize, nullptr, false}),
    In(R::kComponentMethod, {142, 142, P, L"zcc", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {142, 142, P, L"b", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {142, 142, P, L"h", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {142, 142, P, L"Ln", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {142, 142, P, L"zzk", R::kNotNegative, nullptr, true}),
    In(R::kGraphicMethod, {142, 142, P, L"yzk", R::kNotNegative, nullptr, true}),
    // The beams' through bars, read by the folded beams' multi-row step and by
    // the drawn ring beam, lintel, coupling beam and concealed beam.
    {114, 114, P, L"stcj", R::kPattern, kReadersText, true},
    {124, 124, P, L"stcj", R::kPattern, kReadersText, true},
    {141, 148, P, L"stcj", R::kPattern, kReadersText, true},
    {141, 148, P, L"xbtcj", R::kPattern, kReadersText, true},
    // The drawn concealed beam's spans: net length, support widths, end types,
    // the stirrups' net length.
    In(R::kGraphicMethod, {148, 148, I, L"Ln", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {148, 148, I, L"zzk", R::kNotNegative, nullptr, true}),
    In(R::kGraphicMethod, {148, 148, I, L"yzk", R::kNotNegative, nullptr, true}),
    In(R::kGraphicMethod, {148, 148, I, L"zdType", R::kNumber, nullptr, true}),
    In(R::kGraphicMethod, {148, 148, I, L"ydType", R::kNumber, nullptr, true}),
    In(R::kGraphicMethod, {148, 148, I, L"KJLn", R::kNotNegative, nullptr, true}),
    // The drawn ring beam's net length, shortened by the stirrup-free end and
    // the staggered rows (a whole number of them at their spacing).
    In(R::kGraphicMethod, {141, 141, P, L"Ln", R::kNumber, nullptr, true}),
    In(R::kGraphicMethod, {141, 141, P, L"zzcd", R::kNotNegative, nullptr, true}),
    In(R::kGraphicMethod, {141, 141, P, L"kjjzzjl", R::kNotNegative, nullptr, true}),
    In(R::kGraphicMethod, {141, 141, P, L"pqgs", R::kPattern, kCodeFrom0, true}),
    // The coupling beam's height divides into rows of side bars at their spacing.
    In(R::kGraphicMethod, {147, 147, P, L"h", R::kSize, nullptr, false}),
    // Length formulas the drawn beams hand their scripts, written with max and
    // min and the anchorage name (La, LaE), which they rewrite.
    In(R::kGraphicMethod, {141, 141, P, L"gzjmg", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {141, 141, P, L"zjwzcd", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {141, 141, P, L"zjmgz", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {142, 142, P, L"GMGZHU", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {147, 147, P, L"cmjmg", R::kFormula, nullptr, true}),

    // ---- Columns in plane notation: floor rows and column parameters.
    // A storey below ground has a negative number, as its floor's name ("-1").
    {200, 299, I, L"xh", R::kNumber, nullptr, true},
    {200, 299, I, L"cc", R::kNotNegative, nullptr, true},
    {200, 299, I, L"floorId", R::kNotNegative, nullptr, true},
    // Every floor's section; the concealed column's component method sizes it
    // by its section code and parameters instead.
    {211, 231, I, L"jmcc", R::kPattern, kColumnSection, false},
    In(R::kGraphicMethod, {231, 231, I, L"jmcc", R::kPattern, kColumnSection, false}),
    // The bar texts of a floor (qbzj, jj, bbzbj, hbzbj, kj, jdygj) are the
    // column's own notation checks' to judge; the rows' cjgj is never read.
    // Legs and leg types "m*n"; nothing or a lone number: no inner legs, leg
    // type 1. A core column's leg types may carry its pieces after "|".
    {200, 299, I, L"kjzh", R::kPattern, kLegs, true},
    {211, 231, I, L"kjzhlx", R::kPattern, L"\\s*\\d+\\s*(\\*\\s*\\d+\\s*)?(\\|[\\s\\S]*)?", true},
    {200, 299, I, L"tqd", R::kCode, kGrades, true},
    // 0 or nothing: the column's own cover.
    {200, 299, I, L"bhc", R::kNotNegative, nullptr, true},
    {200, 299, I, L"jdg", R::kNotNegative, nullptr, true},
    {200, 299, I, L"dibg", R::kNumber, nullptr, true},
    {200, 299, I, L"dbg", R::kNumber, nullptr, true},
    // Every storey has a height; a first floor of height 0 keeps its row and
    // loses its bars.
    FirstRow(L"xh", R::kNotNegative, {211, 231, I, L"cg", R::kSize, nullptr, false}),
    // The concealed column's section code and its sizes and pieces: read in the component method.
    In(R::kComponentMethod, {231, 231, I, L"VectorParms", R::kTable, nullptr, false}),
    In(R::kComponentMethod, {231, 231, I, L"JMLX", R::kCode, L"23101-23112", false}),
    // A row's "bFillGjxx" is a switch, not a code: "1" asks for its drawn
    // stirrup pieces, and any other value for none, without a word.
    {200, 299, P, L"xlccd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"slccd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"xlxcd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"fxlccd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"fslccd", R::kFormulaList, nullptr, true},
    // The bend of a section change: a formula of its offset C ("C-bhc+200"),
    // the offset put in and handed on for the script to work out.
    {200, 299, P, L"bjmwzcd", R::kFormula, nullptr, true},
    // Columns on beams and walls take a lone formula whole.
    {212, 213, P, L"xlccd", R::kFormulaOrList, nullptr, true},
    {212, 213, P, L"slccd", R::kFormulaOrList, nullptr, true},
    {212, 213, P, L"xlxcd", R::kFormulaOrList, nullptr, true},
    // Constructional columns evaluate theirs, through the formula conversion.
    {221, 223, P, L"fxlccd", R::kFormulaOrList, kConverted, true},
    // The lap forms by diameter (ZJFW, Value), or nothing: the project's.
    // Every family reads its own by the one reader (tavrin::LapFormTable).
    {100, 999, P, L"DJXS", R::kTable, nullptr, true},
    {200, 299, P, L"jchd", R::kSize, nullptr, false},
    // The foundation layer's stirrup text, which no notation check reads.
    {211, 231, P, L"cjgj", R::kBarText, nullptr, true},

    // ---- Column caps (242): the drawn cap's shape; its bars are its items' to judge.
    {242, 242, P, L"B", R::kSize, nullptr, false},
    {242, 242, P, L"H", R::kSize, nullptr, false},
    {242, 242, P, L"T", R::kSize, nullptr, false},
    {242, 242, P, L"ZTD", R::kSize, nullptr, false},

    // ---- Corbel columns (241): the corbel's sizes; its bars are its items' to judge.
    // Refused empty, so refused left out: no rule script of the demo reads it
    // to refuse it there.
    Always({241, 241, P, L"zb", R::kSize, nullptr, false}),
    {241, 241, P, L"zh", R::kSize, nullptr, false},
    {241, 241, P, L"ntk", R::kSize, nullptr, false},
    {241, 241, P, L"ntc", R::kSize, nullptr, false},
    {241, 241, P, L"ntgd", R::kSize, nullptr, false},
    {241, 241, P, L"ntdg", R::kSize, nullptr, false},
    {241, 241, P, L"ntms", R::kCode, L"1,2", false},

    // ---- Shear walls: the wizard's walls (311, 312) and the bar rows of 313.
    // The wizard's bar texts (spj1, spj2, zj1, zj2, lj...) are its items' to read.
    {311, 312, P, L"qh", R::kSize, nullptr, false},
    {311, 312, P, L"qc", R::kSize, nullptr, false},
    {311, 312, P, L"cg", R::kSize, nullptr, false},
    {311, 312, P, L"zzk", R::kNotNegative, nullptr, true},
    {311, 312, P, L"yzk", R::kNotNegative, nullptr, true},
    // End, opening and section types read as whole numbers, 0 where none is
    // given. A section or opening kind of no known code takes the general
    // scripts, as 0 does; an end of no known type has no horizontal bars, which
    // their reader reports.
    {311, 312, P, L"ZDQX", R::kPattern, kCodeFrom0, true},
    {311, 312, P, L"YDQX", R::kPattern, kCodeFrom0, true},
    {311, 312, P, L"WDQX", R::kPattern, kCodeFrom0, true},
    {311, 312, P, L"PMLX", R::kPattern, kCodeFrom0, true},
    // The rows a wall starts from; a wall without any starts from 0.
    {311, 312, P, L"ps", R::kNotNegative, nullptr, true},
    // The concealed columns' widths, worked out by the script engine.
    {311, 312, P, L"axsz", R::kFormula, nullptr, true},
    // A concealed beam of a height at or below 0 is none.
    {311, 312, P, L"alg", R::kNumber, nullptr, true},
    // The lengths beside an opening.
    When(L"WDQX", L"31135", {311, 312, P, L"zqcd", R::kNotNegative, nullptr, true}),
    When(L"WDQX", L"31135", {311, 312, P, L"yqcd", R::kNotNegative, nullptr, true}),
    When(L"WDQX", L"31135", {311, 312, P, L"zaz", R::kNotNegative, nullptr, true}),
    When(L"WDQX", L"31135", {311, 312, P, L"yaz", R::kNotNegative, nullptr, true}),
    When(L"WDQX", L"31135", {311, 312, P, L"dkk", R::kNotNegative, nullptr, true}),
    // The coupling beam's height divides its side bars into rows.
    {322, 322, P, L"h", R::kSize, nullptr, false},
    {313, 313, P, L"bw", R::kSize, nullptr, false},
    {313, 313, P, L"cg", R::kSize, nullptr, false},
    // The wall pieces the strengthening bars are spread over, "3000|80|1500":
    // a piece of 100 or less (an empty one, a negative one) is skipped.
    {313, 313, P, L"QIANGCD", R::kPattern, L"\\s*([-+]?\\d+(\\.\\d+)?)?\\s*(\\|\\s*([-+]?\\d+(\\.\\d+)?)?\\s*)*", true},
    {313, 313, P, L"sxjjl", R::kFormula, nullptr, true},
    {313, 313, P, L"SXJQJ", R::kTable, nullptr, true},
    {313, 313, P, L"JYZJJ", R::kTable, nullptr, true},
    // The bar text GJXX is the wall's notation check's to read.
    {313, 313, I, L"ID", R::kNotNegative, nullptr, true},
    // A span without bars needs no category.
    When(L"GJXX", L"!,0", {313, 313, I, L"GJLB", R::kPattern, kWholeCode, true}),
    {313, 313, I, L"GJGS", R::kNotNegative, nullptr, true},
    {313, 313, I, L"ZZZLX", R::kPattern, kCodeFrom0, true},
    {313, 313, I, L"YZZLX", R::kPattern, kCodeFrom0, true},
    {313, 313, I, L"ZZZWD", R::kNotNegative, nullptr, true},
    {313, 313, I, L"YZZWD", R::kNotNegative, nullptr, true},
    // Number fields read 0 where the rows leave them out: a 0 is no value given.
    {313, 313, I, L"LENGTH", R::kNotNegative, nullptr, true},
    {313, 313, I, L"YSRZCD", R::kNotNegative, nullptr, true},
    {313, 313, I, L"ZSRZCD", R::kNotNegative, nullptr, true},
    {313, 313, I, L"BH", R::kNotNegative, nullptr, true},
    {313, 313, I, L"FJQLENGTH", R::kNotNegative, nullptr, true},
    // Masonry reinforcement of 2# bars: their script by the two end types.
    When(L"QTJJType", L"2", {323, 323, P, L"zdtype", R::kCode, L"0,1,2,3", false}),
    When(L"QTJJType", L"2", {323, 323, P, L"ydtype", R::kCode, L"0,1,2,3", false}),
    // The walls the bar legs are cut to.
    When(L"QTJJType", L"1,2", Always({323, 323, P, L"wallLn_Left", R::kSize, nullptr, false})),
    When(L"QTJJType", L"2", Always({323, 323, P, L"wallLn_Right", R::kSize, nullptr, false})),

    // ---- Slabs: the wizard's slabs (411, 412) and the bar groups of
    // irregular slabs (413) and rafts (563), whose rows share their fields.
    // The bar texts of both are their notation checks' to read.
    {411, 412, P, L"h", R::kSize, nullptr, false},
    {411, 412, P, L"Lx", R::kSize, nullptr, false},
    {411, 412, P, L"Ly", R::kSize, nullptr, false},
    {411, 412, P, L"fjcd", R::kNotNegative, nullptr, true},
    {411, 412, P, L"lkb", R::kNotNegative, nullptr, true},
    {411, 412, P, L"dzzlx", R::kCode, L"1,2,3", false},
    {411, 412, P, L"fjbz", R::kCode, L"1,2,3", false},
    // Read by single-cantilever bar rows only: where one finds none, it says so.
    {413, 413, P, L"BZWZ", R::kCode, L"1,2,3", true},
    {413, 413, I, L"gjlb", R::kPattern, kWholeCode, false},
    {563, 563, I, L"gjlb", R::kPattern, kWholeCode, false},
    {413, 413, I, L"fbfw", R::kNotNegative, nullptr, true},
    {563, 563, I, L"fbfw", R::kNotNegative, nullptr, true},
    {413, 413, I, L"bzjc", R::kPattern, kNetLength, true},
    {563, 563, I, L"bzjc", R::kPattern, kNetLength, true},
    {413, 413, I, L"bh", R::kNotNegative, nullptr, true},
    {563, 563, I, L"bh", R::kNotNegative, nullptr, true},
    {413, 413, I, L"bh2", R::kNotNegative, nullptr, true},
    {563, 563, I, L"bh2", R::kNotNegative, nullptr, true},
    {413, 413, I, L"gs", R::kNotNegative, nullptr, true},
    {563, 563, I, L"gs", R::kNotNegative, nullptr, true},
    {413, 413, I, L"zzlx", R::kPattern, kCodeFrom0, true},
    {413, 413, I, L"yzlx", R::kPattern, kCodeFrom0, true},
    {413, 413, I, L"zzk1", R::kNotNegative, nullptr, true},
    {413, 413, I, L"zzk2", R::kNotNegative, nullptr, true},
    {563, 563, I, L"zzk1", R::kNotNegative, nullptr, true},
    {563, 563, I, L"zzk2", R::kNotNegative, nullptr, true},
    {563, 563, I, L"dbgzbh", R::kPattern, kCodeFrom0, true},
    {563, 563, I, L"dbgzbh2", R::kPattern, kCodeFrom0, true},
    {563, 563, I, L"srcd1", R::kNotNegative, nullptr, true},
    {563, 563, I, L"srcd2", R::kNotNegative, nullptr, true},
    {563, 563, I, L"gc1", R::kNumber, nullptr, true},
    {563, 563, I, L"gc2", R::kNumber, nullptr, true},
    {563, 563, I, L"pd1", R::kNumber, nullptr, true},
    {563, 563, I, L"pd2", R::kNumber, nullptr, true},
    {563, 563, I, L"xlbh1", R::kNotNegative, nullptr, true},
    {563, 563, I, L"xlbh2", R::kNotNegative, nullptr, true},

    // ---- Foundations of the wizard and the graphic method. The wizard's
    // foundations hand their sizes to their rule scripts, which measure the
    // bars by them; the drawn ones read the names of their own classes below.
    In(R::kComponentMethod, {511, 599, P, L"A", R::kSize, nullptr, false}),
    In(R::kComponentMethod, {511, 599, P, L"B", R::kSize, nullptr, false}),
    In(R::kComponentMethod, {511, 599, P, L"h", R::kSize, nullptr, false}),
    // Step heights: a footing without a step gives it 0.
    In(R::kComponentMethod, {511, 599, P, L"h1", R::kNotNegative, nullptr, true}),
    In(R::kComponentMethod, {511, 599, P, L"h2", R::kNotNegative, nullptr, true}),
    // Every bar of an isolated footing and of a rectangular pile cap is measured by its sides (and the cap's depth).
    Always({521, 521, P, L"A", R::kSize, nullptr, false}),
    Always({521, 521, P, L"B", R::kSize, nullptr, false}),
    Always({531, 531, P, L"A", R::kSize, nullptr, false}),
    Always({531, 531, P, L"B", R::kSize, nullptr, false}),
    Always({531, 531, P, L"h", R::kSize, nullptr, false}),
    // The drawn isolated footing: its sides and the side from which bars are
    // shortened are whole numbers, 0 where it gives none (a side of 0 is
    // below no range, a range of 0 shortens every side).
    {524, 524, P, L"A", R::kNotNegative, nullptr, true},
    {524, 524, P, L"B", R::kNotNegative, nullptr, true},
    {524, 524, P, L"dsljfwsz", R::kNotNegative, nullptr, true},
    // The length of its shortened bars, a formula of the side Ln and the cover
    // bhc; empty (or left out) it gives them none, which their rows say.
    In(R::kGraphicMethod, {524, 524, P, L"dsljcdsz", R::kFormula, nullptr, true}),
    // Its steps and the range of their distances, read for the stepped sections only.
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"fdsljfwsz", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"A1", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"A2", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"A3", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"A4", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"A5", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"B1", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"B2", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"B3", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"B4", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"B5", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"Heigjt", R::kNotNegative, nullptr, true}),
    When(L"VectorID_Gj", L"50305,50306", {524, 524, P, L"Width", R::kNotNegative, nullptr, true}),
    // The drawn pile cap: the sides of the sections whose flow measures by them.
    In(R::kGraphicMethod, Always(When(L"VectorID_Gj", L"50415-50420", {537, 537, P, L"A", R::kSize, nullptr, false}))),
    In(R::kGraphicMethod,
       Always(When(L"VectorID_Gj", L"50415-50420,50432-50433", {537, 537, P, L"B", R::kSize, nullptr, false}))),
    // Its bar rows, read only where its section has no flow. A kind other than
    // 1 and 2 runs no item, which the rows' reader reports (one written with
    // blanks is refused here); a length not above twice the cover writes nothing.
    In(R::kGraphicMethod, Always(When(L"VectorID_Gj", L"!50415-50420,50426-50429,50432-50434,50436",
                                      {537, 537, I, L"GJLB", R::kPattern, L"[1-9]\\d*", false}))),
    In(R::kGraphicMethod, When(L"VectorID_Gj", L"!50415-50420,50426-50429,50432-50434,50436",
                               {537, 537, I, L"gs", R::kNotNegative, nullptr, true})),
    In(R::kGraphicMethod, When(L"VectorID_Gj", L"!50415-50420,50426-50429,50432-50434,50436",
                               {537, 537, I, L"Ln", R::kNotNegative, nullptr, true})),
    // The drawn strip footing's, raft edge's and sump pit's bar rows: sizes,
    // counts and support types of each row (a support of 0 is none; a side of
    // the pit at no angle is a slope).
    {513, 513, I, L"Ln", R::kNotNegative, nullptr, true},
    {513, 513, I, L"gs", R::kNotNegative, nullptr, true},
    {513, 513, I, L"fbfw", R::kNotNegative, nullptr, true},
    {513, 513, I, L"tjdlcd", R::kNotNegative, nullptr, true},
    {513, 513, I, L"zzk1", R::kNotNegative, nullptr, true},
    {513, 513, I, L"zzk2", R::kNotNegative, nullptr, true},
    {513, 513, I, L"zzlx", R::kPattern, kCodeFrom0, true},
    {513, 513, I, L"yzlx", R::kPattern, kCodeFrom0, true},
    {571, 571, I, L"Ln", R::kNotNegative, nullptr, true},
    {571, 571, I, L"gs", R::kNotNegative, nullptr, true},
    {581, 581, I, L"Ln", R::kNotNegative, nullptr, true},
    {581, 581, I, L"gs", R::kNotNegative, nullptr, true},
    {581, 581, I, L"h1", R::kNotNegative, nullptr, true},
    {581, 581, I, L"h2", R::kNotNegative, nullptr, true},
    {581, 581, I, L"hd", R::kNotNegative, nullptr, true},
    {581, 581, I, L"jpk1", R::kNotNegative, nullptr, true},
    {581, 581, I, L"jpk2", R::kNotNegative, nullptr, true},
    {581, 581, I, L"pd1", R::kNumber, nullptr, true},
    {581, 581, I, L"pd2", R::kNumber, nullptr, true},
    {581, 581, I, L"gjdd", R::kNumber, nullptr, true},

    // ---- Stairs: flights by their type letters.
    {611, 699, P, L"ln", R::kSize, nullptr, false},
    {611, 699, P, L"hs", R::kSize, nullptr, false},
    {611, 699, P, L"bs", R::kSize, nullptr, false},
    // The step count: the flight is measured by its steps' height and width, not by it.
    {611, 699, P, L"ts", R::kNotNegative, nullptr, true},
    {611, 699, P, L"h", R::kSize, nullptr, false},
    {611, 699, P, L"tbkd", R::kSize, nullptr, false},
    {611, 699, P, L"dkb", R::kNotNegative, nullptr, true},
    {611, 699, P, L"gkb", R::kNotNegative, nullptr, true},
    // Every bar of an AT to ET flight is measured by its span, its steps, its
    // thickness and its width, and chosen by its type, written as the rule
    // scripts compare it.
    Always({613, 613, P, L"ln", R::kSize, nullptr, false}),
    Always({613, 613, P, L"hs", R::kSize, nullptr, false}),
    Always({613, 613, P, L"bs", R::kSize, nullptr, false}),
    Always({613, 613, P, L"h", R::kSize, nullptr, false}),
    Always({613, 613, P, L"tbkd", R::kSize, nullptr, false}),
    Always({613, 613, P, L"tblx", R::kPattern, L"AT|BT|CT|DT|ET", false}),
    // FT to LT flights are told apart by their section type; a type letter is checked where given.
    {614, 614, P, L"tblx", R::kPattern, L"FT|GT|HT|JT|KT|LT", true},

    // ---- Ancillary and line members of the graphic method. Their bar texts go
    // through the item step, which reads them upper-cased and reports what it
    // cannot read.
    // The parapet panel's segments (length, support type) and its end bends.
    In(R::kGraphicMethod, {713, 713, I, L"Ln", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {713, 713, I, L"zzlx", R::kNumber, nullptr, true}),
    In(R::kGraphicMethod, {713, 713, P, L"Sx_wzcd", R::kPattern, kEndBends, true}),
    // Its height multiplies each segment's length into its area, a number
    // (empty: the area text over the width stands in for it).
    In(R::kGraphicMethod, {713, 713, P, L"H", R::kPattern, kLengthOrEmpty, true}),
    In(R::kGraphicMethod, When(L"H", L",", Always({713, 713, P, L"mj", R::kSize, nullptr, false}))),
    // Length formulas the members rewrite for the script engine: max and min,
    // the anchorage and lap names (La, LaE, Ll).
    In(R::kGraphicMethod, {713, 713, P, L"Sp_srcd", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {713, 713, P, L"Sx_mgcd", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {713, 713, P, L"Sp_wzcd", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {722, 722, P, L"mgcd", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {723, 723, P, L"YD_mgcd", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {724, 724, P, L"mgcd", R::kFormula, nullptr, true}),
    In(R::kGraphicMethod, {724, 724, P, L"zjmgcd", R::kFormula, nullptr, true}),
    // The eaves' folded length.
    In(R::kGraphicMethod, {724, 724, P, L"ZYC", R::kNotNegative, nullptr, true}),
    // The post-cast strip's crossing rows: the crossing kind (matched as
    // written) and its bar kind, the strip's width and the length its bars run
    // along (a wall's height, a slab's or raft's length, a beam's stirrup
    // zone), which its bars' formulas need; the drawn length or the crossed
    // beam's height (not read at a wall) and the beam's width, which with the
    // height picks the beam's bars (the strip says when they pick none); the
    // count, a whole number.
    In(R::kGraphicMethod, {720, 720, I, L"comtype", R::kPattern, L"[1-5]", false}),
    In(R::kGraphicMethod, {720, 720, I, L"GJLB", R::kPattern, L"[1-9]|1[0-2]", false}),
    In(R::kGraphicMethod, {720, 720, I, L"hjdk", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {720, 720, I, L"bzjc", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, When(L"comtype", L"2,3,4,5", {720, 720, I, L"Hc", R::kNotNegative, nullptr, true})),
    In(R::kGraphicMethod, When(L"comtype", L"3,4", {720, 720, I, L"Bc", R::kNotNegative, nullptr, true})),
    In(R::kGraphicMethod, {720, 720, I, L"gs", R::kPattern, kCodeFrom0, true}),
    // The coping: its width, and per segment the length and the end type (an
    // empty one is 0; one outside 0 to 3 runs only the items of every end).
    In(R::kGraphicMethod, {723, 723, P, L"b", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {723, 723, I, L"Ln", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {723, 723, I, L"zzlx", R::kPattern, kWholeNumber, true}),
    // The line members: the external-wall joint's and the linear component's
    // end bends, the linear component's length.
    In(R::kGraphicMethod, {721, 721, P, L"X_wzcd", R::kPattern, kLineEndBends, true}),
    In(R::kGraphicMethod, {901, 901, P, L"Ln", R::kSize, nullptr, false}),
    In(R::kGraphicMethod, {901, 901, P, L"X_wzcd", R::kPattern, kLineEndBends, true}),
};

// Types that calculate from input rows and give none a meaning.
struct RowsNeeded
{
    int from, to;
    R::Method method;
};
const std::vector<RowsNeeded> kRowsNeeded = {
    // Plane-notation beams: a beam is its spans (144 is one in the graphic method only).
    {111, 113, R::kEitherMethod},
    {115, 116, R::kEitherMethod},
    {121, 123, R::kEitherMethod},
    {125, 125, R::kEitherMethod},
    {131, 132, R::kEitherMethod},
    {134, 134, R::kEitherMethod},
    {144, 144, R::kGraphicMethod},
    // The drawn strip footing is its bar rows and nothing else.
    {513, 513, R::kGraphicMethod},
    // Irregular slabs and rafts are their bar rows (a wall without rows still
    // has its strengthening bars).
    {413, 413, R::kEitherMethod},
    {563, 563, R::kEitherMethod},
    // Drawn members whose every bar belongs to a row: a crossing of the
    // post-cast strip, a segment of the coping (its other bars go with them).
    {720, 720, R::kGraphicMethod},
    {723, 723, R::kGraphicMethod},
    // Plane-notation columns: a row per floor, nothing without one.
    {211, 215, R::kEitherMethod},
    {221, 223, R::kEitherMethod},
    {231, 231, R::kEitherMethod},
};

} // namespace

const CFieldCheck::Rule* fieldrules::Rows(size_t& count)
{
    count = sizeof kRows / sizeof kRows[0];
    return kRows;
}

bool fieldrules::IsWholeNumberPattern(const wchar_t* pattern)
{
    return pattern == kWholeCode || pattern == kCodeFrom0 || pattern == kWholeNumber;
}

bool fieldrules::IsGradeCodes(const wchar_t* codes)
{
    return codes == kGrades;
}

bool fieldrules::IsLengthPattern(const wchar_t* pattern)
{
    return pattern == kOffset || pattern == kLengthOrEmpty || pattern == kNetLength ||
           pattern == kEndBends || pattern == kLineEndBends;
}

bool fieldrules::IsArithmeticPattern(const wchar_t* pattern)
{
    return pattern == kAnchorage || pattern == kExtension || pattern == kScriptExtension;
}

bool fieldrules::IsConverted(const wchar_t* detail)
{
    return detail == kConverted;
}

bool fieldrules::LeavesNetLength(const CString& text)
{
    CString words(text);
    return words.Trim() == NET_LENGTH_LEFT;
}
#undef NET_LENGTH_LEFT

bool fieldrules::IsNumberListPattern(const wchar_t* pattern)
{
    return pattern == kFactors;
}

bool fieldrules::IsLengthFormula(size_t hash, const CString& name)
{
    // Asked of the inputs of every run: the names' hashes, sorted, are
    // compared first, and a name only where its hash is one of them.
    static const std::vector<std::pair<size_t, const wchar_t*>> names = [] {
        std::vector<std::pair<size_t, const wchar_t*>> list;
        for (const CFieldCheck::Rule& r : kRows) {
            const bool extension = r.kind == R::kPattern && (r.detail == kExtension || r.detail == kScriptExtension);
            if (r.kind != R::kFormula && r.kind != R::kFormulaList && r.kind != R::kFormulaOrList && !extension)
                continue;
            size_t length = 0;
            list.emplace_back(CParm::HashName(r.field, &length), r.field);
        }
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : std::wcscmp(a.second, b.second) < 0;
        });
        list.erase(std::unique(list.begin(), list.end(),
                               [](const auto& a, const auto& b) { return a.first == b.first && !std::wcscmp(a.second, b.second); }),
                   list.end());
        return list;
    }();
    auto at = std::lower_bound(names.begin(), names.end(), hash,
                               [](const std::pair<size_t, const wchar_t*>& n, size_t h) { return n.first < h; });
    for (; at != names.end() && at->first == hash; ++at)
        if (name == at->second) return true;
    return false;
}

bool fieldrules::NeedsRows(int comType, CFieldCheck::Method method)
{
    for (const RowsNeeded& r : kRowsNeeded)
        if (comType >= r.from && comType <= r.to && (r.method == R::kEitherMethod || r.method == method)) return true;
    return false;
}
