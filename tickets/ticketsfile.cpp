#include "ticketsfile.h"

#include "core/trim.h"
#include "platform/errorplace.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"
#include "ticketbytes.h"
#include "ticketspages.h"
#include "ticketsreading.h"
#include "ticketswriter.h"
#include "ticketwalk.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

// Appends one ticket text line to the writer.
inline void AddTextLine(TicketsFileWriter& writer, const char* begin, const char* end) {
    writer.addTicketOfCharacters(Trim(std::string_view(begin, static_cast<std::size_t>(end - begin))), false);
}

}  // namespace

std::string JoinTicketNumbers(const int* numbers, std::size_t count) {
    std::string text;
    text.reserve(count * 3);
    char buffer[16];
    for (std::size_t i = 0; i < count; ++i) {
        if (i) text += ' ';
        text.append(buffer, AppendDecimal(buffer, numbers[i]));
    }
    return text;
}

long long CountTicketPages(const std::string& ticketsFile) {
    return TicketsPageIndex::countOf(ticketsFile, kCountPagesError).pages();
}

long long CountTickets(const std::string& ticketsFile) {
    return TicketsPageIndex::countOf(ticketsFile, kCountTicketsError).tickets();
}

std::vector<TicketRow> ReadTicketsPage(const std::string& ticketsFile, long long page) {
    TicketsPageIndex index;
    return index.readPage(ticketsFile, page, kPageReadError);
}

namespace {

// Whether the ten bytes at `p` are the line "1 2 3 4 " + CR LF of a Pick 4
// ticket as TicketsFileToText writes it.
bool IsFourDigitLine(const char* p) {
    using namespace ticketbytes;
    return FourDigitsEachFollowedBy(Load64(reinterpret_cast<const unsigned char*>(p)), ' ') && p[8] == '\r' &&
           p[9] == '\n';
}

// Such lines from `p`, each written as the ticket its reading gives
// ("1k2k3k4ktw"), many through one cursor of the writer (its place kept in
// registers while they last); returns the start of the first line of another
// shape.
const char* WriteFourDigitLines(TicketsFileWriter& writer, const char* p, const char* end) {
    using namespace ticketbytes;
    constexpr std::size_t kLine = 10;             // a line as long as its ticket
    constexpr std::size_t kMostAtOnce = 1 << 16;  // lines written through one cursor
    while (end - p >= static_cast<std::ptrdiff_t>(kLine) && IsFourDigitLine(p)) {
        const char* const last = p + std::min(static_cast<std::size_t>(end - p) / kLine, kMostAtOnce) * kLine;
        TicketsFileWriter::Cursor out = writer.startTickets(static_cast<std::size_t>(last - p) / kLine, kLine);
        for (; p != last && IsFourDigitLine(p); p += kLine) {
            const std::uint64_t numbers =
                WithEveryDigitFollowedBy(Load64(reinterpret_cast<const unsigned char*>(p)), 'k');
            std::memcpy(out.at, &numbers, 8);
            std::memcpy(out.at + 8, "tw", 2);
            out.endTicket(out.at + kLine, true);
        }
        writer.endTickets(out);
    }
    return p;
}

// The ticket text's lines (any of CR LF / CR / LF ends one; a final line end
// adds no empty line), one ticket each.
void WriteTicketText(TicketsFileWriter& writer, std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        p = WriteFourDigitLines(writer, p, end);
        if (p == end) break;
        const char* e = p;
        while (e < end && *e != '\r' && *e != '\n') ++e;
        AddTextLine(writer, p, e);
        if (e == end) break;
        e += (*e == '\r' && e + 1 < end && e[1] == '\n') ? 2 : 1;
        p = e;
    }
}

// A text file read front to back with read(2) through one reused buffer of
// 2 MB (or the tickets files' piece size set for testing), in pieces of whole lines: each piece ends just after a line
// end (a CR that ends the bytes read so far is not taken as one: an LF may follow it), or at the file's end. A file
// that is not there raises "Cannot open file ... The file does not exist.", one that cannot be read "Cannot read file
// ..." and why.
class TextLinePieces {
public:
    explicit TextLinePieces(const std::string& path) : path_(path) {
        if (FileAccessOf(path) == FileAccess::Missing) {
            throw FileError("Cannot open file \"" + path + "\". The file does not exist.");
        }
        // Without waiting: a FIFO at the path would block the open until a writer came.
        if (const std::string problem = NotAFileProblem(path); !problem.empty()) throw readError(problem);
        fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0) throw readError(std::strerror(errno));
    }
    ~TextLinePieces() { close(); }
    TextLinePieces(const TextLinePieces&) = delete;
    TextLinePieces& operator=(const TextLinePieces&) = delete;

    std::string_view next() {
        used_ -= handed_;
        if (used_ > 0 && handed_ > 0) std::memmove(buffer_.data(), buffer_.data() + handed_, used_);
        handed_ = 0;
        for (;;) {
            if (!atEnd_) {
                if (used_ == buffer_.size()) buffer_.resize(2 * buffer_.size());  // a line longer than the buffer
                readMore();
            }
            handed_ = atEnd_ ? used_ : afterLastLineEnd();
            if (handed_ > 0 || atEnd_) return std::string_view(buffer_.data(), handed_);
        }
    }

    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

