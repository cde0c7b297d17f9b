#pragma once
// The tickets file format, as building blocks for every reader
// and writer of the system (this subsystem, the filtering run, the bonus
// rewrite, the winnings check, the exports):
//
//   ticket  = { number-text "k" } tag "w"      tag = "t" (not tagged) | "y" (tagged)
//   a "p" after every 100th ticket, and one more after the last ticket when the
//   number of tickets is not a multiple of 100; no line breaks, no header.
//
// Reader rules (one left-to-right pass): "k", blank and CR end a number; "t"
// and "y" set the tag; "w" ends a ticket; "p" raises the page counter; NUL and
// LF are skipped; any other byte is a character of the current number, whose
// value is its leading decimal digits (0 when it starts with none).
//
// Reading choices, made here once for all readers:
// - two separators in a row (an empty number text) add no number;
// - a number text of any length is read by its leading digits; a value above
//   2147483647 reads as 2147483647;
// - characters collected after the last separator of a ticket (no "k" before
//   the "w") are dropped with the ticket's number list at its "w".
#include "platform/textfile.h"

#include <climits>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>


constexpr int kTicketsPerPage = 100;

// ---------------------------------------------------------------- byte scans

// Number of bytes equal to `c` (vectorised; memory speed).
std::size_t CountBytesEqual(std::string_view bytes, char c);
// Offset of the n-th (1-based) byte equal to `c`, or npos when there are fewer.
std::size_t FindNthByte(std::string_view bytes, char c, std::size_t n);

// ---------------------------------------------------------------- reading

// One ticket as a reader hands it on at its "w".
struct ScannedTicket {
    const int* numbers = nullptr;  // the ticket's numbers in file order
    std::size_t count = 0;
    bool tagged = false;  // the tag in force: the last "t"/"y" read so far (carried over)
    bool hasT = false;    // a "t" occurred since the previous "w"
    bool hasY = false;    // a "y" occurred since the previous "w"
    int page = 1;         // the page counter at the "w" (1 + the "p" bytes before it)
};

namespace ticketsformat_detail {
enum : std::uint8_t { kOther, kDigit, kSep, kTagT, kTagY, kEnd, kPage, kSkip };
constexpr std::uint8_t ClassOf(unsigned char c) {
    return (c >= '0' && c <= '9')                   ? kDigit
           : (c == 'k' || c == ' ' || c == '\r')    ? kSep
           : c == 't'                               ? kTagT
           : c == 'y'                               ? kTagY
           : c == 'w'                               ? kEnd
           : c == 'p'                               ? kPage
           : (c == 0 || c == '\n')                  ? kSkip
                                                    : kOther;
}
struct ClassTable {
    std::uint8_t v[256];
    constexpr ClassTable() : v{} {
        for (int i = 0; i < 256; ++i) v[i] = ClassOf(static_cast<unsigned char>(i));
    }
};
inline constexpr ClassTable kClass{};
}  // namespace ticketsformat_detail

// The state of one reader pass; bytes may be fed in pieces.
class TicketScanner {
public:
    // `initiallyTagged`: the tag in force before the first tag letter (the page
    // load starts with "tagged", the sort and the reduction with "not tagged").
    explicit TicketScanner(bool initiallyTagged = false, int firstPage = 1) : tagged_(initiallyTagged), page_(firstPage) {
        numbers_.reserve(64);
    }

    // Feeds bytes; calls onTicket(const ScannedTicket&) at every "w". The
    // callback returns true to go on, false to stop; scan() returns the offset
    // just after the byte at which it stopped (bytes.size() when it read all).
    template <class OnTicket>
    std::size_t scan(std::string_view bytes, OnTicket&& onTicket);

    int page() const { return page_; }
    bool tagged() const { return tagged_; }

private:
    // The "w": hands the ticket on, then empties it; returns the callback's answer.
    template <class OnTicket>
    bool endTicket(OnTicket& onTicket) {
        const ScannedTicket ticket{numbers_.data(), numbers_.size(), tagged_, hasT_, hasY_, page_};
        const bool goOn = onTicket(ticket);
        numbers_.clear();
        value_ = 0;
        length_ = 0;
        leading_ = true;
        hasT_ = hasY_ = false;
        return goOn;
    }

    std::vector<int> numbers_;
    long long value_ = 0;
    int length_ = 0;
    bool leading_ = true;
    bool tagged_;
    bool hasT_ = false;
    bool hasY_ = false;
    int page_;
};

