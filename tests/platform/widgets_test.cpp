// The dialog base every window shares: Enter and Escape close nothing and press
// no button, even one that has the focus; the closing work runs once per
// opening, however the window closes.
#include "platform/ui/guard.h"
#include "platform/ui/widgets.h"

#include <QtTest>

namespace {

class CountingDialog : public FormDialog {
public:
    using FormDialog::FormDialog;
    int closings = 0;

protected:
    void FormClose() override { ++closings; }
};

}  // namespace

class WidgetsTest : public QObject {
    Q_OBJECT

private slots:
    void enterAndEscapeCloseNothingAndPressNoButton_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Escape") << int(Qt::Key_Escape);
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
    }
    void enterAndEscapeCloseNothingAndPressNoButton() {
        QFETCH(int, key);
        KeylessDialog dialog;
        QPushButton* ok = NamedButton("Ok(&O)", "BitBtnOk", &dialog);
        ok->setDefault(true);
        int presses = 0;
        connect(ok, &QPushButton::clicked, &dialog, [&] { ++presses; });
        dialog.show();
        QVERIFY(!ok->isDefault() && !ok->autoDefault());
        QTest::keyClick(&dialog, Qt::Key(key));
        ok->setFocus();
        QTest::keyClick(ok, Qt::Key(key));
        QVERIFY(dialog.isVisible());
        QCOMPARE(presses, 0);
    }

    void theClosingWorkRunsOncePerOpeningHoweverTheWindowCloses() {
        CountingDialog dialog;
        dialog.close();  // never shown: nothing to close
        QCOMPARE(dialog.closings, 0);
        dialog.show();
        dialog.close();
        dialog.reject();  // already closed
        QCOMPARE(dialog.closings, 1);
        dialog.show();
        dialog.accept();
        QCOMPARE(dialog.closings, 2);
        dialog.show();
        dialog.done(7);
        QCOMPARE(dialog.closings, 3);
        QCOMPARE(dialog.result(), 7);
    }
};

int main(int argc, char** argv) {
    GuardedApplication app(argc, argv);
    WidgetsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "widgets_test.moc"
