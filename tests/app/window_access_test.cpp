// Every window the program opens, each reached through the command that
// opens it: what assistive technology reads of it (every control that takes
// the focus has a name, and not the value it shows, but for a combo box the
// user only chooses in, which is named by what it shows and described by what
// it is for, its label's words and not a relation to its label; an editable
// box is labelled by its label; every grid answers the titles of the columns it shows as its column
// headers, even without rows, and exposes no hidden column; a chart is a named
// chart that takes no focus), how its selected and current items read (at a
// contrast of 4.5:1 at least, but where the colours are the window's own by
// design), and how the values of its charts read on their plots.
#include "windowwalk.h"

#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"
#include "platform/ui/controlnames.h"
#include "platform/ui/readablecolours.h"
#include "prediction/ui/drawingsdisplaywindow.h"
#include "support/ticketscontrols.h"
#include "tickets/ui/onelinepicker.h"
#include "tickets/ui/positionpanel.h"

#include "support/partof.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QStackedWidget>
#include <QTableView>
#include <QToolBar>
#include <QtTest>

namespace {

// Where a problem is: the window's and the control's names.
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

// A combo box the user only chooses in: named by what it shows.
bool IsReadByWhatItShows(const QWidget* control) {
    const auto* box = qobject_cast<const QComboBox*>(control);
    return box && !box->isEditable();
}

QStringList UnnamedControls(QWidget& window) {
    QStringList unnamed;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!IsControl(control) || !Reachable(control, window)) continue;
        QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
        const QAccessible::Text said = IsReadByWhatItShows(control) ? QAccessible::Description : QAccessible::Name;
        if (!spoken || spoken->text(said).trimmed().isEmpty()) unnamed << Where(window, control);
    }
    return unnamed;
}

QAccessibleInterface* Spoken(const QWidget* control) {
    return QAccessible::queryAccessibleInterface(const_cast<QWidget*>(control));
}

// The label whose buddy the control is.
const QLabel* BuddyLabel(QWidget& window, const QWidget* control) {
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == control) return label;
    }
    return nullptr;
}

// The controls that read out what they show as their name, but where that is
// what their label says too or the control is a box the user only chooses in;
// the editable boxes with a label that the label's relation does not name; the
// edit fields of editable boxes that have no name of their own. The boxes the
// user only chooses in are read on the bus itself (bus_access_test.cpp).
QStringList ControlsNamedByTheirValue(QWidget& window) {
    QStringList named;
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!IsControl(control) || !Reachable(control, window) || IsReadByWhatItShows(control)) continue;
        QAccessibleInterface* spoken = Spoken(control);
        const QString name = spoken->text(QAccessible::Name);
        // A list or grid answers its name for every text: it shows no value of its own.
        const bool list = qobject_cast<const QAbstractItemView*>(control);
        const QString value = list ? QString() : spoken->text(QAccessible::Value);
        const QLabel* label = BuddyLabel(window, control);
        if (!value.isEmpty() && name == value && !(label && NameOfCaption(label->text()) == name)) {
            named << QString("%1: named \"%2\" by its value").arg(Where(window, control), name);
        }
        const auto* box = qobject_cast<const QComboBox*>(control);
        if (!box) continue;
        if (label) {
            const auto relations = spoken->relations(QAccessible::Label);
            const bool labelled = std::any_of(relations.cbegin(), relations.cend(),
                                              [&](const auto& relation) { return relation.first == Spoken(label); });
            if (!labelled) named << Where(window, control) + ": not labelled by " + label->text();
        }
        if (const QLineEdit* edit = box->lineEdit()) {
            const QString editName = Spoken(edit)->text(QAccessible::Name);
            if (editName.isEmpty() || editName == Spoken(edit)->text(QAccessible::Value)) {
                named << Where(window, control) + ": its edit field is named \"" + editName + "\"";
            }
        }
    }
    return named;
}

