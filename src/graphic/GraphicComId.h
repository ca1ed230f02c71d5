#pragma once
// The component id of a graphic calculation, for the steel service's
// per-component lookups.
class CBizDataAccess;

namespace tavrin {

// The first header's component id of a graphic data access; 0 for any other
// (an unknown component: no attributes, no vector rows).
int GraphicComId(CBizDataAccess* access);

} // namespace tavrin
