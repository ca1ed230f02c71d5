#pragma once
// A seam for tests of the calculation entry: a maker asked before the builder
// table, so a test can run a business object of its own through the whole
// entry. Nothing in the module installs one.
class CBizBuilder;

namespace tavrin {

// A new builder for the type code and method (graphic non-zero), or null to
// leave the choice to the table.
typedef CBizBuilder* (*BuilderMaker)(int comType, int graphic);

// Installs maker (null removes it); returns the one installed before.
BuilderMaker SetBuilderOverride(BuilderMaker maker);

} // namespace tavrin
