#pragma once
// One run of a window that takes the lottery as a value, for a window test:
// a throw-away program folder, the data module connected to its database, a
// Pick 3 or Pick 4 lottery with its folder and drawings, scripted dialogs.
#include <QAbstractItemModel>
#include <QString>
#include <QStringList>
#include <memory>
#include <string>
#include <vector>

#include "core/datamod.h"
#include "core/drawinghistory.h"
#include "core/lottery.h"
#include "core/ui/shellcontext.h"
#include "platform/textfile.h"
#include "platform/ui/dialogs.h"
#include "support/shownsofar.h"
#include "support/testprogramfolder.h"

// The rows a grid's model shows, each as its cells joined by "|".
inline QStringList GridRows(const QAbstractItemModel& model) {
    QStringList rows;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c) cells << model.index(r, c).data().toString();
        rows << cells.join("|");
    }
    return rows;
}

struct LotteryWindowRun {
    TestProgramFolder folder;
    DataModule dataModule;
    Lottery lottery;
    SharedHistory history;
    ShellContext shell{dataModule};

    explicit LotteryWindowRun(int matchCount = 3,
                              const std::vector<std::string>& drawings = {"1/1/2024 4 5 6", "1/2/2024 1 2 3"}) {
        Dialogs::StartScripting();
        dataModule.openMainDatabase();
        lottery.appPath = folder.path();
        lottery.name = "Test Pick";
        lottery.folder = lottery.appPath + lottery.name + "/";
        MakeDirectory(lottery.folder);
        lottery.ticketsFile = lottery.appPath + "Data/Tickets.Txt";
        lottery.drawingsFile = lottery.appPath + "Drawings/Test.dat";
        lottery.matchCount = matchCount;
        setDrawings(drawings);
    }
    ~LotteryWindowRun() { Dialogs::StopScripting(); }

    void setDrawings(const std::vector<std::string>& lines) {
        folder.writeDrawings("Test.dat", lines);
        history = std::make_shared<const DrawingHistory>(DrawingHistory::read(lottery.drawingsFile));
    }
    // Writes the tickets file and shows one page row in the `Tickets` table
    // (the windows only ask whether that table has rows).
    void setTickets(const std::string& bytes) {
        folder.writeFile("Data/Tickets.Txt", bytes);
        dataModule.mainConnection.execute("delete from Tickets");
        dataModule.mainConnection.execute("insert into Tickets (ID, Tickets, Tag) values (1, '1 2 3', ' ')");
        dataModule.ticketRows.close();
        dataModule.ticketRows.open();
    }
    void emptyTicketsTable() {
        dataModule.mainConnection.execute("delete from Tickets");
        dataModule.ticketRows.close();
        dataModule.ticketRows.open();
    }
    std::string path(const std::string& relative) const { return folder.path() + relative; }
    // The shell context that the window commands read, holding this lottery.
    ShellContext& context() {
        shell.setLottery(lottery);
        return shell;
    }

    std::vector<Dialogs::Shown> shown(const QString& kind) const { return ShownOfKind(kind); }
    // "caption: text" of the last message box, or "" when none was shown.
    QString lastMessage() const { return LastMessage(); }
    QString lastError() const { return LastError(); }
};
