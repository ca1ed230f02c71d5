#pragma once
// The stored project held to its schema, once per project generation, and a
// component's own rows again in the state it reads where another program
// changed the file since, before any component reads them: every column the
// engine reads as a number (each one the schema declares INTEGER or REAL,
// and the texts read as numbers: a lap-form range and form, a stirrup
// set-up's leg count, a setting's value whose datatype says number) holds
// one as its readers take it, whole and finite. A value that does not (a
// text, a blob, an infinite real, a fraction where a whole number is read, a
// whole number beyond the engine's int, NULL where the schema forbids it) is
// named once, with its table, row, column and text as written, and stops
// every component it can reach: the component its row names; for a table of
// settings, every component that reads the table, narrowed by the keys of
// the row that read (a setting's family, a lap form's floor and type). A key
// that does not read narrows nothing: an SQL lookup by it would skip the row
// without a word.
class CStoredValues
{
public:
    // Names each fault of the open project that reaches the component as a
    // project-wide error of its calculation (CCalcReport), and answers how
    // many did: the component is then refused whole, with no rows. A project
    // that cannot be read refuses it too.
    static int Stop(long long comId);
};
