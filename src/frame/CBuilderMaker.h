#pragma once
// Who makes a type code's builder before the entry's own table does: nobody
// in the module. A test installs a maker of its own, as it installs a
// recording host UI, to run a business object of its own through the whole
// entry.
#include "tavrin/TavrinApi.h"

class CBizBuilder;

class TAVRIN_API CBuilderMaker
{
public:
    virtual ~CBuilderMaker() = default;
    // A new builder for the type code and method (graphic non-zero), or null
    // to leave the choice to the table.
    virtual CBizBuilder* Make(int comType, int graphic) = 0;

    // The installed maker, or null.
    static CBuilderMaker* Current();
    // Installs maker (not owned; it must outlive its installation; null
    // removes it) and returns the one installed before.
    static CBuilderMaker* Install(CBuilderMaker* maker);
};
