#pragma once
// Business object of one plane-notation column: orders the floors, merges a
// too-short top floor, runs the bar analyses of the column type, links their
// diameters into the per-floor table, runs the stirrup analyses and merges the
// equal rows of standard floors.
#include <vector>
#include "frame/CBizCommon.h"
#include "platform/mfc/CString.h"

class CParms;
class CBizContext_PF_ZHU;
class CPF_KJZHU_Analyse;

class CPF_ZHUBiz : public CBizCommon
{
public:
    CPF_ZHUBiz();
    ~CPF_ZHUBiz() override;
    CPF_ZHUBiz(const CPF_ZHUBiz&) = delete;
    CPF_ZHUBiz& operator=(const CPF_ZHUBiz&) = delete;

    // 1; 0 only when the input rows cannot be put in floor order.
    int ExeCalculate() override;
    // Creates, attaches and initialises the owned column context; 1.
    CBizContext* CreateContext() override;

    // Sorts the input rows by floor number, the foundation layer first.
    // 0 (nothing sorted) when a row's "xh" is not a number.
    int OrderFloors();
    void MergeShortTopFloor();
    void LinkMaxDia(CPF_KJZHU_Analyse* corner, CPF_KJZHU_Analyse* hSide, CPF_KJZHU_Analyse* bSide,
                    CPF_KJZHU_Analyse* allBars);
    void LinkMinDia(CPF_KJZHU_Analyse* corner, CPF_KJZHU_Analyse* hSide, CPF_KJZHU_Analyse* bSide,
                    CPF_KJZHU_Analyse* allBars);
    // Lap length (mm) of the first bar item of the text, with the list's lap
    // settings; of the lap form its storey row (from 0) gives a bar of its
    // diameter, as that storey's runs are handed it, where a row is given.
    double GetBarSpecLap(CParms* parms, const CString& text, int row = -1);
    int MergeFloorRows();
    static CString GetRebarKindName(int kind);
    static void ParseFloorRange(const CString& range, int& lo, int& hi);

    CBizContext_PF_ZHU* GetContext() const { return m_pContext; }
    // What the last ExeCalculate ran, in order ("CPF_KJZHU_JJAnalyse::Analyse",
    // "link", "~CPF_KJZHU_JJAnalyse", ...), for the tests of the chains.
    const std::vector<CString>& GetSteps() const { return m_steps; }

private:
    void RunChain(int comType);

    CBizContext_PF_ZHU* m_pContext = nullptr; // owned
    std::vector<CString> m_steps;
};
