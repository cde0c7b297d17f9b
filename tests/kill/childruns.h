#pragma once
// Copies of the program run as child processes `rewrite_child <kind>
// <folder/>` (see rewritechild.cpp) on a folder that stands for the program
// folder, and the files of that folder, for the tests that kill them and that
// run two of them at once.
#include <chrono>
#include <map>
#include <optional>
#include <string>

#include <sys/types.h>

using Files = std::map<std::string, std::string>;  // relative path -> bytes

std::string ReadBytes(const std::string& path);
// Every file below the folder (links and FIFOs are none).
Files FilesIn(const std::string& folder);
// Empties the folder, then writes the files.
void Restore(const std::string& folder, const Files& files);

// A folder in memory when the machine has one: the rewrites sync what they
// write, which on a disk makes each run, and so the test, many times slower;
// replacing a file by renaming is the same on either.
class ChildFolder {
public:
    ChildFolder();
    ~ChildFolder();
    ChildFolder(const ChildFolder&) = delete;
    ChildFolder& operator=(const ChildFolder&) = delete;
    const std::string& path() const { return path_; }  // with a trailing '/'

private:
    std::string path_;
};

// Starts `rewrite_child <kind> <folder>`; its error output goes to
// `errorOutput` when one is named.
pid_t SpawnRewrite(const std::string& kind, const std::string& folder, const std::string& errorOutput = "");
// Its wait status, once it has ended.
int WaitFor(pid_t pid);

// How a copy that the test steps through rewrites, once its start is over.
enum class Pacing {
    // It holds the switch lock as a command does, says "held", and waits for a
    // go before it rewrites under that hold: a copy that pauses inside the lock.
    HeldAcrossAGo,
    // It rewrites at once, holding only what the rewrite itself takes, and
    // says what came of it.
    RewriteAtOnce,
};

// A copy of the program that the test steps through: `rewrite_child <kind>
// <folder> paced-held|paced-at-once` (see rewritechild.cpp), with its
// standard input and output on pipes and its error output in `errorOutput`.
// Killed when the object goes, unless it has ended.
class PacedCopy {
public:
    PacedCopy(const std::string& kind, const std::string& folder, const std::string& errorOutput, Pacing pacing);
    ~PacedCopy();
    PacedCopy(const PacedCopy&) = delete;
    PacedCopy& operator=(const PacedCopy&) = delete;
    pid_t pid() const { return pid_; }
    // The next line it says; none when it says none within `limit` (or ends first).
    std::optional<std::string> nextLine(std::chrono::milliseconds limit);
    // Lets it go on from where it waits.
    void go();
    // Its wait status, once it has ended. One that has not ended within
    // kEndLimit, far longer than any of its rewrites takes, is killed, and
    // end() throws, which fails the test.
    int end();
    static constexpr std::chrono::seconds kEndLimit{30};

private:
    std::string kind_;
    pid_t pid_ = 0;
    int toCopy_ = -1;
    int fromCopy_ = -1;
    std::string unread_;
    bool ended_ = false;
};
