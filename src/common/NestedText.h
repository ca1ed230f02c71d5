#pragma once
// Bar texts kept inside another value: a row of a table stored in a parameter
// or an input cell ("qtgj", "SXJQJ"), an entry of a vector list
// ("VectorParms"), a figure's parameters. They are read by their family's
// notation as whole as the texts of the top level, and a text the notation
// does not read is reported through the same path (CAnalyse::SetErrorInfo)
// with a field that gives the way down to it.
#include "common/CRegularExp.h"
#include "platform/mfc/CString.h"
#include "platform/mfc/CStringArray.h"

namespace tavrin {

// "qtgj row 1, gj": the field of a table's row (from 1) inside container.
CString NestedField(const CString& container, int row, const CString& field);
// "VectorParms lj1": an entry of a list of parameters inside container.
CString NestedField(const CString& container, const CString& name);
// "lhjd Item 300*600": the Item of a post-cast strip's crossing that a beam's
// section (width k1, height k2) keys, inside container.
CString NestedItem(const CString& container, int k1, int k2);

// Where such a text lies, for CAnalyse::SetErrorInfo: parameter when the
// container is a component parameter, else an input-row field.
CRegularExp::Checked NestedChecked(const CString& path, const CString& text, bool parameter);

// Plane notation is read as drawings write it, without blanks: a blank at a
// text's ends or beside a "+" is no part of any form, and is refused as the
// top-level texts refuse it (" C10@100 " in a table's cell as in "KJ"). The
// one step of its readers: a text of blanks alone is empty, any other is
// read as written.
CString PlaneText(const CString& text);

// 1 when the pattern reads the text whole, as written, and every number in
// it fits an int; the reader may then search it as it always did.
int ReadsWhole(const CString& pattern, const CString& text);

// The "+" parts of a text, as written. An empty part ("2C18++2C16", a
// trailing "+") is kept, so that the check refuses it.
void PlusParts(const CString& text, CStringArray& parts);

} // namespace tavrin
