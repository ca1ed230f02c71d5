#pragma once
// Steps both longitudinal coordinators (ordinary and foundation beams) share:
// marking support bars at steep level steps and the per-span bar counts the
// stirrups read.
#include "beam/CPF_LIANG_Analyse.h"

class CBizContext_PF_LIANG;

namespace beam {

// The level whose steps stop the support bars: the top for ordinary beams,
// the bottom for the inverted foundation beams.
typedef int (CBizContext_PF_LIANG::*LevelOf)(int span);

// Support runs at a step steeper than 1/6 of the support's width (strictly, in
// floating point; a width of 0 marks nothing) get the height letter "H" (their
// span higher) or "L" and the flag "2" at that end.
void MarkSupportSteps(CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_Matrix* left,
                      CPF_LIANG_Analyse::CLIANG_Matrix* right, LevelOf level);

// "ZJSL_KZJ", "ZJSL_ZZZFJ", "ZJSL_YZZFJ", "ZJSL_XBGJ" from the four matrices
// in that order (any may be null), and "ZJSL" the largest of them per span.
void WriteSpanBarCounts(CBizContext_PF_LIANG* context, CPF_LIANG_Analyse::CLIANG_Matrix* const (&matrices)[4]);

} // namespace beam
