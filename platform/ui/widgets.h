#pragma once
// Small widget helpers shared by the windows.
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QString>

#include "platform/ui/windowplace.h"

#include <functional>
#include <initializer_list>
#include <optional>
#include <vector>

class QComboBox;
class QMenu;
class QAction;
class QPlainTextEdit;
class QShowEvent;
class QWidget;

// The first of the application's windows of class W that `accepts` (any one
// when it is not given), or nullptr. Windows are found by what they are: no
// global keeps a pointer to an open window.
template <class W>
W* FindWindow(const std::function<bool(const W&)>& accepts = {}) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        auto* found = qobject_cast<W*>(window);
        if (found && (!accepts || accepts(*found))) return found;
    }
    return nullptr;
}

// A control's hint: shown as its tool tip and, while the mouse is over it, on the status line.
void SetHint(QWidget* widget, const QString& hint);

// A push button with its caption and object name.
QPushButton* NamedButton(const QString& caption, const QString& objectName, QWidget* parent);

// A memo the user types in, with its object name. Tab goes on to the next
// control, as in every memo here (a read-only memo lets it go by itself).
QPlainTextEdit* EditableMemo(const QString& objectName, QWidget* parent);

// Fixes a push button's or combo box's width at `width` or, where the caption
// (for a combo box, its longest item) needs more in the control's font, at
// what it needs: the widths of the old layout are minimums, never cuts.
void FixWidthAtLeast(QPushButton* button, int width);
void FixWidthAtLeast(QComboBox* box, int width);

// Adds a menu item with its object name whose handler runs inside the error guard.
QAction* AddGuardedAction(QMenu* menu, const QString& caption, const char* objectName, std::function<void()> handler);

// Sets the tab order of the widgets in the order given.
void SetTabOrderChain(std::initializer_list<QWidget*> widgets);

// Sets the tab order of the controls under `root` to the order its layouts
// show them in: a box layout's items in turn, a grid's row by row, a page
// control's tabs before its pages, a splitter's or a stack's widgets in turn;
// children that no layout places follow in the order they were made, and a
// control's own parts (a tab bar's scroll buttons) follow the control.
// Returns the controls in that order.
std::vector<QWidget*> SetTabOrderByLayout(QWidget& root);

// The family tag by which buttons and check boxes of one family are told apart.
void SetTag(QObject* object, int tag);
int TagOf(const QObject* object);

// A digit button: a push button with a real selected flag, shown by its font
// colour (17919 when selected, black when not, unless another colour is given)
// and told to assistive technology as its checked state. Tab reaches it.
class DigitButton : public QPushButton {
    Q_OBJECT
public:
    DigitButton(const QString& caption, int tag, QWidget* parent = nullptr);
    bool isSelectedDigit() const { return selected_; }
    void setSelectedDigit(bool selected, int selectedTColor = 17919);

private:
    bool selected_ = false;
};

// The show work of a window, shared by the dialog base and the main window.
// First-show work runs once, the first time the window is shown; every-show
// work each time the program shows it (not when the window system shows it
// again, as after a restore from the task bar). Both run inside the error
// guard, in the order they were added, after the window's own class has
// handled the show. After-layout work, added by the show work for what must
// wait until the show is over and the window laid out, is queued: it runs on
// the event loop's next turn (once the window system has put the window on
// screen, if it has not yet), and not at all when the window is gone by then.
// The first window's hooks also have the program's controls named for
// assistive technology, and selected items drawn in colours that read.
class ShowHooks {
public:
    explicit ShowHooks(QWidget& window);
    ShowHooks(const ShowHooks&) = delete;
    ShowHooks& operator=(const ShowHooks&) = delete;

    void onFirstShow(std::function<void()> work);
    void onEveryShow(std::function<void()> work);
    void afterLayout(std::function<void()> work);
    // Called by the window's showEvent once its base class has handled the event.
    void shown(const QShowEvent& event);

private:
    QWidget& window_;
    std::vector<std::function<void()>> firstShow_;
    std::vector<std::function<void()>> everyShow_;
    bool shownBefore_ = false;
};

// Gives the focus to the first control of `window` in tab order that the user
// works with: shown, enabled, taking the focus by Tab itself, not the tabs of
// a page control (the first on its page is), nor a list with items but no
// current one (the focus would make its first item current). Nothing when
// there is none.
void FocusFirstControl(QWidget& window);

// A dialog window on which Enter binds nothing (a plain QDialog would accept
// on it); none of its push buttons is a default or auto-default button, so
// Enter presses none of them either. Escape does what the title bar's close
// box does (a plain QDialog would reject, bypassing the window's close
// event), unless the window is one that keeps Escape (platform/ui/escapekept.h).
// It opens centred on the main window, its frame inside the screen
// (platform/ui/windowplace.h), with the focus on the control its owner gave it,
// else on its first control (FocusFirstControl).
class KeylessDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeylessDialog(QWidget* owner = nullptr, Qt::WindowFlags flags = {});
    void setVisible(bool visible) override;

protected:
    // For a window that opens elsewhere than centred on the main window.
    void setOpening(Opening opening) { opening_ = opening; }
    // Names the window, gives its caption and fixes its client size; `flags`
    // replace the window flags when given, otherwise the fixed-size hint is added.
    void setUpFixed(const QString& objectName, const QString& caption, const QSize& clientSize,
                    Qt::WindowFlags flags = {});
    // The window opens at the size its controls need to show whole
    // (platform/ui/windowfit.h), at least `designSize`, once its first show
    // work has filled them.
    void setOpeningSize(const QSize& designSize);
    // For a window whose controls are filled after it opens: while it has the
    // size it opened at (the user has not resized it), it grows to what its
    // controls need now, within the screen; it shrinks only to keep its frame
    // within the screen.
    void growToContent();
    // The window's size is fixed at the size its controls need to show whole,
    // at least `designSize` (when not given, the size its layout prefers),
    // each time its show work has filled them.
    void setFixedOpeningSize(const QSize& designSize = {});
    bool hasFixedOpeningSize() const { return fixedDesign_.has_value(); }
    // The window's show work (see ShowHooks).
    void onFirstShow(std::function<void()> work) { showHooks_.onFirstShow(std::move(work)); }
    void onEveryShow(std::function<void()> work) { showHooks_.onEveryShow(std::move(work)); }
    void afterLayout(std::function<void()> work) { showHooks_.afterLayout(std::move(work)); }
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    ShowHooks showHooks_{*this};
    QSize openingDesign_;
    std::optional<QSize> fixedDesign_;
    QSize openedSize_;  // the size the window opened at (or last grew to)
    bool shownBefore_ = false;
    Opening opening_ = Opening::CentredOnMainWindow;
};

// A keyless dialog whose every closing, however it comes (its buttons, the
// close box, accept or reject), runs FormClose() once before the window hides.
class FormDialog : public KeylessDialog {
    Q_OBJECT
public:
    using KeylessDialog::KeylessDialog;
    void done(int result) override;
    // From the window's showing until it closes.
    bool isOpen() const { return open_; }

protected:
    // The window's own closing work (writing settings, deleting scratch files).
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;

private:
    bool open_ = false;
};
