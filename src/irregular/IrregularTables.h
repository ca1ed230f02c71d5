#pragma once
// Rule tables of irregular slabs and rafts, each a static table read by one
// small function: the settings the context prepares, the support-setting
// codes, the bar category names and the row fields that become script
// parameters.
#include "platform/mfc/CString.h"

class CParms;

namespace irregular {

// The rows of a static table.
template <class T>
struct Rows
{
    const T* first;
    const T* last;
    const T* begin() const { return first; }
    const T* end() const { return last; }
};
template <class T, int N>
Rows<T> RowsOf(const T (&rows)[N])
{
    return {rows, rows + N};
}

// Support settings, in the order they are prepared.
Rows<const wchar_t*> SupportSettingNames();
// Anchorage settings, each read once.
Rows<const wchar_t*> AnchorageSettingNames();
// Settings that hold formulas and reach scripts as text.
Rows<const wchar_t*> FormulaSettingNames();

// What a support setting's code makes of each of its table rows.
struct SupportCodeRule
{
    enum Kind { Plain, LeftRight, SplitWidths };
    Kind kind;
    const wchar_t* suffix; // after "z" + name / "y" + name
};
// The rule of a code; codes the table lacks give Plain (the row's own name).
const SupportCodeRule& SupportRuleOf(int code);
// The names of the settings' formulas as scripts declare them: "LaE" and "La"
// become "MGZ", "max" "Math.max", "LLE" "DJ", in that order.
void ToScriptNames(CString& value);

// Category names of a code text ("" for a code without one; a text that is
// not a number reads 0): the component method's detailed names and the
// graphic method's merged ones.
CString DetailName(const CString& code);
CString MergedName(const CString& code);

// How a row field becomes a script parameter.
enum FieldUse {
    FieldPlain,      // the field's text
    FieldNetLength,  // "根据计算设置" and an empty text read "0"
    FieldSlabLength, // as FieldNetLength, wrapped in "xs3(...)"
    FieldEndType,    // "" reads "3"
};
struct RowField
{
    const wchar_t* name;
    const wchar_t* field;
    const wchar_t* caption;
    FieldUse use;
};
// The value of a row field text as the parameter receives it.
CString FieldValue(const CString& text, FieldUse use);
// A row's net length as the bar rules compare it with the covers: the words
// that leave it to the calculation ("根据计算设置") are a code that reads as
// a length of 0, so that row's bars run no script; any other text is a
// number's, read by the one number reader under the name "bzjc".
double NetLength(const CString& text);

// Support-split parameters: name and caption, derived from the "zzk" placeholder.
struct SplitName
{
    const wchar_t* name;
    const wchar_t* caption;
};
Rows<SplitName> SlabSplitNames();
Rows<SplitName> RaftSplitNames();
// Adds the empty "zzk" placeholder, then each name from it.
void AddSupportSplit(CParms& list, Rows<SplitName> names);

} // namespace irregular
