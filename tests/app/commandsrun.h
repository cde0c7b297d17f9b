#pragma once
// One run of the program for the tests that drive the main window's commands
// the way a user reaches them (menus, tool bar, buttons, shortcuts).
#include "app/ui/mainwindow.h"
#include "platform/ui/datasetmodel.h"
#include "platform/ui/launcher.h"
#include "statistics/ui/statisticcommands.h"
#include "tickets/ticketsfile.h"
#include "tickets/ui/ticketspanel.h"

#include "support/localhttpserver.h"
#include "support/mainwindowrun.h"
#include "support/partof.h"
#include "support/testprogramfolder.h"
#include "support/ticketscontrols.h"

#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QtTest>

#include <functional>
#include <memory>
#include <string>
#include <vector>

inline const std::string kOhio = "Ohio Midday Pick-3";
inline const std::vector<std::string> kOhioDrawings = {"1/2/2003 1 2 3", "1/3/2003 4 5 6", "1/4/2003 7 8 9"};

// The lottery's own Current_Set.ini: its link texts, some of them not web
// links at all, and a logical condition that the filtering command refuses.
inline std::string ProjectState(const std::string& mailto = "bugs@example.org") {
    return "[LotteryParam]\r\nProgramName=Halvicor\r\nWebsitehelpurl=https://help.example/\r\n"
           "WatchVideoTutorialurl=https://video.example/tutorial\r\nMailtourl=" +
           mailto +
           "\r\nFacebook=https://facebook.example/halvicor\r\nTwritter=https://twitter.example/halvicor\r\n"
           "Blog=javascript:alert(1)\r\nWebsitemylotto=https://play.example/\r\nWebsiteshare=file:///etc/passwd\r\n"
           "RightCountValue=x\r\n";
}

// Fake desktop programs first on the PATH, so that "Notepad..." and
// "Counter..." find one to start.
class FakeDesktopPrograms {
public:
    FakeDesktopPrograms() : oldPath_(qgetenv("PATH")) {
        for (const char* name : {"gnome-text-editor", "gnome-calculator"}) {
            QFile program(dir_.filePath(name));
            program.open(QIODevice::WriteOnly);
            program.write("#!/bin/sh\n");
            program.setPermissions(program.permissions() | QFile::ExeOwner);
        }
        qputenv("PATH", dir_.path().toLocal8Bit() + ":" + oldPath_);
    }
    ~FakeDesktopPrograms() { qputenv("PATH", oldPath_); }

private:
    QTemporaryDir dir_;
    QByteArray oldPath_;
};

// One run of the program on the Ohio Pick 3 lottery with three drawings, a
// lottery folder of its own, the video list and the updater; what the
// launcher is asked to open is recorded instead of opened.
struct CommandsRun {
    explicit CommandsRun(const std::function<void(const TestProgramFolder&)>& adjust = {}) {
        folder.writeFile("Lottery_Set.ini",
                         "[PlayLottery]\r\nLotteryName=" + kOhio +
                             "\r\nFrom=9\r\nMatch=3\r\nBouns=0\r\nLotteryFile=Ohio_Midday_Pick-3.dat\r\n"
                             "[DrawingsUpdate]\r\nServer=" +
                             server.address().toStdString() + "\r\n");
        folder.writeDrawings("Ohio_Midday_Pick-3.dat", kOhioDrawings);
        folder.writeFile(kOhio + "/Current_Set.ini", ProjectState());
        std::string videos;
        for (int i = 1; i <= 10; ++i)
            videos += "Video " + std::to_string(i) + "|https://video.example/" + std::to_string(i) + "\r\n";
        folder.writeFile("read2.ini", videos);
        folder.writeFile("update.exe", "");
        if (adjust) adjust(folder);
        Launcher::SetHookForTesting([this](const QString& what, const QStringList&) {
            launched << what;
            return true;
        });
        run = std::make_unique<MainWindowRun>();
        run->show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }
    ~CommandsRun() {
        CloseStatistics();
        run.reset();
        Launcher::SetHookForTesting({});
    }

