#pragma once
// What the tests of the shell's windows share: a throw-away program folder
// with the data module connected to it, scripted dialogs, a shell context
// that records what it says, and a way to act on a modal window once it is up.
#include "app/ui/shellcommands.h"
#include "core/datamod.h"
#include "core/lottery.h"
#include "core/ui/shellcontext.h"
#include "platform/ui/dialogs.h"

#include "support/shownsofar.h"
#include "support/testprogramfolder.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// The followers the shell context tells of a lottery made current, and those
// it tells of a project state read, as the fixture's calls name them.
inline const std::vector<std::string> kLotteryFollowers = {"position panel", "SUM page", "shell"};
inline const std::vector<std::string> kProjectStateFollowers = {"project state", "tickets panel", "filter panel"};

// The names one after the other.
inline std::vector<std::string> Calls(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> joined;
    for (const auto& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

struct ShellWindowFixture {
    ShellWindowFixture() {
        Dialogs::StartScripting();
        data.mainConnection.setDatabasePath(MainDatabasePath(folder.path()));
        data.mainConnection.open();
        shell.setLottery(lottery);
        // What the shell context says, in order: "lotteryChanging", each
        // follower it tells ("filter panel (new rows)" when the change brings
        // new filter rows), "projectStateSaving".
        QObject::connect(&shell, &ShellContext::lotteryChanging, &shell,
                         [this] { calls.push_back("lotteryChanging"); });
        QObject::connect(&shell, &ShellContext::projectStateSaving, &shell,
                         [this] { calls.push_back("projectStateSaving"); });
        using Follower = ShellContext::Follower;
        const std::pair<Follower, const char*> followers[] = {{Follower::PositionPanel, "position panel"},
                                                              {Follower::SumPage, "SUM page"},
                                                              {Follower::Shell, "shell"},
                                                              {Follower::ProjectState, "project state"},
                                                              {Follower::TicketsPanel, "tickets panel"},
                                                              {Follower::FilterPanel, "filter panel"}};
        for (const auto& [follower, name] : followers) {
            shell.follow(follower, &shell,
                         [this, follower = follower, name = name](const ShellContext::Change& change) {
                             const bool newRows = follower == Follower::FilterPanel && change.filterRows;
                             calls.push_back(std::string(name) + (newRows ? " (new rows)" : ""));
                         });
        }
    }
    ~ShellWindowFixture() { Dialogs::StopScripting(); }

    // The shell context, its lottery `current`: for a window that works on that lottery.
    ShellContext& shellWith(const Lottery& current) {
        shell.setLottery(current);
        return shell;
    }
    // The texts of the message boxes and questions shown so far.
    static std::vector<QString> shown(const QString& kind) {
        const QStringList texts = ShownTexts(kind);
        return {texts.begin(), texts.end()};
    }
    static const Dialogs::Shown* lastShown() {
        const auto& shown = Dialogs::ShownSoFar();
        return shown.empty() ? nullptr : &shown.back();
    }

    TestProgramFolder folder;
    DataModule data;
    Lottery lottery = OhioPick3Lottery(folder);
    ShellContext shell{data};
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
