#include "tavrin/CLogFileContent.h"

#include "common/ModuleHandle.h"
#include "platform/base/QvMfcFun.h"

CLogFileContent* CLogFileContent::m_pInstance = nullptr;

CLogFileContent::CLogFileContent() : m_nFloorID(-1000)
{
    // Read once, here: a changed settings file counts from the next instance on.
    QvMfc::Fun::ReadIniFileInfo(L"Calsript", L"sript", m_strCalsript,
                                QvMfc::Fun::GetSettingsFile(tavrin::ModuleHandle()));
}

CLogFileContent::CLogFileContent(const CLogFileContent& other) = default;
CLogFileContent& CLogFileContent::operator=(const CLogFileContent& other) = default;
CLogFileContent::~CLogFileContent() {}

CLogFileContent* CLogFileContent::Instance()
{
    if (!m_pInstance)
        m_pInstance = new CLogFileContent;
    return m_pInstance;
}

void CLogFileContent::Release()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

void CLogFileContent::SetCalsripValue(const CString& value)
{
    m_strCalsript = value;
}

CString CLogFileContent::GetCalsripValue() const
{
    return m_strCalsript;
}

void CLogFileContent::SetFloorID(int floorId)
{
    m_nFloorID = floorId;
}

int CLogFileContent::GetFloorID() const
{
    return m_nFloorID;
}
