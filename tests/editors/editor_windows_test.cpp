// The condition editors, offscreen, opened by the Condition cell's "..." for
// the filters row of a kind: what each shows, what its "Ok(&O)" writes into
// the row, the condition list files, the proposal the assistant hands back,
// the number select panel, and the filter page commands.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include "editorrun.h"
#include "editors/ui/baseconditionwindow.h"
#include "editors/ui/conditiontextwindow.h"
#include "editors/ui/countconditionswindow.h"
#include "editors/ui/drawingsfilterswindow.h"
#include "editors/ui/editorwidgets.h"
#include "editors/ui/filterassistantwindow.h"
#include "editors/ui/lockednumberconditionswindow.h"
#include "platform/inifile.h"
#include "platform/ui/launcher.h"
#include "statistics/ui/statisticcommands.h"
#include "statistics/ui/statisticswindow.h"
#include "support/namedchild.h"
#include "support/ticketscontrols.h"
#include "tickets/ui/numberselectwindow.h"

#include <QChart>
#include <QChartView>
#include <QTabWidget>
#include <QToolButton>

namespace {

using Ticks = std::vector<bool>;

// Collects the row texts in row order so that a whole list can be checked in one comparison; an
// empty list gives an empty QStringList, which is how the tests check for "no items" by value.
QStringList Items(const QListWidget* list) {
    QStringList items;
    for (int r = 0; r < list->count(); ++r) items << list->item(r)->text();
    return items;
}

// Gathers the combo box entries by index, so a comparison also checks their order, as in the
// interval boxes that must read "0" to "9" in sequence.
QStringList BoxItems(const QComboBox* box) {
    QStringList items;
    for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
    return items;
}

// Writes each separator as "-" so that a comparison also pins where the groups of a menu break,
// e.g. "Copy", "Past", "-", "0-3", and so on.
QStringList MenuEntries(QMenu* menu) {
    QStringList entries;
    for (const QAction* action : menu->actions()) entries << (action->isSeparator() ? "-" : action->text());
    return entries;
}

// Fires the first action whose text matches exactly and leaves at once, so a later action with the
// same text is never triggered; when no action matches, QFAIL records the failure and ends only
// this helper, not the calling test.
void Choose(QMenu* menu, const QString& entry) {
    for (QAction* action : menu->actions()) {
        // trigger() returns void, so returning it both fires the action and leaves the loop in one
        // statement.
        if (action->text() == entry) return action->trigger();
    }
    QFAIL(qPrintable("no menu entry " + entry));
}

// A double click on a list item, as the user's goes through the error guard.
void DoubleClickRow(QListWidget* list, int row, ItemEditorWindow&) {
    // The row is made current before the signal goes out, so a handler that reads the current row
    // or item sees the same row it is handed.
    list->setCurrentRow(row);
    // Emitting the signal directly skips the mouse, so the test does not depend on where the item
    // is drawn on screen.
    emit list->itemDoubleClicked(list->item(row));
}

// The items of the residue group, in order.
QList<QCheckBox*> ResidueItems(const QWidget& form) {
    // The tests index the result ([0], [2], [4]), so they rely on findChildren returning the check
    // boxes in the order they were added under the group box.
    return form.findChild<QGroupBox*>("residueCheckGroup")->findChildren<QCheckBox*>();
}

// True when a command opened a modal window (which is then closed).
bool OpensAWindow(const std::function<void()>& command) {
    // Set only by the queued check below; it is a local captured by reference, so that check must
    // run before this function returns, which the processEvents call makes sure of.
    bool opened = false;
    // A zero timer runs at the next pass of any event loop: if the command opens a modal window,
    // the window's own loop runs this check while the command is still blocked inside it.
    QTimer::singleShot(0, [&opened] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = true;
            // Closing the modal window ends its loop, so the command can return and the test does
            // not hang.
            modal->close();
        }
    });
    // When the command opens nothing, control comes back here with the timer still pending.
    command();
    // Runs the pending timer in that case; it finds no modal widget, so the result stays false.
    QApplication::processEvents();
    return opened;
}

}  // namespace

// Each private slot is run as one test; a slot ending in "_data" fills the table of rows for the
// slot of the same name, which fetches its columns with QFETCH.
class EditorWindowsTest : public QObject {
    Q_OBJECT

private slots:
    // ------------------------------------------------------------------ base editor

