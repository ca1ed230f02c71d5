#pragma once
// The stirrup notation of the wizard and graphic calculations: which of the
// three forms a text is written in, and the zone texts it cuts into.
#include "platform/mfc/CStringArray.h"

class CXDF_GJRegularExp
{
public:
    CXDF_GJRegularExp();
    virtual ~CXDF_GJRegularExp();

    // Index of the first pattern the whole text matches: 0 zone form
    // (A8@100/200(2)), 1 "+" form (A10@100(4)+A8@200(2)), 2 three-zone form
    // (10A8@100/8A8@150/A8@200(4)); -1 for none, an empty text included.
    int Match(CString text);

    // The operations below append to out.
    // Pieces between the "+" signs.
    void SplitPlus(CString text, CStringArray& out);
    // Pieces between the "/" signs.
    void SplitSlash(CString text, CStringArray& out);
    // At most one bar text: grade, diameter, first spacing and legs, with the second
    // spacing kept only when it carries legs of its own.
    void ExpandLegs(CString text, CStringArray& out);
    // One bar text per zone of a zone-form text, always written with "@"; the first
    // zone takes the legs written at the end when it has none of its own.
    void ExpandZones(CString text, CStringArray& out);
    // Form 0 by ExpandLegs, form 1 by SplitPlus, nothing otherwise.
    void SplitSpecs(CString text, CStringArray& out);
    // Form 0 by ExpandZones, form 1 by SplitPlus, nothing otherwise.
    void SplitSpecsByZone(CString text, CStringArray& out);

protected:
    void InitPatterns();

private:
    CStringArray m_patterns;
};
