#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/CParms.h"
#include "platform/script/CScriptControl.h"
#include "platform/script/ScriptTextScan.h"

namespace {

std::vector<std::wstring> Names(const CParms& list)
{
    std::vector<std::wstring> out;
    for (const CParm* p : list)
        out.push_back(p->GetParmName().str() + L"=" + p->GetParmValue().str());
    return out;
}

// Runs the declarations in the real script engine and reads globals back.
class ScriptRun
{
public:
    explicit ScriptRun(const CString& declarations)
    {
        CScriptControl::CreateInstance(&m_control);
        m_control->Reset();
        m_ok = SUCCEEDED(m_control->ExecuteStatement(declarations));
        if (!m_ok)
            m_error = m_control->get_Error()->Description().ToUtf8();
    }
    ~ScriptRun() { m_control->Release(); }
    ScriptRun(const ScriptRun&) = delete;
    ScriptRun& operator=(const ScriptRun&) = delete;
    bool ok() const { return m_ok; }
    const std::string& error() const { return m_error; }

    // "<typeof>:<String(value)>" of a script expression, or "error:<text>".
    std::string Eval(const std::string& expr)
    {
        std::string code = "(function(){ var v = (" + expr + "); return typeof v + ':' + String(v); })()";
        CScriptVariant v;
        if (FAILED(m_control->Eval(CString(code), &v)))
            return "error:" + m_control->get_Error()->Description().ToUtf8();
        return v.ToText().ToUtf8();
    }
    bool Defined(const std::string& name) { return Eval("typeof " + name).rfind("string:undefined", 0) != 0; }

private:
    CScriptControl* m_control = nullptr;
    bool m_ok = false;
    std::string m_error;
};

} // namespace

TEST(CParmsList, DuplicatesAreKeptInOrderAndTheLastOneWins)
{
    CParms list;
    list.Add(L"MGZ", L"0", L"锚固值", CParm::NUMBER);
    list.Add(L"d", L"25", L"", CParm::NUMBER);
    list.Add(L"MGZ", L"35*d", L"", CParm::NUMBER);

    ASSERT_EQ(list.GetCount(), 3);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"MGZ=0", L"d=25", L"MGZ=35*d"}));
    EXPECT_EQ(list.GetValue(L"MGZ"), L"35*d");
    EXPECT_EQ(list.GetParm(L"MGZ"), list.GetAt(2));

    EXPECT_EQ(list.SetValue(L"MGZ", L"40*d"), 1);
    EXPECT_EQ(list.GetAt(0)->GetParmValue(), L"0");
    EXPECT_EQ(list.GetAt(2)->GetParmValue(), L"40*d");

    // Missing names.
    EXPECT_EQ(list.GetParm(L"none"), nullptr);
    EXPECT_EQ(list.GetValue(L"none"), L"");
    EXPECT_EQ(list.SetValue(L"none", L"1"), 0);
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_EQ(list.GetAt(-1), nullptr);

    // Remove takes every parameter of the name, so no older value resurfaces.
    EXPECT_EQ(list.Remove(L"MGZ"), 1);
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"d=25"}));
    EXPECT_EQ(list.GetParm(L"MGZ"), nullptr);
    EXPECT_EQ(list.Remove(L"MGZ"), 0);
}

TEST(CParmsList, NamesAreCaseSensitive)
{
    CParms list;
    list.Add(L"gjlb", L"上通长筋");
    list.Add(L"GJLB", L"箍筋");
    EXPECT_EQ(list.GetValue(L"gjlb"), L"上通长筋");
    EXPECT_EQ(list.GetValue(L"GJLB"), L"箍筋");
    EXPECT_EQ(list.GetValue(L"Gjlb"), L"");
    list.Remove(L"GJLB");
    EXPECT_EQ(list.GetValue(L"gjlb"), L"上通长筋");
}

TEST(CParmsList, AppendReplacesInPlaceAndAppendNotReplaceKeeps)
{
    CParms tmpl;
    tmpl.Add(L"Hb", L"0", L"梁高", CParm::NUMBER);
    tmpl.Add(L"TQD", L"0", L"", CParm::NUMBER);
    tmpl.Add(L"TQD", L"1", L"", CParm::NUMBER); // duplicate: the last one is the one replaced
    tmpl.Add(L"bhc", L"0", L"", CParm::NUMBER);

    CParms component;
    CParm tqd(L"TQD", L"C30", L"砼强度", CParm::TEXT);
    tqd.SetInvalidMsg(L"1|<xml/>");
    tqd.SetInsertExpress(L"$parm=$value;");
    component.Add(tqd);
    component.Add(L"jm", L"300*600", L"", CParm::TEXT);
    component.Add(L"Hb", L"600", L"", CParm::NUMBER);

    CParms merged(tmpl);
    EXPECT_EQ(merged.Append(component), 1);
    EXPECT_EQ(Names(merged),
              (std::vector<std::wstring>{L"Hb=600", L"TQD=0", L"TQD=C30", L"bhc=0", L"jm=300*600"}));
    const CParm* p = merged.GetParm(L"TQD");
    EXPECT_EQ(p->GetType(), CParm::TEXT); // every attribute came along
    EXPECT_EQ(p->GetCaption(), L"砼强度");
    EXPECT_EQ(p->GetInvalidMsg(), L"1|<xml/>");
    EXPECT_EQ(p->GetInsertExpress(), L"$parm=$value;");

    CParms kept(tmpl);
    EXPECT_EQ(kept.AppendNotReplace(component), 1);
    EXPECT_EQ(Names(kept),
              (std::vector<std::wstring>{L"Hb=0", L"TQD=0", L"TQD=1", L"bhc=0", L"jm=300*600"}));

    // One parameter.
    kept.Append(CParm(L"bhc", L"25", L"", CParm::NUMBER));
    kept.Append(CParm(L"cd", L"1200", L"", CParm::NUMBER));
    kept.AppendNotReplace(CParm(L"cd", L"9", L"", CParm::NUMBER));
    EXPECT_EQ(kept.GetValue(L"bhc"), L"25");
    EXPECT_EQ(kept.GetValue(L"cd"), L"1200");
    EXPECT_EQ(kept.GetCount(), 6);

    // A list appended to itself stays as it is.
    CParms self(tmpl);
    self.Append(self);
    self.AppendNotReplace(self);
    EXPECT_EQ(Names(self), Names(tmpl));
}

TEST(CParmsList, AppendOfALongListMatchesAppendingOneByOne)
{
    // Long lists are merged through a name index; the result must be the
    // parameter-by-parameter merge: duplicates in either list, names the
    // target has, and names an earlier parameter of the same list appended.
    CParms target;
    target.Add(L"TQD", L"0", L"", CParm::NUMBER);
    target.Add(L"TQD", L"1", L"", CParm::NUMBER);
    target.Add(L"bhc", L"0", L"", CParm::NUMBER);
    CParms other;
    for (int i = 0; i < 12; ++i) other.Add((L"p" + std::to_wstring(i % 5)).c_str(), std::to_wstring(i).c_str());
    other.Add(L"TQD", L"C30", L"", CParm::TEXT);
    other.Add(L"bhc", L"25", L"", CParm::NUMBER);
    other.Add(L"TQD", L"C35", L"", CParm::TEXT);

    CParms whole(target);
    whole.Append(other);
    CParms single(target);
    for (const CParm* p : other) single.Append(*p);
    EXPECT_EQ(Names(single), Names(whole));
    EXPECT_EQ((std::vector<std::wstring>{L"TQD=0", L"TQD=C35", L"bhc=25", L"p0=10", L"p1=11", L"p2=7", L"p3=8",
                                         L"p4=9"}),
              Names(whole));

    // The same into an empty list.
    CParms fresh;
    fresh.Append(other);
    CParms freshSingle;
    for (const CParm* p : other) freshSingle.Append(*p);
    EXPECT_EQ(Names(freshSingle), Names(fresh));
}

