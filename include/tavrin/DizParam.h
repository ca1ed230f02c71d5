#pragma once
// Names and layouts of what the host packs into graphic-method parameters and
// data sets, exported so that host and engine agree on them.
#include "tavrin/TavrinApi.h"
#include "platform/mfc/CString.h"

class NDataModelDataSet;

namespace DizParam {

// Graphic columns.
class TAVRIN_API ZhuParam
{
public:
    ZhuParam& operator=(const ZhuParam&) { return *this; }

    static const CString ZHUTYPE_G;   // "ZHUTYPE_G"
    static const CString ZHULX;       // "ZLX"
    static const CString ZHUESPPARMS; // "ZHUESPPARMS"
    static const CString JCLX;        // "jclx"
    static const CString IsLSQSCJ;    // "IsLSQSCJ_ZLL"
    static const CString BJMWZCD;     // "bjmwzcd"
    static const CString IsExistJc_G; // "IsExistJc_G"
    static const CString STRJCHEIGHT; // "STRJCHEIGHT"

    // "floorId" (integer), "ZLX" (integer)
    static void InitParmsData(NDataModelDataSet* dataSet);
};

// Rebar position rows, one per drawn entity.
class TAVRIN_API GjPosInfoParam
{
public:
    GjPosInfoParam& operator=(const GjPosInfoParam&) { return *this; }

    static const CString GJPOSINFOPARMS; // "GJPOSINFOPARMS"
    static const CString Handle;         // "handle"
    static const CString Positions;      // "Positions"
    static const CString TopAxis;        // "TopAxis"
    static const CString ButtonAxis;     // "ButtonAxis"
    static const CString RightAxis;      // "RightAxis"
    static const CString LeftAxis;       // "LeftAxis"

    // "floorId", "handle", "Positions", "TopAxis", "ButtonAxis", "RightAxis", "LeftAxis"
    static void InitParmsData(NDataModelDataSet* dataSet);
};

// Walls.
class TAVRIN_API QiangParam
{
public:
    QiangParam& operator=(const QiangParam&) { return *this; }

    static const CString ID;
    static const CString GJXX;
    static const CString GJLB;
    static const CString GJGS;
    static const CString ZZZLX;
    static const CString ZZZWD;
    static const CString YZZLX;
    static const CString YZZWD;
    static const CString LENGTH;
    static const CString BW; // "bw"
    static const CString YSRZCD;
    static const CString ZSRZCD;
    static const CString QMJ;
    static const CString C;
    static const CString CG;
    static const CString JCG;
    static const CString BH;
    static const CString SBTYPE;
    static const CString XBTYPE;
    static const CString SXJQJ;
    static const CString JYZJJ;
    static const CString QIANGCD;
    static const CString FJQLENGTH;

    // The host's wall input rows.
    static void InitInputData(NDataModelDataSet* dataSet);
};

// Concealed beams.
class TAVRIN_API AnLiangDataset
{
public:
    AnLiangDataset& operator=(const AnLiangDataset&) { return *this; }

    static const CString Ln;
    static const CString zzk;
    static const CString yzk;
    static const CString zdType;
    static const CString ydType;
    static const CString kjLn; // "KJLn"

    // The host's concealed-beam input rows.
    static void InitInputData(NDataModelDataSet* dataSet);
};

} // namespace DizParam
