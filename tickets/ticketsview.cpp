/*
 * Fills the named database table with one page of tickets from the tickets file and tracks which
 * page is on show. LoadTicketsPage is the core: it reopens the query on the table, reads the page
 * through a TicketsPageIndex and appends the rows inside a transaction. ReloadTicketsView and
 * TicketsViewAtPage empty the table, count the file, settle the page and load it, all inside one
 * outer transaction. ReloadTicketsPage and the prior/next steps reuse an index that already
 * exists. The remaining functions only compute label texts and page chooser values.
 */
#include "ticketsview.h"

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "ticketsfile.h"

#include <algorithm>
#include <cctype>
#include <climits>

namespace {

// The table name is joined into SQL text, so it must be a plain identifier
// (every caller passes "Tickets").
void RequireTableName(const std::string& table) {
    // The cast to unsigned char keeps ctype defined for bytes above 127. "Tickets" and "_t1" pass;
    // "", "1x" and "a b" throw DbError.
    bool ok = !table.empty() && (std::isalpha(static_cast<unsigned char>(table[0])) || table[0] == '_');
    for (const char c : table) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) throw DbError("Invalid table name \"" + table + "\"");
}

void FirstRowIfOpen(Dataset& query) {
    if (query.active()) query.first();
}

}  // namespace

void EmptyTicketsTable(Dataset& query, const std::string& table) {
    RequireTableName(table);
    query.close();
    query.setSql("delete from " + table);
    query.execSql();
}

void LoadTicketsPage(long long page, Dataset& query, const std::string& ticketsFile, TicketsPageIndex& index,
                     const std::string& table) {
    RequireTableName(table);
    query.close();
    // The query is opened before the file is read, so it shows the table even when the read below
    // throws.
    query.setSql("Select * from " + table, {}, EditableTable{table});
    query.open();
    const std::vector<TicketRow> rows = index.readPage(ticketsFile, page, kPageReadError);
    // An empty page returns here, leaving the query open on the emptied table: no transaction is
    // started and the query is not moved to its first row.
    if (rows.empty()) return;

    ControlsDetached quiet(query);
    // Held in an optional so the catch block can end it, rolling back, before reopening the query.
    std::optional<Connection::Transaction> transaction(std::in_place, query.connection());
    try {
        for (const TicketRow& row : rows) {
            query.append();
            query.setField(0, FieldValue(std::to_string(row.id)));
            query.setField(1, FieldValue(row.numbers));
            query.setField(2, FieldValue(row.tagText()));
            query.post();
        }
        transaction->commit();
    } catch (...) {
        // The order is: cancel the pending append, roll back, reopen. A failure to reopen is
        // dropped, so the error that is rethrown is the first one.
        query.cancel();
        transaction.reset();  // rolls back
        try {
            query.open();  // show what the table holds now
        } catch (...) {
        }
        throw;
    }
    query.first();
}

namespace {

// Loads the view's current page into the emptied table through the view's
// count, keeping a failure's message in the view, and moves the query to its
// first row.
void LoadPageOfView(TicketsView& view, Dataset& query, const std::string& ticketsFile, const std::string& table) {
    // Any exception leaves pageLoaded false and its message in pageError. Nothing propagates, so
    // the caller's outer transaction still commits.
    try {
        LoadTicketsPage(view.currentPage, query, ticketsFile, *view.pageIndex, table);
        view.pageLoaded = true;
    } catch (const std::exception& e) {
        view.pageError = e.what();
    } catch (...) {
        view.pageError = "unknown error";
    }
    // This runs whether or not the load succeeded.
    FirstRowIfOpen(query);
}

// The view's counters from a count of the file in one pass.
void TakeCount(TicketsView& view, TicketsPageIndex index) {
    // The counters are read before the index is moved into the shared pointer.
    view.totalPages = index.pages();
    view.ticketCount = index.tickets();
    view.pageIndex = std::make_shared<TicketsPageIndex>(std::move(index));
}

}  // namespace

TicketsView ReloadTicketsView(Dataset& query, const std::string& ticketsFile, const std::string& table) {
    TicketsView view;
    // The table emptied and refilled in one transaction: the database is written once.
    Connection::Transaction oneWrite(query.connection());
    EmptyTicketsTable(query, table);
    try {
        TakeCount(view, TicketsPageIndex::countOf(ticketsFile, kCountPagesError));
    } catch (...) {
        oneWrite.commit();  // the table stays emptied
        throw;
    }
    // Always page 1, whatever page was on show before.
    view.currentPage = 1;
    LoadPageOfView(view, query, ticketsFile, table);
    oneWrite.commit();
    return view;
}