TEST(CParmsList, MovesKeepTheValueLookupsSee)
{
    CParms list;
    list.Add(L"a", L"1");
    list.Add(L"cd", L"100");
    list.Add(L"b", L"2");
    list.Add(L"cd", L"200");
    list.Add(L"c", L"3");

    CParm* moved = list.MoveParmToLast(L"cd");
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetParmValue(), L"200");
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"a=1", L"cd=100", L"b=2", L"c=3", L"cd=200"}));
    EXPECT_EQ(list.MoveParmToLast(L"none"), nullptr);

    // Both "cd" go to the front in their order, so "200" still wins.
    CParm* front = list.MoveParmToBegin(L"cd", L"");
    ASSERT_NE(front, nullptr);
    EXPECT_EQ(front->GetParmValue(), L"200");
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"cd=100", L"cd=200", L"a=1", L"b=2", L"c=3"}));
    EXPECT_EQ(list.GetValue(L"cd"), L"200");

    // A second name places it in front of that parameter.
    list.MoveParmToBegin(L"c", L"b");
    EXPECT_EQ(Names(list), (std::vector<std::wstring>{L"cd=100", L"cd=200", L"a=1", L"c=3", L"b=2"}));
    EXPECT_EQ(list.MoveParmToBegin(L"none", L""), nullptr);
    // Pointers survive moves.
    EXPECT_EQ(list.GetParm(L"cd"), front);
}

TEST(CParmsList, CopiesAreDeep)
{
    CParms a;
    a.Add(L"x", L"1", L"cap", CParm::NUMBER)->SetSortIndex(0);
    CParms b(a);
    CParms c;
    c = a;
    b.GetParm(L"x")->SetParmValue(L"2");
    c.RemoveAll();
    EXPECT_EQ(a.GetValue(L"x"), L"1");
    EXPECT_EQ(b.GetValue(L"x"), L"2");
    EXPECT_EQ(b.GetParm(L"x")->GetSortIndex(), 0);
    EXPECT_EQ(b.GetParm(L"x")->GetCaption(), L"cap");
    EXPECT_EQ(c.GetCount(), 0);
    CParms d(std::move(b));
    EXPECT_EQ(d.GetValue(L"x"), L"2");
}

// Copies share their texts until one side changes: every attribute changed on
// one side stays there, whichever side changes first.
TEST(CParmsList, ChangesOnACopyOrItsSourceStayOnThatSide)
{
    CParms source;
    for (int i = 0; i < 20; ++i)
        source.Add(CString(L"p") + CString(std::to_wstring(i).c_str()), L"v", L"cap", CParm::TEXT);
    CParms copy(source);
    CParms merged;
    merged.Append(source);

    copy.GetParm(L"p3")->SetParmValue(L"copy");
    copy.GetParm(L"p4")->SetCaption(L"copy");
    copy.GetParm(L"p5")->SetType(CParm::NUMBER);
    copy.GetParm(L"p6")->SetSortIndex(6);
    copy.GetParm(L"p7")->SetInsertExpress(L"$parm=$value;");
    source.GetParm(L"p8")->SetParmValue(L"source");
    *merged.GetParm(L"p9") = CParm(L"p9", L"merged", L"", CParm::TEXT);

    for (const CParms* other : {&source, &merged}) {
        EXPECT_EQ(other->GetValue(L"p3"), L"v");
        EXPECT_EQ(other->GetParm(L"p4")->GetCaption(), L"cap");
        EXPECT_EQ(other->GetParm(L"p5")->GetType(), CParm::TEXT);
        EXPECT_EQ(other->GetParm(L"p6")->GetSortIndex(), -1);
        EXPECT_EQ(other->GetParm(L"p7")->GetInsertExpress(), L"");
    }
    EXPECT_EQ(copy.GetValue(L"p3"), L"copy");
    EXPECT_EQ(copy.GetParm(L"p4")->GetCaption(), L"copy");
    EXPECT_EQ(copy.GetParm(L"p7")->GetExpression(), L"p7=\"v\";");
    EXPECT_EQ(copy.GetValue(L"p8"), L"v");
    EXPECT_EQ(merged.GetValue(L"p8"), L"v");
    EXPECT_EQ(source.GetValue(L"p9"), L"v");
    EXPECT_EQ(merged.GetValue(L"p9"), L"merged");
}

// A parameter renamed through its pointer is found by its new name only, in
// its own list and in lists copied before the rename.
TEST(CParmsList, RenamedParametersAreFoundByTheirNewName)
{
    CParms list;
    for (const wchar_t* n : {L"a", L"b", L"c", L"b"})
        list.Add(n, n);
    CParms before(list);
    list.GetAt(3)->SetParmName(L"d");
    EXPECT_EQ(list.GetValue(L"b"), L"b");
    EXPECT_EQ(list.GetParm(L"b"), list.GetAt(1));
    EXPECT_EQ(list.GetParm(L"d"), list.GetAt(3));
    list.GetAt(0)->SetParm(L"c", L"renamed", L"", CParm::TEXT);
    EXPECT_EQ(list.GetParm(L"c"), list.GetAt(2)) << "the last of that name still wins";
    EXPECT_EQ(list.GetParm(L"a"), nullptr);
    *list.GetAt(2) = CParm(L"e", L"assigned");
    EXPECT_EQ(list.GetParm(L"c"), list.GetAt(0));
    EXPECT_EQ(list.GetValue(L"e"), L"assigned");
    EXPECT_EQ(before.GetParm(L"d"), nullptr);
    EXPECT_EQ(before.GetParm(L"b"), before.GetAt(3));
    EXPECT_EQ(before.GetValue(L"a"), L"a");
}

TEST(CParmsList, LongListsFindTheLastOfEachNameThroughEveryChange)
{
    // Long lists are looked up through an index of names; after any change
    // a lookup must still give what a walk from the end gives.
    auto walk = [](const CParms& list, const std::wstring& name) -> CParm* {
        for (int i = list.GetCount(); i-- > 0;)
            if (list.GetAt(i)->GetParmName().str() == name) return list.GetAt(i);
        return nullptr;
    };
    std::vector<std::wstring> names;
    for (int i = 0; i < 70; ++i) names.push_back(L"n" + std::to_wstring(i));
    std::mt19937 random(20261212);
    auto any = [&] { return names[random() % names.size()]; };

    CParms list;
    auto somewhere = [&] { return list.GetAt(static_cast<int>(random() % list.GetCount())); };
    // Renames in another list must leave this one's lookups right, and the
    // other's own renames must still be followed there.
    CParms elsewhere;
    for (int k = 0; k < 40; ++k) elsewhere.Add(any().c_str(), L"e");
    for (int step = 0; step < 3000; ++step) {
        const std::wstring name = any();
        switch (random() % 10) {
        case 0: {
            // Removing takes every parameter of the name, and only those.
            const int before = list.GetCount();
            int held = 0;
            for (const CParm* p : list) held += p->GetParmName().str() == name ? 1 : 0;
            ASSERT_EQ(list.Remove(name.c_str()), held > 0 ? 1 : 0) << "step " << step;
            ASSERT_EQ(list.GetCount(), before - held) << "step " << step;
            ASSERT_EQ(walk(list, name), nullptr) << "step " << step;
            break;
        }
        case 1: {
            // The one lookups saw goes last, the others keep their order.
            CParm* seen = walk(list, name);
            std::vector<CParm*> rest;
            for (CParm* p : list)
                if (p != seen) rest.push_back(p);
            ASSERT_EQ(list.MoveParmToLast(name.c_str()), seen) << "step " << step;
            if (seen) rest.push_back(seen);
            ASSERT_EQ(std::vector<CParm*>(list.begin(), list.end()), rest) << "step " << step;
            break;
        }
        case 2: list.MoveParmToBegin(name.c_str(), any().c_str()); break;
        case 3:
            if (list.GetCount() > 0) somewhere()->SetParmName(name.c_str());
            break;
        case 4:
            if (list.GetCount() > 0) *somewhere() = CParm(name.c_str(), L"v");
            break;
        case 5: {
            CParms other;
            for (int k = 0; k < 30; ++k) other.Add(any().c_str(), std::to_wstring(step).c_str());
            list.Append(other);
            break;
        }
        case 6: list = CParms(list); break;
        case 7: {
            CParm* e = elsewhere.GetAt(static_cast<int>(random() % elsewhere.GetCount()));
            e->SetParmName(name.c_str());
            if (random() % 2) list.Add(*e);
            break;
        }
        default: list.Add(name.c_str(), std::to_wstring(step).c_str()); break;
        }
        if (list.GetCount() > 120) list.RemoveAll();
        for (const std::wstring& n : names) {
            ASSERT_EQ(walk(list, n), list.GetParm(n.c_str()))
                << "step " << step << ", name " << std::string(n.begin(), n.end());
            ASSERT_EQ(walk(elsewhere, n), elsewhere.GetParm(n.c_str()))
                << "elsewhere, step " << step << ", name " << std::string(n.begin(), n.end());
        }
    }
}

