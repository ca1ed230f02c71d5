#pragma once
// A graphic-method request for a component of a fixture project, as a CAD host
// sends it: its header (component, floor, handles), the input rows the test
// gives as a table of (field, value) rows, and the host's parameter list; the
// real graphic data access is built over them.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/CBizDataAccess_Graph.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "tavrin/CalHeaderInfo_.h"

namespace tavrintest {

typedef std::vector<std::pair<std::wstring, std::wstring>> InputRow;

// Text fields in order of first use, one data-set row per table row.
inline NDataModelDataSet* MakeInputRows(const std::vector<InputRow>& rows)
{
    auto* set = new NDataModelDataSet();
    for (const InputRow& row : rows)
        for (const auto& cell : row)
            if (set->GetColNum(cell.first.c_str()) < 0) set->AddField(cell.first.c_str(), 15, 0);
    for (const InputRow& row : rows) {
        const int r = set->InsertRow(0);
        for (const auto& cell : row) set->SetAsString(cell.first.c_str(), r, cell.second.c_str());
    }
    return set;
}

inline CalHeaderInfo_ Header(int comId, int floorId, const wchar_t* handles)
{
    CalHeaderInfo_ header;
    header.ComID = comId;
    header.FloorID = floorId;
    header.Handles = handles;
    return header;
}

struct GraphicRequest
{
    GraphicRequest(int comId, int floorId, const wchar_t* handles, const std::vector<InputRow>& rows = {},
                   const CParms& host = CParms())
        : header(Header(comId, floorId, handles)),
          access(std::make_unique<CBizDataAccess_Graph>(header, MakeInputRows(rows), host))
    {
    }

    CalHeaderInfo_ header;
    std::unique_ptr<CBizDataAccess_Graph> access;
};

} // namespace tavrintest
