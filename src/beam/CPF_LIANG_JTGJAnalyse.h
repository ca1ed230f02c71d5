#pragma once
// Corner-bracket bars and their extra stirrups at the break points of bent
// beams (types 112 and 121 to 125). The bars come from the parameters that the
// beam parameter "zljt" carries, the brackets from each span's break points;
// every bracket runs one script per bar kind with one shared list.
#include "beam/CPF_LIANG_Analyse.h"
#include "platform/base/CParms.h"

class CPF_LIANG_JTGJAnalyse : public CPF_LIANG_Analyse
{
public:
    CPF_LIANG_JTGJAnalyse();
    ~CPF_LIANG_JTGJAnalyse() override;

    // Runs the scripts of every bracket; 1, also when the beam has none.
    int Calculate(CBizContext_PF_LIANG* context);
    // The parameter rows of the XML text into m_Parms (emptied first); 0 when
    // the text does not load.
    int LoadParmsFromXml(const CString& xml);
    // The item's "GJSL", "JB", "d" and "MGZ" into parms; 1, or 0 with nothing
    // added when the item is not a whole bar item such as 2C16.
    int AddBarParms(CParms& parms, const CString& item);

    CParms m_Parms; // the corner-bracket parameters
};
