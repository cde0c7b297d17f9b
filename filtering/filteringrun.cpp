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
#include "tickets/ticketsformat.h"

namespace {

// Pieces of the tickets file's read-pass size are read and tested one at a
// time by a thread, and their output goes straight to the file. A run on one
// thread reads pieces of that size and tests smaller parts of them, of this
// many bytes, into the writer's buffer, which stays in the processor's cache.
constexpr size_t kOneThreadPartBytes = 64 << 10;

// A stretch of the tickets file, read into memory, that starts just after a
// ticket end (or at the file's start) and ends just after one (or at the
// file's end).
struct Piece {
    const char* bytes = nullptr;
    size_t size = 0;
    long long fileOffset = 0;   // where it starts in the file
    long long firstTicket = 0;  // tickets before it in the file
    long long tickets = -1;     // its ticket ends, once counted
};

// The part of the bytes that starts at `begin`: about `size` long, up to just after a ticket end.
Piece PartAt(std::string_view bytes, long long fileOffset, size_t begin, size_t size) {
    size_t end = bytes.size();
    if (bytes.size() - begin > size) {
        const size_t w = bytes.find('w', begin + size);
        if (w != std::string_view::npos) end = w + 1;
    }
    return {bytes.data() + begin, end - begin, fileOffset + static_cast<long long>(begin)};
}

// The tickets file cut into pieces of about the file's piece size
// (TicketsFilePieces::kReadPassPieceSize unless a test sets another), for threads that each read the pieces they
// test with pread: piece i runs from just after the first ticket end at or
// after i piece sizes (0 for the first) to where piece i + 1 starts. The tickets before a piece are known once every
// piece before it has counted its own.
class PieceNumbering {
public:
    explicit PieceNumbering(const TicketsFilePieces& file)
        : file_(file),
          pieceBytes_(static_cast<long long>(file.pieceSize())),
          count_(static_cast<size_t>((file.fileSize() + pieceBytes_ - 1) / pieceBytes_)),
          tickets_(count_, -1) {}

    size_t count() const { return count_; }

    // Reads piece `i` into `buffer` (grown to fit, with padding after it).
    Piece read(size_t i, std::vector<char>& buffer) const {
        const long long from = startOf(i);
        const long long to = i + 1 == count_ ? file_.fileSize() : startOf(i + 1);
        const auto size = static_cast<size_t>(std::max(0LL, to - from));
        if (buffer.size() < size + TicketsFilePieces::kPadding) buffer.resize(size + TicketsFilePieces::kPadding);
        if (file_.readAt(from, buffer.data(), size) != size) {
            throw file_.failure("the file became shorter while it was read");
        }
        return {buffer.data(), size, from};
    }

    // Piece `i` has `tickets` ticket ends; returns the tickets before it once
    // those of every earlier piece are counted (or 0 when the run has stopped).
    long long number(size_t i, long long tickets) {
        std::unique_lock lock(mutex_);
        tickets_[i] = tickets;
        for (; numbered_ < count_ && tickets_[numbered_] >= 0; ++numbered_) {
            before_.push_back(before_.back() + tickets_[numbered_]);
        }
        changed_.notify_all();
        changed_.wait(lock, [&] { return numbered_ >= i || stopped_; });
        return numbered_ >= i ? before_[i] : 0;
    }

    // The run stopped: no thread waits for the counts of earlier pieces any more.
    void stop() {
        std::lock_guard lock(mutex_);
        stopped_ = true;
        changed_.notify_all();
    }

private:
    long long startOf(size_t i) const {
        return i == 0 ? 0 : file_.afterTicketEndFrom(static_cast<long long>(i) * pieceBytes_);
    }

    const TicketsFilePieces& file_;
    long long pieceBytes_;
    size_t count_;
    bool stopped_ = false;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<long long> tickets_;    // of each piece; -1 until counted
    size_t numbered_ = 0;               // pieces from the first whose tickets are all counted
    std::vector<long long> before_{0};  // tickets before piece i, for i <= numbered_
};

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
    PieceTester(const FilteringSnapshot& snapshot, const std::atomic<bool>& abortRequested,
                const FilteringOptions& options, BufferPool& buffers)
        : snapshot_(snapshot),
          judge_(snapshot.filters, snapshot.logicRule,
                 {snapshot.lottery.fromNumber, snapshot.lottery.matchCount, snapshot.lottery.lastDrawnNumbers}),
          verdicts_(judge_),
          abort_(abortRequested),
          options_(options),
          buffers_(buffers) {}

