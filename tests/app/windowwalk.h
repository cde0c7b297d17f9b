#pragma once
// Every window the program opens, reached from the main window through the
// commands that open it, on a throw-away program folder with a Pick 3 lottery,
// its drawings and a tickets file. Each window is visited once it is up
// (after its first-show work), and closed after the visit.
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class MainWindowRun;
class TestProgramFolder;

// Runs a visit on a window of an expected class as soon as that window has
// been shown, then closes the window if the visit left it open.
class WindowVisits : public QObject {
public:
    using Visit = std::function<void(QWidget&)>;

    WindowVisits();
    ~WindowVisits() override;

    // Visits the next window of class W shown (one visit per call).
    template <class W>
    void expect(std::function<void(W&)> visit) {
        expected_.push_back({&W::staticMetaObject, [visit](QWidget& window) { visit(static_cast<W&>(window)); }});
    }
    // Runs the event loop until every expected visit has run (or a few seconds went by).
    void waitForVisits();
    // The classes of the windows visited, in order.
    const QStringList& visited() const { return visited_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Expected {
        const QMetaObject* windowClass;
        Visit visit;
    };
    std::vector<Expected> expected_;
    int pending_ = 0;
    QStringList visited_;
};

// Walks the main window and every window its commands open, running `visit`
// on each; returns the classes visited, in order.
QStringList WalkEveryWindow(const std::function<void(QWidget&)>& visit);
