#include "platform/steel/CReadMoment.h"

#include <sqlite3.h>

CReadMoment::CReadMoment(CProjectDatabase& project) : m_project(project)
{
    sqlite3* db = project.Handle();
    m_began = db && sqlite3_get_autocommit(db) && project.BeginRead();
}

CReadMoment::~CReadMoment()
{
    End();
}

void CReadMoment::End()
{
    if (!m_began) return;
    m_began = false;
    // A failed end keeps its reason in the project's last error; the
    // component's save, made next, says what it could not write.
    m_project.EndRead();
}
