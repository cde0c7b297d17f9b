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
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "tickets/ticketsfile.h"
#include "tickets/ticketsreading.h"
#include "tickets/ticketwalk.h"

namespace {

// A stretch of the tickets file, read into memory, that starts just after a
// ticket end (or at the file's start, or inside a ticket longer than a piece)
// and ends just after one (or at the file's end, or inside such a ticket).
struct Piece {
    const char* bytes = nullptr;
    size_t size = 0;
    size_t readable = 0;        // bytes readable from `bytes` (at least `size`)
    long long fileOffset = 0;   // where it starts in the file
    long long firstTicket = 0;  // tickets before it in the file
    long long tickets = -1;     // its ticket ends, once counted
};

// The part of the piece's bytes that starts at `begin`: about `size` long, up
// to just after a ticket end (or to the piece's end).
Piece PartAt(const Piece& piece, size_t begin, size_t size) {
    const std::string_view bytes(piece.bytes, piece.size);
    size_t end = bytes.size();
    if (bytes.size() - begin > size) {
        const size_t w = bytes.find('w', begin + size);
        if (w != std::string_view::npos) end = w + 1;
    }
    return {piece.bytes + begin, end - begin, piece.readable - begin, piece.fileOffset + static_cast<long long>(begin)};
}

// The tickets file cut into ranges of about the file's piece size for
// threads that each read the ranges they test with pread: range i runs from
// just after the first ticket end at or after i piece sizes (0 for the first)
// to where range i + 1 starts. The tickets before a range are known once
// every range before it has counted its own. Where no ticket ends within the
// longest held ticket after a cut, the ranges are not whole(): the file is
// then read by one thread, in pieces (TicketsFilePieces), so that no range
// makes a thread hold more than a bounded part of the file.
class PieceNumbering {
public:
    explicit PieceNumbering(const TicketsFilePieces& file)
        : file_(file), pieceBytes_(static_cast<long long>(file.pieceSize())) {
        const auto ranges = static_cast<size_t>((file.fileSize() + pieceBytes_ - 1) / pieceBytes_);
        const auto longest = static_cast<long long>(file.sizes().longestHeldTicket);
        starts_.push_back(0);
        for (size_t i = 1; i < ranges && whole_; ++i) {
            const std::optional<long long> start =
                file.afterTicketEndWithin(static_cast<long long>(i) * pieceBytes_, longest);
            whole_ = start.has_value();
            if (whole_) starts_.push_back(std::max(starts_.back(), *start));
        }
        tickets_.assign(starts_.size(), -1);
    }

    bool whole() const { return whole_; }
    size_t count() const { return starts_.size(); }

    // Reads range `i` into `buffer` (grown to fit, with padding after it).
    Piece read(size_t i, std::vector<char>& buffer) const {
        const long long from = starts_[i];
        const long long to = i + 1 == starts_.size() ? file_.fileSize() : starts_[i + 1];
        const auto size = static_cast<size_t>(std::max(0LL, to - from));
        if (buffer.size() < size + TicketsFilePieces::kPadding) buffer.resize(size + TicketsFilePieces::kPadding);
        if (file_.readAt(from, buffer.data(), size) != size) {
            throw file_.failure("the file became shorter while it was read");
        }
        std::memset(buffer.data() + size, 0, TicketsFilePieces::kPadding);
        return {buffer.data(), size, size + TicketsFilePieces::kPadding, from};
    }

    // Range `i` has `tickets` ticket ends; returns the tickets before it once
    // those of every earlier range are counted (or 0 when the run has stopped).
    long long number(size_t i, long long tickets) {
        std::unique_lock lock(mutex_);
        tickets_[i] = tickets;
        for (; numbered_ < tickets_.size() && tickets_[numbered_] >= 0; ++numbered_) {
            before_.push_back(before_.back() + tickets_[numbered_]);
        }
        changed_.notify_all();
        changed_.wait(lock, [&] { return numbered_ >= i || stopped_; });
        return numbered_ >= i ? before_[i] : 0;
    }

