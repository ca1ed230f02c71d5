#pragma once
// The 30-storey project and column request the column benchmarks share: the
// floors, bar weights, lap forms and one rule script in an in-memory project,
// and a data access of a frame column over a foundation layer.
#include <memory>
#include <string>

#include "column/CBizContext_PF_ZHU.h"
#include "frame/CBizDataAccess.h"
#include "platform/base/CParms.h"
#include "platform/steel/CAccessMacrosTable.h"
#include "platform/steel/CProjectDatabase.h"
#include "platform/table/NDataModelDataSet.h"

namespace columnbench {

const int kFloors = 30;
const wchar_t* const kScript = L"柱\\测试\\纵筋.js";
const wchar_t* const kScriptText =
    L"// Straight bars of one floor: the count given, one storey's clear height long.\n"
    L"JB = \"C\"; d = 25; GJSL = count; cd = Hn; gjth = 1;\n"
    L"GJ_weight = GJSL * cd / 1000 * GJBZ;\n"
    L"expression = \"Hn\"; DJ = \"0\";\n";

// A 30-storey project: its floors, bar weights, lap forms and the one rule script.
inline bool OpenProject()
{
    static bool opened = false;
    if (opened) return true;
    CProjectDatabase* db = CProjectDatabase::Instance();
    if (!db->OpenMemory()) return false;
    CString sql = L"INSERT INTO floor (id, lcmc, seq, bg, cg) VALUES (100, '0', 0, -1.5, 1.5)";
    for (int f = 1; f <= kFloors; ++f) {
        CString row;
        row.Format(L", (%d, '%d', %d, %d.0, 3.0)", 100 + f, f, f, 3 * (f - 1));
        sql += row;
    }
    db->Exec(sql);
    db->Exec(L"INSERT INTO specific_gravity (jb, d, weight) VALUES ('C', 25, 3.85)");
    db->Exec(L"INSERT INTO steel_diagram (id, name, formula, is_gj) VALUES (1, '直筋', 'cd', 0)");
    db->Exec(L"INSERT INTO lap_form (floor_id, com_type, seq, zjfw, value) VALUES (NULL, NULL, 1, '6-14', '2'), "
             L"(NULL, NULL, 2, '16-25', '1')");
    if (!CAccessMacrosTable::Instance()->SetMacroContent(CString(L"构件法\\平法宏\\") + kScript, kScriptText))
        return false;
    opened = true;
    return true;
}

class BenchAccess : public CBizDataAccess
{
public:
    BenchAccess()
    {
        for (const wchar_t* f : {L"xh", L"cc", L"cg", L"dbg", L"dibg", L"jdg", L"jmcc", L"tqd", L"bhc", L"jdygj", L"bbzbj", L"hbzbj", L"jj"})
            input.AddField(f, 15, 0);
        for (int r = 0; r <= kFloors; ++r) {
            const int n = input.InsertRow(0);
            input.SetAsString(L"xh", n, std::to_wstring(r).c_str());
            input.SetAsString(L"cc", n, std::to_wstring(100 + r).c_str());
            input.SetAsString(L"cg", n, r == 0 ? L"1500" : L"3000");
            input.SetAsString(L"dbg", n, std::to_wstring(3 * r).c_str());
            input.SetAsString(L"dibg", n, r == 0 ? L"-1.5" : std::to_wstring(3 * r - 3).c_str());
            input.SetAsString(L"jdg", n, L"600");
            input.SetAsString(L"jmcc", n, L"600*600");
        }
        static const wchar_t* const kResult[] = {
            L"GJLB", L"GJJB", L"ZJ", L"GS", L"JT", L"JSGS", L"JTGS", L"DJ", L"CD", L"ZZ", L"GSMS", L"TH", L"JTParms",
            L"JTFormula", L"WG", L"GJLX", L"TQD", L"INDEX0", L"INDEX1", L"INDEX2", L"resulttype", L"DJXS",
            L"errortype", L"cc", L"ccAmount"};
        for (const wchar_t* f : kResult) result.AddField(f, 15, 0);
        // A component list of the usual length: settings, laps, formulas and the rest.
        const wchar_t* settings[][2] = {
            {L"TQD", L"C30"}, {L"bhc", L"25"}, {L"GJ_rule", L"3"}, {L"GJJSGZ", L"4"}, {L"H_length", L"6"},
            {L"IsExistJc_G", L"1"}, {L"xlccd", L"a$Hn/3;b$Hn/6+Hc"},
            {L"slccd", L"a$Hn/6+Hc;b$Hn/6+Hc"}, {L"xlxcd", L"a$Hn/6+Hc;b$Hn/6"},
            {L"MG1", L"35*d"}, {L"MG2", L"35*d"}, {L"MG3", L"40*d"}, {L"MG4", L"40*d"}, {L"MG5", L"40*d"},
            {L"MG6", L"40*d"}, {L"DJ1", L"48*d"}, {L"DJ2", L"48*d"}, {L"DJ3", L"56*d"}, {L"DJ4", L"56*d"},
            {L"DJ5", L"56*d"}, {L"DJ6", L"56*d"}};
        for (auto& s : settings) parms.Add(s[0], s[1], L"", 2);
        for (int i = parms.GetCount(); i < 110; ++i)
            parms.Add((L"setting" + std::to_wstring(i)).c_str(), L"1", L"", 2);
    }
    int GetCalMode() override { return 1; }
    int GetComType() override { return 211; }
    CString Describe() override { return L"ComID : 1,ComType :211"; }
    NDataModelDataSet* GetInputDataSet() override { return &input; }
    NDataModelDataSet* GetResultDataSet() override { return &result; }
    CParms* GetParmsOf(int) override { return &parms; }
    CParms* GetParms() override { return &parms; }
    int SaveResult(const CComponentCalcState::Verdict&) override { return 1; }
    int GetFloorIdOf(int) override { return 101; }
    int GetFloorId() override { return 101; }
    int GetVectorParms(CParms&, int) override { return 0; }

    NDataModelDataSet input;
    NDataModelDataSet result;
    CParms parms;
};

inline std::unique_ptr<CBizContext_PF_ZHU> Context(BenchAccess& access)
{
    std::unique_ptr<CBizContext_PF_ZHU> ctx(new CBizContext_PF_ZHU);
    ctx->Attach(&access);
    ctx->Init();
    return ctx;
}

} // namespace columnbench
