#pragma once
// The data module: the two database connections and the datasets that
// several subsystems share. A window's own rows (a scratch table it shows, a
// report, a check) live in that window as a dataset named for what it holds.
#include <memory>
#include <string>

#include "platform/database.h"

class DataModule {
public:
    DataModule();
    // Connects mainConnection to Data/Ombrel_data.mdb of the program folder
    // (ProgramFolder()); throws DbError when that fails (the data module
    // stays usable without it), except for a file SQLite cannot read as a
    // database (UnreadableDatabase), which the first use of the connection
    // reports.
    void openMainDatabase();

    Connection mainConnection;     // the main database: every window's tables
    Connection filtersConnection;  // a filters database opened to copy filters in or out (projects, filter sets)

    // A dataset that serves one table edits it whatever SQL text it is given;
    // the others are read-only unless a text names its table (setSql with an
    // EditableTable), as the scratch queries do for each table they fill.
    // The tickets on show: the generators, the tickets panel, filtering and the output windows.
    Dataset ticketRows{mainConnection, "select * from Tickets", EditableTable{"Tickets"}};
    // The filter rows: the filter panel, the condition editors, filtering and the shell's commands.
    Dataset filterRows{mainConnection, "select * from filters", EditableTable{"filters"}};
};

// Path of the main database inside a program folder.
std::string MainDatabasePath(const std::string& programFolder);
