#include "column/CPF_ZHU_Cell.h"

#include "column/CBizContext_PF_ZHU.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/base/CQvRegex.h"
#include "platform/base/TextMemo.h"
#include "platform/base/qvcommon.h"
#include "platform/mfc/NumberText.h"
#include "tavrin/CGetTZSheet.h"
#include "tavrin/QVCommon.h"

namespace {

const CString kDiameter = L"[A-G](\\d+(?>\\.\\d+)?)";
const CString kGrade = L"([A-G])\\d+(?>\\.\\d+)?";

// Sets the parameter the list holds anew; appends it when the list lacks it.
void SetAnew(CParms& parms, const wchar_t* name, const CString& value, const wchar_t* caption, int type)
{
    if (CParm* p = parms.GetParm(name))
        p->SetParm(name, value, caption, type);
    else
        parms.Add(name, value, caption, type);
}

} // namespace

CPF_ZHU_Cell& CPF_ZHU_Cell::operator=(const CPF_ZHU_Cell& other)
{
    if (this == &other) return *this;
    m_nCount = other.m_nCount;
    m_nRow = other.m_nRow;
    m_strBarSpec = other.m_strBarSpec;
    m_nDiameter = other.m_nDiameter;
    m_Star = other.m_Star;
    m_CB = other.m_CB;
    m_CJ = other.m_CJ;
    m_nWallTopDowel = other.m_nWallTopDowel;
    m_CJNamedByZJ = other.m_CJNamedByZJ;
    m_nCore = other.m_nCore;
    m_nDiaChange = other.m_nDiaChange;
    m_nFloorStar = other.m_nFloorStar;
    m_nBjmBend = other.m_nBjmBend;
    m_nBjmFlag = other.m_nBjmFlag;
    m_dBjmValue = other.m_dBjmValue;
    m_nBjmShare = other.m_nBjmShare;
    m_MG = other.m_MG;
    m_BJM = other.m_BJM;
    m_strExtra = other.m_strExtra;
    m_strUpperLap = other.m_strUpperLap;
    m_strLowerLap = other.m_strLowerLap;
    m_nSecondLap = other.m_nSecondLap;
    return *this;
}

CPF_ZHU_Cell* CPF_ZHU_Cell::Clone() const { return new CPF_ZHU_Cell(*this); }

CPF_ZHU_Cell::~CPF_ZHU_Cell() {}

void CPF_ZHU_Cell::ParseDiameter()
{
    // Like the grade: a building has a few dozen bar texts, met in every pass.
    static thread_local tavrin::TextMemo<int> diameters;
    m_nDiameter = diameters.Get(m_strBarSpec.str(), [this] {
        CStringArray groups;
        return CQvRegex::getValue(kDiameter, m_strBarSpec, groups) && groups.GetSize() > 0 ? numbertext::Integer(groups[0])
                                                                                             : 0;
    });
}

CString CPF_ZHU_Cell::GetGrade() const
{
    // Every bar group asks, and a building has a few dozen bar texts: the
    // regex runs once per text.
    static tavrin::TextMemo<CString> grades;
    return grades.Get(m_strBarSpec.str(), [this] {
        CStringArray groups;
        const bool found = CQvRegex::getValue(kGrade, m_strBarSpec, groups) && groups.GetSize() > 0;
        return found ? groups[0] : CString();
    });
}

void CPF_ZHU_Cell::FillResultParms(CParms& parms) const
{
    SetAnew(parms, L"GJLB", L"钢筋", L"钢筋类别", 1);
    SetAnew(parms, L"JB", GetGrade(), L"钢筋级别", 1);
    SetAnew(parms, L"d", IntToCString(m_nDiameter), L"钢筋直径", 2);
    SetAnew(parms, L"GJSL", IntToCString(m_nCount), L"钢筋根数", 2);
    SetAnew(parms, L"GJJT", L"", L"简图", 2);
    SetAnew(parms, L"expression", L"", L"计算公式", 1);
    SetAnew(parms, L"jtgs", L"0", L"接头个数", 2);
    SetAnew(parms, L"DJ", L"0", L"搭接", 1);
    SetAnew(parms, L"cd", L"", L"长度", 2);
    SetAnew(parms, L"GJ_weight", L"", L"总重量", 2);
    SetAnew(parms, L"CDEXPRESSION", L"", L"长度公式描述", 1);
    SetAnew(parms, L"gjth", L"", L"图号", 2);
    SetAnew(parms, L"GJ_LENGTH", L"", L"总长度", 2);
    SetAnew(parms, L"countExpression", L"", L"根数公式", 1);
    SetAnew(parms, L"g_DWeight", L"", L"单重", 2);
    SetAnew(parms, L"wg", L"0", L"弯勾", 1);
}

