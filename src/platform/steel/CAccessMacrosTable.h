#pragma once
// The rule-script store. A key is a folder path and a script name joined by
// backslashes, as the callers write it: "平法宏\L.js", "构件法\平法宏\梁\吊筋.js".
// Keys are keys, not file paths: they keep their backslashes. ASCII case does
// not matter ("L.JS" finds "L.js").
#include <vector>
#include "platform/mfc/CString.h"
#include "tavrin/TavrinApi.h"

class TAVRIN_API CAccessMacrosTable
{
public:
    static CAccessMacrosTable* Instance();
    static void Release();

    // 1 and the script text in content; 0 and an empty content when the store has
    // no such key (never an error). Answers are kept in memory: a run asks for
    // the same scripts again and again.
    int GetMacroContent(const CString& key, CString& content);
    // Stores (or replaces) a script. 1/0 (the reason in the project's last error).
    int SetMacroContent(const CString& key, const CString& content);
    // Every stored script, key and text, in key order: 1, or 0 when the project
    // cannot be read (both then empty). Read afresh, past the answers kept.
    int GetAllMacros(std::vector<CString>& keys, std::vector<CString>& contents);
    // The keys asked for that the open project lacks, each once, in the order
    // first asked; a key stored since is left out.
    const std::vector<CString>& GetMissingKeys();
    // A key the project holds that a run reads as one it lacks (a rule that
    // holds nothing): listed with them, once.
    void NoteLacking(const CString& key);
    // A mark of the answers GetMacroContent gives: it changes whenever one of them
    // may change (another project or generation of it, a script stored, a read
    // that failed and will be tried again, this store made anew). Texts made from
    // the answers may be kept while it stays the same.
    unsigned long long GetStamp();

private:
    CAccessMacrosTable() = default;
    ~CAccessMacrosTable();

    struct Data;
    Data* m_data = nullptr;
    unsigned m_generation = 0;
};
