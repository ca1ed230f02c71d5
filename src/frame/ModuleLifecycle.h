#pragma once
// The module's load and unload steps. The library constructor and destructor
// run them; they are named so that a host-less test can run them too.

// Load: keep the module handle that every system-data-folder lookup passes.
void TavrinModuleAttach();
// Unload, in this order: the calculation-log switch, the calculation entry,
// the macro-engine manager. The shared macro engine itself is left alone (its
// manager drops it), so no script-control call happens while unloading. The
// clocks and the constant strings go afterwards, with the module's statics.
void TavrinModuleDetach();
