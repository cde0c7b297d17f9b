#pragma once
// Reading the tickets file: front to back with read(2) through one reusable
// buffer, in pieces of whole tickets (or in parts read apart by several
// threads), never through a mapping; and every size a reader of it works in,
// which tests set small so that every piece boundary is crossed.
#include "platform/textfile.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The sizes the readers of the tickets file work in.
struct TicketsReadingSizes {
    // The piece of the rewrites, which write as much as they read: 256 KB.
    std::size_t rewritePiece = std::size_t{256} << 10;
    // The piece of the passes that only read the whole file (the count and
    // page index, the readers of the other windows, the filtering run): 2 MB,
    // few system calls for a scan that keeps up with the copy out of the
    // system's cache.
    std::size_t readPassPiece = std::size_t{2} << 20;
    // A piece grows past the buffer until a "w" ends it, up to this: a longer
    // ticket is read past in pieces that end inside it (8 MB).
    std::size_t longestHeldTicket = std::size_t{8} << 20;
    // The reads of a search for the next ticket end.
    std::size_t searchChunk = 4096;
    // The filtering run on one thread tests each piece in parts of about this
    // size, so that what it writes stays in the processor's cache.
    std::size_t filteringPart = std::size_t{64} << 10;
    // The page index keeps at most this many page starts (32 MB of them,
    // those of 400 million Pick 4 tickets): past it, every second one, then
    // every fourth, ..., and a page is read on from the last start kept
    // before it.
    std::size_t pageStartsKept = std::size_t{1} << 22;
    // The most numbers a ticket keeps, its first ones (a reading rule:
    // tickets/ticketwalk.h).
    std::size_t mostTicketNumbers = std::size_t{1} << 20;

    // Every buffer size made small from `bytes` (the reading rules left as
    // they are), for tests.
    static TicketsReadingSizes small(std::size_t bytes);
};

// The sizes in force: the usual ones unless a test set others.
TicketsReadingSizes CurrentTicketsReadingSizes();
// Tests: the sizes of every reader made after it (none: back to the usual).
void SetTicketsReadingSizesForTesting(const std::optional<TicketsReadingSizes>& sizes);
// Tests: TicketsReadingSizes::small(bytes) in force (0: back to the usual).
void SetTicketsPieceSizeForTesting(std::size_t bytes);

// Which pass reads the file, for its piece size.
enum class TicketsPass { kRewrite, kReadWhole };

// Reads the tickets file front to back with read(2) through one reusable
// buffer, in pieces of whole tickets: each piece ends just after a "w", or at
// the file's end. A piece grows past the buffer until a "w" ends it, up to
// the longest held ticket: a ticket longer than that (far longer than any the
// program writes) is read past in pieces of that size that end inside it, so
// that the reader never holds more of the file, whatever it holds. The
// walkers of the pieces carry a ticket over from one piece to the next
// (TicketWalk). Only a regular file is read (a FIFO or a device at the path
// is refused without waiting on it). A file that is missing, empty or no
// regular file raises FileError(`message`) followed by the file and why,
// " (<path>: <reason>)", or by why alone, " (<reason>)", when the message
// names the file already (ends with it, or holds it in double quotes); so
// does a read that fails on the way. At least kPadding readable bytes follow
// every piece (for 16-byte loads).
class TicketsFilePieces {
public:
    static constexpr std::size_t kPadding = 64;
    TicketsFilePieces(const std::string& path, const std::string& message, TicketsPass pass = TicketsPass::kRewrite);
    ~TicketsFilePieces();
    TicketsFilePieces(const TicketsFilePieces&) = delete;
    TicketsFilePieces& operator=(const TicketsFilePieces&) = delete;
    // From here on only the bytes from offset `from` to `to` (see
    // ticketBoundaries()), read from the start of a piece; what is held goes.
    void readRange(long long from, long long to);
    // The next piece; empty once the range is read whole.
    std::string_view next();
    // Where the last piece next() handed on starts in the file.
    long long pieceOffset() const { return offset_ - static_cast<long long>(used_); }
    long long fileSize() const { return version_.size; }
    // The version of the file that is read (as FileVersionOf tells it).
    const FileVersion& version() const { return version_; }
    // The size of a piece.
    std::size_t pieceSize() const { return pieceSize_; }
    // The sizes this reader works in.
    const TicketsReadingSizes& sizes() const { return sizes_; }
    // Offsets that cut the file into at most `parts` ranges of whole tickets:
    // the first 0, the last the file's size, each other one just after a "w"
    // (ascending). A cut whose next "w" lies further than the longest held
    // ticket is left out (the range before it grows).
    std::vector<long long> ticketBoundaries(int parts) const;
    // The offset just after the first "w" at or after `from` within `most`
    // bytes of it, or the file's size when the file ends first; none when
    // the bytes searched hold no "w".
    std::optional<long long> afterTicketEndWithin(long long from, long long most) const;
    // Reads up to `size` bytes from offset `from` into `into` with pread (from
    // any thread); returns how many there were (fewer only at the file's end).
    std::size_t readAt(long long from, char* into, std::size_t size) const;
    // The error of a read that fails: the message, the file and why.
    FileError failure(const std::string& reason) const;
    void close();
    // Closes the file on a thread of its own. Called once the file has been
    // replaced, it keeps the caller from waiting while the system releases
    // the old file's cached pages (tens of milliseconds for 100 MB), which
    // the last close of a replaced file does.
    void closeInBackground();

private:
    std::size_t fill(std::size_t from);
    TicketsReadingSizes sizes_;
    std::string message_;  // as given: the failure adds the file and why
    std::string path_;
    int fd_ = -1;
    FileVersion version_;
    long long offset_ = 0, to_ = 0;  // the next byte to read and the end of the range read
    std::unique_ptr<char[]> buffer_;
    std::size_t pieceSize_ = 0;
    std::size_t capacity_ = 0;  // without the padding
    std::size_t used_ = 0;      // bytes in the buffer
    std::size_t handed_ = 0;    // of them handed on in the last piece
    bool atEnd_ = false;
};

// Opens the tickets file into `pieces` for a pass that reads it whole; false,
// with nothing opened, when the file is missing or empty. Anything else there
// that cannot be read raises FileError(`message`) as TicketsFilePieces does.
bool OpenTicketsFileIfAny(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                          const std::string& message);
