// The README's map of the code (its layout section) holds as the code moves:
// every folder it names exists and holds a file of every class it names there
// ("…" stands for any part of a name), and every abbreviation a class file of
// the engine's own folders is named with is in its glossary of prefixes.
#include <gtest/gtest.h>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::string kSource = TAVRIN_SOURCE_DIR;

// The rows of the README's tables in the layout section: those of the map
// (before the glossary) and those of the glossary.
struct Map
{
    std::vector<std::vector<std::string>> steps;
    std::set<std::string> prefixes;
};

std::vector<std::string> Quoted(const std::string& text)
{
    std::vector<std::string> names;
    static const std::regex quoted("`([^`]+)`");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), quoted); it != std::sregex_iterator(); ++it)
        names.push_back((*it)[1]);
    return names;
}

Map ReadMap()
{
    std::ifstream in(kSource + "/README.md");
    Map map;
    bool inSection = false, glossary = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) inSection = line == "## Layout";
        if (!inSection) continue;
        if (line.rfind("The prefixes are", 0) == 0) glossary = true;
        if (line.rfind("| ", 0) != 0 || line.rfind("|---", 0) == 0) continue;
        std::vector<std::string> cells;
        for (size_t from = 1, bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
            cells.push_back(line.substr(from, bar - from));
        if (glossary) {
            for (size_t c = 0; c < cells.size(); c += 2)
                for (const std::string& p : Quoted(cells[c])) map.prefixes.insert(p);
        } else if (cells.size() == 3 && cells[0] != " Step ") {
            map.steps.push_back(cells);
        }
    }
    return map;
}

// Whether a file's name matches a name of the map: its pieces around "…" in order, from the start.
bool Matches(const std::string& file, const std::string& name)
{
    static const std::string ellipsis = "\xE2\x80\xA6";
    size_t at = 0, from = 0;
    for (bool first = true;; first = false) {
        const size_t cut = name.find(ellipsis, from);
        const std::string piece = name.substr(from, cut == std::string::npos ? std::string::npos : cut - from);
        const size_t found = first ? (file.compare(0, piece.size(), piece) == 0 ? 0 : std::string::npos)
                                   : file.find(piece, at);
        if (found == std::string::npos) return false;
        at = found + piece.size();
        if (cut == std::string::npos) return first ? file.size() == at || file[at] == '.' : true;
        from = cut + ellipsis.size();
    }
}

TEST(ReadmeMap, EveryFolderAndClassItNamesIsThere)
{
    const Map map = ReadMap();
    ASSERT_GT(map.steps.size(), 10u) << "the README's map was not found";
    for (const std::vector<std::string>& row : map.steps) {
        SCOPED_TRACE(row[0]);
        std::vector<std::string> files;
        for (const std::string& folder : Quoted(row[1])) {
            ASSERT_TRUE(fs::is_directory(kSource + "/" + folder)) << folder;
            for (const auto& entry : fs::directory_iterator(kSource + "/" + folder))
                files.push_back(entry.path().filename().string());
        }
        for (const std::string& name : Quoted(row[2])) {
            // A family's name stands in a pattern; an abbreviation alone is one of the glossary's.
            if (name.find('<') != std::string::npos || map.prefixes.count(name)) continue;
            bool found = false;
            for (const std::string& f : files) found = found || Matches(f, name);
            EXPECT_TRUE(found) << name;
        }
    }
}

TEST(ReadmeMap, TheGlossaryHoldsEveryPrefixOfTheEnginesClasses)
{
    const Map map = ReadMap();
    ASSERT_FALSE(map.prefixes.empty()) << "the README's glossary was not found";
    // The English words of class names, which need no glossary.
    static const std::regex english("(Analyse\\w*|RegularExp|Rules|Builder|[Bb][Ii][Zz]\\w*|Cell\\w*|Compound|Owner|"
                                    "MatrixCellParms|Parms|Run|AuxBar|SupportBar|TestHooks)$");
    std::set<std::string> missing;
    for (const char* folder : {"beam", "column", "wall", "irregular", "wizard", "graphic"})
        for (const auto& entry : fs::directory_iterator(kSource + "/src/" + folder)) {
            const std::string stem = entry.path().stem().string();
            if (stem.size() < 2 || stem[0] != 'C' || !std::isupper(static_cast<unsigned char>(stem[1]))) continue;
            std::string name = stem.substr(1);
            std::vector<std::string> parts;
            if (name.rfind("Graph", 0) == 0) {
                parts = {"Graph", name.substr(name[5] == '_' ? 6 : 5)};
            } else {
                for (size_t from = 0, cut; from <= name.size(); from = cut + 1) {
                    cut = name.find('_', from);
                    if (cut == std::string::npos) cut = name.size();
                    parts.push_back(name.substr(from, cut - from));
                }
            }
            for (std::string part : parts) {
                part = std::regex_replace(part, std::regex("\\d+$"), "");
                for (std::string was; was != part;) {
                    was = part;
                    part = std::regex_replace(part, english, "");
                    part = std::regex_replace(part, std::regex("_?$"), "");
                }
                // A letter or a number of a series ("CJLQ_1Analyse") is no abbreviation.
                if (part.size() > 1 && !map.prefixes.count(part)) missing.insert(part + " (" + stem + ")");
            }
        }
    EXPECT_EQ(std::set<std::string>(), missing);
}

} // namespace
