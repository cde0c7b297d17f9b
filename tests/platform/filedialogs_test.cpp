// The open and save dialogs as a user sees them (Qt's own dialog, offscreen):
// each filter listed once with its masks, and the files of the folder listed
// whatever the case of their names.
#include "platform/ui/dialogs.h"
#include "platform/ui/guard.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <functional>

namespace {

struct Seen {
    QStringList filters;  // as the filter box lists them
    QStringList files;    // as the file list shows them, sorted
};

// Opens a real dialog through the dialog layer, looks at it once it lists
// `folder`, and cancels it.
Seen LookAt(const std::function<QString()>& open, const QString& folder) {
    Seen seen;
    QTimer::singleShot(0, [&seen, folder] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) return;
        dialog->setDirectory(folder);
        auto* box = dialog->findChild<QComboBox*>("fileTypeCombo");
        for (int i = 0; box && i < box->count(); ++i) seen.filters << box->itemText(i);
        auto* list = dialog->findChild<QAbstractItemView*>("listView");
        const auto listed = [&] {
            QStringList names;
            const QModelIndex root = list->rootIndex();
            for (int r = 0; r < list->model()->rowCount(root); ++r)
                names << list->model()->index(r, 0, root).data().toString();
            names.sort();
            return names;
        };
        // The folder is read in the background: wait until its files are in.
        for (int waited = 0; list && waited < 5000 && listed().size() < 3; waited += 20) QTest::qWait(20);
        if (list) seen.files = listed();
        dialog->reject();
    });
    const QString chosen = open();
    if (!chosen.isEmpty()) seen.files << "chosen:" + chosen;
    return seen;
}

}  // namespace

class FileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { Dialogs::StopScripting(); }

    void filtersAreListedOnceAndMatchNamesOfAnyCase_data() {
        QTest::addColumn<bool>("save");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QString>("listed");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("open drawings text") << false << "Text file(*.Txt)|*.Txt"
                                            << "Text file(*.Txt)" << QStringList{"HISTORY.TXT", "a.Txt", "history.txt"};
        QTest::newRow("save filter set") << true << "Filters (*.FLT)|*.FLT"
                                         << "Filters (*.FLT)" << QStringList{"old.flt", "set.FLT", "x.Flt"};
    }
    void filtersAreListedOnceAndMatchNamesOfAnyCase() {
        QFETCH(bool, save);
        QFETCH(QString, filter);
        QFETCH(QString, listed);
        QFETCH(QStringList, files);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        for (const QString& name : files + QStringList{"notes.dat", "a.Txt.bak"}) {
            QFile file(folder.filePath(name));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const Seen seen = LookAt(
            [&] {
                return save ? Dialogs::SaveFileName(nullptr, "Save As", filter)
                            : Dialogs::OpenFileName(nullptr, "Open", filter);
            },
            folder.path());
        QCOMPARE(seen.filters, QStringList{listed});
        QCOMPARE(seen.files, files);
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    FileDialogsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "filedialogs_test.moc"
