#pragma once
// Strengthening hanger bars of a column, floor by floor: a floor's "zdjqj"
// names a hanger figure (code, "|", the figure's parameters as XML) whose two
// items, transverse "hxjqj" and longitudinal "zxjqj", each give one row.
#include <vector>

#include "column/CPF_KJZHU_Analyse.h"
#include "platform/base/CParms.h"
#include "platform/mfc/CStringArray.h"

class CPF_KJZHU_JQDJAnalyse : public CPF_KJZHU_Analyse
{
public:
    // One hanger-bar item of one floor.
    class CPF_KJZHU_JQDJCell
    {
    public:
        const CString& GetName() const { return m_strName; }
        void SetName(const CString& v) { m_strName = v; }
        int GetCount() const { return m_nCount; }
        void SetCount(int v) { m_nCount = v; }
        int GetIndex() const { return m_nIndex; }
        void SetIndex(int v) { m_nIndex = v; }
        int GetRow() const { return m_nRow; }
        void SetRow(int v) { m_nRow = v; }
        const CString& GetGrade() const { return m_strGrade; }
        void SetGrade(const CString& v) { m_strGrade = v; }
        float GetDiameter() const { return m_fDiameter; }
        void SetDiameter(float v) { m_fDiameter = v; }
        int GetSpiral() const { return m_bSpiral; }
        void SetSpiral(int v) { m_bSpiral = v; }

        void DeclareResultParms(CParms* parms);
        void BuildParms(CBizContext_PF_ZHU* context, CParms* parms);

        CString m_strName;
        int m_nCount = 1;
        int m_nIndex = 0;
        int m_nRow = 0;
        CString m_strGrade;
        float m_fDiameter = 0;
        int m_bSpiral = 0;
    };

    explicit CPF_KJZHU_JQDJAnalyse(CBizContext_PF_ZHU* context);
    ~CPF_KJZHU_JQDJAnalyse() override;

    void Analyse(CBizContext_PF_ZHU* context) override;
    // Replaces the figure parameters by those of the XML table.
    void LoadXmlParms(const CString& xml);
    void RunVariant1(CBizContext_PF_ZHU* context, int row);
    void RunVariant2(CBizContext_PF_ZHU* context, int row);
    void RunVariant3(CBizContext_PF_ZHU* context, int row);
    void RunVariant4(CBizContext_PF_ZHU* context, int row);
    // A new record kept by the analysis; null when the text is no bar.
    CPF_KJZHU_JQDJCell* ParseItem(int index, int row, const CString& text, const CString& name);
    // The "+" parts of the figure's bar text name when each reads whole as a
    // bar; otherwise the text is reported with its path ("zdjqj hxjqj") and 0
    // returns. "" and "0" hold no bar: 0, unsaid.
    int ReadParts(int row, const CString& name, const CString& text, CStringArray& parts);

    const CParms& GetFigureParms() const { return m_Parms; }

    // A hanger figure code and its transverse and longitudinal scripts.
    struct Figure;

protected:
    void RunVariant(CBizContext_PF_ZHU* context, int row, const Figure& figure);

    CParms m_Parms;
    CBizContext_PF_ZHU* m_pContext = nullptr; // not owned
    std::vector<CPF_KJZHU_JQDJCell*> m_JqdjCells; // owned
};
