#pragma once
// The size a window opens at: the smallest at which every control shows
// whole. A layout lets a control shrink below what it needs to show its
// content, so a window at its layout's least size cuts grids, page tabs and
// scrolled panes. Here each control counts with what it needs to be seen whole:
// - a grid: its columns side by side (titles, and cells of the first rows
//   measured whole), its row indicator, frame and vertical scroll bar; a grid
//   wider than the screen scrolls sideways and counts with its least size;
// - a page control: all its tabs, none shortened;
// - a scrolled pane: all its content, with no sideways scroll bar;
// - a memo that does not wrap its lines: its longest line (of the first
//   lines, as for a grid's cells), unless wider than the screen;
// - every other control: the least its layout gives it.
// The window is also as wide as its title bar needs to show its title whole
// (TitleBarWidth). The size is never smaller than the window's design size
// nor larger than the screen's available area, which wins. An empty design
// size stands for the size the window's layout prefers.
#include <QObject>
#include <QSize>
#include <QString>

class QMessageBox;
class QSplitter;
class QTableView;
class QWidget;

// The title the window system shows for a window: on X11 Qt appends " — "
// and the display name the application set to the window's own title (unless
// it ends with that name already). A display name the same as the
// application's name is taken as never set.
QString ShownTitle(const QWidget& window);

// The width a window's title bar needs to show its shown title whole. The
// window manager draws the title bar in a font and with buttons the program
// cannot ask, so this estimates them: the title in the application's font
// made bold, and beside it the buttons and margins of the title bar the style
// draws itself (for windows inside a window) with a window icon, a close box,
// a minimise and a maximise box (a window manager may draw all four whatever
// the window's flags ask), the title centred on the bar (as openbox draws it)
// so that the wider side's room counts on both sides.
int TitleBarWidth(const QWidget& window);

// Keeps a message box at least as wide as its title bar needs (within the
// screen): a message box sizes itself to its text, and counts its title
// without what the window system appends to it. Its title is set first.
void KeepTitleWhole(QMessageBox& box);

// The width at which a grid shows its columns whole, with no sideways
// scrolling (as a window's fitting size counts it).
int GridWholeWidth(QTableView& grid);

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
// moves a handle. Short of room, the panes take what they need while it
// lasts, the pane `servedFirst` first and then the others in order, each
// later one keeping its least size.
class SplitterFit : public QObject {
    Q_OBJECT
public:
    explicit SplitterFit(QSplitter& splitter, int servedFirst = 0);
    // Shares out the room once control returns to the event loop.
    void fitLater();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitNow();

    QSplitter& splitter_;
    const int servedFirst_;
    bool movedByUser_ = false;
    bool pending_ = false;
};
