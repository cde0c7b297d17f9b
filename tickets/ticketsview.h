#pragma once
// The `Tickets` table and the tickets view, without a
// display: the page copy into the table, the two reload sequences, the label
// and hint texts, and the paging computations. The windows call these and show
// what they return; every function here works on a Dataset of the data module
// (ticketRows in the program) and the tickets file path (the lottery's ticketsFile).
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ticketspages.h"

class Dataset;

inline const std::string kTicketsTable = "Tickets";

// "delete from <table>" executed through the query; the query is closed afterwards.
void EmptyTicketsTable(Dataset& query, const std::string& table = kTicketsTable);

// LoadTicketsPage: reopens the query as "Select * from <table>"
// (even when the file is missing), then appends the rows of that page of the
// tickets file (`ID`, `Tickets`, `Tag`, written by position as text) in one
// transaction and moves the query to its first row. The page is read through
// `index` (counted anew when the file is not the one it counted). The caller
// has emptied the table. Throws FileError("File error!") when the file cannot
// be read (no row is written then); a database error rolls the rows back and
// reopens the query.
void LoadTicketsPage(long long page, Dataset& query, const std::string& ticketsFile, TicketsPageIndex& index,
                     const std::string& table = kTicketsTable);

// Where the tickets view stands: the page on show and the counters the
// labels show. The tickets panel keeps it; the project state saves it.
struct TicketsPaging {
    int currentPage = 1;
    long long totalPages = 0;   // for LabelPage
    long long ticketCount = 0;  // for LabelTotal
    bool operator==(const TicketsPaging&) const = default;
};

// What the labels, the hint and the paging state need after a reload, and the
// count of the file that the pages on show are read through.
struct TicketsView {
    long long totalPages = 0;   // for LabelPage
    long long ticketCount = 0;  // for LabelTotal
    int currentPage = 1;
    bool pageLoaded = false;  // false when the page load raised (the error is swallowed)
    std::string pageError;    // its message, for a log; nothing is shown
    std::shared_ptr<TicketsPageIndex> pageIndex = std::make_shared<TicketsPageIndex>();
    // Views are equal by what they show.
    bool operator==(const TicketsView& other) const {
        return totalPages == other.totalPages && ticketCount == other.ticketCount && currentPage == other.currentPage &&
               pageLoaded == other.pageLoaded && pageError == other.pageError;
    }
};

// The tickets view reload: empties the table, counts pages and tickets in one
// pass over the file (FileError with the pages count's message when it cannot
// be read, the table emptied), loads page 1 through that count with its
// errors swallowed, moves the query to its first row. The table is emptied
// and refilled in one transaction.
TicketsView ReloadTicketsView(Dataset& query, const std::string& ticketsFile, const std::string& table = kTicketsTable);

// The tickets view of a lottery that becomes current (at start, after a
// lottery switch or a project open), whatever counters were saved: pages and
// tickets counted from the file in one pass, the page `page` within
// 1 .. max(pages, 1), and the table refilled with that page (emptied at 0
// tickets). A file that cannot be read counts 0 and keeps the reader's
// message in `countError`; the page load's errors are swallowed as in the
// reload. Errors of the table's emptying propagate. The count is taken from
// `counts`: the one made ahead at the start while it still holds, else made now.
struct CountedTicketsView {
    TicketsView view;
    std::string countError;  // "" when the file was counted
};
CountedTicketsView TicketsViewAtPage(Dataset& query, const std::string& ticketsFile, int page,
                                     TicketsCountAhead& counts, const std::string& table = kTicketsTable);

// `page` within 1 .. max(totalPages, 1).
int PageWithin(int page, long long totalPages);

// The page reload: empties the table, loads `currentPage` through `index`
// (errors propagate), moves the query to its first row.
void ReloadTicketsPage(Dataset& query, const std::string& ticketsFile, int currentPage, TicketsPageIndex& index,
                       const std::string& table = kTicketsTable);

// Label and hint texts.
std::string PagesLabelText(long long totalPages);     // "Total: " + n + " Pages."
std::string TicketsLabelText(long long ticketCount);  // "Total: " + n + " Tickets."
std::string PageHintText(int currentPage);            // "Current Page: " + n
inline const std::string kInitialPagesLabel = "Total: 0 Page.";
inline const std::string kInitialTicketsLabel = "Total: 0 Tickets.";

// ---------------------------------------------------------------- paging

// The page the previous/next buttons move to, or nothing when they stay.
std::optional<int> PriorPageTarget(int currentPage);
std::optional<int> NextPageTarget(int currentPage, long long totalPages);

// The whole button step: when the page can move, sets `currentPage` and runs
// the page reload (errors propagate after `currentPage` changed, as in the
// Part); in every case moves the query to its first row when it is open.
// Returns whether the page moved. The caller sets the hint afterwards.
bool ShowPriorPage(Dataset& query, const std::string& ticketsFile, int& currentPage, TicketsPageIndex& index);
bool ShowNextPage(Dataset& query, const std::string& ticketsFile, int& currentPage, long long totalPages,
                  TicketsPageIndex& index);

// Page chooser: its items "1" .. totalPages, as many as a list can hold
// (none for 0 pages), the item of a row (0-based), the index to select (-1
// for none), and the page of the chosen text (strict conversion: an empty
// text throws ConvertError "'' is not a valid integer value").
int PageChooserCount(long long totalPages);
std::string PageChooserItem(int row);
int PageChooserIndex(int currentPage, long long totalPages);
int PageFromChooserText(const std::string& text);
