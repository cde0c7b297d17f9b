#pragma once
// The file side of the ticket list file commands: ".Tck" copies,
// ticket text export and import, "Clear All Tickets", the clipboard text of
// selected rows and the menu's enabled states. The windows show the dialogs
// and questions and call these with the chosen names. The commands that
// replace the tickets file hold the switch lock (platform/switchlock.h) from
// their start: while another copy of the program holds it, they throw
// FileError (kAnotherCopyAtWork) before they change anything.
#include <string>
#include <vector>

#include "ticketsfile.h"
#include "ticketsview.h"

class Dataset;

inline const std::string kTckExtension = ".Tck";
inline const std::string kTxtExtension = ".Txt";
inline const std::string kTckFilter = "Tickets file(*.Tck)|*.Tck";
inline const std::string kTxtFilter = "Txt file(*.Txt)|*.Txt";

// The extension rule of the two save commands: `extension` is appended unless
// the name's last four characters are exactly it (byte for byte):
// week1 -> week1.Tck, week1.tck -> week1.tck.Tck, week1.Tck unchanged.
std::string WithSaveExtension(const std::string& chosenName, const std::string& extension);

// Copies a file byte for byte (read a megabyte at a time) into a complete new
// file beside `to`, renamed over it. Throws FileError when `from` cannot be read
// or `to` cannot be written; `to` is then left as it was.
void CopyTicketsFile(const std::string& from, const std::string& to);

// "Save Tickets File": copies the tickets file to the chosen name with the
// extension rule applied, replacing a file of that name. Returns the path
// written, or "" when there is no tickets file (nothing is written). A failed
// copy throws FileError (the window decides what to show).
std::string SaveTicketsFileCopy(const std::string& ticketsFile, const std::string& chosenName);

struct LoadOutcome {
    TicketsView view;
    std::string copyError;  // why the chosen file was not copied ("" when it was)
};

// "Load Tickets File": empties the `Tickets` table, copies the chosen file
// (used as named) over the tickets file, reloads the tickets view. A file that
// cannot be copied leaves the tickets file as it was; the view is still
// reloaded from it and the reason is returned.
LoadOutcome LoadTicketsFileCommand(Dataset& query, const std::string& chosenFile, const std::string& ticketsFile);

// "Save To Txt File": nothing ("" returned, no dialog should be shown) when the
// tickets file does not exist; ask for the name only when
// SaveToTextAvailable() is true. Writes the ticket text to the chosen name with
// the extension rule; returns the path written. An empty tickets file throws
// FileError("Read File Error!") and leaves the chosen file as it was.
bool SaveToTextAvailable(const std::string& ticketsFile);
std::string SaveTicketsToTextFile(const std::string& ticketsFile, const std::string& chosenName);

// "Load From Txt File": empties the `Tickets` table, TextToTicketsFile, then the
// tickets view reload. An import error propagates after the table was emptied
// (the usual order) and keeps the old tickets file.
TicketsView LoadTicketsFromTextCommand(Dataset& query, const std::string& textFile, const std::string& ticketsFile);

// "Clear All Tickets" after the Yes to "Clear All Tickets? ": deletes the
// tickets file, empties the table and reloads the view (0 pages, 0 tickets).
inline const std::string kClearAllQuestion = "Clear All Tickets? ";
inline const std::string kClearAllCaption = "Information";
TicketsView ClearAllTicketsCommand(Dataset& query, const std::string& ticketsFile);

// "Copy Selected": the text the grid puts on the clipboard for the selected
// rows of the dataset on show (0-based row numbers): per row the columns ID,
// Tickets and Tag separated by tabs, rows ended by CR LF, in the order given.
std::string SelectedTicketRowsText(const Dataset& query, const std::vector<int>& selectedRows);

// The tickets list menu's enabled states as it pops up: the ten items that
// need a row on show, and "Add Bonus Number", which also needs a bonus count
// above 0. The other items are always enabled.
struct TicketsMenuState {
    bool gotoPage = false, saveTicketsFile = false, saveToTxtFile = false, sortNumbers = false, copySelected = false,
         addBonusNumber = false, numbersHits = false, deleteXTag = false, deleteBlankTag = false,
         clearAllTickets = false;
    bool operator==(const TicketsMenuState&) const = default;
};
TicketsMenuState TicketsMenuEnabled(int rowsOnPage, int bonusCount);
