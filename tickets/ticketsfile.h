#pragma once
// The tickets file operations: counting, reading one page,
// ticket text import and export. Display-free and database-free; the copy of a
// page into the `Tickets` table is in ticketsview.h.
//
// Every function takes file paths. Readers read the tickets file with read(2)
// and scan it once (ticketspages.h keeps what a count learns for the page
// loads that follow); writers build the complete new file beside the target and
// rename it over the target, so a failure (exception, full disk, bad input)
// leaves the old file exactly as it was. Writers hold the switch lock
// (platform/switchlock.h): while another copy of the program holds it, they
// throw FileError (kAnotherCopyAtWork) and change nothing.
#include <string>
#include <string_view>
#include <vector>

// One ticket of a page, as the `Tickets` table shows it.
struct TicketRow {
    long long id = 0;     // ordinal: (page - 1) * 100 + position on the page
    std::string numbers;  // plain decimal numbers joined by single blanks ("1 2 3")
    bool tagged = false;  // shown as "x"
    std::string tagText() const { return tagged ? "x" : " "; }
    bool operator==(const TicketRow&) const = default;
};

// Number of "p" bytes (pages); 0 when the file is missing or empty.
// Throws FileError("Failed to create a mapping file!") when it cannot be read.
long long CountTicketPages(const std::string& ticketsFile);

// Number of "w" bytes (tickets); 0 when the file is missing or empty.
// Throws FileError("File read error!") when it cannot be read.
long long CountTickets(const std::string& ticketsFile);

// The messages of the three readers (each followed by the file, " (<path>)").
inline const std::string kCountPagesError = "Failed to create a mapping file!";
inline const std::string kCountTicketsError = "File read error!";
inline const std::string kPageReadError = "File error!";

// The tickets of one page (1-based) as the page load appends them: at most 100,
// ids counted from (page - 1) * 100 + 1, a ticket without a tag letter showing
// the tag of the ticket before it ("x" when none came before). Empty when the
// file is missing or empty or the page lies beyond its last page.
// Throws FileError("File error!") when the file cannot be read.
// It counts the file first; a view that pages through a file keeps the count
// (TicketsPageIndex) and reads each page with one pread.
std::vector<TicketRow> ReadTicketsPage(const std::string& ticketsFile, long long page);

// Replaces the tickets file with the tickets of a ticket text file (one ticket
// per line, any of CR LF / CR / LF; each line trimmed of blanks and control
// characters, its inner blanks removed, every other character one single-digit
// number; every ticket untagged). An empty text file gives an empty tickets
// file. A text file that cannot be read throws FileError and keeps the old
// tickets file. A character that is not a digit is written as "0", the value
// that every reader gives it.
void TextToTicketsFile(const std::string& textFile, const std::string& ticketsFile);
// The same from ticket text already in memory (the "SUM" page, the past drawings).
void TicketTextToTicketsFile(std::string_view ticketText, const std::string& ticketsFile);
void TicketLinesToTicketsFile(const std::vector<std::string>& lines, const std::string& ticketsFile);

// Writes the tickets as ticket text: per ticket each number in plain decimal
// followed by one blank, then CR LF; tags and page marks are not written.
// Throws FileError("Read File Error!") when the tickets file is missing, empty
// or cannot be read; the text file is then left as it was.
void TicketsFileToText(const std::string& ticketsFile, const std::string& textFile);

// Numbers in plain decimal joined by single blanks.
std::string JoinTicketNumbers(const int* numbers, std::size_t count);
