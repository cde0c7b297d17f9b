// Every window the program opens, each reached through the command that
// opens it: what assistive technology reads of it (every control that takes
// the focus has a name; every grid answers the titles of the columns it shows
// as its column headers, even without rows, and exposes no hidden column),
// and how its selected and current items read (at a contrast of 4.5:1 at
// least, but where the colours are the window's own by design).
#include "windowwalk.h"

#include "platform/ui/readablecolours.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QHeaderView>
#include <QHash>
#include <QImage>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QtTest>

namespace {

// Where a problem is: the window's class and the control's name.
QString Where(const QWidget& window, const QWidget* control) {
    const QString name = control->objectName().isEmpty() ? control->metaObject()->className() : control->objectName();
    return QString("%1 %2").arg(window.metaObject()->className(), name);
}

// A control the user can get to: nothing between it and its window is hidden,
// but for the pages of a page control, which the user shows by their tabs.
bool Reachable(const QWidget* control, const QWidget& window) {
    for (const QWidget* at = control; at && at != &window; at = at->parentWidget()) {
        if (at->isHidden() && !qobject_cast<const QStackedWidget*>(at->parentWidget())) return false;
    }
    return control->window() == &window;
}

// Takes the focus itself (not through another widget), or is a tool bar.
bool IsControl(const QWidget* widget) {
    if (qobject_cast<const QToolBar*>(widget)) return true;
    return widget->focusPolicy() != Qt::NoFocus && !widget->focusProxy();
}

QStringList UnnamedControls(QWidget& window) {
    QStringList unnamed;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!IsControl(control) || !Reachable(control, window)) continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
        if (!spoken || spoken->text(QAccessible::Name).trimmed().isEmpty()) unnamed << Where(window, control);
    }
    return unnamed;
}

// The titles of a grid's shown columns, left to right.
QStringList ShownTitles(const QTableView& grid) {
    QStringList titles;
    const QHeaderView* header = grid.horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int column = header->logicalIndex(visual);
        if (!grid.isColumnHidden(column)) titles << grid.model()->headerData(column, Qt::Horizontal).toString();
    }
    return titles;
}

// The column headers a grid answers: the header row of its children, its
// column descriptions and, when it has rows, the headers of its first row's cells.
QStringList GridProblems(QWidget& window) {
    QStringList problems;
    for (QTableView* grid : window.findChildren<QTableView*>()) {
        if (!Reachable(grid, window) || !grid->model()) continue;
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QAccessibleTableInterface* cells = table ? table->tableInterface() : nullptr;
        if (!cells) {
            problems << Where(window, grid) + ": no table";
            continue;
        }
        const QStringList shown = ShownTitles(*grid);
        QStringList headers;
        for (int c = 0; c < cells->columnCount(); ++c) {
            const QAccessibleInterface* header = table->child(c + 1);  // the header row comes first
            const QString title = header && header->role() == QAccessible::ColumnHeader
                                      ? header->text(QAccessible::Name)
                                      : QString("?");
            if (cells->columnDescription(c) != title) problems << Where(window, grid) + ": description of " + title;
            if (cells->rowCount() > 0) {
                const QList<QAccessibleInterface*> own = cells->cellAt(0, c)->tableCellInterface()->columnHeaderCells();
                if (own.size() != 1 || own.first()->text(QAccessible::Name) != title) {
                    problems << Where(window, grid) + ": a cell's header under " + title;
                }
            }
            headers << title;
        }
        if (headers != shown) {
            problems << Where(window, grid) + ": headers [" + headers.join('|') + "], shown [" + shown.join('|') + "]";
        }
        if (shown.contains(QString())) problems << Where(window, grid) + ": a shown column without a title";
    }
    return problems;
}

// The names given where the window itself gives the control no label or hint,
// or a label that names something else.
struct GivenName {
    const char* window;
    const char* control;
    const char* name;
};
const GivenName kGivenNames[] = {
    {"TfrmMaim", "DBGridEhTickets", "Tickets"},
    {"TfrmMaim", "RzComboBox5", "Select Last Drawn"},
    {"TprintForm", "RzEdit1", "Print Title"},
};

QStringList WrongNames(QWidget& window) {
    QStringList wrong;
    for (const GivenName& given : kGivenNames) {
        if (QString(window.metaObject()->className()) != given.window) continue;
        auto* control = window.findChild<QWidget*>(given.control);
        const QString name = control ? QAccessible::queryAccessibleInterface(control)->text(QAccessible::Name) : "?";
        if (name != given.name) wrong << QString("%1 %2: \"%3\"").arg(given.window, given.control, name);
    }
    return wrong;
}

// The font and colour boxes of the drawings display are buttons that assistive technology presses.
QStringList BoxesThatAreNoButtons(QWidget& window) {
    QStringList boxes;
    if (QString(window.metaObject()->className()) != "TdrdisForm") return boxes;
    for (const char* name : {"tfPanel", "dfPanel", "bcPanel"}) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(name));
        if (box->role() != QAccessible::Button || !box->actionInterface() ||
            !box->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            boxes << QString("TdrdisForm %1").arg(name);
        }
    }
    return boxes;
}

