#pragma once
// A builder makes the business object of one type code.
class CBizCommon;

class CBizBuilder
{
public:
    CBizBuilder() = default;
    virtual ~CBizBuilder() = default;

    // A new business object owned by the caller, or null when the builder knows
    // no business class for its type code.
    virtual CBizCommon* CreateBiz() = 0;

    int GetComType() const { return m_nComType; }
    void SetComType(int comType) { m_nComType = comType; }

    // Stored by the entry right after construction; the wizard and graphic
    // builders choose their business class from it.
    int m_nComType = 0;
};
