#include "frame/FieldRules.h"

#include <vector>

namespace {

using R = CFieldCheck;

constexpr R::Source P = R::kParameter;
constexpr R::Source I = R::kInput;
constexpr R::Source A = R::kAttribute;

// Concrete grades the anchorage and lap rules know.
const wchar_t kGrades[] = L"C10,C15,C20,C25,C30,C35,C40,C45,C50,C55,C60,C65,C70,C75,C80";
// A code that is a whole number from 1 (bar kinds, categories).
const wchar_t kWholeCode[] = L"\\s*[1-9]\\d*\\s*";
// A code that is a whole number from 0 (support and end types).
const wchar_t kCodeFrom0[] = L"\\s*\\d+\\s*";
// A beam section "b*h", or "b*h/h2" where the height changes along the span.
const wchar_t kBeamSection[] = L"\\s*\\d+(\\.\\d+)?\\s*\\*\\s*\\d+(\\.\\d+)?\\s*(/\\s*\\d+(\\.\\d+)?\\s*)?";
// A column section "b*h", or "d" of a round one: whole millimetres above 0,
// nothing between them and "*" (the floors read no other form).
const wchar_t kColumnSection[] = L"\\s*0*[1-9]\\d*(\\*0*[1-9]\\d*)?\\s*";
// A support offset, and the secondary beam's width in parentheses where one
// rests on it (either may be left out).
const wchar_t kOffset[] = L"\\s*([-+]?\\d+(\\.\\d+)?)?\\s*(\\(\\s*\\d+\\s*\\))?\\s*";
// Stirrup legs "m*n" ("x" or nothing on a side: no legs that way), a lone
// number (no inner legs), or the core's shape.
const wchar_t kLegs[] = L"[\\dxX\\s]*\\*[\\dxX\\s]*|\\s*\\d+\\s*|矩形|圆形";
// Hook factors "a|b|...".
const wchar_t kFactors[] = L"\\s*\\d+(\\.\\d+)?\\s*(\\|\\s*\\d+(\\.\\d+)?\\s*)*";
// A net length, or the words that leave it to the calculation.
const wchar_t kNetLength[] = L"\\s*\\d+(\\.\\d+)?\\s*|根据计算设置";
// Secondary beams of a span: "width|component id" pairs joined by ";".
const wchar_t kHangerBeams[] = L"[\\d.|;\\s]*";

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

const CFieldCheck::Rule kRows[] = {
    // ---- Every family: grades, covers, the project's lap and anchorage
    // settings, shape attributes.
    {100, 999, P, L"TQD", R::kCode, kGrades, true},
    {100, 999, P, L"JCTQD", R::kCode, kGrades, true},
    {100, 999, P, L"DCTQD", R::kCode, kGrades, true},
    {100, 999, P, L"bhc", R::kSize, nullptr, false},
    {100, 999, P, L"jcbhc", R::kSize, nullptr, false},
    {100, 999, P, L"d_length", R::kSize, nullptr, false},
    {100, 999, P, L"MG1", R::kFormula, nullptr, true},
    {100, 999, P, L"MG2", R::kFormula, nullptr, true},
    {100, 999, P, L"MG3", R::kFormula, nullptr, true},
    {100, 999, P, L"MG4", R::kFormula, nullptr, true},
    {100, 999, P, L"MG5", R::kFormula, nullptr, true},
    {100, 999, P, L"MG6", R::kFormula, nullptr, true},
    {100, 999, P, L"MGB1", R::kFormula, nullptr, true},
    {100, 999, P, L"MGB2", R::kFormula, nullptr, true},
    {100, 999, P, L"MGB3", R::kFormula, nullptr, true},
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
    // Other bars as a data table, where drawn components and the wizard's give them.
    {141, 148, P, L"qtgj", R::kTable, nullptr, true},
    {242, 242, P, L"qtgj", R::kTable, nullptr, true},
    {300, 999, P, L"qtgj", R::kTable, nullptr, true},
    {100, 999, I, L"qtgj", R::kTable, nullptr, true},
    {100, 999, I, L"qtgjcontent", R::kTable, nullptr, true},
    {100, 999, A, L"width", R::kNotNegative, nullptr, true},
    {100, 999, A, L"length", R::kNotNegative, nullptr, true},
    {100, 999, A, L"dsljcdsz", R::kFormula, nullptr, true},

    // ---- Beams in plane notation: span rows and beam parameters.
    {100, 199, I, L"kh", R::kNotNegative, nullptr, true},
    {100, 199, I, L"KC", R::kSize, nullptr, false},
    // Read only to stand in for an empty or 0 span length.
    When(L"KC", L",0", {100, 199, I, L"hc", R::kSize, nullptr, true}),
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
    {100, 199, I, L"SBZZZGJ", R::kBarText, nullptr, true},
    {100, 199, I, L"SBKZGJ", R::kBarText, nullptr, true},
    {100, 199, I, L"SBYZZGJ", R::kBarText, nullptr, true},
    {100, 199, I, L"XBGJ", R::kBarText, nullptr, true},
    {100, 199, I, L"KJ", R::kBarText, nullptr, true},
    {100, 199, I, L"CMYJ", R::kBarText, nullptr, true},
    {100, 199, I, L"CMLJ", R::kBarText, nullptr, true},
    {100, 199, I, L"DJ", R::kBarText, nullptr, true},
    {100, 199, I, L"cljj", R::kBarText, nullptr, true},
    {100, 199, I, L"cljj2", R::kBarText, nullptr, true},
    {100, 199, I, L"jygj", R::kBarText, nullptr, true},
    {100, 199, I, L"zzzType", R::kPattern, kCodeFrom0, true},
    {100, 199, I, L"yzzType", R::kPattern, kCodeFrom0, true},
    {100, 199, I, L"zzctjl", R::kNotNegative, nullptr, true},
    {100, 199, I, L"zzzk", R::kNotNegative, nullptr, true},
    {100, 199, I, L"yzctjl", R::kNotNegative, nullptr, true},
    {100, 199, I, L"yzzk", R::kNotNegative, nullptr, true},
    {100, 199, I, L"dj2", R::kPattern, kHangerBeams, true},
    {100, 199, P, L"stcj", R::kBarText, nullptr, true},
    {100, 199, P, L"xbtcj", R::kBarText, nullptr, true},
    {100, 199, P, L"sbwmcd", R::kFormula, nullptr, true},
    {100, 199, P, L"xbwmcd", R::kFormula, nullptr, true},
    {100, 199, P, L"srcd1", R::kFormula, nullptr, true},
    {100, 199, P, L"srcd2", R::kFormula, nullptr, true},
    {100, 199, P, L"srcd3", R::kFormula, nullptr, true},
    {100, 199, P, L"jcsrcd1", R::kFormula, nullptr, true},
    {100, 199, P, L"jcsrcd2", R::kFormula, nullptr, true},
    {100, 199, P, L"jcsrcd3", R::kFormula, nullptr, true},
    {100, 199, P, L"jclmgcd", R::kFormula, nullptr, true},
    {100, 199, P, L"zzfjmg", R::kFormula, nullptr, true},

    // ---- Lintels (142): the wizard's section types, and the drawn lintel's sizes and bars.
    {142, 142, P, L"PMLX", R::kCode, L"1,2", false},
    {142, 142, P, L"jmk", R::kSize, nullptr, false},
    {142, 142, P, L"jmg", R::kSize, nullptr, false},
    {142, 142, P, L"dkkd", R::kSize, nullptr, false},
    {142, 142, P, L"zcc", R::kSize, nullptr, false},
    {142, 142, P, L"szj", R::kBarText, nullptr, true},
    {142, 142, P, L"zxj", R::kBarText, nullptr, true},
    {142, 142, P, L"kj", R::kBarText, nullptr, true},
    {142, 142, P, L"b", R::kSize, nullptr, false},
    {142, 142, P, L"h", R::kSize, nullptr, false},
    {142, 142, P, L"Ln", R::kSize, nullptr, false},
    {142, 142, P, L"zzk", R::kNotNegative, nullptr, true},
    {142, 142, P, L"yzk", R::kNotNegative, nullptr, true},

    // ---- Columns in plane notation: floor rows and column parameters.
    {200, 299, I, L"xh", R::kNotNegative, nullptr, true},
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
    {200, 299, I, L"bFillGjxx", R::kCode, L"0,1", true},
    {200, 299, P, L"xlccd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"slccd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"xlxcd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"fxlccd", R::kFormulaList, nullptr, true},
    {200, 299, P, L"fslccd", R::kFormulaList, nullptr, true},
    // Columns on beams and walls take a lone formula whole.
    {212, 213, P, L"xlccd", R::kFormulaOrList, nullptr, true},
    {212, 213, P, L"slccd", R::kFormulaOrList, nullptr, true},
    {212, 213, P, L"xlxcd", R::kFormulaOrList, nullptr, true},
    // Constructional columns evaluate theirs.
    {221, 223, P, L"fxlccd", R::kFormulaOrList, nullptr, true},
    // The lap forms by diameter (ZJFW, Value), or nothing: the project's.
    {200, 299, P, L"DJXS", R::kTable, nullptr, true},
    {200, 299, P, L"jchd", R::kSize, nullptr, false},
    // The foundation layer's stirrup text, which no notation check reads.
    {211, 231, P, L"cjgj", R::kBarText, nullptr, true},

    // ---- Column caps (242): the drawn cap's shape; its bars are its items' to judge.
    {242, 242, P, L"B", R::kSize, nullptr, false},
    {242, 242, P, L"H", R::kSize, nullptr, false},
    {242, 242, P, L"T", R::kSize, nullptr, false},
    {242, 242, P, L"ZTD", R::kSize, nullptr, false},

    // ---- Corbel columns (241): the corbel's sizes; its bars are its items' to judge.
    {241, 241, P, L"zb", R::kSize, nullptr, false},
    {241, 241, P, L"zh", R::kSize, nullptr, false},
    {241, 241, P, L"ntk", R::kSize, nullptr, false},
    {241, 241, P, L"ntc", R::kSize, nullptr, false},
    {241, 241, P, L"ntgd", R::kSize, nullptr, false},
    {241, 241, P, L"ntdg", R::kSize, nullptr, false},
    {241, 241, P, L"ntms", R::kCode, L"1,2", false},

    // ---- Shear walls: the wizard's walls (311, 312) and the bar rows of 313.
    {311, 312, P, L"qh", R::kSize, nullptr, false},
    {311, 312, P, L"qc", R::kSize, nullptr, false},
    {311, 312, P, L"cg", R::kSize, nullptr, false},
    {311, 312, P, L"zzk", R::kNotNegative, nullptr, true},
    {311, 312, P, L"yzk", R::kNotNegative, nullptr, true},
    {311, 312, P, L"ZDQX", R::kCode, L"0,31112-31122", false},
    {311, 312, P, L"YDQX", R::kCode, L"0,31123-31133", false},
    {311, 312, P, L"WDQX", R::kCode, L"0,31134,31135", false},
    {311, 312, P, L"PMLX", R::kCode, L"31101-31199,31201-31299", false},
    {311, 312, P, L"ps", R::kSize, nullptr, false},
    {311, 312, P, L"spj1", R::kBarText, nullptr, true},
    {311, 312, P, L"spj2", R::kBarText, nullptr, true},
    {311, 312, P, L"zj1", R::kBarText, nullptr, true},
    {311, 312, P, L"zj2", R::kBarText, nullptr, true},
    {311, 312, P, L"lj", R::kBarText, nullptr, true},
    {313, 313, P, L"bw", R::kSize, nullptr, false},
    {313, 313, P, L"cg", R::kSize, nullptr, false},
    {313, 313, P, L"QIANGCD", R::kSize, nullptr, false},
    {313, 313, P, L"sxjjl", R::kFormula, nullptr, true},
    {313, 313, P, L"SXJQJ", R::kTable, nullptr, true},
    {313, 313, I, L"ID", R::kNotNegative, nullptr, true},
    {313, 313, I, L"GJXX", R::kBarText, nullptr, true},
    {313, 313, I, L"GJLB", R::kPattern, kWholeCode, true},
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

    // ---- Slabs: the wizard's slabs (411, 412) and the bar groups of
    // irregular slabs (413) and rafts (563), whose rows share their fields.
    {411, 412, P, L"h", R::kSize, nullptr, false},
    {411, 412, P, L"Lx", R::kSize, nullptr, false},
    {411, 412, P, L"Ly", R::kSize, nullptr, false},
    {411, 412, P, L"fjcd", R::kNotNegative, nullptr, true},
    {411, 412, P, L"lkb", R::kNotNegative, nullptr, true},
    {411, 412, P, L"dzzlx", R::kCode, L"1,2,3", true},
    {411, 412, P, L"fjbz", R::kCode, L"1,2,3", true},
    {411, 412, P, L"hxbxbgj", R::kBarText, nullptr, true},
    {411, 412, P, L"zxbxbgj", R::kBarText, nullptr, true},
    {411, 412, P, L"hfj1", R::kBarText, nullptr, true},
    {411, 412, P, L"hfj2", R::kBarText, nullptr, true},
    {411, 412, P, L"zfj1", R::kBarText, nullptr, true},
    {411, 412, P, L"zfj2", R::kBarText, nullptr, true},
    {411, 412, P, L"fbj", R::kBarText, nullptr, true},
    {411, 412, P, L"CJ", R::kBarText, nullptr, true},
    {413, 413, P, L"BZWZ", R::kCode, L"1,2,3", false},
    {413, 413, I, L"gjxx", R::kBarText, nullptr, true},
    {563, 563, I, L"gjxx", R::kBarText, nullptr, true},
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

    // ---- Foundations of the wizard and the graphic method.
    {511, 599, P, L"A", R::kSize, nullptr, false},
    {511, 599, P, L"B", R::kSize, nullptr, false},
    {511, 599, P, L"h", R::kSize, nullptr, false},
    {511, 599, P, L"h1", R::kSize, nullptr, false},
    {511, 599, P, L"h2", R::kSize, nullptr, false},
    {511, 599, P, L"jchj", R::kBarText, nullptr, true},
    {511, 599, P, L"jczj", R::kBarText, nullptr, true},
    {511, 599, P, L"xpj", R::kBarText, nullptr, true},
    {511, 599, P, L"ypj", R::kBarText, nullptr, true},
    {511, 599, P, L"sspj", R::kBarText, nullptr, true},
    {511, 599, P, L"xspj", R::kBarText, nullptr, true},
    {511, 599, P, L"dsljfwsz", R::kSize, nullptr, false},
    {537, 537, I, L"GJLB", R::kPattern, kWholeCode, false},
    {537, 537, I, L"gjxx", R::kBarText, nullptr, true},
    {537, 537, I, L"gs", R::kNotNegative, nullptr, true},
    {537, 537, I, L"Ln", R::kNotNegative, nullptr, true},

    // ---- Stairs: flights by their type letters.
    {611, 699, P, L"ln", R::kSize, nullptr, false},
    {611, 699, P, L"hs", R::kSize, nullptr, false},
    {611, 699, P, L"bs", R::kSize, nullptr, false},
    {611, 699, P, L"ts", R::kSize, nullptr, false},
    {611, 699, P, L"h", R::kSize, nullptr, false},
    {611, 699, P, L"tbkd", R::kSize, nullptr, false},
    {611, 699, P, L"dkb", R::kNotNegative, nullptr, true},
    {611, 699, P, L"gkb", R::kNotNegative, nullptr, true},
    {611, 699, P, L"dj", R::kBarText, nullptr, true},
    {611, 699, P, L"sfj", R::kBarText, nullptr, true},
    {611, 699, P, L"xfj", R::kBarText, nullptr, true},
    {611, 699, P, L"fbj", R::kBarText, nullptr, true},
    {611, 699, P, L"CJ", R::kBarText, nullptr, true},
    Always({613, 613, P, L"tblx", R::kCode, L"AT,BT,CT,DT,ET", false}),
    Always({614, 614, P, L"tblx", R::kCode, L"FT,GT,HT,JT,KT,LT", false}),

    // ---- Ancillary and line members of the graphic method.
    {720, 720, I, L"comtype", R::kPattern, kWholeCode, true},
    {720, 720, I, L"GJLB", R::kPattern, kWholeCode, false},
    {720, 720, I, L"hjdk", R::kNotNegative, nullptr, true},
    {720, 720, I, L"bzjc", R::kNotNegative, nullptr, true},
    {720, 720, I, L"Hc", R::kNotNegative, nullptr, true},
    {720, 720, I, L"gs", R::kNotNegative, nullptr, true},
    {723, 723, P, L"b", R::kSize, nullptr, false},
    {723, 723, P, L"zj", R::kBarText, nullptr, true},
    {723, 723, P, L"fbj", R::kBarText, nullptr, true},
    {723, 723, I, L"Ln", R::kNotNegative, nullptr, true},
    {723, 723, I, L"zzlx", R::kPattern, kCodeFrom0, true},
    {901, 901, P, L"Ln", R::kSize, nullptr, false},
    {901, 901, P, L"qbzj", R::kBarText, nullptr, true},
    {901, 901, P, L"X_wzcd", R::kFormulaList, nullptr, true},
};

// Types that calculate from input rows and give none a meaning.
struct RowsNeeded
{
    int from, to;
    R::Method method;
};
const std::vector<RowsNeeded> kRowsNeeded = {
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

bool fieldrules::NeedsRows(int comType, CFieldCheck::Method method)
{
    for (const RowsNeeded& r : kRowsNeeded)
        if (comType >= r.from && comType <= r.to && (r.method == R::kEitherMethod || r.method == method)) return true;
    return false;
}
