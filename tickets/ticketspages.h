#pragma once
// The tickets file counted in one read pass: its tickets ("w" bytes), its
// pages ("p" bytes) and where each page starts, so that the page load reads
// a page by number, the last one included, with one pread instead of a scan.
//
// Page n holds the tickets whose "w" comes after the (n - 1)-th page mark and
// before the n-th (the page counter of the reader rules), so it starts just
// after the last "w" before its opening mark, where a ticket that straddles
// the mark begins, and ends where the next page starts; the index keeps that
// offset of every page and the tag in force there.
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "platform/textfile.h"
#include "ticketsfile.h"

#include "ticketsformat.h"

class TicketsPageIndex {
public:
    // No file counted: no ticket, no page.
    TicketsPageIndex() = default;

    // Counts the tickets file in one pass, read with read(2). A missing or
    // empty file holds no ticket and no page; anything else that cannot be
    // read raises FileError(`message`) naming the file.
    static TicketsPageIndex Of(const std::string& ticketsFile, const std::string& message);

    // Counts the file anew when it is not the one counted (it was replaced or
    // changed since): one open and no read when it is.
    void update(const std::string& ticketsFile, const std::string& message);

    // Whether the file at `ticketsFile` is the one counted, unchanged since.
    bool isCountOf(const std::string& ticketsFile) const;

    long long tickets() const { return tickets_; }
    long long pages() const { return static_cast<long long>(starts_.size()); }

    // The tickets of page `page` (1-based) as the page load appends them (see
    // ReadTicketsPage), read with one pread. When the file at the path is not
    // the one counted (it was replaced or changed since), the index counts it
    // anew first, through the same open file. A file that cannot be read
    // raises FileError(`message`) naming it.
    std::vector<TicketRow> readPage(const std::string& ticketsFile, long long page, const std::string& message);

private:
    static TicketsPageIndex Counted(TicketsFilePieces& pieces);
    // Opens the file into `pieces` and counts it anew unless it is the one
    // counted; false (no file, no ticket) when it is missing or empty.
    bool openCurrent(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                     const std::string& message);
    // Where the page starts and whether the tag in force there is "tagged";
    // none beyond the page after the last mark.
    struct PageStart {
        long long offset = 0;
        bool tagged = true;
    };
    std::optional<PageStart> startOf(long long page) const;
    // Where the page ends: where the next one starts, or the end of the file
    // counted (only of an index that counted a file).
    long long endOf(long long page) const;

    std::optional<FileVersion> version_;  // of the file counted; none for no file
    long long tickets_ = 0;
    // Pages 2 to pages() + 1, one each (one a page mark): the offset where it
    // starts, shifted left by one, with the tag in force there in the low bit.
    std::vector<std::uint64_t> starts_;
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
    // TicketsPageIndex::Of counts it (raising its FileError with `message`).
    // A count made ahead is taken once.
    TicketsPageIndex take(const std::string& ticketsFile, const std::string& message);

private:
    std::optional<TicketsPageIndex> countMadeAhead(const std::string& ticketsFile);

    std::string file_;
    std::future<TicketsPageIndex> counting_;
};
