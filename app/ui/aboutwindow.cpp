/*
 * Builds the About window, which has a fixed size and one tab holding the title, version, home
 * page link, support mail link and a rule, and the "Watch Video Tutorial" window of five titled
 * video links. Every button and link reaches its handler through Guarded, and the link handlers
 * give the label's own text to Launcher::OpenLink. The video window's onShowing, hooked up through
 * onEveryShow, reads read2.ini in appPath_, splits it with VideoListEntries and fills each of
 * videoLabels_ from the entry its tag names.
 */
#include "aboutwindow.h"

#include "app/ui/endpoints.h"
#include "platform/textfile.h"
#include "platform/ui/guard.h"
#include "platform/ui/launcher.h"
#include "platform/ui/tcolor.h"
#include "platform/ui/widgets.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// Builds a bold Verdana style sheet with the extra declarations last; Styled("blue", 10,
// "text-decoration: underline;") gives "color: blue; font-family: Verdana; font-size: 10px;
// font-weight: bold; text-decoration: underline;".
QString Styled(const QString& colour, int pixels, const QString& extra) {
    return QString("color: %1; font-family: Verdana; font-size: %2px; font-weight: bold; %3")
        .arg(colour)
        .arg(pixels)
        .arg(extra);
}

}  // namespace

// ------------------------------------------------------------------ About

AboutWindow::AboutWindow(QWidget* owner) : ShellDialog(owner, "About") {
    setObjectName("aboutForm");
    setFixedOpeningSize({297, 234});
    aboutPages_ = new QTabWidget(this);
    aboutPages_->setObjectName("RzPageControl1");
    aboutPages_->setGeometry(0, 0, 297, 185);
    // Parentless until addTab, after which the tab widget owns and deletes the page.
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    aboutPages_->addTab(page, " About    ");
    auto* v = new QVBoxLayout(page);
    titleLabel_ = new QLabel("Halvicor", page);
    titleLabel_->setObjectName("Label4");
    titleLabel_->setStyleSheet(Styled("black", 10, "text-decoration: underline;"));
    versionLabel_ = new QLabel("Version: 2022.2", page);
    versionLabel_->setObjectName("Label2");
    homePageLink_ = new LinkLabel(QString::fromStdString(Endpoints::HomePage), page);
    homePageLink_->setObjectName("Label5");
    supportMailLink_ = new LinkLabel(QString::fromStdString(Endpoints::SupportMail), page);
    supportMailLink_->setObjectName("Label7");
    lastUpdateLabel_ = new QLabel("Last Update: 5/27/2022", page);
    lastUpdateLabel_->setObjectName("Label6");
    auto* bevel = new QFrame(page);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    // Each entry is cast to QWidget* so that the braced list has one element type for the range
    // loop.
    for (QWidget* w : {static_cast<QWidget*>(titleLabel_), static_cast<QWidget*>(versionLabel_),
                       static_cast<QWidget*>(homePageLink_), static_cast<QWidget*>(supportMailLink_),
                       static_cast<QWidget*>(lastUpdateLabel_), static_cast<QWidget*>(bevel)}) {
        v->addWidget(w);
    }
    v->addStretch();
    okButton_ = new QPushButton("OK", this);
    okButton_->setObjectName("BitBtnOk");
    // Outside any layout: the button is pinned by fixed geometry below the tab widget, whose area
    // ends at y 185.
    okButton_->setGeometry(110, 197, 77, 27);

    connect(homePageLink_, &LinkLabel::activated, this, [this] { Guarded([this] { openHomePage(); }); });
    connect(supportMailLink_, &LinkLabel::activated, this, [this] { Guarded([this] { mailSupport(); }); });
    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    // Tab moves from the home page link to the mail link and then to OK; the plain labels take no
    // focus in this chain.
    setTabOrder(homePageLink_, supportMailLink_);
    setTabOrder(supportMailLink_, okButton_);
    finishLayout();
}

void AboutWindow::openHomePage() { Launcher::OpenLink(this, homePageLink_->text()); }

// The support label holds only the address, so "mailto:" is added before it to form the link that
// is opened.
void AboutWindow::mailSupport() { Launcher::OpenLink(this, "mailto:" + supportMailLink_->text()); }

void AboutWindow::onOkClicked() { close(); }

// ------------------------------------------------------------------ video list