    // The run stopped: no thread waits for the counts of earlier ranges any more.
    void stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    const TicketsFilePieces& file_;
    long long pieceBytes_;
    bool whole_ = true;
    std::vector<long long> starts_;  // of each range
    bool stopped_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<long long> tickets_;    // of each range; -1 until counted
    size_t numbered_ = 0;               // ranges from the first whose tickets are all counted
    std::vector<long long> before_{0};  // tickets before range i, for i <= numbered_
};

// Output buffers handed from the testing threads to the writer and back, so
// that the ranges reuse memory instead of faulting fresh pages in each time.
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

// The tested output of one range or part.
struct PieceOutput {
    BufferPool::Buffer buffer;
    size_t size = 0;
    long long tickets = 0;  // ticket ends in it, tested or not
    long long tested = 0;
    long long filteredOut = 0;
    bool aborted = false;
    std::exception_ptr error;
    bool ready = false;
};

// Tests the tickets the walk over the file hands it and writes them with
// their new tags; one per thread, keeping its verdicts from range to range.
//
// Every byte of a ticket but its tag letters and page marks is copied as it
// stands; at each "w" the ticket's new tag, the "w" and, after every 100th
// ticket, a page mark are written. A number text longer than kMaxNumberText
// is a damaged file, raised at the "w" of its ticket (or at the file's end
// when no "w" follows). The run stops at a ticket start once an abort is
// asked for: that ticket and every later one keep their bytes (page marks
// laid anew) and their old tags.
class TicketsTester : public TicketVisitor {
public:
    static constexpr bool kTakesFourDigitRuns = true;
    static constexpr bool kTakesDigitTickets = true;
    static constexpr bool kTakesPlainTickets = true;
    static constexpr bool kTakesTicketBytes = true;
    static constexpr bool kMayStop = true;

    TicketsTester(const FilteringSnapshot& snapshot, const std::atomic<bool>& abortRequested,
                  const FilteringOptions& options)
        : snapshot_(snapshot),
          judge_(snapshot.filters, snapshot.logicRule,
                 {snapshot.lottery.fromNumber, snapshot.lottery.matchCount, snapshot.lottery.lastDrawnNumbers}),
          verdicts_(judge_),
          abort_(abortRequested),
          options_(options) {}

    // The bytes a part's output may take.
    static size_t outputRoom(const Piece& piece) {
        // Every ticket end may gain a tag letter and a page mark; with its count
        // not known, as if every byte were a ticket end. And 16 bytes more for
        // the copy of a ticket's digits in one step, which may reach beyond them.
        const size_t size = piece.size;
        return (piece.tickets >= 0 ? size + 2 * static_cast<size_t>(piece.tickets) + 1 : 3 * size + 1) + 16;
    }
    // From here on the tickets of a range that starts at a ticket start, with
    // `firstTicket` tickets before it.
    void startRange(long long firstTicket) {
        walk_ = TicketWalk();
        ordinal_ = firstTicket;
        toPageEnd_ = kTicketsPerPage - static_cast<int>(firstTicket % kTicketsPerPage);
    }
    // Tests the part (the next bytes of the range) into `into`, which has
    // outputRoom(part) bytes; out.buffer is left alone.
    void testInto(const Piece& part, char* into, PieceOutput& out);
    // Tests the range into a buffer of the pool.
    void test(const Piece& range, BufferPool& buffers, PieceOutput& out) {
        startRange(range.firstTicket);
        out.buffer = buffers.take(outputRoom(range));
        testInto(range, out.buffer.bytes.get(), out);
        endOfFile();
    }
    // The file's bytes are all tested: a number too long that no "w" ended raises.
    void endOfFile() const {
        if (damagedAt_ >= 0 && !aborted_) throwDamaged(damagedAt_);
    }
    void takeHits(std::vector<long long>& hits) { verdicts_.takeHits(hits); }