void CPF_ZHU_Cell::AddInputParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    const int r = m_nRow;
    const CString grade = GetGrade();
    parms.SetValue(L"MGZ",
                   IntToCString(context->GetMGZ(r, static_cast<float>(m_nDiameter), grade, context->GetTQD(r))));
    parms.Add(L"jcgd", context->GetFirstFloorHeight(), L"基础高度", 2);

    // The lap form of this diameter on this floor; the graphic method keeps
    // the neighbouring floors' settings in step with it.
    const CString form = context->GetFloorDJXS(r, parms.GetValue(L"d"));
    auto writeForm = [&](int row) {
        if (CParms* floor = context->GetParms(&row)) floor->SetValue(L"DJXS", form);
    };
    writeForm(r);
    if (context->GetDataAccess() != nullptr && context->GetDataAccess()->GetCalMode() == 2)
    {
        if (r > 0) writeForm(r - 1);
        if (r + 1 < context->GetRowCount()) writeForm(r + 1);
    }
    if (parms.GetParm(L"DJXS") != nullptr && QVCommon::IsNumeric(form)) parms.SetValue(L"DJXS", form);

    if (parms.GetParm(L"jmjj") == nullptr) parms.Add(L"jmjj", 100, L"加密间距", 4);
    if (parms.GetParm(L"fjmjj") == nullptr) parms.Add(L"fjmjj", 100, L"非加密间距", 4);
    parms.Add(L"cchy", context->GetFloorPosition(r), L"层次含义", 4);
    parms.Add(L"RowNum", r, L"row", 4);
    parms.Add(L"m_bSingle", context->IsSingleFloor(r), L"是否为单层,1时为单层,0时为非单层", 4);

    const int type = context->GetComType();
    if (type == 221 || type == 222 || type == 223)
        AddConstructionalParms(context, parms);
    else
        AddNonConnectionParms(context, parms);
    context->AddFloorParms(r, parms);
}

void CPF_ZHU_Cell::AddNonConnectionParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    QVCommon::BeginClock(3, CString());
    const int r = m_nRow;
    const int rows = context->GetRowCount();
    if (r + 1 < rows)
    {
        const int up = r + 1;
        parms.Add(L"scfxlccd", context->GetFxlccdFormula(up), L"非抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"scxlccd", context->GetXlccdFormula(up), L"抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"jdgs", context->GetValue(up, L"jdg"), L"上层节点高", 2);
        parms.Add(L"scfslccd", context->GetFslccdFormula(up), L"非抗震柱纵筋上层上部非连接区长度", 2);
        parms.Add(L"scslccd", context->GetSlccdFormula(up), L"抗震柱纵筋上层上部非连接区长度", 2);
        parms.Add(L"cgsc", context->GetValue(up, L"cg"), CString(), 2);
    }
    else
    {
        parms.Add(L"scfxlccd", context->GetFxlccdFormula(r), L"非抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"scxlccd", context->GetXlccdFormula(r), L"抗震柱纵筋上层下部非连接区长度", 2);
        parms.Add(L"jdgs", L"0", L"上层节点高", 2);
        parms.Add(L"scfslccd", L"0", L"非抗震柱纵筋上层上部非连接区长度", 2);
        parms.Add(L"scslccd", L"0", L"抗震柱纵筋上层上部非连接区长度", 2);
    }
    const int down = r >= 1 ? r - 1 : r;
    parms.Add(L"xcslccd", context->GetSlccdFormula(down), L"抗震柱纵筋下层上部非连接区长度", 2);
    parms.Add(L"xcfslccd", context->GetFslccdFormula(down), L"非抗震柱纵筋下层上部非连接区长度", 2);
    parms.Add(L"xcxlccd", context->GetXlccdFormula(down), L"抗震柱纵筋下层下部非连接区长度", 2);
    parms.Add(L"xcfxlccd", context->GetFxlccdFormula(down), L"非抗震柱纵筋下层下部非连接区长度", 2);
    parms.Add(L"jdgx", r >= 1 ? context->GetValue(r - 1, L"jdg") : CString(L"0"), L"下层节点高", 2);
    parms.Add(L"cgx", r >= 1 ? context->GetValue(r - 1, L"cg") : CString(L"0"), L"下层层高", 2);

    const std::pair<const wchar_t*, CString> own[] = {
        {L"xlccd", context->GetXlccdFormula(r)},
        {L"slccd", context->GetSlccdFormula(r)},
        {L"fxlccd", context->GetFxlccdFormula(r)},
        {L"fslccd", context->GetFslccdFormula(r)},
    };
    for (const auto& f : own)
        if (CParm* p = parms.GetParm(f.first))
        {
            p->SetParmValue(f.second);
            p->SetType(4);
        }
    QVCommon::EndClock(3);
}

void CPF_ZHU_Cell::AddConstructionalParms(CBizContext_PF_ZHU* context, CParms& parms) const
{
    // "fxlccd" gets its number from AddFloorParms, once the floor's values are in.
    parms.Add(L"jchd", context->GetFloorHeight(0), L"基础厚度", 2);
    parms.MoveParmToLast(L"gzcjwzcd");
}

void CPF_ZHU_Cell::AddLapParms(CParms& parms) const
{
    // The lap length is read with the lapped bar's grade and diameter in place
    // of the cell's; they are put back afterwards instead of copying the list.
    CParm* jb = parms.GetParm(L"JB");
    CParm* d = parms.GetParm(L"d");
    const CString savedJB = jb ? jb->GetParmValue() : CString();
    const CString savedD = d ? d->GetParmValue() : CString();
    auto lapValue = [&](const CString& barText) -> CString {
        if (barText.IsEmpty()) return L"0";
        const CString dia = barText.Mid(1);
        if (jb) jb->SetParmValue(barText.Left(1));
        if (d) d->SetParmValue(dia);
        CString value = CGetTZSheet::GetDJZ(parms);
        qvcommon::ReplaceWholeName(value, L"d", dia);
        return value;
    };
    const CString upper = lapValue(m_strUpperLap);
    const CString lower = lapValue(m_strLowerLap);
    if (jb) jb->SetParmValue(savedJB);
    if (d) d->SetParmValue(savedD);
    parms.Add(L"DJZS", upper, L"上面的搭接", 1);
    parms.Add(L"DJZX", lower, L"下面的搭接", 1);
}
