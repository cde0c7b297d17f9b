#pragma once
// The drawings update window "Drawings Update": downloads the lottery's
// history from the drawings server, three seconds after "Update", and puts it
// in place of the drawings file when it is a drawings file.
#include <functional>

#include "app/ui/drawingsfetch.h"
#include "app/ui/shelldialog.h"
#include "core/lottery.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTimer;

class TupdateForm : public ShellDialog {
    Q_OBJECT
public:
    // `loadDrawnIndexList` brings the main window's drawn-index list (and the
    // history it shows) up to date once the download has replaced the file.
    TupdateForm(QWidget* owner, const Lottery& lottery, std::function<void()> loadDrawnIndexList);

    // Starts downloading the lottery's drawings.
    void onUpdateClicked();  // Update
    // Downloads the lottery's drawings from the drawings server, unless the machine is offline.
    void Timer1Timer();  // the download
    // Closes the window, stopping a download that has not ended.
    void onCloseClicked();  // Close

    // The number of drawings before the download (the editor's count; 0 from the main window).
    int OldDrawingsCount = 0;
    // Set by the editor that opened the window: clears its DrawingsChanged once
    // the main window has been refreshed here.
    std::function<void()> ClearDrawingsChanged;
    // Bounds of the request.
    DrawingsFetchLimits Limits;

    QLabel* DownloadLabel;  // "Downloading historical data, please wait..."
    QComboBox* serverBox;   // the server (hidden)
    QPushButton* updateButton;
    QPushButton* closeButton;
    QTimer* Timer1;

    void done(int result) override;

private:
    void downloaded(bool ok, const QByteArray& body, const QString& error);
    void reportCount(size_t lines);

    Lottery lottery_;
    std::function<void()> loadDrawnIndexList_;
    DrawingsFetch* fetch_;
};
