#pragma once
// Writing the tickets file by the writer rules: numbers in plain decimal,
// each followed by "k", one tag letter ("t" not tagged, "y" tagged), "w", a
// "p" after every 100th ticket and one after a partial last page
// (tickets/ticketwalk.h describes the format). The new file is written beside
// the target and replaces it only once complete.
#include "platform/textfile.h"
#include "ticketbytes.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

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
    long long ticketCount() const { return fullPages_ * kTicketsPerPage + onPage_; }

    // For writers that write a ticket's bytes themselves: room for `n` bytes
    // of numbers at the returned pointer, then endTicket() at their end, which
    // adds the tag letter, "w" and the page mark.
    char* ticketRoom(std::size_t n) { return out_.room(n + 3); }
    void endTicket(char* p, bool tagged) { endTicketIfKept(p, p, tagged, true); }
    // endTicket() when `kept`; else nothing of the ticket at `start` (where
    // ticketRoom() put it) is written. Without a branch on `kept`: for a
    // rewrite that keeps tickets in no order the processor could foresee.
    void endTicketIfKept(char* start, char* p, bool tagged, bool kept) {
        p[0] = tagged ? 'y' : 't';
        p[1] = 'w';
        Cursor cursor = cursorAt(start);
        cursor.endTicket(p + 2, kept);
        endTickets(cursor);
    }

    // Where the next tickets go and how many more end the page, for a caller
    // that writes many tickets in one step and keeps these in its own
    // registers meanwhile (in the writer, the processor would store and
    // reload them at every ticket, since the ticket's bytes could overwrite
    // them). Each ticket's bytes (its tag letter and "w" included) are
    // written at `at`, then endTicket() places it.
    struct Cursor {
        char* at;
        int leftOnPage;            // tickets still to end before the next page mark
        long long pagesEnded = 0;  // page marks written
        // The ticket written at `at` ends at `end`; not kept, it is not
        // written (the next one goes where it was). Without a branch on `kept`.
        void endTicket(char* end, bool kept) {
            at = kept ? end : at;
            leftOnPage -= kept;
            if (leftOnPage == 0) {  // only when this one was kept
                *at++ = 'p';
                leftOnPage = kTicketsPerPage;
                ++pagesEnded;
            }
        }
    };
    // Room for `tickets` tickets of which the caller writes at most
    // `mostBytes` bytes each, with the page marks they may end.
    Cursor startTickets(std::size_t tickets, std::size_t mostBytes) {
        return cursorAt(out_.room(tickets * mostBytes + tickets / kTicketsPerPage + 1));
    }
    // The tickets written through `cursor` taken into the file.
    void endTickets(const Cursor& cursor) {
        fullPages_ += cursor.pagesEnded;
        onPage_ = kTicketsPerPage - cursor.leftOnPage;
        out_.advance(cursor.at);
    }

private:
    Cursor cursorAt(char* at) const { return Cursor{at, kTicketsPerPage - onPage_}; }

    AtomicFileWriter out_;
    long long fullPages_ = 0;
    int onPage_ = 0;  // tickets written after the last full page
};
