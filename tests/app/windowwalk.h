#pragma once
// Every window the program opens and how a user reaches it from the main
// window, in one list: a window added to the program is added here, and every
// test that walks the windows covers it. The walk opens them one after the
// other in one run of the program and visits each once it is up (after its
// first-show work).
#include "commandsrun.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <vector>

// A window the program opens, and the way to it.
struct WindowWay {
    QString name;                               // the window in messages
    const QMetaObject* type;                    // its class, which the walk knows it by
    QString from;                               // the name of the window that opens it; empty for the main window
    std::function<void(QWidget& opener)> open;  // opens it, from its opener
    std::function<void(QWidget& window)> prepare = {};  // brings it to the state it is visited in
};

// Every window, each once per way to it, in the order the walk opens them.
const std::vector<WindowWay>& EveryWindow();
// Their names.
QStringList EveryWindowName();
// The windows of `names` a walk did not visit, or visited more than once.
QString NotVisited(const QStringList& visited, const QStringList& names);

// The program as the walk finds it: the run of the commands' tests with 120
// days of drawings, a tickets file of ten pages in which every drawing wins,
// and a logical condition the filtering command takes.
struct WalkRun : CommandsRun {
    WalkRun();
};

// A visit of a window reached: the window, the window that opened it, and the way.
using WindowVisit = std::function<void(QWidget& window, QWidget& opener, const WindowWay& way)>;

// Opens from the main window every window (or only the ones named in `only`,
// with the windows on their way) and visits each: a window's own windows are
// visited first, then the window itself, which is closed after its visit if
// it is still open. Dialogs that show on the way but are not visited are
// closed. Returns the names of the windows visited, in order.
QStringList WalkWindows(MainWindow& main, const WindowVisit& visit, const QStringList& only = {});
