#pragma once
// What the stirrup and multi-row cell analyses need of the business object that
// owns them: its working parameters, its script run and rebar item, and three
// of its shared operations. The wizard business base implements it; the
// analyses never write rows any other way.
#include "common/BarTextParts.h"
#include "platform/base/CParms.h"

class CXDF_AnalyseOwner
{
public:
    virtual ~CXDF_AnalyseOwner() = default;

    // The one list of working parameters every rebar item copies.
    virtual CParms& GetWorkParms() = 0;
    // The working value of a name, "" when there is none.
    virtual CString GetParmValue(const CString& name) const = 0;
    // Fills a list with the defaults, drawing and component parameters and the result template.
    virtual void InitDefaultParms(CParms& parms) = 0;
    // Sets name, value, caption and type of the working parameter, adding it when missing.
    virtual void SetOrAddParm(const CString& name, const CString& value, const CString& caption, int type) = 0;

    // One script run with a prepared list: 1 when not applicable or run, 0 on an engine error.
    virtual int ImpMacro(CParms& parms, const CString& script, const CString& name) = 0;
    // One rebar item on a bar text given directly (no skip rule, no upper-casing).
    virtual int ImpMacroItem(const CString& text, const CString& name, const CString& script,
                             tavrin::ItemForm form) = 0;

    // The combined stirrup type the rebar settings give for a leg count, "1" without one.
    virtual CString GetCombinedType(int legs) = 0;
    // The count clamped to legs .. 2 * legs - 1.
    virtual int ClampBarCount(int count, int legs) = 0;
    // A field (GJSL, d, JB, jj) of the bar text held by a working parameter, "" when empty or unparsable.
    virtual CString GetRebarSpecValue(const CString& code, const CString& field) = 0;
};
