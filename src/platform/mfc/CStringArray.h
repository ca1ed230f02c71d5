#pragma once
#include "platform/mfc/CArray.h"

class CStringArray : public CArray<CString, const CString&>
{
public:
    using CArray<CString, const CString&>::Add;
    INT_PTR Add(const wchar_t* s) { return CArray<CString, const CString&>::Add(CString(s)); }
};