    void baseEditorStoresTheConditionAsTypedWithTheTickedPositions() {
        // The default run has three drawn numbers and one bonus number, which is why every
        // position list below holds four items, "1" to "4".
        EditorRun run;  // three numbers and one bonus number
        run.store(6, "Condition", "10-15");
        // A blank IncludePos is what makes the editor fall back to ticking the three main
        // positions and leaving the bonus unticked, as checked in the handler.
        run.store(6, "IncludePos", "");
        // The handler is queued before openEditor and drives the window while it is open; the
        // checks after openEditor run only once it has closed.
        WhenShown<BaseConditionWindow>([](BaseConditionWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Base Filters: Number Sum"));
            QCOMPARE(form.findChild<QLineEdit*>("filterEdit")->text(), QString("10-15"));
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->itemTexts(), (QStringList{"1", "2", "3", "4"}));
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{true, true, true, false}));
            QVERIFY(form.findChild<CheckList*>("seposCheckList")->isEnabled());
            // The spaces are there on purpose: the row must receive the text exactly as typed,
            // with no trimming.
            form.findChild<QLineEdit*>("filterEdit")->setText(" 1-3 ");
            // Ticks positions 1, 3 and 4, which the row receives as the space-separated text "1 3
            // 4".
            form.findChild<CheckList*>("seposCheckList")->setTicks({true, false, true, true});
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(6);
        QCOMPARE(run.stored(6, "Condition"), std::string(" 1-3 "));
        QCOMPARE(run.stored(6, "IncludePos"), std::string("1 3 4"));
    }

    // Each row pairs a stored IncludePos with the ticks the editor must show: blank falls back to
    // the three main positions, "1-3" is read as a range, a 7 past the four items is dropped while
    // 1 is still ticked, and "1,2" is no number list, so nothing is ticked and one error is shown.
    void baseEditorTicksTheStoredPositions_data() {
        QTest::addColumn<QString>("includePos");
        QTest::addColumn<Ticks>("ticks");
        QTest::addColumn<bool>("error");
        QTest::newRow("blank") << "  " << Ticks{true, true, true, false} << false;
        QTest::newRow("listed") << "2 4" << Ticks{false, true, false, true} << false;
        QTest::newRow("range") << "1-3" << Ticks{true, true, true, false} << false;
        QTest::newRow("beyond the list") << "1 7" << Ticks{true, false, false, false} << false;
        QTest::newRow("no number list") << "1,2" << Ticks{false, false, false, false} << true;
    }
    void baseEditorTicksTheStoredPositions() {
        QFETCH(QString, includePos);
        QFETCH(Ticks, ticks);
        QFETCH(bool, error);
        EditorRun run;
        run.store(1, "IncludePos", includePos.toStdString());
        // ticks is captured by value because the handler runs later, inside openEditor.
        WhenShown<BaseConditionWindow>([ticks](BaseConditionWindow& form) {
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), ticks);
            // Closing instead of accepting keeps the row untouched, so the stored text can be
            // compared with the input below, even the malformed "1,2".
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(1);
        // Only the malformed row may raise an error window; the others must open with no error at
        // all.
        QCOMPARE(ShownTexts("error").size(), error ? 1 : 0);
        QCOMPARE(run.stored(1, "IncludePos"), includePos.toStdString());  // "Closel(&C)" stores nothing
    }

    void enterStoresAndEscapeClosesAsTheCloseBoxDoes() {
        EditorRun run;
        // Captured before the first opening so that the Escape case can prove the row is left as
        // it was.
        const std::string before = run.stored(1, "Condition");
        WhenShown<BaseConditionWindow>([](BaseConditionWindow& form) {
            form.findChild<QLineEdit*>("filterEdit")->setText("4-5");
            // The key goes to the line edit and must reach the window, which closes without
            // storing the new "4-5".
            QTest::keyClick(form.findChild<QLineEdit*>("filterEdit"), Qt::Key_Escape);
            // The window is hidden at once by the key, before control goes back to openEditor.
            QVERIFY(!form.isVisible());
        });
        run.openEditor(1);
        QCOMPARE(run.stored(1, "Condition"), before);  // closed without storing
        WhenShown<BaseConditionWindow>([](BaseConditionWindow& form) {
            form.findChild<QLineEdit*>("filterEdit")->setText("2-3");
            // Return acts as "Ok(&O)": the window closes and the typed "2-3" is written to the
            // row.
            QTest::keyClick(form.findChild<QLineEdit*>("filterEdit"), Qt::Key_Return);
            QVERIFY(!form.isVisible());
        });
        run.openEditor(1);
        QCOMPARE(run.stored(1, "Condition"), std::string("2-3"));
    }

    void digitKindsKeepTheirPositionsAndTheThousandsNeedFourNumbers() {
        EditorRun run;
        // Kinds 42, 43 and 44 have their position list disabled, and "Ok(&O)" still writes "1 2 3"
        // to each row whatever it held before.
        for (const int kind : {42, 43, 44}) {
            WhenShown<BaseConditionWindow>([](BaseConditionWindow& form) {
                QVERIFY(!form.findChild<CheckList*>("seposCheckList")->isEnabled());
                form.findChild<QPushButton*>("BitBtnOk")->click();
            });
            run.openEditor(kind);
            QCOMPARE(run.stored(kind, "IncludePos"), std::string("1 2 3"));
        }
        // On the default three-number run kind 41 opens no window at all.
        QVERIFY(!OpensAWindow([&run] { run.openEditor(41); }));
        // A run built from four-number digit drawings (4 numbers, 0 bonus) is where kind 41 does
        // open its window.
        EditorRun pick4(DigitDrawings(30, 4), 4, 0);
        QVERIFY(OpensAWindow([&pick4] { pick4.openEditor(41); }));
    }

    // For a three-number lottery the menu offers, for each upper end from 3 down to 1, every range
    // from 0 up to one below that end, each group closed by a separator: "0-3", "1-3", "2-3", then
    // "0-2", "1-2", then "0-1".
    void rangeMenuOffersTheCountsOfTheLottery() {
        EditorRun run;
        WhenShown<BaseConditionWindow>([](BaseConditionWindow& form) {
            // The menu is filled explicitly here so that its entries exist before they are read;
            // the test does not open it as a popup.
            form.fillConditionMenu();
            QCOMPARE(MenuEntries(form.findChild<QMenu*>("conditionsPopupMenu")),
                     (QStringList{"Copy", "Past", "-", "0-3", "1-3", "2-3", "-", "0-2", "1-2", "-", "0-1", "-"}));
            Choose(form.findChild<QMenu*>("conditionsPopupMenu"), "1-3");
            QCOMPARE(form.findChild<QLineEdit*>("filterEdit")->text(), QString("1-3"));
            QApplication::clipboard()->setText("5 6");
            // Only the first character is selected, yet the box must read "5 6" after "Past", so
            // the paste replaces the whole text rather than only the selection.
            form.findChild<QLineEdit*>("filterEdit")->setSelection(0, 1);
            Choose(form.findChild<QMenu*>("conditionsPopupMenu"), "Past");
            QCOMPARE(form.findChild<QLineEdit*>("filterEdit")->text(), QString("5 6"));
            form.findChild<QLineEdit*>("filterEdit")->setText("0-1");
            // "Copy" takes the whole text of the box, not a selection, since none is set here.
            Choose(form.findChild<QMenu*>("conditionsPopupMenu"), "Copy");
            QCOMPARE(QApplication::clipboard()->text(), QString("0-1"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(2);
    }

    void baseEditorTakesTheAssistantsProposal() {
        EditorRun run;
        // Kind 43 charts the tens digit (code 102) without positions.
        WhenShown<BaseConditionWindow>([&run](BaseConditionWindow& form) {
            form.findChild<QLineEdit*>("filterEdit")->setText("typed");
            WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& assistant) {
                // The tag is 102, not the row's kind, for the reason stated above.
                QCOMPARE(assistant.filterTag(), 102);
                QVERIFY(!assistant.findChild<CheckList*>("seposCheckList")->isVisible());
                QCOMPARE(assistant.windowTitle(), QString("Ten"));
                // The assistant opens with a proposal already filled in, which the following
                // "OkDefault" hands back to the editor.
                QVERIFY(!assistant.findChild<QLineEdit*>("EditDefaultValue")->text().isEmpty());
                assistant.findChild<QPushButton*>("BitBtnOkDefault")->click();
            });
            form.findChild<QPushButton*>("RzBitBtn1")->click();
            // After the assistant closes the box must hold the proposal the run reports, and must
            // differ from "typed", so the proposal replaced the typed text.
            QCOMPARE(form.findChild<QLineEdit*>("filterEdit")->text(), QString::fromStdString(run.assistantAnswer));
            QVERIFY(form.findChild<QLineEdit*>("filterEdit")->text() != "typed");

            // "Closel(&C)" hands back nothing: the box keeps its text.
            form.findChild<QLineEdit*>("filterEdit")->setText("kept");
            WhenShown<FilterAssistantWindow>(
                [](FilterAssistantWindow& assistant) { assistant.findChild<QPushButton*>("BitBtnCnacel")->click(); });
            form.findChild<QPushButton*>("RzBitBtn1")->click();
            QCOMPARE(form.findChild<QLineEdit*>("filterEdit")->text(), QString("kept"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(43);
        // The editor was closed without "Ok(&O)", so the assistant's proposal never reached the
        // row.
        QCOMPARE(run.stored(43, "Condition"), std::string(""));  // nothing stored before "Ok(&O)"

        // Other kinds pass their kind and the positions as ticked now.
        WhenShown<BaseConditionWindow>([](BaseConditionWindow& form) {
            // Position 1 is unticked before the assistant opens, so the assistant must receive the
            // ticks as they are now, not as stored.
            form.findChild<CheckList*>("seposCheckList")->setTicks({false, true, true, true});
            WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& assistant) {
                QCOMPARE(assistant.filterTag(), 5);
                QCOMPARE(assistant.windowTitle(), QString("Filters Assistant - Prime"));
                QCOMPARE(assistant.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{false, true, true, true}));
                // The ticks {false, true, true, true} come through as the one-based positions 2, 3
                // and 4.
                QCOMPARE(assistant.selectedPositions(), (IntList{2, 3, 4}));
                // The assistant's cancel is a QToolButton, unlike the editor's own buttons, which
                // are QPushButtons.
                assistant.findChild<QToolButton*>("BtnCancel")->click();
            });
            form.findChild<QPushButton*>("RzBitBtn1")->click();
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(5);
    }

    // ------------------------------------------------------------------ first item editor

    void itemEditorLoadsTheMemoAndWritesTheRowExactly() {
        EditorRun run;
        // Memo layout: items are joined by "|", each item is a name, its positions in brackets
        // with a trailing space, and its condition in brackets; the tail "$1OR" holds the box's
        // tick as a digit and the logic text.
        run.store(22, "Condition_Memo", "Odd[1 2 3 4 ][1-2]|$1OR");
        run.store(22, "IncludePos", "");
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Adv Number Count"));
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{"Odd[1 2 3 4 ][1-2]"});
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 1"));
            // The digit 1 in the tail ticks CheckRight, and the text after it selects "OR".
            QVERIFY(form.findChild<QCheckBox*>("CheckRight")->isChecked());
            QCOMPARE(form.findChild<QComboBox*>("ComboRight")->currentText(), QString("OR"));
            QVERIFY(form.findChild<QComboBox*>("ComboRight")->isEnabled());
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{true, true, true, false}));
            QCOMPARE(BoxItems(form.findChild<QComboBox*>("fnameRzComboBox")),
                     (QStringList{"Odd", "Even", "High", "Low", "Prime"}));
            QCOMPARE(form.findChild<QComboBox*>("fnameRzComboBox")->currentIndex(), 0);
            // Kind 22 picks its item by name from fnameRzComboBox, so the number box and the
            // interval box stay hidden.
            QVERIFY(!form.findChild<QLineEdit*>("RzEdit1")->isVisible());
            QVERIFY(!form.findChild<QComboBox*>("Intervalt1ComboBox")->isVisible());

            // Index 4 is "Prime" in the list checked just above.
            form.findChild<QComboBox*>("fnameRzComboBox")->setCurrentIndex(4);
            form.findChild<CheckList*>("seposCheckList")->setAllTicked(true);
            form.findChild<QLineEdit*>("fconditionEdit")->setText("0-1");
            // The item is composed from the name, all four ticked positions and the condition,
            // giving "Prime[1 2 3 4 ][0-1]".
            form.findChild<QPushButton*>("addBitBtn")->click();
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 2"));
            form.findChild<QCheckBox*>("CheckRight")->setChecked(false);
            // Unticking CheckRight disables the logic box; the next line still changes its text
            // from code, and that text is what gets stored.
            QVERIFY(!form.findChild<QComboBox*>("ComboRight")->isEnabled());
            form.findChild<QComboBox*>("ComboRight")->setCurrentText("AND");
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(22);
        // The tail becomes "$0AND": the digit follows the unticked box and the logic text is what
        // the box shows, even though it was set while disabled.
        QCOMPARE(run.stored(22, "Condition_Memo"), std::string("Odd[1 2 3 4 ][1-2]|Prime[1 2 3 4 ][0-1]|$0AND"));
        // An item editor writes six dots into Condition rather than a readable condition.
        QCOMPARE(run.stored(22, "Condition"), std::string("......"));
        // IncludePos is written from the position ticks at the time of "Ok(&O)", here all four.
        QCOMPARE(run.stored(22, "IncludePos"), std::string("1 2 3 4"));
    }

    // The text after the digit is read in several ways: "&&" shows as "AND", "##" as "OR", any
    // other text such as "1-2" is kept as it stands, and an empty memo opens unticked with "AND".
    void storedLogicTextsAndAnEmptyList_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("logic");
        QTest::addColumn<bool>("ticked");
        QTest::newRow("&&") << "$1&&"
                            << "AND" << true;
        QTest::newRow("##") << "$0##"
                            << "OR" << false;
        QTest::newRow("numbers") << "$11-2"
                                 << "1-2" << true;
        QTest::newRow("empty memo") << ""
                                    << "AND" << false;
    }
    void storedLogicTextsAndAnEmptyList() {
        QFETCH(QString, memo);
        QFETCH(QString, logic);
        QFETCH(bool, ticked);
        EditorRun run;
        run.store(23, "Condition_Memo", memo.toStdString());
        WhenShown<CountConditionsWindow>([logic, ticked](CountConditionsWindow& form) {
            QCOMPARE(form.findChild<QComboBox*>("ComboRight")->currentText(), logic);
            QCOMPARE(form.findChild<QCheckBox*>("CheckRight")->isChecked(), ticked);
            // The logic box is enabled at opening even when the digit is 0, although unticking
            // CheckRight later disables it.
            QVERIFY(form.findChild<QComboBox*>("ComboRight")->isEnabled());  // enabled at opening whatever the digit
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 0);
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(23);
        // The stored tail is rebuilt as "$", the digit and the text the box shows, so "$1&&" comes
        // back as "$1AND" and "$11-2" comes back unchanged.
        QCOMPARE(QString::fromStdString(run.stored(23, "Condition_Memo")), QString(ticked ? "$1" : "$0") + logic);
    }

    void subKindsRangeBoxesAndNumberBoxesByKind() {
        EditorRun pick3;
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            // On the three-number run kind 24 offers six sub-kinds, with "Successive" chosen.
            QCOMPARE(form.findChild<QComboBox*>("fnameRzComboBox")->count(), 6);
            QCOMPARE(form.findChild<QComboBox*>("fnameRzComboBox")->currentText(), QString("Successive"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        pick3.openEditor(24);
        EditorRun pick4(DigitDrawings(30, 4), 4, 0);
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            // A four-number run adds a seventh, "Successive 4", at index 6.
            QCOMPARE(form.findChild<QComboBox*>("fnameRzComboBox")->itemText(6), QString("Successive 4"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        pick4.openEditor(24);

        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            // Kind 25 picks a range of numbers from two boxes instead of a name, so the name box
            // is hidden.
            QCOMPARE(BoxItems(form.findChild<QComboBox*>("Intervalt1ComboBox")),
                     (QStringList{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"}));
            QCOMPARE(form.findChild<QComboBox*>("Intervalt1ComboBox")->currentText(), QString("0"));
            // The range defaults to "0" to "4", which is the head "0-4" of the item built below.
            QCOMPARE(form.findChild<QComboBox*>("Intervalt2ComboBox")->currentText(), QString("4"));
            QVERIFY(!form.findChild<QComboBox*>("fnameRzComboBox")->isVisible());
            form.findChild<CheckList*>("seposCheckList")->setTicks({true, true, true, false});
            form.findChild<QLineEdit*>("fconditionEdit")->setText("1-2");
            form.findChild<QPushButton*>("addBitBtn")->click();
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{"0-4[1 2 3 ][1-2]"});
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        pick3.openEditor(25);
        // No tail was stored before, so the memo gets the default "$0AND".
        QCOMPARE(pick3.stored(25, "Condition_Memo"), std::string("0-4[1 2 3 ][1-2]|$0AND"));

        // "Must Contain the Numbers" has no condition box: its items end "[]".
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            QVERIFY(!form.findChild<QLineEdit*>("fconditionEdit")->isVisible());
            QVERIFY(!form.findChild<QPushButton*>("assitBtn")->isVisible());
            QVERIFY(form.findChild<QLineEdit*>("RzEdit1")->isVisible());
            // The outer spaces are trimmed when the item is built: the list shows "1 3 5", and the
            // empty condition becomes "[]".
            form.findChild<QLineEdit*>("RzEdit1")->setText(" 1 3 5 ");
            form.findChild<CheckList*>("seposCheckList")->setAllTicked(true);
            form.findChild<QPushButton*>("addBitBtn")->click();
            form.findChild<QListWidget*>("conListBox")->setCurrentRow(0);
            // Replacing row 0 with the same boxes leaves one item, not two.
            form.findChild<QPushButton*>("repBitBtn")->click();
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{"1 3 5[1 2 3 4 ][]"});
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        pick3.openEditor(27);
        // Closed with "Closel(&C)", so the row keeps its empty memo.
        QCOMPARE(pick3.stored(27, "Condition_Memo"), std::string(""));  // "Closel(&C)" stores nothing
    }

    void addAndReplaceRefuseAnEmptyCondition() {
        EditorRun run;
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            // With an empty condition box "Add" only shows the message and adds nothing.
            form.findChild<QPushButton*>("addBitBtn")->click();
            QCOMPARE(ShownTexts("message"), QStringList{"[Condition] can't empty!"});
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 0);
            // Nothing selected: "Replace >=" does nothing, not even the message.
            form.findChild<QPushButton*>("repBitBtn")->click();
            // Still one message: with no row selected "Replace >=" returns before it checks the
            // condition.
            QCOMPARE(ShownTexts("message").size(), 1);
            form.findChild<QLineEdit*>("fconditionEdit")->setText("5-9");
            form.findChild<QPushButton*>("addBitBtn")->click();
            // Two identical items are accepted; "Add" does not refuse duplicates.
            form.findChild<QPushButton*>("addBitBtn")->click();
            form.findChild<QListWidget*>("conListBox")->setCurrentRow(1);
            form.findChild<QLineEdit*>("fconditionEdit")->clear();
            // Now a row is selected and the condition is empty, so the message is shown a second
            // time.
            form.findChild<QPushButton*>("repBitBtn")->click();
            QCOMPARE(ShownTexts("message").size(), 2);
            // Deleting the last item leaves nothing selected.
            form.findChild<QPushButton*>("delBitBtn")->click();
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 1);
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->selectedItems().size(), 0);
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 1"));
            form.findChild<QPushButton*>("delallBitBtn")->click();
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 0"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(23);
    }

    void doubleClickLoadsAnItemBack() {
        EditorRun run;
        // Raised before the editor opens; with it the double click below finds "10" and "15" in
        // the interval boxes.
        run.lottery.fromNumber = 20;
        // The three items cover a full item, one with two positions, and "abc", which has no
        // bracket at all.
        run.store(25, "Condition_Memo", "10-15[1 ][2]|0-4[1 2 ][1-2]|abc|$0AND");
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            // "10-15[1 ][2]" fills the from box with 10, the to box with 15, ticks position 1 only
            // and sets the condition to 2.
            DoubleClickRow(form.findChild<QListWidget*>("conListBox"), 0, form);
            QCOMPARE(form.findChild<QComboBox*>("Intervalt1ComboBox")->currentText(), QString("10"));
            QCOMPARE(form.findChild<QComboBox*>("Intervalt2ComboBox")->currentText(), QString("15"));
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{true, false, false, false}));
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit")->text(), QString("2"));
            DoubleClickRow(form.findChild<QListWidget*>("conListBox"), 2,
                           form);  // no bracket: the boxes empty, no position ticked
            // With no bracket the interval boxes lose their choice (index -1), the condition box
            // empties and every position is unticked.
            QCOMPARE(form.findChild<QComboBox*>("Intervalt1ComboBox")->currentIndex(), -1);
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit")->text(), QString());
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->tickedTexts(), QStringList{});
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(25);

        // The second item names a sub-kind that is not in kind 22's list, and the third item holds
        // "x" where positions should be.
        run.store(22, "Condition_Memo", "Odd[1 3 ][0-1]|The Unit Number Sum[1 2 ][5]|Even[x][1]|$0AND");
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            DoubleClickRow(form.findChild<QListWidget*>("conListBox"), 1, form);
            // A name not in the list leaves the name box with no choice rather than keeping the
            // old one.
            QCOMPARE(form.findChild<QComboBox*>("fnameRzComboBox")->currentIndex(), -1);
            DoubleClickRow(form.findChild<QListWidget*>("conListBox"), 0, form);
            QCOMPARE(form.findChild<QComboBox*>("fnameRzComboBox")->currentText(), QString("Odd"));
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{true, false, true, false}));
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit")->text(), QString("0-1"));
            // Positions that are no number list: the head is taken, the rest stays.
            DoubleClickRow(form.findChild<QListWidget*>("conListBox"), 2, form);
            QCOMPARE(form.findChild<QComboBox*>("fnameRzComboBox")->currentText(), QString("Even"));
            // The positions "x" fail, so the condition box still shows "0-1" from the first item;
            // that failure is the one error counted after the editor closes.
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit")->text(), QString("0-1"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(22);
        QCOMPARE(ShownTexts("error").size(), 1);
    }

    void numberSelectPanelWritesIntoTheNumberBox() {
        EditorRun run;
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            // The trailing space seen in the panel and in the box after "Ok" comes from the panel,
            // since "3 7" is typed without one.
            form.findChild<QLineEdit*>("RzEdit1")->setText("3 7");
            WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
                QCOMPARE(ChosenNumbersEdit(panel)->text(), QString("3 7 "));
                // Adding 5 gives "3 5 7 ", in ascending order rather than in the order of clicks.
                NumberButton(panel, 5)->click();
                OkButton(panel)->click();
            });
            form.findChild<QPushButton*>("senumberRzBitBtn")->click();
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("3 5 7 "));
            WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
                NumberButton(panel, 1)->click();
                // Clicking 1 and then cancelling leaves the box as it was.
                CancelButton(panel)->click();
            });
            form.findChild<QPushButton*>("senumberRzBitBtn")->click();
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("3 5 7 "));
            form.findChild<QLineEdit*>("fconditionEdit")->setText("1");
            form.findChild<QPushButton*>("addBitBtn")->click();
            // The trailing space is dropped inside the item, and with positions never changed the
            // three main positions are used.
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{"3 5 7[1 2 3 ][1]"});
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(26);
    }

    void assistantChartsTheItemBeingComposed() {
        EditorRun run;
        WhenShown<CountConditionsWindow>([&run](CountConditionsWindow& form) {
            WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& assistant) {
                // The tag is the row's kind, and the chart title shows the range from the interval
                // boxes and the ticked positions, e.g. "(0-4) (Position: 1,2,3)".
                QCOMPARE(assistant.filterTag(), 25);
                QCOMPARE(assistant.windowTitle(), QString("Filters Assistant - Range Filter"));
                QCOMPARE(assistant.findChild<CheckList*>("seposCheckList")->itemTexts(),
                         (QStringList{"1", "2", "3", "4"}));
                QCOMPARE(assistant.findChild<PagedStatChart*>("Chart")->chart()->title(),
                         QString("Range Filter (0-4) (Position: 1,2,3)"));
                assistant.findChild<QPushButton*>("BitBtnOkDefault")->click();
            });
            form.findChild<QPushButton*>("assitBtn")->click();
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit")->text(), QString::fromStdString(run.assistantAnswer));
            QVERIFY(!form.findChild<QLineEdit*>("fconditionEdit")->text().isEmpty());

            // A range with an empty end is no number list: the error box, and the old proposal stays.
            form.findChild<QComboBox*>("Intervalt2ComboBox")->setCurrentText("");
            run.assistantAnswer = "kept";
            WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& assistant) {
                QCOMPARE(assistant.findChild<QLineEdit*>("EditDefaultValue")->text(), QString());
                assistant.findChild<QToolButton*>("BtnCancel")->click();
            });
            form.findChild<QPushButton*>("assitBtn")->click();
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit")->text(), QString("kept"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(25);
        QCOMPARE(ShownTexts("error").size(), 1);
    }

    void conditionListFilesRoundTrip() {
        EditorRun run;
        QTemporaryDir dir;
        // The name has no extension on purpose: saving must add ".Ffl".
        const QString path = dir.filePath("rules");
        run.store(22, "Condition_Memo", "Odd[1 2 3 ][1-2]|Prime[1 2 3 ][0-1]|$1AND");
        run.store(22, "IncludePos", "1 3");
        WhenShown<CountConditionsWindow>([path](CountConditionsWindow& form) {
            // Supplies the path the next file dialog hands back, so the save button needs no user.
            Dialogs::ScriptPath(path);
            form.findChild<QPushButton*>("saveBitBtn")->click();
            // The file holds IncludePos ("1 3"), then the tail without "$" ("1AND"), then one item
            // per line, each ended by CR LF.
            QCOMPARE(ReadWholeFile((path + ".Ffl").toStdString()),
                     std::string("1 3\r\n1AND\r\nOdd[1 2 3 ][1-2]\r\nPrime[1 2 3 ][0-1]\r\n"));
            form.findChild<QPushButton*>("delallBitBtn")->click();
            // The ticks, box and logic are changed before loading so that the checks below prove
            // the load restores them from the file.
            form.findChild<CheckList*>("seposCheckList")->setAllTicked(true);
            form.findChild<QCheckBox*>("CheckRight")->setChecked(false);
            form.findChild<QComboBox*>("ComboRight")->setCurrentText("OR");
            Dialogs::ScriptPath(path + ".Ffl");
            form.findChild<QPushButton*>("loadBitBtn")->click();
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")),
                     (QStringList{"Odd[1 2 3 ][1-2]", "Prime[1 2 3 ][0-1]"}));
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 2"));
            // Position ticks come from the first line, "1 3", not from the items.
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{true, false, true, false}));
            QVERIFY(form.findChild<QCheckBox*>("CheckRight")->isChecked());
            QVERIFY(form.findChild<QComboBox*>("ComboRight")->isEnabled());
            QCOMPARE(form.findChild<QComboBox*>("ComboRight")->currentText(), QString("AND"));
            // A name with another letter case gets ".Ffl" as well.
            Dialogs::ScriptPath(path + ".ffl");
            form.findChild<QPushButton*>("saveBitBtn")->click();
            QVERIFY(FileExists((path + ".ffl.Ffl").toStdString()));
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(22);
        // The load restored the same items and tail, so "Ok(&O)" writes the memo that was stored
        // before.
        QCOMPARE(run.stored(22, "Condition_Memo"), std::string("Odd[1 2 3 ][1-2]|Prime[1 2 3 ][0-1]|$1AND"));
    }

    // Each file fails somewhere after its first line is used: the position ticks are applied
    // before the failure and stay, while the list keeps its old item and one error is shown.
    void loadingABadConditionListStopsWithAnError_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<Ticks>("ticks");
        QTest::newRow("one line") << "2\r\n" << Ticks{false, true, false, false};
        QTest::newRow("no logic digit") << "3\r\nAND\r\nOdd[1 ][1]\r\n" << Ticks{false, false, true, false};
        // Position 9 is past the four items; 1 is ticked but 2 is not, so reading stops at the 9.
        QTest::newRow("position beyond the list") << "1 9 2\r\n1AND\r\n" << Ticks{true, false, false, false};
        // An empty file changes nothing, not even the ticks.
        QTest::newRow("empty file") << "" << Ticks{true, true, true, false};
    }
    void loadingABadConditionListStopsWithAnError() {
        QFETCH(QString, content);
        QFETCH(Ticks, ticks);
        EditorRun run;
        run.folder.writeFile("bad.Ffl", content.toStdString());
        run.store(23, "Condition_Memo", "Number Sum[1 ][9]|$0AND");
        WhenShown<CountConditionsWindow>([&run, ticks](CountConditionsWindow& form) {
            Dialogs::ScriptPath(QString::fromStdString(run.folder.path() + "bad.Ffl"));
            form.findChild<QPushButton*>("loadBitBtn")->click();
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), ticks);
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")),
                     QStringList{"Number Sum[1 ][9]"});  // the list stays
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(23);
        QCOMPARE(ShownTexts("error").size(), 1);
    }

    void listEditedAsText() {
        EditorRun run;
        // Two items whose tail is "$0AND", edited as plain text in the window below.
        run.store(26, "Condition_Memo", "1 2[1 ][1]|3[2 ][0]|$0AND");
        WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
            WhenShown<ConditionTextWindow>([](ConditionTextWindow& editor) {
                QCOMPARE(editor.windowTitle(), QString("Text Editer"));
                // The editor shows the items one per line, without the tail.
                QCOMPARE(editor.findChild<QPlainTextEdit*>("textMemo")->toPlainText(), QString("1 2[1 ][1]\n3[2 ][0]"));
                // The text holds an empty line and ends with a newline: the empty line becomes an
                // empty item and the final newline adds none, giving three items.
                editor.findChild<QPlainTextEdit*>("textMemo")->setPlainText("1 2[1 ][1]\n\nanything\n");
                editor.findChild<QPushButton*>("BitBtnOk")->click();
            });
            form.findChild<QPushButton*>("editBitBtn")->click();
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), (QStringList{"1 2[1 ][1]", "", "anything"}));
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 3"));
            // Closed without Ok: the list stays.
            WhenShown<ConditionTextWindow>([](ConditionTextWindow& editor) {
                editor.findChild<QPlainTextEdit*>("textMemo")->clear();
                // Closing the editor any way other than its Ok keeps the list as it was, even
                // though the text was cleared.
                editor.close();
            });
            form.findChild<QPushButton*>("editBitBtn")->click();
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 3);
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(26);
        // The empty item is written as nothing between two bars, giving "||".
        QCOMPARE(run.stored(26, "Condition_Memo"), std::string("1 2[1 ][1]||anything|$0AND"));
    }

    // A memo whose tail lost its logic digit opens its editor with its items,
    // the box unticked, so that the row can be mended: "Ok(&O)" writes the
    // digit again.
    void memoWithoutItsLogicDigitOpensItsEditor_data() {
        // Each row's memo lacks its digit in a different way: "$AND", a bare trailing "|", "$"
        // alone, or "$OR"; kinds 22 and 25 open "adv1Form" and kinds 28, 29 and 37 open
        // "adv2Form".
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("memo");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("logic");
        QTest::newRow("22 $AND") << 22 << "Odd[1 2 3 4 ][1-2]|$AND"
                                 << "adv1Form"
                                 << "AND";
        QTest::newRow("22 bar") << 22 << "Odd[1 2 3 4 ][1-2]|"
                                << "adv1Form"
                                << "AND";
        QTest::newRow("25 $") << 25 << "0-4[1 2 ][1-2]|$"
                              << "adv1Form"
                              << "AND";
        QTest::newRow("29 $OR") << 29 << "0 3 6 9[1 2 ][1-2]|$OR"
                                << "adv2Form"
                                << "OR";
        QTest::newRow("28 bar") << 28 << "03[1 5 7][1 2 ][1-2]|"
                                << "adv2Form"
                                << "AND";
        QTest::newRow("37 $") << 37 << "7[1 ][0-1]|$"
                              << "adv2Form"
                              << "AND";
    }
    void memoWithoutItsLogicDigitOpensItsEditor() {
        QFETCH(int, kind);
        QFETCH(QString, memo);
        QFETCH(QString, editor);
        QFETCH(QString, logic);
        EditorRun run;
        run.store(kind, "Condition_Memo", memo.toStdString());
        // The single item is everything before the first "|", inner brackets included, e.g. "03[1
        // 5 7][1 2 ][1-2]".
        const QString item = memo.left(memo.indexOf('|'));
        bool shown = false;
        // ItemEditorWindow is used here so that one handler serves both editor forms; objectName
        // then tells which one opened.
        WhenShown<ItemEditorWindow>([&](ItemEditorWindow& form) {
            shown = true;
            QCOMPARE(form.objectName(), editor);
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{item});
            // With no digit the box opens unticked, and the logic text is what follows "$", or
            // "AND" when nothing does.
            QVERIFY(!form.findChild<QCheckBox*>("CheckRight")->isChecked());
            QCOMPARE(form.findChild<QComboBox*>("ComboRight")->currentText(), logic);
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(kind);
        QVERIFY(shown);
        // The repair must open quietly: no error window at all.
        QCOMPARE(ShownTexts("error"), QStringList());
        // "Ok(&O)" writes the item with a full tail, digit 0 and the logic shown.
        QCOMPARE(QString::fromStdString(run.stored(kind, "Condition_Memo")), item + "|$0" + logic);
    }

    void drawingsMemoWithBadPositionsOpensNoEditor() {
        EditorRun run;
        // The part after the last "|" should be positions; "x y" is not, so the editor never opens
        // and one error is shown.
        run.store(38, "Condition_Memo", "1 2 3|x y");
        QVERIFY(!OpensAWindow([&run] { run.openEditor(38); }));
        QCOMPARE(ShownTexts("error").size(), 1);
    }

    void videoTutorialOpensOnlyWebLinks() {
        EditorRun run;
        QStringList opened;
        // The hook records what would be opened and reports success, so no browser or file viewer
        // starts during the test.
        Launcher::SetHookForTesting([&opened](const QString& what, const QStringList&) {
            opened << what;
            return true;
        });
        // Four values are tried: a web link, a local file link, an empty text and a mail link.
        for (const std::string link : {"https://example.org/video", "file:///etc/passwd", "", "mailto:a@b.c"}) {
            // The link is read from Current_Set.ini in the lottery folder each time the button is
            // clicked, so it is rewritten before every opening.
            IniFile(run.lottery.folder + "Current_Set.ini").writeString("LotteryParam", "WatchVideoTutorialurl", link);
            WhenShown<CountConditionsWindow>([](CountConditionsWindow& form) {
                form.findChild<QPushButton*>("RzBitBtn2")->click();
                form.findChild<QPushButton*>("BitBtnCnacel")->click();
            });
            run.openEditor(26);
        }
        // Resets the hook so that later tests launch normally.
        Launcher::SetHookForTesting(nullptr);
        // Only the web link reached the launcher; the other three values were refused before it.
        QCOMPARE(opened, QStringList{"https://example.org/video"});
    }

    // ------------------------------------------------------------------ second item editor

    void dividedKindsBuildTheirNumbersFromTheTickedRemainders() {
        EditorRun run;
        WhenShown<LockedNumberConditionsWindow>([](LockedNumberConditionsWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Divided by 3"));
            QVERIFY(form.findChild<QGroupBox*>("residueCheckGroup")->isVisible());
            QCOMPARE(form.findChild<QGroupBox*>("residueCheckGroup")->title(), QString("Select Divided by 3: "));
            // Three remainders for "Divided by 3"; the number panel button is hidden, since the
            // numbers come from these ticks.
            QCOMPARE(ResidueItems(form).size(), qsizetype{3});
            QVERIFY(!form.findChild<QPushButton*>("senumberRzBitBtn")->isVisible());
            QVERIFY(form.findChild<QPushButton*>("assitBtn")->isVisible());
            // Ticking remainders 0 and 2 over the numbers 0 to 9 gives 0, 3, 6, 9 and 2, 5, 8,
            // shown sorted as "0 2 3 5 6 8 9".
            ResidueItems(form)[0]->click();
            ResidueItems(form)[2]->click();
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("0 2 3 5 6 8 9"));
            ResidueItems(form)[0]->click();
            ResidueItems(form)[2]->click();
            // Unticking both again empties the number box.
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString());
            form.findChild<QLineEdit*>("fconditionEdit")->setText("1-2");
            form.findChild<QPushButton*>("addBitBtn")->click();
            // The number box is empty, so "Add" refuses with the number message, not the condition
            // one.
            QCOMPARE(ShownTexts("message"), QStringList{"[Number] can't empty!"});
            ResidueItems(form)[0]->click();
            form.findChild<CheckList*>("seposCheckList")->setTicks({true, true, true, false});
            form.findChild<QPushButton*>("addBitBtn")->click();
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{"0 3 6 9[1 2 3 ][1-2]"});
            // "Replace >=" takes an empty number box.
            form.findChild<QLineEdit*>("RzEdit1")->clear();
            form.findChild<QListWidget*>("conListBox")->setCurrentRow(0);
            form.findChild<QPushButton*>("repBitBtn")->click();
            // Unlike "Add", "Replace >=" takes an empty number box and leaves only the brackets.
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{"[1 2 3 ][1-2]"});
            form.findChild<QLineEdit*>("RzEdit1")->setText("0 3 6 9");
            // Row 0 is still selected, so this puts "0 3 6 9" back into the item.
            form.findChild<QPushButton*>("repBitBtn")->click();
            // A double click fills the boxes, the remainder ticks stay.
            form.findChild<QLineEdit*>("RzEdit1")->clear();
            form.findChild<QLineEdit*>("fconditionEdit")->clear();
            DoubleClickRow(form.findChild<QListWidget*>("conListBox"), 0, form);
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("0 3 6 9"));
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit")->text(), QString("1-2"));
            // The double click fills the number and condition boxes from the item but does not
            // recompute the remainder ticks; remainder 0 stays ticked only because it was ticked
            // before.
            QVERIFY(ResidueItems(form)[0]->isChecked());
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(29);
        QCOMPARE(run.stored(29, "Condition_Memo"), std::string("0 3 6 9[1 2 3 ][1-2]|$0AND"));
        // IncludePos follows the three positions ticked for the item.
        QCOMPARE(run.stored(29, "IncludePos"), std::string("1 2 3"));
    }

    void multipleFilterTicksItsClasses() {
        EditorRun run;
        WhenShown<LockedNumberConditionsWindow>([](LockedNumberConditionsWindow& form) {
            QCOMPARE(form.findChild<QGroupBox*>("residueCheckGroup")->title(), QString("Select multiple: "));
            QStringList items;
            for (const QCheckBox* box : ResidueItems(form)) items << box->text();
            // Five classes, listed from 7 down to 1.
            QCOMPARE(items, (QStringList{"7", "5", "3", "2", "1"}));
            ResidueItems(form)[0]->click();
            ResidueItems(form)[4]->click();
            // Ticking 7 and 1 fills the number box with "0 1 7".
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("0 1 7"));
            WhenShown<FilterAssistantWindow>([](FilterAssistantWindow& assistant) {
                QCOMPARE(assistant.findChild<PagedStatChart*>("Chart")->chart()->title(),
                         QString("Multiple Filter (7,1) (Position: 1,2,3)"));
                assistant.findChild<QToolButton*>("BtnCancel")->click();
            });
            form.findChild<QPushButton*>("assitBtn")->click();
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(37);
    }

    void lockedNumbersItemsAndTheirPanel() {
        EditorRun run;
        WhenShown<LockedNumberConditionsWindow>([](LockedNumberConditionsWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Locked Numbers"));
            QVERIFY(!form.findChild<QGroupBox*>("residueCheckGroup")->isVisible());
            QVERIFY(!form.findChild<QPushButton*>("assitBtn")->isVisible());
            QVERIFY(form.findChild<QComboBox*>("lockedComboBox")->isVisible());
            // The locked numbers are written with two digits, "01" to "09".
            QCOMPARE(BoxItems(form.findChild<QComboBox*>("lockedComboBox")),
                     (QStringList{"01", "02", "03", "04", "05", "06", "07", "08", "09"}));
            QCOMPARE(form.findChild<QComboBox*>("lockedComboBox")->currentText(), QString("01"));
            form.findChild<QComboBox*>("lockedComboBox")->setCurrentIndex(2);
            // The panel does not offer the locked number itself.
            WhenShown<NumberSelectWindow>([](NumberSelectWindow& panel) {
                // With "03" locked, button 3 is disabled while the others, such as 2, stay
                // enabled.
                QVERIFY(!NumberButton(panel, 3)->isEnabled());
                QVERIFY(NumberButton(panel, 2)->isEnabled());
                for (const int n : {1, 5, 7}) NumberButton(panel, n)->click();
                OkButton(panel)->click();
            });
            form.findChild<QPushButton*>("senumberRzBitBtn")->click();
            form.findChild<CheckList*>("seposCheckList")->setTicks({true, true, true, false});
            form.findChild<QLineEdit*>("fconditionEdit")->setText("1-2");
            form.findChild<QPushButton*>("addBitBtn")->click();
            // A locked-number item holds the locked number, the numbers with their trailing space,
            // the positions and the condition.
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), QStringList{"03[1 5 7 ][1 2 3 ][1-2]"});
            // The item is rewritten by hand with a locked number, 15, that the box does not offer.
            form.findChild<QListWidget*>("conListBox")->item(0)->setText("15[1 5 7][1 2 3 ][1-2]");
            DoubleClickRow(form.findChild<QListWidget*>("conListBox"), 0, form);
            // The box cannot show 15, so it loses its choice, while the number box is still filled
            // with "1 5 7", now without a trailing space.
            QCOMPARE(form.findChild<QComboBox*>("lockedComboBox")->currentIndex(), -1);
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("1 5 7"));
            form.findChild<CheckList*>("seposCheckList")->setAllTicked(false);
            form.findChild<QComboBox*>("lockedComboBox")->setCurrentIndex(2);
            form.findChild<QPushButton*>("addBitBtn")->click();
            // With no position ticked the positions part is "[]", and the numbers keep the form
            // the double click left, "1 5 7".
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->item(1)->text(), QString("03[1 5 7][][1-2]"));
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(28);
        // Both items are stored as listed, joined by "|" and followed by "$0AND".
        QCOMPARE(run.stored(28, "Condition_Memo"), std::string("15[1 5 7][1 2 3 ][1-2]|03[1 5 7][][1-2]|$0AND"));
    }

    void statisticOpensTheKindsPage() {
        // Sixty digit drawings give the statistics window enough history to open its pages.
        EditorRun run(DigitDrawings(60));
        WhenShown<LockedNumberConditionsWindow>([](LockedNumberConditionsWindow& form) {
            form.findChild<QPushButton*>("StatisticBitBtn")->click();
            QVERIFY(OpenedStatisticsWindow());
            // Kind 33's "Statistic" opens page 11 with the divisor box set to 7.
            QCOMPARE(Named<QTabWidget>(*OpenedStatisticsWindow(), "RzPageControl")->currentIndex(), 11);
            QCOMPARE(Named<QComboBox>(*OpenedStatisticsWindow(), "divRzComboBox")->currentText(), QString("7"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(33);
        // The statistics window is still open after the editor closes, so it is closed here before
        // the next part.
        QVERIFY(OpenedStatisticsWindow());  // the window stays after the editor
        CloseStatistics();

        // The locked numbers' "Statistic" shows the page "Same The Time Appear
        // Count Analyze", whose tab is hidden.
        WhenShown<LockedNumberConditionsWindow>([](LockedNumberConditionsWindow& form) {
            form.findChild<QPushButton*>("StatisticBitBtn")->click();
            const QTabWidget& pages = *Named<QTabWidget>(*OpenedStatisticsWindow(), "RzPageControl");
            QCOMPARE(pages.currentIndex(), 13);
            // Page 13 is current and shown although its tab is hidden.
            QVERIFY(!pages.isTabVisible(13));
            QVERIFY(pages.currentWidget()->isVisible());
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(28);
        CloseStatistics();

        // The hot and cold numbers' "Statistic" shows the "Hot-Cold" page.
        WhenShown<DrawingsFiltersWindow>([](DrawingsFiltersWindow& form) {
            form.findChild<QPushButton*>("StatisticBitBtn")->click();
            // The hot and cold numbers editor opens page 3.
            QCOMPARE(Named<QTabWidget>(*OpenedStatisticsWindow(), "RzPageControl")->currentIndex(), 3);
            QVERIFY(Named<QTabWidget>(*OpenedStatisticsWindow(), "RzPageControl")->currentWidget()->isVisible());
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(39);
        CloseStatistics();
    }

    // ------------------------------------------------------------------ drawings filters editor

    void deleteHistoryDrawingsListsTheStoredRangeAndWritesItsMemo() {
        // With 100 drawings the range defaults to the last twenty, indexes 80 to 99, whose labels
        // are "d81" to "d100".
        EditorRun run(DigitDrawings(100));
        const std::string settings = run.lottery.folder + "Delete History Drawings.ini";
        // The stored memo is not what gets listed; the chosen range replaces it.
        run.store(38, "Condition_Memo", "9 9 9|1 2 3");
        WhenShown<DrawingsFiltersWindow>([](DrawingsFiltersWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Delete History Drawings"));
            QVERIFY(form.findChild<QLabel*>("Label5")->isVisible());
            QVERIFY(!form.findChild<QLineEdit*>("RzEdit1")->isVisible());
            QCOMPARE(form.findChild<QComboBox*>("fromComboBox")->currentText(), QString("d81"));
            QCOMPARE(form.findChild<QComboBox*>("toComboBox")->currentText(), QString("d100"));
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(),
                     20);  // the stored drawings give way to the range
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 20"));
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{true, true, true, false}));
            // Index 97 is label "d98", so the range now covers indexes 97, 98 and 99.
            form.findChild<QComboBox*>("fromComboBox")->setCurrentIndex(97);
            // Listing has to be asked for after the from box changes; the list then holds those
            // three drawings.
            form.listChosenRange();
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 3);
            form.findChild<QListWidget*>("conListBox")->setCurrentRow(2);
            // Row 2 is drawing 100; deleting it leaves drawings 98 and 99, the ones the memo must
            // hold.
            form.findChild<QPushButton*>("delBitBtn")->click();
            // The positions at "Ok(&O)" time, 1 and 3, become the memo's last part, "1 3".
            form.findChild<CheckList*>("seposCheckList")->setTicks({true, false, true, false});
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(38);
        const auto lines = DigitDrawings(100);
        // Drawing lines are "label numbers"; this strips the label up to the first space, using
        // the one-based drawing number.
        const auto numbers = [&lines](int i) {
            return lines[static_cast<size_t>(i - 1)].substr(lines[static_cast<size_t>(i - 1)].find(' ') + 1);
        };
        QCOMPARE(run.stored(38, "Condition_Memo"), numbers(98) + "|" + numbers(99) + "|1 3");
        QCOMPARE(run.stored(38, "Condition"), std::string("......"));
        // This editor leaves IncludePos alone, so the row keeps its empty text.
        QCOMPARE(run.stored(38, "IncludePos"), std::string(""));  // not written by this editor
        const IniFile ini(settings);
        // The settings keep the range as indexes (97 to 99) and each position as pos0 to pos3,
        // zero-based: pos1 is position 2, unticked, and pos2 is position 3, ticked.
        QCOMPARE(ini.readInteger("DHD", "fromdate", 0), 97);
        QCOMPARE(ini.readInteger("DHD", "todate", 0), 99);
        QCOMPARE(ini.readBool("DHD", "pos1", true), false);
        QCOMPARE(ini.readBool("DHD", "pos2", false), true);

        // The next opening starts from the stored range and positions.
        WhenShown<DrawingsFiltersWindow>([](DrawingsFiltersWindow& form) {
            QCOMPARE(form.findChild<QComboBox*>("fromComboBox")->currentText(), QString("d98"));
            // Three rows, not the two stored in the memo: the list is rebuilt from the stored
            // range.
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 3);
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{true, false, true, false}));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(38);
    }

    void aShortHistoryLeavesFromEmpty() {
        // Twelve drawings are fewer than twenty, so the default from index is -1, which selects
        // nothing.
        EditorRun run(DigitDrawings(12));
        WhenShown<DrawingsFiltersWindow>([](DrawingsFiltersWindow& form) {
            QCOMPARE(form.findChild<QComboBox*>("fromComboBox")->currentIndex(), -1);
            QCOMPARE(form.findChild<QComboBox*>("toComboBox")->currentText(), QString("d12"));
            // With no from drawing the range is empty, and the list and total are empty.
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 0"));
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(38);
        // With no drawing listed the memo holds only the position part, "1 2 3".
        QCOMPARE(run.stored(38, "Condition_Memo"), std::string("1 2 3"));
    }

    void hotColdFilterRanksTheRangeAndStoresTwoItems() {
        EditorRun run(DigitDrawings(40));
        WhenShown<DrawingsFiltersWindow>([](DrawingsFiltersWindow& form) {
            QCOMPARE(form.windowTitle(), QString("Hot-Cold Filter"));
            QVERIFY(!form.findChild<QLabel*>("Label5")->isVisible());
            QVERIFY(form.findChild<QLineEdit*>("RzEdit1")->isVisible() &&
                    form.findChild<QLineEdit*>("RzEdit2")->isVisible() &&
                    form.findChild<QPushButton*>("StatisticBitBtn")->isVisible());
            // An empty memo: the boxes stay empty until something changes.
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 20);
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString());
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit2")->text(), QString());
            form.findChild<QPushButton*>("BitBtnOk")->click();
            // "Ok(&O)" with empty number boxes shows the message and leaves the window open.
            QCOMPARE(ShownTexts("message"), QStringList{"[Number] can't empty!"});
            QVERIFY(form.isVisible());

            form.findChild<CheckList*>("seposCheckList")
                ->item(0)
                ->setCheckState(Qt::Unchecked);  // the user unticks position 1
            // Each box holds three numbers, as many as the lottery draws.
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text().split(' ').size(), 3);
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit2")->text().split(' ').size(), 3);
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit2")->toolTip(), form.findChild<QLineEdit*>("RzEdit2")->text());
            form.findChild<QLineEdit*>("fconditionEdit")->setText("1-2");
            form.findChild<QPushButton*>("BitBtnOk")->click();
            // The hot condition alone is not enough; the cold condition box must be filled too.
            QCOMPARE(ShownTexts("message").last(), QString("[Condition] can't empty!"));
            form.findChild<QLineEdit*>("fconditionEdit2")->setText("0");
            form.findChild<QPushButton*>("BitBtnOk")->click();
        });
        run.openEditor(39);
        const std::string memo = run.stored(39, "Condition_Memo");
        const HotColdTexts stored = ReadHotColdMemo(memo);
        // The memo is read back into its parts: the hot and cold texts and their conditions.
        QCOMPARE(stored.hotCondition, std::string("1-2"));
        QCOMPARE(stored.coldCondition, std::string("0"));
        QVERIFY(memo.ends_with("|$0AND"));
        // Both items carry the positions left ticked, "2 3 ", and the hot item is followed by its
        // condition and the bar.
        QVERIFY(memo.find("[2 3 ][1-2]|") != std::string::npos);
        // pos0 is position 1, which was unticked, so it is stored as false.
        QCOMPARE(IniFile(run.lottery.folder + "Hot-Cold Filter.ini").readBool("HCF", "pos0", true), false);

        // Reopened: the boxes show what is stored, not a new ranking.
        WhenShown<DrawingsFiltersWindow>([stored](DrawingsFiltersWindow& form) {
            // The reopened editor shows the stored hot numbers instead of ranking the drawings
            // again.
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text().toStdString(), stored.hotNumbers);
            QCOMPARE(form.findChild<QLineEdit*>("fconditionEdit2")->text(), QString("0"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(39);
    }

    void hotColdFilterWithoutDrawingsOrPastTheirEnd() {
        // No drawings at all: both the label boxes and the list stay empty.
        EditorRun noFile(std::vector<std::string>{});
        WhenShown<DrawingsFiltersWindow>([](DrawingsFiltersWindow& form) {
            QCOMPARE(form.findChild<QComboBox*>("fromComboBox")->count(), 0);
            QCOMPARE(form.findChild<QListWidget*>("conListBox")->count(), 0);
            // Ticking every position ranks nothing, so the lowest numbers are hot and the highest
            // cold.
            form.findChild<QPushButton*>("selallBitBtn")->click();
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("01 02 03"));
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit2")->text(), QString("09 08 07"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        noFile.openEditor(39);

        // The bonus position ticked over drawings without a bonus number.
        EditorRun run(DigitDrawings(30));
        WhenShown<DrawingsFiltersWindow>([](DrawingsFiltersWindow& form) {
            form.findChild<CheckList*>("seposCheckList")->setTicks({false, false, false, false});
            // Only the bonus position is ticked, over drawings that have no bonus number, so
            // nothing is counted and the lowest numbers come first.
            form.findChild<CheckList*>("seposCheckList")->item(3)->setCheckState(Qt::Checked);
            QCOMPARE(form.findChild<QLineEdit*>("RzEdit1")->text(), QString("01 02 03"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(39);
        // Counting past the end of a drawing is not an error.
        QVERIFY(ShownTexts("error").isEmpty());
    }

    void drawingsListFilesHaveNoLogicLine() {
        EditorRun run(DigitDrawings(25));
        QTemporaryDir dir;
        const QString path = dir.filePath("drawings.Ffl");
        WhenShown<DrawingsFiltersWindow>([path](DrawingsFiltersWindow& form) {
            Dialogs::ScriptPath(path);
            form.findChild<QPushButton*>("saveBitBtn")->click();
            const std::vector<std::string> lines = ReadLines(path.toStdString());
            // One line of positions followed by the twenty listed drawings; drawings list files
            // have no logic line.
            QCOMPARE(lines.size(), size_t{21});
            QCOMPARE(lines[0], std::string("1 2 3"));
            QCOMPARE(QString::fromStdString(lines[1]), form.findChild<QListWidget*>("conListBox")->item(0)->text());
            // The file is rewritten with its first line "2 4" and two drawings before it is loaded
            // back.
            WriteLinesAtomically(path.toStdString(), {"2 4", "1 1 1", "2 2 2"});
            Dialogs::ScriptPath(path);
            form.findChild<QPushButton*>("loadBitBtn")->click();
            // The first line sets the position ticks, here 2 and 4; the rest become the list.
            QCOMPARE(form.findChild<CheckList*>("seposCheckList")->ticks(), (Ticks{false, true, false, true}));
            QCOMPARE(Items(form.findChild<QListWidget*>("conListBox")), (QStringList{"1 1 1", "2 2 2"}));
            QCOMPARE(form.findChild<QLabel*>("totalLabel")->text(), QString("Total: 2"));
            form.findChild<QPushButton*>("BitBtnCnacel")->click();
        });
        run.openEditor(38);
    }

    // ------------------------------------------------------------------ page commands

    void clearingAPageAsksFirst() {
        EditorRun run;
        run.store(6, "Condition", "1-3");
        run.store(25, "Condition_Memo", "0-4[1 ][1]|$0AND");
        // The next question is answered "no" without a real dialog.
        Dialogs::ScriptAnswer(false);
        // Refused, the command returns false and the row keeps its condition; the question's
        // caption and text are checked next.
        QVERIFY(!ClearFiltersValue(nullptr, run.data, false));
        QCOMPARE(run.stored(6, "Condition"), std::string("1-3"));
        QCOMPARE(Dialogs::ShownSoFar().back().caption, QString("Clear ?"));
        QCOMPARE(Dialogs::ShownSoFar().back().text, QString("Really clear filters value ?"));
        Dialogs::ScriptAnswer(true);
        // With "yes" and the flag false, Condition is emptied and IncludePos set to one space,
        // while item memos are kept.
        QVERIFY(ClearFiltersValue(nullptr, run.data, false));
        QCOMPARE(run.stored(6, "Condition"), std::string());
        QCOMPARE(run.stored(6, "IncludePos"), std::string(" "));
        QCOMPARE(run.stored(25, "Condition_Memo"), std::string("0-4[1 ][1]|$0AND"));
        Dialogs::ScriptAnswer(true);
        // With the flag true the memos are cleared as well.
        QVERIFY(ClearFiltersValue(nullptr, run.data, true));
        QCOMPARE(run.stored(25, "Condition_Memo"), std::string());
    }
};

// Builds the application object the windows need and runs every test slot; the moc file included
// below is required because the test class is declared in this source file.
QTEST_MAIN(EditorWindowsTest)
#include "editor_windows_test.moc"
