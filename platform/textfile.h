#pragma once
// Byte-exact file helpers: whole-file reads, line splitting, and writes that
// replace a file only once its new content is complete.
#include "scratchfiles.h"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Thrown by file routines with a fixed, user-facing message. A failure of the
// system's also keeps its reason: the system's words ("No space left on
// device") or what the path holds in place of a file ("a folder").
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    FileError(const std::string& message, std::string reason)
        : std::runtime_error(message), reason_(std::move(reason)) {}
    // The reason, "" when the message is all there is.
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
};

// The start of the message of every write that fails: "Cannot write the file \"<path>\"".
std::string CannotWriteMessage(const std::string& path);
// The FileError "<message>: <reason>", which keeps the reason.
FileError FileErrorWithReason(const std::string& message, const std::string& reason);
// The same with the system's reason for the call that just failed (errno as it left it).
FileError SystemFileError(const std::string& message);
// Writes all `size` bytes to `fd`, again where a signal cuts a write short;
// throws SystemFileError(CannotWriteMessage(path)) when a write fails.
void WriteAll(int fd, const char* data, size_t size, const std::string& path);

bool FileExists(const std::string& path);
// Whether a file can be read at `path`. Missing: nothing is there (the path,
// or a folder on its way, does not exist, or a link leads nowhere).
// Unreadable: something is there that cannot be read as a file: a folder, a
// loop of links, a file the user may not read (or the file of
// SetUnreadableFileForTesting).
enum class FileAccess { Missing, Readable, Unreadable };
FileAccess FileAccessOf(const std::string& path);
bool DirectoryExists(const std::string& path);
bool MakeDirectory(const std::string& path);  // one level; false on failure
bool DeleteFileIfExists(const std::string& path);
// Whether anything (a file, a folder, a link, even a broken one) is at `path`.
bool PathExists(const std::string& path);
long long FileSize(const std::string& path);  // -1 when missing

// What is at `path` in place of a file to read, for a message: "a folder",
// "a loop of symbolic links", "a FIFO", "a socket", "a device"; "" for a
// regular file and for nothing at all.
std::string NotAFileProblem(const std::string& path);
// What a file of this type (st_mode) is, for a message: "a folder", "a FIFO",
// "a socket", "a device", "a link"; "" for a regular file.
std::string NotAFileKind(unsigned mode);

// Hands the file to `take` in pieces of 64 KB, with the file's size (0 when
// unknown); throws FileError("File read error! (<path>)") when it cannot be
// read, and FileError("File read error! (<path>: a folder)") (or what else
// NotAFileProblem names) when no regular file is there. A FIFO is never
// waited on.
void ReadFileInChunks(const std::string& path,
                      const std::function<void(std::string_view chunk, size_t fileSize)>& take);

// Whole file as bytes; throws FileError("File read error! (<path>)") when it cannot be read.
std::string ReadWholeFile(const std::string& path);

// Tests: every read of `path` through ReadWholeFile fails as if the file could
// not be read (tests run as root, who can read any file). "" ends it.
void SetUnreadableFileForTesting(const std::string& path);

// Splits text into lines; CR LF, LF and CR each end a line. A final line end
// adds no empty line.
std::vector<std::string> SplitLines(std::string_view text);
// The same lines as views into `text`.
std::vector<std::string_view> SplitLineViews(std::string_view text);
// The lines of a file, read piece by piece (no whole-file copy besides the
// lines); fails as ReadWholeFile does.
std::vector<std::string> ReadLines(const std::string& path);

// The path a chain of symbolic links ends at (relative links taken from the
// folder of the link); a path that is no link comes back as it is.
std::string FollowLinks(const std::string& path);

struct stat;

// What tells one version of a file from another: where it lives, its size and
// its times of change. None when the file is missing.
struct FileVersion {
    unsigned long long device = 0;
    unsigned long long inode = 0;
    long long size = 0;
    long long modified = 0;  // nanoseconds
    long long changed = 0;   // nanoseconds
    bool operator==(const FileVersion&) const = default;
};
std::optional<FileVersion> FileVersionOf(const std::string& path);
// The same of a file whose status has been read (by stat or fstat).
FileVersion FileVersionOfStat(const struct stat& status);

// Joins lines, each followed by CR LF (text mode).
std::string JoinLinesCrLf(const std::vector<std::string>& lines);

// Writes `content` to a new file beside `path` and renames it over `path`.
// Throws FileError on failure; the old file is then left as it was. Where
// `path` is a symbolic link, the file it leads to is replaced and the link
// stays (as with every writer below).
void ReplaceFileAtomically(const std::string& path, std::string_view content);
void WriteLinesAtomically(const std::string& path, const std::vector<std::string>& lines);
void WriteLineViewsAtomically(const std::string& path, const std::vector<std::string_view>& lines);

