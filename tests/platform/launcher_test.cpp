// The launcher: links, files and programs that cannot be opened are said in
// one message owned by the window that asked, at once when the launch is
// refused and when the desktop's opener ends with a failure (Qt Test,
// offscreen, a fake opener on the PATH).
#include "platform/ui/launcher.h"
#include "platform/ui/dialogs.h"

#include "support/fakeopener.h"
#include "support/shownsofar.h"

#include <QWidget>
#include <QtTest>

#include <memory>

class LauncherTest : public QObject {
    Q_OBJECT
private slots:
    void init() { Dialogs::StartScripting(); }
    void cleanup() {
        Launcher::SetHookForTesting({});
        Dialogs::StopScripting();
    }

    void refusedLinksAreSaidAtOnce() {
        QWidget window;
        const struct {
            QString link;
            Launcher::Links accepted;
            QString reason;
        } cases[] = {
            {"file:///etc/passwd", Launcher::Links::WebAndMail, "only http, https and mailto links are opened"},
            {"javascript:alert(1)", Launcher::Links::WebAndMail, "only http, https and mailto links are opened"},
            {"mailto:a@b.c", Launcher::Links::Web, "only http and https links are opened"},
            {"  ", Launcher::Links::WebAndMail, "no link is set"},
        };
        QStringList launched;
        Launcher::SetHookForTesting([&launched](const QString& what, const QStringList&) {
            launched << what;
            return true;
        });
        for (const auto& c : cases) {
            Dialogs::ClearShown();
            Launcher::OpenLink(&window, c.link, c.accepted);
            QCOMPARE(ShownTexts("message"),
                     QStringList{"Cannot open the link \"" + c.link.trimmed() + "\": " + c.reason + "."});
            QCOMPARE(ShownOfKind("message")[0].owner.data(), &window);
        }
        QVERIFY(launched.isEmpty());
    }

    // The opener's end is watched: a failure is said once it ends, a success
    // says nothing.
    void theOpenersFailureIsSaidWhenItEnds() {
        QWidget window;
        {
            const FakeOpener opener(0);
            Launcher::OpenLink(&window, "https://example.org/a b");
            QTRY_COMPARE(opener.arguments(), QStringList{"https://example.org/a%20b"});
            QTest::qWait(200);  // the opener has ended by now
            QVERIFY(shownSoFarEmpty());
        }
        {
            const FakeOpener opener(3);
            Launcher::OpenLink(&window, "mailto:someone@example.org?attach=/etc/shadow");
            QVERIFY(shownSoFarEmpty());  // not before the opener has ended
            QTRY_COMPARE(ShownTexts("message"),
                         QStringList{"Cannot open the link \"mailto:someone@example.org?attach=/etc/shadow\": "
                                     "xdg-open reported failure (exit status 3)."});
            QCOMPARE(opener.arguments(), QStringList{"mailto:someone@example.org"});
            QCOMPARE(ShownOfKind("message")[0].owner.data(), &window);
        }
        Dialogs::ClearShown();
        {
            const FakeOpener opener(4);
            Launcher::OpenFile(&window, "/prog/Manual.Chm");
            QTRY_COMPARE(
                ShownTexts("message"),
                QStringList{"Cannot open the file \"/prog/Manual.Chm\": xdg-open reported failure (exit status 4)."});
            QCOMPARE(opener.arguments(), QStringList{"/prog/Manual.Chm"});
        }
    }

    // A window closed before its opener fails: the message comes all the same.
    void aFailureOutlivesTheWindowThatAsked() {
        const FakeOpener opener(4);
        auto window = std::make_unique<QWidget>();
        Launcher::OpenLink(window.get(), "https://example.org/");
        window.reset();
        QTRY_COMPARE(ShownTexts("message").size(), 1);
        QVERIFY(ShownOfKind("message")[0].owner.isNull());
    }

    void aProgramThatCannotBeStartedIsSaidSo() {
        QWidget window;
        const FakeOpener nothing(FakeOpener::Absent::Everything);
        Launcher::StartProgram(&window, "no-such-program-here");
        QCOMPARE(ShownTexts("message"),
                 QStringList{"Cannot open the program \"no-such-program-here\": it could not be started."});
        QCOMPARE(ShownOfKind("message")[0].owner.data(), &window);
    }

    // The test hook stands for the launch: refused, or an opener ending with a failure.
    void theHookRefusesOrFailsAsALaunchWould() {
        QWidget window;
        Launcher::SetHookForTesting([](const QString&, const QStringList&) { return Launcher::Outcome(false); });
        Launcher::OpenFile(&window, "/prog/Manual.Chm");
        Launcher::StartProgram(&window, "/prog/update.exe");
        QCOMPARE(ShownTexts("message"),
                 (QStringList{"Cannot open the file \"/prog/Manual.Chm\": xdg-open could not be started.",
                              "Cannot open the program \"/prog/update.exe\": it could not be started."}));
        Dialogs::ClearShown();
        Launcher::SetHookForTesting([](const QString&, const QStringList&) { return Launcher::Outcome(true, 3); });
        Launcher::OpenLink(&window, "https://example.org/");
        Launcher::StartProgram(&window, "/prog/update.exe");  // a program's own end is its own
        QVERIFY(shownSoFarEmpty());
        QTRY_COMPARE(
            ShownTexts("message"),
            QStringList{"Cannot open the link \"https://example.org/\": xdg-open reported failure (exit status 3)."});
    }

private:
    static bool shownSoFarEmpty() { return Dialogs::ShownSoFar().empty(); }
};

QTEST_MAIN(LauncherTest)
#include "launcher_test.moc"
