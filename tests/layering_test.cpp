// Every include of a source folder goes to a folder that src/README.md allows it to use.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// Folder → the folders it may use, from the table's rows: "| 3 | `color/` | gfx, scene | ... |".
std::map<std::string, std::set<std::string>> AllowedUses()
{
    std::ifstream readme(fs::path(TREVALO_SOURCE_DIR) / "src" / "README.md");
    std::map<std::string, std::set<std::string>> allowed;
    const std::regex row(R"(^\|\s*\d+\s*\|\s*`(\w+)/`\s*\|([^|]*)\|)");
    std::string line;
    while (std::getline(readme, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, row)) continue;
        std::set<std::string>& uses = allowed[m[1]];
        uses.insert(m[1]);
        std::stringstream list(m[2].str());
        std::string name;
        while (std::getline(list, name, ',')) {
            name.erase(0, name.find_first_not_of(" "));
            name.erase(name.find_last_not_of(" ") + 1);
            if (name != "—" && !name.empty()) uses.insert(name);
        }
    }
    return allowed;
}

TEST(Layering, IncludesFollowTheLevels)
{
    const auto allowed = AllowedUses();
    ASSERT_GE(allowed.size(), 9u) << "the table in src/README.md was not read";
    const std::regex include(R"(^\s*#\s*include\s*"(\w+)/)");
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TREVALO_SOURCE_DIR) / "src")) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp") continue;
        const std::string folder = entry.path().parent_path().filename().string();
        const auto uses = allowed.find(folder);
        ASSERT_NE(uses, allowed.end()) << folder << "/ is missing from src/README.md";
        std::ifstream source(entry.path());
        std::string line;
        for (int number = 1; std::getline(source, line); ++number) {
            std::smatch m;
            if (!std::regex_search(line, m, include)) continue;
            ++checked;
            EXPECT_TRUE(uses->second.count(m[1])) << entry.path().string() << ":" << number << " includes " << m[1]
                                                  << "/, which " << folder << "/ may not use";
        }
    }
    EXPECT_GT(checked, 100);
}

// The core never includes Qt: a Qt header anywhere below the shell would tie the core to it. KDE's
// thumbnailer plugin is Qt 5's, in a folder of its own.
TEST(Layering, CoreIncludesNoQt)
{
    const std::regex qt(R"(^\s*#\s*include\s*<Q)");
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(TREVALO_SOURCE_DIR) / "src")) {
        const std::string folder = entry.path().parent_path().filename().string();
        if (folder == "app" || folder == "kio" || !entry.is_regular_file()) continue;
        std::ifstream source(entry.path());
        std::string line;
        while (std::getline(source, line)) EXPECT_FALSE(std::regex_search(line, qt)) << entry.path().string();
    }
}

}  // namespace
