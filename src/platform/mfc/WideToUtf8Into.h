#pragma once
// UTF-8 of a wide text written into room the caller keeps, for writers that
// convert long texts over and over (the calculation logs).
#include <cstddef>
#include "platform/mfc/CString.h"

// Writes the UTF-8 form into out, which has room for 4 * length bytes; the
// bytes written. WideToUtf8 gives the same bytes as a string.
TAVRIN_API size_t WideToUtf8Into(char* out, const wchar_t* s, size_t length);
