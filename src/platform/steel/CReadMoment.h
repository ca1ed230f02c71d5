#pragma once
// One read state for one component's calculation: its prints, the check of
// the stored numbers and of its own rows, and every read of it see the
// project as the first of them found it (CProjectDatabase::BeginRead), so
// that another program's commit lands wholly before the component or wholly
// after it, where the save's prints see it. A read or write the caller has
// open already is that moment: nothing is begun or ended then. The moment
// ends before the component's save, which writes in a transaction of its
// own: a write cannot follow a read of a state another program has
// committed past.
#include "platform/steel/CProjectDatabase.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CReadMoment
{
public:
    explicit CReadMoment(CProjectDatabase& project);
    ~CReadMoment();
    CReadMoment(const CReadMoment&) = delete;
    CReadMoment& operator=(const CReadMoment&) = delete;

    // Ends the moment it began; later reads see the project as it is then.
    void End();

private:
    CProjectDatabase& m_project;
    bool m_began = false;
};
