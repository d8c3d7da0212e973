#include "platform/UiLanguage.h"
#include "support/ScriptedDesktop.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // The runs on a real X server need one; without it they are skipped, not
    // failed (77 is the skip code the test registration names).
    if (qgetenv("QT_QPA_PLATFORM") == "xcb" && qgetenv("DISPLAY").isEmpty()) {
        std::puts("No X display: skipped.");
        return 77;
    }
    // The windows' batches tell no real desktop of themselves: no
    // notification reaches the person running the tests, and the machine's
    // sleep is left alone.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    QApplication app(argc, argv);
    // The tests read the program's English texts, whatever the locale of
    // the machine they run on.
    setUiLanguage(UiLanguage::English);
    std::setlocale(LC_NUMERIC, "C");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