// Charts are charts with a name, and take no focus: the keyboard does nothing in them.
QStringList ChartProblems(QWidget& window) {
    QStringList problems;
    for (QChartView* view : window.findChildren<QChartView*>()) {
        if (!Reachable(view, window)) continue;
        QAccessibleInterface* spoken = Spoken(view);
        if (spoken->role() != QAccessible::Chart || spoken->text(QAccessible::Name).isEmpty()) {
            problems << Where(window, view) + ": no named chart";
        }
        if (view->focusPolicy() != Qt::NoFocus) problems << Where(window, view) + ": takes the focus";
    }
    return problems;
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
            const QString title =
                header && header->role() == QAccessible::ColumnHeader ? header->text(QAccessible::Name) : QString("?");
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
    const char* window;  // its object name
    const char* control;
    const char* name;
};
const GivenName kGivenNames[] = {
    {"frmMaim", "DBGridEhTickets", "Tickets"},
    {"frmMaim", "ComboRight", "Logical Condition"},
    {"adv1Form", "ComboRight", "Logical Condition"},
    {"printForm", "RzEdit1", "Print Title"},
};
// The descriptions of the combo boxes that no label says what they are for,
// or whose hint another box has too.
const GivenName kGivenPurposes[] = {
    {"frmMaim", "RzComboBox5", "Select Last Drawn"},    {"frmMaim", "sdtRzComboBox", "Ticket Type"},
    {"frmMaim", "ballsRzComboBox", "Game Type"},        {"frmMaim", "RzComboBox6", "Rundown Kind"},
    {"frmMaim", "RzComboBox1", "Position 1: Pick box"},
};

QStringList WrongNames(QWidget& window) {
    QStringList wrong;
    const auto check = [&](const GivenName& given, QAccessible::Text said) {
        if (window.objectName() != given.window) return;
        auto* control = window.findChild<QWidget*>(given.control);
        const QString name = control ? QAccessible::queryAccessibleInterface(control)->text(said) : "?";
        if (name != given.name) wrong << QString("%1 %2: \"%3\"").arg(given.window, given.control, name);
    };
    for (const GivenName& given : kGivenNames) check(given, QAccessible::Name);
    for (const GivenName& given : kGivenPurposes) check(given, QAccessible::Description);
    return wrong;
}

