#pragma once
// Paths of a given length for the host's path-length cases.
#include <algorithm>
#include <filesystem>
#include <string>

namespace hosttest {

// A folder made below base whose path, with "/" and tail after it, is length
// bytes long: folders of up to 200 bytes, none left a single byte to fill.
inline std::filesystem::path FolderFor(const std::filesystem::path& base, size_t length, const std::string& tail)
{
    std::filesystem::path folder = base;
    for (size_t left = length - tail.size() - 1 - folder.string().size(); left > 0;) {
        size_t name = std::min<size_t>(left - 1, 200);
        if (left - 1 - name == 1) --name;
        folder /= std::string(name, 'd');
        left -= name + 1;
    }
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace hosttest
