// The cells and column titles of a very wide column (a value's skips over a
// long history) show in the viewport exactly as the plain delegate and the
// application's style show them, whether the column starts in view or is
// scrolled, and whether its text fits, is cut short by the column or breaks
// into lines.
#include <QHeaderView>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest>

#include "statistics/ui/widecells.h"

namespace {

// Skips as the frequency table writes them: gaps joined by dashes.
QString SkipsText(int gaps) {
    QStringList parts;
    for (int i = 0; i < gaps; ++i) parts << QString::number((i * 7) % 23 + 1);
    return parts.join('-');
}

struct Look {
    int width;       // of the text's column; 0: as wide as its text
    int scrolledBy;  // pixels
    bool wrap;
};

// The grid as it shows: a row of the text and a short cell, under the titles
// "Skips" and "Next", drawn with the wide cells' delegate and title style or with Qt's own.
QImage Shown(const QString& text, const Look& look, bool wideCells) {
    QStandardItemModel model(2, 2);
    model.setHorizontalHeaderLabels({"Skips", "Next"});
    model.setItem(0, 0, new QStandardItem(text));
    model.setItem(0, 1, new QStandardItem("12"));
    model.setItem(1, 0, new QStandardItem("3-4"));
    QTableView view;
    view.setModel(&model);
    view.setWordWrap(look.wrap);
    view.setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    if (wideCells) {
        view.setItemDelegate(new LongTextDelegate(&view));
        auto* style = new WideTitleStyle;
        style->setParent(view.horizontalHeader());
        view.horizontalHeader()->setStyle(style);
    }
    view.resize(420, 160);
    const QAbstractItemView& items = view;  // its measure of a column is public there
    view.setColumnWidth(0, look.width > 0 ? look.width : items.sizeHintForColumn(0));
    view.show();
    view.horizontalScrollBar()->setValue(look.scrolledBy);
    return view.grab().toImage();
}

}  // namespace

class WideCellsTest : public QObject {
    Q_OBJECT
private slots:
    void showsAsThePlainGridShows_data() {
        QTest::addColumn<int>("gaps");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("scrolledBy");
        QTest::addColumn<bool>("wrap");
        QTest::newRow("whole text, in view from its start") << 3000 << 0 << 0 << true;
        QTest::newRow("whole text, scrolled into its middle") << 3000 << 0 << 5000 << true;
        QTest::newRow("whole text, scrolled to its end") << 3000 << 0 << 1000000 << true;
        QTest::newRow("wider than its text") << 300 << 20000 << 0 << true;
        QTest::newRow("narrower than its text, broken into lines") << 3000 << 70 << 0 << true;
        QTest::newRow("narrower than its text, cut short") << 3000 << 5000 << 0 << false;
        QTest::newRow("short text") << 20 << 0 << 0 << true;
    }
    void showsAsThePlainGridShows() {
        QFETCH(int, gaps);
        QFETCH(int, width);
        QFETCH(int, scrolledBy);
        QFETCH(bool, wrap);
        const QString text = SkipsText(gaps);
        const Look look{width, scrolledBy, wrap};
        QCOMPARE(Shown(text, look, true), Shown(text, look, false));
    }
};

QTEST_MAIN(WideCellsTest)
#include "widecells_test.moc"