    // Tests the piece into a buffer of the pool.
    void test(const Piece& piece, PieceOutput& out);
    // The bytes the output of a piece may take.
    static size_t OutputRoom(const Piece& piece);
    // Tests the piece into `into`, which has OutputRoom(piece) bytes; out.buffer is left alone.
    void testInto(const Piece& piece, char* into, PieceOutput& out);
    void takeHits(std::vector<long long>& hits) { verdicts_.takeHits(hits); }

private:
    [[noreturn]] void throwDamaged(const Piece& piece, const char* at) const;
    static char* copyUntested(const char* from, const char* to, char* out, long long& ordinal);
    bool passes(Numbers numbers, long long ordinal);
    // passes() for a ticket of `count` (1 to 4) one-digit numbers, each with
    // its "k", whose first eight bytes are `numbers`: the kept verdict of
    // such a ticket when there is one, else judged.
    bool passesDigits(std::uint64_t numbers, int count, long long ordinal) {
        bool passed = false;
        const size_t index = TicketVerdicts::DigitIndexOf(static_cast<size_t>(count), DigitsValue(numbers, count));
        return verdicts_.keptDigitVerdict(index, passed) ? passed : judgeDigits(numbers, count, index, ordinal);
    }
    bool judgeDigits(std::uint64_t numbers, int count, size_t index, long long ordinal);
    // The digits of such a ticket read as one number.
    static size_t DigitsValue(std::uint64_t numbers, int count) {
        // Fewer digits read as the first of four: their value times 10, 100 or 1000.
        constexpr unsigned kScale[5] = {1, 1000, 100, 10, 1};
        const std::uint64_t digits = count == 4 ? numbers : numbers & ((std::uint64_t{1} << (16 * count)) - 1);
        const unsigned asFour = ticketsformat_detail::fourDigitsValue(digits);
        return count == 4 ? asFour : asFour / kScale[count];
    }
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
void PieceTester::throwDamaged(const Piece& piece, const char* at) const {
    throw TicketsFileDamaged("The tickets file \"" + snapshot_.lottery.ticketsFile +
                             "\" is damaged: a number of more than " + std::to_string(kMaxNumberText) +
                             " characters at byte " + std::to_string(piece.fileOffset + (at - piece.bytes) + 1) + ".");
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

bool PieceTester::judgeDigits(std::uint64_t numbers, int count, size_t index, long long ordinal) {
    int digits[4];
    for (int i = 0; i < count; ++i) digits[i] = static_cast<int>((numbers >> (16 * i)) & 0x0F);
    const Numbers ticket(digits, static_cast<size_t>(count));
    try {
        return verdicts_.passDigits(ticket, index);
    } catch (const std::exception& e) {
        throwForTicket(ticket, ordinal, e);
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
    out.buffer = buffers_.take(OutputRoom(piece));
    testInto(piece, out.buffer.bytes.get(), out);
}

size_t PieceTester::OutputRoom(const Piece& piece) {
    // Every ticket end may gain a tag letter and a page mark; with its count
    // not known, as if every byte were a ticket end. And eight bytes more for
    // the copy of a ticket's numbers in one step, which may reach beyond them.
    const size_t size = piece.size;
    return (piece.tickets >= 0 ? size + 2 * static_cast<size_t>(piece.tickets) + 1 : 3 * size + 1) + 8;
}

void PieceTester::testInto(const Piece& piece, char* const into, PieceOutput& out) {
    using namespace ticketsformat_detail;
    const char* const begin = piece.bytes;
    const char* const end = piece.bytes + piece.size;
    char* o = into;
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
    // Tickets to the end of the page, and to the end of the block of tickets tested.
    int toPageEnd = kTicketsPerPage - static_cast<int>(piece.firstTicket % kTicketsPerPage);
    long long toBlockEnd = kTicketBlock - sinceBlock_;
    const auto finish = [&] {
        sinceBlock_ = kTicketBlock - toBlockEnd;
        out.size = static_cast<size_t>(o - into);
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
        ++ordinal;
        if (--toPageEnd == 0) {
            *o++ = 'p';
            toPageEnd = kTicketsPerPage;
        }
        filteredOut += !passed;
        ticketIn = w + 1;
        ticketOut = o;
        if (--toBlockEnd == 0) {
            toBlockEnd = kTicketBlock;
            blockTested();
        }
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
                    std::memcpy(o, q, 8);  // the buffer has room for the bytes beyond the numbers
                    o += 2 * digits;
                    tagTicket(passesDigits(x, digits, ordinal), tag + 1);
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
                if (damaged) throwDamaged(piece, damaged);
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
    if (damaged) throwDamaged(piece, damaged);
    finish();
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
    const auto testPiece = [&](PieceTester& tester, size_t i, std::vector<char>& input, PieceOutput& out) {
        Piece piece;
        try {
            piece = numbering.read(i, input);
            piece.tickets = static_cast<long long>(CountBytesEqual(std::string_view(piece.bytes, piece.size), 'w'));
        } catch (...) {
            numbering.number(i, 0);  // the later pieces are not kept waiting
            throw;
        }
        piece.firstTicket = numbering.number(i, piece.tickets);
        tester.test(piece, out);
    };
    const auto work = [&](unsigned index) {
        try {
            PieceTester tester(snapshot, abortRequested, options, buffers);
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
    const SwitchLock lock = SwitchLock::HoldForCommand();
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
    const unsigned threads = static_cast<unsigned>(std::min<size_t>(ThreadsWanted(options), numbering.count()));
    if (threads <= 1) {
        // The parts of each piece are tested straight into the writer's buffer.
        PieceTester tester(snapshot, abortRequested, options, buffers);
        std::vector<char> input;
        for (size_t i = 0; i < numbering.count(); ++i) {
            const Piece read = numbering.read(i, input);
            const std::string_view piece(read.bytes, read.size);
            for (size_t begin = 0; begin < piece.size();) {
                Piece part = PartAt(piece, read.fileOffset, begin, kOneThreadPartBytes);
                part.firstTicket = tickets;
                PieceOutput out;
                char* const into = writer.room(PieceTester::OutputRoom(part));
                tester.testInto(part, into, out);
                writer.advance(into + out.size);
                count(out);
                begin += part.size;
            }
        }
        tester.takeHits(hits);
    } else {
        TestInParallel(numbering, threads, snapshot, abortRequested, options, buffers, hits, write);
    }
    if (tickets % kTicketsPerPage != 0) writer.write("p");
    file->close();  // before the file is replaced
    writer.commit();

    result.end = aborted ? FilteringEnd::Aborted : FilteringEnd::Finished;
    for (size_t f = 0; f < hits.size(); ++f) {
        result.filters[f].Hits = static_cast<int>(std::min<long long>(hits[f], INT_MAX));
    }
    return result;
}
