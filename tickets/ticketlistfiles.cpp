/*
 * Carries out the ticket list's file commands on the tickets file: saving copies and text exports,
 * loading a chosen file or text, clearing all tickets, and building clipboard text and menu
 * states. The load and clear commands take the switch lock first and hold it while they empty the
 * Tickets table, change the tickets file and reload the view from it. Copies go through
 * CopyTicketsFile, which streams the source in chunks into an AtomicFileWriter and commits only
 * after the whole read.
 */
#include "ticketlistfiles.h"

#include "platform/database.h"
#include "platform/errorplace.h"
#include "platform/switchlock.h"
#include "platform/textfile.h"

#include <optional>

std::string WithSaveExtension(const std::string& chosenName, const std::string& extension) {
    // The suffix test is case-sensitive. A name shorter than the extension, such as ".Tc", always
    // gets the extension appended.
    if (chosenName.size() >= extension.size() &&
        chosenName.compare(chosenName.size() - extension.size(), extension.size(), extension) == 0) {
        return chosenName;
    }
    return chosenName + extension;
}

void CopyTicketsFile(const std::string& from, const std::string& to) {
    // A missing source throws here, before the writer for `to` is created.
    if (FileAccessOf(from) == FileAccess::Missing) {
        throw FileError("Cannot open file \"" + from + "\". The file does not exist.");
    }
    AtomicFileWriter out(to);
    // The flag is true only during out.write, so a FileError caught while it is set came from the
    // writer and is rethrown unchanged. Any other FileError came from reading and is reworded to
    // name the source.
    bool writing = false;  // a failure while writing keeps its own message
    try {
        ReadFileInChunks(from, [&](std::string_view chunk, size_t) {
            writing = true;
            out.write(chunk);
            writing = false;
        });
    } catch (const FileError& e) {
        if (writing) throw;
        throw FileError(WithReason("Cannot read file \"" + from + "\".", e.reason()), e.reason());
    }
    // This is reached only when every chunk was read and written without an exception.
    out.commit();
}

std::string SaveTicketsFileCopy(const std::string& ticketsFile, const std::string& chosenName) {
    if (!FileExists(ticketsFile)) return {};
    const std::string target = WithSaveExtension(chosenName, kTckExtension);
    CopyTicketsFile(ticketsFile, target);
    return target;
}

LoadOutcome LoadTicketsFileCommand(Dataset& query, const std::string& chosenFile, const std::string& ticketsFile) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    LoadOutcome outcome;
    EmptyTicketsTable(query);
    try {
        CopyTicketsFile(chosenFile, ticketsFile);
    } catch (const FileError& e) {
        outcome.copyError = e.what();
    }
    outcome.view = ReloadTicketsView(query, ticketsFile);
    return outcome;
}

bool SaveToTextAvailable(const std::string& ticketsFile) { return FileExists(ticketsFile); }

std::string SaveTicketsToTextFile(const std::string& ticketsFile, const std::string& chosenName) {
    if (!FileExists(ticketsFile)) return {};
    const std::string target = WithSaveExtension(chosenName, kTxtExtension);
    TicketsFileToText(ticketsFile, target);
    return target;
}

TicketsView LoadTicketsFromTextCommand(Dataset& query, const std::string& textFile, const std::string& ticketsFile) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    EmptyTicketsTable(query);
    TextToTicketsFile(textFile, ticketsFile);
    return ReloadTicketsView(query, ticketsFile);
}

TicketsView ClearAllTicketsCommand(Dataset& query, const std::string& ticketsFile) {
    const SwitchLock lock = SwitchLock::holdForCommand();
    DeleteFileIfExists(ticketsFile);
    EmptyTicketsTable(query);
    return ReloadTicketsView(query, ticketsFile);
}

std::string SelectedTicketRowsText(const Dataset& query, const std::vector<int>& selectedRows) {
    std::string text;
    if (!query.active()) return text;
    const int columns = query.fieldCount();
    for (const int row : selectedRows) {
        // Row numbers outside the dataset are skipped. An inactive dataset yields empty text.
        if (row < 0 || row >= query.recordCount()) continue;
        for (int c = 0; c < columns; ++c) {
            if (c) text += '\t';
            text += query.valueAt(row, c).asString();
        }
        text += "\r\n";
    }
    return text;
}

TicketsMenuState TicketsMenuEnabled(int rowsOnPage, int bonusCount) {
    const bool any = rowsOnPage > 0;
    TicketsMenuState s;
    s.gotoPage = s.saveTicketsFile = s.saveToTxtFile = s.sortNumbers = s.copySelected = s.numbersHits = s.deleteXTag =
        s.deleteBlankTag = s.clearAllTickets = any;
    // This item needs both a row on show and a bonus count above 0. For example, 5 rows with a
    // bonus count of 0 enable the other nine items but not this one.
    s.addBonusNumber = any && bonusCount > 0;
    return s;
}
