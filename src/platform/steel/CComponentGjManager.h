#pragma once
// Saving a component's result rows.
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
    // answer is 0 (reason in the project's last error). Fields of results go by
    // name to the columns of result_row; a field the table lacks is refused
    // rather than dropped. A null results means the calculation never touched the
    // result rows: nothing changes, answer 1.
    static int SetCalResultDataSet(int comId, NDataModelDataSet* results);

private:
    CComponentGjManager() = default;
};
