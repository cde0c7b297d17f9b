#include "platform/ui/windowfit.h"

#include "platform/ui/columnfit.h"
#include "platform/ui/windowplace.h"

#include <QApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHeaderView>
#include <QLayout>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionTitleBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextBlock>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

namespace {

// The rows of a grid measured for its columns' widths: enough for every row
// of the lists a window opens on (a tickets page, the filter rows, a report),
// not the thousands of a statistics table.
constexpr int kMeasuredRows = 500;

// The client size a window may take on its screen.
QSize AvailableRoom(const QWidget& window) {
    const QMargins frame = FrameMargins(window);
    return AvailableArea(window).size().shrunkBy(frame);
}

int RowIndicatorWidth(const QTableView& grid) {
    const QHeaderView* rows = grid.verticalHeader();
    if (rows->isHidden()) return 0;
    return std::clamp(rows->sizeHint().width(), rows->minimumWidth(), rows->maximumWidth());
}

}  // namespace

int GridWholeWidth(QTableView& grid) {
    const ColumnFit* fit = ColumnFitOf(grid);
    const int columns = fit ? fit->wholeWidth(kMeasuredRows) : grid.horizontalHeader()->length();
    // Room for the scroll bar rows may bring later (a grid opens before its rows come in).
    const bool scrolls = grid.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int bar = scrolls ? grid.verticalScrollBar()->sizeHint().width() : 0;
    return columns + RowIndicatorWidth(grid) + 2 * grid.frameWidth() + bar;
}

namespace {

// The width at which a page control shows every tab whole (with no scroll
// buttons and no tab text shortened: a page control that may shorten its tabs
// counts them short in its least size).
int TabsWidth(QTabWidget& pages) {
    const bool scrolls = pages.usesScrollButtons();
    const Qt::TextElideMode elide = pages.elideMode();
    pages.setUsesScrollButtons(false);
    pages.setElideMode(Qt::ElideNone);
    const int width = pages.minimumSizeHint().width();
    pages.setElideMode(elide);
    pages.setUsesScrollButtons(scrolls);
    return width;
}

// The width at which a memo that does not wrap its lines shows the longest
// of its first lines with no sideways scrolling.
int MemoWidth(const QPlainTextEdit& memo, int lines) {
    const QFontMetrics metrics(memo.document()->defaultFont());
    int longest = 0;
    int counted = 0;
    for (QTextBlock line = memo.document()->begin(); line.isValid() && counted < lines; line = line.next(), ++counted) {
        longest = std::max(longest, metrics.horizontalAdvance(line.text()));
    }
    const int margins = 2 * static_cast<int>(std::ceil(memo.document()->documentMargin()));
    const bool scrolls = memo.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int bar = scrolls ? memo.verticalScrollBar()->sizeHint().width() : 0;
    return longest + margins + memo.cursorWidth() + 2 * memo.frameWidth() + bar;
}

// The size at which a scrolled pane shows all its content with no sideways
// scroll bar, whether or not it scrolls up and down.
QSize PaneSize(QScrollArea& pane) {
    const QWidget* content = pane.widget();
    const QSize inner = content->minimumSizeHint().expandedTo(content->minimumSize());
    const int frame = 2 * pane.frameWidth();
    const bool scrolls = pane.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int bar = scrolls ? pane.verticalScrollBar()->sizeHint().width() : 0;
    return inner + QSize(frame + bar, frame);
}

// The controls of class W below `root` in its own window (not in the windows
// it owns), with `root` itself first when it is one.
template <class W>
QList<W*> OwnControls(QWidget& root) {
    QList<W*> own;
    if (auto* itself = qobject_cast<W*>(&root)) own.append(itself);
    for (W* control : root.findChildren<W*>()) {
        if (control->window() == root.window()) own.append(control);
    }
    return own;
}

int Depth(const QWidget* widget) {
    int depth = 0;
    for (; widget; widget = widget->parentWidget()) ++depth;
    return depth;
}

// Every layout below the window forgets the sizes it has measured.
void ForgetMeasures(QWidget& root) {
    QList<QWidget*> widgets = OwnControls<QWidget>(root);
    widgets.append(&root);
    for (QWidget* widget : widgets) {
        // A layout inside another keeps its own measures: each is told.
        for (QLayout* layout : widget->findChildren<QLayout*>(Qt::FindDirectChildrenOnly)) {
            layout->invalidate();
            for (QLayout* inner : layout->findChildren<QLayout*>()) inner->invalidate();
        }
        widget->updateGeometry();
    }
}

// While it lives, every control of the window (or of a part of it) keeps at
// least what it needs to show whole as its least size; the window's layout
// then measures the least size that shows everything. The controls' own least
// sizes come back after.
class ControlNeeds {
public:
    explicit ControlNeeds(QWidget& window) : window_(window) {
        const int screenWidth = AvailableArea(window).width();
        for (QTableView* grid : OwnControls<QTableView>(window)) {
            const int width = GridWholeWidth(*grid);
            if (width <= screenWidth) raise(grid, {width, 0});
        }
        for (QPlainTextEdit* memo : OwnControls<QPlainTextEdit>(window)) {
            if (memo->lineWrapMode() != QPlainTextEdit::NoWrap || memo->document()->isEmpty()) continue;
            const int width = MemoWidth(*memo, kMeasuredRows);
            if (width <= screenWidth) raise(memo, {width, 0});
        }
        // Page controls and scrolled panes hold the needs of what they
        // contain: inner ones are measured first.
        QList<QWidget*> holders;
        for (QTabWidget* pages : OwnControls<QTabWidget>(window)) holders.append(pages);
        for (QScrollArea* pane : OwnControls<QScrollArea>(window)) {
            if (pane->widget() && pane->widgetResizable()) holders.append(pane);
        }
        std::stable_sort(holders.begin(), holders.end(),
                         [](const QWidget* a, const QWidget* b) { return Depth(a) > Depth(b); });
        for (QWidget* holder : holders) {
            ForgetMeasures(*holder);
            if (auto* pages = qobject_cast<QTabWidget*>(holder)) {
                raise(pages, {std::max(TabsWidth(*pages), pages->minimumSizeHint().width()), 0});
            } else {
                raise(holder, PaneSize(*static_cast<QScrollArea*>(holder)));
            }
        }
        ForgetMeasures(window);
    }

