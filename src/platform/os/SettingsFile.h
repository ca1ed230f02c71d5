#pragma once
// Sectioned key=value settings files, read and written the way the original
// platform's profile-string calls do:
// - "[section]" lines open a section; "key=value" lines inside it give values; lines
//   before the first section, lines without "=" and lines beginning with ";" are ignored;
// - section and key names match without regard to case; names and values are trimmed
//   of blanks; a value wholly enclosed in one kind of quotes (" or ') loses them;
// - the first matching section and, in it, the first matching key count;
// - the file is read in the ANSI code page, or as UTF-8 / UTF-16LE after a byte-order
//   mark; it is written back in the encoding it was read in (ANSI for a new file).
// Writing keeps every other section, key, comment and line ending as it was; a changed
// key is rewritten in place, a new key goes after the last line of its section, a new
// section goes at the end of the file. New lines end with "\r\n" unless the file
// already uses "\n" alone. A read-only file is not written (result 0), as on the
// original platform; neither is a file whose folder does not exist.
#include "platform/mfc/CString.h"

class SettingsFile
{
public:
    // value = the key's value, cut to size - 1 characters, or the default (also cut)
    // when the file, the section or the key is missing. Returns the number of
    // characters placed in value.
    static DWORD GetString(const wchar_t* section, const wchar_t* key, const wchar_t* defaultValue,
                           CString& value, DWORD size, const wchar_t* file);

    // Sets the key of the section to value, creating the file, section or key when
    // missing; 1 on success, else 0.
    static int WriteString(const wchar_t* section, const wchar_t* key, const wchar_t* value,
                           const wchar_t* file);
};
