#include "fuzz/FuzzSupport.h"

#include <cstdio>

#include "platform/steel/CProjectDatabase.h"
#include "platform/steel/CProjectFolderLoader.h"

namespace fuzz {

std::vector<std::wstring> Lines(const uint8_t* data, size_t size, size_t first, size_t maxLine)
{
    std::vector<std::wstring> lines(1);
    for (size_t i = first; i < size; ++i) {
        if (data[i] == '\n')
            lines.emplace_back();
        else if (lines.back().size() < maxLine)
            lines.back() += static_cast<wchar_t>(data[i]);
    }
    return lines;
}

bool OpenFixtureProject(const char* folder)
{
    CProjectDatabase* db = CProjectDatabase::Instance();
    return db->OpenMemory() == 1 &&
           CProjectFolderLoader::LoadFolder(*db, CString((std::string(TAVRIN_FIXTURES "/") + folder).c_str())) == 1;
}

void TrimNotationLog()
{
    static unsigned runs = 0;
    if (++runs % 4096 == 0) std::remove("error_analyse.log");
}

} // namespace fuzz
