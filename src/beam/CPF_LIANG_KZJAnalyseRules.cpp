// Rule chains of the top runs: which rule script a run takes, by beam type.
// Each chain is a static table of rows walked first match first; the rules
// that are code (both ends cantilevered, marked runs, folded ends) stand at
// their places in the choosers.
#include "beam/CPF_LIANG_KZJAnalyse.h"

#include "beam/CBizContext_PF_LIANG.h"
#include "common/FirstMatch.h"
#include "platform/mfc/NumberText.h"

namespace {

typedef CPF_LIANG_KZJAnalyse::CLIANG_KZJMatrixCell TopRun;

enum RowTest
{
    AnyRow,
    R1,          // r = 1
    R2Up,        // r >= 2
    R2to4,       // 2 <= r <= 4
    Rt1,         // row text "1"
    Rt2to4,      // "2" <= row text <= "4" compared as text ("20" passes, "10" does not)
    Rt2to4Int    // the row text's integer from 2 to 4
};
enum SpanTest { AnySpan, AtStart, AtEnd, Inner };
enum LetterOf { Section, Width, Height };
enum EndTest { AnyEnd, End13, NotEnd13, End23, NotEnd23 };
enum Numbering
{
    Plain,
    ShapeN,  // every "n" of the path becomes the shape number
    Variant3 // "3#" becomes "1#", "2#", "4#" or "5#" for those shapes
};

struct TopRule
{
    const wchar_t* name;    // rule and case
    bool oneSpanBeam;       // N = 1
    const wchar_t* codes;   // cantilever codes that apply; null any
    RowTest row;
    wchar_t right;          // right-end flag; 0 any
    wchar_t left;           // left-end flag; 0 any
    LetterOf letterOf;
    const wchar_t* letters; // letters that apply; null any
    SpanTest span;
    EndTest ends;           // beam-end code
    Numbering numbering;
    const wchar_t* path;    // whole path, or the name after the chain's folder
    bool supportingSet = false; // frame-supporting beams take it from their own folder
};

const wchar_t* const kAnyCode = L"123"; // c != "0"

// ---- cantilevers of a one-span beam: the first rows of every chain's whole-beam
// and cantilever rules (W1, N1, R1, C1 (a) and (b))
const TopRule kPureCantileverRules[] = {
    {L"W1a", true, kAnyCode, R1, 0, 0, Section, nullptr, AnySpan, AnyEnd, ShapeN, L"梁\\纯悬挑梁上部\\悬挑梁上部第一排钢筋n#.js"},
    {L"W1b", true, kAnyCode, R2Up, 0, 0, Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\纯悬挑梁上部\\悬挑梁上部第二排钢筋.js"},
};

// ---- whole-beam runs of frame beams
const TopRule kFrameWholeRules[] = {
    {L"W1c", false, L"0", AnyRow, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\通长筋.js"},
    {L"W2a", false, L"1", R2to4, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\左端悬挑梁上部第二排钢筋.js"},
    {L"W2b", false, L"1", R1, 0, 0, Section, L"Z", AnySpan, AnyEnd, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\左端悬挑梁上部第一排钢筋n#.js"},
    {L"W3a", false, L"2", R2to4, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\右端悬挑梁上部第二排钢筋.js"},
    {L"W3b", false, L"2", R1, 0, 0, Section, L"Z", AnySpan, AnyEnd, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\右端悬挑梁上部第一排钢筋n#.js"},
    {L"W4a", false, L"3", R2to4, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋第二排.js"},
    {L"W4b", false, L"3", R1, 0, 0, Section, L"Z", AnySpan, AnyEnd, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋n#.js"},
};

// ---- whole-beam runs of frame-supporting and roof frame beams
const TopRule kRoofWholeRules[] = {
    {L"W1c", false, L"0", AnyRow, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\屋面框架梁\\上部钢筋\\通长筋.js"},
    {L"W2a", false, L"1", Rt2to4, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\屋面框架梁\\上部钢筋\\悬挑梁\\左端悬挑梁上部第二排钢筋.js"},
    {L"W2b", false, L"1", Rt1, 0, 0, Section, L"Z", AnySpan, AnyEnd, ShapeN, L"梁\\屋面框架梁\\上部钢筋\\悬挑梁\\左端悬挑梁上部第一排钢筋n#.js"},
    {L"W3a", false, L"2", Rt2to4, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\屋面框架梁\\上部钢筋\\悬挑梁\\右端悬挑梁上部第二排钢筋.js"},
    {L"W3b", false, L"2", Rt1, 0, 0, Section, L"Z", AnySpan, AnyEnd, ShapeN, L"梁\\屋面框架梁\\上部钢筋\\悬挑梁\\右端悬挑梁上部第一排钢筋n#.js"},
    {L"W4a", false, L"3", Rt2to4, 0, 0, Section, L"Z", AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋第二排.js"},
    {L"W4b", false, L"3", Rt1, 0, 0, Section, L"Z", AnySpan, AnyEnd, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋n#.js"},
};

// ---- runs without letters: the cantilever rules every frame chain starts with
const TopRule kCantileverRunRules[] = {
    {L"N1c", false, L"3", Rt1, 0, 0, Section, nullptr, AnySpan, AnyEnd, Variant3, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋3#.js"},
    {L"N2", false, L"3", Rt2to4, 0, 0, Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋第二排.js"},
    {L"N3a", false, L"1", Rt2to4, L'2', 0, Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\左端悬挑梁上部第二排钢筋.js"},
    {L"N3b", false, L"1", Rt1, L'2', 0, Section, nullptr, AnySpan, AnyEnd, Variant3, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\左端悬挑梁上部第一排钢筋3#.js"},
    {L"N4a", false, L"2", Rt2to4, 0, L'2', Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\右端悬挑梁上部第二排钢筋.js"},
    {L"N4b", false, L"2", Rt1, 0, L'2', Section, nullptr, AnySpan, AnyEnd, Variant3, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\右端悬挑梁上部第一排钢筋3#.js"},
    {L"N5", false, L"2", Rt1, 0, L'1', Section, nullptr, AnySpan, AnyEnd, Variant3, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\右端悬挑梁上部第一排钢筋3#.js"},
    {L"N6", false, L"2", Rt2to4, 0, L'1', Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\右端悬挑梁上部第二排钢筋.js"},
    {L"N7", false, L"1", Rt1, L'1', 0, Section, nullptr, AnySpan, AnyEnd, Variant3, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\左端悬挑梁上部第一排钢筋3#.js"},
    {L"N8", false, L"1", Rt2to4, L'1', 0, Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\左端悬挑梁上部第二排钢筋.js"},
};

// ---- runs without letters and cantilevers, frame beams (N9 to N11) and non-frame beams (C9 to C11)
const TopRule kAnchoredRunRules[] = {
    {L"N9", false, L"0", AnyRow, L'2', L'2', Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\通长筋.js"},
    {L"N10a", false, L"0", AnyRow, L'1', L'2', Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\与右支座负筋相同跨中钢筋.js"},
    {L"N10b", false, L"0", AnyRow, L'2', L'1', Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\与左支座负筋相同跨中钢筋.js"},
    {L"N11", false, L"0", AnyRow, L'1', L'1', Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\与两边支座负筋都相同跨中钢筋.js"},
};

// ---- the same for frame-supporting (N9 to N12) and roof frame beams (R9 to R13):
// inner runs as frame beams, end runs from the roof-frame-beam folder
const TopRule kRoofAnchoredRunRules[] = {
    {L"N9", false, L"0", AnyRow, L'2', L'2', Section, nullptr, Inner, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\通长筋.js"},
    {L"N10a", false, L"0", AnyRow, L'1', L'2', Section, nullptr, Inner, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\与右支座负筋相同跨中钢筋.js"},
    {L"N10b", false, L"0", AnyRow, L'2', L'1', Section, nullptr, Inner, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\与左支座负筋相同跨中钢筋.js"},
    {L"N11", false, L"0", AnyRow, L'1', L'1', Section, nullptr, Inner, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\与两边支座负筋都相同跨中钢筋.js"},
    {L"N12a", false, L"0", AnyRow, L'1', 0, Section, nullptr, AtStart, AnyEnd, Plain, L"梁\\屋面框架梁\\上部钢筋\\与右支座负筋相同跨中钢筋(端).js"},
    {L"N12b", false, L"0", AnyRow, L'2', 0, Section, nullptr, AtStart, AnyEnd, Plain, L"梁\\屋面框架梁\\上部钢筋\\与右支座负筋不同跨中钢筋(端).js"},
    {L"N12c", false, L"0", AnyRow, 0, L'1', Section, nullptr, AtEnd, AnyEnd, Plain, L"梁\\屋面框架梁\\上部钢筋\\与左支座负筋相同跨中钢筋(端).js"},
    {L"N12d", false, L"0", AnyRow, 0, L'2', Section, nullptr, AtEnd, AnyEnd, Plain, L"梁\\屋面框架梁\\上部钢筋\\与左支座负筋不同跨中钢筋(端).js"},
};

// ---- section changes of frame and frame-supporting beams; names after the folder
const wchar_t* const kFrameSectionFolder = L"梁\\框架梁\\截面改变\\上部钢筋\\高或宽截面不同\\";
const wchar_t* const kSupportingSectionFolder = L"梁\\框支梁\\截面改变\\上部钢筋\\高或宽截面不同\\";
const TopRule kSectionRules[] = {
    {L"S1", false, kAnyCode, Rt1, 0, 0, Section, L"DE", AnySpan, AnyEnd, Variant3, L"一端悬挑3#，一端直锚第一排.js"},
    {L"S2", false, L"13", Rt2to4, 0, 0, Section, L"D", AnySpan, AnyEnd, Plain, L"左端悬挑，一端直锚第二排.js"},
    {L"S3", false, L"23", Rt2to4, 0, 0, Section, L"E", AnySpan, AnyEnd, Plain, L"右端悬挑，一端直锚第二排.js"},
    {L"S4a", false, L"0", AnyRow, 0, 0, Section, L"D", AnySpan, AnyEnd, Plain, L"右端直锚.js", true},
    {L"S4b", false, L"0", AnyRow, 0, 0, Section, L"E", AnySpan, AnyEnd, Plain, L"左端直锚.js", true},
    {L"S5", false, L"0", AnyRow, 0, L'2', Section, L"F", AnySpan, AnyEnd, Plain, L"右端直锚.js", true},
    {L"S6", false, L"0", AnyRow, L'2', 0, Section, L"G", AnySpan, AnyEnd, Plain, L"左端直锚.js", true},
    {L"S7", false, L"0", AnyRow, 0, L'1', Section, L"F", AnySpan, AnyEnd, Plain, L"与支座负筋相同，右端直锚.js"},
    {L"S8", false, L"0", AnyRow, L'1', 0, Section, L"G", AnySpan, AnyEnd, Plain, L"与支座负筋相同，左端直锚.js"},
    {L"S9", false, L"13", Rt1, 0, 0, Section, L"A", AnySpan, AnyEnd, Variant3, L"左端悬挑3#，右端弯锚第一排.js"},
    {L"S10", false, L"23", Rt1, 0, 0, Section, L"B", AnySpan, AnyEnd, Variant3, L"右端悬挑3#，左端弯锚第一排.js"},
    {L"S11", false, L"23", Rt2to4Int, 0, 0, Section, L"B", AnySpan, AnyEnd, Plain, L"右端悬挑，一端弯锚第二排.js"},
    {L"S12", false, L"13", Rt2to4Int, 0, 0, Section, L"A", AnySpan, AnyEnd, Plain, L"左端悬挑，一端弯锚第二排.js"},
    {L"S13", false, L"0", AnyRow, 0, 0, Section, L"A", AnySpan, AnyEnd, Plain, L"右端弯锚.js", true},
    {L"S14", false, L"0", AnyRow, 0, 0, Section, L"B", AnySpan, AnyEnd, Plain, L"左端弯锚.js", true},
    {L"S15a", false, L"0", AnyRow, 0, L'2', Section, L"C", AnySpan, AnyEnd, Plain, L"右端弯锚.js", true},
    {L"S15b", false, L"0", AnyRow, L'2', 0, Section, L"H", AnySpan, AnyEnd, Plain, L"左端弯锚.js", true},
    {L"S16a", false, L"0", AnyRow, 0, L'1', Section, L"C", AnySpan, AnyEnd, Plain, L"与支座负筋相同，右端弯锚.js"},
    {L"S16b", false, L"0", AnyRow, L'1', 0, Section, L"H", AnySpan, AnyEnd, Plain, L"与支座负筋相同，左端弯锚.js"},
    {L"S17", false, L"0", AnyRow, 0, 0, Section, L"K", AnySpan, AnyEnd, Plain, L"两端弯锚.js"},
    {L"S18", false, L"0", AnyRow, 0, 0, Section, L"J", AnySpan, AnyEnd, Plain, L"两端直锚.js"},
    {L"S19", false, L"0", AnyRow, 0, 0, Section, L"L", AnySpan, AnyEnd, Plain, L"左端弯锚，右端直锚.js"},
    {L"S20", false, L"0", AnyRow, 0, 0, Section, L"I", AnySpan, AnyEnd, Plain, L"右端弯锚，左端直锚.js"},
};

// ---- non-frame beams without section change (C1 to C8; C9 to C11 are the anchored rows above)
const TopRule kNonFrameRunRules[] = {
    {L"C1c", false, L"3", R1, 0, 0, Section, nullptr, AnySpan, AnyEnd, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋n#.js"},
    {L"C2", false, L"3", R2to4, 0, 0, Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\两端悬挑\\上通长筋第二排.js"},
    {L"C3a", false, L"1", R2to4, L'2', 0, Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\左端悬挑梁上部第二排钢筋.js"},
    {L"C3b", false, L"1", R1, L'2', 0, Section, nullptr, AnySpan, AnyEnd, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\左端悬挑梁上部第一排钢筋n#.js"},
    {L"C4a", false, L"2", R2to4, 0, L'2', Section, nullptr, AnySpan, AnyEnd, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\右端悬挑梁上部第二排钢筋.js"},
    {L"C4b", false, L"2", R1, 0, L'2', Section, nullptr, AnySpan, AnyEnd, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋不相同\\右端悬挑梁上部第一排钢筋n#.js"},
    {L"C5a", false, L"2", R1, 0, L'1', Section, nullptr, AnySpan, NotEnd13, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\右端悬挑梁上部第一排钢筋n#.js"},
    {L"C5b", false, L"2", R1, 0, L'1', Section, nullptr, AnySpan, End13, ShapeN, L"梁\\次梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\右端悬挑梁上部第一排钢筋n#.js"},
    {L"C6a", false, L"2", R2to4, 0, L'1', Section, nullptr, AnySpan, NotEnd13, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\右端悬挑梁上部第二排钢筋.js"},
    {L"C6b", false, L"2", R2to4, 0, L'1', Section, nullptr, AnySpan, End13, Plain, L"梁\\次梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\右端悬挑梁上部第二排钢筋.js"},
    {L"C7a", false, L"1", R1, L'1', 0, Section, nullptr, AnySpan, NotEnd23, ShapeN, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\左端悬挑梁上部第一排钢筋n#.js"},
    {L"C7b", false, L"1", R1, L'1', 0, Section, nullptr, AnySpan, End23, ShapeN, L"梁\\次梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\左端悬挑梁上部第一排钢筋n#.js"},
    {L"C8a", false, L"1", R2to4, L'1', 0, Section, nullptr, AnySpan, NotEnd23, Plain, L"梁\\框架梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\左端悬挑梁上部第二排钢筋.js"},
    {L"C8b", false, L"1", R2to4, L'1', 0, Section, nullptr, AnySpan, End23, Plain, L"梁\\次梁\\上部钢筋\\悬挑梁\\与支座负筋相同\\左端悬挑梁上部第二排钢筋.js"},
};

// ---- height changes of non-frame beams and section changes of roof frame beams
const wchar_t* const kRoofSectionFolder = L"梁\\屋面框架梁\\截面改变\\上部钢筋\\高或宽截面不同\\";
// H1 to H4 and H9 to H14 of non-frame beams; their other rows are those of roof frame beams
const TopRule kNonFrameHeightEndRules[] = {
    {L"H1", false, kAnyCode, R1, 0, 0, Section, L"DE", AnySpan, AnyEnd, ShapeN, L"一端悬挑n#，一端直锚第一排.js"},
    {L"H2", false, L"13", R2to4, 0, 0, Section, L"D", AnySpan, AnyEnd, Plain, L"左端悬挑，一端直锚第二排.js"},
    {L"H3", false, L"23", R2to4, 0, 0, Section, L"E", AnySpan, AnyEnd, Plain, L"右端悬挑，一端直锚第二排.js"},
    {L"H4a", false, L"0", AnyRow, 0, 0, Section, L"D", AnySpan, AnyEnd, Plain, L"中间跨右端直锚.js"},
    {L"H4b", false, L"0", AnyRow, 0, 0, Section, L"E", AnySpan, AnyEnd, Plain, L"中间跨左端直锚.js"},
};

const TopRule kNonFrameHeightSideRules[] = {
    {L"H9", false, L"13", R1, 0, 0, Section, L"A", AnySpan, AnyEnd, Variant3, L"左端悬挑3#，右端弯锚第一排.js"},
    {L"H10", false, L"23", R1, 0, 0, Section, L"B", AnySpan, AnyEnd, Variant3, L"右端悬挑3#，左端弯锚第一排.js"},
    {L"H11", false, L"23", R2to4, 0, 0, Section, L"B", AnySpan, AnyEnd, Plain, L"右端悬挑，一端弯锚第二排.js"},
    {L"H12", false, L"13", R2to4, 0, 0, Section, L"A", AnySpan, AnyEnd, Plain, L"左端悬挑，一端弯锚第二排.js"},
    {L"H13", false, L"0", AnyRow, 0, 0, Section, L"A", AnySpan, AnyEnd, Plain, L"中间跨右端弯锚.js"},
    {L"H14", false, L"0", AnyRow, 0, 0, Section, L"B", AnySpan, AnyEnd, Plain, L"中间跨左端弯锚.js"},
};

// S1 to S4 and S9 to S14 of roof frame beams
const TopRule kRoofSectionEndRules[] = {
    {L"S1", false, kAnyCode, Rt1, 0, 0, Section, L"DE", AnySpan, AnyEnd, Variant3, L"一端悬挑3#，一端直锚第一排.js"},
    {L"S2", false, L"13", Rt2to4, 0, 0, Section, L"D", AnySpan, AnyEnd, Plain, L"左端悬挑，一端直锚第二排.js"},
    {L"S3", false, L"23", Rt2to4, 0, 0, Section, L"E", AnySpan, AnyEnd, Plain, L"右端悬挑，一端直锚第二排.js"},
    {L"S4a", false, L"0", AnyRow, 0, 0, Height, L"D", AnySpan, AnyEnd, Plain, L"右端直锚.js"},
    {L"S4b", false, L"0", AnyRow, 0, 0, Width, L"D", AnySpan, AnyEnd, Plain, L"梁宽\\右端直锚.js"},
    {L"S4c", false, L"0", AnyRow, 0, 0, Height, L"E", AnySpan, AnyEnd, Plain, L"左端直锚.js"},
    {L"S4d", false, L"0", AnyRow, 0, 0, Width, L"E", AnySpan, AnyEnd, Plain, L"梁宽\\左端直锚.js"},
};

const TopRule kRoofSectionSideRules[] = {
    {L"S9", false, L"13", Rt1, 0, 0, Section, L"A", AnySpan, AnyEnd, Variant3, L"左端悬挑3#，右端弯锚第一排.js"},
    {L"S10", false, L"23", Rt1, 0, 0, Section, L"B", AnySpan, AnyEnd, Variant3, L"右端悬挑3#，左端弯锚第一排.js"},
    {L"S11", false, L"23", Rt2to4Int, 0, 0, Section, L"B", AnySpan, AnyEnd, Plain, L"右端悬挑，一端弯锚第二排.js"},
    {L"S12", false, L"13", Rt2to4Int, 0, 0, Section, L"A", AnySpan, AnyEnd, Plain, L"左端悬挑，一端弯锚第二排.js"},
    {L"S13a", false, L"0", AnyRow, 0, 0, Height, L"A", AnySpan, AnyEnd, Plain, L"右端弯锚.js"},
    {L"S13b", false, L"0", AnyRow, 0, 0, Width, L"A", AnySpan, AnyEnd, Plain, L"梁宽\\右端弯锚.js"},
    {L"S14a", false, L"0", AnyRow, 0, 0, Height, L"B", AnySpan, AnyEnd, Plain, L"左端弯锚.js"},
    {L"S14b", false, L"0", AnyRow, 0, 0, Width, L"B", AnySpan, AnyEnd, Plain, L"梁宽\\左端弯锚.js"},
};

// S5 to S8 (H5 to H8): one end anchored, by the end flag
const TopRule kRoofAnchoredSectionRules[] = {
    {L"S5", false, L"0", AnyRow, 0, L'2', Section, L"F", AnySpan, AnyEnd, Plain, L"中间跨右端直锚.js"},
    {L"S6", false, L"0", AnyRow, L'2', 0, Section, L"G", AnySpan, AnyEnd, Plain, L"中间跨左端直锚.js"},
    {L"S7", false, L"0", AnyRow, 0, L'1', Section, L"F", AnySpan, AnyEnd, Plain, L"与支座负筋相同，右端直锚.js"},
    {L"S8", false, L"0", AnyRow, L'1', 0, Section, L"G", AnySpan, AnyEnd, Plain, L"与支座负筋相同，左端直锚.js"},
};

// S15 to S20 (H15 to H20)
const TopRule kRoofBothEndsSectionRules[] = {
    {L"S15a", false, L"0", AnyRow, 0, L'2', Section, L"C", AnySpan, AnyEnd, Plain, L"中间跨右端弯锚.js"},
    {L"S15b", false, L"0", AnyRow, L'2', 0, Section, L"H", AnySpan, AnyEnd, Plain, L"中间跨左端弯锚.js"},
    {L"S16a", false, L"0", AnyRow, 0, L'1', Section, L"C", AnySpan, AnyEnd, Plain, L"与支座负筋相同，右端弯锚.js"},
    {L"S16b", false, L"0", AnyRow, L'1', 0, Section, L"H", AnySpan, AnyEnd, Plain, L"与支座负筋相同，左端弯锚.js"},
    {L"S17", false, L"0", AnyRow, 0, 0, Section, L"K", AnySpan, AnyEnd, Plain, L"两端弯锚.js"},
    {L"S18", false, L"0", AnyRow, 0, 0, Section, L"J", AnySpan, AnyEnd, Plain, L"两端直锚.js"},
    {L"S19", false, L"0", AnyRow, 0, 0, Section, L"L", AnySpan, AnyEnd, Plain, L"左端弯锚，右端直锚.js"},
    {L"S20", false, L"0", AnyRow, 0, 0, Section, L"I", AnySpan, AnyEnd, Plain, L"右端弯锚，左端直锚.js"},
};




// ---------------------------------------------------------------- walking

bool OneOf(const CString& value, const wchar_t* set)
{
    return value.GetLength() == 1 && wcschr(set, value.GetAt(0)) != nullptr;
}

CString SectionLetter(TopRun* run)
{
    return run->m_strWidthLetter != L"Z" ? run->m_strWidthLetter : run->m_strHeightLetter;
}

bool RowApplies(RowTest test, TopRun* run)
{
    const int r = run->GetRow();
    const CString& rt = run->m_strRowText;
    switch (test)
    {
    case AnyRow: return true;
    case R1: return r == 1;
    case R2Up: return r >= 2;
    case R2to4: return r >= 2 && r <= 4;
    case Rt1: return rt == L"1";
    case Rt2to4: return rt >= L"2" && rt <= L"4";
    case Rt2to4Int:
    {
        const int n = numbertext::Integer(rt);
        return n >= 2 && n <= 4;
    }
    }
    return false;
}

struct RunFacts
{
    TopRun* run;
    int spans; // N
    CString section;
};

bool Applies(const TopRule& rule, const RunFacts& f)
{
    TopRun* run = f.run;
    if (rule.oneSpanBeam && f.spans != 1) return false;
    if (rule.codes && !OneOf(run->m_strCantileverCode, rule.codes)) return false;
    if (!RowApplies(rule.row, run)) return false;
    if (rule.right && !(run->m_strRightEndFlag.GetLength() == 1 && run->m_strRightEndFlag.GetAt(0) == rule.right))
        return false;
    if (rule.left && !(run->m_strLeftEndFlag.GetLength() == 1 && run->m_strLeftEndFlag.GetAt(0) == rule.left))
        return false;
    if (rule.letters)
    {
        const CString& letter = rule.letterOf == Width    ? run->m_strWidthLetter
                                : rule.letterOf == Height ? run->m_strHeightLetter
                                                          : f.section;
        if (!OneOf(letter, rule.letters)) return false;
    }
    switch (rule.span)
    {
    case AnySpan: break;
    case AtStart: if (run->GetFirstSpan() != 0) return false; break;
    case AtEnd: if (run->GetLastSpan() != f.spans - 1) return false; break;
    case Inner: if (run->GetFirstSpan() <= 0 || run->GetLastSpan() >= f.spans - 1) return false; break;
    }
    const CString& e = run->m_strBeamEndCode;
    switch (rule.ends)
    {
    case AnyEnd: break;
    case End13: if (!OneOf(e, L"13")) return false; break;
    case NotEnd13: if (OneOf(e, L"13")) return false; break;
    case End23: if (!OneOf(e, L"23")) return false; break;
    case NotEnd23: if (OneOf(e, L"23")) return false; break;
    }
    return true;
}

CString NumberedPath(const TopRule& rule, const CString& path, int shape)
{
    CString out = path;
    if (rule.numbering == ShapeN)
    {
        CString number;
        number.Format(L"%d", shape);
        out.Replace(L"n", number);
    }
    else if (rule.numbering == Variant3 && (shape == 1 || shape == 2 || shape == 4 || shape == 5))
    {
        CString variant;
        variant.Format(L"%d#", shape);
        out.Replace(L"3#", variant);
    }
    return out;
}

// One table of a chain, with the folder its names are under (supportingFolder
// for its frame-supporting rows when one is given).
struct ChainPart
{
    const TopRule* first;
    const TopRule* last;
    const wchar_t* folder;
    const wchar_t* supportingFolder;
};

template <size_t N>
constexpr ChainPart Part(const TopRule (&rows)[N], const wchar_t* folder = L"", const wchar_t* supportingFolder = nullptr)
{
    return {rows, rows + N, folder, supportingFolder};
}

// The chains: tables walked in order, the first row that applies wins.
const ChainPart kFrameWholeChain[] = {Part(kPureCantileverRules), Part(kFrameWholeRules)};
const ChainPart kRoofWholeChain[] = {Part(kPureCantileverRules), Part(kRoofWholeRules)};
const ChainPart kFrameRunChain[] = {Part(kPureCantileverRules), Part(kCantileverRunRules), Part(kAnchoredRunRules)};
const ChainPart kRoofRunChain[] = {Part(kPureCantileverRules), Part(kCantileverRunRules),
                                   Part(kRoofAnchoredRunRules)};
const ChainPart kNonFrameRunChain[] = {Part(kPureCantileverRules), Part(kNonFrameRunRules), Part(kAnchoredRunRules)};
const ChainPart kFrameSectionChain[] = {Part(kSectionRules, kFrameSectionFolder)};
const ChainPart kSupportingSectionChain[] = {Part(kSectionRules, kFrameSectionFolder, kSupportingSectionFolder)};
const ChainPart kNonFrameHeightChain[] = {
    Part(kNonFrameHeightEndRules, kRoofSectionFolder), Part(kRoofAnchoredSectionRules, kRoofSectionFolder),
    Part(kNonFrameHeightSideRules, kRoofSectionFolder), Part(kRoofBothEndsSectionRules, kRoofSectionFolder)};
const ChainPart kRoofSectionChain[] = {
    Part(kRoofSectionEndRules, kRoofSectionFolder), Part(kRoofAnchoredSectionRules, kRoofSectionFolder),
    Part(kRoofSectionSideRules, kRoofSectionFolder), Part(kRoofBothEndsSectionRules, kRoofSectionFolder)};

// The path of the first row of the chain that applies to the run; 0 when none does.
template <size_t N>
int MatchChain(const ChainPart (&chain)[N], TopRun* run, int spans, CString& script)
{
    const RunFacts facts{run, spans, SectionLetter(run)};
    for (const ChainPart& part : chain)
    {
        const TopRule* rule =
            tavrin::FirstMatch(part.first, part.last, [&](const TopRule& r) { return Applies(r, facts); });
        if (!rule) continue;
        const wchar_t* base = rule->supportingSet && part.supportingFolder ? part.supportingFolder : part.folder;
        script = NumberedPath(*rule, CString(base) + rule->path, run->m_nShapeNumber);
        run->m_bShapeRead = run->m_bShapeRead || rule->numbering != Plain;
        return 1;
    }
    return 0;
}

bool IsWholeBeam(TopRun* run, int spans)
{
    return run->GetFirstSpan() == 0 && run->GetLastSpan() == spans - 1;
}

bool IsMarked(TopRun* run)
{
    return run->GetLeftMark() == L"1" || run->GetRightMark() == L"1";
}

// Sets the template's value of name, adding it when it is not there yet, so a
// later marked run's end types replace an earlier one's.
void SetTemplateParm(CParms& parms, const wchar_t* name, const CString& value)
{
    if (!parms.SetValue(name, value)) parms.Add(name, value, CString(), CParm::NUMBER);
}

} // namespace

// ---------------------------------------------------------------- code rules

int CPF_LIANG_KZJAnalyse::ChooseMidSpanByFlags(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run,
                                               CString& script)
{
    const bool left = run->GetLeftMark() == L"1";
    const bool right = run->GetRightMark() == L"1";
    const CString& c = run->m_strCantileverCode;
    CString ztype, ytype;
    if (left && right)
        ztype = ytype = L"1";
    else if (left)
    {
        ztype = L"1";
        ytype = run->m_strRightEndFlag == L"1" ? L"3" : OneOf(c, L"23") ? L"4" : L"2";
    }
    else if (right)
    {
        ztype = run->m_strLeftEndFlag == L"1" ? L"3" : OneOf(c, L"13") ? L"4" : L"2";
        ytype = L"1";
    }
    if (left || right)
    {
        SetTemplateParm(context->GetScriptParms(), L"ztype", ztype);
        SetTemplateParm(context->GetScriptParms(), L"ytype", ytype);
    }
    script = L"梁\\梁\\跨中筋.js|梁\\梁\\跨中筋图号.js";
    return 1;
}

int CPF_LIANG_KZJAnalyse::ChooseFoldedEndScript(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run,
                                                CString& script, CString& ztype, CString& ytype)
{
    int left = 0, right = 0;
    GetEndKinds(context, run, 31, left, right);
    if (left != 8 && right != 8) return 0;

    // An end of a support kind takes the end-support script where it lies at
    // an end support of the beam, the middle-support script elsewhere.
    const CString ends = run->GetBeamEndCode(context);
    CString leftScript, rightScript;
    switch (left)
    {
    case 8: leftScript = L"梁\\框架梁\\上部钢筋\\左折点.js"; ztype = L"4"; break;
    case 1: leftScript = L"梁\\框架梁\\上部钢筋\\左端悬挑.js"; ztype = L"2"; break;
    case 16: case 4: case 2:
        if (OneOf(ends, L"13"))
            leftScript = L"梁\\框架梁\\上部钢筋\\左端端支座锚固.js", ztype = L"5";
        else
            leftScript = L"梁\\框架梁\\上部钢筋\\左端中间支座锚固.js", ztype = L"1";
        break;
    default: leftScript = L"梁\\框架梁\\上部钢筋\\左端悬空.js"; ztype = L"6"; break;
    }
    switch (right)
    {
    case 8: rightScript = L"梁\\框架梁\\上部钢筋\\右折点.js"; ytype = L"4"; break;
    case 1: rightScript = L"梁\\框架梁\\上部钢筋\\右端悬挑.js"; ytype = L"2"; break;
    case 16: case 4: case 2:
        if (OneOf(ends, L"23"))
            rightScript = L"梁\\框架梁\\上部钢筋\\右端端支座锚固.js", ytype = L"5";
        else
            rightScript = L"梁\\框架梁\\上部钢筋\\右端中间支座锚固.js", ytype = L"1";
        break;
    default: rightScript = L"梁\\框架梁\\上部钢筋\\右端悬空.js"; ytype = L"6"; break;
    }
    script = leftScript + L"|" + rightScript + L"|梁\\框架梁\\上部钢筋\\上部钢筋有折点.js|梁\\框架梁\\上部钢筋\\折梁上部筋图号.js";
    return 1;
}

int CPF_LIANG_KZJAnalyse::ChooseFoldedEnds(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script)
{
    CString ztype, ytype;
    if (!ChooseFoldedEndScript(context, run, script, ztype, ytype)) return 0;
    CParms list;
    list.Add(L"ztype", ztype, L"左端类型", CParm::NUMBER);
    list.Add(L"ytype", ytype, L"右端类型", CParm::NUMBER);
    run->BuildScriptParms(context, &list);
    // The template may carry another run's end types (a marked run adds them):
    // this run's scripts compute its own ends.
    list.SetValue(L"ztype", ztype);
    list.SetValue(L"ytype", ytype);
    context->ImpMacro(script, list);
    return 1;
}

int CPF_LIANG_KZJAnalyse::MatchRoofWholeRun(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script)
{
    return MatchChain(kRoofWholeChain, run, context->GetRowCount(), script);
}

int CPF_LIANG_KZJAnalyse::MatchRoofRun(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, CString& script)
{
    return MatchChain(kRoofRunChain, run, context->GetRowCount(), script);
}

int CPF_LIANG_KZJAnalyse::MatchRoofSectionChange(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run,
                                                 CString& script)
{
    return MatchChain(kRoofSectionChain, run, context->GetRowCount(), script);
}

// ---------------------------------------------------------------- choosers

void CPF_LIANG_KZJAnalyse::RunScript(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run, const CString& script)
{
    if (script.IsEmpty()) return;
    CParms list;
    run->BuildScriptParms(context, &list);
    context->ImpMacro(script, list);
}

CString CPF_LIANG_KZJAnalyse::ChooseScript(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    const int spans = context->GetRowCount();
    CString script;
    if (IsMarked(run))
        ChooseMidSpanByFlags(context, run, script);
    else if (!IsWholeBeam(run, spans))
    {
        if (run->m_strWidthLetter != L"Z" || run->m_strHeightLetter != L"Z")
            MatchChain(kFrameSectionChain, run, spans, script);
        else
            MatchChain(kFrameRunChain, run, spans, script);
    }
    else if (!(spans == 1 && MatchBothEndsCantilever(context, run, script)))
        MatchChain(kFrameWholeChain, run, spans, script);
    return script;
}

CString CPF_LIANG_KZJAnalyse::ChooseScript121(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    const int spans = context->GetRowCount();
    CString script;
    if (IsMarked(run))
    {
        ChooseMidSpanByFlags(context, run, script);
        return script;
    }
    const bool width = run->m_strWidthLetter != L"Z";
    const bool height = run->m_strHeightLetter != L"Z";
    if (!width && !height && MatchChain(kNonFrameRunChain, run, spans, script)) return script;
    if (height)
        MatchChain(kNonFrameHeightChain, run, spans, script);
    else if (width)
        MatchChain(kFrameSectionChain, run, spans, script);
    return script;
}

CString CPF_LIANG_KZJAnalyse::ChooseScript113(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    const int spans = context->GetRowCount();
    CString script;
    if (IsWholeBeam(run, spans))
    {
        if (!(spans == 1 && MatchBothEndsCantilever(context, run, script)))
            MatchChain(kRoofWholeChain, run, spans, script);
    }
    else if (SectionLetter(run) == L"Z")
        MatchChain(kRoofRunChain, run, spans, script);
    else
        MatchChain(kSupportingSectionChain, run, spans, script);
    return script;
}

CString CPF_LIANG_KZJAnalyse::ChooseScript112(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    const int spans = context->GetRowCount();
    CString script;
    if (IsWholeBeam(run, spans))
    {
        if (!(spans == 1 && MatchBothEndsCantilever(context, run, script)))
            MatchRoofWholeRun(context, run, script);
    }
    else if (run->m_strWidthLetter == L"Z" && run->m_strHeightLetter == L"Z")
        MatchRoofRun(context, run, script);
    else
        MatchRoofSectionChange(context, run, script);
    return script;
}

void CPF_LIANG_KZJAnalyse::CalculateCell(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    RunScript(context, run, ChooseScript(context, run));
}

void CPF_LIANG_KZJAnalyse::CalculateCell121(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    CString script;
    if (ChooseFoldedEnds(context, run, script)) return;
    RunScript(context, run, ChooseScript121(context, run));
}

void CPF_LIANG_KZJAnalyse::CalculateCell113(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    RunScript(context, run, ChooseScript113(context, run));
}

void CPF_LIANG_KZJAnalyse::CalculateCell112(CBizContext_PF_LIANG* context, CLIANG_KZJMatrixCell* run)
{
    CString script;
    if (ChooseFoldedEnds(context, run, script)) return;
    RunScript(context, run, ChooseScript112(context, run));
}
