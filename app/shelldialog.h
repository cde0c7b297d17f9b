#pragma once
// What the shell's small windows share: a dialog whose Enter and Escape keys
// bind nothing (only its buttons and the title bar's close box close it), with
// no default button; and a link label that opens on a click or a key.
#include <QDialog>
#include <QLabel>
#include <initializer_list>

class QPushButton;
class QTabWidget;

class ShellDialog : public QDialog {
    Q_OBJECT
public:
    // A fixed border fits the dialog to its layout; the title bar shows the close box only.
    ShellDialog(QWidget* owner, const QString& caption, bool fixedBorder = true);

    // A push button with its caption and object name.
    static QPushButton* MakeButton(const QString& caption, const QString& name, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Lays the dialog out as a page control of one page with this caption,
    // above whatever buttonRow adds; returns the page for the caller's controls.
    QWidget* singlePage(const QString& caption);
    QTabWidget* pageControl() const { return pages_; }
    // A row under the page: `leading` at the left, `trailing` at the right.
    void buttonRow(std::initializer_list<QWidget*> leading, std::initializer_list<QWidget*> trailing);
    // No push button of the dialog becomes the default for Enter.
    void noDefaultButtons();

private:
    QTabWidget* pages_ = nullptr;
};

// A label that acts as a link: a click, Enter or Space emits `activated`.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