// The font and colour boxes of the drawings display are buttons that assistive technology presses.
QStringList BoxesThatAreNoButtons(QWidget& window) {
    QStringList boxes;
    if (!qobject_cast<DrawingsDisplayWindow*>(&window)) return boxes;
    for (const char* name : {"tfPanel", "dfPanel", "bcPanel"}) {
        QAccessibleInterface* box = QAccessible::queryAccessibleInterface(window.findChild<QWidget*>(name));
        if (box->role() != QAccessible::Button || !box->actionInterface() ||
            !box->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) {
            boxes << QString("%1 %2").arg(window.objectName(), name);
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
    return QString("%1 on %2 (%3:1)")
        .arg(drawn.text.name(), drawn.background.name())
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
        view->selectionModel()->select(
            cells.first(),
            QItemSelectionModel::ClearAndSelect | (rows ? QItemSelectionModel::Rows : QItemSelectionModel::NoUpdate));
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

// The colour a chart's plot is painted: its own brush's, or the chart's, the
// first colour of a gradient.
QColor PlotColour(const QChart& chart) {
    const QBrush brush =
        chart.isPlotAreaBackgroundVisible() ? chart.plotAreaBackgroundBrush() : chart.backgroundBrush();
    return brush.gradient() ? brush.gradient()->stops().first().second : brush.color();
}

// The values written on the charts' points: each read on its plot at 4.5:1 at
// least, in the hue of its points. Returns the problems; counts the lines.
QStringList UnreadableChartValues(QWidget& window, int& lines) {
    QStringList unreadable;
    for (QChartView* view : window.findChildren<QChartView*>()) {
        if (!Reachable(view, window)) continue;
        const QColor plot = PlotColour(*view->chart());
        for (QAbstractSeries* series : view->chart()->series()) {
            auto* line = qobject_cast<QLineSeries*>(series);
            if (!line || !line->pointLabelsVisible() || line->count() == 0) continue;
            ++lines;
            const QColor values = line->pointLabelsColor();
            if (ContrastRatio(values, plot) < kReadableContrast || values.hue() != line->color().hue()) {
                unreadable << QString("%1: values %2 on %3 (%4:1), points %5")
                                  .arg(Where(window, view), values.name(), plot.name())
                                  .arg(ContrastRatio(values, plot), 0, 'f', 2)
                                  .arg(line->color().name());
            }
        }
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
            problems << UnnamedControls(window) << ControlsNamedByTheirValue(window) << GridProblems(window)
                     << WrongNames(window) << BoxesThatAreNoButtons(window) << ChartProblems(window);
        };
        WalkRun r;
        check(r.w());
        const QStringList visited =
            WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay&) { check(window); });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        for (const QString& problem : problems) qWarning().noquote() << problem;
        QVERIFY2(problems.isEmpty(), qPrintable(QString("%1 problems, listed above").arg(problems.size())));
    }

    // The statistics charts draw their points red, and the filter assistant's
    // line chart its points in its own colour; the values beside them read.
    void chartValuesReadOnTheirPlots() {
        QStringList unreadable;
        int lines = 0;
        WalkRun r;
        WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay&) {
            unreadable << UnreadableChartValues(window, lines);
        });
        for (const QString& values : unreadable) qWarning().noquote() << values;
        QVERIFY2(lines > 0, "no chart with values on its points");
        QVERIFY2(unreadable.isEmpty(),
                 qPrintable(QString("%1 unreadable charts, listed above").arg(unreadable.size())));
    }

    // A digit button and a "Checked" cell of the filter grids are check boxes,
    // ticked or not: the desktop's accessibility bus carries the role, not
    // Qt's "checkable" state.
    void digitButtonsAndCheckedCellsAreCheckBoxesTickedOrNot() {
        CommandsRun r;
        MainWindow& w = r.w();
        QStringList faults;
        const auto expect = [&faults](const QString& what, QAccessibleInterface* spoken, bool ticked) {
            const QAccessible::State state = spoken->state();
            if (spoken->role() != QAccessible::CheckBox || !state.checkable || bool(state.checked) != ticked) {
                faults << QString("%1 %2: role %3, checkable %4, checked %5")
                              .arg(what, ticked ? "ticked" : "unticked")
                              .arg(spoken->role())
                              .arg(bool(state.checkable))
                              .arg(bool(state.checked));
            }
        };
        for (DigitButton* digit :
             {PositionDigitButton(PartOf<PositionPanel>(w), 4), PickerDigitButton(PartOf<TicketsPanel>(w), 4)}) {
            for (int click = 0; click < 2; ++click) {
                expect(digit->objectName(), Spoken(digit), digit->isSelectedDigit());
                digit->click();
            }
        }
        for (const int page : {0, 1}) {
            PartOf<FilterPanel>(w).findChild<QTabWidget*>("RzPageControl2")->setCurrentIndex(page);
            FilterGrid* grid = page == 0 ? PartOf<FilterPanel>(w).findChild<FilterGrid*>("DBGridEhFBase")
                                         : PartOf<FilterPanel>(w).findChild<FilterGrid*>("DBGridEhAdv1");
            QAccessibleTableInterface* table = Spoken(grid)->tableInterface();
            int checkedColumn = 0;
            while (checkedColumn < table->columnCount() && table->columnDescription(checkedColumn) != "Checked") {
                ++checkedColumn;
            }
            int modelColumn = 0;
            while (modelColumn < grid->model()->columnCount() &&
                   grid->model()->headerData(modelColumn, Qt::Horizontal).toString() != "Checked") {
                ++modelColumn;
            }
            QVERIFY(checkedColumn < table->columnCount() && table->rowCount() > 0);
            const QModelIndex checked = grid->model()->index(0, modelColumn);
            for (int toggle = 0; toggle < 2; ++toggle) {
                QAccessibleInterface* cell = table->cellAt(0, checkedColumn);
                expect(grid->objectName() + " Checked", cell, checked.data(Qt::CheckStateRole).toInt() == Qt::Checked);
                cell->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    void selectedAndCurrentItemsRead() {
        QStringList unreadable;
        WalkRun r;
        unreadable << UnreadableItems(r.w());
        const QStringList visited = WalkWindows(
            r.w(), [&](QWidget& window, QWidget&, const WindowWay&) { unreadable << UnreadableItems(window); });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        for (const QString& item : unreadable) qWarning().noquote() << item;
        QVERIFY2(unreadable.isEmpty(), qPrintable(QString("%1 unreadable items, listed above").arg(unreadable.size())));
    }
};

QTEST_MAIN(WindowAccessTest)
#include "window_access_test.moc"
