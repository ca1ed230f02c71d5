#include "tavrin/DizParam.h"
#include "platform/table/NDataModelDataSet.h"

namespace {
// The layouts' own copy of the floor field name (not exported).
const CString kFloorId = L"floorId";

enum { kInteger = 3, kReal = 6, kText = 15 };
} // namespace

namespace DizParam {

const CString ZhuParam::ZHUTYPE_G = L"ZHUTYPE_G";
const CString ZhuParam::ZHULX = L"ZLX";
const CString ZhuParam::ZHUESPPARMS = L"ZHUESPPARMS";
const CString ZhuParam::JCLX = L"jclx";
const CString ZhuParam::IsLSQSCJ = L"IsLSQSCJ_ZLL";
const CString ZhuParam::BJMWZCD = L"bjmwzcd";
const CString ZhuParam::IsExistJc_G = L"IsExistJc_G";
const CString ZhuParam::STRJCHEIGHT = L"STRJCHEIGHT";

const CString GjPosInfoParam::GJPOSINFOPARMS = L"GJPOSINFOPARMS";
const CString GjPosInfoParam::Handle = L"handle";
const CString GjPosInfoParam::Positions = L"Positions";
const CString GjPosInfoParam::TopAxis = L"TopAxis";
const CString GjPosInfoParam::ButtonAxis = L"ButtonAxis";
const CString GjPosInfoParam::RightAxis = L"RightAxis";
const CString GjPosInfoParam::LeftAxis = L"LeftAxis";

const CString QiangParam::ID = L"ID";
const CString QiangParam::GJXX = L"GJXX";
const CString QiangParam::GJLB = L"GJLB";
const CString QiangParam::GJGS = L"GJGS";
const CString QiangParam::ZZZLX = L"ZZZLX";
const CString QiangParam::ZZZWD = L"ZZZWD";
const CString QiangParam::YZZLX = L"YZZLX";
const CString QiangParam::YZZWD = L"YZZWD";
const CString QiangParam::LENGTH = L"LENGTH";
const CString QiangParam::BW = L"bw";
const CString QiangParam::YSRZCD = L"YSRZCD";
const CString QiangParam::ZSRZCD = L"ZSRZCD";
const CString QiangParam::QMJ = L"QMJ";
const CString QiangParam::C = L"C";
const CString QiangParam::CG = L"CG";
const CString QiangParam::JCG = L"JCG";
const CString QiangParam::BH = L"BH";
const CString QiangParam::SBTYPE = L"SBTYPE";
const CString QiangParam::XBTYPE = L"XBTYPE";
const CString QiangParam::SXJQJ = L"SXJQJ";
const CString QiangParam::JYZJJ = L"JYZJJ";
const CString QiangParam::QIANGCD = L"QIANGCD";
const CString QiangParam::FJQLENGTH = L"FJQLENGTH";

const CString AnLiangDataset::Ln = L"Ln";
const CString AnLiangDataset::zzk = L"zzk";
const CString AnLiangDataset::yzk = L"yzk";
const CString AnLiangDataset::zdType = L"zdType";
const CString AnLiangDataset::ydType = L"ydType";
const CString AnLiangDataset::kjLn = L"KJLn";

void ZhuParam::InitParmsData(NDataModelDataSet* dataSet)
{
    if (!dataSet) return;
    dataSet->AddField(kFloorId, kInteger, 0);
    dataSet->AddField(ZHULX, kInteger, 0);
}

void GjPosInfoParam::InitParmsData(NDataModelDataSet* dataSet)
{
    if (!dataSet) return;
    dataSet->AddField(kFloorId, kInteger, 0);
    dataSet->AddField(Handle, kText, 0);
    dataSet->AddField(Positions, kText, 0);
    dataSet->AddField(TopAxis, kInteger, 0);
    dataSet->AddField(ButtonAxis, kInteger, 0);
    dataSet->AddField(RightAxis, kInteger, 0);
    dataSet->AddField(LeftAxis, kInteger, 0);
}

void QiangParam::InitInputData(NDataModelDataSet* dataSet)
{
    if (!dataSet) return;
    dataSet->AddField(ID, kInteger, 0);
    dataSet->AddField(GJXX, kText, 0);
    dataSet->AddField(GJLB, kInteger, 0);
    dataSet->AddField(GJGS, kInteger, 0);
    dataSet->AddField(ZZZLX, kInteger, 0);
    dataSet->AddField(ZZZWD, kReal, 0);
    dataSet->AddField(YZZLX, kInteger, 0);
    dataSet->AddField(YZZWD, kReal, 0);
    dataSet->AddField(LENGTH, kReal, 0);
    dataSet->AddField(YSRZCD, kReal, 0);
    dataSet->AddField(ZSRZCD, kReal, 0);
    dataSet->AddField(BH, kReal, 0);
    dataSet->AddField(FJQLENGTH, kReal, 0);
}

void AnLiangDataset::InitInputData(NDataModelDataSet* dataSet)
{
    if (!dataSet) return;
    dataSet->AddField(Ln, kReal, 0);
    dataSet->AddField(zzk, kReal, 0);
    dataSet->AddField(yzk, kReal, 0);
    dataSet->AddField(zdType, kInteger, 0);
    dataSet->AddField(ydType, kInteger, 0);
    dataSet->AddField(kjLn, kText, 0);
}

} // namespace DizParam