    MainWindow& w() { return run->window(); }
    DataModule& data() { return run->data(); }
    void showTickets(const std::vector<std::string>& tickets) {
        TicketLinesToTicketsFile(tickets, run->lottery().ticketsFile);
        w().reloadTicketsView();
    }
    QStringList comboItems(const QComboBox* box) {
        QStringList items;
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }
    // The counters, the page on show and the first ticket's ID in the grid.
    void expectTicketsView(int pages, int tickets, int page, const QString& firstId) {
        QCOMPARE(PagesLabel(PartOf<TicketsPanel>(w()))->text(), QString("Total: %1 Pages.").arg(pages));
        QCOMPARE(TicketsLabel(PartOf<TicketsPanel>(w()))->text(), QString("Total: %1 Tickets.").arg(tickets));
        QCOMPARE(PartOf<TicketsPanel>(w()).paging(), (TicketsPaging{page, pages, tickets}));
        QCOMPARE(TicketsGrid(PartOf<TicketsPanel>(w()))->toolTip(), QString("Current Page: %1").arg(page));
        Dataset& shown = data().ticketRows;
        QVERIFY(shown.active() && shown.recordCount() > 0);
        shown.first();
        QCOMPARE(QString::fromStdString(shown.asString("ID")), firstId);
    }
    std::string filterCondition(int id) {
        return data()
            .mainConnection.query("select Condition from filters where ID = ?", {FieldValue(id)})[0][0]
            .asString();
    }

    TestProgramFolder folder;
    LocalHttpServer server;
    FakeDesktopPrograms programs;
    QStringList launched;
    std::unique_ptr<MainWindowRun> run;
};

inline QAction* ActionNamed(QWidget* owner, const QString& name) {
    for (QAction* action : owner->actions()) {
        if (action->objectName() == name) return action;
    }
    return nullptr;
}

// Shows the pages of the tab widgets that hold `widget`, as a user would
// before clicking it.
inline void BringPageToFront(QWidget* widget) {
    for (QWidget* page = widget; page && page->parentWidget(); page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget()); tabs && tabs->indexOf(page) >= 0) {
            tabs->setCurrentWidget(page);
        }
    }
}

// The menu of the menu bar with that title, as a user finds it.
inline QMenu* MenuTitled(MainWindow& w, const QString& title) {
    for (QAction* menu : w.menuBar()->actions()) {
        if (menu->text() == title) return menu->menu();
    }
    return nullptr;
}

// Drives a command the way a user reaches it: "menu:<title>|<item>",
// "popup:<menu>|<item>", "tool:<button>", "button:<button>" or "key:<shortcut>".
inline void Trigger(MainWindow& w, const QString& how) {
    const QString kind = how.section(':', 0, 0);
    const QString what = how.section(':', 1);
    if (kind == "key") {
        QTest::keySequence(&w, QKeySequence(what));
        return;
    }
    if (kind == "button") {
        auto* button = w.findChild<QPushButton*>(what);
        QVERIFY2(button, qPrintable(how));
        BringPageToFront(button);
        QVERIFY2(button->isVisible(), qPrintable(how));
        button->click();
        return;
    }
    QWidget* holder = nullptr;
    QString item = what;
    if (kind == "menu") {
        holder = MenuTitled(w, what.section('|', 0, 0));
        item = what.section('|', 1);
    } else if (kind == "popup") {
        holder = w.findChild<QMenu*>(what.section('|', 0, 0));
        item = what.section('|', 1);
    } else if (kind == "tool") {
        holder = w.findChild<QToolBar*>("ToolBar");
    }
    QVERIFY2(holder, qPrintable(how));
    QAction* action = ActionNamed(holder, item);
    QVERIFY2(action && action->isEnabled(), qPrintable(how));
    action->trigger();
}
