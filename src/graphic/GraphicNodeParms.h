#pragma once
// The parameters of a node construction chosen on a drawn component: the
// node's parameter carries them as a data-set XML text in its invalid message.
#include "platform/mfc/CString.h"

class CParm;
class CParms;

namespace tavrin {

// One parameter per row of the node's XML (parmname, parmvalue through
// rewrite when given), empty caption, type 2; nothing when it does not load.
void AddNodeParms(CParms& parms, const CParm& node, CString (*rewrite)(CString) = nullptr);

// The same from a data-set XML text; with takeRows, only when it accepts the
// row count (otherwise nothing is added).
void AddXmlParms(CParms& parms, const CString& xml, CString (*rewrite)(CString) = nullptr,
                 bool (*takeRows)(int) = nullptr);

} // namespace tavrin
