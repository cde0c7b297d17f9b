#pragma once
// The add and insert dialog of the drawings editor: a date and the drawn numbers.
#include "app/ui/shelldialog.h"

class QDate;
class QDateEdit;
class QLineEdit;
class QPushButton;

class DrawingEntryWindow : public ShellDialog {
    Q_OBJECT
public:
    explicit DrawingEntryWindow(QWidget* owner);

    // Its users caption the window and its page alike.
    void setCaptions(const QString& caption);
    // Sets the date to today.
    void onShowing();
    // Accepts the drawing when numbers are typed, then closes.
    void onOkClicked();  // Ok(&S)
    // Closes the window without a drawing.
    void onCloseClicked();  // Close(&C)

    // Whether OK was pressed: set by an accepted "Ok(&S)", false otherwise.
    bool okPressed() const { return okPressed_; }
    // The drawing accepted: its date and the drawn numbers as typed.
    QDate drawingDate() const;
    QString drawnNumbers() const;

private:
    QDateEdit* drawingDateEdit_;
    QLineEdit* drawnNumbersEdit_;  // the drawn numbers
    QPushButton* okButton_;
    QPushButton* closeButton_;
    bool okPressed_ = false;
};