private:
    FileError readError(const std::string& reason) const {
        return FileError(WithReason("Cannot read file \"" + path_ + "\".", reason), reason);
    }

    void readMore() {
        for (;;) {
            const ssize_t n = ::read(fd_, buffer_.data() + used_, buffer_.size() - used_);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) throw readError(std::strerror(errno));
            if (n == 0) atEnd_ = true;
            used_ += static_cast<std::size_t>(n);
            return;
        }
    }

    // Just after the last line end in the buffer (0 when there is none).
    std::size_t afterLastLineEnd() const {
        for (std::size_t i = used_; i > 0; --i) {
            const char c = buffer_[i - 1];
            if (c == '\n' || (c == '\r' && i < used_)) return i;
        }
        return 0;
    }

    std::string path_;
    int fd_ = -1;
    std::vector<char> buffer_ = std::vector<char>(CurrentTicketsReadingSizes().readPassPiece);
    std::size_t used_ = 0;
    std::size_t handed_ = 0;
    bool atEnd_ = false;
};

}  // namespace

void TicketTextToTicketsFile(std::string_view text, const std::string& ticketsFile) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    TicketsFileWriter writer(ticketsFile);
    WriteTicketText(writer, text);
    writer.commit();
}

void TextToTicketsFile(const std::string& textFile, const std::string& ticketsFile) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    TextLinePieces text(textFile);
    TicketsFileWriter writer(ticketsFile);
    for (std::string_view piece; !(piece = text.next()).empty();) WriteTicketText(writer, piece);
    text.close();  // before any file is replaced (the two may be one file)
    writer.commit();
}

void TicketLinesToTicketsFile(const std::vector<std::string>& lines, const std::string& ticketsFile) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    TicketsFileWriter writer(ticketsFile);
    for (const auto& line : lines) AddTextLine(writer, line.data(), line.data() + line.size());
    writer.commit();
}

namespace {

// A plain ticket's line: its text with every "k" made a blank, then CR LF.
// `readable`: where readable memory after the text ends.
void AddPlainLine(AtomicFileWriter& out, std::string_view text, const char* readable) {
    char* p = out.room(text.size() + 18);
    std::size_t i = 0;
#if defined(__SSE2__) && defined(__x86_64__)
    const __m128i k = _mm_set1_epi8('k');
    const __m128i blank = _mm_set1_epi8(' ');
    // Whole blocks of 16 bytes; the last may run past the text (not past
    // `readable`): what it writes beyond the line is overwritten or left
    // outside the bytes advanced over.
    for (; i < text.size() && readable - (text.data() + i) >= 16; i += 16) {
        const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i isK = _mm_cmpeq_epi8(v, k);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(p + i),
                         _mm_or_si128(_mm_andnot_si128(isK, v), _mm_and_si128(isK, blank)));
    }
#endif
    (void)readable;
    for (; i < text.size(); ++i) p[i] = text[i] == 'k' ? ' ' : text[i];
    p += text.size();
    *p++ = '\r';
    *p++ = '\n';
    out.advance(p);
}

// A Pick 4 ticket's line from its numbers ("1k2k3k4k" at `digits`), "1 2 3 4 "
// and CR LF, written at `line`; returns its end.
char* FourDigitLine(char* line, const unsigned char* digits) {
    using namespace ticketbytes;
    const std::uint64_t numbers = WithEveryDigitFollowedBy(Load64(digits), ' ');
    std::memcpy(line, &numbers, 8);
    std::memcpy(line + 8, "\r\n", 2);
    return line + 10;
}

// The lines of the tickets, a line per ticket.
class TextLines : public TicketVisitor {
public:
    static constexpr bool kTakesFourDigitRuns = true;
    static constexpr bool kTakesDigitTickets = true;
    static constexpr bool kTakesPlainTickets = true;

    explicit TextLines(AtomicFileWriter& out) : out_(out) {}

    // A run of Pick 4 tickets, its lines written in one step.
    void fourDigitRun(const FourDigitRun& run) {
        char* line = out_.room(run.tickets * 10);
        for (std::size_t i = 0; i < run.tickets; ++i) line = FourDigitLine(line, run.ticket(i));
        out_.advance(line);
    }
    void digitTicket(const DigitTicket& t) {
        if (t.count == 4) {
            out_.advance(FourDigitLine(out_.room(10), t.digits));
            return;
        }
        plainLine(std::string_view(reinterpret_cast<const char*>(t.digits), 2 * static_cast<std::size_t>(t.count)));
    }
    void plainTicket(const PlainTicket& t) { plainLine(t.text); }
    void ticket(const ScannedTicket& t) {
        char* p = out_.room(t.count * 12 + 2);
        for (std::size_t i = 0; i < t.count; ++i) {
            p = AppendDecimal(p, t.numbers[i]);
            *p++ = ' ';
        }
        *p++ = '\r';
        *p++ = '\n';
        out_.advance(p);
    }

private:
    // Every piece has padding after it: 16 bytes can be read from any ticket's start.
    void plainLine(std::string_view text) { AddPlainLine(out_, text, text.data() + 16 + text.size()); }

    AtomicFileWriter& out_;
};

}  // namespace

void TicketsFileToText(const std::string& ticketsFile, const std::string& textFile) {
    TicketsFilePieces pieces(ticketsFile, "Read File Error!");
    AtomicFileWriter out(textFile);
    TicketWalk walk;
    TextLines lines(out);
    walk.walkPieces(pieces, lines);
    pieces.close();
    out.commit();
}