// Copies `from` over `to` (via a complete temporary file, piece by piece).
// Returns false on failure.
bool CopyFileReplacing(const std::string& from, const std::string& to);
// The same copy; a failure throws the FileError of the read or the write that failed.
void CopyFileOver(const std::string& from, const std::string& to);

// Told the identity of a new file the moment it is made, before a byte is
// written: a caller that names the file in its own record (a switch journal)
// records there that its run made it.
using MadeHook = std::function<void(const FileIdentity&)>;

// Writes `content` into a new file at `path`, which must not exist yet, and
// makes it durable: for a caller that names the file in its own record (a
// switch journal) before it is made. Throws FileError on failure; no part of
// the file is then left.
void WriteNewFile(const std::string& path, std::string_view content, const MadeHook& made = {});
// The same with a copy of `from`; a failure throws the FileError of the read or the write that failed.
void CopyToNewFile(const std::string& from, const std::string& to, const MadeHook& made = {});

// 16 hex digits of a random number, from the system's generator: a name no
// one can have taken on purpose.
std::string RandomToken();
// A new scratch name beside `target`, "<target>.new-<process id>-<token>",
// where the token is 16 hex digits of a random number: the run that makes the
// file records the name before the file is made (platform/scratchfiles.h), and
// nothing else names a file so. The start removes such a file only where a
// record of its run names it (never for its name alone).
std::string ScratchNameBeside(const std::string& target);
// The process id in a scratch file's name "<file>.new-<process id>-<token>";
// none for any other name.
std::optional<int> ScratchFileProcess(std::string_view name);
// Whether `scratch` is a scratch name beside `target`, as ScratchNameBeside makes them.
bool IsScratchNameBeside(const std::string& scratch, const std::string& target);
// Renames `from` to `to` unless something is at `to` already. Returns false on failure.
bool RenameWithoutReplacing(const std::string& from, const std::string& to);

// What AtomicFileWriter writes into.
enum class WriteTarget {
    ThroughScratch,  // a scratch file beside the target, renamed over it on commit()
    AsNewFile,       // the target itself, which must not exist yet (see WriteNewFile)
};

// A writer that streams into a temporary file beside the target and renames it
// over the target on commit(); without commit() the target stays untouched.
// The new file keeps the permission bits of the file it replaces. The scratch
// file is named by ScratchNameBeside and made exclusively: it is named in the
// process's scratch list before it is made, and its identity recorded there
// once made (platform/scratchfiles.h), so that the start of a later copy can
// remove it when a kill left it behind (see RemoveStaleScratchFiles).
// Writing AsNewFile, commit() only makes the bytes durable, and without
// commit() the new file is removed.
// It holds up to two megabytes before the bytes go to the file, and lets
// writers that format bytes in place do so in its buffer (room, then advance).
// It writes whole blocks of two megabytes at offsets that are multiples of two
// megabytes (the rest at commit). The disk
// starts on each piece handed to the file, so that commit()'s fsync waits
// only for the last of them.
class AtomicFileWriter {
public:
    // `made` is told the new file's identity once it is made (see MadeHook).
    explicit AtomicFileWriter(const std::string& target, WriteTarget into = WriteTarget::ThroughScratch,
                              const MadeHook& made = {});
    ~AtomicFileWriter();
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    void write(std::string_view bytes);
    // Writes `bytes` after the bytes held, its whole blocks straight from the
    // caller's buffer: for a caller that fills its own buffer.
    void writeThrough(std::string_view bytes);
    // Room for n more bytes at the returned pointer; advance() to the end of
    // the bytes put there.
    char* room(size_t n) { return capacity_ - used_ >= n ? buffer_.get() + used_ : makeRoom(n); }
    void advance(char* newEnd) {
        used_ = static_cast<size_t>(newEnd - buffer_.get());
        if (used_ >= kBlock) writeWholeBlocks();
    }
    void commit();

private:
    static constexpr size_t kBlock = 2u << 20;
    char* makeRoom(size_t n);
    void flush();
    // Writes the whole blocks held and keeps the rest.
    void writeWholeBlocks();
    void startWriting(size_t n);
    void tellMade(const MadeHook& made);
    std::string target_;       // as given, in messages
    std::string destination_;  // the file replaced: the target with its links followed
    std::string temp_;
    std::optional<ScratchFileNote> note_;  // while the scratch file may exist
    int fd_ = -1;
    std::unique_ptr<char[]> buffer_;
    size_t capacity_ = 0;
    size_t used_ = 0;
    unsigned long long written_ = 0;  // bytes handed to the file so far
    bool committed_ = false;
};

// File-name part of a path (after the last '/').
std::string FileNamePart(const std::string& path);
