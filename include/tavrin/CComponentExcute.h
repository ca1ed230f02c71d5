#pragma once
// The only way into the rebar engine: one component per call, by the component
// method (the component lives in the project database) or the graphic method
// (the host hands the drawn component in).
#include <vector>
#include "tavrin/TavrinApi.h"
#include "tavrin/CalHeaderInfo_.h"

class CParms;
class NDataModelDataSet;
class CBizDataAccess;
class CBizBuilder;

class TAVRIN_API CComponentExcute
{
public:
    // Copying the entry copies nothing: it carries no state of its own.
    CComponentExcute(const CComponentExcute& other);
    CComponentExcute& operator=(const CComponentExcute& other);

    static CComponentExcute* Instance();
    static void Release();

    // Component method: the component is read from the open project and its
    // results are saved back (or shown, see SetShowResult2Dlg). 1 on success.
    // A component whose input rows are not numbered 1 to n is refused (0, the
    // reason in CCalcReport). What the calculation met without stopping (failed
    // rule-script runs, notation errors) is in CCalcReport afterwards.
    int ExeCalculateComponent(int comId, int comType);

    // A host begins a run of calculations: the script log ("\macrolist.log")
    // starts empty and keeps every component's lines until the next run, and the
    // settings are read, so that a message box about them comes before any
    // component. Without it the log is emptied once, at the process's first
    // calculation.
    static void BeginCalculationRun();

    // Graphic method. The input data set passes to the engine with the call and
    // is deleted when the call ends, whatever the outcome; the headers and the
    // parameter list are copied. The vector must not be empty; its first header
    // decides the type code.
    int ExeCalculateGraphics(const CalHeaderInfo_& header, NDataModelDataSet* inputDataSet, const CParms& parms);
    int ExeCalculateGraphics(const std::vector<CalHeaderInfo_>& headers, NDataModelDataSet* inputDataSet,
                             const CParms& parms);

    // flag 0: save results to the database; otherwise copy them into dataSet
    // (not owned; null drops them). Lasts until the next call.
    static void SetShowResult2Dlg(int flag, NDataModelDataSet* dataSet);
    static int IsSaveResult2DB();

    // 1 when the engine has a calculation for the type code in the given method
    // (graphic 0: component method), so a host can tell a skipped component from
    // a failed one before it asks.
    static int HasCalculation(int comType, int graphic);

    static CComponentExcute* m_pInstance;
    static int s_bSave2Db;
    static NDataModelDataSet* s_pResultDataSet2Dlg;

protected:
    CComponentExcute();
    virtual ~CComponentExcute();

    // The common road of both methods: builder, business object, calculation,
    // then the result rows saved or shown.
    int ExeCalculate(CBizDataAccess* dataAccess);
    // A new builder for the type code (graphic non-zero: the graphic method's
    // column of the table), with the type code stored in it; caller owns it.
    CBizBuilder* GetBuilder(int comType, int graphic);
};
