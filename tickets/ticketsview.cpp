#include "ticketsview.h"

#include "platform/convert.h"
#include "platform/database.h"
#include "platform/textfile.h"
#include "ticketsfile.h"

#include <algorithm>
#include <cctype>

namespace {

// The table name is joined into SQL text, so it must be a plain identifier
// (every caller passes "Tickets").
void requireTableName(const std::string& table) {
    bool ok = !table.empty() && (std::isalpha(static_cast<unsigned char>(table[0])) || table[0] == '_');
    for (const char c : table) ok = ok && (std::isalnum(static_cast<unsigned char>(c)) || c == '_');
    if (!ok) throw DbError("Invalid table name \"" + table + "\"");
}

void firstRowIfOpen(Dataset& query) {
    if (query.active()) query.first();
}

}  // namespace

void EmptyTicketsTable(Dataset& query, const std::string& table) {
    requireTableName(table);
    query.close();
    query.setSql("delete from " + table);
    query.execSql();
}

void LoadTicketsPage(int page, Dataset& query, const std::string& ticketsFile, const std::string& table) {
    requireTableName(table);
    query.close();
    query.setSql("Select * from " + table, {}, EditableTable{table});
    query.open();
    const std::vector<TicketRow> rows = ReadTicketsPage(ticketsFile, page);
    if (rows.empty()) return;

    ControlsDetached quiet(query);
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

// Loads the view's current page into the emptied table, keeping a failure's
// message in the view, and moves the query to its first row.
void loadPageOfView(TicketsView& view, Dataset& query, const std::string& ticketsFile, const std::string& table) {
    try {
        LoadTicketsPage(view.currentPage, query, ticketsFile, table);
        view.pageLoaded = true;
    } catch (const std::exception& e) {
        view.pageError = e.what();
    } catch (...) {
        view.pageError = "unknown error";
    }
    firstRowIfOpen(query);
}

}  // namespace

TicketsView ReloadTicketsView(Dataset& query, const std::string& ticketsFile, const std::string& table) {
    TicketsView view;
    EmptyTicketsTable(query, table);
    view.totalPages = CountTicketPages(ticketsFile);
    view.ticketCount = CountTickets(ticketsFile);
    view.currentPage = 1;
    loadPageOfView(view, query, ticketsFile, table);
    return view;
}

CountedTicketsView TicketsViewAtPage(Dataset& query, const std::string& ticketsFile, int page,
                                     const std::string& table) {
    CountedTicketsView counted;
    TicketsView& view = counted.view;
    EmptyTicketsTable(query, table);
    try {
        view.totalPages = CountTicketPages(ticketsFile);
        view.ticketCount = CountTickets(ticketsFile);
    } catch (const FileError& e) {
        view.totalPages = 0;
        view.ticketCount = 0;
        counted.countError = e.what();
    }
    view.currentPage = PageWithin(page, view.totalPages);
    loadPageOfView(view, query, ticketsFile, table);
    return counted;
}

int PageWithin(int page, int totalPages) { return std::clamp(page, 1, std::max(totalPages, 1)); }

void ReloadTicketsPage(Dataset& query, const std::string& ticketsFile, int currentPage, const std::string& table) {
    EmptyTicketsTable(query, table);
    LoadTicketsPage(currentPage, query, ticketsFile, table);
    firstRowIfOpen(query);
}

std::string PagesLabelText(int totalPages) { return "Total: " + std::to_string(totalPages) + " Pages."; }
std::string TicketsLabelText(int ticketCount) { return "Total: " + std::to_string(ticketCount) + " Tickets."; }
std::string PageHintText(int currentPage) { return "Current Page: " + std::to_string(currentPage); }

std::optional<int> PriorPageTarget(int currentPage) {
    if (currentPage > 1) return currentPage - 1;
    return std::nullopt;
}

std::optional<int> NextPageTarget(int currentPage, int totalPages) {
    if (currentPage < totalPages) return currentPage + 1;
    return std::nullopt;
}

namespace {
bool stepTo(std::optional<int> target, Dataset& query, const std::string& ticketsFile, int& currentPage) {
    if (target) {
        currentPage = *target;
        ReloadTicketsPage(query, ticketsFile, currentPage);
    }
    firstRowIfOpen(query);
    return target.has_value();
}
}  // namespace

bool ShowPriorPage(Dataset& query, const std::string& ticketsFile, int& currentPage) {
    return stepTo(PriorPageTarget(currentPage), query, ticketsFile, currentPage);
}

bool ShowNextPage(Dataset& query, const std::string& ticketsFile, int& currentPage, int totalPages) {
    return stepTo(NextPageTarget(currentPage, totalPages), query, ticketsFile, currentPage);
}

std::vector<std::string> PageChooserItems(int totalPages) {
    std::vector<std::string> items;
    for (int page = 1; page <= totalPages; ++page) items.push_back(std::to_string(page));
    return items;
}

int PageChooserIndex(int currentPage, int totalPages) {
    return (currentPage >= 1 && currentPage <= totalPages) ? currentPage - 1 : -1;
}

int PageFromChooserText(const std::string& text) { return StrToInt(text); }