    ~ControlNeeds() {
        for (const auto& [widget, least] : kept_) {
            if (widget) widget->setMinimumSize(least);
        }
        ForgetMeasures(window_);
    }

    ControlNeeds(const ControlNeeds&) = delete;
    ControlNeeds& operator=(const ControlNeeds&) = delete;

    // The least size of the window with every control whole.
    QSize leastSize() const { return window_.minimumSizeHint(); }
    // The least size of a part of a window (a pane) with every control whole.
    QSize leastPartSize() const { return window_.minimumSizeHint().expandedTo(window_.minimumSize()); }

private:
    void raise(QWidget* widget, const QSize& need) {
        const QSize least = widget->minimumSize();
        const QSize raised = least.expandedTo(need).boundedTo(widget->maximumSize());
        if (raised == least) return;
        kept_.emplace_back(widget, least);
        widget->setMinimumSize(raised);
    }

    QWidget& window_;
    std::vector<std::pair<QPointer<QWidget>, QSize>> kept_;
};

// A splitter in view keeps the sizes its panes have (what their controls need
// at least) once the needs are let go: it shares out its room after the sizes
// it keeps. (A splitter out of view has no sizes yet; it shares out its room
// when it shows.)
void KeepPaneSizes(QSplitter& splitter) {
    if (splitter.isVisible()) splitter.setSizes(splitter.sizes());
}

QSize Bounded(const QWidget& window, const QSize& least, const QSize& designSize) {
    const QSize design = designSize.isValid() ? designSize : window.sizeHint();
    return least.expandedTo(design).boundedTo(AvailableRoom(window));
}

void Fit(QWidget& window, const QSize& designSize, bool fixed) {
    const QPoint centre = window.frameGeometry().center();
    // A sizeable window's least size is its layout's (unless the program set one).
    const QSize ownLeast = window.minimumSize() == window.minimumSizeHint() ? QSize(0, 0) : window.minimumSize();
    ControlNeeds needs(window);
    const QSize size = Bounded(window, needs.leastSize().expandedTo({TitleBarWidth(window), 0}), designSize);
    // The window keeps this size while its layout takes the needs, which may
    // ask more than the screen has (the screen wins).
    window.setMinimumSize(size);
    window.resize(size);
    if (fixed) window.setMaximumSize(size);
    // Laid out now, while the needs hold: the panes of a splitter take them,
    // and keep the sizes they get once the needs are let go.
    if (QLayout* layout = window.layout()) layout->activate();
    for (QSplitter* splitter : OwnControls<QSplitter>(window)) KeepPaneSizes(*splitter);
    if (!fixed) window.setMinimumSize(ownLeast);
    CentreFrameOn(window, centre);  // where it was, its frame within the screen
}

// The room of a splitter shared out so that each shown pane has what its
// controls need, the rest going by the panes' stretch factors (evenly when
// none is set). Short of room, the panes take what they need while it lasts,
// `servedFirst` first and then the others in order, each later one keeping
// its least size, and the last takes what is left.
QList<int> SizesByNeeds(QSplitter& splitter, int servedFirst) {
    const bool across = splitter.orientation() == Qt::Horizontal;
    const auto length = [across](const QSize& size) { return across ? size.width() : size.height(); };
    const auto stretchOf = [across](const QWidget& pane) {
        return across ? pane.sizePolicy().horizontalStretch() : pane.sizePolicy().verticalStretch();
    };
    QList<int> sizes = splitter.sizes();
    std::vector<int> shown;
    std::vector<int> needs;
    std::vector<int> leasts;
    int room = 0;
    int stretchSum = 0;
    for (int i = 0; i < splitter.count(); ++i) {
        QWidget& pane = *splitter.widget(i);
        if (pane.isHidden() || sizes[i] == 0) continue;  // collapsed: it stays so
        room += sizes[i];
        needs.push_back(length(ControlNeeds(pane).leastPartSize()));
        leasts.push_back(length(pane.minimumSizeHint().expandedTo(pane.minimumSize())));
        stretchSum += stretchOf(pane);
        shown.push_back(i);
    }
    if (shown.empty()) return sizes;
    const int needed = std::accumulate(needs.begin(), needs.end(), 0);
    int left = room;
    if (needed <= room) {
        const int spare = room - needed;
        for (size_t k = 0; k < shown.size(); ++k) {
            const int part = stretchSum > 0 ? spare * stretchOf(*splitter.widget(shown[k])) / stretchSum
                                            : spare / static_cast<int>(shown.size());
            sizes[shown[k]] = needs[k] + part;
            left -= sizes[shown[k]];
        }
    } else {
        std::vector<size_t> order(shown.size());
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_partition(order.begin(), order.end(), [&](size_t k) { return shown[k] == servedFirst; });
        int laterLeast = std::accumulate(leasts.begin(), leasts.end(), 0);
        for (const size_t k : order) {
            laterLeast -= leasts[k];
            sizes[shown[k]] = std::max(leasts[k], std::min(needs[k], left - laterLeast));
            left -= sizes[shown[k]];
        }
    }
    sizes[shown.back()] += left;
    return sizes;
}

}  // namespace