    // What the walk hands on.
    void fourDigitRun(const FourDigitRun& run);
    void digitTicket(const DigitTicket& t);
    void plainTicket(const PlainTicket& t);
    void ticketBytes(std::string_view bytes);
    void ticket(const ScannedTicket& t) {
        if (damagedAt_ >= 0) throwDamaged(damagedAt_);
        tagTicket(passes(Numbers(t.numbers, t.count)));
    }
    bool stopped() const { return aborted_ || abort_.load(std::memory_order_relaxed); }

private:
    [[noreturn]] void throwDamaged(long long at) const {
        throw TicketsFileDamaged("The tickets file \"" + snapshot_.lottery.ticketsFile +
                                 "\" is damaged: a number of more than " + std::to_string(kMaxNumberText) +
                                 " characters at byte " + std::to_string(at + 1) + ".");
    }
    long long fileOffsetOf(const char* at) const { return partOffset_ + (at - partBegin_); }
    // Copies untested tickets as they are, tags included, laying the page marks anew.
    void copyUntested(const char* from, const char* to);
    // The ticket's new tag, its "w" and perhaps a page mark written, the ticket counted.
    void tagTicket(bool passed) {
        o_[0] = passed ? 't' : 'y';
        o_[1] = 'w';
        o_ += 2;
        ++ordinal_;
        ++tested_;
        if (--toPageEnd_ == 0) {
            *o_++ = 'p';
            toPageEnd_ = kTicketsPerPage;
        }
        filteredOut_ += !passed;
        textLength_ = 0;
        damagedAt_ = -1;
        if (--toBlockEnd_ == 0) {
            toBlockEnd_ = kTicketBlock;
            if (options_.afterTicketBlock) options_.afterTicketBlock();
        }
    }
    bool passes(Numbers numbers) {
        try {
            return verdicts_.pass(numbers);
        } catch (const std::exception& e) {
            throwForTicket(numbers, e);
        }
    }
    // passes() for a ticket of `count` (0 to 4) one-digit numbers whose value
    // is `value`: the kept verdict of such a ticket when there is one, else judged.
    bool passesDigits(int count, unsigned value) {
        bool passed = false;
        const size_t index = TicketVerdicts::digitIndexOf(static_cast<size_t>(count), value);
        return verdicts_.keptDigitVerdict(index, passed) ? passed : judgeDigits(count, value, index);
    }
    bool judgeDigits(int count, unsigned value, size_t index);
    // A test's failure on the ticket being tested, named after it.
    [[noreturn]] void throwForTicket(Numbers numbers, const std::exception& e) const {
        throw std::runtime_error("Ticket " + std::to_string(ordinal_ + 1) + " (" +
                                 JoinTicketNumbers(numbers.data(), numbers.size()) + "): " + e.what());
    }