TEST(CParmsList, SplitParmDerivesTheNamedParameter)
{
    CParms list;
    list.Add(L"zzk", L"400", L"左支座宽度", CParm::NUMBER);
    list.Add(L"zzk", L"", L"not in use,but needed", CParm::NUMBER);
    list.Add(L"srzzcd", L"old", L"x", CParm::TEXT);

    EXPECT_EQ(list.SplitParm(L"xrzzcd", L"zzk", L"板底钢筋伸入支座的长度", CParm::FORMULA, 4), 1);
    const CParm* x = list.GetParm(L"xrzzcd");
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->GetParmValue(), L""); // the placeholder added last is the source
    EXPECT_EQ(x->GetCaption(), L"板底钢筋伸入支座的长度");
    EXPECT_EQ(x->GetType(), CParm::FORMULA);
    EXPECT_EQ(x->GetSortIndex(), 4);
    EXPECT_EQ(list.GetAt(3), x);

    // An existing name is updated in place, not duplicated.
    list.SetValue(L"zzk", L"zzk1/2");
    EXPECT_EQ(list.SplitParm(L"srzzcd", L"zzk", L"面筋伸入支座的长度", CParm::NUMBER, 2), 1);
    EXPECT_EQ(list.GetCount(), 4);
    EXPECT_EQ(list.GetAt(2)->GetParmValue(), L"zzk1/2");
    EXPECT_EQ(list.GetAt(2)->GetCaption(), L"面筋伸入支座的长度");

    // A missing source still gives scripts the name.
    EXPECT_EQ(list.SplitParm(L"xrzcd", L"srzqcd", L"c", CParm::FORMULA, 4), 0);
    ASSERT_NE(list.GetParm(L"xrzcd"), nullptr);
    EXPECT_EQ(list.GetValue(L"xrzcd"), L"");
}

TEST(CParmAttributes, SettersAssignmentAndExpression)
{
    CParm p;
    p.SetParm(L"GJSL", 12, L"根数", CParm::NUMBER);
    EXPECT_EQ(p.GetParmValue(), L"12");
    p.SetParmValue(-3);
    EXPECT_EQ(p.GetParmValue(), L"-3");

    struct { double v; const wchar_t* text; } doubles[] = {
        {0.5, L"0.5"}, {-0.5, L"-0.5"}, {1200.0, L"1200"}, {-3.25, L"-3.25"}, {0.1, L"0.1"}, {0.0, L"0"},
        {1.0 / 3.0, L"0.3333333333333333"}, {1e20, L"100000000000000000000"}, {2.5e-7, L"2.5e-7"}, {-1e22, L"-1e+22"},
    };
    for (const auto& d : doubles)
    {
        p.SetParmValue(d.v);
        EXPECT_EQ(p.GetParmValue(), d.text) << d.v;
    }

    CParm a(L"ctpzgj", L"2", L"", CParm::NUMBER);
    a.SetInsertExpress(L"$parm=$value;");
    a.SetInsertValue(L"2");
    a.SetInvalidMsg(L"20001|<rows/>");
    a.SetSortIndex(7);
    EXPECT_EQ(a.combine(), L"ctpzgj=2;");
    EXPECT_EQ(a.GetExpression(), L"ctpzgj=2;");

    CParm b;
    b = a;
    EXPECT_EQ(b.GetParmName(), L"ctpzgj");
    EXPECT_EQ(b.GetInsertExpress(), L"$parm=$value;");
    EXPECT_EQ(b.GetInsertValue(), L"2");
    EXPECT_EQ(b.GetInvalidMsg(), L"20001|<rows/>");
    EXPECT_EQ(b.GetSortIndex(), 7);
    b.SetParmName(L"n");
    EXPECT_EQ(b.GetParmName(), L"n");
    EXPECT_EQ(a.GetParmName(), L"ctpzgj");

    // The expression follows the value, and a text cannot break out of it.
    CParm t(L"srzzcd1", L"zzk1/2", L"", CParm::NUMBER);
    t.SetInsertExpress(L"$parm=$value;");
    EXPECT_EQ(t.GetExpression(), L"srzzcd1=zzk1/2;");
    t.SetParmValue(L"1;alert($parm)");
    EXPECT_EQ(t.GetExpression(), L"srzzcd1=\"1;alert($parm)\";");
    t.SetType(CParm::TEXT);
    t.SetParmValue(L"上部");
    EXPECT_EQ(t.GetExpression(), L"srzzcd1=\"上部\";");

    // Without an insert expression the expression is the formula itself.
    CParm f(L"kjjmcd", L"kjjmcd=Math.max(2*Hb,500);", L"", CParm::TEXT);
    EXPECT_EQ(f.GetExpression(), L"kjjmcd=Math.max(2*Hb,500);");
}

TEST(CParmAttributes, EveryAttributeFollowsCopiesAndChangesOnEitherSide)
{
    // A parameter's attributes are shared by its copies until one side
    // changes; the change of one attribute must carry all the others along.
    struct Attrs
    {
        std::wstring name, value, caption, invalidMsg, insertExpress, insertValue;
        int type, sortIndex;
        bool operator==(const Attrs& o) const
        {
            return name == o.name && value == o.value && caption == o.caption && invalidMsg == o.invalidMsg &&
                   insertExpress == o.insertExpress && insertValue == o.insertValue && type == o.type &&
                   sortIndex == o.sortIndex;
        }
    };
    auto attrs = [](const CParm& p) {
        return Attrs{p.GetParmName().str(),     p.GetParmValue().str(),     p.GetCaption().str(),
                     p.GetInvalidMsg().str(),   p.GetInsertExpress().str(), p.GetInsertValue().str(),
                     p.GetType(),               p.GetSortIndex()};
    };
    struct Change
    {
        const char* what;
        std::function<void(CParm&)> apply;
        std::function<void(Attrs&)> expect;
    };
    const Change changes[] = {
        {"value text", [](CParm& p) { p.SetParmValue(CString(L"35*d")); }, [](Attrs& a) { a.value = L"35*d"; }},
        {"value C string", [](CParm& p) { p.SetParmValue(L"上部"); }, [](Attrs& a) { a.value = L"上部"; }},
        {"value int", [](CParm& p) { p.SetParmValue(-12); }, [](Attrs& a) { a.value = L"-12"; }},
        {"value double", [](CParm& p) { p.SetParmValue(0.25); }, [](Attrs& a) { a.value = L"0.25"; }},
        {"type", [](CParm& p) { p.SetType(CParm::TEXT); }, [](Attrs& a) { a.type = CParm::TEXT; }},
        {"caption", [](CParm& p) { p.SetCaption(L"锚固值"); }, [](Attrs& a) { a.caption = L"锚固值"; }},
        {"name", [](CParm& p) { p.SetParmName(L"MGZ2"); }, [](Attrs& a) { a.name = L"MGZ2"; }},
        {"sort index", [](CParm& p) { p.SetSortIndex(9); }, [](Attrs& a) { a.sortIndex = 9; }},
        {"invalid message", [](CParm& p) { p.SetInvalidMsg(L"20002|<rows/>"); },
         [](Attrs& a) { a.invalidMsg = L"20002|<rows/>"; }},
        {"insert expression", [](CParm& p) { p.SetInsertExpress(L"$parm+=$value;"); },
         [](Attrs& a) { a.insertExpress = L"$parm+=$value;"; }},
        {"insert value", [](CParm& p) { p.SetInsertValue(L"7"); }, [](Attrs& a) { a.insertValue = L"7"; }},
        {"combine", [](CParm& p) { p.combine(); }, [](Attrs&) {}},
    };
    CParm full(L"MGZ", L"40*d", L"锚固长度", CParm::FORMULA);
    full.SetInvalidMsg(L"20001|<rows/>");
    full.SetInsertExpress(L"$parm=$value;");
    full.SetInsertValue(L"2");
    full.SetSortIndex(3);
    const CParm plain(L"MGZ", L"40*d", L"锚固长度", CParm::FORMULA);
    for (const CParm* source : {static_cast<const CParm*>(&full), &plain}) {
        const Attrs before = attrs(*source);
        for (const Change& c : changes) {
            for (bool changeTheCopy : {true, false}) {
                CParm original(*source);
                CParms list;
                list.Add(original);
                CParm& changed = changeTheCopy ? *list.GetAt(0) : original;
                const CParm& kept = changeTheCopy ? original : *list.GetAt(0);
                c.apply(changed);
                Attrs expected = before;
                c.expect(expected);
                EXPECT_TRUE(attrs(changed) == expected) << c.what;
                EXPECT_TRUE(attrs(kept) == before) << c.what;
                // A copy of the list copies the changed parameter whole.
                const CParms copy(list);
                EXPECT_TRUE(attrs(*copy.GetAt(0)) == attrs(*list.GetAt(0))) << c.what;
                EXPECT_EQ(copy.GetAt(0)->GetExpression(), list.GetAt(0)->GetExpression()) << c.what;
            }
        }
        EXPECT_TRUE(attrs(*source) == before);
    }
    EXPECT_EQ(full.GetExpression(), L"MGZ=40*d;");
    EXPECT_EQ(plain.GetExpression(), L"40*d");
}