std::vector<std::string> VideoListEntries(const std::vector<std::string>& lines) {
    std::vector<std::string> entries;
    // Two entries per line, so reserving twice the line count avoids regrowth.
    entries.reserve(lines.size() * 2);
    for (const auto& line : lines) {
        // Splitting is at the first bar only: "Intro|x|y" yields "Intro" and "x|y", and a line
        // without a bar yields an empty title and the whole line as its link.
        const size_t bar = line.find('|');
        entries.push_back(bar == std::string::npos ? std::string() : line.substr(0, bar));
        entries.push_back(bar == std::string::npos ? line : line.substr(bar + 1));
    }
    return entries;
}

VideoListWindow::VideoListWindow(QWidget* owner, const std::string& appPath, const std::string& watchVideoTutorialUrl)
    : ShellDialog(owner, "Watch Video Tutorial", false),
      appPath_(appPath),
      watchVideoTutorialUrl_(watchVideoTutorialUrl) {
    onEveryShow([this] { onShowing(); });
    setObjectName("FormVideo");
    setOpeningSize({568, 425});
    auto* v = new QVBoxLayout(this);
    // Video n gets tag 2n-1 for its title and 2n for its link, the 1-based places of line n's
    // title and link in the entries.
    for (int video = 1; video <= 5; ++video) {
        auto* title = new QLabel(QString("Video %1").arg(video), this);
        title->setObjectName(QString("Title%1").arg(video));
        title->setStyleSheet(Styled("red", 12, ""));
        SetTag(title, 2 * video - 1);
        auto* link = new LinkLabel(QString("Video link %1").arg(video), this);
        link->setObjectName(QString("Link%1").arg(video));
        link->setStyleSheet(Styled("blue", 10, "text-decoration: underline;"));
        SetTag(link, 2 * video);
        // The link pointer is captured by value, so each label's handler opens that label's own
        // text.
        connect(link, &LinkLabel::activated, this, [this, link] { Guarded([this, link] { openLink(link); }); });
        videoLabels_.push_back(title);
        videoLabels_.push_back(link);
        v->addWidget(title);
        v->addWidget(link);
    }
    auto* more = new QLabel("Watch more videos please visit the following URL:", this);
    more->setStyleSheet(QString("color: %1;").arg(TColorToQColor(TColors::Navy).name()));
    SetTag(more, -1);
    moreVideosLink_ = new LinkLabel(QString(), this);
    moreVideosLink_->setObjectName("Label10");
    // Tag -1 keeps the "more" label and its link apart from the tagged videos; onShowing visits
    // only videoLabels_, which never holds them.
    SetTag(moreVideosLink_, -1);
    connect(moreVideosLink_, &LinkLabel::activated, this, [this] { Guarded([this] { openLink(moreVideosLink_); }); });
    more->setBuddy(moreVideosLink_);
    v->addStretch();
    v->addWidget(more);
    v->addWidget(moreVideosLink_);
    auto* rule = new QFrame(this);
    rule->setObjectName("Panel1");
    rule->setFrameShape(QFrame::HLine);
    v->addWidget(rule);
    okButton_ = new QPushButton("OK(&C)", this);
    okButton_->setObjectName("BitBtnOk");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton_);
    v->addLayout(buttons);
    connect(okButton_, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    finishLayout();
}

void VideoListWindow::onShowing() {
    // Set before the list file is checked, so the "more videos" link has its URL even when the
    // window is then rejected.
    moreVideosLink_->setText(QString::fromStdString(watchVideoTutorialUrl_));
    const std::string list = appPath_ + "read2.ini";
    if (!FileExists(list)) {
        // A missing list file leaves every video label as it was and rejects the window later,
        // through afterLayout, not within this handler.
        afterLayout([this] { reject(); });
        return;
    }
    const auto entries = VideoListEntries(ReadLines(list));
    for (QLabel* label : videoLabels_) {
        const int tag = TagOf(label);
        // For example, a 2-line list has 4 entries: tags 1 to 4 get texts, tag 5 throws with index
        // 4.
        if (tag > static_cast<int>(entries.size())) {
            // The labels of videos the list does not hold keep their captions.
            throw std::out_of_range("List index out of bounds (" + std::to_string(tag - 1) + ")");
        }
        // The 1-based tag becomes an index here; the check above guarantees it is below
        // entries.size().
        label->setText(QString::fromStdString(entries[static_cast<size_t>(tag - 1)]));
    }
}

void VideoListWindow::openLink(LinkLabel* clicked) { Launcher::OpenLink(this, clicked->text()); }

void VideoListWindow::onOkClicked() { close(); }
