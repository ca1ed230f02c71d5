#include "tavrin/CalHeaderInfo_.h"

// The integers start at 0 rather than undefined, so an unfilled header reads
// as "no component" instead of garbage.
CalHeaderInfo_::CalHeaderInfo_() : ComID(0), FloorID(0) {}
CalHeaderInfo_::CalHeaderInfo_(const CalHeaderInfo_& other) = default;
CalHeaderInfo_::~CalHeaderInfo_() = default;
CalHeaderInfo_& CalHeaderInfo_::operator=(const CalHeaderInfo_& other) = default;