TEST(CParmsMacro, TextsReadBackExactly)
{
    const std::vector<std::wstring> texts = {
        L"",
        L"plain",
        L"say \"hi\"",
        L"C:\\path\\to\\",
        L"line1\r\nline2\nline3\r",
        L"tab\there",
        L"sep\u2028par\u2029end",
        L"\"; evil = 1; //",
        L"\\\"; evil = 1; //",
        L"</script><script>evil=1</script>",
        L"上部钢筋（正三角），2C25",
        L"ctl\x01\x1f\x7f",
        L"$parm=$value;",
    };
    CParms list;
    for (size_t i = 0; i < texts.size(); ++i)
        list.Add(CString(L"t") + CString(std::to_wstring(i)), CString(texts[i]), L"", CParm::TEXT);

    ScriptRun run(list.GetParmMacro());
    ASSERT_TRUE(run.ok()) << run.error();
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(run.Eval("t" + std::to_string(i)), "string:" + WideToUtf8(texts[i])) << i;
    EXPECT_FALSE(run.Defined("evil"));
}

TEST(CParmsMacro, NumbersAndFormulasAreExpressionsOnlyWhenSafe)
{
    const std::wstring longInt(400, L'9');   // past the largest double
    const std::string longIntText = "string:" + std::string(400, '9');
    struct Case
    {
        const wchar_t* name;
        const wchar_t* value;
        int type;
        const char* expected; // typeof:String(value) after the declarations
    };
    const std::wstring deep = std::wstring(500, L'(') + L"1" + std::wstring(500, L')');
    const std::string deepText = "string:" + WideToUtf8(deep);
    const Case cases[] = {
        {L"b", L"300", CParm::NUMBER, "number:300"},
        {L"d", L" 25 ", CParm::NUMBER, "number:25"},
        {L"Hb", L"-1.5e2", CParm::NUMBER, "number:-150"},
        {L"BD", L"b", CParm::NUMBER, "number:300"}, // names another parameter
        {L"MGZ", L"35*d", CParm::NUMBER, "number:875"},
        {L"sbwmcd1", L"(b+d)/5-Math.max(d,20)%3", CParm::FORMULA, "number:64"},
        {L"kind", L"b>=300&&d!=20?1:0", CParm::TYPE3, "number:1"},
        {L"oct", L"010", CParm::NUMBER, "number:10"},    // never octal
        {L"neg", L"5- -3", CParm::NUMBER, "number:8"},
        {L"dot", L".5", CParm::NUMBER, "number:0.5"},
        {L"wrap", L"2\r\n-1", CParm::NUMBER, "number:1"},
        // A number nobody filled in counts 0 (as "" it would turn sums into text).
        {L"zzk", L"", CParm::NUMBER, "number:0"},
        {L"blank", L" \t", CParm::FORMULA, "number:0"},
        // Not expressions: declared as the text they are.
        {L"item", L"4C25", CParm::NUMBER, "string:4C25"},
        {L"cn", L"根据计算设置", CParm::NUMBER, "string:根据计算设置"},
        {L"semi", L"1;evil=1", CParm::NUMBER, "string:1;evil=1"},
        {L"assign", L"evil=1", CParm::FORMULA, "string:evil=1"},
        {L"incr", L"b++", CParm::NUMBER, "string:b++"},
        {L"call", L"eval(t)", CParm::FORMULA, "string:eval(t)"},
        {L"ctor", L"Math.constructor", CParm::NUMBER, "string:Math.constructor"},
        {L"member", L"b.length", CParm::NUMBER, "string:b.length"},
        {L"func", L"function(){evil=1}()", CParm::FORMULA, "string:function(){evil=1}()"},
        {L"comment", L"1//", CParm::NUMBER, "string:1//"},
        {L"comma", L"1,evil=2", CParm::NUMBER, "string:1,evil=2"},
        {L"str", L"\"a\"", CParm::NUMBER, "string:a"}, // a quoted text is an expression of that text
        {L"paren", L"(1", CParm::NUMBER, "string:(1"},
        {L"hex", L"0x10", CParm::NUMBER, "string:0x10"},
        // Literals that read as no finite number: the engine refuses the first ones
        // when it compiles them, the others would turn into Infinity.
        {L"bigexp", L"1e99999999", CParm::NUMBER, "string:1e99999999"},
        {L"longexp", L".5e5555557775777777773", CParm::FORMULA, "string:.5e5555557775777777773"},
        {L"zeroexp", L"2*0e99999999", CParm::FORMULA, "string:2*0e99999999"},
        {L"inf", L"2*1e400", CParm::FORMULA, "string:2*1e400"},
        {L"longint", longInt.c_str(), CParm::NUMBER, longIntText.c_str()},
        {L"tiny", L"1e-400", CParm::NUMBER, "number:0"},
        {L"max", L"1.7976931348623157e308", CParm::NUMBER, "number:1.7976931348623157e+308"},
        {L"newop", L"new Date()", CParm::NUMBER, "string:new Date()"},
        {L"brk", L"[1]", CParm::NUMBER, "string:[1]"},
        {L"deep", deep.c_str(), CParm::NUMBER, deepText.c_str()}, // nesting is bounded
        // Unknown types are texts.
        {L"u", L"300", 0, "string:300"},
        {L"txt", L"35*d", CParm::TEXT, "string:35*d"},
    };
    CParms list;
    list.Add(L"t", L"evil=1", L"", CParm::TEXT);
    for (const Case& c : cases)
        list.Add(c.name, c.value, L"", c.type);

    ScriptRun run(list.GetParmMacro());
    ASSERT_TRUE(run.ok()) << run.error() << "\n" << list.GetParmMacro().ToUtf8();
    for (const Case& c : cases)
        EXPECT_EQ(run.Eval(WideToUtf8(c.name)), c.expected) << WideToUtf8(c.name);
    EXPECT_FALSE(run.Defined("evil"));
}

