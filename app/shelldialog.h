#pragma once
// What the shell's small windows share: a dialog whose Enter and Escape keys
// bind nothing (only its buttons and the title bar's close box close it), with
// no default button; and a link label that opens on a click or a key.
#include <QDialog>
#include <QLabel>

class ShellDialog : public QDialog {
    Q_OBJECT
public:
    // A fixed border fits the dialog to its layout; the title bar shows the close box only.
    ShellDialog(QWidget* owner, const QString& caption, bool fixedBorder = true);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // No push button of the dialog becomes the default for Enter.
    void noDefaultButtons();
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