template <class OnTicket>
std::size_t TicketScanner::scan(std::string_view bytes, OnTicket&& onTicket) {
    const auto* const begin = reinterpret_cast<const unsigned char*>(bytes.data());
    const auto* const end = begin + bytes.size();
    using namespace ticketsformat_detail;
    for (const unsigned char* p = begin; p < end; ++p) {
        const unsigned char c = *p;
        // Fast paths for what writers produce: a one- or two-digit number and
        // its "k", and a tag letter right before the "w".
        if (length_ == 0 && static_cast<unsigned>(c - '0') < 10u && p + 1 < end) {
            if (p[1] == 'k') {
                numbers_.push_back(c - '0');
                ++p;
                continue;
            }
            // Two digits and "k": the bonus numbers ("05k", "12k").
            if (static_cast<unsigned>(p[1] - '0') < 10u && p + 2 < end && p[2] == 'k') {
                numbers_.push_back((c - '0') * 10 + (p[1] - '0'));
                p += 2;
                continue;
            }
        }
        if ((c == 't' || c == 'y') && p + 1 < end && p[1] == 'w') {
            const bool y = c == 'y';
            tagged_ = y;
            hasT_ = hasT_ || !y;
            hasY_ = hasY_ || y;
            ++p;
            if (!endTicket(onTicket)) return static_cast<std::size_t>(p + 1 - begin);
            continue;
        }
        switch (kClass.v[c]) {
            case kDigit:
                if (leading_) {
                    value_ = value_ * 10 + (c - '0');
                    if (value_ > INT_MAX) value_ = INT_MAX;
                }
                ++length_;
                break;
            case kOther:
                leading_ = false;
                ++length_;
                break;
            case kSep:
                if (length_ > 0) numbers_.push_back(static_cast<int>(value_));
                value_ = 0;
                length_ = 0;
                leading_ = true;
                break;
            case kTagT:
                tagged_ = false;
                hasT_ = true;
                break;
            case kTagY:
                tagged_ = true;
                hasY_ = true;
                break;
            case kEnd:
                if (!endTicket(onTicket)) return static_cast<std::size_t>(p + 1 - begin);
                break;
            case kPage:
                ++page_;
                break;
            default:  // NUL, LF
                break;
        }
    }
    return bytes.size();
}

// The bytes that the readers of the statistics and output windows read: all
// before the first NUL or LF byte, which ends their reading (memory speed).
std::string_view BytesBeforeNulOrLf(std::string_view bytes);

// Opens the tickets file read-only and maps it whole. A file that is missing,
// empty or cannot be mapped raises FileError(`message`) (the reader's fixed
// text); the view is released when the object goes.
class MappedTicketsFile {
public:
    MappedTicketsFile(const std::string& path, const std::string& message);
    ~MappedTicketsFile();
    MappedTicketsFile(const MappedTicketsFile&) = delete;
    MappedTicketsFile& operator=(const MappedTicketsFile&) = delete;
    std::string_view bytes() const;
    void release();  // unmaps early (before the file is replaced)

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Maps a file that a command reads from (a copy or a text to import) into
// `into`; a missing or unreadable file raises FileError naming it.
void MapSourceFile(std::optional<MappedFile>& into, const std::string& path);

// ---------------------------------------------------------------- writing

// Decimal text of a number, appended at `out`; returns the end. At most 11 bytes.
char* AppendDecimal(char* out, int value);
// The same with a leading "0" for 0 to 9 ("05", "12", "100"), as the bonus
// rewrite and the number select panel write numbers. At most 12 bytes.
char* AppendLeadingZeroDecimal(char* out, int value);

// Writes a tickets file by the writer rules (numbers in plain
// decimal, one tag letter, "w", page marks), replacing the target on commit().
class TicketsFileWriter {
public:
    explicit TicketsFileWriter(const std::string& ticketsFile) : out_(ticketsFile) {}

    void addTicket(const int* numbers, std::size_t count, bool tagged);
    void addTicket(const std::vector<int>& numbers, bool tagged) { addTicket(numbers.data(), numbers.size(), tagged); }
    // A ticket with one single-digit number per character (the text import):
    // blanks are skipped, every other character is followed by "k". A character that is not a digit is
    // written as "0", the value every reader gives it, so that no byte of the
    // text can forge a tag, ticket end or page mark.
    void addTicketOfCharacters(std::string_view characters, bool tagged);
    // A ticket given as its numbers in plain decimal joined by single blanks
    // ("12 3 4", as JoinTicketNumbers makes it): each number followed by "k".
    void addTicketOfNumberText(std::string_view numbersText, bool tagged);
    // A ticket whose numbers are already written out ("01k02k" then "05k12k"):
    // the two parts, then the tag and "w".
    void addEncodedTicket(std::string_view head, std::string_view tail, bool tagged);

    // Writes the final "p" when the last page is partial, then replaces the file.
    void commit();
    long long ticketCount() const { return count_; }

private:
    void endTicket(char* p, bool tagged);
    AtomicFileWriter out_;
    long long count_ = 0;
    int onPage_ = 0;
};
