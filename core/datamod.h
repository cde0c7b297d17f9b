#pragma once
// The data module: the two database connections and the datasets of the
// tables the program keeps open. A window that shows the rows of a scratch
// table which other windows refill too (`tmp`) keeps a dataset of its own.
#include <memory>
#include <string>

#include "platform/database.h"

class TDataMod {
public:
    TDataMod();
    // Connects daConnect to Data/Ombrel_data.mdb of the program folder
    // (ProgramFolder()); throws
    // DbError when that fails (the data module stays usable without it).
    void DataModuleCreate();

    Connection daConnect;
    Connection daConnectFilters;

    // A dataset that serves one table edits it whatever SQL text it is given;
    // the others are read-only unless a text names its table (setSql with an
    // EditableTable), as the scratch queries do for each table they fill.
    Dataset QueTickets{daConnect, "select * from Tickets", EditableTable{"Tickets"}};
    Dataset QueFilters{daConnect, "select * from filters", EditableTable{"filters"}};
    Dataset QueLottery{daConnect, "select * from lottery"};
};

// Path of the main database inside a program folder.
std::string MainDatabasePath(const std::string& programFolder);