    const FilteringSnapshot& snapshot_;
    TicketJudge judge_;
    TicketVerdicts verdicts_;
    const std::atomic<bool>& abort_;
    const FilteringOptions& options_;
    TicketWalk walk_;
    char* o_ = nullptr;                // where the output goes
    const char* partBegin_ = nullptr;  // the part being tested
    long long partOffset_ = 0;         // and where it starts in the file
    long long ordinal_ = 0;            // tickets before the one being read
    long long tested_ = 0;
    long long filteredOut_ = 0;
    int toPageEnd_ = kTicketsPerPage;      // tickets to the end of the page
    long long toBlockEnd_ = kTicketBlock;  // and to the end of the block of tickets tested
    int textLength_ = 0;                   // characters of the number text being read
    long long damagedAt_ = -1;             // the first byte too many of a number of this ticket
    bool aborted_ = false;                 // every ticket from here on is copied untested
    std::vector<int> numbers_;             // of a plain ticket
};

void TicketsTester::testInto(const Piece& part, char* const into, PieceOutput& out) {
    o_ = into;
    partBegin_ = part.bytes;
    partOffset_ = part.fileOffset;
    const long long ordinal = ordinal_, tested = tested_, filteredOut = filteredOut_;
    size_t walked = 0;
    if (!aborted_) {
        walked = options_.byteByByte ? 0 : walk_.walk(std::string_view(part.bytes, part.size), part.readable, *this);
        // Every ticket read by the reader rules alone: the bytes fed one at a time.
        for (; options_.byteByByte && walked < part.size; ++walked) {
            if (walk_.walk(std::string_view(part.bytes + walked, 1), *this) == 0) break;
        }
        aborted_ = aborted_ || walked < part.size;
    }
    if (aborted_) copyUntested(part.bytes + walked, part.bytes + part.size);
    out.size = static_cast<size_t>(o_ - into);
    out.tickets = ordinal_ - ordinal;
    out.tested = tested_ - tested;
    out.filteredOut = filteredOut_ - filteredOut;
    out.aborted = aborted_;
}

void TicketsTester::copyUntested(const char* from, const char* to) {
    for (const char* q = from; q < to; ++q) {
        if (*q == 'p') continue;
        *o_++ = *q;
        if (*q == 'w' && ++ordinal_ % kTicketsPerPage == 0) *o_++ = 'p';
    }
}

void TicketsTester::fourDigitRun(const FourDigitRun& run) {
    for (const unsigned char *ticket = run.first, *const end = run.end(); ticket != end;
         ticket += FourDigitRun::kTicketBytes) {
        if (abort_.load(std::memory_order_relaxed)) {  // the rest of the run keeps its bytes
            aborted_ = true;
            copyUntested(reinterpret_cast<const char*>(ticket), reinterpret_cast<const char*>(end));
            return;
        }
        std::memcpy(o_, ticket, 8);
        o_ += 8;
        tagTicket(passesDigits(4, FourDigitRun::valueAt(ticket)));
    }
}

bool TicketsTester::judgeDigits(int count, unsigned value, size_t index) {
    int digits[4];
    for (int i = count - 1; i >= 0; --i, value /= 10) digits[i] = static_cast<int>(value % 10);
    const Numbers ticket(digits, static_cast<size_t>(count));
    try {
        return verdicts_.passDigits(ticket, index);
    } catch (const std::exception& e) {
        throwForTicket(ticket, e);
    }
}

void TicketsTester::digitTicket(const DigitTicket& t) {
    std::memcpy(o_, t.digits, 16);  // the output has room for the bytes beyond the numbers
    o_ += 2 * t.count;
    if (t.count <= 4) {
        tagTicket(passesDigits(t.count, t.value()));
        return;
    }
    int digits[8];
    for (int i = 0; i < t.count; ++i) digits[i] = t.digit(i);
    tagTicket(passes(Numbers(digits, static_cast<size_t>(t.count))));
}

void TicketsTester::plainTicket(const PlainTicket& t) {
    numbers_.clear();
    int value = 0, length = 0;
    for (const char& c : t.text) {
        if (c == 'k') {
            numbers_.push_back(value);
            value = length = 0;
        } else if (++length > kMaxNumberText) {
            throwDamaged(fileOffsetOf(&c));
        } else {
            value = value * 10 + (c - '0');
        }
    }
    std::memcpy(o_, t.text.data(), t.text.size());
    o_ += t.text.size();
    tagTicket(passes(Numbers(numbers_)));
}

void TicketsTester::ticketBytes(std::string_view bytes) {
    for (const char& c : bytes) {
        switch (kTicketBytes.of[static_cast<unsigned char>(c)]) {
            case TicketByte::kTagT:
            case TicketByte::kTagY:
            case TicketByte::kPage: continue;  // dropped wherever they stand
            case TicketByte::kSeparator: textLength_ = 0; break;
            case TicketByte::kDigit:
            case TicketByte::kOther:
                if (++textLength_ > kMaxNumberText && damagedAt_ < 0) damagedAt_ = fileOffsetOf(&c);
                break;
            default: break;  // NUL and LF
        }
        *o_++ = c;
    }
}

// Reads and tests the pieces of the file on `threads` threads, handing each
// piece's output to `write` in file order. Every thread's hits are added to
// `hits`. The first failure in file order is thrown once the threads have
// stopped.
template <class Write>
void TestInParallel(PieceNumbering& numbering, unsigned threads, const FilteringSnapshot& snapshot,
                    const std::atomic<bool>& abortRequested, const FilteringOptions& options, BufferPool& buffers,
                    std::vector<long long>& hits, Write write) {
    const size_t pieces = numbering.count();
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<PieceOutput> outputs(pieces);
    size_t next = 0, written = 0;
    bool stop = false;
    const size_t window = 2 * static_cast<size_t>(threads);
    std::vector<std::vector<long long>> threadHits(threads, std::vector<long long>(hits.size()));
    std::vector<std::exception_ptr> threadErrors(threads);

    // Reads piece i into `input`, numbers it and tests it.
    const auto testPiece = [&](TicketsTester& tester, size_t i, std::vector<char>& input, PieceOutput& out) {
        Piece piece;
        try {
            piece = numbering.read(i, input);
            piece.tickets = CountTicketsIn(std::string_view(piece.bytes, piece.size));
        } catch (...) {
            numbering.number(i, 0);  // the later ranges are not kept waiting
            throw;
        }
        piece.firstTicket = numbering.number(i, piece.tickets);
        tester.test(piece, buffers, out);
    };
    const auto work = [&](unsigned index) {
        try {
            TicketsTester tester(snapshot, abortRequested, options);
            std::vector<char> input;
            for (;;) {
                size_t i;
                {
                    std::unique_lock lock(mutex);
                    changed.wait(lock, [&] { return stop || next >= pieces || next < written + window; });
                    if (stop || next >= pieces) break;
                    i = next++;
                }
                PieceOutput out;
                try {
                    testPiece(tester, i, input, out);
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
    const auto stopAll = [&] {
        {
            std::lock_guard lock(mutex);
            stop = true;
        }
        changed.notify_all();
        numbering.stop();
        for (std::thread& t : pool) t.join();
    };

    std::exception_ptr failure;
    try {
        for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work, t);
        for (size_t i = 0; i < pieces && !failure; ++i) {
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
    const SwitchLock lock = SwitchLock::holdForCommand();
    FilteringResult result;
    result.filters = snapshot.filters;
    if (!FileExists(path)) throw FileError("The tickets file \"" + path + "\" does not exist.");
    std::optional<TicketsFilePieces> file;
    if (!OpenTicketsFileIfAny(file, path, "The tickets file \"" + path + "\" cannot be read.")) {
        return result;  // nothing to test: the file stays as it is
    }

    AtomicFileWriter writer(path);
    std::vector<long long> hits(snapshot.filters.size());
    long long tickets = 0;
    bool aborted = false;
    BufferPool buffers;
    const auto count = [&](const PieceOutput& out) {
        tickets += out.tickets;
        result.ticketsRead += out.tested;
        result.ticketsFilteredOut += out.filteredOut;
        aborted = aborted || out.aborted;
    };
    const auto write = [&](PieceOutput& out) {
        writer.writeThrough(std::string_view(out.buffer.bytes.get(), out.size));
        buffers.give(std::move(out.buffer));
        count(out);
    };
    PieceNumbering numbering(*file);
    const unsigned threads =
        numbering.whole() ? static_cast<unsigned>(std::min<size_t>(ThreadsWanted(options), numbering.count())) : 1;
    if (threads <= 1) {
        // The file read front to back in pieces, each tested in parts straight
        // into the writer's buffer.
        TicketsTester tester(snapshot, abortRequested, options);
        const size_t partBytes = file->sizes().filteringPart;
        for (std::string_view bytes; !(bytes = file->next()).empty();) {
            const Piece piece{bytes.data(), bytes.size(), bytes.size() + TicketsFilePieces::kPadding,
                              file->pieceOffset()};
            for (size_t begin = 0; begin < piece.size;) {
                const Piece part = PartAt(piece, begin, partBytes);
                PieceOutput out;
                char* const into = writer.room(TicketsTester::outputRoom(part));
                tester.testInto(part, into, out);
                writer.advance(into + out.size);
                count(out);
                begin += part.size;
            }
        }
        tester.endOfFile();
        tester.takeHits(hits);
    } else {
        TestInParallel(numbering, threads, snapshot, abortRequested, options, buffers, hits, write);
    }
    if (tickets % kTicketsPerPage != 0) writer.write("p");
    file->close();  // before the file is replaced
    writer.commit();

    result.end = aborted ? FilteringEnd::Aborted : FilteringEnd::Finished;
    for (size_t f = 0; f < hits.size(); ++f) {
        result.filters[f].hits = static_cast<int>(std::min<long long>(hits[f], INT_MAX));
    }
    return result;
}
