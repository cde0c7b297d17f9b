#pragma once
// What window tests of opening sizes share: the screen's available size,
// sizes in messages, and whether a grid's columns all lie in its view.
#include <QGuiApplication>
#include <QHeaderView>
#include <QScreen>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTableView>
#include <QTest>

// Fails with the list when it is not empty.
#define QVERIFY_NONE(list)                                       \
    do {                                                         \
        const QStringList found = (list);                        \
        QVERIFY2(found.isEmpty(), qPrintable(found.join("; "))); \
    } while (false)

inline QSize AvailableSize() { return QGuiApplication::primaryScreen()->availableGeometry().size(); }

inline QString Describe(const QSize& size) { return QString("%1 x %2").arg(size.width()).arg(size.height()); }

// Every column of the grid lies in its view: no sideways scrolling.
inline bool ColumnsInView(const QTableView& grid) {
    return grid.horizontalHeader()->length() <= grid.viewport()->width();
}
