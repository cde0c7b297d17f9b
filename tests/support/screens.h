#pragma once
// Pictures of windows for a person to look at: when HALVICOR_SCREENS names a
// folder, a window test saves what a window shows there as <name>.png.
#include <QDir>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QWidget>

inline void SaveScreen(QWidget& window, const QString& name) {
    const QString folder = qEnvironmentVariable("HALVICOR_SCREENS");
    if (folder.isEmpty()) return;
    QTest::qWait(1500);  // the charts' animations end
    QDir().mkpath(folder);
    window.grab().save(QDir(folder).filePath(name + ".png"));
}
