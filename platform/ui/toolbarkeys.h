#pragma once
// A tool bar reached by the keyboard. Qt's tool bar buttons take no focus, so
// a command that only the tool bar holds is out of reach without a mouse.
// Here its buttons, and the arrow that shows the buttons the bar has no room
// for ("More Tools"), take the focus by Tab (a click leaves the focus where
// it was) in the order they show: the buttons on the bar, the arrow, then the
// buttons the arrow shows. The one that has the focus shows a frame that
// stands out from the bar, and Space presses it. They come in the Tab chain
// just before the first control of the window's panes, so that Tab goes round
// from the last pane to the bar and on to the first pane. When the focus
// leaves a bar that the arrow opened, the bar closes.
class QToolBar;
class QWidget;

// For the bar's buttons as they are now; `firstOfPanes` is the control Tab
// reaches first in the panes under the bar.
void ReachByTab(QToolBar& bar, QWidget& firstOfPanes);
