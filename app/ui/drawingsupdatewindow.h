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
class ShellContext;

class DrawingsUpdateWindow : public ShellDialog {
    Q_OBJECT
public:
    // Downloads the drawings of the shell context's lottery; once the
    // download has replaced the file, the shell context says so
    // (drawingsFileChanged): the main window shows the new history.
    DrawingsUpdateWindow(QWidget* owner, ShellContext& shell);

    // Starts downloading the lottery's drawings.
    void onUpdateClicked();  // Update
    // Downloads the lottery's drawings from the drawings server, unless the machine is offline.
    void download();
    // Closes the window, stopping a download that has not ended.
    void onCloseClicked();  // Close

    // Called by the drawings editor that opens the window: the number of
    // drawings it lists, which the count of drawings added is taken from (0
    // from the main window), and what clears its drawingsChanged() once the
    // main window has been refreshed here.
    void openedByEditor(int drawingsListed, std::function<void()> clearDrawingsChanged);

    void done(int result) override;

private:
    void downloaded(bool ok, const QByteArray& body, const QString& error);
    void reportCount(size_t lines);

    ShellContext& shell_;
    Lottery lottery_;
    DrawingsFetch* fetch_;
    QLabel* downloadLabel_;  // "Downloading historical data, please wait..."
    QComboBox* serverBox_;   // the server (hidden)
    QPushButton* updateButton_;
    QPushButton* closeButton_;
    QTimer* downloadTimer_;     // the download starts when it runs out
    int oldDrawingsCount_ = 0;  // see openedByEditor()
    std::function<void()> clearDrawingsChanged_;
    DrawingsFetchLimits limits_;  // bounds of the request
};
