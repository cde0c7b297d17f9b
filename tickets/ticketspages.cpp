#include "ticketspages.h"

#include "ticketwalk.h"

#include <algorithm>

namespace {

constexpr std::size_t kPageRows = kTicketsPerPage;

// The count of a file walked whole, every ticket passed: its tickets, its page
// marks and the starts it keeps of the pages they open (see TicketsPageIndex).
// The room for every start it may keep is set aside at once: the system
// gives it memory only as the starts are written.
class PageStarts : public TicketVisitor {
public:
    static constexpr bool kPassesEveryTicket = true;

    explicit PageStarts(std::size_t mostKept) : mostKept_(std::max<std::size_t>(mostKept, 2)) {
        starts_.reserve(mostKept_);
    }

    void ticket(const ScannedTicket&) {}
    void pageMark(long long pageStart, bool tagged) {
        if (pageStart != lastStart_) {  // marks with no "w" between them open pages that start alike
            lastStart_ = pageStart;
            firstMarkThere_ = marks_;
        }
        const long long mark = marks_++;  // opens page mark + 2
        const long long sharedBefore = mark - firstMarkThere_;
        if (sharedBefore == PageStartKept::kManyShared) longRuns_.emplace_back(pageStart, firstMarkThere_);
        if (mark % stride_ != 0) return;
        if (starts_.size() == mostKept_) {  // every second start kept goes
            for (std::size_t i = 0; 2 * i < starts_.size(); ++i) starts_[i] = starts_[2 * i];
            starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>((starts_.size() + 1) / 2), starts_.end());
            stride_ *= 2;
            if (mark % stride_ != 0) return;
        }
        starts_.emplace_back(pageStart, sharedBefore, tagged);
    }

    long long marks() const { return marks_; }
    long long stride() const { return stride_; }
    std::vector<PageStartKept> takeStarts() { return std::move(starts_); }
    std::vector<std::pair<long long, long long>> takeLongRuns() { return std::move(longRuns_); }

private:
    std::size_t mostKept_;
    long long marks_ = 0;
    long long stride_ = 1;
    long long lastStart_ = -1;
    long long firstMarkThere_ = 0;  // the first mark of those that open pages starting at lastStart_
    std::vector<PageStartKept> starts_;
    std::vector<std::pair<long long, long long>> longRuns_;
};

// The rows of one page, read on from a page start kept at or before it.
class PageRows : public TicketVisitor {
public:
    static constexpr bool kMayStop = true;

    explicit PageRows(long long page) : page_(page), ordinal_((page - 1) * kTicketsPerPage) {
        rows_.reserve(kPageRows);
    }

    void ticket(const ScannedTicket& t) {
        if (t.page > page_) past_ = true;
        if (t.page != page_) return;
        rows_.push_back(TicketRow{++ordinal_, JoinTicketNumbers(t.numbers, t.count), t.tagged});
    }
    bool stopped() const { return past_ || rows_.size() == kPageRows; }

    std::vector<TicketRow> take() { return std::move(rows_); }

private:
    long long page_;
    long long ordinal_;
    bool past_ = false;
    std::vector<TicketRow> rows_;
};

}  // namespace

TicketsPageIndex TicketsPageIndex::countedFrom(TicketsFilePieces& pieces) {
    PageStarts starts(pieces.sizes().pageStartsKept);
    TicketWalk walk(true);
    walk.walkPieces(pieces, starts);
    TicketsPageIndex index;
    index.version_ = pieces.version();
    index.tickets_ = walk.ticketsPassed();
    index.pages_ = starts.marks();
    index.stride_ = starts.stride();
    index.starts_ = starts.takeStarts();
    index.longRuns_ = starts.takeLongRuns();
    return index;
}

TicketsPageIndex TicketsPageIndex::countOf(const std::string& ticketsFile, const std::string& message) {
    std::optional<TicketsFilePieces> pieces;
    if (!OpenTicketsFileIfAny(pieces, ticketsFile, message)) return {};
    return countedFrom(*pieces);
}

bool TicketsPageIndex::isCountOf(const std::string& ticketsFile) const {
    return version_ && FileVersionOf(ticketsFile) == version_;
}

std::optional<TicketsPageIndex::KeptStart> TicketsPageIndex::keptStartFor(long long page) const {
    if (page == 1) return KeptStart{1, 0, true, starts_.empty() ? version_->size : starts_[0].offset()};
    if (page < 2 || page - 2 >= pages_) return std::nullopt;
    const auto kept = static_cast<std::size_t>((page - 2) / stride_);
    const PageStartKept& start = starts_[kept];
    const long long end = kept + 1 < starts_.size() ? starts_[kept + 1].offset() : version_->size;
    // The page counter there: one more than the marks before the first of
    // those that open pages starting there.
    long long firstMark = static_cast<long long>(kept) * stride_ - start.sharedBefore();
    if (start.sharedBefore() == PageStartKept::kManyShared) {
        const auto run = std::lower_bound(longRuns_.begin(), longRuns_.end(), std::pair(start.offset(), 0LL));
        firstMark = run->second;
    }
    return KeptStart{1 + firstMark, start.offset(), start.tagged(), end};
}

bool TicketsPageIndex::openCurrent(std::optional<TicketsFilePieces>& pieces, const std::string& ticketsFile,
                                   const std::string& message) {
    if (!OpenTicketsFileIfAny(pieces, ticketsFile, message)) {
        *this = TicketsPageIndex();
        return false;
    }
    if (version_ != pieces->version()) *this = countedFrom(*pieces);
    return true;
}

void TicketsPageIndex::update(const std::string& ticketsFile, const std::string& message) {
    std::optional<TicketsFilePieces> pieces;
    openCurrent(pieces, ticketsFile, message);
}

std::vector<TicketRow> TicketsPageIndex::readPage(const std::string& ticketsFile, long long page,
                                                  const std::string& message) {
    std::vector<TicketRow> rows;
    if (page < 1) return rows;
    std::optional<TicketsFilePieces> pieces;
    if (!openCurrent(pieces, ticketsFile, message)) return rows;
    const std::optional<KeptStart> start = keptStartFor(page);
    if (!start) return rows;

    // The page's own bytes (and, past the starts kept, those of the pages
    // before it back to a start kept), usually in one piece and one pread.
    pieces->readRange(start->offset, start->end);
    PageRows pageRows(page);
    TicketWalk walk(start->tagged, start->counter);
    walk.walkPieces(*pieces, pageRows);
    return pageRows.take();
}

TicketsCountAhead::~TicketsCountAhead() {
    // The count runs to its end: it holds only its own open file and buffer.
    if (counting_.valid()) counting_.wait();
}

void TicketsCountAhead::start(const std::string& ticketsFile) {
    if (counting_.valid()) counting_.wait();
    file_ = ticketsFile;
    counting_ = std::async(std::launch::async, [file = ticketsFile] {
        // A file it cannot read is counted again when asked for, and that count says why.
        return TicketsPageIndex::countOf(file, std::string());
    });
}

std::optional<TicketsPageIndex> TicketsCountAhead::countMadeAhead(const std::string& ticketsFile) {
    if (!counting_.valid()) return std::nullopt;
    try {
        TicketsPageIndex index = counting_.get();
        if (file_ == ticketsFile && index.isCountOf(ticketsFile)) return index;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

TicketsPageIndex TicketsCountAhead::take(const std::string& ticketsFile, const std::string& message) {
    if (std::optional<TicketsPageIndex> ahead = countMadeAhead(ticketsFile)) return std::move(*ahead);
    return TicketsPageIndex::countOf(ticketsFile, message);
}
