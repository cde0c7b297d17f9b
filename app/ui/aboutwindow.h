#pragma once
// The About window and the video list window "Watch Video Tutorial".
#include <string>
#include <vector>

#include "app/ui/shelldialog.h"

class QPushButton;
class QTabWidget;

class AboutWindow : public ShellDialog {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget* owner);

    // Opens the home page in the browser.
    void openHomePage();
    // Opens a new mail to the support address.
    void mailSupport();
    // Closes the window.
    void onOkClicked();

private:
    QTabWidget* aboutPages_;
    QLabel* titleLabel_;
    QLabel* versionLabel_;
    LinkLabel* homePageLink_;
    LinkLabel* supportMailLink_;
    QLabel* lastUpdateLabel_;
    QPushButton* okButton_;
};

class VideoListWindow : public ShellDialog {
    Q_OBJECT
public:
    // Shows the videos listed in `appPath` + "read2.ini" and a link to more.
    VideoListWindow(QWidget* owner, const std::string& appPath, const std::string& watchVideoTutorialUrl);

    // Shows the titles and links of the video list, or closes when there is none.
    void onShowing();
    // Opens the clicked video link in the browser.
    void openLink(LinkLabel* clicked);  // every link label
    // Closes the window.
    void onOkClicked();

private:
    // Tags 1 to 10: the title (odd) and the link (even) of videos 1 to 5.
    std::vector<QLabel*> videoLabels_;
    LinkLabel* moreVideosLink_;
    QPushButton* okButton_;
    std::string appPath_;
    std::string watchVideoTutorialUrl_;
};

// The entries the labels show: title and link of each line of the video list,
// split at the first "|" (no "|": an empty title and the whole line as link).
std::vector<std::string> VideoListEntries(const std::vector<std::string>& lines);
