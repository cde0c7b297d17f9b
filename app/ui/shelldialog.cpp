/*
 * Provides the base dialog for the shell's small windows and a label that acts as a link. A
 * derived window calls singlePage first, then buttonRow for the rows below it, and finishLayout
 * last, so a fixed-border dialog is sized from the finished layout. LinkLabel turns a click or a
 * key into its activated signal and gives assistive technology a press action that does the same.
 */
#include "shelldialog.h"

#include "platform/ui/accessiblefactory.h"

#include <QAccessibleWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

ShellDialog::ShellDialog(QWidget* owner, const QString& caption, bool fixedBorder) : FormDialog(owner) {
    setWindowTitle(caption);
    Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
    // A fixed border asks for a fixed-size frame, which finishLayout checks for later; a sizable
    // dialog gets the system menu instead.
    if (fixedBorder) flags |= Qt::MSWindowsFixedSizeDialogHint;
    else flags |= Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
    setSizeGripEnabled(false);
}

QWidget* ShellDialog::singlePage(const QString& caption) {
    pages_ = new QTabWidget(this);
    auto* page = new QWidget;
    pages_->addTab(page, caption);
    // Passing this makes the vertical layout the dialog's own, which buttonRow reaches through
    // layout(); calling buttonRow before singlePage would cast a null layout.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    return page;
}

void ShellDialog::buttonRow(std::initializer_list<QWidget*> leading, std::initializer_list<QWidget*> trailing) {
    auto* row = new QHBoxLayout;
    for (QWidget* w : leading) row->addWidget(w);
    row->addStretch();
    for (QWidget* w : trailing) row->addWidget(w);
    static_cast<QVBoxLayout*>(layout())->addLayout(row);
}

void ShellDialog::finishLayout() {
    // Runs only once a layout exists and only for fixed-border dialogs; the opening-size check
    // keeps a second call from sizing the dialog again.
    if (layout() && windowFlags().testFlag(Qt::MSWindowsFixedSizeDialogHint) && !hasFixedOpeningSize()) {
        setFixedOpeningSize();
    }
}

namespace {

class LinkAccessible : public QAccessibleWidget {
public:
    explicit LinkAccessible(LinkLabel* link) : QAccessibleWidget(link, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override {
        // Without an explicit accessible name, the label's text names the link.
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) return link()->text();
        return QAccessibleWidget::text(kind);
    }
    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.linked = true;
        return state;
    }
    QStringList actionNames() const override {
        if (!widget()->isEnabled()) return QAccessibleWidget::actionNames();
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == pressAction()) {
            if (widget()->isEnabled()) link()->activate();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    LinkLabel* link() const { return static_cast<LinkLabel*>(widget()); }
};

}  // namespace

LinkLabel::LinkLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    InstallAccessible<LinkAccessible, LinkLabel>();
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setStyleSheet("color: blue; text-decoration: underline;");
}

void LinkLabel::mouseReleaseEvent(QMouseEvent* event) {
    // The release must fall inside the label, so pressing and then dragging off does not activate;
    // the base handler runs either way.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) activate();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    // These keys arrive only because the constructor gave the label strong focus; they are
    // accepted here and not passed on to QLabel.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
        activate();
        event->accept();
        return;
    }
    QLabel::keyPressEvent(event);
}
