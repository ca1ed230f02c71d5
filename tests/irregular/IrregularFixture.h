#pragma once
// Irregular slab and raft tests run the real steel service on the in-memory
// project of tests/fixtures/irregular and the real macro engine. A test takes
// a fixture component through the data access of either method and gives it
// rows and parameters before the context reads them.
#include <gtest/gtest.h>
#include <cstdio>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/CBizDataAccess_Com.h"
#include "frame/CBizDataAccess_Graph.h"
#include "irregular/CBizContext_PF_YIXING.h"
#include "platform/base/CParms.h"
#include "platform/table/NDataModelDataSet.h"
#include "support/ProjectFixture.h"
#include "tavrin/CLogFileContent.h"

namespace irregulartest {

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

class IrregularFixture : public tavrintest::ProjectFixture
{
protected:
    IrregularFixture() : ProjectFixture("irregular", "tavrin-irregular") {}

    void SetUp() override
    {
        ProjectFixture::SetUp();
        // The macro log is written only with the calculation-log switch on.
        CLogFileContent::Instance()->SetCalsripValue(L"1");
    }

    // The component method's access to a fixture component.
    static std::unique_ptr<CBizDataAccess> Component(int comId, int comType = 413)
    {
        return std::unique_ptr<CBizDataAccess>(new CBizDataAccess_Com(comId, comType));
    }

    // The graphic method's access: the host's rows (text fields of the
    // irregular layout) and its parameter list.
    static std::unique_ptr<CBizDataAccess> Graphic(int comId, int floorId, const CParms& host = CParms())
    {
        NDataModelDataSet* input = new NDataModelDataSet;
        for (const wchar_t* f : {L"gjxx", L"gjlb", L"fbfw", L"zzlx", L"yzlx", L"zzk1", L"zzk2", L"bzjc", L"bh",
                                 L"bh2", L"gs", L"index", L"wzsm", L"dbgzbh", L"dbgzbh2", L"srcd1", L"srcd2", L"gc1",
                                 L"gc2", L"pd1", L"pd2", L"xlbh1", L"xlbh2"})
            input->AddField(f, 15, 0);
        CalHeaderInfo_ header;
        header.ComID = comId;
        header.FloorID = floorId;
        header.Handles = L"A1";
        return std::unique_ptr<CBizDataAccess>(new CBizDataAccess_Graph(header, input, host));
    }

    // Appends an input row.
    static void AddRow(CBizDataAccess* access, Fields fields)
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

    // A context attached to the access and initialised.
    static std::unique_ptr<CBizContext_PF_YIXING> Context(CBizDataAccess* access)
    {
        std::unique_ptr<CBizContext_PF_YIXING> c(new CBizContext_PF_YIXING);
        c->Attach(access);
        c->Init();
        return c;
    }

    // One field of every result row, in row order.
    static std::vector<std::string> Column(NDataModelDataSet* ds, const wchar_t* field)
    {
        std::vector<std::string> out;
        for (int r = 1; ds && r <= ds->GetRowCount(); ++r) out.push_back(U(ds->GetAsString(field, r)));
        return out;
    }

    void ClearMacroLog() const { std::remove((m_sysData->str() + "/macrolist.log").c_str()); }

    // The script keys the runs asked for, from the macro log ("folder\key").
    std::vector<std::string> Keys() const
    {
        std::vector<std::string> keys;
        for (const std::string& line : MacroLines()) keys.push_back(line.substr(0, line.find(':')));
        return keys;
    }

    // The "\macrolist.log" lines, in order.
    std::vector<std::string> MacroLines() const
    {
        std::vector<std::string> lines;
        if (!LogExists("macrolist.log")) return lines;
        const std::string text = ReadLog("macrolist.log");
        size_t at = 0;
        while (at < text.size()) {
            size_t end = text.find("\r\n", at);
            if (end == std::string::npos) end = text.size();
            if (end > at) lines.push_back(text.substr(at, end - at));
            at = end + 2;
        }
        return lines;
    }
};

} // namespace irregulartest
