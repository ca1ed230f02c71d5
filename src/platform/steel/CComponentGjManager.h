#pragma once
// Saving a component's result rows.
#include "platform/steel/CComponentCalcState.h"
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CComponentGjManager
{
public:
    static CComponentGjManager* Instance();
    static void Release();

    // Replaces the component's stored result rows by the rows of results, whole
    // and in order (rows of every result type, "2" included, as the set holds
    // them), in one transaction: on any failure the earlier rows stay and the
    // answer is 0 (reason in the project's last error). The rows the component
    // has from the graphic method go too, but those of result type "2": a
    // component changed from drawn to not drawn is not counted twice. Fields of
    // results go by name to the columns of result_row; a field the table lacks
    // is refused rather than dropped. A null results means the calculation made
    // no rows (it never asked for its set, or it was refused): the component
    // keeps only its rows of result type "2", in both tables. The calculation's
    // verdict (CComponentCalcState) is written with the rows; none forgets the
    // component's state.
    static int SetCalResultDataSet(int comId, NDataModelDataSet* results,
                                   const CComponentCalcState::Verdict& verdict = {});

private:
    CComponentGjManager() = default;
};
