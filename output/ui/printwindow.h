#pragma once
// The print dialog "Print to Paper": lays the whole tickets file out as the
// print file Tickets_Print.Txt in the lottery folder (title, date line,
// numbered rows) and shows it in a print preview or prints it.
#include <QPrinter>
#include <memory>
#include <string>
#include <vector>

#include "core/lottery.h"
#include "platform/ui/widgets.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QTabWidget;
struct PrintSettings;

class PrintWindow : public FormDialog {
    Q_OBJECT
public:
    PrintWindow(QWidget* owner, const Lottery& lottery);
    ~PrintWindow() override;

    // Shows the print choices kept from last time.
    void onShowing();
    // Enables the lines count only while "Lines:" is ticked.
    void onLinesToggled();
    // Sets up the printer.
    void onSelectPrinterClicked();
    // Shows a preview of the tickets as they will print.
    void onPreviewClicked();
    // Prints the tickets.
    void onPrintClicked();
    // Closes the window.
    void onCloseClicked();
    // Writes tmp_print.Txt and Tickets_Print.Txt from the tickets file and the
    // controls; returns the print file's lines.
    std::vector<std::string> buildPrintFile();

    // The printer that "Select Printer" sets up and "Print" prints on.
    QPrinter& printer() { return *printer_; }

protected:
    // Deletes the print's scratch files and keeps the print choices for next time.
    void onClosing() override;

private:
    QTabWidget* printPages_ = nullptr;
    QGroupBox* paperSetGroup_ = nullptr;
    QComboBox* columnsBox_ = nullptr;
    QCheckBox* linesCheck_ = nullptr;
    QComboBox* linesBox_ = nullptr;
    QCheckBox* printTitleCheck_ = nullptr;
    QLineEdit* titleEdit_ = nullptr;
    QCheckBox* printDateCheck_ = nullptr;
    QPushButton* selectPrinterButton_ = nullptr;
    QPushButton* previewButton_ = nullptr;
    QPushButton* printButton_ = nullptr;
    QPushButton* closeButton_ = nullptr;

    PrintSettings currentSettings() const;
    // False, after telling the user, when no column count is chosen.
    bool columnsChosen();
    std::string settingsPath() const;

    Lottery lottery_;
    std::unique_ptr<QPrinter> printer_;
};

// True when printing can go somewhere: an installed printer, or a file the
// printer has been pointed at.
bool PrinterAvailable(const QPrinter& printer);
