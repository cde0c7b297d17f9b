#include "filteringrun.h"

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "filtering/ticketjudge.h"
#include "platform/textfile.h"
#include "tickets/ticketsfile.h"
#include "tickets/ticketsformat.h"

namespace {

// Pieces of about this many bytes are tested one at a time by a thread.
constexpr size_t kPieceBytes = 1 << 20;

// A stretch of the tickets file that starts just after a ticket end (or at the
// file's start) and ends just after one (or at the file's end).
struct Piece {
    size_t begin = 0;
    size_t end = 0;
    long long firstTicket = 0;  // tickets before it in the file
    long long tickets = -1;     // its ticket ends, once counted
};

std::vector<Piece> SplitIntoPieces(std::string_view bytes) {
    std::vector<Piece> pieces;
    for (size_t begin = 0; begin < bytes.size();) {
        size_t end = bytes.size();
        if (bytes.size() - begin > kPieceBytes) {
            const size_t w = bytes.find('w', begin + kPieceBytes);
            if (w != std::string_view::npos) end = w + 1;
        }
        pieces.push_back({begin, end});
        begin = end;
    }
    return pieces;
}

// Sets the tickets before every piece, counting the ticket ends of the pieces on `threads` threads.
void NumberPieces(std::string_view bytes, std::vector<Piece>& pieces, unsigned threads) {
    std::atomic<size_t> next{0};
    const auto count = [&] {
        for (size_t i; (i = next++) < pieces.size();) {
            Piece& piece = pieces[i];
            piece.tickets = static_cast<long long>(CountBytesEqual(bytes.substr(piece.begin, piece.end - piece.begin), 'w'));
        }
    };
    std::vector<std::thread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(count);
    count();
    for (std::thread& t : helpers) t.join();
    long long before = 0;
    for (size_t i = 0; i < pieces.size(); ++i) {
        pieces[i].firstTicket = before;
        before += pieces[i].tickets;
    }
}

// Output buffers handed from the testing threads to the writer and back, so
// that the pieces reuse memory instead of faulting fresh pages in each time.
class BufferPool {
public:
    struct Buffer {
        std::unique_ptr<char[]> bytes;
        size_t capacity = 0;
    };
    // A buffer of at least `size` bytes.
    Buffer take(size_t size) {
        {
            std::lock_guard lock(mutex_);
            for (auto it = free_.begin(); it != free_.end(); ++it) {
                if (it->capacity < size) continue;
                Buffer buffer = std::move(*it);
                free_.erase(it);
                return buffer;
            }
        }
        return {std::unique_ptr<char[]>(new char[size]), size};
    }
    void give(Buffer buffer) {
        std::lock_guard lock(mutex_);
        free_.push_back(std::move(buffer));
    }

private:
    std::mutex mutex_;
    std::vector<Buffer> free_;
};

// The tested output of one piece.
struct PieceOutput {
    BufferPool::Buffer buffer;
    size_t size = 0;
    long long tickets = 0;  // ticket ends in the piece, tested or not
    long long tested = 0;
    long long filteredOut = 0;
    bool aborted = false;
    std::exception_ptr error;
    bool ready = false;
};

// Tests the tickets of pieces; one per thread, keeping its verdicts from piece to piece.
class PieceTester {
public:
    PieceTester(const FilteringSnapshot& snapshot, std::string_view file, const std::atomic<bool>& abortRequested,
                const FilteringOptions& options, BufferPool& buffers)
        : snapshot_(snapshot),
          judge_(snapshot.filters, snapshot.logicRule,
                 {snapshot.lottery.fromNumber, snapshot.lottery.matchCount, snapshot.lottery.lastDrawnNumbers}),
          verdicts_(judge_), file_(file), abort_(abortRequested), options_(options), buffers_(buffers) {}

    void test(const Piece& piece, PieceOutput& out);
    void takeHits(std::vector<long long>& hits) { verdicts_.takeHits(hits); }

private:
    char* copyTested(const char* from, const char* to, char* out) const;
    static char* copyUntested(const char* from, const char* to, char* out, long long& ordinal);
    bool passes(const ScannedTicket& ticket, long long ordinal);

