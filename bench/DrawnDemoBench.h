#pragma once
// One drawn component of the demo project end to end through the graphic
// entry, as a CAD host hands it in, on an in-memory copy of the demo with the
// real script engine. Counter: the rows it writes.
#include <benchmark/benchmark.h>

#include "platform/base/CParms.h"
#include "platform/steel/CAccessComponentsGjTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CalHeaderInfo_.h"

namespace benchdrawn {

inline void TimeDrawnDemoComponent(benchmark::State& state, int comId, int floorId, const wchar_t* handles)
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->OpenMemory() || !CProjectFolderLoader::LoadFolder(*db, CString(TAVRIN_DEMO_DIR)))
        return state.SkipWithError("demo project not loaded");
    NDataModelDataSet rows;
    CComponentExcute::SetShowResult2Dlg(1, &rows);
    CalHeaderInfo_ header;
    header.ComID = comId;
    header.FloorID = floorId;
    header.Handles = handles;
    for (auto _ : state) {
        rows.Reset();
        NDataModelDataSet* input = CAccessComponentsGjTable::Instance()->GetInputDataSet(comId);
        NDataModelDataSet* copy = input ? input->Clone() : new NDataModelDataSet();
        if (!CComponentExcute::Instance()->ExeCalculateGraphics(header, copy, CParms())) {
            CComponentExcute::SetShowResult2Dlg(0, nullptr);
            return state.SkipWithError("failed");
        }
    }
    state.counters["rows"] = rows.GetRowCount();
    CComponentExcute::SetShowResult2Dlg(0, nullptr);
}

} // namespace benchdrawn
