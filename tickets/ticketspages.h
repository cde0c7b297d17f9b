#pragma once
// The tickets file counted in one read pass: its tickets ("w" bytes), its
// pages ("p" bytes) and where each page starts, so that the page load reads
// a page by number, the last one included, with one pread instead of a scan.
//
// Page n holds the tickets whose "w" comes after the (n - 1)-th page mark and
// before the n-th (the page counter of the reader rules), so it starts just
// after the last "w" before its opening mark, where a ticket that straddles
// the mark begins, and ends where the next page starts; the index keeps that
// offset and the tag in force there of every page, or, in a file of more
// pages than it keeps (TicketsReadingSizes::pageStartsKept), of every second
// page, every fourth, ...: a page is then read on from the last start kept
// before it, so that no file makes the index hold more than a bounded part
// of it.
#include <algorithm>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/textfile.h"
#include "ticketsfile.h"

#include "ticketsreading.h"

// Where a page starts, in 64 bits: the offset (bits 20 to 63), the marks
// before it that open pages starting there too, as many as 2^19 - 2 of them
// (bits 1 to 19; all ones: more, see TicketsPageIndex::longRuns_), and the tag
// in force there (bit 0).
class PageStartKept {
public:
    static constexpr unsigned kSharedBits = 19;
    static constexpr long long kManyShared = (1LL << kSharedBits) - 1;

    PageStartKept(long long offset, long long sharedBefore, bool tagged)
        : bits_(static_cast<std::uint64_t>(offset) << (kSharedBits + 1) |
                static_cast<std::uint64_t>(std::min(sharedBefore, kManyShared)) << 1 |
                static_cast<std::uint64_t>(tagged)) {}
    long long offset() const { return static_cast<long long>(bits_ >> (kSharedBits + 1)); }
    long long sharedBefore() const { return static_cast<long long>(bits_ >> 1 & kManyShared); }
    bool tagged() const { return (bits_ & 1) != 0; }

private:
    std::uint64_t bits_;
};

class TicketsPageIndex {
public:
    // No file counted: no ticket, no page.
    TicketsPageIndex() = default;

    // Counts the tickets file in one pass, read with read(2). A missing or
    // empty file holds no ticket and no page; anything else that cannot be
    // read raises FileError(`message`) naming the file.
    static TicketsPageIndex countOf(const std::string& ticketsFile, const std::string& message);

    // Counts the file anew when it is not the one counted (it was replaced or
    // changed since): one open and no read when it is.
    void update(const std::string& ticketsFile, const std::string& message);

    // Whether the file at `ticketsFile` is the one counted, unchanged since.
    bool isCountOf(const std::string& ticketsFile) const;

    long long tickets() const { return tickets_; }
    long long pages() const { return pages_; }
    // The memory the count holds of where the pages start.
    std::size_t keptBytes() const { return starts_.size() * sizeof(PageStartKept); }

    // The tickets of page `page` (1-based) as the page load appends them (see
    // ReadTicketsPage), read with one pread. When the file at the path is not
    // the one counted (it was replaced or changed since), the index counts it
    // anew first, through the same open file. A file that cannot be read
    // raises FileError(`message`) naming it.
    std::vector<TicketRow> readPage(const std::string& ticketsFile, long long page, const std::string& message);

private:
    static TicketsPageIndex countedFrom(TicketsFilePieces& pieces);
    // Opens the file into `pieces` and counts it anew unless it is the one
    // counted; false (no file, no ticket) when it is missing or empty.
    bool openCurrent(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                     const std::string& message);
    // A page start kept: the page counter there (before the mark that opens
    // the page), where it starts and whether the tag in force there is
    // "tagged"; the bytes up to `end` hold that page and the pages after it
    // up to the next start kept.
    struct KeptStart {
        long long counter = 1;
        long long offset = 0;
        bool tagged = true;  // the page load starts "tagged"
        long long end = 0;
    };
    // The last start kept at or before the page; none beyond the page after
    // the last mark.
    std::optional<KeptStart> keptStartFor(long long page) const;

    std::optional<FileVersion> version_;  // of the file counted; none for no file
    long long tickets_ = 0;
    long long pages_ = 0;  // page marks
    // Of pages 2, 2 + stride_, 2 + 2 * stride_, ...
    std::vector<PageStartKept> starts_;
    long long stride_ = 1;
    // Where many page marks in a row (more than PageStartKept keeps count
    // of) open pages that start at one offset: that offset and the first of
    // those marks (0 for the first mark of the file), in the file's order.
    std::vector<std::pair<long long, long long>> longRuns_;
};

// The tickets file counted on a worker thread while the program builds its
// windows, for the start to take instead of counting it then: a file of
// millions of tickets then adds little to the start. Only a count of the same,
// unchanged file is taken; anything else is counted when it is asked for.
class TicketsCountAhead {
public:
    TicketsCountAhead() = default;
    TicketsCountAhead(const TicketsCountAhead&) = delete;
    TicketsCountAhead& operator=(const TicketsCountAhead&) = delete;
    ~TicketsCountAhead();

    // Begins counting `ticketsFile`.
    void start(const std::string& ticketsFile);

    // The count of `ticketsFile`: the one made ahead when it is of this file
    // and the file has not changed since, otherwise counted now as
    // TicketsPageIndex::countOf counts it (raising its FileError with `message`).
    // A count made ahead is taken once.
    TicketsPageIndex take(const std::string& ticketsFile, const std::string& message);

private:
    std::optional<TicketsPageIndex> countMadeAhead(const std::string& ticketsFile);

    std::string file_;
    std::future<TicketsPageIndex> counting_;
};
