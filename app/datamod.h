#pragma once
// The data module: the two database connections and every dataset the
// windows and computations share.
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

    Dataset QueTickets{daConnect, "select * from Tickets"};
    Dataset QueFilters{daConnect, "select * from filters"};
    Dataset QueLottery{daConnect, "select * from lottery"};
    Dataset QueLotteryEdit{daConnect, "select * from lottery"};
    Dataset tmpQuery{daConnect, "select * from filters"};
    Dataset tmpDrawings{daConnect, "select * from filters"};
    Dataset tmpStatistic{daConnect, "select * from filters"};
    Dataset checkQuery{daConnect, "select * from filters"};
    Dataset filterrepQuery{daConnect, "select * from filters"};
    Dataset nsADOQuery{daConnect, "select * from filters"};
    Dataset QueFilters2{daConnectFilters, "select * from filters"};
    Dataset tmpValidation{daConnect, "select * from filters"};
    Dataset perdictionQuery{daConnect, "select * from filters"};
};

// The one data module of the run (made at start, before the main window is shown).
inline TDataMod* DataMod = nullptr;

// Path of the main database inside a program folder.
std::string MainDatabasePath(const std::string& programFolder);
