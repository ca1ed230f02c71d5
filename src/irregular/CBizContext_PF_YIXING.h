#pragma once
// Calculation context of one irregular slab (413) or irregular raft (563): the
// bar-setting list every bar group's script receives, the floor of the
// component and how many floors it stands for, the anchorage lookup, and the
// script run that writes one result row per bar group. Scripts come from the
// folder of the calculation method; bar names are written as the scripts
// return them, and rows without a whole bar or a whole millimetre are dropped.
#include "frame/CBizContext.h"
#include "frame/ContextHelpers.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_PF_YIXING : public CBizContext
{
public:
    CBizContext_PF_YIXING();
    ~CBizContext_PF_YIXING() override;

    // Base settings and lap-form table, the bar settings, then the floor.
    void Init() override;
    // Runs one bar group's scripts and writes its row; 1 when a row was
    // written, 0 when the script failed or its row was dropped.
    int ImpMacro(const CString& scripts, CParms& parms) override;
    int ImpMacro(const CString& scripts, CParms* parms) { return parms ? ImpMacro(scripts, *parms) : 0; }

    // Anchorage value of a bar, truncated; -1 without a component list, 0
    // when the list has no concrete grade "TQD".
    int GetMGZ(const float* diameter, CString grade);
    // A bar setting's value; "" when the list lacks the name.
    CString GetParmValue(const CString& name) const;
    // Merges the bar settings into out.
    void AppendBarParms(CParms* out);
    // Floor id and multiplier; the floor table's row count when found, else 0.
    int ReadFloorCount();
    // Lap form of a diameter from the lap-form table; "1" outside every range.
    CString LookupLapForm(CString diameter);
    // The common settings as "0" placeholders.
    void CopyCommonSettings(CParms* parms);

    void InitBarSettings();
    // Rows of a support setting's table as script parameters, named by its code.
    void PrepareSupportParms(const CString& name, CParms& list);
    // Rows of the anchorage settings' tables as script parameters.
    void ReadAnchorage(const CStringArray& names, CParms& list);

    CParms m_barParms;
    int m_floorId = 0;
    // Quantities are multiplied by it: a floor the table lacks stands for itself.
    int m_floorCount = 1;

private:
    tavrin::LapFormCache m_lapForms;
};
