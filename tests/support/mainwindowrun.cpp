/*
 * Sets up and tears down one scripted main-window run, recording the conditions builder's waits in
 * a static list in place of sleeping.
 */
#include "mainwindowrun.h"

#include "core/ui/shellcontext.h"
#include "editors/defaultconditionsbuilder.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"
#include "support/shownsofar.h"

#include <QCoreApplication>

MainWindowRun::MainWindowRun() {
    Dialogs::StartScripting();
    // The list is static, so each run clears what earlier runs recorded.
    builderWaits().clear();
    SetBuilderWait([](int milliseconds) { builderWaits().push_back(milliseconds); });
    window_ = std::make_unique<MainWindow>(dataModule_);
    // Under Guarded a failed connection shows as an error box instead of ending the constructor.
    Guarded([this] { dataModule_.openMainDatabase(); });
}

MainWindowRun::~MainWindowRun() {
    // The window goes first, so its teardown still runs with the recorded wait and scripting in
    // force.
    window_.reset();
    SetBuilderWait({});
    Dialogs::StopScripting();
}

const Lottery& MainWindowRun::lottery() const { return window_->context().lottery(); }

void MainWindowRun::show() {
    window_->show();
    QCoreApplication::processEvents();
}

int MainWindowRun::errorBoxes() { return static_cast<int>(ShownOfKind("error").size()); }

std::vector<int>& MainWindowRun::builderWaits() {
    static std::vector<int> waits;
    return waits;
}
