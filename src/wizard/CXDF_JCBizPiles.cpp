// Piles: cast-in-place piles with their retaining walls (541, 542) and precast
// piles, whole (551) and spliced (552), with their steel meshes.
#include "frame/CBizDataAccess.h"
#include "frame/CFieldCheck.h"
#include "platform/steel/CAccessWpTable.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_JCBiz.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;

// The pile's own bars of both cast-in-place piles, read with D the
// strengthening main bar's diameter.
const ItemRow kCastPileBars[] = {
    {L"RFJ1", L"通长主筋", L"现浇桩\\通长主筋.js", ItemForm(1)},
    {L"RFJ2", L"加强主筋", L"现浇桩\\加强主筋.js", ItemForm(1)},
    {L"RG2", L"加强箍筋", L"现浇桩\\加强箍筋1.js", ItemForm(4)},
    {L"RG2", L"加强箍筋", L"现浇桩\\加强箍筋2.js", ItemForm(4)},
    {L"RG2", L"加强箍筋", L"现浇桩\\加强箍筋3.js", ItemForm(4)},
    {L"RG2", L"加强箍筋", L"现浇桩\\加强箍筋4.js", ItemForm(4)},
    {L"RG1", L"螺旋箍筋", L"现浇桩\\螺旋箍筋1.js", ItemForm(4)},
    {L"RG1", L"螺旋箍筋", L"现浇桩\\螺旋箍筋2.js", ItemForm(4)},
};

// The retaining wall's ring bars, read with D the wall bar's diameter.
const ItemRow kCastPileRings[] = {
    {L"RHBGUJ", L"护壁环筋", L"现浇桩\\护壁环筋1.js", ItemForm(1)},
    {L"RHBGUJ", L"护壁环筋", L"现浇桩\\护壁环筋2.js", ItemForm(1)},
    {L"RHBGUJ", L"护壁环筋", L"现浇桩\\护壁环筋3.js", ItemForm(1)},
    {L"RHBGUJ", L"护壁环筋", L"现浇桩\\护壁环筋4.js", ItemForm(1)},
};

// What tells the two cast-in-place piles apart: the wall-bar item, whose bar
// also gives D for the wall's items.
const ItemRow kWallMainBars = {L"RHBGUJ", L"护壁主筋", L"现浇桩\\护壁主筋.js", ItemForm(1)};
const ItemRow kWallLongBars = {L"RHBJ", L"护壁纵筋", L"现浇桩\\护壁主筋.js", ItemForm(1)};

int CalcCastPile(CXDF_JCBiz& biz, const ItemRow& wallBars)
{
    biz.AddMainBarDiameterParm();
    // The D just added is the one lookups find; both diameters go into it.
    CParm* d = biz.GetWorkParms().GetParm(L"D");
    d->SetParmValue(biz.GetRebarDiameter(L"RFJ2"));
    biz.RunFoundationItems(kCastPileBars);
    d->SetParmValue(biz.GetRebarDiameter(wallBars.code));
    biz.RunFoundationItems(&wallBars, 1);
    return biz.RunFoundationItems(kCastPileRings);
}

#define WHOLE L"预制桩\\整桩\\"
const ItemRow kWholePrecastPile[] = {
    {L"RT", L"上部纵筋", WHOLE L"上部纵筋.js", ItemForm(1)},
    {L"RB", L"下部纵筋", WHOLE L"下部纵筋.js", ItemForm(1)},
    {L"RM", L"腰部纵筋", WHOLE L"腰部纵筋.js", ItemForm(1)},
    {L"PJ2", L"左加密区1箍筋", WHOLE L"左加密区1箍筋.js", ItemForm(4)},
    {L"PJ3", L"左加密区2箍筋", WHOLE L"左加密区2箍筋.js", ItemForm(4)},
    {L"PJ6", L"右加密区1箍筋", WHOLE L"右加密区1箍筋.js", ItemForm(4)},
    {L"PJ5", L"右加密区2箍筋", WHOLE L"右加密区2箍筋.js", ItemForm(4)},
    {L"PJ4", L"非加密区箍筋", WHOLE L"非加密区箍筋.js", ItemForm(4)},
    {L"RBQGJ", L"补强钢筋", WHOLE L"补强钢筋.js", ItemForm(1)},
    {L"RJGGJ", L"吊钩钢筋", WHOLE L"吊钩钢筋.js", ItemForm(1)},
    {L"RZJGJ", L"桩尖钢筋", WHOLE L"桩尖钢筋.js", ItemForm(1)},
    {L"PJ7", L"桩尖箍筋", WHOLE L"桩尖箍筋.js", ItemForm(4)},
};
#undef WHOLE

