// Span rows of a beam (family 1), one row per span. The beam's analyses add the
// fields they read here.
#include "platform/steel/InputLayout.h"

namespace steellayout {

InputLayout BeamInputLayout()
{
    static const InputField kFields[] = {
        {L"kh", 15},        // span number
        {L"KC", 15},        // span length, mm
        {L"hc", 15},        // span length to take when KC is empty or 0
        {L"JM", 15},        // section "b*h"
        {L"A1", 15},        // support offsets, mm
        {L"A2", 15},
        {L"A3", 15},
        {L"A4", 15},
        {L"BG", 15},        // elevation, m
        {L"jd", 15},        // arc angle of an arc span, degrees
        {L"YC", 15},        // haunch length, mm
        {L"YG", 15},        // haunch height, mm
        {L"leftwidth", 15}, // width read where the section changes at a support, mm
        {L"jmlxnr", 15},    // section shape: code "|" shape parameters as a data set
        {L"zdInfo", 15},    // break points "left;right;bottom;top"
        {L"SBZZZGJ", 15},   // top bars at the left support
        {L"SBKZGJ", 15},    // top bars at mid-span
        {L"SBYZZGJ", 15},   // top bars at the right support
        {L"XBGJ", 15},      // bottom bars
        {L"KJ", 15},        // stirrups
        {L"CMYJ", 15},      // side bars
        {L"CMLJ", 15},      // tie bars
        {L"DJ", 15},        // hanger bars
        {L"cljj", 15},      // additional stirrups
        {L"jygj", 15},      // haunch bars
        {L"zzzType", 15},   // left support type
        {L"yzzType", 15},   // right support type
        {L"zzctjl", 15},    // tie beam on a left pile cap: the cap's part on the span's side
        {L"zzzk", 15},      // the left pile cap's width
        {L"yzctjl", 15},    // the right pile cap's part on the span's side
        {L"yzzk", 15},      // the right pile cap's width
        {L"dj2", 15},       // drawn hanger bars: "width|component id" pairs joined by ";"
        {L"cljj2", 15},     // drawn additional stirrups
        {L"qtgj", 15},      // other stirrups
        {L"qtgjcontent", 15}, // other-stirrup rows as a data set
    };
    return Layout(kFields);
}

} // namespace steellayout