TEST(CParmsMacro, FormulaFormsTheCallersBuild)
{
    // A stand-in for the share script's functions.
    const CString prelude = L"function get_dj() { return DJ; }\r\nfunction get_L() { return \"6.25*d\"; }\r\n";
    CParms list;
    list.Add(L"d", L"25.000000", L"直径", CParm::NUMBER);
    list.Add(L"DJ", L"42*d", L"", CParm::TEXT);
    list.Add(L"MGZ", L"875", L"锚固值", CParm::NUMBER);
    list.Add(L"B", L"500", L"", CParm::NUMBER);
    list.Add(L"bhc", L"25", L"", CParm::NUMBER);
    list.Add(L"C", L"100", L"", CParm::NUMBER);
    list.Add(L"L", L"3000", L"", CParm::NUMBER);
    list.Add(L"sqrt", L"sqrt", L"", CParm::TEXT);
    list.Add(L"jm", L"evil=1", L"", CParm::TEXT);

    struct Case
    {
        const wchar_t* name;
        const wchar_t* value;
        int type;
        const char* expected;
    };
    const Case cases[] = {
        // Lap symbols rewritten for the engine.
        {L"mgcd", L"MGZ+eval(get_dj())", CParm::NUMBER, "number:1925"},
        {L"wzcd3", L"eval(get_dj())+10*d", CParm::NUMBER, "number:1300"},
        {L"sbjwzcd", L"Math.max(eval(DJ),15*d)", CParm::NUMBER, "number:1050"},
        // Formula printers: texts between the values.
        {L"expression_HJD", L"L+\"+\"+2+\"*\"+MGZ", CParm::NUMBER, "string:3000+2*875"},
        {L"expression_ZM", L"2+\"*(\"+B+\"-\"+2+\"*\"+bhc+\")\"+\"+\"+MGZ", CParm::NUMBER,
         "string:2*(500-2*25)+875"},
        {L"expr_sqrt", L"sqrt+\"(\"+B+\"*\"+B+\")\"", CParm::NUMBER, "string:sqrt(500*500)"},
        // Substituted formulas and printed numbers.
        {L"sbdwmcd1", L"Math.max(MGZ,B)", CParm::NUMBER, "number:875"},
        {L"bjmwzcd", L"C-bhc+200", CParm::NUMBER, "number:275"},
        {L"jmcd_23", L"2.5 * 40*d", CParm::FORMULA, "number:2500"},
        {L"gzjmcd1", L"2*0.000000+0.000000", CParm::NUMBER, "number:0"},
        {L"kind", L"d>20?1:2", CParm::FORMULA, "number:1"},
        {L"wide", L"\u3000" L"25\u3000", CParm::NUMBER, "number:25"},
        {L"lead", L"-007.50", CParm::NUMBER, "number:-7.5"},
        {L"exp", L"1E-3", CParm::NUMBER, "number:0.001"},
        {L"two", L"2.", CParm::NUMBER, "number:2"},
        // Refused: declared as the text they are.
        {L"e1", L"eval(jm)", CParm::FORMULA, "string:eval(jm)"},
        {L"e2", L"eval(get_dj(jm))", CParm::FORMULA, "string:eval(get_dj(jm))"},
        {L"e3", L"eval(\"evil=1\")", CParm::FORMULA, "string:eval(\"evil=1\")"},
        {L"e4", L"eval(eval())", CParm::FORMULA, "string:eval(eval())"},
        {L"e5", L"eval(DJ)+eval", CParm::FORMULA, "string:eval(DJ)+eval"},
        // eval of any other function's result would run a text another parameter holds.
        {L"e6", L"eval(get_MGZ())", CParm::NUMBER, "string:eval(get_MGZ())"},
        {L"WG180", L"eval(get_L())", CParm::NUMBER, "string:eval(get_L())"},
        {L"e7", L"eval((DJ))", CParm::NUMBER, "string:eval((DJ))"},
        {L"targ", L"Math.max(\"1\",2)", CParm::NUMBER, "string:Math.max(\"1\",2)"},
        {L"host", L"GetObject(B)", CParm::NUMBER, "string:GetObject(B)"},
        {L"esc", L"\"a\\\"+evil", CParm::NUMBER, "string:\"a\\\"+evil"},
        {L"fw", L"２５＊d", CParm::NUMBER, "string:２５＊d"},
        {L"pct", L"max(LaE,Ln)*5%", CParm::NUMBER, "string:max(LaE,Ln)*5%"},
    };
    for (const Case& c : cases)
        list.Add(c.name, c.value, L"", c.type);

    const CString macro = list.GetParmMacro();
    ScriptRun run(prelude + macro);
    ASSERT_TRUE(run.ok()) << run.error() << "\n" << macro.ToUtf8();
    for (const Case& c : cases)
        EXPECT_EQ(run.Eval(WideToUtf8(c.name)), c.expected) << WideToUtf8(c.name);
    EXPECT_FALSE(run.Defined("evil"));

    // Rebuilt as written, so text searches for "Math." and "max(" still find them.
    EXPECT_EQ(CParm(L"x", L" Math.max (a, 010) ", L"", CParm::FORMULA).GetScriptValue(), L"Math.max(a,10)");
    // Insert expressions take the same forms.
    CParm ins(L"mgcd", L"MGZ+eval(get_dj())", L"", CParm::NUMBER);
    ins.SetInsertExpress(L"$parm=$value;");
    EXPECT_EQ(ins.GetExpression(), L"mgcd=MGZ+eval(get_dj());");
    ins.SetParmValue(L"");
    EXPECT_EQ(ins.GetExpression(), L"mgcd=0;");

    // A name nobody declared fails the run, as a formula of such a name must.
    CParms unknown;
    unknown.Add(L"TQD", L"C30", L"砼强度", CParm::NUMBER);
    EXPECT_FALSE(ScriptRun(unknown.GetParmMacro()).ok());
}

TEST(CParmsMacro, DeclaresInListOrderWithTheLastDuplicateWinning)
{
    CParms list;
    list.Add(L"GJBZ", L"1", L"", CParm::NUMBER);
    list.Add(L"钢筋", L"C25", L"", CParm::TEXT);
    list.Add(L"GJBZ", L"3.85", L"钢筋理论重量", CParm::NUMBER);
    list.Add(L"jtgs", L"a", L"", CParm::TEXT);
    list.Add(L"jtgs", L"b", L"", CParm::TEXT);
    // Names no script could name declare nothing rather than become code.
    list.Add(L"a b", L"1", L"", CParm::NUMBER);
    list.Add(L"x=1;evil", L"1", L"", CParm::NUMBER);
    list.Add(L"var", L"1", L"", CParm::NUMBER);
    list.Add(L"", L"1", L"", CParm::NUMBER);
    // An ideograph newer than the engine's tables would be a syntax error.
    list.Add(L"\x9FF0", L"1", L"", CParm::NUMBER);

    const CString macro = list.GetParmMacro();
    EXPECT_EQ(macro, L"var GJBZ = 1;\r\nvar 钢筋 = \"C25\";\r\nvar GJBZ = 3.85;\r\n"
                     L"var jtgs = \"a\";\r\nvar jtgs = \"b\";\r\n");
    ScriptRun run(macro);
    ASSERT_TRUE(run.ok()) << run.error();
    EXPECT_EQ(run.Eval("GJBZ"), "number:3.85");
    EXPECT_EQ(run.Eval("jtgs"), "string:b");
    EXPECT_EQ(run.Eval("钢筋"), "string:C25");
    EXPECT_FALSE(run.Defined("evil"));

    EXPECT_EQ(CParms().GetParmMacro(), L"");
}

TEST(CParmsMacro, WhatIsDeclaredFollowsEveryRename)
{
    // Whether a name can be declared is decided when it is set: every way of
    // renaming must decide again, and copies carry the decision with the name.
    struct Case
    {
        const char* how;
        std::function<void(CParm&)> rename;
    };
    const std::vector<Case> cases = {
        {"SetParmName", [](CParm& p) { p.SetParmName(L"a b"); }},
        {"SetParm", [](CParm& p) { p.SetParm(L"var", L"1", L"", CParm::NUMBER); }},
        {"SetParm int", [](CParm& p) { p.SetParm(L"", 1, L"", CParm::NUMBER); }},
        {"assignment", [](CParm& p) { p = CParm(L"x=1;evil", L"1", L"", CParm::NUMBER); }},
    };
    for (const Case& c : cases) {
        CParms list;
        CParm* p = list.Add(L"ok", L"1", L"", CParm::NUMBER);
        c.rename(*p);
        EXPECT_EQ(list.GetParmMacro(), L"") << c.how;
        const CParms copy(list);
        EXPECT_EQ(copy.GetParmMacro(), L"") << c.how;
        p->SetParmName(L"钢筋");
        EXPECT_EQ(list.GetParmMacro(), L"var 钢筋 = 1;\r\n") << c.how;
        *copy.GetAt(0) = *p;
        EXPECT_EQ(copy.GetParmMacro(), L"var 钢筋 = 1;\r\n") << c.how;
    }
}

