/*
 * Sets up a throw-away program folder for one test and removes it afterwards. The constructor
 * makes a unique temporary folder, copies the shipped files into it and points the program's
 * executable folder there. The destructor clears that pointer and deletes the folder. The helpers
 * write, remove and list files under it. FileSizeLimit lowers the soft file-size limit while it
 * lives, then restores the limit and the SIGXFSZ handler. OhioPick3Lottery builds a Lottery whose
 * paths all lie inside the folder.
 */
#include "testprogramfolder.h"

#include "platform/programfolder.h"
#include "platform/textfile.h"

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include <sys/resource.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

// The tests' current lottery: one with no history, whose drawings each test writes.
const char* const kTestLotterySettings =
    "[PlayLottery]\r\nLotteryName=Delaware Midday Pick-4\r\nFrom=9\r\nMatch=4\r\nBouns=0\r\n"
    "LotteryFile=Delaware_Midday_Pick-4.dat\r\n[DrawingsUpdate]\r\nServer=https://drawings.halvicor.example\r\n";

}  // namespace

TestProgramFolder::TestProgramFolder(Contents contents) {
    std::string pattern = (fs::temp_directory_path() / "halvicor-test-XXXXXX").string();
    // mkdtemp replaces the trailing XXXXXX in place, so after the call `pattern` holds the name of
    // the folder it made.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern + "/";
    for (const fs::directory_entry& entry : fs::directory_iterator(HALVICOR_SHIPPED_DIR)) {
        // ForTests leaves the shipped histories out, so the Drawings folder made below starts
        // empty; for AsShipped it was already copied and create_directories leaves it as it is.
        if (contents == Contents::ForTests && entry.path().filename() == "Drawings") continue;
        fs::copy(entry.path(), fs::path(pattern) / entry.path().filename(), fs::copy_options::recursive);
    }
    fs::create_directories(fs::path(pattern) / "Drawings");
    // The ofstream in writeFile truncates, so this replaces any Lottery_Set.ini the copy brought
    // in.
    if (contents == Contents::ForTests) writeFile("Lottery_Set.ini", kTestLotterySettings);
    SetExecutableFolderForTesting(path_);
}

TestProgramFolder::~TestProgramFolder() {
    // The executable folder is cleared first so it no longer names a folder about to be deleted;
    // the error_code overload keeps remove_all from throwing out of a destructor.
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
    // Sorted so the list does not depend on the order the directory walk yields entries.
    std::sort(names.begin(), names.end());
    return names;
}

std::string RealHistoryPath(const std::string& fileName) {
    const std::string path = std::string(HALVICOR_DRAWINGS_DIR) + "/" + fileName;
    if (!fs::is_regular_file(path)) throw std::runtime_error("the drawing history " + path + " is missing");
    return path;
}

FileSizeLimit::FileSizeLimit(unsigned long long bytes) {
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    previousSoft_ = limit.rlim_cur;
    previousHard_ = limit.rlim_max;
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit changes; a value above the hard limit makes setrlimit fail and the
    // constructor throw.
    limit.rlim_cur = bytes;
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) throw std::runtime_error("cannot limit the size of files");
}

FileSizeLimit::~FileSizeLimit() {
    const rlimit previous{previousSoft_, previousHard_};
    ::setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler_);
}

Lottery OhioPick3Lottery(const TestProgramFolder& folder) {
    Lottery lottery;
    lottery.appPath = folder.path();
    lottery.name = "Ohio Midday Pick-3";
    // For example "/tmp/halvicor-test-ab12cd/Ohio Midday Pick-3/", built from the folder path,
    // which already ends in '/'.
    lottery.folder = folder.path() + lottery.name + "/";
    lottery.drawingsFile = folder.path() + "Drawings/Ohio_Midday_Pick-3.dat";
    lottery.ticketsFile = folder.path() + "Data/Tickets.Txt";
    lottery.matchCount = 3;
    lottery.bonusCount = 0;
    return lottery;
}
