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

// Pieces of about this many bytes are tested one at a time by a thread. A
// run on one thread tests smaller ones, whose output stays in the processor's
// cache until it is written. The output of a piece goes straight to the file.
constexpr size_t kPieceBytes = 2 << 20;
constexpr size_t kOneThreadPieceBytes = 256 << 10;

// A stretch of the tickets file that starts just after a ticket end (or at the
// file's start) and ends just after one (or at the file's end).
struct Piece {
    size_t begin = 0;
    size_t end = 0;
    long long firstTicket = 0;  // tickets before it in the file
    long long tickets = -1;     // its ticket ends, once counted
};

// The piece that starts at `begin`: about `bytes` long, up to just after a ticket end.
Piece PieceAt(std::string_view file, size_t begin, size_t bytes) {
    size_t end = file.size();
    if (file.size() - begin > bytes) {
        const size_t w = file.find('w', begin + bytes);
        if (w != std::string_view::npos) end = w + 1;
    }
    return {begin, end};
}

std::vector<Piece> SplitIntoPieces(std::string_view file) {
    std::vector<Piece> pieces;
    for (size_t begin = 0; begin < file.size(); begin = pieces.back().end) pieces.push_back(PieceAt(file, begin, kPieceBytes));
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
    [[noreturn]] void throwDamaged(const char* at) const;
    static char* copyUntested(const char* from, const char* to, char* out, long long& ordinal);
    bool passes(Numbers numbers, long long ordinal);
    // passes() for a ticket of one-digit numbers whose value, read as one number, is `value`.
    bool passesDigits(Numbers digits, size_t value, long long ordinal);
    // A test's failure on the ticket before which `ordinal` tickets stand, named after it.
    [[noreturn]] static void throwForTicket(Numbers numbers, long long ordinal, const std::exception& e);
    static constexpr size_t kFewNumbers = 32;
    // A ticket's number beyond the `count` in `few`, all of them kept in numbers_.
    void addMany(const int* few, size_t& count, int number);
    // Another kTicketBlock tickets tested.
    void blockTested();
    // The bytes a test drops wherever they stand: tag letters and page marks.
    static bool IsDropped(char c) { return c == 't' || c == 'y' || c == 'p'; }
    // The numbers of at most kMaxNumberText digits.
    static constexpr int kPlainNumberLimit = 1000;
    static_assert(kMaxNumberText == 3);

    const FilteringSnapshot& snapshot_;
    TicketJudge judge_;
    TicketVerdicts verdicts_;
    std::string_view file_;
    const std::atomic<bool>& abort_;
    const FilteringOptions& options_;
    BufferPool& buffers_;
    std::vector<int> numbers_;  // the numbers of a ticket of very many
    long long sinceBlock_ = 0;  // tickets tested since the last call of afterTicketBlock
};

void PieceTester::blockTested() {
    sinceBlock_ = 0;
    if (options_.afterTicketBlock) options_.afterTicketBlock();
}

