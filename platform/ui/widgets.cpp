#include "widgets.h"

#include "buttonaccessible.h"
#include "controlnames.h"
#include "escapekept.h"
#include "guard.h"
#include "readablecolours.h"
#include "tcolor.h"
#include "windowfit.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShowEvent>
#include <QSplitter>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <algorithm>
#include <tuple>

void SetHint(QWidget* widget, const QString& hint) {
    widget->setToolTip(hint);
    widget->setStatusTip(hint);
}

QPushButton* NamedButton(const QString& caption, const QString& objectName, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(objectName);
    return button;
}

QPlainTextEdit* EditableMemo(const QString& objectName, QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(objectName);
    memo->setTabChangesFocus(true);
    return memo;
}

void FixWidthAtLeast(QPushButton* button, int width) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = QRect(0, 0, 1000, 30);
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    const int chrome = option.rect.width() - room.width();
    const int caption = button->fontMetrics().size(Qt::TextShowMnemonic, button->text()).width();
    button->setFixedWidth(std::max(width, caption + chrome + 2));
}

void FixWidthAtLeast(QComboBox* box, int width) {
    box->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    box->setFixedWidth(std::max(width, box->sizeHint().width()));
}

QAction* AddGuardedAction(QMenu* menu, const QString& caption, const char* objectName, std::function<void()> handler) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(objectName);
    QObject::connect(action, &QAction::triggered, menu, [handler = std::move(handler)] { Guarded(handler); });
    return action;
}

void SetTabOrderChain(std::initializer_list<QWidget*> widgets) {
    QWidget* previous = nullptr;
    for (QWidget* widget : widgets) {
        if (previous) QWidget::setTabOrder(previous, widget);
        previous = widget;
    }
}

namespace {

// The widgets a layout places, in the order they show: a grid's row by row.
void AddLaidOutWidgets(QLayout& layout, std::vector<QWidget*>& out) {
    struct Placed {
        int row;
        int column;
        QLayoutItem* item;
    };
    std::vector<Placed> placed;
    auto* grid = qobject_cast<QGridLayout*>(&layout);
    for (int i = 0; i < layout.count(); ++i) {
        int row = 0, column = i, rowSpan = 1, columnSpan = 1;
        if (grid) grid->getItemPosition(i, &row, &column, &rowSpan, &columnSpan);
        placed.push_back({row, column, layout.itemAt(i)});
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return std::tie(a.row, a.column) < std::tie(b.row, b.column);
    });
    for (const Placed& p : placed) {
        if (QWidget* widget = p.item->widget()) out.push_back(widget);
        else if (QLayout* inner = p.item->layout()) AddLaidOutWidgets(*inner, out);
    }
}

