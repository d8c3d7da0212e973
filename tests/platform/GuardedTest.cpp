/*
 * Tests guarded() and runGuarded(), which run handlers and commands and turn whatever they throw
 * into one error box. A QObject with a single signal, Sender, lets a test connect a guarded
 * handler and then a plain one, to show that a throw is reported once and does not stop later
 * receivers. AppError and std::exception give their own text, and anything else gives "Unknown
 * error". guarded() accepts handlers with or without the signal's arguments, and runGuarded with
 * ErrorReport::Later shows its report only once the event loop runs.
 */
#include "platform/Guarded.h"

#include "platform/AppError.h"
#include "support/QtPrinters.h"
#include "support/RecordingDesktop.h"
#include "support/TestEnvironment.h"

#include <QObject>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Q_OBJECT gives this class its signal, which the tests connect handlers to.
class Sender final : public QObject {
    Q_OBJECT
signals:
    void said(const QString& text);
};

struct Guarded : ::testing::Test {
    // Records the boxes that reports show, so the tests can read their text, kind and buttons.
    RecordingDesktopScope desktop;
    Sender sender;

    void raise(const QString& text) { emit sender.said(text); }
};

TEST_F(Guarded, AnErrorInAHandlerIsReportedOnceAndTheSignalGoesOn)
{
    struct Case {
        const char* what;
        std::function<void()> fail;
        const char* report;
    };
    const Case cases[] = {
        {"the program's error", [] { throw AppError(QStringLiteral("'x' is not a valid integer value")); },
         "'x' is not a valid integer value"},
        {"a library's error", [] { throw std::runtime_error("bad_alloc in the parser"); }, "bad_alloc in the parser"},
        {"anything thrown", [] { throw 42; }, "Unknown error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        desktop->messages.clear();
        // Drops the previous case's connections, so only this case's two receivers hear the
        // signal.
        QObject::disconnect(&sender, nullptr, nullptr, nullptr);
        QStringList after;
        QObject::connect(&sender, &Sender::said, guarded(c.fail));
        // Connected after the guarded handler, so it runs after the one that throws.
        QObject::connect(&sender, &Sender::said, [&after](const QString& name) { after.append(name); });

        EXPECT_NO_THROW(raise(QString::fromLatin1(c.what)));
        ASSERT_EQ(desktop->messages.size(), 1);
        EXPECT_EQ(desktop->messages[0].box, Desktop::Box::Error);
        EXPECT_EQ(desktop->messages[0].buttons, Desktop::Buttons::Ok);
        EXPECT_EQ(desktop->messages[0].text, c.report);
        EXPECT_EQ(after, QStringList({c.what})) << "the receivers after the failed one still hear the signal";
    }
}

TEST_F(Guarded, AHandlerTakesTheSignalsArgumentsOrNone)
{
    QStringList heard;
    int calls = 0;
    QObject::connect(&sender, &Sender::said,
                     guarded([&heard](const QString& name) { heard.append(name); }));
    // A handler with no parameters is also accepted, and it runs once per emit.
    QObject::connect(&sender, &Sender::said, guarded([&calls] { ++calls; }));
    raise(QStringLiteral("one"));
    raise(QStringLiteral("two"));
    EXPECT_EQ(heard, QStringList({"one", "two"}));
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(desktop->messages.isEmpty());
}

TEST_F(Guarded, AReportForLaterWaitsForTheEventLoop)
{
    runGuarded([] { throw AppError(QStringLiteral("the probe failed")); }, ErrorReport::Later);
    EXPECT_TRUE(desktop->messages.isEmpty()) << "nothing is shown from inside the lower layer's work";
    // Waits for the queued report, then a further 50 ms so that a duplicate report would have time
    // to show up.
    ASSERT_TRUE(waitUntil([this] { return !desktop->messages.isEmpty(); }, 2000));
    waitUntil([] { return false; }, 50);
    EXPECT_EQ(desktop->texts(), QStringList({"the probe failed"}));

    runGuarded([] {}, ErrorReport::Later);
    // Gives the event loop time to run, so a queued report, if any, would show before the count is
    // checked.
    waitUntil([] { return false; }, 50);
    EXPECT_EQ(desktop->messages.size(), 1) << "a command that succeeds reports nothing";
}

} // namespace

#include "GuardedTest.moc"
