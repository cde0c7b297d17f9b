#pragma once
// What keyboard and screen-reader users get of a family of digit buttons:
// Tab goes from one to the next, Space presses the focused one as a click
// does, a click leaves the focus where it was, and the button is told as a
// check box whose checked state is the selected flag (toggled through its
// accessible action too).
#include "platform/ui/widgets.h"

#include <QAccessible>
#include <QApplication>
#include <QtTest>

#include <vector>

// `digits`: the shown buttons of one family in their order on screen.
inline void CheckDigitButtonsReachedAndTold(const std::vector<DigitButton*>& digits) {
    QVERIFY(digits.size() > 2);
    QWidget* window = digits.front()->window();
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window));
    digits.front()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), digits.front());
    for (size_t i = 1; i < digits.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), digits[i]);
    }

    DigitButton* focused = digits.back();
    const bool wasSelected = focused->isSelectedDigit();
    QAccessibleInterface* told = QAccessible::queryAccessibleInterface(focused);
    QCOMPARE(told->role(), QAccessible::CheckBox);
    QCOMPARE(told->text(QAccessible::Name), focused->text());
    QVERIFY(told->state().checkable);
    QVERIFY(told->state().focused);
    QCOMPARE(bool(told->state().checked), wasSelected);
    QTest::keyClick(focused, Qt::Key_Space);
    QCOMPARE(focused->isSelectedDigit(), !wasSelected);
    QCOMPARE(bool(told->state().checked), !wasSelected);

    DigitButton* clicked = digits[1];
    const bool clickedWasSelected = clicked->isSelectedDigit();
    QTest::mouseClick(clicked, Qt::LeftButton);
    QCOMPARE(clicked->isSelectedDigit(), !clickedWasSelected);
    QCOMPARE(QApplication::focusWidget(), focused);

    QVERIFY(told->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    told->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    QCOMPARE(focused->isSelectedDigit(), wasSelected);
    QCOMPARE(bool(told->state().checked), wasSelected);
}
