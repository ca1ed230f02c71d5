#pragma once
// Whole-file operations for the system's files and logs.
//
// Paths: the system builds paths by joining names that begin with a backslash
// ("\macrolist.log", "\sysdata\QvConfig.ini") onto folders, so every call here turns
// backslashes into slashes first. Wide paths become UTF-8 file names. A relative
// path is relative to the process's current folder, as on the original platform.
//
// Read-only attribute: a file is read-only when its owner may not write it (the
// owner write permission bit is clear). Setting the attribute clears every write
// bit; clearing it gives the owner the write bit back.
//
// Results are 1 for success and 0 for failure; errno is left as the failing call set it.
#include <string>
#include "platform/mfc/CString.h"

class TAVRIN_API OsFile
{
public:
    // A file name is bytes, and any bytes but "/" and NUL make one: a name
    // taken as a text (an argument, a folder of the environment) holds its
    // bytes that are not UTF-8 each as the character U+DC80 + byte (a lone
    // surrogate, which no text holds), so that NameBytes gives the same file
    // back and a message can show them (the host as \xFF). NameText of a
    // UTF-8 name is its text.
    static CString NameText(const std::string& bytes);
    static std::string NameBytes(const CString& text);

    // The file-system name of a system path: backslashes become slashes, the
    // bytes NameBytes gives.
    static std::string NativePath(const wchar_t* path);

    // What keeps the system from reaching a file by a path (its file-system
    // bytes) for its length, said by that length: the path whole at or past
    // the system's limit (PATH_MAX, its NUL counted: "its path is 4096 bytes
    // long, and the system takes none longer than 4095 bytes"), else the
    // first name on it, a folder's or the file's, longer than the file system
    // it is looked up in names (pathconf's NAME_MAX of its folder, or of the
    // last folder on the way that can be opened: "a name on its path is 256
    // bytes long, and the file system names none longer than 255 bytes").
    // Empty when its length keeps nothing out.
    static CString TooLong(const std::string& bytes);

    // Every byte of the file. 0 when the path is missing, a folder or unreadable;
    // osError (when given) then receives the errno value, else 0. opened (when
    // given) tells a file that was opened and then failed to read (true) from one
    // that could not be opened at all (false).
    static int ReadAll(const wchar_t* path, std::string& bytes, int* osError = nullptr, bool* opened = nullptr);

    // Creates the file or truncates it and writes the bytes. A read-only file gets its
    // attribute cleared first; when that fails nothing is opened and the result is 0.
    static int WriteAll(const wchar_t* path, const std::string& bytes);

    // Writes the bytes at the end of the file, creating it when missing. A read-only
    // file gets its attribute cleared first; when that fails the result is 0.
    static int Append(const wchar_t* path, const std::string& bytes);
    // The same for bytes in two parts, written with one call as if joined.
    static int Append(const wchar_t* path, const char* head, size_t headLength, const char* rest, size_t restLength);

    // Deletes the file: 1 when it was deleted.
    static int Remove(const wchar_t* path);

    // 1 when the path exists and is not a folder.
    static int Exists(const wchar_t* path);

    // 1 when the path exists and has the read-only attribute.
    static int IsReadOnly(const wchar_t* path);

    // Sets (readOnly non-zero) or clears the read-only attribute; 0 when the file's
    // status cannot be read or set.
    static int SetReadOnly(const wchar_t* path, int readOnly);

    // Clears the read-only attribute of an existing read-only file; 1 when the file is
    // missing, writable, or was made writable.
    static int MakeWritable(const wchar_t* path);
};
