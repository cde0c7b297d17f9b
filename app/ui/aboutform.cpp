/*
 * Builds two dialogs: an About box of a fixed size with one tab of labels and two link labels, and
 * a video list window whose ten labels take their texts from read2.ini in the program path. Every
 * signal reaches its handler through Guarded, and each link handler passes a label's current text
 * to Launcher::OpenLink. onShowing, hooked up through onEveryShow, splits the list file with
 * VideoListEntries and gives each video label the entry its tag points to. VideoListEntries is a
 * free function and needs no window.
 */
#include "aboutform.h"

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

// Returns a bold Verdana style sheet with the extra declarations appended; Styled("red", 12, "")
// gives "color: red; font-family: Verdana; font-size: 12px; font-weight: bold; ".
QString Styled(const QString& colour, int pixels, const QString& extra) {
    return QString("color: %1; font-family: Verdana; font-size: %2px; font-weight: bold; %3")
        .arg(colour)
        .arg(pixels)
        .arg(extra);
}

}  // namespace

// ------------------------------------------------------------------ About

TaboutForm::TaboutForm(QWidget* owner) : ShellDialog(owner, "About") {
    setObjectName("aboutForm");
    setFixedOpeningSize({297, 234});
    aboutPages = new QTabWidget(this);
    aboutPages->setObjectName("RzPageControl1");
    aboutPages->setGeometry(0, 0, 297, 185);
    // The page is made without a parent; addTab hands it to the tab widget, which then owns it.
    auto* page = new QWidget;
    page->setObjectName("TabSheet1");
    aboutPages->addTab(page, " About    ");
    auto* v = new QVBoxLayout(page);
    Label4 = new QLabel("Halvicor", page);
    Label4->setObjectName("Label4");
    Label4->setStyleSheet(Styled("black", 10, "text-decoration: underline;"));
    Label2 = new QLabel("Version: 2022.2", page);
    Label2->setObjectName("Label2");
    Label5 = new LinkLabel(QString::fromStdString(Endpoints::HomePage), page);
    Label5->setObjectName("Label5");
    Label7 = new LinkLabel(QString::fromStdString(Endpoints::SupportMail), page);
    Label7->setObjectName("Label7");
    Label6 = new QLabel("Last Update: 5/27/2022", page);
    Label6->setObjectName("Label6");
    auto* bevel = new QFrame(page);
    bevel->setObjectName("Bevel1");
    bevel->setFrameShape(QFrame::HLine);
    // The casts give the initializer list the single element type QWidget*, since its entries are
    // of different pointer types.
    for (QWidget* w : {static_cast<QWidget*>(Label4), static_cast<QWidget*>(Label2), static_cast<QWidget*>(Label5),
                       static_cast<QWidget*>(Label7), static_cast<QWidget*>(Label6), static_cast<QWidget*>(bevel)}) {
        v->addWidget(w);
    }
    v->addStretch();
    okButton = new QPushButton("OK", this);
    okButton->setObjectName("BitBtnOk");
    // The button is placed by fixed geometry below the tab widget, which ends at y 185, and is in
    // no layout.
    okButton->setGeometry(110, 197, 77, 27);

    connect(Label5, &LinkLabel::activated, this, [this] { Guarded([this] { Label5Click(); }); });
    connect(Label7, &LinkLabel::activated, this, [this] { Guarded([this] { Label7Click(); }); });
    connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    setTabOrder(Label5, Label7);
    setTabOrder(Label7, okButton);
    finishLayout();
}

void TaboutForm::Label5Click() { Launcher::OpenLink(this, Label5->text()); }

// The label shows a bare address, so the link opened is "mailto:" followed by the label's text.
void TaboutForm::Label7Click() { Launcher::OpenLink(this, "mailto:" + Label7->text()); }

void TaboutForm::onOkClicked() { close(); }

// ------------------------------------------------------------------ video list

