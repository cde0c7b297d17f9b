// What a screen reader finds of the windows on the desktop's accessibility
// bus (AT-SPI), read there by a reader of its own (tests/support/busreader.py)
// and not through Qt in the program: every combo box the user only chooses in
// is heard with what it holds and what it is for, a hidden tab is not
// showing, the menus are named as drawn, and the filter grids' "Checked"
// cells are named and tell their state when Space ticks them. Runs on an X
// screen (tests/support/with-openbox.sh) on a session bus of its own with the
// accessibility bus (tests/support/with-accessibility-bus.sh).
#include "windowwalk.h"

#include "editors/ui/filtergrid.h"
#include "editors/ui/filterpanel.h"

#include "support/tabwalk.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>

namespace {

// The path of a control's object on the bus.
QString PathOnBus(QWidget* control) {
    QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(control);
    return "/org/a11y/atspi/accessible/" + QString::number(QAccessible::uniqueId(spoken));
}

// The reader, asked one thing at a time. The program answers the bus from its
// event loop, which runs while the reader works.
class BusReader {
public:
    BusReader() {
        reader_.setProgram(HALVICOR_BUS_READER);
        reader_.setArguments({QString::number(QCoreApplication::applicationPid())});
        reader_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        reader_.start();
    }
    ~BusReader() {
        reader_.closeWriteChannel();
        if (!reader_.waitForFinished(5000)) reader_.kill();
    }

    // Waits until the program is on the bus; false when it never shows there.
    bool waitForProgram() {
        if (!reader_.waitForStarted(10000)) return false;
        return QTest::qWaitFor([this] { return ask("ready").value("ready").toBool(); }, 20000);
    }

    QJsonObject ask(const QString& command) {
        reader_.write(command.toUtf8() + "\n");
        // An event loop that sleeps until the program has a message to answer
        // or the answer is in (a wait that polls would make every call wait).
        QEventLoop waiting;
        QTimer::singleShot(20000, &waiting, &QEventLoop::quit);
        QObject::connect(&reader_, &QProcess::readyReadStandardOutput, &waiting, [&] {
            if (reader_.canReadLine()) waiting.quit();
        });
        QObject::connect(&reader_, &QProcess::finished, &waiting, &QEventLoop::quit);
        if (!reader_.canReadLine()) waiting.exec();
        if (!reader_.canReadLine()) return {{"error", "no answer to " + command}};
        const QJsonObject answer = QJsonDocument::fromJson(reader_.readLine()).object();
        if (answer.contains("error")) qWarning().noquote() << command << "->" << answer.value("error").toString();
        return answer;
    }

