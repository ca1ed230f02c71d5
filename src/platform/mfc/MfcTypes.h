#pragma once
// The handful of Windows/MFC scalar names the system's code is written in.
#include <cstdint>
#include <cstddef>
#include "tavrin/TavrinApi.h"

typedef int BOOL;
#ifndef TRUE
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif
typedef uint32_t DWORD;
typedef unsigned int UINT;
typedef long LONG;
typedef const wchar_t* LPCWSTR;
typedef const wchar_t* LPCTSTR;
typedef wchar_t* LPWSTR;
typedef wchar_t* LPTSTR;
typedef wchar_t TCHAR;
typedef intptr_t INT_PTR;
struct __POSITION {};
typedef __POSITION* POSITION;
#ifndef _T
#define _T(x) L##x
#endif
