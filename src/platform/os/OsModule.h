#pragma once
// The module a piece of code lives in, and its folder.
//
// A module handle here is any address inside the module (a function of it will do);
// the folder is found with dladdr. In a static link (the tests) the module is the
// program itself.
#include "platform/mfc/CString.h"

typedef const void* HMODULE;
typedef const void* HINSTANCE;

class OsModule
{
public:
    // A handle of the module that holds this code (the engine's own module).
    static HMODULE Self();

    // The folder of the module file that holds the address, without a trailing
    // separator; a null handle means Self(). The environment variable TAVRIN_SYSDATA,
    // when set and not empty, overrides the answer (the host and the tests set it;
    // trailing separators are dropped). An address outside every module gives the
    // process's current folder.
    static CString GetModuleFolder(HMODULE module);
};
