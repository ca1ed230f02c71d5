#pragma once
// A drawn component of the graphic fixture, its class recorded and prepared
// over the request, with the working values the test sets and, where the test
// reads them back, the values its runs are asked for.
#include <utility>
#include <vector>

#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"

namespace graphictest {

typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Values;

// A drawing's handle text, a type of its own so that an empty {} passed for
// the values never reads as one.
struct Handles
{
    Handles(const wchar_t* handles) : text(handles) {}
    const wchar_t* text;
};

template <class Biz>
struct Drawn
{
    Drawn(int comId, Handles handles, const Values& values, const std::vector<tavrintest::InputRow>& rows = {},
          int floorId = 1)
        : request(comId, floorId, handles.text, rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        for (const auto& v : values) biz.SetOrAddParm(v.first, v.second, L"", 1);
    }
    // On the first floor's "1A2" drawing, the common case.
    Drawn(int comId, const Values& values, const std::vector<tavrintest::InputRow>& rows = {},
          std::vector<const wchar_t*> asked = {})
        : Drawn(comId, L"1A2", values, rows)
    {
        biz.asked = std::move(asked);
    }
    tavrintest::GraphicRequest request;
    RecordingGraph<Biz> biz;
};

} // namespace graphictest
