#pragma once
// The size a window opens at: the smallest at which every control shows
// whole. A layout lets a control shrink below what it needs to show its
// content, so a window at its layout's least size cuts grids, page tabs and
// scrolled panes. Here each control counts with what it needs to be seen whole:
// - a grid: its columns side by side (titles, and cells of the first rows
//   measured whole), its row indicator, frame and vertical scroll bar; a grid
//   wider than the screen scrolls sideways and counts with its least size;
// - a page control: all its tabs;
// - a scrolled pane: all its content, with no sideways scroll bar;
// - every other control: the least its layout gives it.
// The size is never smaller than the window's design size nor larger than
// the screen's available area, which wins. An empty design size stands for
// the size the window's layout prefers.
#include <QObject>
#include <QSize>

class QSplitter;
class QWidget;

// For a window being shown (its controls laid out and visible): resizes it to
// its fitting size, keeping its centre, within the screen's available area;
// the panes of its splitters take what their controls need.
void OpenAtFittingSize(QWidget& window, const QSize& designSize);

// The same for a window of fixed size: its size is fixed at the fitting size.
void FixAtFittingSize(QWidget& window, const QSize& designSize);

// Gives the panes of a splitter what their controls need to show whole (as a
// window's fitting size counts them), the room left shared out by their
// stretch factors, whenever the splitter has room for all of them: as it
// shows, as it is resized, and when asked (its grids filled), until the user
// moves a handle. Short of room, the panes in order take what they need while
// it lasts, each later one keeping its least size.
class SplitterFit : public QObject {
    Q_OBJECT
public:
    explicit SplitterFit(QSplitter& splitter);
    // Shares out the room once control returns to the event loop.
    void fitLater();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitNow();

    QSplitter& splitter_;
    bool movedByUser_ = false;
    bool pending_ = false;
};
