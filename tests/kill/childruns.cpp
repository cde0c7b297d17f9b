/*
 * Helpers for tests that run the rewrite_child program as separate processes. They take a snapshot
 * of a folder's files and put it back, make a scratch folder that is removed with its object,
 * start a child through posix_spawn, and reap it. PacedCopy puts the child's standard input and
 * output on pipes: the test reads the child's lines with nextLine, lets it go on with go (one byte
 * each time), and collects its status with end. Spawn serves both SpawnRewrite and PacedCopy.
 * PacedCopy's destructor kills and reaps any child that end has not already reaped.
 */
#include "childruns.h"

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

Files FilesIn(const std::string& folder) {
    Files files;
    // Keys are paths relative to the folder, so Restore can write them back under any root.
    // is_regular_file follows links, so the is_symlink check is what leaves out links to files.
    for (const auto& e : fs::recursive_directory_iterator(folder))
        if (e.is_regular_file() && !e.is_symlink())
            files[fs::relative(e.path(), folder).string()] = ReadBytes(e.path());
    return files;
}

void Restore(const std::string& folder, const Files& files) {
    // Everything directly under the folder is removed first, so files missing from the snapshot do
    // not survive; each file's parent folders are made before it is written.
    for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
    for (const auto& [name, bytes] : files) {
        fs::create_directories((fs::path(folder) / name).parent_path());
        std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
    }
}

ChildFolder::ChildFolder() {
    std::error_code error;
    // The error_code overload keeps a missing /dev/shm from throwing; the temporary directory is
    // used when /dev/shm is absent or not writable.
    const fs::path base = fs::is_directory("/dev/shm", error) && ::access("/dev/shm", W_OK) == 0
                              ? fs::path("/dev/shm")
                              : fs::temp_directory_path();
    std::string pattern = (base / "halvicor-kill-XXXXXX").string();
    // mkdtemp overwrites the XXXXXX in the string's own buffer, so pattern names the created
    // folder afterwards.
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern + "/";
}

ChildFolder::~ChildFolder() {
    std::error_code ignored;
    // Uses the non-throwing overload, since a destructor must not throw.
    fs::remove_all(path_, ignored);
}

namespace {

// Starts `rewrite_child <kind> <folder> [pacing]`: its error output goes to
// `errorOutput` when one is named, its standard input comes from `input` and
// its standard output goes to `output` when they are given (not -1).
pid_t Spawn(const std::string& kind, const std::string& folder, const std::string& pacing,
            const std::string& errorOutput, int input = -1, int output = -1) {
    const std::string program = HALVICOR_REWRITE_CHILD;
    std::vector<std::string> arguments{program, kind, folder};
    if (!pacing.empty()) arguments.push_back(pacing);
    std::vector<char*> argv;
    // argv points into the strings held by arguments, so arguments must stay unchanged until
    // posix_spawn has run.
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The dup2 actions run in the child; the pipe ends were made with O_CLOEXEC, so the originals
    // close at exec while the copies on 0 and 1 survive.
    if (input >= 0) posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    if (output >= 0) posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    if (!errorOutput.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorOutput.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
    }
    pid_t pid = 0;
    // posix_spawn returns an error number instead of setting errno; the actions are destroyed
    // before the check, so they are freed on failure too.
    const int failed = ::posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) throw std::runtime_error("cannot start " + program);
    return pid;
}

}  // namespace

pid_t SpawnRewrite(const std::string& kind, const std::string& folder, const std::string& errorOutput) {
    return Spawn(kind, folder, "", errorOutput);
}

int WaitFor(pid_t pid) {
    int status = 0;
    // Retries only on EINTR; any other waitpid failure returns the status still at 0.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    return status;
}

PacedCopy::PacedCopy(const std::string& kind, const std::string& folder, const std::string& errorOutput, Pacing pacing)
    : kind_(kind) {
    // A copy that ended before it read its go makes the write fail, not end this process.
    std::signal(SIGPIPE, SIG_IGN);
    // in carries bytes from the test to the child's standard input; out carries the child's
    // standard output back to the test.
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        throw std::runtime_error("no pipe");
    }
    try {
        pid_ = Spawn(kind, folder, pacing == Pacing::HeldAcrossAGo ? "paced-held" : "paced-at-once", errorOutput, in[0],
                     out[1]);
    } catch (...) {
        // No destructor runs for a constructor that throws, so all four pipe ends are closed here
        // before rethrowing.
        for (const int pipeEnd : {in[0], in[1], out[0], out[1]}) ::close(pipeEnd);
        throw;
    }
    ::close(in[0]);
    ::close(out[1]);
    // Only the test's ends are kept; the child's ends were closed above, so read sees end-of-file
    // once the child exits.
    toCopy_ = in[1];
    fromCopy_ = out[0];
}

PacedCopy::~PacedCopy() {
    // ended_ is set by end(), even when end killed the child, so the child is reaped only once.
    if (!ended_) {
        ::kill(pid_, SIGKILL);
        WaitFor(pid_);
    }
    ::close(toCopy_);
    ::close(fromCopy_);
}

std::optional<std::string> PacedCopy::nextLine(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    for (;;) {
        // A whole line already buffered is returned without polling; bytes after the newline stay
        // in unread_ for the next call.
        if (const size_t end = unread_.find('\n'); end != std::string::npos) {
            std::string line = unread_.substr(0, end);
            unread_.erase(0, end + 1);
            return line;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
        pollfd said{fromCopy_, POLLIN, 0};
        // left is worked out again on each pass, so limit bounds the whole call rather than each
        // read; on a timeout, partial text stays buffered.
        if (left.count() <= 0 || ::poll(&said, 1, static_cast<int>(left.count())) <= 0) return std::nullopt;
        char bytes[512];
        const ssize_t n = ::read(fromCopy_, bytes, sizeof bytes);
        // A read of 0 means the child closed its output; a trailing line with no newline is never
        // returned.
        if (n <= 0) return std::nullopt;  // it ended
        unread_.append(bytes, static_cast<size_t>(n));
    }
}

void PacedCopy::go() {
    if (::write(toCopy_, "g", 1) != 1) throw std::runtime_error("the copy is gone");
}

int PacedCopy::end() {
    const auto until = std::chrono::steady_clock::now() + kEndLimit;
    int status = 0;
    for (;;) {
        // Polls with WNOHANG every 2 ms until the deadline; a waitpid error other than EINTR also
        // ends the loop and returns the status as it stands.
        const pid_t ended = ::waitpid(pid_, &status, WNOHANG);
        if (ended == pid_ || (ended < 0 && errno != EINTR)) break;
        if (std::chrono::steady_clock::now() >= until) {
            ::kill(pid_, SIGKILL);
            WaitFor(pid_);
            ended_ = true;
            throw std::runtime_error("the copy rewriting " + kind_ + " (process " + std::to_string(pid_) +
                                     ") had not ended " + std::to_string(kEndLimit.count()) +
                                     " s after the test began to wait for it, so it was killed");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    ended_ = true;
    return status;
}
