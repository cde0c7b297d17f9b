// The About and video list windows and the link commands (Qt Test, offscreen).
#include "app/ui/aboutwindow.h"
#include "app/ui/endpoints.h"
#include "platform/ui/launcher.h"
#include "platform/ui/widgets.h"

#include "shellwindowfixture.h"
#include "support/namedchild.h"
#include "support/shownsofar.h"

#include <QAccessible>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace {

// The launcher hook records each target in opened and reports success, so no browser or mail
// program starts. The destructor sets an empty hook, so later tests do not write into a destroyed
// fixture.
struct Fixture : ShellWindowFixture {
    Fixture() {
        Launcher::SetHookForTesting([this](const QString& what, const QStringList&) {
            opened << what;
            return true;
        });
    }
    ~Fixture() { Launcher::SetHookForTesting({}); }
    // The captions of the labels with Tags 1 to 10, in Tag order.
    static QStringList captions(const VideoListWindow& form) {
        QStringList captions;
        // Going tag by tag over all labels puts the captions in tag order whatever the child
        // order. A tag with no label adds nothing, and a tag with two labels adds both.
        for (int tag = 1; tag <= 10; ++tag) {
            for (const QLabel* label : form.findChildren<QLabel*>())
                if (TagOf(label) == tag) captions << label->text();
        }
        return captions;
    }
    QStringList opened;
};

}  // namespace

class AboutWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Each link opens once, the mouse click first and Return second, so opened must hold the home
    // page, then the mailto address.
    void aboutShowsTheProgramAndOpensItsLinks() {
        Fixture f;
        AboutWindow about(nullptr);
        about.show();
        QCOMPARE(about.windowTitle(), QString("About"));
        QCOMPARE(about.size(), QSize(297, 234));
        QCOMPARE(Named<QTabWidget>(about, "RzPageControl1")->tabText(0), QString(" About    "));
        QCOMPARE(Named<QLabel>(about, "Label4")->text(), QString("Halvicor"));
        QCOMPARE(Named<QLabel>(about, "Label2")->text(), QString("Version: 2022.2"));
        QCOMPARE(Named<QLabel>(about, "Label6")->text(), QString("Last Update: 5/27/2022"));
        QTest::mouseClick(Named<LinkLabel>(about, "Label5"), Qt::LeftButton);
        Named<LinkLabel>(about, "Label7")->setFocus();
        QTest::keyClick(Named<LinkLabel>(about, "Label7"), Qt::Key_Return);  // reachable by keyboard too
        QCOMPARE(f.opened, (QStringList{QString::fromStdString(Endpoints::HomePage),
                                        QString::fromStdString("mailto:" + Endpoints::SupportMail)}));
        // OK hides the window; it is then shown again to check that Escape hides it too.
        Named<QPushButton>(about, "BitBtnOk")->click();
        QVERIFY(!about.isVisible());
        about.show();
        QTest::keyClick(&about, Qt::Key_Escape);  // as the close box
        QVERIFY(!about.isVisible());
    }

    // Assistive technology reads the web and mail links as links, named by
    // their text, whose press action opens them as a click does.
    void aboutsLinksAreLinksThatOpenOnTheirPressAction() {
        Fixture f;
        AboutWindow about(nullptr);
        about.show();
        for (LinkLabel* link : {Named<LinkLabel>(about, "Label5"), Named<LinkLabel>(about, "Label7")}) {
            QAccessibleInterface* spoken = QAccessible::queryAccessibleInterface(link);
            QCOMPARE(spoken->role(), QAccessible::Link);
            QCOMPARE(spoken->text(QAccessible::Name), link->text());
            QVERIFY(spoken->state().focusable);
            QVERIFY(spoken->actionInterface());
            QVERIFY(spoken->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
            spoken->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QCOMPARE(f.opened, (QStringList{QString::fromStdString(Endpoints::HomePage),
                                        QString::fromStdString("mailto:" + Endpoints::SupportMail)}));
    }

    // Each line fills two labels, split at its first '|': "Intro|…" gives tags 1–2, and "Title
    // only" gives "" and "Title only". "A|b|c" gives "A" and "b|c", and the empty line gives ""
    // and "". "Five" fills tags 9–10, so "Six" has no labels left and is not shown.
    void theVideoListFillsItsLabelsFromTheFile() {
        Fixture f;
        f.folder.writeFile("read2.ini",
                           "Intro|https://v.example/a\r\nTitle only\r\nA|b|c\r\n\r\nFive|http://v.example/5\r\n"
                           "Six|http://v.example/6\r\n");
        VideoListWindow video(nullptr, f.folder.path(), "https://v.example/more");
        video.show();
        QCOMPARE(video.windowTitle(), QString("Watch Video Tutorial"));
        QCOMPARE(Fixture::captions(video), (QStringList{"Intro", "https://v.example/a", "", "Title only", "A", "b|c",
                                                        "", "", "Five", "http://v.example/5"}));
        QCOMPARE(Named<LinkLabel>(video, "Label10")->text(), QString("https://v.example/more"));
        // A full list shows no error.
        QCOMPARE(f.shown("error").size(), size_t(0));

        // Link1 opens the first entry's address, and Label10 opens the address passed to the
        // constructor.
        QTest::mouseClick(Named<LinkLabel>(video, "Link1"), Qt::LeftButton);
        QTest::mouseClick(Named<LinkLabel>(video, "Label10"), Qt::LeftButton);
        QCOMPARE(f.opened, (QStringList{"https://v.example/a", "https://v.example/more"}));
        Named<QPushButton>(video, "BitBtnOk")->click();
        QVERIFY(!video.isVisible());
    }

    // With two entries, tags 1–4 hold the file's texts after show(), and tags 5–10 keep the texts
    // they had before it.
    void aShortVideoListReportsTheMissingEntryOnce() {
        Fixture f;
        f.folder.writeFile("read2.ini", "One|http://v.example/1\r\nTwo|http://v.example/2\r\n");
        VideoListWindow video(nullptr, f.folder.path(), "");
        const QStringList placeholders = Fixture::captions(video);
        video.show();
        const QStringList captions = Fixture::captions(video);
        QCOMPARE(captions.mid(0, 4), (QStringList{"One", "http://v.example/1", "Two", "http://v.example/2"}));
        QCOMPARE(captions.mid(4), placeholders.mid(4));
        // The missing entries give exactly one error, not one per empty pair.
        QCOMPARE(f.shown("error").size(), size_t(1));
        QVERIFY(video.isVisible());  // the window opens all the same
    }

    void theVideoCommandNeedsTheList() {
        Fixture f;
        bool shown = false;
        // WhenModal runs the callback when a modal VideoListWindow appears; the first one would
        // close it and record that it showed.
        WhenModal<VideoListWindow>([&](VideoListWindow& video) {
            shown = true;
            video.close();
        });
        OpenVideoList(nullptr, f.folder.path(), "");
        // Without read2.ini the command returns without a window; the short wait gives a window
        // time to appear if one did.
        QTest::qWait(50);
        QVERIFY(!shown);  // no read2.ini: nothing happens

        f.folder.writeFile("read2.ini", "a|b\r\nc|d\r\ne|f\r\ng|h\r\ni|j\r\n");
        WhenModal<VideoListWindow>([&](VideoListWindow& video) {
            shown = true;
            Named<QPushButton>(video, "BitBtnOk")->click();
        });
        // With a five-entry list, the window opens modally and OK closes it before OpenVideoList
        // returns, so no VideoListWindow remains.
        OpenVideoList(nullptr, f.folder.path(), "");
        QVERIFY(shown);
        QVERIFY(FindWindow<VideoListWindow>() == nullptr);
    }

    void linksOpenOnlyAsWebOrMailLinks() {
        Fixture f;
        // Only the https link opens. The javascript, file and empty links are each refused with a
        // message, so there are three messages. The mail command opens "mailto:" even with an
        // empty address.
        OpenLinkCommand(nullptr, "https://example.org/help");
        OpenLinkCommand(nullptr, "javascript:alert(1)");
        OpenLinkCommand(nullptr, "file:///etc/passwd");
        OpenLinkCommand(nullptr, "");
        OpenMailCommand(nullptr, "");
        OpenMailCommand(nullptr, "bugs@example.org");
        QCOMPARE(f.opened, (QStringList{"https://example.org/help", "mailto:", "mailto:bugs@example.org"}));
        QCOMPARE(ShownTexts("message").size(), 3);  // the links refused

        f.opened.clear();
        Dialogs::ClearShown();
        // The update command opens update.exe only when it is in the given folder; the path is the
        // folder path with "update.exe" appended.
        CheckUpdateCommand(nullptr, f.folder.path());  // no updater in the program folder: nothing, and no message
        QVERIFY(f.opened.isEmpty());
        QVERIFY(Dialogs::ShownSoFar().empty());
        f.folder.writeFile("update.exe", "");
        CheckUpdateCommand(nullptr, f.folder.path());
        QCOMPARE(f.opened, (QStringList{QString::fromStdString(f.folder.path() + "update.exe")}));
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
