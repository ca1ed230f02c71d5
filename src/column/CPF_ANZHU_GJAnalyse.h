#pragma once
// Stirrups of a concealed column. In the component method the section shape
// ("JMLX" 23101 to 23112) names its stirrup pieces, whose notations and sizes
// come with the row's "VectorParms"; in the graphic method the drawn section
// ("VectorID_Gj") runs the shape 23109 or the frame analysis's compound
// routines, or its free notation the frame drivers.
#include <vector>

#include "column/CPF_KJZHU_GJAnalyse.h"

class CParm;

class CPF_ANZHU_GJAnalyse : public CPF_KJZHU_GJAnalyse
{
public:
    // A stirrup piece or tie of a concealed column. It extends the frame
    // record; its own fields carry the frame record's names (and hide them),
    // with two legs to start with. Concealed code reaches it only through
    // its own type.
    class CPF_ZHU_GJCell : public CPF_KJZHU_GJAnalyse::CPF_ZHU_GJCell
    {
    public:
        void Reset()
        {
            m_nCount = m_nJj = m_nFjmjj = 0;
            m_nLegs = 2;
            m_nLegType = 1;
        }
        void DeclareResultParms(CParms& parms);
        void BuildStirrupParms(CBizContext_PF_ZHU* context, CParms& parms);

        CString m_strName;
        int m_nCount = 0;
        int m_nIndex = 0;
        int m_nRow = 0;
        int m_nJj = 0;
        int m_nFjmjj = 0;
        CString m_strGrade;
        float m_fDiameter = 0;
        int m_bSpiral = 0;
        int m_nLegs = 2;
        int m_nLegType = 1;
    };

    // One piece of a section shape: its name, its two parameters (or
    // "k1".."k3"), how it runs.
    enum class PieceRun { Legs, Direct, Tie };
    struct ShapePiece
    {
        const wchar_t* name;
        PieceRun run;
        const wchar_t* parms[6]; // name, expression pairs; null ends
        const wchar_t* lengthScript; // Direct: the script; Legs: position 0 for this piece, or null
    };

    explicit CPF_ANZHU_GJAnalyse(CBizContext_PF_ZHU* context);
    ~CPF_ANZHU_GJAnalyse() override;

    int Analyse(CBizContext_PF_ZHU* context) override;
    CString GetCountScript(const CString& name, int row, CBizContext_PF_ZHU* context) override;
    CString GetTieScripts(const CString& name, int row, CBizContext_PF_ZHU* context) override;
    virtual int AnalyseGraphicJointCore(CBizContext_PF_ZHU* context);

    int AnalyseComponent(CBizContext_PF_ZHU* context);
    int AnalyseGraphic(CBizContext_PF_ZHU* context);
    int AnalyseGraphicJointCorePass(CBizContext_PF_ZHU* context);
    void LoadVectorParms(int row, CBizContext_PF_ZHU* context);
    void CalcSection23101(int row, CBizContext_PF_ZHU* context);
    void CalcSection23102(int row, CBizContext_PF_ZHU* context);
    void CalcSection23103(int row, CBizContext_PF_ZHU* context);
    void CalcSection23104(int row, CBizContext_PF_ZHU* context);
    void CalcSection23105(int row, CBizContext_PF_ZHU* context);
    void CalcSection23106(int row, CBizContext_PF_ZHU* context);
    void CalcSection23107(int row, CBizContext_PF_ZHU* context);
    void CalcSection23108(int row, CBizContext_PF_ZHU* context);
    void CalcSection23109(int row, CBizContext_PF_ZHU* context);
    void CalcSection23110(int row, CBizContext_PF_ZHU* context);
    void CalcSection23111(int row, CBizContext_PF_ZHU* context);
    void CalcSection23112(int row, CBizContext_PF_ZHU* context);
    // Every leg rule that holds for the record; 1 when one ran.
    int RunLegScripts(CBizContext_PF_ZHU* context, CPF_ZHU_GJCell* cell, CParms& pieceParms, const CString& countScript,
                      const CStringArray& lengthScripts);
    // Kept by the analysis.
    CPF_ZHU_GJCell* ParseStirrupRecord(int index, int row, const CString& notation, const CString& name);
    // The caller owns it.
    CPF_ZHU_GJCell* ParseTieRecord(int index, int row, const CString& notation, const CString& name);

    // Names the legs after a piece's first spacing where legs after its
    // second hold for it.
    static void NameFirstLegs(CBizContext_PF_ZHU* context, int row, const CParm& piece);
    // Whether a piece's text (an entry of the row's vector list, or a drawn
    // parameter) is read whole by the reader's pattern: 1 then. "" and "0"
    // hold no bar: 0, unsaid;
    // any other text is reported with its path ("VectorParms lj1") and the
    // check's message for kind ("箍筋", "拉筋"), and 0: its bars are left out.
    // keptAs: the name the drawing keeps the text under where the piece has
    // it from another (a drawn 23109's "kj"), so that it is one fault.
    static int ReadsPiece(CAnalyse& analysis, CBizContext_PF_ZHU* context, int row, const CParm& piece,
                          const CString& pattern, const wchar_t* kind, const CString& keptAs = CString());

    const std::vector<CPF_ZHU_GJCell*>& GetAnzhuCells() const { return m_AnzhuGjCells; }

protected:
    // Default length scripts, the drawn parameters of the row's floor, "kj"
    // standing for the pieces of 20308, then the routine of the code.
    void RunDrawnSection(int row, int code, CBizContext_PF_ZHU* context);
    // The records of a free notation, then the drawn section of the row.
    void RunDrawnRow(int row, CBizContext_PF_ZHU* context);
    CString ChooseConcealedScript(const CString& name, int row, CBizContext_PF_ZHU* context, bool tie);

    void CalcShape(int row, CBizContext_PF_ZHU* context, const ShapePiece* pieces, int count);
    void RunShapePiece(int row, CBizContext_PF_ZHU* context, const ShapePiece& piece, const CParms& rowParms);
    // The name the drawing keeps a piece's text under where it is not the
    // piece's own ("kj" of a drawn 20308); empty otherwise.
    CString KeptAs(const CString& piece) const;

    CBizContext_PF_ZHU* m_pAnzhuContext = nullptr; // not owned
    std::vector<CPF_ZHU_GJCell*> m_AnzhuGjCells;   // owned
    bool m_kjStandsForPieces = false;              // a drawn 20308 is being read: its "kj" is its pieces'
};