// The spliced pile's hoops run with form 1 where the whole pile's use form 4.
#define SPLICED L"预制桩\\接桩\\"
const ItemRow kSplicedPrecastPile[] = {
    {L"RT", L"上部纵筋", SPLICED L"上部纵筋1.js", ItemForm(1)},
    {L"RT", L"上部纵筋", SPLICED L"上部纵筋2.js", ItemForm(1)},
    {L"RT", L"上部纵筋", SPLICED L"上部纵筋3.js", ItemForm(1)},
    {L"RB", L"下部纵筋", SPLICED L"下部纵筋1.js", ItemForm(1)},
    {L"RB", L"下部纵筋", SPLICED L"下部纵筋2.js", ItemForm(1)},
    {L"RB", L"下部纵筋", SPLICED L"下部纵筋3.js", ItemForm(1)},
    {L"RM", L"腰部纵筋", SPLICED L"腰部纵筋1.js", ItemForm(1)},
    {L"RM", L"腰部纵筋", SPLICED L"腰部纵筋2.js", ItemForm(1)},
    {L"RM", L"腰部纵筋", SPLICED L"腰部纵筋3.js", ItemForm(1)},
    {L"SPJ2", L"左加密区1箍筋", SPLICED L"左加密区1箍筋1.js", ItemForm(1)},
    {L"ZPJ2", L"左加密区1箍筋", SPLICED L"左加密区1箍筋2.js", ItemForm(1)},
    {L"XPJ2", L"左加密区1箍筋", SPLICED L"左加密区1箍筋3.js", ItemForm(1)},
    {L"SPJ3", L"左加密区2箍筋", SPLICED L"左加密区2箍筋1.js", ItemForm(1)},
    {L"ZPJ3", L"左加密区2箍筋", SPLICED L"左加密区2箍筋2.js", ItemForm(1)},
    {L"XPJ3", L"左加密区2箍筋", SPLICED L"左加密区2箍筋3.js", ItemForm(1)},
    {L"SPJ6", L"右加密区1箍筋", SPLICED L"右加密区1箍筋1.js", ItemForm(1)},
    {L"ZPJ6", L"右加密区1箍筋", SPLICED L"右加密区1箍筋2.js", ItemForm(1)},
    {L"XPJ6", L"右加密区1箍筋", SPLICED L"右加密区1箍筋3.js", ItemForm(1)},
    {L"SPJ5", L"右加密区2箍筋", SPLICED L"右加密区2箍筋1.js", ItemForm(1)},
    {L"ZPJ5", L"右加密区2箍筋", SPLICED L"右加密区2箍筋2.js", ItemForm(1)},
    {L"XPJ5", L"右加密区2箍筋", SPLICED L"右加密区2箍筋3.js", ItemForm(1)},
    {L"SRBQGJ", L"补强钢筋", SPLICED L"补强钢筋1.js", ItemForm(1)},
    {L"SRJGGJ", L"吊钩钢筋", SPLICED L"吊钩钢筋.js", ItemForm(1)},
    {L"SRMG2", L"锚筋", SPLICED L"锚筋.js", ItemForm(1)},
    {L"ZRMG1", L"锚筋", SPLICED L"锚筋1.js", ItemForm(1)},
    {L"ZRMG2", L"锚筋", SPLICED L"锚筋2.js", ItemForm(1)},
    {L"XRMG1", L"锚筋", SPLICED L"锚筋3.js", ItemForm(1)},
    {L"XRZJGJ", L"桩尖钢筋", SPLICED L"桩尖钢筋.js", ItemForm(1)},
    {L"XPJ7", L"桩尖箍筋", SPLICED L"桩尖箍筋.js", ItemForm(1)},
};
#undef SPLICED