    const FilteringSnapshot& snapshot_;
    TicketJudge judge_;
    TicketVerdicts verdicts_;
    std::string_view file_;
    const std::atomic<bool>& abort_;
    const FilteringOptions& options_;
    BufferPool& buffers_;
};

// Copies tested bytes without their tag letters and page marks. The number
// texts are measured as the tickets reader reads them (tag letters and page
// marks do not end one); one longer than kMaxNumberText is a damaged file.
char* PieceTester::copyTested(const char* from, const char* to, char* out) const {
    using namespace ticketsformat_detail;
    int length = 0;
    for (const char* q = from; q < to; ++q) {
        const char c = *q;
        switch (kClass.v[static_cast<unsigned char>(c)]) {
            case kTagT:
            case kTagY:
            case kPage:
                break;
            case kSep:
                length = 0;
                *out++ = c;
                break;
            case kDigit:
            case kOther:
                if (++length > kMaxNumberText) {
                    throw TicketsFileDamaged("The tickets file \"" + snapshot_.lottery.ticketsFile +
                                             "\" is damaged: a number of more than " +
                                             std::to_string(kMaxNumberText) + " characters at byte " +
                                             std::to_string(q - file_.data() + 1) + ".");
                }
                *out++ = c;
                break;
            default:  // LF and NUL are copied; "w" ends the range before it
                *out++ = c;
                break;
        }
    }
    return out;
}

// Copies untested tickets as they are, tags included, laying the page marks anew.
char* PieceTester::copyUntested(const char* from, const char* to, char* out, long long& ordinal) {
    for (const char* q = from; q < to; ++q) {
        if (*q == 'p') continue;
        *out++ = *q;
        if (*q == 'w' && ++ordinal % kTicketsPerPage == 0) *out++ = 'p';
    }
    return out;
}

bool PieceTester::passes(const ScannedTicket& ticket, long long ordinal) {
    const Numbers numbers(ticket.numbers, ticket.count);
    try {
        return verdicts_.pass(numbers);
    } catch (const std::exception& e) {
        throw std::runtime_error("Ticket " + std::to_string(ordinal + 1) + " (" +
                                 JoinTicketNumbers(ticket.numbers, ticket.count) + "): " + e.what());
    }
}

void PieceTester::test(const Piece& piece, PieceOutput& out) {
    const char* p = file_.data() + piece.begin;  // start of the ticket being read
    const char* const end = file_.data() + piece.end;
    const std::string_view bytes(p, static_cast<size_t>(end - p));
    // A ticket end may gain a tag letter and a page mark.
    const long long tickets = piece.tickets >= 0 ? piece.tickets : static_cast<long long>(CountBytesEqual(bytes, 'w'));
    out.buffer = buffers_.take(bytes.size() + 2 * static_cast<size_t>(tickets) + 1);
    char* o = out.buffer.bytes.get();
    long long ordinal = piece.firstTicket;  // tickets before the one being read
    long long sinceBlock = 0;
    TicketScanner scanner;
    scanner.scan(bytes, [&](const ScannedTicket& ticket) {
        if (abort_.load(std::memory_order_relaxed)) {
            out.aborted = true;
            return false;
        }
        const char* w = static_cast<const char*>(std::memchr(p, 'w', static_cast<size_t>(end - p)));
        o = copyTested(p, w, o);
        const bool passed = passes(ticket, ordinal);
        *o++ = passed ? 't' : 'y';
        *o++ = 'w';
        if (++ordinal % kTicketsPerPage == 0) *o++ = 'p';
        ++out.tested;
        if (!passed) ++out.filteredOut;
        p = w + 1;
        if (++sinceBlock == kTicketBlock) {
            sinceBlock = 0;
            if (options_.afterTicketBlock) options_.afterTicketBlock();
        }
        return true;
    });
    // After an abort the rest keeps its bytes; otherwise what is left is what
    // follows the last ticket end of the file.
    o = out.aborted ? copyUntested(p, end, o, ordinal) : copyTested(p, end, o);
    out.size = static_cast<size_t>(o - out.buffer.bytes.get());
    out.tickets = ordinal - piece.firstTicket;
}

// Tests the pieces on `threads` threads, handing each piece's output to
// `write` in file order. Every thread's hits are added to `hits`. The first
// failure in file order is thrown once the threads have stopped.
template <class Write>
void TestInParallel(const std::vector<Piece>& pieces, unsigned threads, const FilteringSnapshot& snapshot,
                    std::string_view file, const std::atomic<bool>& abortRequested, const FilteringOptions& options,
                    BufferPool& buffers, std::vector<long long>& hits, Write write) {
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PieceOutput> outputs(pieces.size());
    size_t next = 0, written = 0;
    bool stop = false;
    const size_t window = 2 * static_cast<size_t>(threads);
    std::vector<std::vector<long long>> threadHits(threads, std::vector<long long>(hits.size()));
    std::vector<std::exception_ptr> threadErrors(threads);

    const auto work = [&](unsigned index) {
        try {
            PieceTester tester(snapshot, file, abortRequested, options, buffers);
            for (;;) {
                size_t i;
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stop || next >= pieces.size() || next < written + window; });
                    if (stop || next >= pieces.size()) break;
                    i = next++;
                }
                PieceOutput out;
                try {
                    tester.test(pieces[i], out);
                } catch (...) {
                    out.error = std::current_exception();
                }
                {
                    std::lock_guard lock(mutex);
                    outputs[i] = std::move(out);
                    outputs[i].ready = true;
                }
                changed.notify_all();
            }
            tester.takeHits(threadHits[index]);
        } catch (...) {
            threadErrors[index] = std::current_exception();
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
    };

    std::vector<std::thread> pool;
    pool.reserve(threads);
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
    const auto stopAll = [&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        for (std::thread& t : pool) t.join();
    };

    std::exception_ptr failure;
    try {
        for (size_t i = 0; i < pieces.size() && !failure; ++i) {
            PieceOutput out;
            {
                std::unique_lock lock(mutex);
                changed.wait(lock, [&] { return outputs[i].ready || stop; });
                if (!outputs[i].ready) break;  // a thread failed outside its pieces
                out = std::move(outputs[i]);
            }
            if (out.error) {
                failure = out.error;
                break;
            }
            write(out);
            {
                std::lock_guard lock(mutex);
                ++written;
            }
            changed.notify_all();
        }
    } catch (...) {
        failure = std::current_exception();
    }
    stopAll();
    if (failure) std::rethrow_exception(failure);
    for (const std::exception_ptr& e : threadErrors) {
        if (e) std::rethrow_exception(e);
    }
    for (const auto& counted : threadHits) {
        for (size_t f = 0; f < hits.size(); ++f) hits[f] += counted[f];
    }
}

