#pragma once
// A business object for the analyses' tests: working parameters of its own,
// a combined-type table, and every script run and rebar item recorded instead
// of run (script list, name, the text or the values of the names a test asks for).
#include <map>
#include <string>
#include <vector>

#include "platform/base/CQvRegex.h"
#include "wizard/CXDF_AnalyseOwner.h"

namespace tavrin_test {

struct RecordedRun
{
    std::wstring script;
    std::wstring name;
    std::wstring text;                         // rebar items only
    tavrin::ItemForm form{0};                  // rebar items only
    std::map<std::wstring, std::wstring> seen; // the watched names' values
};

class RecordingOwner : public CXDF_AnalyseOwner
{
public:
    CParms parms;
    std::map<int, std::wstring> combinedTypes; // leg count -> combined type
    std::vector<std::wstring> watch;           // names whose values each run records
    std::vector<RecordedRun> runs;
    bool record = true;                        // false: count only (benchmarks)
    int calls = 0;

    CParms& GetWorkParms() override { return parms; }
    CString GetParmValue(const CString& name) const override { return parms.GetValue(name); }
    void SetOrAddParm(const CString& name, const CString& value, const CString& caption, int type) override
    {
        if (CParm* p = parms.GetParm(name))
            p->SetParm(name, value, caption, type);
        else
            parms.Add(name, value, caption, type);
    }
    int ImpMacro(CParms& list, const CString& script, const CString& name) override
    {
        ++calls;
        if (!record)
            return 1;
        RecordedRun r;
        r.script = script.str();
        r.name = name.str();
        for (const std::wstring& w : watch)
            if (CParm* p = list.GetParm(CString(w.c_str())))
                r.seen[w] = p->GetParmValue().str();
        runs.push_back(r);
        return 1;
    }
    int ImpMacroItem(const CString& text, const CString& name, const CString& script, int form) override
    {
        ++calls;
        if (!record)
            return 1;
        RecordedRun r;
        r.script = script.str();
        r.name = name.str();
        r.text = text.str();
        r.form = FormBeside(text, form);
        for (const std::wstring& w : watch)
            if (CParm* p = parms.GetParm(CString(w.c_str())))
                r.seen[w] = p->GetParmValue().str();
        runs.push_back(r);
        return 1;
    }
    void InitDefaultParms(CParms& list) override { list.Append(parms); }
    CString GetCombinedType(int legs) override
    {
        auto it = combinedTypes.find(legs);
        return it == combinedTypes.end() ? CString(L"1") : CString(it->second.c_str());
    }
    int ClampBarCount(int count, int legs) override
    {
        const long long most = 2LL * legs - 1; // legs beyond the int range must not overflow
        if (count < legs)
            return legs;
        return count > most ? static_cast<int>(most) : count;
    }
    // Count and diameter of a plain bar text such as 3B20.
    CString GetRebarSpecValue(const CString& code, const CString& field) override
    {
        const CString text = parms.GetValue(code);
        CStringArray g;
        if (text.IsEmpty() || !CQvRegex::getValue(L"^(\\d+)?([A-G])(\\d+(?:\\.\\d+)?)", text, g))
            return CString();
        if (field == L"GJSL")
            return g[0];
        if (field == L"d")
            return g[2];
        return field == L"JB" ? g[1] : CString();
    }
};

} // namespace tavrin_test
