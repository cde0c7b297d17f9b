#include "ticketlistfiles.h"

#include "platform/database.h"
#include "platform/textfile.h"
#include "ticketsformat.h"

#include <cerrno>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <unistd.h>

std::string WithSaveExtension(const std::string& chosenName, const std::string& extension) {
    if (chosenName.size() >= extension.size() &&
        chosenName.compare(chosenName.size() - extension.size(), extension.size(), extension) == 0) {
        return chosenName;
    }
    return chosenName + extension;
}

void CopyTicketsFile(const std::string& from, const std::string& to) {
    if (!FileExists(from)) throw FileError("Cannot open file \"" + from + "\". The file does not exist.");
    const std::string unreadable = "Cannot read file \"" + from + "\".";
    const int in = ::open(from.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) throw FileError(unreadable);
    const struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{in};
    AtomicFileWriter out(to);
    // A megabyte at a time through one buffer (no page of a mapping to fault in).
    constexpr std::size_t kPiece = 1u << 20;
    const std::unique_ptr<char[]> buffer(new char[kPiece]);
    for (;;) {
        const ssize_t n = ::read(in, buffer.get(), kPiece);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw FileError(unreadable);
        if (n == 0) break;
        out.writeThrough(std::string_view(buffer.get(), static_cast<std::size_t>(n)));
    }
    out.commit();
}

std::string SaveTicketsFileCopy(const std::string& ticketsFile, const std::string& chosenName) {
    if (!FileExists(ticketsFile)) return {};
    const std::string target = WithSaveExtension(chosenName, kTckExtension);
    CopyTicketsFile(ticketsFile, target);
    return target;
}

LoadOutcome LoadTicketsFileCommand(Dataset& query, const std::string& chosenFile, const std::string& ticketsFile) {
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
    EmptyTicketsTable(query);
    TextToTicketsFile(textFile, ticketsFile);
    return ReloadTicketsView(query, ticketsFile);
}

TicketsView ClearAllTicketsCommand(Dataset& query, const std::string& ticketsFile) {
    DeleteFileIfExists(ticketsFile);
    EmptyTicketsTable(query);
    return ReloadTicketsView(query, ticketsFile);
}

std::string SelectedTicketRowsText(const Dataset& query, const std::vector<int>& selectedRows) {
    std::string text;
    if (!query.active()) return text;
    const int columns = query.fieldCount();
    for (const int row : selectedRows) {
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
    s.gotoPage = s.saveTicketsFile = s.saveToTxtFile = s.sortNumbers = s.copySelected = s.numbersHits =
        s.deleteXTag = s.deleteBlankTag = s.clearAllTickets = any;
    s.addBonusNumber = any && bonusCount > 0;
    return s;
}