unsigned ThreadsFor(const FilteringOptions& options, size_t pieces) {
    unsigned threads = options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
    return static_cast<unsigned>(std::min<size_t>(threads, pieces));
}

}  // namespace

FilteringResult RunFiltering(const FilteringSnapshot& snapshot, const std::atomic<bool>& abortRequested,
                             const FilteringOptions& options) {
    const std::string& path = snapshot.lottery.ticketsFile;
    FilteringResult result;
    result.filters = snapshot.filters;
    if (!FileExists(path)) throw FileError("The tickets file \"" + path + "\" does not exist.");
    std::optional<MappedFile> map;
    try {
        map.emplace(path);
    } catch (const FileError&) {
        throw FileError("The tickets file \"" + path + "\" cannot be read.");
    }
    const std::string_view file = map->bytes();
    if (file.empty()) return result;  // nothing to test: the file stays as it is

    std::vector<Piece> pieces = SplitIntoPieces(file);
    AtomicFileWriter writer(path);  // pieces of a megabyte and more go straight through
    std::vector<long long> hits(snapshot.filters.size());
    long long tickets = 0;
    bool aborted = false;
    BufferPool buffers;
    const auto write = [&](PieceOutput& out) {
        writer.write(std::string_view(out.buffer.bytes.get(), out.size));
        buffers.give(std::move(out.buffer));
        tickets += out.tickets;
        result.ticketsRead += out.tested;
        result.ticketsFilteredOut += out.filteredOut;
        aborted = aborted || out.aborted;
    };
    const unsigned threads = ThreadsFor(options, pieces.size());
    if (threads <= 1) {
        PieceTester tester(snapshot, file, abortRequested, options, buffers);
        for (Piece& piece : pieces) {
            piece.firstTicket = tickets;
            PieceOutput out;
            tester.test(piece, out);
            write(out);
        }
        tester.takeHits(hits);
    } else {
        NumberPieces(file, pieces, threads);
        TestInParallel(pieces, threads, snapshot, file, abortRequested, options, buffers, hits, write);
    }
    if (tickets % kTicketsPerPage != 0) writer.write("p");
    map.reset();  // unmapped before the file is replaced
    writer.commit();

    result.end = aborted ? FilteringEnd::Aborted : FilteringEnd::Finished;
    for (size_t f = 0; f < hits.size(); ++f) {
        result.filters[f].Hits = static_cast<int>(std::min<long long>(hits[f], INT_MAX));
    }
    return result;
}
