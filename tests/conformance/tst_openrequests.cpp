// CocoaOpenRequests on every backend: the application's open requests, sent
// as Qt's platform plugin sends them (a QFileOpenEvent to the application
// per file, a URL to the handler of its scheme), kept in order until taken.
#include "CocoaOpenRequests.h"

#include "NativeObjectsTest.h"

#include <QtCore/QDir>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtGui/QDesktopServices>
#include <QtGui/QFileOpenEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

namespace {

const QString kScheme = QStringLiteral("voskarnotes");

// What reaches the application's own handling: the events no filter kept.
class PassedOn : public QObject
{
public:
    // Qt asks the filter installed last first. The CocoaOpenRequests of a test is made after this
    // object, so it sees each event earlier, and an event it filters out never gets here.
    PassedOn() { qApp->installEventFilter(this); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // A filter on the application object is offered the events of other objects too, so the
        // receiver is checked as well as the type.
        if (watched == qApp && event->type() == QEvent::FileOpen)
            urls << static_cast<QFileOpenEvent *>(event)->url();
        return false;
    }

    QList<QUrl> urls;
};

void sendOpen(const QString &file)
{
    // sendEvent delivers at once and does not take the event, so it can live on the stack. When
    // this returns, the request has been kept or passed on, and the tests can check without an
    // event loop.
    QFileOpenEvent event(file);
    QCoreApplication::sendEvent(qApp, &event);
}

void sendOpen(const QUrl &url)
{
    QFileOpenEvent event(url);
    QCoreApplication::sendEvent(qApp, &event);
}

} // namespace

// Stands in the global namespace, as QUrl does, where Google Test finds it by argument-dependent
// lookup and prints readable URLs in a failure.
void PrintTo(const QUrl &url, std::ostream *os) { *os << url.toString().toStdString(); }

