#pragma once
// One run of the program for a window test: the data module, the main window
// with its panels and scripted dialogs, on whatever program folder the test
// has laid out. The default-conditions builder's waits are recorded, not slept.
#include <memory>
#include <vector>

#include "app/ui/mainwindow.h"
#include "core/datamod.h"
#include "editors/ui/filterpanel.h"
#include "tickets/ui/positionpanel.h"
#include "tickets/ui/sumpage.h"
#include "tickets/ui/ticketspanel.h"

class MainWindowRun {
public:
    // Makes the main window and connects the data module (a failed connection
    // shows in the error box, as at a real start).
    MainWindowRun();
    ~MainWindowRun();
    MainWindowRun(const MainWindowRun&) = delete;
    MainWindowRun& operator=(const MainWindowRun&) = delete;

    MainWindow& window() { return *window_; }
    DataModule& data() { return dataModule_; }
    // The window's current lottery.
    const Lottery& lottery() const;
    // Shows the window, which runs its first-show work.
    void show();
    // How many error boxes have been shown so far.
    static int errorBoxes();
    // The builder's waits asked for so far, in milliseconds, in order.
    static std::vector<int>& builderWaits();

private:
    DataModule dataModule_;
    std::unique_ptr<MainWindow> window_;
};
