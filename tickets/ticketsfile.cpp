#include "ticketsfile.h"

#include "core/trim.h"
#include "platform/textfile.h"
#include "ticketsformat.h"

#include <cstring>
#include <optional>

#if defined(__SSE2__) && defined(__x86_64__)
#include <emmintrin.h>
#endif

namespace {

// No tickets: nothing at the path, or an empty file. Anything else there (a
// folder, a link that leads round in a loop, a file that cannot be read) is
// left for the reader, which refuses what it cannot read with its message.
bool missingOrEmpty(const std::string& path) {
    switch (FileAccessOf(path)) {
        case FileAccess::Missing: return true;
        case FileAccess::Readable: return FileSize(path) == 0;
        case FileAccess::Unreadable: return false;
    }
    return false;
}

// The tag in force just before `end`: the last tag letter before it, or
// `initial` when there is none.
bool tagInForceBefore(std::string_view bytes, std::size_t end, bool initial) {
    const char tag = LastTagLetter(bytes.substr(0, end));
    return tag ? tag == 'y' : initial;
}

// Appends one ticket text line to the writer.
inline void addTextLine(TicketsFileWriter& writer, const char* begin, const char* end) {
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

int CountTicketPages(const std::string& ticketsFile) {
    if (missingOrEmpty(ticketsFile)) return 0;
    MappedTicketsFile map(ticketsFile, "Failed to create a mapping file!");
    return static_cast<int>(CountBytesEqual(map.bytes(), 'p'));
}

int CountTickets(const std::string& ticketsFile) {
    if (missingOrEmpty(ticketsFile)) return 0;
    MappedTicketsFile map(ticketsFile, "File read error!");
    return static_cast<int>(CountBytesEqual(map.bytes(), 'w'));
}

std::vector<TicketRow> ReadTicketsPage(const std::string& ticketsFile, int page) {
    std::vector<TicketRow> rows;
    if (page < 1 || missingOrEmpty(ticketsFile)) return rows;
    MappedTicketsFile map(ticketsFile, "File error!");
    const std::string_view bytes = map.bytes();

    // Skip the pages before the requested one without parsing them: resume just
    // after the last "w" before its opening page mark, with the page counter,
    // the tag in force and the (empty) number list that a full scan would have
    // there. A ticket that straddles the page mark is thus read whole.
    std::size_t start = 0;
    int counter = 1;
    bool tagged = true;  // the page load starts "tagged"
    if (page > 1) {
        const std::size_t mark = FindNthByte(bytes, 'p', static_cast<std::size_t>(page) - 1);
        if (mark == std::string_view::npos) return rows;
        const void* w = ::memrchr(bytes.data(), 'w', mark);
        start = w ? static_cast<std::size_t>(static_cast<const char*>(w) - bytes.data()) + 1 : 0;
        counter = page - static_cast<int>(CountBytesEqual(bytes.substr(start, mark + 1 - start), 'p'));
        tagged = tagInForceBefore(bytes, start, true);
    }

    rows.reserve(kTicketsPerPage);
    long long ordinal = static_cast<long long>(page - 1) * kTicketsPerPage;
    TicketScanner scanner(tagged, counter);
    scanner.scan(bytes.substr(start), [&](const ScannedTicket& t) {
        if (t.page > page) return false;
        if (t.page < page) return true;
        rows.push_back(TicketRow{static_cast<int>(++ordinal), JoinTicketNumbers(t.numbers, t.count), t.tagged});
        return rows.size() < static_cast<std::size_t>(kTicketsPerPage);
    });
    return rows;
}

namespace {

// The ticket text's lines (any of CR LF / CR / LF ends one; a final line end
// adds no empty line), one ticket each.
void writeTicketText(TicketsFileWriter& writer, std::string_view text) {
    const char* p = text.data();
    const char* const end = p + text.size();
    while (p < end) {
        const char* e = p;
        while (e < end && *e != '\r' && *e != '\n') ++e;
        addTextLine(writer, p, e);
        if (e == end) break;
        e += (*e == '\r' && e + 1 < end && e[1] == '\n') ? 2 : 1;
        p = e;
    }
}

}  // namespace

void TicketTextToTicketsFile(std::string_view text, const std::string& ticketsFile) {
    TicketsFileWriter writer(ticketsFile);
    writeTicketText(writer, text);
    writer.commit();
}

void TextToTicketsFile(const std::string& textFile, const std::string& ticketsFile) {
    std::optional<MappedFile> text;
    MapSourceFile(text, textFile);
    TicketsFileWriter writer(ticketsFile);
    writeTicketText(writer, text->bytes());
    text.reset();  // unmapped before any file is replaced (the two may be one file)
    writer.commit();
}

void TicketLinesToTicketsFile(const std::vector<std::string>& lines, const std::string& ticketsFile) {
    TicketsFileWriter writer(ticketsFile);
    for (const auto& line : lines) addTextLine(writer, line.data(), line.data() + line.size());
    writer.commit();
}

namespace {

// A plain ticket's line: its text with every "k" made a blank, then CR LF.
// `readable`: where readable memory after the text ends.
void addPlainLine(AtomicFileWriter& out, std::string_view text, const char* readable) {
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

}  // namespace

void TicketsFileToText(const std::string& ticketsFile, const std::string& textFile) {
    TicketsFilePieces pieces(ticketsFile, "Read File Error!");
    AtomicFileWriter out(textFile);
    TicketScanner scanner;
    // Every piece has padding after it: 16 bytes can be read from any ticket's start.
    auto plainLine = [&](std::string_view text) { addPlainLine(out, text, text.data() + 16 + text.size()); };
    for (std::string_view piece; !(piece = pieces.next()).empty();) {
        scanner.scanDigits<true>(
            piece,
            [&](const unsigned char* digits, int count, bool) {
                plainLine(std::string_view(reinterpret_cast<const char*>(digits), 2 * static_cast<std::size_t>(count)));
            },
            [&](const PlainTicket& t) { plainLine(t.text); },
            [&](const ScannedTicket& t) {
                char* p = out.room(t.count * 12 + 2);
                for (std::size_t i = 0; i < t.count; ++i) {
                    p = AppendDecimal(p, t.numbers[i]);
                    *p++ = ' ';
                }
                *p++ = '\r';
                *p++ = '\n';
                out.advance(p);
            });
    }
    pieces.close();
    out.commit();
}