// eval(DJ) and eval(get_dj()) evaluate DJ's text: a list that uses them declares
// its inputs only when that text is a formula itself.
TEST(CParmsMacro, EvalRunsOnlyALapFormula)
{
    struct Case
    {
        const wchar_t* dj;
        int type;
        bool declared;
    };
    const Case cases[] = {
        {L"42*d", CParm::TEXT, true},
        {L"Math.max(35*d,500)+2", CParm::TEXT, true},
        {L"", CParm::TEXT, true},                   // no lap: eval gives nothing
        {L"evil=1", CParm::TEXT, false},
        {L"1;evil=1", CParm::NUMBER, false},        // a number parameter keeps it as text too
        {L"eval(DJ)", CParm::TEXT, false},          // no eval inside the formula
        {L"while(1){}", CParm::TEXT, false},
        {L"1e99999999", CParm::TEXT, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.dj).ToUtf8());
        CParms list;
        list.Add(L"d", L"25", L"", CParm::NUMBER);
        list.Add(L"DJ", c.dj, L"", c.type);
        list.Add(L"wzcd", L"eval(get_dj())+10*d", L"", CParm::NUMBER);
        ScriptRun run(L"function get_dj() { return DJ; }\r\n" + list.GetParmMacro());
        EXPECT_EQ(c.declared, run.ok()) << run.error();
        EXPECT_FALSE(run.Defined("evil"));
        if (!c.declared)
        {
            EXPECT_NE(std::string::npos, run.error().find("parameter DJ")) << run.error();
            EXPECT_FALSE(run.Defined("d"));
        }
        // Without an eval formula DJ is only a text, whatever it holds.
        list.Remove(L"wzcd");
        ScriptRun plain(list.GetParmMacro());
        EXPECT_TRUE(plain.ok()) << plain.error();
        EXPECT_EQ(plain.Eval("DJ"), "string:" + CString(c.dj).ToUtf8());
    }
    ScriptRun run(L"function get_dj() { return DJ; }\r\nvar d = 25;\r\nvar DJ = \"42*d\";\r\n");
    EXPECT_EQ(run.Eval("eval(get_dj())+10*d"), "number:1300");
}

namespace {

// The declarations list handed to the script control beside the text: the
// control takes it only where it ends where reading the text would end, and it
// must then be exactly what reading gives.
void ExpectListIsWhatReadingGives(const CParms& list, const std::wstring& after, bool listTaken)
{
    scriptscan::DeclarationList listed;
    const std::wstring inputs = list.GetParmMacro(&listed).str();
    EXPECT_EQ(inputs, list.GetParmMacro().str());
    // As in a run text: the prelude's line break, the inputs, the rule script.
    const std::wstring text = L"\r\n" + inputs + L"\r\n" + after;
    std::vector<scriptscan::LiteralDecl> read;
    size_t count = 0, lines = 0;
    const size_t bodyAt = scriptscan::ReadLiteralDeclarations(text.data(), text.size(), read, count, lines);
    ASSERT_LE(listed.count, count) << CString(inputs).ToUtf8();
    for (size_t i = 0; i < listed.count; ++i)
    {
        SCOPED_TRACE(CString(read[i].name).ToUtf8());
        EXPECT_EQ(read[i].name, listed.decls[i].name);
        EXPECT_EQ(read[i].kind, listed.decls[i].kind);
        EXPECT_EQ(read[i].negative, listed.decls[i].negative);
        EXPECT_EQ(read[i].value, listed.decls[i].value);
    }
    scriptscan::LiteralDecl scratch;
    size_t listedBodyAt = 0, listedLines = 0;
    const bool taken = scriptscan::EndOfListedDeclarations(text.data(), text.size(), listed.count, listed.begin + 2,
                                                           listed.end + 2, scratch, listedBodyAt, listedLines);
    EXPECT_EQ(listTaken, taken) << CString(inputs).ToUtf8();
    if (taken)
    {
        EXPECT_EQ(count, listed.count);
        EXPECT_EQ(bodyAt, listedBodyAt);
        EXPECT_EQ(lines, listedLines);
    }
}

// A list whose lap formula cannot run: eval(get_dj()) with a DJ that is no formula.
CParms RefusedLapList()
{
    CParms lap;
    lap.Add(L"d", L"25", L"", CParm::NUMBER);
    lap.Add(L"DJ", L"evil=1", L"", CParm::TEXT);
    lap.Add(L"wzcd", L"eval(get_dj())+10*d", L"", CParm::NUMBER);
    return lap;
}

} // namespace

TEST(CParmsMacro, DeclarationListIsWhatReadingTheTextGives)
{
    const std::wstring long299(299, L'9');
    const std::wstring long300(300, L'9');
    struct Case
    {
        const wchar_t* name;
        std::wstring value;
        int type;
        bool listed;   // the list takes it (else the control reads on from there)
        bool read;     // reading the text takes it
    };
    const Case cases[] = {
        // Numbers as they stand, and a blank one's 0.
        {L"b", L"300", CParm::NUMBER, true, true},
        {L"z", L"0", CParm::NUMBER, true, true},
        {L"nz", L"-0", CParm::NUMBER, true, true},
        {L"h", L"-1.5", CParm::FORMULA, true, true},
        {L"q", L"0.25", CParm::TYPE3, true, true},
        {L"l299", long299, CParm::NUMBER, true, true},
        {L"zzk", L"", CParm::NUMBER, true, true},
        {L"blank", L" \t\r\n", CParm::FORMULA, true, true},
        // Texts, every escape the quoting writes included.
        {L"t", L"plain", CParm::TEXT, true, true},
        {L"num", L"300", CParm::TEXT, true, true},
        {L"untyped", L"300", 0, true, true},
        {L"q1", L"say \"hi\" C:\\path\\", CParm::TEXT, true, true},
        {L"lt", L"a\r\nb\nc\rd\u2028e\u2029f", CParm::TEXT, true, true},
        {L"ctl", std::wstring(L"nul\0\x01\x1f\x7f\ttab", 11), CParm::TEXT, true, true},
        {L"sur", std::wstring(1, static_cast<wchar_t>(0xD800)) + L"x" + std::wstring(1, static_cast<wchar_t>(0xDFFF)),
         CParm::TEXT, true, true},
        {L"astral", L"\U0001F600\u4E2D", CParm::TEXT, true, true},
        {L"esc", L"\\u0041\\x41\\0", CParm::TEXT, true, true},
        {L"item", L"4C25", CParm::NUMBER, true, true},
        {L"inf", L"1e400", CParm::NUMBER, true, true},
        {L"hex", L"0x10", CParm::NUMBER, true, true},
        {L"钢筋", L"C25", CParm::TEXT, true, true},
        {L"NaN", L"3", CParm::NUMBER, true, true},       // the control then leaves the run to the whole text
        {L"b", L"7", CParm::NUMBER, true, true},         // a repeated name
        // Expressions: left to the reading, literal or not.
        {L"l300", long300, CParm::NUMBER, false, true},
        {L"pad", L" 25 ", CParm::NUMBER, false, true},
        {L"e", L"-1.5e2", CParm::NUMBER, false, true},
        {L"dot", L".5", CParm::NUMBER, false, true},
        {L"oct", L"010", CParm::NUMBER, false, true},
        {L"yes", L"true", CParm::NUMBER, false, true},
        {L"str", L"\"a\"", CParm::NUMBER, false, true},
        {L"mx", L"max(2950/6,600,500)", CParm::FORMULA, false, false},
        {L"jm", L"2.3*0", CParm::NUMBER, false, false},
        {L"wrap", L"2\r\n-1", CParm::NUMBER, false, false},
        // Names the reading leaves to the engine.
        {L"await", L"1", CParm::NUMBER, false, false},
        {L"of", L"1", CParm::NUMBER, false, false},
    };
    const std::wstring afters[] = {L"cd = 1;", L"", L"// rule\r\nvar cd = f();"};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(CString(c.name).ToUtf8());
        CParms one;
        one.Add(c.name, CString(c.value), L"", c.type);
        for (const std::wstring& after : afters)
            ExpectListIsWhatReadingGives(one, after, c.listed);
        // A rule script that starts with a declaration of its own is read on.
        ExpectListIsWhatReadingGives(one, L"var own = 1;", false);
        // Behind a literal the list keeps the first and stops where this one stops.
        CParms two;
        two.Add(L"first", L"1", L"", CParm::NUMBER);
        two.Add(c.name, CString(c.value), L"", c.type);
        two.Add(L"last", L"\"x\"", L"", CParm::TEXT);
        ExpectListIsWhatReadingGives(two, L"cd = 1;", c.listed || !c.read);
    }
    // All of them in one list, both ways round; names that declare nothing are skipped.
    CParms all, reversed;
    for (const Case& c : cases)
        all.Add(c.name, CString(c.value), L"", c.type);
    for (auto c = std::rbegin(cases); c != std::rend(cases); ++c)
        reversed.Add(c->name, CString(c->value), L"", c->type);
    for (CParms* list : {&all, &reversed})
    {
        list->Add(L"var", L"1", L"", CParm::NUMBER);
        list->Add(L"x=1;evil", L"1", L"", CParm::NUMBER);
        list->Add(L"\x9FF0", L"1", L"", CParm::NUMBER);
        ExpectListIsWhatReadingGives(*list, L"cd = 1;", false);
    }
    CParms literals;
    for (const Case& c : cases)
        if (c.listed)
            literals.Add(c.name, CString(c.value), L"", c.type);
    literals.Add(L"var", L"1", L"", CParm::NUMBER);
    ExpectListIsWhatReadingGives(literals, L"cd = 1;", true);
    // A lap formula that cannot run replaces the declarations: nothing is listed.
    const CParms lap = RefusedLapList();
    scriptscan::DeclarationList listed;
    lap.GetParmMacro(&listed);
    EXPECT_EQ(0u, listed.count);
    ExpectListIsWhatReadingGives(lap, L"cd = 1;", false);
}

