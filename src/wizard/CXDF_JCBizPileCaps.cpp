// Pile caps (531 to 535) and standard pile caps (536, 538) of the foundation
// handler: each flow derives what its rules read, then walks its item rows.
#include <cwchar>
#include <memory>

#include "frame/CBizDataAccess.h"
#include "platform/base/qvcommon.h"
#include "platform/steel/CManageVectorGraph.h"
#include "platform/table/NDataModelDataSet.h"
#include "wizard/CXDF_JCBiz.h"
#include "platform/mfc/NumberText.h"

namespace {

using tavrin::ItemForm;
using tavrin::ItemRow;
using tavrin::kSpaced;
using tavrin::RunForm;

constexpr RunForm kPlain = RunForm::Plain;
constexpr RunForm kPerPart = RunForm::PerPlusPart;
constexpr int kAlways = CXDF_JCBiz::kAlways;
constexpr int kComponent = CXDF_JCBiz::kComponentMethod;
constexpr int kGraphic = CXDF_JCBiz::kGraphicMethod;
constexpr int kAutoCJ = CXDF_JCBiz::kGraphicAutoCJ;
constexpr int kManualCJ = CXDF_JCBiz::kGraphicManualCJ;

// Rectangular pile cap (531): the meshes, top and bottom bars, waist bars, the
// stirrups, ties only with waist bars, the bottom and ring bars, and the
// support bars by method (component: the largest mesh bar and its count rule;
// graphic: by the arrangement CJGFJS).
const ItemRow kRectPileCapItems[] = {
    {L"xpj", L"X方向配筋", L"承台\\矩形承台\\X方向配筋.js", kSpaced, kPerPart, kAlways},
    {L"ypj", L"Y方向配筋", L"承台\\矩形承台\\Y方向配筋.js", kSpaced, kPerPart, kAlways},
    {L"zpj", L"Z方向配筋", L"承台\\矩形承台\\Z方向配筋.js", kSpaced, kPerPart, kAlways},
    {L"scxj", L"上部垂直分布筋", L"承台\\矩形承台\\上部垂直分布筋2.js", kSpaced, kPerPart, kAlways},
    {L"scxj", L"上部垂直分布筋", L"承台\\矩形承台\\上部垂直分布筋.js", kSpaced, kPerPart, kAlways},
    {L"sspj", L"上部水平分布筋", L"承台\\矩形承台\\上部水平分布筋2.js", kSpaced, kPerPart, kAlways},
    {L"sspj", L"上部水平分布筋", L"承台\\矩形承台\\上部水平分布筋.js", kSpaced, kPerPart, kAlways},
    {L"xczj", L"下部垂直分布筋", L"承台\\矩形承台\\下部垂直分布筋2.js", kSpaced, kPerPart, kAlways},
    {L"xczj", L"下部垂直分布筋", L"承台\\矩形承台\\下部垂直分布筋.js", kSpaced, kPerPart, kAlways},
    {L"xspj", L"下部水平分布筋", L"承台\\矩形承台\\下部水平分布筋2.js", kSpaced, kPerPart, kAlways},
    {L"xspj", L"下部水平分布筋", L"承台\\矩形承台\\下部水平分布筋.js", kSpaced, kPerPart, kAlways},
    {L"zspj", L"中部水平分布筋", L"承台\\矩形承台\\中部水平分布筋.js", kSpaced, kPerPart, kAlways},
    {L"sbj", L"上部筋", L"承台\\矩形承台\\上部筋.js", ItemForm(1), kPerPart, kAlways},
    {L"xbj", L"下部筋", L"承台\\矩形承台\\下部筋.js", ItemForm(1), kPerPart, kAlways},
    {L"yj", L"腰筋", L"承台\\矩形承台\\腰筋.js", ItemForm(1), kPerPart, kAlways},
    {CXDF_JCBiz::kStirrupStep, L"", L"", ItemForm(0), kPlain, kAlways},
    {L"lj", L"拉筋", L"承台\\矩形承台\\拉筋.js", ItemForm(1), kPerPart, CXDF_JCBiz::kWaistBarsGiven},
    {L"hdj", L"横向底筋", L"承台\\矩形承台\\横向底筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"hdj", L"横向底筋", L"承台\\矩形承台\\横向底筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"zdj", L"纵向底筋", L"承台\\矩形承台\\纵向底筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"zdj", L"纵向底筋", L"承台\\矩形承台\\纵向底筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"cbhj", L"侧面环形箍筋", L"承台\\矩形承台\\侧面环筋.js", ItemForm(1), kPerPart, kAlways},
    {CXDF_JCBiz::kSupportBarCode, L"撑筋", L"承台\\矩形承台\\撑筋.js", ItemForm(1), kPlain, kComponent},
    {L"CJ", L"撑筋", L"承台\\矩形承台\\撑筋根数.js", ItemForm(7), kPlain, kComponent},
    {L"CJ", L"撑筋", L"承台\\矩形承台\\撑筋.js", ItemForm(1), kPlain, kAutoCJ},
    {L"CJ", L"撑筋", L"承台\\矩形承台\\撑筋根数.js", ItemForm(7), kPlain, kManualCJ},
};

// Three-pile cap (532): the component method's bottom connecting and
// distribution bars, the graphic method's load-bearing bars and support bars.
// Step 20's script is written with full-width brackets, steps 7 and 14 with ASCII ones.
constexpr RunForm kEach = CXDF_JCBiz::kEachPlusPart;
const ItemRow kThreePileCapItems[] = {
    {L"dlj1", L"1底桩间连接筋", L"承台\\三桩承台\\底桩间连接筋1.js", ItemForm(1), kPerPart, kComponent},
    {L"dlj1", L"1底桩间连接筋", L"承台\\三桩承台\\底桩间连接筋1(斜角).js", ItemForm(1), kPerPart, kComponent},
    {L"dlj2", L"2底桩间连接筋", L"承台\\三桩承台\\底桩间连接筋2.js", ItemForm(1), kPerPart, kComponent},
    {L"dlj2", L"2底桩间连接筋", L"承台\\三桩承台\\底桩间连接筋2(斜角).js", ItemForm(1), kPerPart, kComponent},
    {L"dlj3", L"3底桩间连接筋", L"承台\\三桩承台\\底桩间连接筋3.js", ItemForm(1), kPerPart, kComponent},
    {L"dlj3", L"3底桩间连接筋", L"承台\\三桩承台\\底桩间连接筋3(斜角).js", ItemForm(1), kPerPart, kComponent},
    {L"lj1", L"桩间连接筋", L"承台\\三桩承台\\桩间连接筋1(正三角).js", ItemForm(1), kPerPart, kAlways},
    {L"ljj1", L"1桩间连接筋", L"承台\\三桩承台\\桩间连接筋1.js", ItemForm(1), kEach, kAlways},
    {L"ljj1", L"1桩间连接筋", L"承台\\三桩承台\\桩间连接筋1(斜角).js", ItemForm(1), kEach, kAlways},
    {L"ljj2", L"2桩间连接筋", L"承台\\三桩承台\\桩间连接筋2.js", ItemForm(1), kEach, kAlways},
    {L"ljj2", L"2桩间连接筋", L"承台\\三桩承台\\桩间连接筋2(斜角).js", ItemForm(1), kEach, kAlways},
    {L"ljj3", L"3桩间连接筋", L"承台\\三桩承台\\桩间连接筋3.js", ItemForm(1), kEach, kAlways},
    {L"ljj3", L"3桩间连接筋", L"承台\\三桩承台\\桩间连接筋3(斜角).js", ItemForm(1), kEach, kAlways},
    {L"fbj", L"横向分布筋", L"承台\\三桩承台\\横向分布筋(正三角).js", ItemForm(1), kPerPart, kAlways},
    {L"hxslj", L"横向受力筋", L"承台\\三桩承台\\横向分布筋2.js", ItemForm(1), kPerPart, kGraphic},
    {L"hxslj", L"横向受力筋", L"承台\\三桩承台\\横向分布筋.js", ItemForm(1), kPerPart, kGraphic},
    {L"hj", L"横向分布筋", L"承台\\三桩承台\\横向分布筋2.js", ItemForm(1), kPerPart, kComponent},
    {L"hj", L"横向分布筋", L"承台\\三桩承台\\横向分布筋.js", ItemForm(1), kPerPart, kComponent},
    {L"cj", L"纵向分布筋", L"承台\\三桩承台\\纵向分布筋.js", ItemForm(1), kPerPart, kComponent},
    {L"fbj", L"纵向分布筋", L"承台\\三桩承台\\纵向分布筋（正三角）.js", ItemForm(1), kPerPart, kAlways},
    {L"sxslj", L"纵向受力筋", L"承台\\三桩承台\\纵向分布筋2.js", ItemForm(1), kPerPart, kGraphic},
    {L"sxslj", L"纵向受力筋", L"承台\\三桩承台\\纵向分布筋.js", ItemForm(1), kPerPart, kGraphic},
    {L"CJ", L"撑筋", L"承台\\三桩承台\\撑筋.js", ItemForm(1), kPlain, kAutoCJ},
    {L"CJ", L"撑筋", L"承台\\三桩承台\\撑筋根数.js", ItemForm(7), kPlain, kManualCJ},
    {L"cj", L"纵向分布筋", L"承台\\三桩承台\\纵向分布筋2.js", ItemForm(1), kPerPart, kComponent},
};

// Five-pile cap (533): each connecting bar's rule reads its bar count as `ps`.
const ItemRow kFivePileCapConnectingBars[] = {
    {L"LJ1", L"桩间连筋1", L"承台\\五桩承台\\桩间连筋1.js", ItemForm(1), kPlain, kAlways},
    {L"LJ2", L"桩间连筋2", L"承台\\五桩承台\\桩间连筋2.js", ItemForm(1), kPlain, kAlways},
    {L"LJ", L"桩间连筋", L"承台\\五桩承台\\桩间连筋.js", ItemForm(1), kPlain, kAlways},
};
const ItemRow kFivePileCapDistributionBars[] = {
    {L"HFBJ", L"横向分布筋", L"承台\\五桩承台\\横向分布筋1.js", ItemForm(1), kPlain, kAlways},
    {L"HFBJ", L"横向分布筋", L"承台\\五桩承台\\横向分布筋2.js", ItemForm(1), kPlain, kAlways},
    {L"HFBJ", L"横向分布筋", L"承台\\五桩承台\\横向分布筋.js", ItemForm(1), kPlain, kAlways},
    {L"ZFBJ", L"纵向分布筋", L"承台\\五桩承台\\纵向分布筋1.js", ItemForm(1), kPlain, kAlways},
    {L"ZFBJ", L"纵向分布筋", L"承台\\五桩承台\\纵向分布筋2.js", ItemForm(1), kPlain, kAlways},
    {L"ZFBJ", L"纵向分布筋", L"承台\\五桩承台\\纵向分布筋.js", ItemForm(1), kPlain, kAlways},
};

// Hexagonal and octagonal pile caps (534, 535): one list of script names in
// the cap's own folder; support bars by method as the rectangular cap's.
const ItemRow kPolygonPileCapItems[] = {
    {L"hfbjlow", L"底部横向分布筋", L"底部横向分布筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"hfbjlow", L"底部横向分布筋", L"底部横向分布筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"zfbjlow", L"底部纵向分布筋", L"底部纵向分布筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"zfbjlow", L"底部纵向分布筋", L"底部纵向分布筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"hfbjhigh", L"顶部横向分布筋", L"顶部横向分布筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"hfbjhigh", L"顶部横向分布筋", L"顶部横向分布筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"zfbjhigh", L"顶部纵向分布筋", L"顶部纵向分布筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"zfbjhigh", L"顶部纵向分布筋", L"顶部纵向分布筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"hfbj", L"横向分布筋", L"横向分布筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"hfbj", L"横向分布筋", L"横向分布筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"zfbj", L"纵向分布筋", L"纵向分布筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"zfbj", L"纵向分布筋", L"纵向分布筋2.js", ItemForm(1), kPerPart, kAlways},
    {L"cmj", L"侧面分布筋", L"侧面分布筋1.js", ItemForm(1), kPerPart, kAlways},
    {L"cmj", L"侧面分布筋", L"侧面分布筋2.js", ItemForm(1), kPerPart, kAlways},
    {CXDF_JCBiz::kSupportBarCode, L"撑筋", L"撑筋1.js", ItemForm(1), kPlain, kComponent},
    {CXDF_JCBiz::kSupportBarCode, L"撑筋", L"撑筋2.js", ItemForm(1), kPlain, kComponent},
    {L"CJ", L"撑筋", L"撑筋根数1.js", ItemForm(7), kPlain, kComponent},
    {L"CJ", L"撑筋", L"撑筋根数2.js", ItemForm(7), kPlain, kComponent},
    {L"CJ", L"撑筋", L"撑筋1.js", ItemForm(1), kPlain, kAutoCJ},
    {L"CJ", L"撑筋", L"撑筋2.js", ItemForm(1), kPlain, kAutoCJ},
    {L"CJ", L"撑筋", L"撑筋根数1.js", ItemForm(7), kPlain, kManualCJ},
    {L"CJ", L"撑筋", L"撑筋根数2.js", ItemForm(7), kPlain, kManualCJ},
};

// Standard pile caps of the first range ("承台\标准承台\"): the drawing's
// numbered bars, its stirrups (bar 4) among them.
const ItemRow kStdCapItemsJZ[] = {
    {L"gj1", L"1号钢筋", L"1#箍筋.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#箍筋.js", ItemForm(1)},
    {L"chj", L"侧面环筋", L"3#箍筋.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋2.js", ItemForm(1)},
    {L"gj3", L"3号钢筋", L"3#钢筋2.js", ItemForm(1)},
    {CXDF_JCBiz::kStirrupStep, L"", L"", ItemForm(0)},
    {L"gj1", L"1号钢筋", L"1#钢筋3.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋3(横向).js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋3(纵向).js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋4.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋4.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋5-1.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋5-1.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋5-2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋5-2.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋6.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋6.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋7-1.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋7-1.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋7-2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋7-2.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋8-1.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋8-1.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋8-2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋8-2.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋9.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋9.js", ItemForm(1)},
};

// Standard pile caps of the second range ("承台\标准承台(苏)\"): round and square piles.
const ItemRow kStdCapItemsJS[] = {
    {L"gj1", L"1号钢筋", L"1#箍筋.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#箍筋.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋2.js", ItemForm(1)},
    {L"gj1", L"1号钢筋1", L"1#钢筋3-1(圆桩)1.js", ItemForm(1)},
    {L"gj1", L"1号钢筋2", L"1#钢筋3-1(圆桩)2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2,3#钢筋3-1(圆桩).js", ItemForm(1)},
    {L"gj3", L"3号钢筋", L"2,3#钢筋3-1(圆桩).js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋3-2(方桩,圆桩).js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2,3#钢筋3-2(方桩,圆桩).js", ItemForm(1)},
    {L"gj3", L"3号钢筋", L"2,3#钢筋3-2(方桩,圆桩).js", ItemForm(1)},
    {L"gj1", L"1号钢筋1", L"1#钢筋3-1(方桩)1.js", ItemForm(1)},
    {L"gj1", L"1号钢筋2", L"1#钢筋3-1(方桩)2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2,3#钢筋3-1(方桩).js", ItemForm(1)},
    {L"gj3", L"3号钢筋", L"2,3#钢筋3-1(方桩).js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋4,5,6,8,9.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋4,5,6,8,9.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋7-1.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋7-1.js", ItemForm(1)},
    {L"gj1", L"1号钢筋", L"1#钢筋7-2.js", ItemForm(1)},
    {L"gj2", L"2号钢筋", L"2#钢筋7-2.js", ItemForm(1)},
};

// A regional table's row field as a working parameter; field nullptr adds an
// empty value.
struct RowField
{
    const wchar_t* field;
    const wchar_t* name;
    const wchar_t* caption;
    int type;
};

const RowField kRowFieldsJZ[] = {
    {L"ctbh", L"ctbh", L"承台编号", 1}, {L"zdbbc", L"zdbbc", L"柱短边边长", 2}, {L"zjj", L"S", L"桩间距", 2},
    {L"bp", L"bp", L"", 2},             {L"l1", L"L1", L"", 2},                   {L"l2", L"L2", L"", 2},
    {L"h1", L"H", L"", 2},              {L"h2", L"h", L"", 2},                    {nullptr, L"B", L"", 2},
    {L"gj1", L"gj1", L"1#钢筋", 1},     {L"gj2", L"gj2", L"2#钢筋", 1},           {L"gj3", L"gj3", L"3#钢筋", 1},
    {L"gj4", L"gj4", L"4#钢筋", 1},
};

const RowField kRowFieldsJS[] = {
    {L"dzfl", L"dzfl", L"", 2}, {L"fzbc", L"fzbc", L"", 2}, {L"zxfzbc", L"zxfzbc", L"", 2}, {L"A", L"A", L"", 2},
    {L"A1", L"A1", L"", 2},     {L"A2", L"A2", L"", 2},     {L"B", L"B", L"", 2},           {L"C", L"C", L"", 2},
    {L"C1", L"C1", L"", 2},     {L"C2", L"C2", L"", 2},     {L"H", L"H", L"", 2},           {L"H1", L"H1", L"", 2},
    {L"H2", L"H2", L"", 2},     {L"gj1", L"gj1", L"", 1},   {L"gj2", L"gj2", L"", 1},       {L"gj3", L"gj3", L"", 1},
};

// The pile spacing may be written "1200(1000)": the rules take the first figure.
CString PileSpacing(const CString& text)
{
    if (text.IsEmpty() || text == L"0") return text;
    const int paren = text.Find(L'(');
    return paren >= 0 ? text.Left(paren) : text;
}

// Adds the fields of the row XML's only row; nothing when it loads no row or several.
void AddRowFields(CParms& parms, NDataModelDataSet* table, const CString& rowXml, const RowField* fields, size_t count)
{
    if (!table || !table->LoadDataSetXMLBuf(rowXml, 0) || table->GetRowCount() != 1) return;
    for (size_t i = 0; i < count; ++i) {
        const RowField& f = fields[i];
        CString value = f.field ? table->GetAsString(f.field, 1) : CString();
        if (f.field && std::wcscmp(f.field, L"zjj") == 0) value = PileSpacing(value);
        parms.Add(f.name, value, f.caption, f.type);
    }
}

void SetTypeIfPresent(CParms& parms, const wchar_t* name, int type)
{
    if (CParm* p = parms.GetParm(name)) p->SetType(type);
}

// The two drawing-number ranges of the standard pile caps.
struct StdCapRange
{
    int lowest;
    int highest;
    void (CXDF_JCBiz::*fill)(const CString& rowXml);
    int (CXDF_JCBiz::*items)();
};

const StdCapRange kStdCapRanges[] = {
    {53601, 53632, &CXDF_JCBiz::FillStdCapParms_JZ, &CXDF_JCBiz::CalcStdCapItems_JZ},
    {53651, 53665, &CXDF_JCBiz::FillStdCapParms_JS, &CXDF_JCBiz::CalcStdCapItems_JS},
};

} // namespace

void CXDF_JCBiz::PrepareRectPileCapParms()
{
    // The rules size their bends and covers by the distribution bars' diameters.
    m_parms.Add(L"ds", GetRebarSpecValue(L"sspj", L"d"), L"上部水平分布筋直径", 2);
    m_parms.Add(L"dx", GetRebarSpecValue(L"xspj", L"d"), L"下部水平分布筋直径", 2);
    m_parms.Add(L"dsz", GetRebarSpecValue(L"scxj", L"d"), L"上部垂直分布筋直径", 2);
    m_parms.Add(L"dxz", GetRebarSpecValue(L"xczj", L"d"), L"下部垂直分布筋", 2);
    ExpandManualSupportBarParms();
    CString rows = GetRebarSpecValue(L"yj", L"GJSL");
    if (rows.IsEmpty()) rows = L"1";
    m_parms.Add(L"ps", rows, L"排数", 2);
    int big = 0;
    const int top = GetRebarDiameter(L"sbj");
    if (top >= 0) big = top;
    const int bottom = GetRebarDiameter(L"xbj");
    if (bottom >= big) big = bottom;
    m_parms.Add(L"D", big, L"箍筋计算用大D", 2);
}

int CXDF_JCBiz::CalcRectPileCap()
{
    PrepareRectPileCapParms();
    const CString supportBar =
        ConditionHolds(kComponentMethod) ? GetRectCapSupportBarCode(m_pComParms) : CString();
    return RunFoundationItems(kRectPileCapItems, nullptr, supportBar, &CXDF_JCBiz::RunPileCapStirrups);
}

int CXDF_JCBiz::CalcThreePileCap()
{
    return RunFoundationItems(kThreePileCapItems);
}

void CXDF_JCBiz::AddRowCountParm()
{
    m_parms.Add(L"ps", 0, L"排数", 2);
}

int CXDF_JCBiz::CalcFivePileCap()
{
    AddRowCountParm();
    for (const ItemRow& bar : kFivePileCapConnectingBars) {
        m_parms.SetValue(L"ps", GetRebarSpecValue(bar.code, L"GJSL"));
        RunFoundationItems(&bar, 1);
    }
    return RunFoundationItems(kFivePileCapDistributionBars);
}

int CXDF_JCBiz::CalcPolygonPileCap(const wchar_t* folder)
{
    ExpandManualSupportBarParms();
    const CString supportBar =
        ConditionHolds(kComponentMethod) ? GetPolygonCapSupportBarCode(m_pComParms) : CString();
    return RunFoundationItems(kPolygonPileCapItems, folder, supportBar);
}

int CXDF_JCBiz::CalcHexPileCap()
{
    return CalcPolygonPileCap(L"承台\\六边承台\\");
}

int CXDF_JCBiz::CalcOctPileCap()
{
    return CalcPolygonPileCap(L"承台\\八边承台\\");
}

int CXDF_JCBiz::CalcStdPileCap()
{
    SetTypeIfPresent(m_parms, L"TJMC", 1);
    SetTypeIfPresent(m_parms, L"CTBH", 1);
    CParm* source = m_parms.GetParm(L"XZ");
    CString number;
    if (source) {
        number = source->GetParmValue();
    } else if ((source = m_parms.GetParm(L"VectorID_Gj")) != nullptr) {
        const int vectorId = numbertext::Integer(source->GetParmValue().GetString(), L"VectorID_Gj");
        number.Format(L"%d", CManageVectorGraph::Instance()->GetCtVectorID(vectorId));
    } else {
        // Without a drawing number there is no cap to look up. Like every
        // input error, the line is written whatever the log switch says.
        const CString who = m_pDataAccess ? m_pDataAccess->Describe() : CString();
        qvcommon::AppendFileContent(L"error_analyse.log", L"\r\n标准承台没有图形编号（XZ、VectorID_Gj均无），未计算：" + who);
        return 1;
    }
    const CString rowXml = source->GetInvalidMsg();
    source->SetType(1);
    m_parms.Add(L"CTLX", number, L"图形编号", 2);
    const int n = numbertext::Integer(number.GetString(), source->GetParmName());
    for (const StdCapRange& range : kStdCapRanges) {
        if (n < range.lowest || n > range.highest) continue;
        if (ConditionHolds(kGraphicMethod)) {
            // The drawn cap's own values stand in for the table's row.
            if (m_pDataAccess) m_pDataAccess->GetVectorParms(m_parms, 0);
            SetTypeIfPresent(m_parms, L"JCTQD", 1);
            SetTypeIfPresent(m_parms, L"DCTQD", 1);
        } else {
            (this->*range.fill)(rowXml);
        }
        return (this->*range.items)();
    }
    return 1;
}

void CXDF_JCBiz::FillStdCapParms_JZ(const CString& rowXml)
{
    std::unique_ptr<NDataModelDataSet> table(CBizDataAccess::GetEmptyDataSet_BZCT_JZ());
    AddRowFields(m_parms, table.get(), rowXml, kRowFieldsJZ, sizeof kRowFieldsJZ / sizeof kRowFieldsJZ[0]);
    SetTypeIfPresent(m_parms, L"chj", 1);
}

void CXDF_JCBiz::FillStdCapParms_JS(const CString& rowXml)
{
    std::unique_ptr<NDataModelDataSet> table(CBizDataAccess::GetEmptyDataSet_BZCT_JS());
    AddRowFields(m_parms, table.get(), rowXml, kRowFieldsJS, sizeof kRowFieldsJS / sizeof kRowFieldsJS[0]);
}

int CXDF_JCBiz::CalcStdCapItems_JZ()
{
    return RunFoundationItems(kStdCapItemsJZ, L"承台\\标准承台\\", CString(), &CXDF_JCBiz::RunStdCapStirrups);
}

int CXDF_JCBiz::CalcStdCapItems_JS()
{
    return RunFoundationItems(kStdCapItemsJS, L"承台\\标准承台(苏)\\");
}
