#pragma once
// The split confirmation of the drawings editor: the weekday to keep.
#include <set>
#include <string>

#include "app/ui/shelldialog.h"

class QComboBox;
class QPushButton;

class SplitDrawingsWindow : public ShellDialog {
    Q_OBJECT
public:
    explicit SplitDrawingsWindow(QWidget* owner);

    // Offers the weekday names, in their order, and selects the first.
    void offerWeekdays(const std::set<std::string>& names);
    // Keeps the chosen weekday once the user agrees to overwrite the drawings, then closes.
    void onOkClicked();  // Ok(&S): asks before it accepts
    // Closes the window without splitting.
    void onCloseClicked();  // Close(&C)

    // Whether the window was closed with OK.
    bool okPressed() const { return okPressed_; }
    // The weekday chosen to keep.
    QString chosenWeekday() const;

private:
    QComboBox* weekdayBox_;
    QPushButton* okButton_;
    QPushButton* closeButton_;
    bool okPressed_ = false;
};
