// The drawings download: the address asked for, the request against a small
// HTTP server on 127.0.0.1, and the test of what came back before it replaces
// the drawings file.
#include "app/drawingsdownload.h"
#include "app/ui/drawingsfetch.h"
#include "core/lottery.h"
#include "platform/textfile.h"

#include "support/localhttpserver.h"
#include "support/testprogramfolder.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <memory>

namespace {

// The outcome of one DrawingsFetch as its finished signal reports it. If the signal never comes
// before the 10-second guard quits the loop, ok stays false, so a hung request still reads as a
// failure.
struct Fetched {
    bool ok = false;
    QByteArray body;
    QString error;
};

// Each test gets a fresh program folder holding a one-line Pick-4 history, a lottery that points
// at it, and a local server. The test sets the server's answer before it calls fetch or download.
class DownloadTest : public ::testing::Test {
protected:
    // QEventLoop and QTimer need a QCoreApplication, so one is made for the whole suite unless one
    // already exists. argc and argv are static because the application needs them valid for as
    // long as it lives.
    static void SetUpTestSuite() {
        static int argc = 1;
        static char name[] = "drawingsdownload_test";
        static char* argv[] = {name, nullptr};
        if (!QCoreApplication::instance()) app_ = std::make_unique<QCoreApplication>(argc, argv);
    }
    // The application ends before the program's static objects do.
    static void TearDownTestSuite() { app_.reset(); }

    // The drawings file name is the lottery name with its blanks made underscores. That ties it to
    // the name DownloadFileName derives for the request.
    void SetUp() override {
        lottery_.appPath = folder_.path();
        lottery_.name = "Delaware Midday Pick-4";
        lottery_.matchCount = 4;
        lottery_.bonusCount = 0;
        lottery_.drawingsFile = folder_.path() + "Drawings/Delaware_Midday_Pick-4.dat";
        folder_.writeFile("Drawings/Delaware_Midday_Pick-4.dat", oldHistory_);
    }

    // Runs one request to the end. The URL is built from the server's address and the lottery name
    // the same way the program builds it. A local event loop then spins until finished fires or
    // the guard timer quits it.
    Fetched fetch(const DrawingsFetchLimits& limits = {}) {
        DrawingsFetch request;
        Fetched result;
        QEventLoop loop;
        // The lambda captures result and loop by reference. That is sound only because loop.exec()
        // below blocks until one of the two quits.
        QObject::connect(&request, &DrawingsFetch::finished, [&](bool ok, const QByteArray& body, const QString& e) {
            result = {ok, body, e};
            loop.quit();
        });
        QTimer::singleShot(10000, &loop, &QEventLoop::quit);  // a broken request must not hang the suite
        request.start(QUrl(QString::fromStdString(DrawingsDownloadUrl(server_.address().toStdString(), lottery_.name))),
                      limits);
        loop.exec();
        return result;
    }

    // Downloads and, when the body is a drawings file, replaces the history.
    DownloadApplied download(const DrawingsFetchLimits& limits = {}) {
        // A failed fetch never touches the drawings file: the network layer's error text becomes
        // the problem, and zero lines are reported.
        const Fetched got = fetch(limits);
        if (!got.ok) return {got.error.toStdString(), 0};
        // The view points into got, which lives until this return, so it stays valid for the whole
        // call.
        return ApplyDownloadedDrawings(lottery_, std::string_view(got.body.constData(), got.body.size()));
    }

    // Compares the bytes with what SetUp wrote, so any rewrite of the file, even one with equal
    // drawings, makes this false.
    bool oldHistoryStays() const { return ReadWholeFile(lottery_.drawingsFile) == oldHistory_; }

    static std::unique_ptr<QCoreApplication> app_;
    TestProgramFolder folder_;
    Lottery lottery_;
    LocalHttpServer server_;
    const std::string oldHistory_ = "1/2/2003 1 2 3 4\r\n";
};

// The static member starts empty; only SetUpTestSuite fills it.
std::unique_ptr<QCoreApplication> DownloadTest::app_;

}  // namespace

