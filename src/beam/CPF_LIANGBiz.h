#pragma once
// The plane-notation beam calculation of one component: creates the beam
// context, gives free end spans their supported end's bar text for the run,
// runs the analyses of the type code's order, puts the texts back and merges
// identical result rows when the beam asks for it.
#include <functional>

#include "frame/CBizCommon.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_LIANG;

class CPF_LIANGBiz : public CBizCommon
{
public:
    CPF_LIANGBiz();
    ~CPF_LIANGBiz() override;

    // The additional-stirrup check's result; 0 for a type code without an order.
    int ExeCalculate() override;
    // Creates, stores, attaches and initialises the context; the object keeps
    // owning it.
    CBizContext* CreateContext() override;

    void PrepareCantileverEnds();
    void RestoreCantileverEnds();
    // 0 when the beam does not ask for merging ("HBGJ" not "1"), else 1.
    int MergeIdenticalRows(CBizContext_PF_LIANG* context);
    // Name of a rebar category code; "" for codes without one.
    static void GetCategoryName(int code, CString& name);
    // Each empty text counts as "0": 1 when outer holds "(" or both are "0".
    static int IsFreeEnd(CString outer, CString inner);

    // "analysis::operation" of every operation the last run called, in order.
    const CStringArray& GetCallRecord() const { return m_CallRecord; }
    // Called before every operation of a run, with its record entry.
    std::function<void(const CString& step, CBizContext_PF_LIANG* context)> m_onStep;

    CStringArray m_SavedEndTexts;             // "left|mid|right|1" first span, "|2" last span
    CBizContext_PF_LIANG* m_pContext = nullptr; // owned

    // The analysis order of a group of type codes (a table in the source).
    struct Order;

private:
    int RunOrder(const Order& order);

    CStringArray m_CallRecord;
};