// A run text is assembled in place: the declarations appended after what
// stands in the text are the ones written alone, the list's offsets moved by
// what stood before, a refused lap formula replacing only the declarations.
TEST(CParmsMacro, AppendedDeclarationsAreTheOnesWrittenAlone)
{
    CParms plain;
    plain.Add(L"n", L"-12.5", L"", CParm::NUMBER);
    plain.Add(L"t", L"a\"b", L"", CParm::TEXT);
    plain.Add(L"e", L"max(2950/6,600,500)", L"", CParm::FORMULA);
    plain.Add(L"z", L" ", L"", CParm::NUMBER);
    const CParms lap = RefusedLapList();
    const CParms empty;
    const std::wstring prefix = L"// head\r\nvar kept = 1;\r\n";
    for (const CParms* list : std::initializer_list<const CParms*>{&plain, &lap, &empty})
    {
        scriptscan::DeclarationList alone, appended;
        const std::wstring written = list->GetParmMacro(&alone).str();
        std::wstring text = prefix;
        list->AppendParmMacro(text, &appended);
        EXPECT_EQ(text, prefix + written);
        ASSERT_EQ(appended.count, alone.count);
        if (alone.count == 0)
            continue;
        EXPECT_EQ(appended.begin, alone.begin + prefix.size());
        EXPECT_EQ(appended.end, alone.end + prefix.size());
        for (size_t i = 0; i < alone.count; ++i)
        {
            EXPECT_EQ(appended.decls[i].name, alone.decls[i].name);
            EXPECT_EQ(appended.decls[i].kind, alone.decls[i].kind);
            EXPECT_EQ(appended.decls[i].negative, alone.decls[i].negative);
            EXPECT_EQ(appended.decls[i].value, alone.decls[i].value);
        }
    }
}

namespace {

// "var NAME = VALUE;\r\n" lines as "NAME=VALUE ..."; the text itself when it is not such lines.
std::string Declared(const CString& macro)
{
    std::string declared;
    const std::wstring& text = macro.str();
    for (size_t at = 0; at < text.size();) {
        const size_t end = text.find(L";\r\n", at);
        const size_t is = text.find(L" = ", at);
        if (end == std::wstring::npos || is > end || text.compare(at, 4, L"var ") != 0) return macro.ToUtf8();
        declared += (declared.empty() ? "" : " ") + CString(text.substr(at + 4, is - at - 4)).ToUtf8() + "=" +
                    CString(text.substr(is + 3, end - is - 3)).ToUtf8();
        at = end + 3;
    }
    return declared;
}

} // namespace