CountedTicketsView TicketsViewAtPage(Dataset& query, const std::string& ticketsFile, int page,
                                     TicketsCountAhead& counts, const std::string& table) {
    CountedTicketsView counted;
    TicketsView& view = counted.view;
    Connection::Transaction oneWrite(query.connection());
    EmptyTicketsTable(query, table);
    try {
        TakeCount(view, counts.take(ticketsFile, kCountPagesError));
    } catch (const FileError& e) {
        counted.countError = e.what();
    }
    // With no count, totalPages is 0 and every page becomes 1. With 5 pages, page 7 becomes 5 and
    // page 0 becomes 1.
    view.currentPage = PageWithin(page, view.totalPages);
    LoadPageOfView(view, query, ticketsFile, table);
    oneWrite.commit();
    return counted;
}

int PageWithin(int page, long long totalPages) {
    // totalPages is clamped into 1 .. INT_MAX first, so the cast cannot overflow and an empty file
    // still has page 1.
    const int lastPage = static_cast<int>(std::clamp<long long>(totalPages, 1, INT_MAX));
    return std::clamp(page, 1, lastPage);
}

void ReloadTicketsPage(Dataset& query, const std::string& ticketsFile, int currentPage, TicketsPageIndex& index,
                       const std::string& table) {
    // There is no outer transaction here: the emptying and the load are written separately, and
    // errors of either propagate.
    EmptyTicketsTable(query, table);
    LoadTicketsPage(currentPage, query, ticketsFile, index, table);
    FirstRowIfOpen(query);
}

std::string PagesLabelText(long long totalPages) { return "Total: " + std::to_string(totalPages) + " Pages."; }
std::string TicketsLabelText(long long ticketCount) { return "Total: " + std::to_string(ticketCount) + " Tickets."; }
std::string PageHintText(int currentPage) { return "Current Page: " + std::to_string(currentPage); }

std::optional<int> PriorPageTarget(int currentPage) {
    if (currentPage > 1) return currentPage - 1;
    return std::nullopt;
}

std::optional<int> NextPageTarget(int currentPage, long long totalPages) {
    // The comparison is made in long long: page 3 of 3 gives nothing, and so does any page of 0
    // pages.
    if (currentPage < totalPages) return currentPage + 1;
    return std::nullopt;
}

namespace {
bool StepTo(std::optional<int> target, Dataset& query, const std::string& ticketsFile, int& currentPage,
            TicketsPageIndex& index) {
    // Without a target the table is left as it is; only the first-row move runs.
    if (target) {
        currentPage = *target;
        ReloadTicketsPage(query, ticketsFile, currentPage, index);
    }
    FirstRowIfOpen(query);
    return target.has_value();
}
}  // namespace

bool ShowPriorPage(Dataset& query, const std::string& ticketsFile, int& currentPage, TicketsPageIndex& index) {
    return StepTo(PriorPageTarget(currentPage), query, ticketsFile, currentPage, index);
}

bool ShowNextPage(Dataset& query, const std::string& ticketsFile, int& currentPage, long long totalPages,
                  TicketsPageIndex& index) {
    return StepTo(NextPageTarget(currentPage, totalPages), query, ticketsFile, currentPage, index);
}

// Counts past INT_MAX are capped, and a negative count gives 0 items.
int PageChooserCount(long long totalPages) { return static_cast<int>(std::clamp<long long>(totalPages, 0, INT_MAX)); }

// The row is widened before adding 1, so row INT_MAX gives "2147483648" instead of overflowing.
std::string PageChooserItem(int row) { return std::to_string(static_cast<long long>(row) + 1); }

int PageChooserIndex(int currentPage, long long totalPages) {
    // Page 1 of 10 selects index 0. Any page outside 1 .. totalPages, including every page when
    // totalPages is 0, selects -1.
    return (currentPage >= 1 && currentPage <= totalPages) ? currentPage - 1 : -1;
}

int PageFromChooserText(const std::string& text) { return StrToInt(text); }
