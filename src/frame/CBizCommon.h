#pragma once
// The business object of one calculation.
class CBizDataAccess;
class CBizContext;

class CBizCommon
{
public:
    CBizCommon() = default;
    virtual ~CBizCommon() = default;

    // Stores the request's data access (not owned). Overrides call this first.
    virtual void SetDataAccess(CBizDataAccess* dataAccess) { m_pDataAccess = dataAccess; }
    // Runs the whole calculation of the component; the result goes to the host.
    virtual int ExeCalculate() = 0;
    // The calculation context of a plane-notation business object (null for
    // business objects that have none).
    virtual CBizContext* CreateContext() = 0;

    CBizDataAccess* GetDataAccess() const { return m_pDataAccess; }

protected:
    CBizDataAccess* m_pDataAccess = nullptr;
};