// A pile's mesh parameters (a mesh type "WP<n>") with the count beside each.
struct MeshPair
{
    const wchar_t* mesh;
    const wchar_t* count;
};
const MeshPair kWholePileMeshes[] = {{L"WP1", L"WNUM1"}, {L"WP2", L"WNUM2"}, {L"WP3", L"WNUM3"}};
const MeshPair kSplicedPileMeshes[] = {{L"SWP1", L"SWNUM1"}, {L"SWP2", L"SWNUM2"}, {L"SWP6", L"SWNUM3"},
                                       {L"ZWP5", L"ZWNUM1"}, {L"ZWP6", L"ZWNUM2"}, {L"XWP5", L"XWNUM1"},
                                       {L"XWP3", L"XWNUM2"}};

// The two bar directions of mesh types WP-1 to WP-10.
#define MESH(n)                                                                                  \
    {{L"hxj", L"横向网片筋", L"预制桩\\网片\\WP-" #n L"钢筋网片横向网片筋.js", ItemForm(1)},              \
     {L"zxj", L"纵向网片筋", L"预制桩\\网片\\WP-" #n L"钢筋网片纵向网片筋.js", ItemForm(1)}}
const ItemRow kMeshBars[10][2] = {MESH(1), MESH(2), MESH(3), MESH(4), MESH(5),
                                  MESH(6), MESH(7), MESH(8), MESH(9), MESH(10)};
#undef MESH

template <size_t N>
void CalcMeshes(CXDF_JCBiz& biz, const MeshPair (&pairs)[N], bool skipEmpty)
{
    // The shared table may carry another pile's filter; read it afresh.
    CAccessWpTable::Release();
    for (const MeshPair& pair : pairs) {
        const CString value = biz.GetParmValue(pair.mesh);
        if (skipEmpty && value.IsEmpty()) continue;
        const CString number = value.GetLength() > 2 ? value.Mid(2) : CString();
        // A mesh type whose number is no number ("WP1x") is no mesh type: it
        // runs no mesh item, and says so rather than be taken for mesh 1.
        double read = 0;
        if (!number.IsEmpty() && !numbertext::ReadWhole(number, read))
            CFieldCheck::Report(CFieldCheck::kParameter, 0, pair.mesh, value, CFieldCheck::kUnknownCode);
        biz.CalcPileMesh(number, biz.GetParmValue(pair.count));
    }
}

} // namespace

void CXDF_JCBiz::AddMainBarDiameterParm()
{
    m_parms.Add(L"D", L"0", L"主筋直径", 2);
}

int CXDF_JCBiz::CalcCastPileWallMainBars()
{
    return CalcCastPile(*this, kWallMainBars);
}

int CXDF_JCBiz::CalcCastPileWallLongBars()
{
    return CalcCastPile(*this, kWallLongBars);
}

int CXDF_JCBiz::CalcWholePrecastPile()
{
    RunFoundationItems(kWholePrecastPile);
    CalcWholePileMeshes();
    return 1;
}

int CXDF_JCBiz::CalcSplicedPrecastPile()
{
    RunFoundationItems(kSplicedPrecastPile);
    CalcSplicedPileMeshes();
    return 1;
}

void CXDF_JCBiz::CalcWholePileMeshes()
{
    CalcMeshes(*this, kWholePileMeshes, false);
}

void CXDF_JCBiz::CalcSplicedPileMeshes()
{
    CalcMeshes(*this, kSplicedPileMeshes, true);
}

void CXDF_JCBiz::CalcPileMesh(const CString& number, const CString& count)
{
    NDataModelDataSet* wp = CBizDataAccess::GetWPDataSet();
    if (wp) {
        // The filter stays on the shared table after this group.
        wp->ResetFilter(1);
        wp->SetFilter(L"parmtype", L"=", number);
        wp->DoFilter();
        CParms drawing;
        AddDiagramParms(wp, drawing);
        // A later group's values replace an earlier group's of the same name.
        m_parms.Append(drawing);
    }
    m_parms.Add(L"WPS", count, L"网片数", 2);
    // Without the table the mesh has no drawing parameters to be worked from.
    double n = 0;
    if (!wp || !numbertext::ReadWhole(number, n) || n < 1 || n >= 11) return;
    RunFoundationItems(kMeshBars[static_cast<int>(n) - 1]);
}
