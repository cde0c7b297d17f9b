#pragma once
// What the tests of the shell's windows share: a throw-away program folder
// with the data module connected to it, scripted dialogs, hooks that record
// which of them ran, and a way to act on a modal window once it is up.
#include "app/ui/shellcommands.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "platform/ui/dialogs.h"

#include "support/shownsofar.h"
#include "support/testprogramfolder.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct ShellWindowFixture {
    ShellWindowFixture() {
        Dialogs::StartScripting();
        data.daConnect.setDatabasePath(MainDatabasePath(folder.path()));
        data.daConnect.open();
    }
    ~ShellWindowFixture() { Dialogs::StopScripting(); }

    // Hooks that log their names in the order they run.
    ShellHooks hooks() {
        auto log = [this](const char* name) { return [this, name] { calls.push_back(name); }; };
        return {log("closeStatisticsWindow"),
                log("loadLotterySettings"),
                log("loadProjectSettings"),
                log("saveProjectSettings"),
                log("loadDrawnIndexList"),
                log("refreshFilterGrids"),
                log("formShow")};
    }

    // The texts of the message boxes and questions shown so far.
    static std::vector<QString> Shown(const QString& kind) {
        const QStringList texts = ShownTexts(kind);
        return {texts.begin(), texts.end()};
    }
    static const Dialogs::Shown* LastShown() {
        const auto& shown = Dialogs::ShownSoFar();
        return shown.empty() ? nullptr : &shown.back();
    }

    TestProgramFolder folder;
    TDataMod data;
    Lottery lottery = OhioPick3Lottery(folder);
    std::vector<std::string> calls;
};

// Runs `act` on the modal window of type W as soon as it is up (it gives up
// after a few seconds, leaving the window to the test's own timeout).
template <typename W>
void WhenModal(std::function<void(W&)> act, int triesLeft = 400) {
    QTimer::singleShot(5, [act, triesLeft] {
        if (auto* window = qobject_cast<W*>(QApplication::activeModalWidget())) {
            act(*window);
            return;
        }
        if (triesLeft > 0) WhenModal<W>(act, triesLeft - 1);
    });
}
