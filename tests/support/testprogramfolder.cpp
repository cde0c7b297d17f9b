#include "testprogramfolder.h"

#include "platform/programfolder.h"
#include "platform/textfile.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TestProgramFolder::TestProgramFolder() {
    std::string pattern = (fs::temp_directory_path() / "halvicor-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    fs::copy(HALVICOR_SHIPPED_DIR, pattern, fs::copy_options::recursive);
    fs::create_directories(fs::path(pattern) / "Drawings");
    path_ = pattern + "/";
    SetExecutableFolderForTesting(path_);
}

TestProgramFolder::~TestProgramFolder() {
    SetExecutableFolderForTesting("");
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TestProgramFolder::writeFile(const std::string& relative, const std::string& bytes) const {
    const fs::path target = fs::path(path_) / relative;
    fs::create_directories(target.parent_path());
    std::ofstream(target, std::ios::binary) << bytes;
}

void TestProgramFolder::writeDrawings(const std::string& fileName, const std::vector<std::string>& lines) const {
    writeFile("Drawings/" + fileName, JoinLinesCrLf(lines));
}

void TestProgramFolder::removeFile(const std::string& relative) const { fs::remove(fs::path(path_) / relative); }

std::vector<std::string> TestProgramFolder::files() const {
    std::vector<std::string> names;
    for (const auto& e : fs::recursive_directory_iterator(path_)) {
        if (!e.is_directory()) names.push_back(fs::relative(e.path(), path_).string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string RealDrawingsFolder() {
    const std::string folder = HALVICOR_DRAWINGS_DIR;
    return fs::is_directory(folder) ? folder + "/" : std::string();
}

Lottery OhioPick3Lottery(const TestProgramFolder& folder) {
    Lottery lottery;
    lottery.appPath = folder.path();
    lottery.name = "Ohio Midday Pick-3";
    lottery.folder = folder.path() + lottery.name + "/";
    lottery.drawingsFile = folder.path() + "Drawings/Ohio_Midday_Pick-3.dat";
    lottery.ticketsFile = folder.path() + "Data/Tickets.Txt";
    lottery.matchCount = 3;
    lottery.bonusCount = 0;
    return lottery;
}
