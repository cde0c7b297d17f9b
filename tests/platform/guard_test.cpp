// The error guard and the dialog layer: errors on worker threads reach the GUI
// thread, every error box has a text, a fatal error gives a failure exit code,
// and numbers stay in the C locale after Qt has started under a user's locale.
#include "platform/ui/guard.h"
#include "platform/ui/dialogs.h"

#include "support/commalocale.h"

#include <QtTest>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <thread>

namespace {

QStringList ShownOf(const QString& kind) {
    QStringList texts;
    for (const auto& shown : Dialogs::ShownSoFar()) {
        if (shown.kind == kind) texts << shown.text;
    }
    return texts;
}

void OnWorker(const std::function<void()>& work) {
    std::thread worker(work);
    worker.join();
}

}  // namespace

class GuardTest : public QObject {
    Q_OBJECT

private slots:
    void init() { Dialogs::StartScripting(); }
    void cleanup() { Dialogs::StopScripting(); }

    // main() set the environment to the comma locale before Qt started.
    void numbersStayInTheCLocaleAfterQtStarts() {
        QCOMPARE(QString(std::setlocale(LC_CTYPE, nullptr)), QString(CommaLocale::kName));
        QCOMPARE(QString(std::setlocale(LC_NUMERIC, nullptr)), QString("C"));
        char text[16];
        std::snprintf(text, sizeof text, "%.2f", 6.5);
        QCOMPARE(QString(text), QString("6.50"));
    }

    void everyErrorBoxHasAText_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("text");
        QTest::newRow("standard exception") << 0 << "Tickets file is missing";
        QTest::newRow("standard exception without a text") << 1 << kUnknownErrorText;
        QTest::newRow("anything else thrown") << 2 << kUnknownErrorText;
    }
    void everyErrorBoxHasAText() {
        QFETCH(int, kind);
        QFETCH(QString, text);
        QVERIFY(!Guarded([kind] {
            if (kind == 0) throw std::runtime_error("Tickets file is missing");
            if (kind == 1) throw std::runtime_error("");
            throw 42;
        }));
        QCOMPARE(ShownOf("error"), QStringList{text});
    }

    void anErrorOnAWorkerIsShownByTheGuiThread() {
        OnWorker([] { Guarded([] { throw std::runtime_error("worker failed"); }); });
        OnWorker([] { Dialogs::ShowMessage(nullptr, "worker done"); });
        QVERIFY(Dialogs::ShownSoFar().empty());  // nothing shown from the worker itself
        QCoreApplication::processEvents();
        QCOMPARE(ShownOf("error"), QStringList{"worker failed"});
        QCOMPARE(ShownOf("message"), QStringList{"worker done"});
    }

    void aWorkerCannotAskAQuestion() {
        bool refused = false;
        OnWorker([&] {
            try {
                Dialogs::Ask(nullptr, "Go on?", "Tip!", Dialogs::Icon::Question);
            } catch (const std::logic_error&) {
                refused = true;
            }
        });
        QVERIFY(refused);
        QCoreApplication::processEvents();
        QVERIFY(ShownOf("question").isEmpty());
    }

    void aFatalErrorEndsWithAFailureExitCode() {
        QCOMPARE(RunGuardedProgram([] { return 0; }), 0);
        QCOMPARE(RunGuardedProgram([] { return 3; }), 3);  // what the event loop returned
        QCOMPARE(RunGuardedProgram([]() -> int { throw std::runtime_error("no main window"); }), EXIT_FAILURE);
        QCOMPARE(RunGuardedProgram([]() -> int { throw 42; }), EXIT_FAILURE);
        QCOMPARE(ShownOf("error"), (QStringList{"no main window", kUnknownErrorText}));
    }
};

int main(int argc, char** argv) {
    // A user whose locale writes "1,5": Qt sets the C library's locale from it.
    ::setenv("LC_ALL", CommaLocale::kName, 1);
    GuardedApplication app(argc, argv);
    GuardTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "guard_test.moc"
