#pragma once
// Small widget helpers shared by the windows.
#include <QDialog>
#include <QPushButton>
#include <QString>

#include <functional>
#include <initializer_list>

class QMenu;
class QAction;
class QWidget;

// A control's hint: shown as its tool tip and, while the mouse is over it, on the status line.
void SetHint(QWidget* widget, const QString& hint);

// A push button with its caption and object name.
QPushButton* NamedButton(const QString& caption, const QString& objectName, QWidget* parent);

// Adds a menu item with its object name whose handler runs inside the error guard.
QAction* AddGuardedAction(QMenu* menu, const QString& caption, const char* objectName, std::function<void()> handler);

// Sets the tab order of the widgets in the order given.
void SetTabOrderChain(std::initializer_list<QWidget*> widgets);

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

// A dialog window on which Enter and Escape bind nothing (a plain QDialog
// would accept or reject on them); none of its push buttons is a default or
// auto-default button, so Enter presses none of them either. Only the
// window's own controls and the title bar's close box close it.
class KeylessDialog : public QDialog {
    Q_OBJECT
public:
    explicit KeylessDialog(QWidget* owner = nullptr, Qt::WindowFlags flags = {});

protected:
    // Names the window, gives its caption and fixes its client size; `flags`
    // replace the window flags when given, otherwise the fixed-size hint is added.
    void setUpFixed(const QString& objectName, const QString& caption, const QSize& clientSize,
                    Qt::WindowFlags flags = {});
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
};

// A keyless dialog whose every closing, however it comes (its buttons, the
// close box, accept or reject), runs FormClose() once before the window hides.
class FormDialog : public KeylessDialog {
    Q_OBJECT
public:
    using KeylessDialog::KeylessDialog;
    void done(int result) override;

protected:
    // The window's own closing work (writing settings, deleting scratch files).
    virtual void FormClose() {}
    void showEvent(QShowEvent* event) override;

private:
    bool open_ = false;
};