// A number text longer than kMaxNumberText, from its first byte too many on.
void PieceTester::throwDamaged(const char* at) const {
    throw TicketsFileDamaged("The tickets file \"" + snapshot_.lottery.ticketsFile + "\" is damaged: a number of more than " +
                             std::to_string(kMaxNumberText) + " characters at byte " +
                             std::to_string(at - file_.data() + 1) + ".");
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

void PieceTester::addMany(const int* few, size_t& count, int number) {
    if (count == kFewNumbers) numbers_.assign(few, few + kFewNumbers);
    numbers_.push_back(number);
    ++count;
}

bool PieceTester::passes(Numbers numbers, long long ordinal) {
    try {
        return verdicts_.pass(numbers);
    } catch (const std::exception& e) {
        throwForTicket(numbers, ordinal, e);
    }
}

bool PieceTester::passesDigits(Numbers digits, size_t value, long long ordinal) {
    try {
        return verdicts_.passDigits(digits, TicketVerdicts::DigitIndexOf(digits.size(), value));
    } catch (const std::exception& e) {
        throwForTicket(digits, ordinal, e);
    }
}

void PieceTester::throwForTicket(Numbers numbers, long long ordinal, const std::exception& e) {
    throw std::runtime_error("Ticket " + std::to_string(ordinal + 1) + " (" +
                             JoinTicketNumbers(numbers.data(), numbers.size()) + "): " + e.what());
}

// Reads, judges and copies the piece in one walk over its bytes. Numbers are
// read as the tickets reader reads them ("k", blank and CR end one; its value
// is its leading digits; tag letters, page marks, NUL and LF do not end one; a
// number not ended before the "w" is dropped). Every byte but the tag letters
// and page marks is copied as it is read; at each "w" the ticket's new tag,
// the "w" and, after every 100th ticket, a page mark are written. A number
// text longer than kMaxNumberText is a damaged file, raised at the "w" of its
// ticket (or at the end when no "w" follows) unless the run stops there.
//
// A ticket laid out as the writers lay it out (plain numbers of at most
// kMaxNumberText digits each with its "k", one tag letter, "w") that starts
// at a ticket start is read in one step, with the same outcome; any other
// ticket is read byte by byte (every ticket with FilteringOptions::byteByByte).
void PieceTester::test(const Piece& piece, PieceOutput& out) {
    using namespace ticketsformat_detail;
    const char* const begin = file_.data() + piece.begin;
    const char* const end = file_.data() + piece.end;
    const size_t size = static_cast<size_t>(end - begin);
    // Every ticket end may gain a tag letter and a page mark; with its count
    // not known, as if every byte were a ticket end. And eight bytes more for
    // the copy of a ticket's numbers in one step, which may reach beyond them.
    const size_t room = (piece.tickets >= 0 ? size + 2 * static_cast<size_t>(piece.tickets) + 1 : 3 * size + 1) + 8;
    out.buffer = buffers_.take(room);
    char* o = out.buffer.bytes.get();
    long long ordinal = piece.firstTicket;  // tickets before the one being read
    long long filteredOut = 0;
    const char* ticketIn = begin;   // the first byte of the ticket being read
    char* ticketOut = o;            // and where its copy starts
    const char* damaged = nullptr;  // the first byte too many of a number of this ticket
    int value = 0;
    int length = 0;
    bool leading = true;
    // The ticket's numbers: the first kFewNumbers in `few` (kept in registers
    // and the stack, which the byte copies cannot touch), all of them in
    // numbers_ once there are more.
    int few[kFewNumbers];
    size_t count = 0;
    const auto add = [&](int number) {
        if (count < kFewNumbers) {
            few[count++] = number;
            return;
        }
        addMany(few, count, number);
    };
    const auto finish = [&] {
        out.size = static_cast<size_t>(o - out.buffer.bytes.get());
        out.tickets = ordinal - piece.firstTicket;
        out.tested = ordinal - piece.firstTicket;
        out.filteredOut = filteredOut;
    };
    // At the "w" of a ticket: whether the run stops there; this ticket and
    // every later one then keep their bytes, and the piece is finished.
    const auto stopsHere = [&] {
        if (!abort_.load(std::memory_order_relaxed)) return false;
        const long long tested = ordinal - piece.firstTicket;
        out.aborted = true;
        o = copyUntested(ticketIn, end, ticketOut, ordinal);
        finish();
        out.tested = tested;
        return true;
    };
    // The ticket's new tag, its "w" (at `w`) and perhaps a page mark written, the ticket counted.
    const auto tagTicket = [&](bool passed, const char* w) {
        o[0] = passed ? 't' : 'y';
        o[1] = 'w';
        o += 2;
        if (++ordinal % kTicketsPerPage == 0) *o++ = 'p';
        filteredOut += !passed;
        ticketIn = w + 1;
        ticketOut = o;
        if (++sinceBlock_ == kTicketBlock) blockTested();
    };
    const auto* const uend = reinterpret_cast<const unsigned char*>(end);
    for (const char* q = begin; q < end;) {
        // At a ticket start: the tag letters and page marks before it go, and
        // a ticket as the writers lay it out is read in one step.
        if (!options_.byteByByte) {
            while (q < end && IsDropped(*q)) ++q;
            // One to four one-digit numbers (the Pick 3 and Pick 4 tickets).
            if (end - q >= 10) {
                const std::uint64_t x = load64(reinterpret_cast<const unsigned char*>(q));
                const int digits = leadingDigitPairs(x);
                const char* const tag = q + 2 * digits;
                if (digits > 0 && (tag[0] == 't' || tag[0] == 'y') && tag[1] == 'w') {
                    if (stopsHere()) return;
                    size_t value = 0;
                    for (int i = 0; i < digits; ++i) {
                        few[i] = static_cast<int>((x >> (16 * i)) & 0x0F);
                        value = value * 10 + static_cast<size_t>(few[i]);
                    }
                    std::memcpy(o, q, 8);  // the buffer has room for the bytes beyond the numbers
                    o += 2 * digits;
                    tagTicket(passesDigits(Numbers(few, static_cast<size_t>(digits)), value, ordinal), tag + 1);
                    q = tag + 2;
                    continue;
                }
            }
            // Any numbers of at most kMaxNumberText digits.
            bool plain = true;
            const auto* tag = wellFormedTicket<true>(reinterpret_cast<const unsigned char*>(q), uend, [&](int number) {
                plain = plain && number < kPlainNumberLimit;
                add(number);
            });
            if (tag && plain) {
                if (stopsHere()) return;
                const size_t numbersLength = static_cast<size_t>(reinterpret_cast<const char*>(tag) - q);
                std::memcpy(o, q, numbersLength);
                o += numbersLength;
                q += numbersLength + 2;  // past the tag letter and the "w"
                tagTicket(passes(count <= kFewNumbers ? Numbers(few, count) : Numbers(numbers_), ordinal), q - 1);
                count = 0;
                continue;
            }
            count = 0;
        }
        // Byte by byte up to and including the next "w".
        for (; q < end; ++q) {
            const char c = *q;
            const std::uint8_t kind = kClass.v[static_cast<unsigned char>(c)];
            // What writers write most: a one-digit number and its "k", a tag letter, a "w".
            if (kind == kDigit && length == 0 && q + 1 < end && q[1] == 'k') {
                add(c - '0');
                o[0] = c;
                o[1] = 'k';
                o += 2;
                ++q;
                continue;
            }
            if (kind == kTagT || kind == kTagY || kind == kPage) continue;
            if (kind == kEnd) {
                if (stopsHere()) return;
                if (damaged) throwDamaged(damaged);
                tagTicket(passes(count <= kFewNumbers ? Numbers(few, count) : Numbers(numbers_), ordinal), q);
                count = 0;
                value = 0;
                length = 0;
                leading = true;
                ++q;
                break;
            }
            switch (kind) {
                case kDigit:
                    if (leading && length < kMaxNumberText) value = value * 10 + (c - '0');
                    if (++length > kMaxNumberText && !damaged) damaged = q;
                    break;
                case kOther:
                    leading = false;
                    if (++length > kMaxNumberText && !damaged) damaged = q;
                    break;
                case kSep:
                    if (length > 0) add(value);
                    value = 0;
                    length = 0;
                    leading = true;
                    break;
                default:  // NUL and LF
                    break;
            }
            *o++ = c;
        }
    }
    // What follows the last ticket end of the file is copied but forms no ticket.
    if (damaged) throwDamaged(damaged);
    finish();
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

unsigned ThreadsWanted(const FilteringOptions& options) {
    return options.threads ? options.threads : std::max(1u, std::thread::hardware_concurrency());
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

    AtomicFileWriter writer(path);
    std::vector<long long> hits(snapshot.filters.size());
    long long tickets = 0;
    bool aborted = false;
    BufferPool buffers;
    const auto write = [&](PieceOutput& out) {
        writer.writeThrough(std::string_view(out.buffer.bytes.get(), out.size));
        buffers.give(std::move(out.buffer));
        tickets += out.tickets;
        result.ticketsRead += out.tested;
        result.ticketsFilteredOut += out.filteredOut;
        aborted = aborted || out.aborted;
    };
    std::vector<Piece> pieces;
    if (ThreadsWanted(options) > 1) pieces = SplitIntoPieces(file);
    const unsigned threads = static_cast<unsigned>(std::min<size_t>(ThreadsWanted(options), pieces.size()));
    if (threads <= 1) {
        PieceTester tester(snapshot, file, abortRequested, options, buffers);
        for (size_t begin = 0; begin < file.size();) {
            Piece piece = PieceAt(file, begin, kOneThreadPieceBytes);
            piece.firstTicket = tickets;
            PieceOutput out;
            tester.test(piece, out);
            write(out);
            begin = piece.end;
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
