#include "graphic/GraphicComId.h"

#include "frame/CBizDataAccess_Graph.h"

int tavrin::GraphicComId(CBizDataAccess* access)
{
    auto* graph = dynamic_cast<CBizDataAccess_Graph*>(access);
    return graph ? graph->GetComId() : 0;
}
