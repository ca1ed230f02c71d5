// The README's map of the code (its layout section) holds as the code moves:
// every folder it names exists and holds a file of every class it names there
// ("…" stands for any part of a name; of Class::Member, a file of the class
// that holds the member), every path and name its text quotes is
// in the code, its table of type codes is the one the builders answer, and
// every abbreviation a class file of the engine's own folders is named with is
// in its glossary of prefixes.
#include <gtest/gtest.h>
#include <cctype>
#include <cstdlib>
#include <cxxabi.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <typeinfo>
#include <vector>

#include "frame/CBizBuilder.h"
#include "frame/CBizCommon.h"
#include "tavrin/CComponentExcute.h"

namespace {

namespace fs = std::filesystem;

const std::string kSource = TAVRIN_SOURCE_DIR;

// The rows of the README's tables in the layout section: those of the map
// (before the glossary: its steps, three cells, and its type codes, four) and
// those of the glossary; the folders the layout lists; and the names its text
// quotes outside the tables.
struct Map
{
    std::vector<std::vector<std::string>> steps;
    std::vector<std::vector<std::string>> codes;
    std::set<std::string> prefixes;
    std::vector<std::string> folders;
    std::vector<std::string> quoted;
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
        // The layout's lines: a folder, four spaces in, then what it holds.
        static const std::regex listed("^    (\\S+/) ");
        std::smatch folder;
        if (std::regex_search(line, folder, listed)) map.folders.push_back(folder[1]);
        if (line.rfind("    ", 0) == 0) continue;
        if (line.rfind("| ", 0) != 0) {
            for (const std::string& q : Quoted(line)) map.quoted.push_back(q);
            continue;
        }
        if (line.rfind("|---", 0) == 0) continue;
        std::vector<std::string> cells;
        for (size_t from = 1, bar; (bar = line.find('|', from)) != std::string::npos; from = bar + 1)
            cells.push_back(line.substr(from, bar - from));
        if (glossary) {
            for (size_t c = 0; c < cells.size(); c += 2)
                for (const std::string& p : Quoted(cells[c])) map.prefixes.insert(p);
        } else if (cells.size() == 3 && cells[0] != " Step ") {
            map.steps.push_back(cells);
        } else if (cells.size() == 4 && cells[0] != " Type codes ") {
            map.codes.push_back(cells);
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

bool HasWord(const std::string& text, const std::string& word)
{
    auto part = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    for (size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + 1))
        if ((at == 0 || !part(text[at - 1])) && (at + word.size() == text.size() || !part(text[at + word.size()])))
            return true;
    return false;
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
        for (const std::string& quoted : Quoted(row[2])) {
            // A family's name stands in a pattern; an abbreviation alone is one of the glossary's.
            if (quoted.find('<') != std::string::npos || map.prefixes.count(quoted)) continue;
            // Class::Member: a member its class's files declare or define.
            const size_t scope = quoted.find("::");
            const std::string name = quoted.substr(0, scope);
            bool found = false;
            for (const std::string& f : files) found = found || Matches(f, name);
            EXPECT_TRUE(found) << name;
            if (scope == std::string::npos) continue;
            const std::string member = quoted.substr(scope + 2);
            bool declared = false;
            for (const std::string& folder : Quoted(row[1]))
                for (const auto& entry : fs::directory_iterator(kSource + "/" + folder)) {
                    if (!Matches(entry.path().filename().string(), name)) continue;
                    std::ifstream in(entry.path(), std::ios::binary);
                    declared = declared || HasWord(std::string(std::istreambuf_iterator<char>(in), {}), member);
                }
            EXPECT_TRUE(declared) << quoted;
        }
    }
}

// A path or a file name the text quotes is there; a name (one word) is in a
// source file of the engine or the host. "…" stands for the parts of a name,
// and a quote with a space is a command.
TEST(ReadmeMap, EveryPathAndNameItQuotesIsThere)
{
    const Map map = ReadMap();
    ASSERT_GT(map.folders.size(), 5u) << "the README's layout was not found";
    for (const std::string& folder : map.folders) {
        if (folder.find("\xE2\x80\xA6") == std::string::npos) {
            EXPECT_TRUE(fs::is_directory(kSource + "/" + folder)) << folder;
        }
    }

    std::set<std::string> files;
    std::string sources;
    for (const char* top : {"src", "app", "include"})
        for (const auto& entry : fs::recursive_directory_iterator(kSource + "/" + top)) {
            if (!entry.is_regular_file()) continue;
            files.insert(entry.path().filename().string());
            const std::string ext = entry.path().extension().string();
            if (ext != ".h" && ext != ".cpp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            sources.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
    ASSERT_GT(map.quoted.size(), 5u);
    for (const std::string& name : map.quoted) {
        if (name.find(' ') != std::string::npos || name.find("\xE2\x80\xA6") != std::string::npos) continue;
        if (name.find('/') != std::string::npos)
            EXPECT_TRUE(fs::exists(kSource + "/" + name)) << name;
        else if (name.find('.') != std::string::npos)
            EXPECT_TRUE(files.count(name)) << name;
        else
            EXPECT_TRUE(HasWord(sources, name)) << name;
    }
}

// The entry's own operations, to ask its builder of each type code.
class Entry : public CComponentExcute
{
public:
    using CComponentExcute::GetBuilder;
};

std::string ClassOf(const CBizCommon& biz)
{
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(biz).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 ? name.get() : typeid(biz).name();
}

// Every type code of the two methods that the builders give a class, as the
// README's table lists it: a class, its folder's file, and the codes it
// calculates in both methods, in the component method alone or in the
// graphic one alone.
TEST(ReadmeMap, TheTypeCodesAreTheBuildersOwn)
{
    typedef std::tuple<int, std::string, std::string> Calculation; // code, method, class
    std::set<Calculation> built;
    std::map<std::string, std::set<int>> byMethod[2];
    Entry entry;
    for (int code = 100; code <= 999; ++code)
        for (int graphic = 0; graphic <= 1; ++graphic) {
            std::unique_ptr<CBizBuilder> builder(entry.GetBuilder(code, graphic));
            std::unique_ptr<CBizCommon> biz(builder->CreateBiz());
            if (biz) byMethod[graphic][ClassOf(*biz)].insert(code);
        }
    for (int graphic = 0; graphic <= 1; ++graphic)
        for (const auto& cls : byMethod[graphic])
            for (int code : cls.second) {
                const bool both = byMethod[1 - graphic][cls.first].count(code) != 0;
                built.insert(Calculation(code, both ? "both" : graphic ? "graphic" : "component", cls.first));
            }
    ASSERT_GT(built.size(), 50u);

    const Map map = ReadMap();
    ASSERT_FALSE(map.codes.empty()) << "the README's table of type codes was not found";
    std::set<Calculation> listed;
    for (const std::vector<std::string>& row : map.codes) {
        SCOPED_TRACE(row[0]);
        const std::vector<std::string> cls = Quoted(row[2]), folder = Quoted(row[3]);
        ASSERT_EQ(1u, cls.size());
        ASSERT_EQ(1u, folder.size());
        EXPECT_TRUE(fs::exists(kSource + "/" + folder[0] + cls[0] + ".h")) << folder[0] << cls[0];
        std::istringstream codes(row[0]);
        std::istringstream method(row[1]);
        std::string m;
        method >> m;
        for (int code; codes >> code;) listed.insert(Calculation(code, m, cls[0]));
        EXPECT_TRUE(codes.eof()) << "not a list of codes";
    }
    // What a row of the README would say that the builders do not, and the reverse.
    auto rows = [](const std::set<Calculation>& from, const std::set<Calculation>& less) {
        std::map<std::pair<std::string, std::string>, std::string> out;
        for (const Calculation& c : from)
            if (!less.count(c)) out[{std::get<2>(c), std::get<1>(c)}] += std::to_string(std::get<0>(c)) + " ";
        std::string text;
        for (const auto& r : out) text += "| " + r.second + "| " + r.first.second + " | `" + r.first.first + "` |\n";
        return text;
    };
    EXPECT_EQ("", rows(built, listed)) << "the builders calculate, the README does not list";
    EXPECT_EQ("", rows(listed, built)) << "the README lists, the builders do not calculate";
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
