#pragma once
// An ordered list of parameters, as the rule scripts receive them.
//
// The list's rules:
// - Order is kept: Add appends, every walk goes in list order, outputs are
//   read back by position. The script declarations go in list order too, but
//   for a formula that names a value declared only after it (GetParmMacro).
// - Add appends even when the name is present. A name lookup (GetParm,
//   GetValue, SetValue, Append's replacement, MoveParmToLast) finds the LAST
//   parameter of that name in list order; GetParmMacro never moves a
//   declaration past a later one of its name, so the script's variable also
//   ends with that parameter's value.
// - Names are case-sensitive: "gjlb" and "GJLB" are two parameters.
// - Pointers handed out stay valid until that parameter is removed or the
//   list is cleared, assigned or destroyed (adding never moves parameters).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>
#include "platform/base/CParm.h"

namespace scriptscan {
struct DeclarationList;
}

struct CQuietCalls;

class TAVRIN_API CParms
{
public:
    CParms() = default;
    CParms(const CParms& other);
    CParms& operator=(const CParms& other);
    CParms(CParms&& other) noexcept;
    CParms& operator=(CParms&& other) noexcept;
    ~CParms();

    int GetCount() const { return static_cast<int>(m_parms.size()); }
    int GetSize() const { return GetCount(); }
    bool IsEmpty() const { return m_parms.empty(); }
    // The i-th parameter (from 0), null out of range.
    CParm* GetAt(int i) const;
    // The parameters in list order (the list owns them).
    const std::vector<CParm*>& GetParmsArray() const { return m_parms; }
    std::vector<CParm*>::const_iterator begin() const { return m_parms.begin(); }
    std::vector<CParm*>::const_iterator end() const { return m_parms.end(); }

    // The last parameter of that name, null when missing.
    CParm* GetParm(const CString& name) const;
    // Its value; an empty text when missing.
    CString GetValue(const CString& name) const;
    // Sets the value of the last parameter of that name: 1, or 0 when missing.
    int SetValue(const CString& name, const CString& value);
    // The same for names given as literals, without making a text of them.
    CParm* GetParm(const wchar_t* name) const;
    CString GetValue(const wchar_t* name) const;
    // Its value without a copy; an empty text when missing. The reference
    // holds until the list or that parameter changes.
    const CString& ValueOf(const wchar_t* name) const;
    int SetValue(const wchar_t* name, const CString& value);

    // Appends a copy, duplicate names included; returns the stored parameter.
    CParm* Add(const CParm& parm);
    // The texts are taken by value: those made for the call are moved in.
    CParm* Add(CString name, CString value, CString caption = CString(), int type = CParm::TEXT);
    CParm* Add(CString name, const wchar_t* value, CString caption = CString(), int type = CParm::TEXT);
    CParm* Add(CString name, int value, CString caption = CString(), int type = CParm::NUMBER);

    // Merges other in its order: when this list has the name, its last parameter
    // of that name is replaced by a copy of other's (every attribute) in place;
    // otherwise the copy is appended. Returns 1.
    int Append(const CParms& other);
    int Append(const CParm& parm);
    // Appends copies of only the names not yet present; present ones keep
    // their value. Returns 1.
    int AppendNotReplace(const CParms& other);
    int AppendNotReplace(const CParm& parm);

    // Removes EVERY parameter of that name, so no earlier duplicate resurfaces
    // in lookups. 1 when something was removed, else 0.
    int Remove(const CString& name);
    void RemoveAll();

    // Moves the last parameter of that name to the end (it stays the one
    // lookups see) and returns it; null when missing.
    CParm* MoveParmToLast(const CString& name);
    // Moves every parameter of that name, in their order, in front of the first
    // parameter named before; "" or a missing before means the list's beginning.
    // Moving all of them keeps the value lookups and scripts see. Returns the
    // one lookups see, null when missing.
    CParm* MoveParmToBegin(const CString& name, const CString& before = CString());