// "C:\\old\\Ohio Pick-3" drops everything up to the last backslash, and "a:b c" everything up to
// the colon. Blanks then become underscores and ".Txt" is appended. In the URL, é goes as its
// UTF-8 bytes, and ?, #, & and / are escaped so the name stays one path segment.
TEST(DownloadAddress, NameOnTheServerAndUrl) {
    EXPECT_EQ(DownloadFileName("Delaware Midday Pick-4"), "Delaware_Midday_Pick-4.Txt");
    EXPECT_EQ(DownloadFileName("C:\\old\\Ohio Pick-3"), "Ohio_Pick-3.Txt");
    EXPECT_EQ(DownloadFileName("a:b c"), "b_c.Txt");
    EXPECT_EQ(DrawingsDownloadUrl("http://h", "Delaware Midday Pick-4"),
              "http://h/download2/drawingsdownload/Delaware_Midday_Pick-4.Txt");
    EXPECT_EQ(DrawingsDownloadUrl("http://h", "Québec?#&/x"),
              "http://h/download2/drawingsdownload/Qu%C3%A9bec%3F%23%26%2Fx.Txt");
    // Letters, digits and - _ . ~ pass as they are; a blank becomes %20 and % itself becomes %25.
    EXPECT_EQ(PercentEncoded("A-z_0.9~ %"), "A-z_0.9~%20%25");
}

// A folder with no Lottery_Set.ini gives kDefaultDrawingsServer. The Server key under
// [DrawingsUpdate] overrides it.
TEST(DownloadAddress, TheServerIsASettingOfTheProgramFolder) {
    TestProgramFolder folder;
    EXPECT_EQ(ReadDrawingsServer(folder.path() + "none/"), kDefaultDrawingsServer);
    folder.writeFile("Lottery_Set.ini", "[DrawingsUpdate]\r\nServer=http://127.0.0.1:8080\r\n");
    EXPECT_EQ(ReadDrawingsServer(folder.path()), "http://127.0.0.1:8080");
}

// Called with 4 numbers and 1 bonus, so 4 or 5 single digits are accepted and 3 or 6 are refused.
// LF line ends and a missing last line end pass. Doubled or trailing blanks, a blank line inside
// the body, month 13, day 32, dashes and a cut last line are all refused.
TEST(DownloadedBody, OnlyAWellFormedHistoryPasses) {
    const struct {
        std::string body;
        bool passes;
    } cases[] = {
        {"1/2/2003 1 2 3 4\r\n12/31/2024 0 0 0 9\r\n", true},
        {"1/2/2003 1 2 3 4\n1/3/2003 5 6 7 8", true},  // LF and no final line end
        {"1/2/2003 1 2 3 4 5\r\n", true},              // a bonus number
        {"", false},
        {"\r\n", false},
        {"1/2/2003 1 2 3 4\r\n1/3/2003 5 6\r\n", false},  // cut inside the last drawing
        {"1/2/2003 1 2 3 4\r\n1/3/20", false},
        {"1/2/2003 1 2 3\r\n", false},  // a Pick 3 history for a Pick 4 lottery
        {"1/2/2003 1 2 3 4 5 6\r\n", false},
        {"1/2/2003 1  2 3 4\r\n", false},
        {"1/2/2003 1 2 3 4 \r\n", false},
        {"1/2/2003 12 3 4 5\r\n", false},
        {"13/2/2003 1 2 3 4\r\n", false},
        {"1/32/2003 1 2 3 4\r\n", false},
        {"1-2-2003 1 2 3 4\r\n", false},
        {"1/2/2003 1 2 3 4\r\n\r\n1/3/2003 5 6 7 8\r\n", false},
        {"<html><body>404 Not Found</body></html>\r\n", false},
    };
    // An empty string means the body passes; streaming c.body names the failing case.
    for (const auto& c : cases) EXPECT_EQ(DrawingsBodyProblem(c.body, 4, 1).empty(), c.passes) << c.body;
}

