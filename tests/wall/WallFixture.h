#pragma once
// Wall tests run the real steel service on the in-memory project of
// tests/fixtures/wall and the real macro engine. A test takes a fixture wall
// through the component method's data access and may change its rows and
// parameters before the context reads them.
#include <gtest/gtest.h>
#include <algorithm>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/CBizDataAccess_Com.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CComponentExcute.h"
#include "tavrin/CLogFileContent.h"
#include "wall/CBizContext_JLQ.h"
#include "wall/CJLQBiz.h"

namespace walltest {

typedef std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> Fields;

inline std::string U(const CString& s)
{
    return s.ToUtf8();
}

// A data-set XML of vector parameters ("parmname", "parmvalue").
inline CString VectorXml(std::initializer_list<std::pair<const wchar_t*, const wchar_t*>> rows)
{
    CString xml = L"<DataSet><Field name=\"parmname\" type=\"15\"/><Field name=\"parmvalue\" type=\"15\"/>";
    for (const auto& r : rows)
        xml += CString(L"<Row><Col name=\"parmname\">") + r.first + L"</Col><Col name=\"parmvalue\">" + r.second +
               L"</Col></Row>";
    return xml + L"</DataSet>";
}

class WallFixture : public tavrintest::ProjectFixture
{
protected:
    WallFixture() : ProjectFixture("wall", "tavrin-wall") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The macro log is written only with the calculation-log switch on.
        CLogFileContent::Instance()->SetCalsripValue(L"1");
    }

    // The component method's access to a fixture wall.
    std::unique_ptr<CBizDataAccess_Com> Access(int comId)
    {
        return std::unique_ptr<CBizDataAccess_Com>(new CBizDataAccess_Com(comId, 313));
    }

    // Appends a span row to the access's input rows.
    static void AddSpan(CBizDataAccess* access, Fields fields)
    {
        NDataModelDataSet* input = access->GetInputDataSet();
        const int r = input->InsertRow(0);
        for (const auto& f : fields) input->SetAsString(f.first, r, f.second);
    }

    // Adds a component parameter, with its attached text.
    static void AddParm(CBizDataAccess* access, const wchar_t* name, const wchar_t* value,
                        const CString& attached = CString(), int type = 2)
    {
        CParm* p = access->GetParms()->Add(name, value, CString(), type);
        p->SetInvalidMsg(attached);
    }

    // The rows the entry hands the host when it does not save them.
    static void ShowRowsIn(NDataModelDataSet& rows)
    {
        for (const wchar_t* f : {L"GJLB", L"INDEX0", L"INDEX1", L"INDEX2", L"GS", L"CD", L"errortype", L"ccAmount",
                                 L"cadhandle", L"GJJB", L"ZJ", L"ZZ", L"TH", L"JTGS", L"DJ"})
            rows.AddField(f, 15, 0);
        CComponentExcute::SetShowResult2Dlg(1, &rows);
    }

    // One field of every result row, in row order.
    static std::vector<std::string> Column(NDataModelDataSet* ds, const wchar_t* field)
    {
        std::vector<std::string> out;
        for (int r = 1; ds && r <= ds->GetRowCount(); ++r) out.push_back(U(ds->GetAsString(field, r)));
        return out;
    }
};

} // namespace walltest
