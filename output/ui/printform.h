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

class TprintForm : public FormDialog {
    Q_OBJECT
public:
    TprintForm(QWidget* owner, const Lottery& lottery);
    ~TprintForm() override;

    // Shows the print choices kept from last time.
    void FormShow();
    // Enables the lines count only while "Lines:" is ticked.
    void CheckBox1Click();
    // Sets up the printer.
    void RzBitBtn3Click();
    // Shows a preview of the tickets as they will print.
    void RzBitBtn1Click();
    // Prints the tickets.
    void RzBitBtn2Click();
    // Closes the window.
    void BitBtnOkClick();
    // Writes tmp_print.Txt and Tickets_Print.Txt from the tickets file and the
    // controls; returns the print file's lines.
    std::vector<std::string> BuildPrintFile();

    // The printer that "Select Printer" sets up and "Print" prints on.
    QPrinter& Printer() { return *printer_; }

    QTabWidget* RzPageControl1 = nullptr;
    QGroupBox* RzGroupBox1 = nullptr;
    QComboBox* ComboBox1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QComboBox* ComboBox2 = nullptr;
    QCheckBox* CheckBox4 = nullptr;
    QLineEdit* RzEdit1 = nullptr;
    QCheckBox* CheckBox3 = nullptr;
    QPushButton* RzBitBtn3 = nullptr;
    QPushButton* RzBitBtn1 = nullptr;
    QPushButton* RzBitBtn2 = nullptr;
    QPushButton* BitBtnOk = nullptr;

protected:
    // Deletes the print's scratch files and keeps the print choices for next time.
    void FormClose() override;

private:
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
