#pragma once
// A throw-away copy of the laid-out program folder (databases, combination
// lists, INI templates) for one test; the program's folder points at it.
//
// The tests' own copy keeps an empty Drawings/ and a Lottery_Set.ini of its
// own that names "Delaware Midday Pick-4", which has no history: each test
// writes the drawings it needs. AsShipped gives the shipped files unchanged
// (histories and templates), as a first start finds them.
#include <string>
#include <vector>

#include "core/lottery.h"

class TestProgramFolder {
public:
    enum class Contents { ForTests, AsShipped };
    explicit TestProgramFolder(Contents contents = Contents::ForTests);
    ~TestProgramFolder();
    TestProgramFolder(const TestProgramFolder&) = delete;
    TestProgramFolder& operator=(const TestProgramFolder&) = delete;

    // The folder, with a trailing '/'.
    const std::string& path() const { return path_; }
    // Writes a file (relative to the folder) with the given bytes.
    void writeFile(const std::string& relative, const std::string& bytes) const;
    // Writes a drawings file under Drawings/ from lines (CR LF line ends).
    void writeDrawings(const std::string& fileName, const std::vector<std::string>& lines) const;
    void removeFile(const std::string& relative) const;
    // Every file below the folder, as sorted relative paths (to see what a command left behind).
    std::vector<std::string> files() const;

private:
    std::string path_;
};

// The path of a real drawing history the repository ships (resources/drawings,
// "New_York_Evening_Pick-4.dat" and the rest). A history that is not there
// throws std::runtime_error naming its path: the test that needs it fails, the
// benchmark stops.
std::string RealHistoryPath(const std::string& fileName);

// While it lives, no file this process writes may grow past `bytes`: a write
// past it fails with EFBIG ("File too large"), as a write to a full disk fails
// with ENOSPC (SIGXFSZ is ignored meanwhile, so the write fails rather than
// the process).
class FileSizeLimit {
public:
    explicit FileSizeLimit(unsigned long long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long long previousSoft_ = 0, previousHard_ = 0;
    void (*previousHandler_)(int) = nullptr;
};

// The Pick 3 lottery "Ohio Midday Pick-3" as the program would make it current
// in this folder (its lottery folder is not made).
Lottery OhioPick3Lottery(const TestProgramFolder& folder);
