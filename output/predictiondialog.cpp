/*
 * Gives the prediction dialogs a fixed size, name and caption, keeps Escape, Return and Enter from
 * reaching QDialog, and makes buttons that are never the default, so a key press never closes a
 * dialog or presses a button.
 */
#include "predictiondialog.h"

#include <QKeyEvent>
#include <QPushButton>

void PlainKeysDialog::setUpFixed(const char* objectName, const QString& caption, const QSize& clientSize) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setFixedSize(clientSize);
}

void PlainKeysDialog::keyPressEvent(QKeyEvent* event) {
    // Accepted and dropped here, because QDialog's own handler would reject on Escape and press
    // the default button on Enter.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

QPushButton* PlainButton(QWidget* parent, const char* objectName, const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}
