#pragma once
// Module folder and settings-file helpers of the base library.
#include "platform/mfc/CString.h"
#include "platform/os/OsModule.h"

namespace QvMfc {

class TAVRIN_API Fun
{
public:
    // The system data folder: the folder of the module that holds the handle's address
    // (TAVRIN_SYSDATA overrides it; see OsModule::GetModuleFolder), without a trailing
    // separator, so that callers can append names that begin with "\".
    static CString GetSysDataPath(HINSTANCE module);

    // The settings file: "sysdata\QvConfig.ini" in the system data folder, the
    // only place it is read from. The first call of a process for a folder warns
    // through the host UI of each settings file found in another place (directly
    // in the folder, or with its name or folder in other letter case), saying
    // where it must go.
    static CString GetSettingsFile(HINSTANCE module);

    // Reads the key of the section from the settings file with the default "error" into
    // a buffer of 1000 characters: value receives at most 999 characters. A missing
    // file, section or key gives value "error". Returns 1 unless the text read is "error".
    static int ReadIniFileInfo(const CString& section, const CString& key, CString& value, const CString& file);

    // Writes the value under the key of the section of the settings file (creating the
    // file, section or key as needed, keeping everything else); 1 on success, else 0.
    static int WriteIniFileInfo(const CString& section, const CString& key, const CString& value, const CString& file);
};

} // namespace QvMfc
