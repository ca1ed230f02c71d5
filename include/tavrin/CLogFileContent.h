#pragma once
// The calculation-log switch: every log of the module is written only while it
// is "1". Read once from <system data>\sysdata\QvConfig.ini ([Calsript] sript)
// when the single instance is created. It also holds the id of the floor the
// host is calculating, which the column calculation reads.
#include "tavrin/TavrinApi.h"
#include "platform/mfc/CString.h"

class TAVRIN_API CLogFileContent
{
public:
    CLogFileContent();
    CLogFileContent(const CLogFileContent& other);
    CLogFileContent& operator=(const CLogFileContent& other);
    virtual ~CLogFileContent();

    // The single instance, created (and the settings file read) on first call.
    static CLogFileContent* Instance();
    // Deletes the instance; the next Instance reads the settings file again.
    static void Release();

    void SetCalsripValue(const CString& value);
    CString GetCalsripValue() const;
    // The floor the host is calculating; the column calculation reads it to keep
    // only that floor's rows in the graphic method and to tell of a merged short floor.
    void SetFloorID(int floorId);
    int GetFloorID() const;

    static CLogFileContent* m_pInstance;

private:
    CString m_strCalsript;   // "1" switches the logs on
    int m_nFloorID;          // -1000 until the host sets one
};
