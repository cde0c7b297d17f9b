#pragma once
// Where windows open on the screen: the main window centred on its screen,
// every other window centred on the main window, the progress window on the
// screen; always with the frame the window system draws around a window,
// title bar included, inside the screen's available area.
//
// The window system draws a window's frame only once the window is on
// screen. Before, the frame of the window that owns it, which the window
// system draws alike, stands for it; once the window is on screen with its
// frame, a window whose frame does not lie inside the available area moves
// in, and shrinks when it is larger than the area.
#include <QMargins>
#include <QPoint>
#include <QRect>

class QWidget;

enum class Opening {
    CentredOnScreen,      // on the available area of its screen
    CentredOnMainWindow,  // on the window at the root of its owners (a window with no owner: on the screen)
};

// The available area of the screen the window is on.
QRect AvailableArea(const QWidget& window);

// The window's frame as the window system has drawn it; before it has, the
// frame of the nearest owner that has one.
QMargins FrameMargins(const QWidget& window);

// Moves the window so that the centre of its frame is at `centre`, or as near
// as the available area lets it be with the whole frame inside.
void CentreFrameOn(QWidget& window, const QPoint& centre);

// Puts a window being shown for the first time (before the window system has
// put it on screen) where it opens, and keeps its frame inside the available
// area once it is on screen.
void PlaceOpeningWindow(QWidget& window, Opening opening);

// For a window being shown: once the window system has put it on screen with
// its frame, moves it, shrinking it if need be, so that its frame lies inside
// the available area.
void KeepFrameInsideOnceFramed(QWidget& window);
