/*
 * Encodes tickets as text into room that an AtomicFileWriter hands out, then lets endTicket add
 * the tag letter, "w" and the page mark. Each add method first asks for an upper bound of bytes,
 * writes no more than that and passes its end pointer on. commit adds the closing "p" for a
 * partial page before the writer's own commit.
 */
#include "ticketswriter.h"

#include <charconv>
#include <cstring>

char* AppendDecimal(char* out, int value) {
    // Values below 100 are written by hand. The unsigned cast makes negatives wrap to huge values,
    // so they take the to_chars path: 7 gives "7", 42 gives "42", while -5 and 123 go to to_chars.
    const auto v = static_cast<unsigned>(value);
    if (v < 10) {
        *out = static_cast<char>('0' + v);
        return out + 1;
    }
    if (v < 100) {
        out[0] = static_cast<char>('0' + v / 10);
        out[1] = static_cast<char>('0' + v % 10);
        return out + 2;
    }
    return std::to_chars(out, out + 11, value).ptr;
}

char* AppendLeadingZeroDecimal(char* out, int value) {
    // Only 0 to 9 get the extra '0', so this writes at most one byte more than AppendDecimal.
    if (value >= 0 && value <= 9) *out++ = '0';
    return AppendDecimal(out, value);
}

void TicketsFileWriter::addTicket(const int* numbers, std::size_t count, bool tagged) {
    // 12 bytes per number (up to 11 for sign and digits, plus "k"), then 3 for the tag letter, "w"
    // and a possible "p".
    char* p = out_.room(count * 12 + 3);
    for (std::size_t i = 0; i < count; ++i) {
        p = AppendDecimal(p, numbers[i]);
        *p++ = 'k';
    }
    endTicket(p, tagged);
}

void TicketsFileWriter::addTicketOfCharacters(std::string_view characters, bool tagged) {
    // At most 2 bytes per character, since blanks write nothing: "1 2" writes "1k2k".
    char* p = out_.room(characters.size() * 2 + 3);
    for (const char c : characters) {
        if (c == ' ') continue;
        *p++ = (c >= '0' && c <= '9') ? c : '0';
        *p++ = 'k';
    }
    endTicket(p, tagged);
}

void TicketsFileWriter::addTicketOfNumberText(std::string_view numbersText, bool tagged) {
    char* p = out_.room(numbersText.size() + 4);
    // Each blank becomes a "k" and one more "k" ends the last number: "12 3" becomes "12k3k", its
    // size plus one.
    for (const char c : numbersText) *p++ = c == ' ' ? 'k' : c;
    if (!numbersText.empty()) *p++ = 'k';
    endTicket(p, tagged);
}

namespace {

// Copies `bytes` to `out`, returning the end. An empty view copies nothing: its
// data may be null (a default view), which memcpy must never be given, even for
// no bytes.
char* AppendBytesAt(char* out, std::string_view bytes) {
    if (!bytes.empty()) std::memcpy(out, bytes.data(), bytes.size());
    return out + bytes.size();
}

}  // namespace

void TicketsFileWriter::addEncodedTicket(std::string_view head, std::string_view tail, bool tagged) {
    char* p = out_.room(head.size() + tail.size() + 3);
    p = AppendBytesAt(p, head);
    endTicket(AppendBytesAt(p, tail), tagged);
}

void TicketsFileWriter::commit() {
    // A full page already got its "p" from Cursor::endTicket, which leaves onPage_ at 0, so no
    // second mark is written then.
    if (onPage_ > 0) {
        char* p = out_.room(1);
        *p++ = 'p';
        out_.advance(p);
    }
    out_.commit();
}
