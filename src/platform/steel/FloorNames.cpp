#include "platform/steel/FloorNames.h"

#include <cmath>
#include <map>
#include <vector>
#include "platform/mfc/NumberText.h"
#include "platform/steel/SteelSql.h"

namespace floornames {

namespace {

// One floor number: a sign, ASCII digits, blanks around; nothing else (a
// full-width digit or tilde is a typing slip, not a number).
bool ReadNumber(const CString& text, int& out)
{
    // A NUL ends the reader's text but not the name ("3\0999" is no number).
    double v = 0;
    if (text.str().find(L'\0') != std::wstring::npos ||
        !numbertext::ReadWhole(text.GetString(), v, numbertext::Form::Whole) || !(std::fabs(v) <= 2147483647.0))
        return false;
    out = static_cast<int>(v);
    return true;
}

// What is wrong with a name that does not read, to follow "floor 2 " (the
// floor's id); empty
// for a name that reads.
CString NameProblem(const CString& name)
{
    int lo = 0, hi = 0;
    CString text;
    switch (Read(name, lo, hi)) {
    case kStoreys: break;
    case kNoStoreys:
        if (name.IsEmpty())
            text = L"has an empty name";
        else
            text.Format(L"is named \"%s\"", name);
        text += L", which is neither a floor number nor a range a~b of floor numbers with a ≤ b";
        break;
    case kTooMany: text.Format(L"is named \"%s\", a range of more than %d storeys", name, kMostStoreys); break;
    }
    return text;
}

} // namespace

Reading Read(const CString& name, int& lo, int& hi)
{
    const int tilde = name.Find(L'~');
    int a = 0, b = 0;
    if (tilde < 0) {
        if (!ReadNumber(name, a)) return kNoStoreys;
        b = a;
    } else if (!ReadNumber(name.Left(tilde), a) || !ReadNumber(name.Mid(tilde + 1), b) || b < a) {
        // A second "~" leaves the second part no number.
        return kNoStoreys;
    }
    if (static_cast<long long>(b) - a + 1 > kMostStoreys) return kTooMany;
    lo = a;
    hi = b;
    return kStoreys;
}

int Storeys(const CString& name)
{
    int lo = 0, hi = 0;
    return Read(name, lo, hi) == kStoreys ? hi - lo + 1 : 0;
}

namespace {

// What each floor of the project lacks, by id: kept for one project
// generation, so that a run over a building reads the floor table once.
struct FloorProblems {
    bool read = false;
    std::map<long long, CString> byId;   // every floor, "" for a sound one
};

void ReadFloors(FloorProblems& out)
{
    struct Floor {
        long long id;
        CString name;
        int lo = 0, hi = 0;
        bool reads = false;
    };
    std::vector<Floor> floors;
    steelsql::Statement st(steelsql::Project(), "SELECT id, lcmc FROM floor ORDER BY id");
    while (st.Next()) {
        Floor f{st.Int64(0), st.Text(1)};
        f.reads = Read(f.name, f.lo, f.hi) == kStoreys;
        floors.push_back(f);
    }
    if (st.Failed()) return;
    for (const Floor& f : floors) {
        CString text;
        if (const CString problem = NameProblem(f.name); !problem.IsEmpty()) {
            // A floor without a name is told by its id.
            text.Format(f.name.IsEmpty() ? L"floor id %lld %s" : L"floor %lld %s", f.id, problem);
        } else {
            // The partner of lowest id, so that both floors say the same.
            for (const Floor& g : floors) {
                if (&g == &f || !g.reads || g.hi < f.lo || f.hi < g.lo) continue;
                const Floor& first = g.id < f.id ? g : f;
                const Floor& second = g.id < f.id ? f : g;
                text.Format(L"floors %lld (%s) and %lld (%s) both hold storey %d", first.id, first.name,
                            second.id, second.name, f.lo > g.lo ? f.lo : g.lo);
                break;
            }
        }
        out.byId[f.id] = text;
    }
    out.read = true;
}

} // namespace

CString Problem(int floorId)
{
    static FloorProblems* kept = nullptr;
    static unsigned generation = 0;
    if (steelsql::Db()) {
        FloorProblems& floors = steelsql::CurrentCache(kept, generation);
        if (!floors.read) ReadFloors(floors);
        const auto it = floors.byId.find(floorId);
        if (it != floors.byId.end()) return it->second;
    }
    CString text;
    // No name to tell it by: "floor 2" alone would read as a storey.
    text.Format(L"floor id %d is not in the project", floorId);
    return text;
}

} // namespace floornames
