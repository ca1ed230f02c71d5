#pragma once
// Post-cast strip crossings. A crossing's XML text is
//
//   <Hjd>
//     <Item k1="300" k2="600">        keys optional (section width, height)
//       <DataSet>...</DataSet>       the main-face rows: GJMC, GJValue, LenValue, SLValue
//       <DataSet>...</DataSet>       vector parameters (parmname, parmvalue)
//     </Item>
//     ...
//   </Hjd>
//
// each DataSet in NDataModelDataSet's XML format.
#include "tavrin/TavrinApi.h"

class NDataModelDataSet;

class TAVRIN_API CHjdDataSetOpr
{
public:
    static CHjdDataSetOpr* Instance();
    static void Release();

    // The service's main-face table, emptied: text fields "GJMC", "GJValue",
    // "LenValue", "SLValue". Owned by the service.
    NDataModelDataSet* GetMainFaceDataSet();
    // Fills mainFace and other from the first Item of the text. 1, or 0 when the
    // text is not such a document or a set is null.
    int GetDataSet(const wchar_t* xml, NDataModelDataSet* mainFace, NDataModelDataSet* other);
    // The same from the first Item whose k1 and k2 equal the keys.
    int GetDataSet(int k1, int k2, const wchar_t* xml, NDataModelDataSet* mainFace, NDataModelDataSet* other);

private:
    CHjdDataSetOpr() = default;
    ~CHjdDataSetOpr();

    NDataModelDataSet* m_mainFace = nullptr;
};