std::vector<std::string> VideoListEntries(const std::vector<std::string>& lines) {
    std::vector<std::string> entries;
    // Each line yields exactly two entries, title then link, so the result holds twice as many
    // entries as there are lines.
    entries.reserve(lines.size() * 2);
    for (const auto& line : lines) {
        // Only the first bar splits: "Intro|a|b" gives "Intro" and "a|b"; a line with no bar gives
        // "" and the whole line, so entry 2k-1 is line k's title and entry 2k is its link.
        const size_t bar = line.find('|');
        entries.push_back(bar == std::string::npos ? std::string() : line.substr(0, bar));
        entries.push_back(bar == std::string::npos ? line : line.substr(bar + 1));
    }
    return entries;
}

TFormVideo::TFormVideo(QWidget* owner, const std::string& appPath, const std::string& watchVideoTutorialUrl)
    : ShellDialog(owner, "Watch Video Tutorial", false),
      appPath_(appPath),
      watchVideoTutorialUrl_(watchVideoTutorialUrl) {
    onEveryShow([this] { onShowing(); });
    setObjectName("FormVideo");
    setOpeningSize({568, 425});
    auto* v = new QVBoxLayout(this);
    for (int video = 1; video <= 5; ++video) {
        auto* title = new QLabel(QString("Video %1").arg(video), this);
        title->setObjectName(QString("Title%1").arg(video));
        title->setStyleSheet(Styled("red", 12, ""));
        SetTag(title, 2 * video - 1);
        auto* link = new LinkLabel(QString("Video link %1").arg(video), this);
        link->setObjectName(QString("Link%1").arg(video));
        link->setStyleSheet(Styled("blue", 10, "text-decoration: underline;"));
        SetTag(link, 2 * video);
        // The link is captured by value, so each handler opens its own label's text as it is when
        // clicked.
        connect(link, &LinkLabel::activated, this, [this, link] { Guarded([this, link] { Label5Click(link); }); });
        VideoLabels.push_back(title);
        VideoLabels.push_back(link);
        v->addWidget(title);
        v->addWidget(link);
    }
    auto* more = new QLabel("Watch more videos please visit the following URL:", this);
    more->setStyleSheet(QString("color: %1;").arg(TColorToQColor(TColors::Navy).name()));
    // Tag -1 marks the two labels outside the list; only VideoLabels is visited in onShowing, and
    // it holds just the ten titles and links.
    SetTag(more, -1);
    Label10 = new LinkLabel(QString(), this);
    Label10->setObjectName("Label10");
    SetTag(Label10, -1);
    connect(Label10, &LinkLabel::activated, this, [this] { Guarded([this] { Label5Click(Label10); }); });
    more->setBuddy(Label10);
    v->addStretch();
    v->addWidget(more);
    v->addWidget(Label10);
    auto* rule = new QFrame(this);
    rule->setObjectName("Panel1");
    rule->setFrameShape(QFrame::HLine);
    v->addWidget(rule);
    okButton = new QPushButton("OK(&C)", this);
    okButton->setObjectName("BitBtnOk");
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(okButton);
    v->addLayout(buttons);
    connect(okButton, &QPushButton::clicked, this, [this] { Guarded([this] { onOkClicked(); }); });
    finishLayout();
}

void TFormVideo::onShowing() {
    // The "more videos" link gets its URL before the list check, so it is set even when the window
    // is then rejected.
    Label10->setText(QString::fromStdString(watchVideoTutorialUrl_));
    const std::string list = appPath_ + "read2.ini";
    if (!FileExists(list)) {
        // With no list file, the rejection is deferred through afterLayout rather than done inside
        // this handler, and no video label changes.
        afterLayout([this] { reject(); });
        return;
    }
    const auto entries = VideoListEntries(ReadLines(list));
    for (QLabel* label : VideoLabels) {
        const int tag = TagOf(label);
        // Labels are visited in tag order: with 3 lines (6 entries), tags 1 to 6 get texts and tag
        // 7 throws with index 6.
        if (tag > static_cast<int>(entries.size())) {
            // The labels of videos the list does not hold keep their captions.
            throw std::out_of_range("List index out of bounds (" + std::to_string(tag - 1) + ")");
        }
        // tag - 1 turns the 1-based tag into an index, and the check above keeps it below
        // entries.size().
        label->setText(QString::fromStdString(entries[static_cast<size_t>(tag - 1)]));
    }
}

void TFormVideo::Label5Click(LinkLabel* clicked) { Launcher::OpenLink(this, clicked->text()); }

void TFormVideo::onOkClicked() { close(); }
