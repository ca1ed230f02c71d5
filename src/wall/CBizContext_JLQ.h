#pragma once
// Calculation context of one plane-notation shear wall: the wall parameter
// list every bar group's script receives, the floor of the wall and how many
// floors it stands for, the numbering of repeated bar names, and the script
// run that writes one result row per bar group.
#include "frame/CBizContext.h"
#include "frame/ContextHelpers.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CStringArray.h"

class CBizContext_JLQ : public CBizContext
{
public:
    CBizContext_JLQ();
    ~CBizContext_JLQ() override;

    // Base settings and lap-form table, the wall list, then the floor.
    void Init() override;
    // Runs one bar group's scripts (folder "图形法钢筋") and writes its row;
    // 1 when the row was written, 0 when the script failed. parms is changed
    // in place and carries "GJLB", "d" and "JB".
    int ImpMacro(const CString& scripts, CParms& parms) override;
    int ImpMacro(const CString& scripts, CParms* parms) { return parms ? ImpMacro(scripts, *parms) : 0; }

    // Anchorage value of a bar, truncated; -1 without a component list.
    int GetMGZ(const float* diameter, CString grade);
    // Floor id and multiplier; the floor table's row count when found, else 0.
    int ReadFloorCount();
    // Lap form of a diameter from the lap-form table; "1" outside every range.
    CString LookupLapForm(CString diameter);
    // The common settings as "0" placeholders.
    void CopyCommonSettings(CParms* parms);
    // The name a run receives: name + (count + 1) once the name has rows.
    CString GetOrderedName(CString name);
    // Records row under name (the first row becomes name + "1" with the
    // second); the numbered name of this row.
    CString GetIndexedName(CString name, int row);

    void InitWall();
    void PrepareBarRules();
    void MapLayoutCodes();

    CParms m_wallParms;
    int m_floorId = 0;
    // Quantities are multiplied by it: a floor the table lacks stands for itself.
    int m_floorCount = 1;
    tavrin::RowNameCounters m_gjlbNames;

private:
    tavrin::LapFormCache m_lapForms;
};
