#pragma once
// What the shell's small windows share: a keyless dialog (platform/ui/widgets.h)
// laid out as one page over a row of buttons; and a link label that opens on a
// click or a key.
#include <QLabel>
#include <initializer_list>

#include "platform/ui/widgets.h"

class QTabWidget;

class ShellDialog : public FormDialog {
    Q_OBJECT
public:
    // A fixed border fits the dialog to its layout; the title bar shows the close box only.
    ShellDialog(QWidget* owner, const QString& caption, bool fixedBorder = true);

protected:
    // Lays the dialog out as a page control of one page with this caption,
    // above whatever buttonRow adds; returns the page for the caller's controls.
    QWidget* singlePage(const QString& caption);
    QTabWidget* pageControl() const { return pages_; }
    // A row under the page: `leading` at the left, `trailing` at the right.
    void buttonRow(std::initializer_list<QWidget*> leading, std::initializer_list<QWidget*> trailing);
    // Once the controls are laid out: a dialog with a fixed border takes the
    // size of its layout, or what its controls and title need (setFixedOpeningSize).
    void finishLayout();

private:
    QTabWidget* pages_ = nullptr;
};

// A label that acts as a link: a click, Enter or Space emits `activated`.
// Assistive technology sees a link named by its text, whose press action
// does what a click does.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);
    // Does what a click does.
    void activate() { emit activated(); }

signals:
    void activated();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