    // Leaves out the parameters whose absence no script run of the list can
    // tell, now or after the list changes as the calculations change it: by
    // name (lookups and what they change, Append, SplitParm, Remove), at its
    // ends (parameters added, MoveParmToLast, MoveParmToBegin to the front).
    // A parameter goes when a later one of its name shadows it and
    // - it is a literal, or an expression reading only names the list holds and
    //   calling only quiet functions: declaring it neither fails nor changes
    //   anything but its own variable;
    // - no declaration between the two reads its name, calls eval or a
    //   function that is not quiet, and the later one does not read its name;
    // - neither the later one nor any between is the last of its name, so no
    //   change by name reaches them later.
    // A list that a calculation adds each bar group's values to thus stays as
    // long as what its scripts can see, while every script sees what it saw
    // (the scripts' variables end with the same values, every expression reads
    // what it read). "DJ" stays whole (its values decide whether eval may
    // run). A function is quiet when calls holds it and the list declares no
    // name it relies on. Where GetParmMacro declares formulas away from their
    // places (ones naming a value declared after them), a parameter goes only
    // when neither it nor the later one of its name is so moved: a moved
    // formula lands right after the last declaration of a name, so never
    // between the two, but with the later one moved on, what now stands
    // before it would read the parameter. Pointers to the parameters left out
    // become invalid.
    // Only a run's error message can tell: it counts the lines of the input
    // values of the shorter list. Returns how many were left out.
    int DropShadowed(const CQuietCalls& calls);
    // The same once the list has grown to twice what it kept the last time
    // (64 parameters at least): a list added to for every bar group stays
    // short at a cost that follows what is added, not the number of runs.
    // quiet is asked only then.
    int DropShadowedWhenGrown(const CQuietCalls& (*quiet)());

    // Derives the parameter newName from the parameter source: newName takes
    // source's value, the given caption and type, and number as its sort index.
    // When newName is present its last parameter is updated in place; otherwise
    // a new one is appended. A missing source reads as an empty value (scripts
    // still get the name) and the call returns 0; otherwise 1.
    int SplitParm(const CString& newName, const CString& source, const CString& caption, int type, int number);

    // Script declarations of every parameter: one
    //   var <name> = <CParm::GetScriptValue()>;\r\n
    // line each. A name that cannot be a script variable (CParm::IsScriptName)
    // declares nothing: no script can name it, and it must not become code.
    // Formulas are worked out where they are declared, so each formula is
    // declared after the values it names (the reads CParm::ScriptExpressionNames
    // gives, of names this list declares), whatever the order of the list:
    // where a name it reads has no declaration written before it, it is
    // declared right after that name's last declaration (which may be a
    // formula so moved itself). Everything else keeps list order, duplicates
    // included. A formula that cannot be so placed stays where the list has
    // it: one in a loop of such formulas (reading its own name before any
    // declaration of it is a loop of one), one waiting on such a loop, and one
    // that would pass a later declaration of its own name (the last
    // declaration of a name stays the one the script ends with). A name
    // declared nowhere fails the run.
    CString GetParmMacro() const;
    // The same; list gets the leading declarations the script control's scanner
    // reads of it (see scriptscan::DeclarationList), its offsets counted from
    // the start of the text returned.
    CString GetParmMacro(scriptscan::DeclarationList* list) const;
    // The same appended to out (a run text is assembled in place), list's
    // offsets counted from the start of out.
    void AppendParmMacro(std::wstring& out, scriptscan::DeclarationList* list) const;

private:
    // Appends a parameter the list takes over; returns it.
    CParm* AddOwned(std::unique_ptr<CParm> parm);
    // Whether the formula at the position at reads a name whose last
    // declaration comes after it: only then may the declarations leave list
    // order.
    bool ReadsAfter(const CParm& formula, size_t at) const;
    // The declared parameters in the order GetParmMacro declares them; false,
    // order and moved left alone, when that is list order. moved, where given,
    // gets 1 at the position of each parameter declared away from its place.
    bool DeclarationOrder(std::vector<const CParm*>& order, std::vector<char>* moved = nullptr) const;
    int FindLast(const CString& name) const;
    int FindLast(const wchar_t* name, size_t length) const;
    int FindLast(size_t hash, const wchar_t* name, size_t length) const;
    void Clear();
    // Makes m_hashes follow m_parms again.
    void SyncHashes() const;

    std::vector<CParm*> m_parms;
    // The length at which DropShadowedWhenGrown looks again.
    size_t m_shadowCheckAt = 0;
    // The parameters' name hashes in list order, so that a lookup scans them
    // without visiting every parameter. Kept in step by the list's own
    // changes; a parameter renamed through its pointer moves
    // CParm::RenameCount, and the next lookup then takes them afresh.
    mutable std::vector<size_t> m_hashes;
    mutable unsigned long m_hashStamp = 0;
    // For long lists, the position of the last parameter of each name: open
    // addressing over the hashes, followed while parameters are only added,
    // dropped by SyncHashes (positions moved or names changed) and made again
    // at the next lookup. Stale unless it holds every parameter.
    // Sized for room parameters (at least the present ones).
    void BuildIndex(size_t room = 0) const;
    void IndexPosition(size_t position) const;
    // The index's position for that name, -1 when missing (index complete).
    int FindIndexed(size_t hash, const wchar_t* name, size_t length) const;
    mutable std::vector<uint32_t> m_index;
    mutable size_t m_indexed = 0;
    // Lookups answered by a walk since the index went stale.
    mutable unsigned m_walks = 0;
};
