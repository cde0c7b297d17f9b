#include "gotopagewindow.h"

#include "platform/ui/tcolor.h"
#include "tickets/ticketsview.h"

#include <algorithm>

#include <QAbstractListModel>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QProxyStyle>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The page list drops down under its box, 15 rows of it, whatever the style:
// a style that drops a list as a menu over the box measures every row first.
class DropDownListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override {
        if (hint == SH_ComboBox_Popup) return 0;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

// The page numbers "1" .. the last page, each made when a row is asked for:
// the list of a tickets file of millions of pages holds no item per page.
class PageNumbersModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

    void setPages(int pages) {
        beginResetModel();
        pages_ = pages;
        endResetModel();
    }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : pages_; }
    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid() || index.row() >= pages_ || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
        return QString::fromStdString(PageChooserItem(index.row()));
    }

private:
    int pages_ = 0;
};

GotoPageWindow::GotoPageWindow(QWidget* owner) : FormDialog(owner) {
    setObjectName("gotoForm");
    setWindowTitle("Goto Specify Page");
    setWindowFlags(windowFlags() | Qt::MSWindowsFixedSizeDialogHint);

    pageLabel_ = new QLabel("Specify Page:", this);
    pageLabel_->setObjectName("Label1");
    pageBox_ = new QComboBox(this);
    pageBox_->setObjectName("ComboPage");
    pageBox_->setEditable(false);
    // Before its list is made, which takes its scroll bar from the style; the
    // window keeps the style until the box has gone.
    auto* dropDown = new DropDownListStyle;
    dropDown->setParent(this);
    pageBox_->setStyle(dropDown);
    pages_ = new PageNumbersModel(pageBox_);
    pageBox_->setModel(pages_);
    // Sized for the longest page number, not measured over every page; the
    // list lays out its rows alike, not each one.
    pageBox_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    if (auto* list = qobject_cast<QListView*>(pageBox_->view())) list->setUniformItemSizes(true);
    pageBox_->setMaxVisibleItems(15);
    QPalette palette = pageBox_->palette();
    palette.setColor(QPalette::ButtonText, TColorToQColor(TColors::Navy));
    palette.setColor(QPalette::Text, TColorToQColor(TColors::Navy));
    pageBox_->setPalette(palette);
    pageBox_->installEventFilter(this);
    pageLabel_->setBuddy(pageBox_);
    // Enter presses OK only from the page list.
    cancelButton_ = NamedButton("Cancel(&C)", "BitBtnCnacel", this);
    okButton_ = NamedButton("Ok(&O)", "BitBtnOk", this);
    connect(okButton_, &QPushButton::clicked, this, &GotoPageWindow::onOkClicked);
    connect(cancelButton_, &QPushButton::clicked, this, &GotoPageWindow::onCancelClicked);

    auto* layout = new QVBoxLayout(this);
    auto* choice = new QHBoxLayout;
    choice->addWidget(pageLabel_);
    choice->addWidget(pageBox_, 1);
    layout->addLayout(choice);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cancelButton_);
    buttons->addWidget(okButton_);
    layout->addLayout(buttons);
    setFixedOpeningSize();  // the size its layout prefers, or what its controls and title need
    setTabOrder(pageBox_, cancelButton_);
    setTabOrder(cancelButton_, okButton_);
}

void GotoPageWindow::listPages(long long totalPages, int currentPage) {
    const int pages = PageChooserCount(totalPages);
    pages_->setPages(pages);
    // A digit more than the last page has: digits are a little wider than the "x" it is measured by.
    pageBox_->setMinimumContentsLength(static_cast<int>(PageChooserItem(std::max(pages, 1) - 1).size()) + 1);
    pageBox_->setCurrentIndex(PageChooserIndex(currentPage, totalPages));
}

int GotoPageWindow::chosenPage() const { return PageFromChooserText(pageBox_->currentText().toStdString()); }

void GotoPageWindow::onOkClicked() {
    okPressed_ = true;
    close();
}

void GotoPageWindow::onCancelClicked() {
    okPressed_ = false;
    close();
}

bool GotoPageWindow::pressOkOnEnter(const QKeyEvent* key) {
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    okButton_->click();
    return true;
}

bool GotoPageWindow::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pageBox_ && event->type() == QEvent::KeyPress && pressOkOnEnter(static_cast<QKeyEvent*>(event))) {
        return true;
    }
    return FormDialog::eventFilter(watched, event);
}