QString ShownTitle(const QWidget& window) {
    const QString title = window.windowTitle();
    // (A display name never set reads as the application's name, and Qt then appends nothing.)
    const QString application = QGuiApplication::applicationDisplayName();
    if (application.isEmpty() || application == QGuiApplication::applicationName() || title.endsWith(application)) {
        return title;
    }
    return title.isEmpty() ? application : title + QString::fromUtf8(" \u2014 ") + application;
}

int TitleBarWidth(const QWidget& window) {
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint)) return 0;
    QFont font = QApplication::font();
    font.setBold(true);
    const int text = QFontMetrics(font).horizontalAdvance(ShownTitle(window));
    QStyleOptionTitleBar bar;
    bar.initFrom(&window);
    // A window manager draws a window icon, a close box and, whatever the
    // window's flags ask, often a minimise and a maximise box.
    bar.titleBarFlags =
        window.windowFlags() | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint;
    bar.titleBarState = 0;
    const int height = window.style()->pixelMetric(QStyle::PM_TitleBarHeight, &bar, &window);
    bar.rect = QRect(0, 0, text + 20 * height, height);  // room for every button beside the title
    const QRect label = window.style()->subControlRect(QStyle::CC_TitleBar, &bar, QStyle::SC_TitleBarLabel, &window);
    // The title is centred on the bar: the wider side's room counts on both sides.
    const int side = std::max(label.left() - bar.rect.left(), bar.rect.right() - label.right());
    return text + 2 * side;
}

void KeepTitleWhole(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    const QMargins margins = grid->contentsMargins();
    const int width = std::min(TitleBarWidth(box), AvailableRoom(box).width()) - margins.left() - margins.right();
    // A row of its own that is as wide as the title needs: the box counts its layout's least width.
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Fixed, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

SplitterFit::SplitterFit(QSplitter& splitter, int servedFirst)
    : QObject(&splitter), splitter_(splitter), servedFirst_(servedFirst) {
    connect(&splitter, &QSplitter::splitterMoved, this, [this] { movedByUser_ = true; });
    splitter.installEventFilter(this);
}

bool SplitterFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &splitter_ && (event->type() == QEvent::Show || event->type() == QEvent::Resize)) fitLater();
    return QObject::eventFilter(watched, event);
}

void SplitterFit::fitLater() {
    if (pending_ || movedByUser_) return;
    pending_ = true;
    QTimer::singleShot(0, this, [this] { fitNow(); });
}

void SplitterFit::fitNow() {
    pending_ = false;
    if (movedByUser_ || !splitter_.isVisible()) return;
    const QList<int> sizes = SizesByNeeds(splitter_, servedFirst_);
    if (sizes != splitter_.sizes()) splitter_.setSizes(sizes);
}

void OpenAtFittingSize(QWidget& window, const QSize& designSize) { Fit(window, designSize, false); }

void FixAtFittingSize(QWidget& window, const QSize& designSize) { Fit(window, designSize, true); }
