#pragma once
// A drawn component of the graphic fixture, its class recorded and prepared
// over the request, with the working values the test sets.
#include <utility>
#include <vector>

#include "graphic/RecordingGraph.h"
#include "support/GraphicRequest.h"

namespace graphictest {

typedef std::vector<std::pair<const wchar_t*, const wchar_t*>> Values;

template <class Biz>
struct Drawn
{
    Drawn(int comId, const wchar_t* handles, const Values& values,
          const std::vector<tavrintest::InputRow>& rows = {}, int floorId = 1)
        : request(comId, floorId, handles, rows)
    {
        biz.SetDataAccess(request.access.get());
        biz.Prepare();
        for (const auto& v : values) biz.SetOrAddParm(v.first, v.second, L"", 1);
    }
    tavrintest::GraphicRequest request;
    RecordingGraph<Biz> biz;
};

} // namespace graphictest