// The colours an item is drawn in: its background, the colour most of its
// pixels have, and its text, the pixel that stands out most from it.
struct DrawnColours {
    QColor text;
    QColor background;
};

DrawnColours ColoursOf(QWidget* viewport, const QRect& item) {
    // Inside the item, clear of its grid lines and focus frame.
    const QImage image = viewport->grab(item.adjusted(3, 2, -3, -2)).toImage();
    QHash<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    }
    DrawnColours drawn;
    int most = 0;
    for (auto at = counts.cbegin(); at != counts.cend(); ++at) {
        if (at.value() > most) {
            most = at.value();
            drawn.background = QColor(at.key());
        }
    }
    drawn.text = drawn.background;
    for (auto at = counts.cbegin(); at != counts.cend(); ++at) {
        if (ContrastRatio(QColor(at.key()), drawn.background) > ContrastRatio(drawn.text, drawn.background)) {
            drawn.text = QColor(at.key());
        }
    }
    return drawn;
}

// The first cell of a row that shows a text: the one made current, and another
// that a row selection selects with it.
QModelIndexList CellsWithText(const QAbstractItemView& view, int row) {
    QModelIndexList cells;
    const QAbstractItemModel* model = view.model();
    for (int column = 0; column < model->columnCount(view.rootIndex()); ++column) {
        const QModelIndex cell = model->index(row, column, view.rootIndex());
        const auto* table = qobject_cast<const QTableView*>(&view);
        if (table && table->isColumnHidden(column)) continue;
        if (!cell.data().toString().trimmed().isEmpty()) cells << cell;
    }
    return cells;
}

QString Describe(const DrawnColours& drawn) {
    return QString("%1 on %2 (%3:1)").arg(drawn.text.name(), drawn.background.name())
        .arg(ContrastRatio(drawn.text, drawn.background), 0, 'f', 2);
}

// A large bold font, in which a text has pixels of its full colour.
QFont LargeFont(QFont font) {
    font.setPixelSize(24);
    font.setBold(true);
    return font;
}

// Measures an item drawn current or selected, in a large font.
DrawnColours ColoursOfItem(QAbstractItemView* view, const QModelIndex& item) {
    const QFont font = view->font();
    view->setFont(LargeFont(font));
    view->scrollTo(item);
    const QRect shown = view->visualRect(item).intersected(view->viewport()->rect());
    const DrawnColours drawn = shown.width() > 12 && shown.height() > 8 ? ColoursOf(view->viewport(), shown)
                                                                         : DrawnColours{Qt::white, Qt::black};
    view->setFont(font);
    return drawn;
}

// Selected and current items of every list, grid and drop-down list of a window.
QStringList UnreadableItems(QWidget& window) {
    QStringList unreadable;
    const auto measure = [&](QAbstractItemView* view, const QString& where) {
        if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0) return;
        const QModelIndexList cells = CellsWithText(*view, 0);
        if (cells.isEmpty()) return;
        view->setCurrentIndex(cells.first());
        const bool rows = view->selectionBehavior() == QAbstractItemView::SelectRows;
        view->selectionModel()->select(cells.first(), QItemSelectionModel::ClearAndSelect |
                                                          (rows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
        QModelIndexList measured{cells.first()};
        if (cells.size() > 1 && rows) measured << cells.last();
        for (const QModelIndex& cell : measured) {
            const DrawnColours drawn = ColoursOfItem(view, cell);
            if (ContrastRatio(drawn.text, drawn.background) < kReadableContrast) {
                unreadable << QString("%1 \"%2\": %3").arg(where, cell.data().toString(), Describe(drawn));
            }
        }
    };
    for (QAbstractItemView* view : window.findChildren<QAbstractItemView*>()) {
        if (qobject_cast<QHeaderView*>(view) || !Reachable(view, window) || !view->isVisible()) continue;
        measure(view, Where(window, view));
    }
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (!Reachable(box, window) || !box->isVisible() || box->count() == 0) continue;
        const QFont font = box->font();
        box->setFont(LargeFont(font));  // a drop-down list draws its entries in its box's font
        box->showPopup();
        measure(box->view(), Where(window, box) + " list");
        box->hidePopup();
        box->setFont(font);
    }
    return unreadable;
}

}  // namespace

class WindowAccessTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowIsReadToAScreenReader() {
        QStringList problems;
        const auto check = [&](QWidget& window) {
            problems << UnnamedControls(window) << GridProblems(window) << WrongNames(window)
                     << BoxesThatAreNoButtons(window);
        };
        WalkRun r;
        check(r.w());
        const QStringList visited = WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay&) { check(window); });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        for (const QString& problem : problems) qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), qPrintable(QString("%1 problems, listed above").arg(problems.size())));
    }

    void selectedAndCurrentItemsRead() {
        QStringList unreadable;
        WalkRun r;
        unreadable << UnreadableItems(r.w());
        const QStringList visited =
            WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay&) { unreadable << UnreadableItems(window); });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        for (const QString& item : unreadable) qWarning().noquote() << item;
        QVERIFY2(unreadable.isEmpty(), qPrintable(QString("%1 unreadable items, listed above").arg(unreadable.size())));
    }
};

QTEST_MAIN(WindowAccessTest)
#include "window_access_test.moc"
