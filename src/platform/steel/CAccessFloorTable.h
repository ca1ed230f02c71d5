#pragma once
// The project's floors.
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CAccessFloorTable
{
public:
    static CAccessFloorTable* Instance();
    static void Release();

    // The floor table in floor order: "id" (integer), "lcmc" (text: floor name,
    // "3" or a range "2~5"), "bg" (bottom elevation, m), "cg" (storey height, m),
    // "ldmbg" (ground elevation, m). Owned by the service; null when no project
    // is open.
    NDataModelDataSet* GetFloorDataSet();
    // The floor's name into name: 1, or 0 (name emptied) for an unknown floor.
    int GetFloorLCMC(int floorId, CString& name);
    // The floor's ground elevation in metres; 0 for an unknown floor.
    double GetFloorLdmbg(int floorId);

private:
    CAccessFloorTable() = default;
    ~CAccessFloorTable();

    NDataModelDataSet* m_floors = nullptr;
    unsigned m_generation = 0;
};