class OpenRequestsTest : public NativeObjectsTest
{
protected:
    void SetUp() override
    {
        NativeObjectsTest::SetUp();
        ASSERT_TRUE(folder.isValid());
        ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("sub")));
        for (const char *name : {"a.txt", "b.txt", "c.txt"}) {
            QFile file(path(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
    }

public:
    // Listening from the start, as an object made in main() before exec().
    void listen()
    {
        // Named with capitals while the URLs arrive in lower case, so the match must not depend on
        // case. A second call replaces the object, and `told` goes on counting.
        requests = std::make_unique<CocoaOpenRequests>(QStringList{QStringLiteral("VoskarNotes")});
        QObject::connect(requests.get(), &CocoaOpenRequests::requestArrived, [this] { ++told; });
    }

    QString path(const char *name) const { return QDir(folder.path()).filePath(QLatin1String(name)); }
    QUrl file(const char *name) const { return QUrl::fromLocalFile(path(name)); }

    // Stores empty results too, so a take with nothing waiting shows as {} in a case's table.
    void take() { taken.push_back(requests->takeRequests()); }

    QTemporaryDir folder;
    PassedOn passedOn; // installed first, so it sees what the object leaves
    std::unique_ptr<CocoaOpenRequests> requests;
    std::vector<QList<QUrl>> taken;
    int told = 0;
};

struct RequestCase
{
    const char *what;
    std::function<void(OpenRequestsTest &)> steps;
    std::vector<std::vector<const char *>> takes; // the files or URLs each take gives
    // How often requestArrived is expected: once for each request kept, not for one dropped as a
    // repeat.
    int told;
};

void PrintTo(const RequestCase &c, std::ostream *os) { *os << c.what; }

class OpenRequestCases : public OpenRequestsTest, public ::testing::WithParamInterface<RequestCase>
{
protected:
    QUrl expected(const char *entry) const
    {
        return QString::fromLatin1(entry).contains(QLatin1Char(':')) ? QUrl(QString::fromLatin1(entry)) : file(entry);
    }
};

TEST_P(OpenRequestCases, KeepsThemInOrderUntilTaken)
{
    listen();
    GetParam().steps(*this);

    std::vector<QList<QUrl>> expectedTakes;
    for (const std::vector<const char *> &entries : GetParam().takes) {
        QList<QUrl> urls;
        for (const char *entry : entries)
            urls << expected(entry);
        expectedTakes.push_back(urls);
    }
    EXPECT_EQ(taken, expectedTakes);
    EXPECT_EQ(told, GetParam().told);
    // Holds for every case because its steps end with a take.
    EXPECT_FALSE(requests->hasRequests());
    EXPECT_EQ(passedOn.urls, QList<QUrl>()) << "a kept request went on to the application";
}

INSTANTIATE_TEST_SUITE_P(
    Table, OpenRequestCases,
    ::testing::Values(RequestCase{"several files of one request, one event each",
                                  [](OpenRequestsTest &t) {
                                      sendOpen(t.path("b.txt"));
                                      sendOpen(t.path("a.txt"));
                                      sendOpen(t.path("c.txt"));
                                      t.take();
                                  },
                                  {{"b.txt", "a.txt", "c.txt"}},
                                  3},
                      RequestCase{"one file twice while it waits",
                                  [](OpenRequestsTest &t) {
                                      sendOpen(t.path("a.txt"));
                                      sendOpen(t.path("b.txt"));
                                      // a.txt still waits, so this adds nothing and tells nothing:
                                      // it keeps its first place, and `told` stops at 2.
                                      sendOpen(t.path("a.txt"));
                                      t.take();
                                  },
                                  {{"a.txt", "b.txt"}},
                                  2},
                      RequestCase{"one file by its path, its URL and a path through another folder",
                                  [](OpenRequestsTest &t) {
                                      sendOpen(t.path("a.txt"));
                                      sendOpen(t.file("a.txt"));
                                      // sub exists, made by SetUp, so this path leads to the real
                                      // a.txt; the three spellings must count as one request, told
                                      // once.
                                      sendOpen(t.path("sub/../a.txt"));
                                      t.take();
                                  },
                                  {{"a.txt"}},
                                  1},
                      RequestCase{"the same file again after a take",
                                  [](OpenRequestsTest &t) {
                                      sendOpen(t.path("a.txt"));
                                      t.take();
                                      // The first a.txt has been taken and no longer waits, so
                                      // this is a new request with its own signal.
                                      sendOpen(t.path("a.txt"));
                                      t.take();
                                  },
                                  {{"a.txt"}, {"a.txt"}},
                                  2},
                      RequestCase{"requests before and after the first take",
                                  [](OpenRequestsTest &t) {
                                      sendOpen(t.path("a.txt"));
                                      sendOpen(t.path("b.txt"));
                                      t.take();
                                      t.take();
                                      sendOpen(t.path("c.txt"));
                                      t.take();
                                  },
                                  {{"a.txt", "b.txt"}, {}, {"c.txt"}},
                                  3},
                      RequestCase{"a URL of a named scheme, as an event and to its handler, among files",
                                  [](OpenRequestsTest &t) {
                                      sendOpen(t.path("a.txt"));
                                      sendOpen(QUrl(QStringLiteral("voskarnotes://note/1")));
                                      // openUrl gives the URL to the handler registered for its
                                      // scheme rather than sending an event, and QUrl turns the
                                      // scheme to lower case. The note/1 after it repeats one that
                                      // waits, so of four only three are kept.
                                      EXPECT_TRUE(
                                          QDesktopServices::openUrl(QUrl(QStringLiteral("VOSKARNOTES://note/2"))));
                                      sendOpen(QUrl(QStringLiteral("voskarnotes://note/1")));
                                      t.take();
                                  },
                                  {{"a.txt", "voskarnotes://note/1", "voskarnotes://note/2"}},
                                  3}));

TEST_F(OpenRequestsTest, AURLOfAnotherSchemeGoesOnToTheApplication)
{
    listen();
    const QUrl other(QStringLiteral("https://example.org/note"));
    sendOpen(other);
    sendOpen(path("a.txt"));

    EXPECT_EQ(passedOn.urls, QList<QUrl>{other});
    EXPECT_EQ(requests->takeRequests(), QList<QUrl>{file("a.txt")});
    // Only a.txt is told; the https URL, of a scheme not named, raises no signal.
    EXPECT_EQ(told, 1);
}

TEST_F(OpenRequestsTest, TheSchemesAreKeptInLowerCase)
{
    CocoaOpenRequests named({QStringLiteral("VoskarNotes"), QStringLiteral("notes-Link")});
    EXPECT_EQ(named.urlSchemes(), (QStringList{kScheme, QStringLiteral("notes-link")}));
}

// The request comes inside the dialog's own event loop: it is kept and told
// there, and the host decides when to open it.
TEST_F(OpenRequestsTest, ARequestDuringAModalDialogIsKeptAndToldAtOnce)
{
    listen();
    QDialog dialog;
    bool toldWhileModal = false;
    QObject::connect(requests.get(), &CocoaOpenRequests::requestArrived,
                     [&] { toldWhileModal = QApplication::activeModalWidget() == &dialog; });
    // Fires once exec() runs the dialog's loop, so the event arrives while the dialog is modal.
    // accept() then ends that loop; without it exec() would not return.
    QTimer::singleShot(0, &dialog, [&] {
        sendOpen(path("a.txt"));
        dialog.accept();
    });
    dialog.exec();

    EXPECT_TRUE(toldWhileModal);
    EXPECT_EQ(requests->takeRequests(), QList<QUrl>{file("a.txt")});
}

// Made once the event loop runs, it has missed what came before: that went
// to the application, which drops it.
TEST_F(OpenRequestsTest, AnObjectMadeAfterTheLoopStartedMissesWhatCameBefore)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        // No CocoaOpenRequests exists yet, so only PassedOn sees this one. listen() then comes
        // between the two files, both within the running loop.
        sendOpen(path("a.txt"));
        listen();
        sendOpen(path("b.txt"));
        loop.quit();
    });
    loop.exec();

    EXPECT_EQ(passedOn.urls, QList<QUrl>{file("a.txt")});
    EXPECT_EQ(requests->takeRequests(), QList<QUrl>{file("b.txt")});
}

TEST_F(OpenRequestsTest, UntakenRequestsGoWithTheObject)
{
    listen();
    sendOpen(path("a.txt"));
    // Ends the object with a.txt still waiting. Its event filter must go with it, so b.txt reaches
    // the application, and the object made next must start empty.
    requests.reset();
    sendOpen(path("b.txt"));

    EXPECT_EQ(passedOn.urls, QList<QUrl>{file("b.txt")}) << "the filter outlived its object";
    listen();
    EXPECT_FALSE(requests->hasRequests());
}
