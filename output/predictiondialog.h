#pragma once
// The prediction window and its dialogs bind neither Escape nor Enter: only
// their buttons and the title bar close them.
#include <QDialog>

class QPushButton;

class PlainKeysDialog : public QDialog {
    Q_OBJECT
public:
    using QDialog::QDialog;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A push button that Enter never presses.
QPushButton* PlainButton(QWidget* parent, const char* objectName, const QString& caption);
