#pragma once
// A scratch folder that is the system data folder for one test: TAVRIN_SYSDATA
// points at it, and the log switch is dropped before and after, so a test reads
// only the settings file it wrote itself.
#include <cstdlib>
#include <string>
#include "support/ScratchFolder.h"
#include "tavrin/CLogFileContent.h"

namespace tavrintest {

class SysDataFolder : public ScratchFolder
{
public:
    explicit SysDataFolder(const char* tag = "tavrin-sysdata") : ScratchFolder(tag)
    {
        ::setenv("TAVRIN_SYSDATA", str().c_str(), 1);
        CLogFileContent::Release();
    }
    ~SysDataFolder()
    {
        CLogFileContent::Release();
        ::unsetenv("TAVRIN_SYSDATA");
    }

    // Writes sysdata/QvConfig.ini with the log switch's value.
    void WriteSwitch(const std::string& value) const
    {
        Write("sysdata/QvConfig.ini", "[Calsript]\r\nsript=" + value + "\r\n");
    }
};

} // namespace tavrintest
