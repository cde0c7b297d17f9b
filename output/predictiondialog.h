#pragma once
// What the prediction window and its dialogs share: Escape and Enter are bound
// to nothing (only their buttons and the title bar close them), and every
// handler runs inside the error guard.
#include <QDialog>

#include "platform/guard.h"

class QPushButton;

class PlainKeysDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    // A small dialog of fixed size with its name and caption.
    void setUpFixed(const char* objectName, const QString& caption, const QSize& clientSize);
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button that Enter never presses.
QPushButton* PlainButton(QWidget* parent, const char* objectName, const QString& caption);

// Runs the receiver's handler, inside the error guard, on every emission of the signal.
template <class Sender, class Signal, class Receiver>
void ConnectGuarded(Sender* sender, Signal signal, Receiver* receiver, void (Receiver::*handler)()) {
    QObject::connect(sender, signal, receiver, [receiver, handler] { Guarded([&] { (receiver->*handler)(); }); });
}