// The child widgets of `widget` in the order they show.
std::vector<QWidget*> PartsInShownOrder(QWidget& widget) {
    std::vector<QWidget*> parts;
    if (auto* pages = qobject_cast<QTabWidget*>(&widget)) {
        parts.push_back(pages->tabBar());
        for (int i = 0; i < pages->count(); ++i) parts.push_back(pages->widget(i));
        return parts;
    }
    if (auto* stack = qobject_cast<QStackedWidget*>(&widget)) {
        for (int i = 0; i < stack->count(); ++i) parts.push_back(stack->widget(i));
        return parts;
    }
    if (auto* splitter = qobject_cast<QSplitter*>(&widget)) {
        for (int i = 0; i < splitter->count(); ++i) parts.push_back(splitter->widget(i));
        return parts;
    }
    if (auto* scroll = qobject_cast<QScrollArea*>(&widget)) {
        if (scroll->widget()) parts.push_back(scroll->widget());
        return parts;
    }
    if (widget.layout()) AddLaidOutWidgets(*widget.layout(), parts);
    for (QObject* child : widget.children()) {
        auto* part = qobject_cast<QWidget*>(child);
        if (part && !part->isWindow() && std::find(parts.begin(), parts.end(), part) == parts.end()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// A widget whose focus proxy takes the focus for it (a page control for its
// tabs) keeps its place too: Tab reaching it goes on to the proxy.
void AddControlsInShownOrder(QWidget& widget, std::vector<QWidget*>& out) {
    if ((widget.focusPolicy() & Qt::TabFocus) == Qt::TabFocus) out.push_back(&widget);
    for (QWidget* part : PartsInShownOrder(widget)) AddControlsInShownOrder(*part, out);
}

}  // namespace

std::vector<QWidget*> SetTabOrderByLayout(QWidget& root) {
    std::vector<QWidget*> controls;
    for (QWidget* part : PartsInShownOrder(root)) AddControlsInShownOrder(*part, controls);
    for (size_t i = 1; i < controls.size(); ++i) QWidget::setTabOrder(controls[i - 1], controls[i]);
    return controls;
}

void SetTag(QObject* object, int tag) { object->setProperty("Tag", tag); }

int TagOf(const QObject* object) { return object->property("Tag").toInt(); }

DigitButton::DigitButton(const QString& caption, int tag, QWidget* parent) : QPushButton(caption, parent) {
    InstallButtonAccessibles();
    SetTag(this, tag);
    // Tab reaches it; a click leaves the focus where it was.
    setFocusPolicy(Qt::TabFocus);
}

void DigitButton::setSelectedDigit(bool selected, int selectedTColor) {
    const bool changed = selected != selected_;
    selected_ = selected;
    setStyleSheet(selected ? QString("color: %1; font-weight: bold;").arg(TColorToQColor(selectedTColor).name())
                           : QString());
    if (changed) {
        QAccessible::State checkedChanged;
        checkedChanged.checked = true;
        QAccessibleStateChangeEvent event(this, checkedChanged);
        QAccessible::updateAccessibility(&event);
    }
}

// Every window has its controls named for assistive technology, and its
// selected items drawn in colours that read.
ShowHooks::ShowHooks(QWidget& window) : window_(window) {
    InstallControlNaming();
    UseReadableSelection();
}

void ShowHooks::onFirstShow(std::function<void()> work) { firstShow_.push_back(std::move(work)); }

void ShowHooks::onEveryShow(std::function<void()> work) { everyShow_.push_back(std::move(work)); }

namespace {

// Runs a step once, when its window is first on screen (or at the latest
// after a short wait, so that a window that never appears loses nothing).
class OnScreenStep : public QObject {
public:
    OnScreenStep(QWindow* window, std::function<void()> step) : QObject(window), step_(std::move(step)) {
        window->installEventFilter(this);
        QTimer::singleShot(kLatestMs, this, [this] { run(); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
            // After the expose the window paints; the step follows it.
            QTimer::singleShot(0, this, [this] { run(); });
        }
        return false;
    }

private:
    static constexpr int kLatestMs = 1000;
    void run() {
        if (!step_) return;
        const auto step = std::move(step_);
        step_ = nullptr;
        deleteLater();
        step();
    }
    std::function<void()> step_;
};

}  // namespace

void ShowHooks::afterLayout(std::function<void()> work) {
    QWidget* window = &window_;
    auto guarded = [work = std::move(work)] { Guarded(work); };
    QMetaObject::invokeMethod(
        window,
        [window, guarded = std::move(guarded)] {
            // A window shown but not yet on screen (the window system has
            // still to expose it) waits until it is.
            QWindow* handle = window->windowHandle();
            if (!handle || !window->isVisible() || handle->isExposed()) {
                guarded();
                return;
            }
            new OnScreenStep(handle, guarded);
        },
        Qt::QueuedConnection);
}

void ShowHooks::shown(const QShowEvent& event) {
    if (!shownBefore_) {
        shownBefore_ = true;
        for (const auto& work : firstShow_) Guarded(work);
    }
    if (event.spontaneous()) return;
    for (const auto& work : everyShow_) Guarded(work);
}

KeylessDialog::KeylessDialog(QWidget* owner, Qt::WindowFlags flags) : QDialog(owner, flags) {}

void KeylessDialog::setVisible(bool visible) {
    // Placed as it first shows (PlaceOpeningWindow), not by QDialog's own
    // centring on its owner, which moves it by its frame before the window
    // system has framed it.
    if (visible && !shownBefore_) setAttribute(Qt::WA_Moved);
    QDialog::setVisible(visible);
}

void KeylessDialog::setUpFixed(const QString& objectName, const QString& caption, const QSize& clientSize,
                               Qt::WindowFlags flags) {
    setObjectName(objectName);
    setWindowTitle(caption);
    setWindowFlags(flags ? flags : windowFlags() | Qt::MSWindowsFixedSizeDialogHint);
    setFixedOpeningSize(clientSize);
}

void KeylessDialog::setOpeningSize(const QSize& designSize) {
    openingDesign_ = designSize;
    resize(designSize);
}

void KeylessDialog::setFixedOpeningSize(const QSize& designSize) {
    fixedDesign_ = designSize;
    if (designSize.isValid()) setFixedSize(designSize);
}

void KeylessDialog::showEvent(QShowEvent* event) {
    for (QPushButton* button : findChildren<QPushButton*>()) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }
    QDialog::showEvent(event);
    showHooks_.shown(*event);
    if (event->spontaneous()) return;
    if (!shownBefore_ && !focusWidget()) FocusFirstControl(*this);
    if (fixedDesign_) FixAtFittingSize(*this, *fixedDesign_);
    else if (openingDesign_.isValid() && !shownBefore_) {
        OpenAtFittingSize(*this, openingDesign_);
        openedSize_ = size();
    }
    if (shownBefore_) KeepFrameInsideOnceFramed(*this);
    else PlaceOpeningWindow(*this, opening_);
    shownBefore_ = true;
}

void FocusFirstControl(QWidget& window) {
    for (QWidget* at = window.nextInFocusChain(); at && at != &window; at = at->nextInFocusChain()) {
        if (at->window() != &window || (at->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || at->focusProxy()) continue;
        if (!at->isVisibleTo(&window) || !at->isEnabled()) continue;
        // A page control's tabs turn its pages: the controls are on them.
        if (qobject_cast<QTabBar*>(at) && qobject_cast<QTabWidget*>(at->parentWidget())) continue;
        // A list that the focus finds without a current item makes its first
        // one current, as if the user had chosen it.
        const auto* list = qobject_cast<QAbstractItemView*>(at);
        if (list && list->model() && list->model()->rowCount(list->rootIndex()) > 0 && !list->currentIndex().isValid())
            continue;
        at->setFocus(Qt::OtherFocusReason);
        return;
    }
}

void KeylessDialog::growToContent() {
    if (!openingDesign_.isValid() || !isVisible() || size() != openedSize_) return;
    OpenAtFittingSize(*this, size());  // at least the size it has
    openedSize_ = size();
}

void KeylessDialog::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        if (!WhyEscapeIsKept(*this)) close();  // through the close event, as the close box
        return;
    }
    const int key = event->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void FormDialog::showEvent(QShowEvent* event) {
    open_ = true;
    KeylessDialog::showEvent(event);
}

void FormDialog::done(int result) {
    if (open_) {
        open_ = false;
        Guarded([this] { FormClose(); });
    }
    KeylessDialog::done(result);
}