// A formula is worked out where it is declared: it is declared after the
// values it names, whatever the order of the list, and everything else keeps
// its place. What cannot be so ordered stays where the list has it.
TEST(CParmsMacro, AFormulaIsDeclaredAfterTheValuesItNames)
{
    struct Case
    {
        const char* what;
        std::vector<std::wstring> list; // "name=value", a number's; "name:value" a text's
        std::string declared;           // "name=value ..." in the order declared
        std::vector<std::pair<const char*, const char*>> values; // the run's variables
    };
    // Longer than the formula texts whose check is kept.
    std::wstring longSum;
    for (int i = 0; i < 150; ++i) longSum += L"1+";
    longSum += L"Lx";
    const std::string longText = CString(longSum).ToUtf8();
    const Case cases[] = {
        {"a formula naming a later value goes right after it; the others keep their places",
         {L"h=Lx-5880", L"TQD:C25", L"Lx=6000", L"Ly=4500"},
         "TQD=\"C25\" Lx=6000 h=Lx-5880 Ly=4500",
         {{"h", "number:120"}, {"Ly", "number:4500"}}},
        {"a chain: each goes after what it names, where that has gone",
         {L"a=b+1", L"x=7", L"b=c*2", L"c=3"},
         "x=7 c=3 b=c*2 a=b+1",
         {{"a", "number:7"}, {"b", "number:6"}}},
        {"a formula naming one that moves follows it",
         {L"a=b+1", L"c=a*2", L"b=5", L"z=1"},
         "b=5 a=b+1 c=a*2 z=1",
         {{"c", "number:12"}}},
        {"after the last declaration of what it names",
         {L"h=Lx-100", L"Lx=200", L"k=1", L"Lx=300"},
         "Lx=200 k=1 Lx=300 h=Lx-100",
         {{"h", "number:200"}}},
        {"a name declared before it too is read where it stands",
         {L"Lx=1", L"h=Lx*2", L"Lx=5"},
         "Lx=1 h=Lx*2 Lx=5",
         {{"h", "number:2"}, {"Lx", "number:5"}}},
        {"it moves up to a later declaration of its own name, which still wins",
         {L"h=Lx-100", L"Lx=200", L"h=50"},
         "Lx=200 h=Lx-100 h=50",
         {{"h", "number:50"}}},
        {"it never passes a later declaration of its own name: it stays",
         {L"h=Lx-100", L"h=50", L"Lx=200"},
         "h=Lx-100 h=50 Lx=200",
         {{"h", "number:50"}}},
        {"a formula naming itself stays",
         {L"h=h+Lx", L"Lx=3"},
         "h=h+Lx Lx=3",
         {{"h", "number:NaN"}}},
        {"so does a loop of two, and a formula waiting on it",
         {L"c=a*2", L"a=b+1", L"b=a+1", L"x=1"},
         "c=a*2 a=b+1 b=a+1 x=1",
         {{"a", "number:NaN"}, {"x", "number:1"}}},
        {"a call is no value it reads, a text no formula",
         {L"y=f(1)", L"t:Lx", L"f=2", L"Lx=3"},
         "y=f(1) t=\"Lx\" f=2 Lx=3",
         {}},
        {"a long formula alike", {L"s=" + longSum, L"Lx=2"}, "Lx=2 s=" + longText, {{"s", "number:152"}}},
        {"a name the list does not declare moves nothing",
         {L"x=q+1", L"y=2"},
         "x=q+1 y=2",
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CParms list;
        for (const std::wstring& p : c.list) {
            const size_t at = p.find_first_of(L"=:");
            list.Add(CString(p.substr(0, at)), CString(p.substr(at + 1)), L"",
                     p[at] == L'=' ? CParm::NUMBER : CParm::TEXT);
        }
        const std::string before = ::testing::PrintToString(Names(list));
        const CString macro = list.GetParmMacro();
        const std::string declared = Declared(macro);
        EXPECT_EQ(c.declared, declared);
        // The list itself keeps its order.
        EXPECT_EQ(before, ::testing::PrintToString(Names(list)));
        // What the script control is handed beside the text is what reading it gives.
        scriptscan::DeclarationList listed;
        list.GetParmMacro(&listed);
        ExpectListIsWhatReadingGives(list, L"cd = 1;", listed.count > 0);
        if (c.values.empty()) continue;
        ScriptRun run(macro);
        EXPECT_TRUE(run.ok()) << run.error();
        for (const auto& v : c.values) EXPECT_EQ(v.second, run.Eval(v.first)) << v.first;
    }

    // The order follows the values as they change, on a copy sharing them too.
    CParms list;
    CParm* h = list.Add(L"h", L"120", L"", CParm::NUMBER);
    list.Add(L"Lx", L"6000", L"", CParm::NUMBER);
    const CParms copy(list);
    h->SetParmValue(L"Lx-5880");
    EXPECT_EQ("Lx=6000 h=Lx-5880", Declared(list.GetParmMacro()));
    EXPECT_EQ("h=120 Lx=6000", Declared(copy.GetParmMacro()));
    copy.GetAt(0)->SetParmValue(L"Lx/50");
    EXPECT_EQ("Lx=6000 h=Lx/50", Declared(copy.GetParmMacro()));
    h->SetType(CParm::TEXT);
    EXPECT_EQ("h=\"Lx-5880\" Lx=6000", Declared(list.GetParmMacro()));
}

TEST(CParmsMacro, WrittenValueFollowsEveryChangeOfASharedParameter)
{
    // A parameter's written value is decided when its value or type is set,
    // and a list copied from a template shares the template's attributes:
    // every change must decide again, on the copy alone.
    using scriptscan::LiteralDecl;
    struct Case
    {
        const char* how;
        std::function<void(CParm&)> change;
        const wchar_t* declared;
        bool listed;
        LiteralDecl::Kind kind;
        bool negative;
        const wchar_t* literal;
    };
    const std::vector<Case> cases = {
        {"value", [](CParm& p) { p.SetParmValue(CString(L" 35 * d ")); }, L"var a = 35*d;\r\n", false,
         LiteralDecl::Number, false, nullptr},
        {"value text", [](CParm& p) { p.SetParmValue(L"4C25"); }, L"var a = \"4C25\";\r\n", true,
         LiteralDecl::String, false, L"4C25"},
        {"value escaped", [](CParm& p) { p.SetParmValue(L"a\"b\n"); }, L"var a = \"a\\\"b\\n\";\r\n", true,
         LiteralDecl::String, false, L"a\"b\n"},
        {"value int", [](CParm& p) { p.SetParmValue(-7); }, L"var a = -7;\r\n", true, LiteralDecl::Number, true,
         L"7"},
        {"value double", [](CParm& p) { p.SetParmValue(0.5); }, L"var a = 0.5;\r\n", true, LiteralDecl::Number,
         false, L"0.5"},
        {"value blank", [](CParm& p) { p.SetParmValue(L" \t"); }, L"var a = 0;\r\n", true, LiteralDecl::Number,
         false, L"0"},
        {"type text", [](CParm& p) { p.SetType(CParm::TEXT); }, L"var a = \"010\";\r\n", true,
         LiteralDecl::String, false, L"010"},
        {"type unknown", [](CParm& p) { p.SetType(7); }, L"var a = \"010\";\r\n", true, LiteralDecl::String, false,
         L"010"},
        {"SetParm", [](CParm& p) { p.SetParm(L"a", L"", L"", CParm::TEXT); }, L"var a = \"\";\r\n", true,
         LiteralDecl::String, false, L""},
        {"SetParm formula", [](CParm& p) { p.SetParm(L"a", L"Math.max(1,2)", L"c", CParm::FORMULA); },
         L"var a = Math.max(1,2);\r\n", false, LiteralDecl::Number, false, nullptr},
        {"SetParm int", [](CParm& p) { p.SetParm(L"a", 3, L"", CParm::TEXT); }, L"var a = \"3\";\r\n", true,
         LiteralDecl::String, false, L"3"},
        {"assignment", [](CParm& p) { p = CParm(L"a", L"C:\\d", L"", CParm::NUMBER); },
         L"var a = \"C:\\\\d\";\r\n", true, LiteralDecl::String, false, L"C:\\d"},
    };
    CParms templ;
    templ.Add(L"a", L"010", L"", CParm::NUMBER);
    const CString templMacro = templ.GetParmMacro();
    ASSERT_EQ(templMacro, L"var a = 10;\r\n");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.how);
        CParms list(templ);
        c.change(*list.GetAt(0));
        scriptscan::DeclarationList listed;
        EXPECT_EQ(list.GetParmMacro(&listed), c.declared);
        EXPECT_EQ(list.GetParmMacro(), c.declared);
        EXPECT_EQ(list.GetAt(0)->GetScriptValue() + L";\r\n", CString(c.declared).Mid(8));
        ASSERT_EQ(listed.count, c.listed ? 1u : 0u);
        if (c.listed)
        {
            EXPECT_EQ(listed.decls[0].name, L"a");
            EXPECT_EQ(listed.decls[0].kind, c.kind);
            EXPECT_EQ(listed.decls[0].negative, c.negative);
            EXPECT_EQ(listed.decls[0].value, c.literal);
        }
        // The template keeps its own; a copy of the changed list carries the change.
        EXPECT_EQ(templ.GetParmMacro(), templMacro);
        const CParms copy(list);
        EXPECT_EQ(copy.GetParmMacro(), c.declared);
    }
}

TEST(CParmsMacro, AFormulaTextMetAgainIsWrittenAsTheFirstTime)
{
    // The check of a formula text is kept per thread: the same text met again,
    // under another type, after the kept checks were emptied, or on a thread
    // of its own must be written exactly as the first time.
    std::wstring longSum = L"1";
    for (int i = 0; i < 150; ++i) longSum += L"+d"; // longer than what is kept
    const std::vector<std::wstring> values = {
        L"35*d", L"(b+d)/5-Math.max(d,20)%3", L"b>=300&&d!=20?1:0", L"010", L"5- -3", L"\"a\"",
        L"4C25", L"1;evil=1", L"b++", L"eval(t)", L"eval(DJ)", L"eval(get_dj())", L"2*1e400",
        L"根据计算设置", L"a\"b", longSum, longSum + L";",
    };
    const int types[] = {CParm::NUMBER, CParm::FORMULA, CParm::TYPE3, CParm::TEXT};
    // DJ is no lap formula: a list whose value calls eval declares nothing.
    auto declare = [](const std::wstring& value, int type) {
        CParms list;
        list.Add(L"DJ", L"x y", L"", CParm::TEXT);
        CParm* p = list.Add(L"v", L"", L"", CParm::TEXT);
        p->SetParmValue(CString(value));
        p->SetType(type);
        const CString macro = list.GetParmMacro();
        return (macro + L"|" + list.Add(L"w", value.c_str(), L"", type)->GetScriptValue()).str();
    };
    auto pass = [&] {
        std::vector<std::wstring> out;
        for (const std::wstring& v : values)
            for (int type : types) out.push_back(declare(v, type));
        return out;
    };
    std::vector<std::wstring> cold, warm, emptied;
    std::thread([&] {
        cold = pass();
        warm = pass();
        for (int i = 0; i < 5000; ++i) declare(L"d+" + std::to_wstring(i), CParm::NUMBER);
        emptied = pass();
    }).join();
    const std::vector<std::wstring> here = pass();
    EXPECT_EQ(warm, cold);
    EXPECT_EQ(emptied, cold);
    EXPECT_EQ(here, cold);
    // What the first time writes, for a few of them.
    EXPECT_EQ(cold[0], L"var DJ = \"x y\";\r\nvar v = 35*d;\r\n|35*d");
    EXPECT_EQ(cold[4 * 3], L"var DJ = \"x y\";\r\nvar v = 10;\r\n|10");
    EXPECT_EQ(cold[4 * 10], L"throw new Error(\"parameter DJ is no lap formula: its value cannot be evaluated\");\r\n|eval(DJ)");
    EXPECT_EQ(cold[4 * 10 + 3], L"var DJ = \"x y\";\r\nvar v = \"eval(DJ)\";\r\n|\"eval(DJ)\"");
    EXPECT_EQ(cold[4 * 6], L"var DJ = \"x y\";\r\nvar v = \"4C25\";\r\n|\"4C25\"");
}
