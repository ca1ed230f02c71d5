// Names and layouts the host and the engine share.
#include <gtest/gtest.h>

#include "platform/table/NDataModelDataSet.h"
#include "tavrin/DizParam.h"

namespace {

std::vector<std::pair<std::string, int>> Layout(const NDataModelDataSet& ds)
{
    std::vector<std::pair<std::string, int>> fields;
    for (int c = 0; c < ds.GetFieldCount(); ++c) fields.push_back({ds.GetFieldName(c).ToUtf8(), ds.GetFieldType(c)});
    return fields;
}

} // namespace

TEST(DizParam, Layouts)
{
    typedef std::vector<std::pair<std::string, int>> Fields;
    NDataModelDataSet zhu, pos, qiang, anliang;
    DizParam::ZhuParam::InitParmsData(&zhu);
    DizParam::GjPosInfoParam::InitParmsData(&pos);
    DizParam::QiangParam::InitInputData(&qiang);
    DizParam::AnLiangDataset::InitInputData(&anliang);
    EXPECT_EQ((Fields{{"floorId", 3}, {"ZLX", 3}}), Layout(zhu));
    EXPECT_EQ((Fields{{"floorId", 3}, {"handle", 15}, {"Positions", 15}, {"TopAxis", 3}, {"ButtonAxis", 3},
                      {"RightAxis", 3}, {"LeftAxis", 3}}),
              Layout(pos));
    EXPECT_EQ((Fields{{"ID", 3}, {"GJXX", 15}, {"GJLB", 3}, {"GJGS", 3}, {"ZZZLX", 3}, {"ZZZWD", 6}, {"YZZLX", 3},
                      {"YZZWD", 6}, {"LENGTH", 6}, {"YSRZCD", 6}, {"ZSRZCD", 6}, {"BH", 6}, {"FJQLENGTH", 6}}),
              Layout(qiang));
    EXPECT_EQ((Fields{{"Ln", 6}, {"zzk", 6}, {"yzk", 6}, {"zdType", 3}, {"ydType", 3}, {"KJLn", 15}}), Layout(anliang));
}

TEST(DizParam, NamesThatDifferFromTheConstants)
{
    EXPECT_EQ(CString(L"ZLX"), DizParam::ZhuParam::ZHULX);
    EXPECT_EQ(CString(L"IsLSQSCJ_ZLL"), DizParam::ZhuParam::IsLSQSCJ);
    EXPECT_EQ(CString(L"jclx"), DizParam::ZhuParam::JCLX);
    EXPECT_EQ(CString(L"bw"), DizParam::QiangParam::BW);
    EXPECT_EQ(CString(L"handle"), DizParam::GjPosInfoParam::Handle);
    EXPECT_EQ(CString(L"KJLn"), DizParam::AnLiangDataset::kjLn);
}