// The request must use the Delaware file name, and the body must replace the file byte for byte.
// lines counts every line of that body.
TEST_F(DownloadTest, AHistoryReplacesTheDrawingsFile) {
    const std::string history = ReadWholeFile(RealHistoryPath("Virginia_Midday_Pick-4.dat"));
    server_.answerWith(HttpAnswer("200 OK", QByteArray::fromStdString(history)));
    const DownloadApplied applied = download();
    EXPECT_EQ(applied.problem, "");
    EXPECT_EQ(applied.lines, SplitLines(history).size());
    EXPECT_EQ(ReadWholeFile(lottery_.drawingsFile), history);
    EXPECT_TRUE(
        server_.request().startsWith("GET /download2/drawingsdownload/Delaware_Midday_Pick-4.Txt HTTP/1.1\r\n"));
    EXPECT_TRUE(server_.request().contains("Accept: text/html, */*\r\n"));
}

// With limits {5000, 2000}, both a 5000-byte body and the 54-byte history repeated 100 times (5400
// bytes) must count as too large. The truncated case sends 25 of the 54 bytes it declares.
TEST_F(DownloadTest, FailedOrMalformedAnswersKeepTheOldHistory) {
    const QByteArray history = "1/2/2003 1 2 3 4\r\n1/3/2003 5 6 7 8\r\n1/4/2003 9 0 1 2\r\n";
    const struct {
        const char* what;
        QByteArray answer;
        std::string reason;  // part of the reason given ("" where the network layer words it)
    } cases[] = {
        {"truncated body", HttpAnswer("200 OK", history.left(25), history.size()), ""},
        {"HTML error page", HttpAnswer("200 OK", "<html><body><h1>Server Error</h1></body></html>"), "not a drawing"},
        {"error status", HttpAnswer("404 Not Found", "<html><body>Not Found</body></html>"), ""},
        {"redirect", "HTTP/1.1 302 Found\r\nLocation: http://127.0.0.1:1/x\r\nContent-Length: 0\r\n\r\n", "302"},
        {"empty body", HttpAnswer("200 OK", ""), "no drawings"},
        {"oversized body", HttpAnswer("200 OK", QByteArray(5000, '1')), "too large"},
        {"oversized body of no declared length", "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + history.repeated(100),
         "too large"},
    };
    for (const auto& c : cases) {
        server_.answerWith(c.answer);
        const DownloadApplied applied = download({5000, 2000});
        EXPECT_NE(applied.problem, "") << c.what;
        // find("") returns 0, so an empty reason only needs the nonempty problem checked just
        // above.
        EXPECT_NE(applied.problem.find(c.reason), std::string::npos) << c.what << ": " << applied.problem;
        EXPECT_TRUE(oldHistoryStays()) << c.what;
    }
}

// With limits {200, 1 << 20}, the fetch gives up on its own well before the 10-second guard in
// fetch. It then reports the fixed timeout text.
TEST_F(DownloadTest, ASilentServerTimesOut) {
    server_.keepSilent();
    const Fetched got = fetch({200, 1 << 20});
    EXPECT_FALSE(got.ok);
    EXPECT_EQ(got.error, "The server did not answer in time.");
    EXPECT_TRUE(oldHistoryStays());
}

// start takes a default for its limits here. After abort, finished must not fire even while the
// loop runs for another 50 ms.
TEST_F(DownloadTest, ARequestAbortedByItsWindowReportsNothing) {
    server_.keepSilent();
    DrawingsFetch request;
    bool reported = false;
    QObject::connect(&request, &DrawingsFetch::finished, [&] { reported = true; });
    request.start(QUrl(server_.address() + "/x"));
    QEventLoop loop;
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    // After 100 ms the request is still pending, so the abort below stops a live request.
    EXPECT_TRUE(request.running());
    request.abort();
    EXPECT_FALSE(request.running());
    QTimer::singleShot(50, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_FALSE(reported);
}
