#pragma once
// The typed value the script control's Eval answers: empty (no value, or the
// evaluation failed), null, a boolean, a number, a text, or an object. The text
// form is fixed when the value is made, by the script language's own
// value-to-text rules (1 → "1", 0.5 → "0.5", 1e21 → "1e+21", true → "true").
#include "platform/mfc/CString.h"

typedef unsigned short VARTYPE;
enum : VARTYPE
{
    VT_EMPTY = 0,
    VT_NULL = 1,
    VT_I4 = 3,        // a number that is a whole 32-bit integer
    VT_R8 = 5,        // any other number
    VT_BSTR = 8,
    VT_DISPATCH = 9,  // an object (arrays and functions included)
    VT_BOOL = 11,
};

class CScriptVariant
{
public:
    CScriptVariant() = default;

    VARTYPE vt = VT_EMPTY;
    bool boolVal = false;
    int32_t lVal = 0;
    double dblVal = 0.0;

    bool IsEmpty() const { return vt == VT_EMPTY; }
    // The variant-to-text conversion; "" for an empty variant.
    const CString& ToText() const { return m_text; }

    static CScriptVariant Null() { CScriptVariant v; v.vt = VT_NULL; v.m_text = L"null"; return v; }
    static CScriptVariant Bool(bool b) { CScriptVariant v; v.vt = VT_BOOL; v.boolVal = b; v.m_text = b ? L"true" : L"false"; return v; }
    // text is the number's script text.
    static CScriptVariant Number(double d, CString text);
    static CScriptVariant Text(CString s) { CScriptVariant v; v.vt = VT_BSTR; v.m_text = std::move(s); return v; }
    static CScriptVariant Object(CString text) { CScriptVariant v; v.vt = VT_DISPATCH; v.m_text = std::move(text); return v; }

private:
    CString m_text;
};
