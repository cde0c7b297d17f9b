#include "process.h"

#include "paths.h"
#include "textfile.h"

#include <unistd.h>

#include <charconv>
#include <mutex>

namespace {

const std::string kRunLockPrefix = "Run_Lock-";

// This process's run: where, and its lock (gone with the process at its end);
// or why its start failed.
struct Run {
    std::mutex lock;
    std::string folder;
    std::optional<LockFile> held;
    std::string startFailure;
};

Run& ThisRun() {
    static Run theRun;
    return theRun;
}

}  // namespace

int CurrentProcessId() { return static_cast<int>(::getpid()); }

std::optional<int> ProcessIdNamed(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix)) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    int pid = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    if (digits.empty() || ec != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

std::string RunLockName(int pid) { return kRunLockPrefix + std::to_string(pid); }

std::optional<int> RunLockProcess(std::string_view name) { return ProcessIdNamed(name, kRunLockPrefix); }

std::string StartRunIn(const std::string& programFolder) {
    Run& r = ThisRun();
    std::lock_guard<std::mutex> guard(r.lock);
    r.held.reset();
    r.startFailure.clear();
    r.folder = programFolder.empty() ? std::string() : WithTrailingSlash(CanonicalPath(programFolder));
    if (r.folder.empty()) return {};
    const std::string lock = r.folder + RunLockName(CurrentProcessId());
    try {
        r.held = LockFile::tryToHold(lock);
        if (!r.held) r.startFailure = "the run lock \"" + lock + "\" is held by another process";
    } catch (const FileError& e) {
        const std::string why = e.reason().empty() ? e.what() : e.reason();
        r.startFailure = "the run lock \"" + lock + "\" cannot be held (" + why + ")";
    }
    // Where no run lock is held, no list of this run's scratch files is
    // written either: the start of another copy could not tell it from the
    // list of a run that ended.
    if (!r.held) r.folder.clear();
    return r.startFailure;
}

std::string RunFolder() {
    Run& r = ThisRun();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.folder;
}

std::string RunStartFailure() {
    Run& r = ThisRun();
    std::lock_guard<std::mutex> guard(r.lock);
    return r.startFailure;
}

std::optional<LockFile> ClaimEndedRun(const std::string& programFolder, int pid) {
    try {
        return LockFile::tryToHold(WithTrailingSlash(programFolder) + RunLockName(pid));
    } catch (const FileError&) {
        return std::nullopt;
    }
}