    // The events of `kind` ("checked", "value") the bus tells of the object
    // at `path`, waited for a few seconds; empty when none came.
    QList<QJsonObject> eventsOf(const QString& path, const QString& kind) {
        QList<QJsonObject> told;
        QElapsedTimer waited;
        waited.start();
        while (told.isEmpty() && waited.elapsed() < 3000) {
            for (const QJsonValue event : ask("events").value("events").toArray()) {
                const QJsonObject seen = event.toObject();
                if (seen.value("path").toString() == path && seen.value("event").toString() == kind) told << seen;
            }
            if (told.isEmpty()) QTest::qWait(20);
        }
        return told;
    }

private:
    QProcess reader_;
};

// A control the user can get to: nothing between it and its window is hidden,
// but for the pages of a page control, which the user shows by their tabs.
bool Reachable(const QWidget* control, const QWidget& window) {
    for (const QWidget* at = control; at && at != &window; at = at->parentWidget()) {
        if (at->isHidden() && !qobject_cast<const QStackedWidget*>(at->parentWidget())) return false;
    }
    return control->window() == &window;
}

QString Where(const QWidget& window, const QWidget& control) {
    return QString("%1 %2").arg(window.metaObject()->className(), control.objectName());
}

QStringList Items(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
    return items;
}

// What a screen reader speaks for a combo box: the names of the labels it is
// labelled by, else its name; then its description.
QStringList Spoken(const QJsonObject& box) {
    QStringList labels;
    for (const QJsonValue relation : box.value("relations").toArray()) {
        if (relation.toObject().value("type").toString() != "labelled-by") continue;
        for (const QJsonValue target : relation.toObject().value("targets").toArray()) labels << target.toString();
    }
    return {labels.isEmpty() ? box.value("name").toString() : labels.join(' '), box.value("description").toString()};
}

// The combo boxes of a window that the user only chooses in, as the bus has
// them: named by the item they show; heard with that item and with what they
// are for, which no item of theirs holds and no other box in the window says.
QStringList ComboBoxFaults(QWidget& window, BusReader& bus, int& checked) {
    QHash<QString, QJsonObject> onBus;
    const QJsonObject answer = bus.ask("controls " + PathOnBus(&window) + " combo box");
    if (answer.contains("error")) return {Where(window, window) + ": " + answer.value("error").toString()};
    for (const QJsonValue box : answer.value("controls").toArray()) {
        onBus.insert(box.toObject().value("path").toString(), box.toObject());
    }
    QStringList faults;
    QHash<QString, QString> boxOfPurpose;
    for (QComboBox* box : window.findChildren<QComboBox*>()) {
        if (box->isEditable() || !Reachable(box, window)) continue;
        const QString where = Where(window, *box);
        const auto found = onBus.constFind(PathOnBus(box));
        if (found == onBus.constEnd()) {
            faults << where + ": not on the bus";
            continue;
        }
        ++checked;
        const QString shown = box->currentText();
        const QString name = found->value("name").toString();
        const QStringList spoken = Spoken(*found);
        if (name != shown) faults << QString("%1: named \"%2\", shows \"%3\"").arg(where, name, shown);
        if (!shown.isEmpty() && !spoken.contains(shown)) {
            faults << QString("%1: heard as \"%2\", without \"%3\"").arg(where, spoken.join(". "), shown);
        }
        // A screen reader leaves out a description that the name holds
        // (Orca: "Game" beside "Pick 3 Games"), so the purpose is in none of the items.
        const QStringList items = Items(*box) << shown;
        QString purpose;
        for (const QString& part : spoken) {
            const auto holds = [&part](const QString& item) { return item.contains(part, Qt::CaseInsensitive); };
            if (!part.isEmpty() && std::none_of(items.begin(), items.end(), holds)) purpose = part;
        }
        if (purpose.isEmpty()) {
            faults << QString("%1: heard as \"%2\", nothing says what it is for").arg(where, spoken.join(". "));
        } else if (boxOfPurpose.contains(purpose)) {
            faults << QString("%1: heard as \"%2\" as %3 is").arg(where, purpose, boxOfPurpose.value(purpose));
        } else {
            boxOfPurpose.insert(purpose, box->objectName());
        }
    }
    return faults;
}

bool HasState(const QJsonObject& accessible, const QString& state) {
    return accessible.value("states").toArray().contains(QJsonValue(state));
}

// The tabs of a window's tab bars as the bus has them: shown, and showing,
// exactly when the tab bar shows them (a page control hides some).
QStringList TabFaults(QWidget& window, BusReader& bus) {
    const QJsonObject answer = bus.ask("controls " + PathOnBus(&window) + " page tab");
    if (answer.contains("error")) return {Where(window, window) + ": " + answer.value("error").toString()};
    QStringList faults;
    for (QTabBar* tabs : window.findChildren<QTabBar*>()) {
        if (!Reachable(tabs, window)) continue;
        const QString bar = PathOnBus(tabs);
        for (const QJsonValue tab : answer.value("controls").toArray()) {
            const QJsonObject onBus = tab.toObject();
            const int index = onBus.value("index").toInt();
            if (onBus.value("parent").toString() != bar || index >= tabs->count()) continue;
            if (HasState(onBus, "showing") != tabs->isTabVisible(index)) {
                faults << QString("%1 tab \"%2\": %3")
                              .arg(Where(window, *tabs->parentWidget()), tabs->tabText(index),
                                   tabs->isTabVisible(index) ? "not showing" : "showing");
            }
        }
    }
    return faults;
}

// The table column on the bus (the shown columns, left to right) of a grid's
// model column titled `title`.
int TableColumnTitled(const GridView& grid, const QString& title) {
    const std::vector<int> shown = grid.shownColumns();
    for (size_t c = 0; c < shown.size(); ++c) {
        if (grid.model()->headerData(shown[c], Qt::Horizontal).toString() == title) return static_cast<int>(c);
    }
    return -1;
}

}  // namespace

class BusAccessTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(QGuiApplication::platformName() == "xcb",
                 "runs on an X screen: tests/support/with-openbox.sh with tests/support/with-accessibility-bus.sh");
        QVERIFY2(qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
                 "runs on the accessibility bus: tests/support/with-accessibility-bus.sh");
    }

    // In every window: each combo box the user only chooses in is heard with
    // what it holds and what it is for; the tabs a page control hides are not
    // showing.
    void everyWindowsBoxesAndTabsAreHeardAsTheyShow() {
        WalkRun r;
        BusReader bus;
        QVERIFY2(bus.waitForProgram(), "the program never showed on the accessibility bus");
        QStringList faults;
        int checked = 0;
        faults << ComboBoxFaults(r.w(), bus, checked) << TabFaults(r.w(), bus);
        const QStringList visited = WalkWindows(r.w(), [&](QWidget& window, QWidget&, const WindowWay&) {
            faults << ComboBoxFaults(window, bus, checked) << TabFaults(window, bus);
        });
        QCOMPARE(NotVisited(visited, EveryWindowName()), QString());
        for (const QString& fault : faults) qWarning().noquote() << fault;
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QString("%1 boxes or tabs heard wrong, listed above").arg(faults.size())));
        QVERIFY2(checked > 30, qPrintable(QString("only %1 boxes read").arg(checked)));
    }

    // Down or Up on a closed box that the user only chooses in is told as a
    // change of its value: Orca then reads the box again, by its new item.
    void aChoiceByTheArrowsIsToldAsAValueChange() {
        CommandsRun r;
        BusReader bus;
        QVERIFY2(bus.waitForProgram(), "the program never showed on the accessibility bus");
        QComboBox& box = *r.w().findChild<QComboBox*>("sdtRzComboBox");
        QVERIFY(box.count() > 1);
        ActivateWindowOf(box);
        box.setFocus(Qt::TabFocusReason);
        bus.ask("events");
        for (const Qt::Key arrow : {Qt::Key_Down, Qt::Key_Up}) {
            const int before = box.currentIndex();
            QTest::keyClick(&box, arrow);
            QVERIFY(QTest::qWaitFor([&] { return box.currentIndex() != before; }, 3000));
            QVERIFY2(!bus.eventsOf(PathOnBus(&box), "value").isEmpty(), "no value change on the bus");
        }
    }

    // Every item of the menu bar and of its menus is named by its caption as
    // the menu draws it: no mnemonic mark ("&") left, "&&" read as "&".
    void theMenusAreNamedAsTheyAreDrawn() {
        CommandsRun r;
        BusReader bus;
        QVERIFY2(bus.waitForProgram(), "the program never showed on the accessibility bus");
        const std::function<QStringList(const QList<QAction*>&)> drawn = [&](const QList<QAction*>& actions) {
            QStringList captions;
            for (const QAction* action : actions) {
                if (action->isSeparator()) continue;
                captions << QString(action->text()).replace("&&", "\x01").remove('&').replace('\x01', '&');
                if (action->menu()) captions << drawn(action->menu()->actions());
            }
            return captions;
        };
        const QStringList expected = drawn(r.w().menuBar()->actions());
        QVERIFY(expected.contains("Filters(F)") && expected.contains("Tickets(T)") && expected.contains("Hits & Skip"));
        QStringList onBus;
        for (const QJsonValue name : bus.ask("menus " + PathOnBus(&r.w())).value("menus").toArray()) {
            onBus << name.toString();
        }
        QCOMPARE(onBus, expected);
    }

    // A "Checked" cell is named after its filter; Space on it ticks or
    // unticks it, and the bus tells the new state and reads it back.
    void theCheckedCellsAreNamedAfterTheirFiltersAndTellTheirState() {
        CommandsRun r;
        BusReader bus;
        QVERIFY2(bus.waitForProgram(), "the program never showed on the accessibility bus");
        bus.ask("events");
        QStringList faults;
        for (const int page : {0, 1}) {
            FilterPanel& panel = *r.w().Filters;
            panel.filterPages->setCurrentIndex(page);
            FilterGrid& grid = page == 0 ? *panel.baseFiltersGrid : *panel.advancedFiltersGrid;
            const int tableColumn = TableColumnTitled(grid, "Checked");
            QVERIFY(tableColumn >= 0 && grid.model()->rowCount() > 1);
            const int row = 1;
            const QModelIndex checkedCell = grid.model()->index(row, grid.shownColumns()[tableColumn]);
            const QString filterName =
                grid.model()->index(row, TableColumnTitled(grid, "Filter Name")).data().toString();
            const QString cellCommand =
                QString("cell %1 %2 %3 %4").arg(PathOnBus(&r.w()), PathOnBus(&grid)).arg(row).arg(tableColumn);
            ActivateWindowOf(grid);
            grid.setFocus(Qt::TabFocusReason);
            grid.setCurrentIndex(checkedCell);
            for (int press = 0; press < 2; ++press) {
                const QString what = QString("%1 row %2").arg(grid.objectName()).arg(row);
                const QJsonObject before = bus.ask(cellCommand).value("cell").toObject();
                const bool ticked = checkedCell.data(Qt::CheckStateRole).toInt() == Qt::Checked;
                if (before.value("name").toString() != filterName + ", Checked") {
                    faults << what + ": named \"" + before.value("name").toString() + "\"";
                }
                if (HasState(before, "checked") != ticked) faults << what + ": its state on the bus is not its own";
                // With a screen reader on the bus, the program hands it each key first.
                QTest::keyClick(&grid, Qt::Key_Space);
                const auto isTicked = [&] { return checkedCell.data(Qt::CheckStateRole).toInt() == Qt::Checked; };
                (void)QTest::qWaitFor([&] { return isTicked() != ticked; }, 3000);
                const bool nowTicked = isTicked();
                if (nowTicked == ticked) faults << what + ": Space did not tick or untick it";
                const QList<QJsonObject> told = bus.eventsOf(before.value("path").toString(), "checked");
                const bool toldNewState = std::any_of(told.begin(), told.end(), [&](const QJsonObject& event) {
                    return event.value("checked").toInt() == int(nowTicked);
                });
                if (!toldNewState) faults << what + ": the bus was not told its new state";
                const QJsonObject after = bus.ask(cellCommand).value("cell").toObject();
                if (HasState(after, "checked") != nowTicked) faults << what + ": the bus reads its old state";
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }
};

QTEST_MAIN(BusAccessTest)
#include "bus_access_test.moc"
