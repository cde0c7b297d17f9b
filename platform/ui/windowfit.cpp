#include "platform/ui/windowfit.h"

#include "platform/ui/columnfit.h"
#include "platform/ui/windowplace.h"

#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include <algorithm>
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

// The width at which a grid shows its columns with no sideways scrolling.
int GridWidth(QTableView& grid) {
    const auto* fit = grid.findChild<ColumnFit*>(QString(), Qt::FindDirectChildrenOnly);
    const int columns = fit ? fit->wholeWidth(kMeasuredRows) : grid.horizontalHeader()->length();
    // Room for the scroll bar rows may bring later (a grid opens before its rows come in).
    const bool scrolls = grid.verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff;
    const int bar = scrolls ? grid.verticalScrollBar()->sizeHint().width() : 0;
    return columns + RowIndicatorWidth(grid) + 2 * grid.frameWidth() + bar;
}

// The width at which a page control shows every tab whole.
int TabsWidth(QTabWidget& pages) {
    const bool scrolls = pages.usesScrollButtons();
    pages.setUsesScrollButtons(false);
    const int width = pages.minimumSizeHint().width();
    pages.setUsesScrollButtons(scrolls);
    return width;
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
        if (QLayout* layout = widget->layout()) layout->invalidate();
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
            const int width = GridWidth(*grid);
            if (width <= screenWidth) raise(grid, {width, 0});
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
    const QSize size = Bounded(window, needs.leastSize(), designSize);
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
// none is set). Short of room, the panes in order take what they need while
// it lasts, each later one keeping its least size, and the last takes what is left.
QList<int> SizesByNeeds(QSplitter& splitter) {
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
        int laterLeast = std::accumulate(leasts.begin(), leasts.end(), 0);
        for (size_t k = 0; k < shown.size(); ++k) {
            laterLeast -= leasts[k];
            sizes[shown[k]] = std::max(leasts[k], std::min(needs[k], left - laterLeast));
            left -= sizes[shown[k]];
        }
    }
    sizes[shown.back()] += left;
    return sizes;
}

}  // namespace

SplitterFit::SplitterFit(QSplitter& splitter) : QObject(&splitter), splitter_(splitter) {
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
    const QList<int> sizes = SizesByNeeds(splitter_);
    if (sizes != splitter_.sizes()) splitter_.setSizes(sizes);
}

void OpenAtFittingSize(QWidget& window, const QSize& designSize) { Fit(window, designSize, false); }

void FixAtFittingSize(QWidget& window, const QSize& designSize) { Fit(window, designSize, true); }
