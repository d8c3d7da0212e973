/*
 * Drives a shown window that wears a skin through mouse and keyboard events from QTest, and
 * watches SkinControl's signals with QSignalSpy. The fixture writes a skin with two forms, loads
 * it, applies the default form and then replaces it with "main", and waits until the window is
 * exposed so pointer events get through. The tests then check clicks, scroll bar dragging, the
 * close action, pointer reports and the focus stops that stand in for objects taking the keyboard.
 */
#include "skin/Skin.h"
#include "skin/SkinFocusStop.h"
#include "skin/SkinSurface.h"
#include "support/TestEnvironment.h"

#include <QSignalSpy>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

struct SkinnedWindow : ::testing::Test {
    TestSession session;
    QWidget window;
    SkinControl skin;

    void SetUp() override
    {
        // first is the default form, being the first in the file; main holds the objects under
        // test, and later starts switched off.
        session.writeFile("s.skn", R"(form first 10 10
end
form main 300 200
  object go    button 10 10 80 30 text=&Go focus=1
  object seek  scrollbar 100 100 110 10
  object shut  button 270 0 30 30 action=close
  object later button 10 50 80 30 text=Later focus=1 on=0
end
)");
        window.resize(300, 200);
        skin.loadSkin(session.path("s.skn"));
        // Without a name applySkin uses the default form; the second call swaps in main on the
        // same window, and the first test checks that swap.
        skin.applySkin(&window);
        skin.applySkin(&window, "main");
        window.show();
        // On a real display the pointer is moved for real and its events
        // arrive once the window is on the screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    SkinSurface* surface() { return skin.surface(&window); }
    // Through the window system's own event path, not by moving the real
    // pointer: on a shared X server another test's window may be under it.
    void moveTo(QPoint onSurface) { QTest::mouseMove(window.windowHandle(), surface()->mapTo(&window, onSurface)); }
    // Looks the name up in whichever form the window wears now.
    SkinObject* object(const char* name) { return SkinControl::findObject(skin.skinForm(&window), name); }
};

TEST_F(SkinnedWindow, NamedFormReplacesTheDefaultForm)
{
    ASSERT_NE(skin.skinForm(&window), nullptr);
    EXPECT_EQ(skin.skinForm(&window)->name(), "main");
    EXPECT_NE(SkinControl::findObject(skin.skinForm(&window), "go"), nullptr);
    EXPECT_EQ(surface()->geometry(), window.rect());
    // A form name the file lacks throws rather than leaving the window as it was.
    EXPECT_THROW(skin.applySkin(&window, "missing"), std::exception);
}

TEST_F(SkinnedWindow, AClickReachesTheObjectUnderThePointer)
{
    QSignalSpy down(&skin, &SkinControl::objectPressed);
    QSignalSpy up(&skin, &SkinControl::objectReleased);
    QSignalSpy clicks(&skin, &SkinControl::objectClicked);
    // (20, 20) lies inside go, which spans 10..90 by 10..40.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(20, 20));
    ASSERT_EQ(clicks.size(), 1);
    EXPECT_EQ(clicks[0][0].value<SkinObject*>()->name(), "go");
    EXPECT_EQ(down.size(), 1);
    EXPECT_EQ(up.size(), 1);

    // A press on the background is still reported, with a null object, but it yields no click.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(150, 20));
    EXPECT_EQ(clicks.size(), 1) << "the bare background is no object to click";
    EXPECT_EQ(down.size(), 2);
    EXPECT_EQ(down[1][0].value<SkinObject*>(), nullptr);
}

TEST_F(SkinnedWindow, DraggingTheScrollBarTracksItsPosition)
{
    QSignalSpy track(&skin, &SkinControl::scrollTracked);
    QSignalSpy clicks(&skin, &SkinControl::objectClicked);
    SkinObject* seek = SkinControl::findObject(skin.skinForm(&window), "seek");
    // The thumb runs over the bar less its end caps (the radius, 4 pixels).
    QTest::mousePress(surface(), Qt::LeftButton, {}, QPoint(104, 105));
    QTest::mouseMove(surface(), QPoint(155, 105));
    QTest::mouseMove(surface(), QPoint(400, 105));
    QTest::mouseRelease(surface(), Qt::LeftButton, {}, QPoint(400, 105));
    // One report for the press and one for each move; the release adds none, and a drag is not a
    // click.
    ASSERT_EQ(track.size(), 3);
    EXPECT_EQ(track[0][1].toInt(), 0);
    EXPECT_EQ(track[1][1].toInt(), 5000);
    EXPECT_EQ(track[2][1].toInt(), 10000);
    EXPECT_EQ(seek->position(), 10000);
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(SkinnedWindow, WindowActionsAreTheSkinsOwn)
{
    QSignalSpy clicks(&skin, &SkinControl::objectClicked);
    // (285, 15) lies on shut, whose action=close hides the window without reporting a click.
    QTest::mouseClick(surface(), Qt::LeftButton, {}, QPoint(285, 15));
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(clicks.isEmpty());
}

TEST_F(SkinnedWindow, MovingThePointerReportsTheObjectOrTheBackground)
{
    QSignalSpy moves(&skin, &SkinControl::pointerMoved);
    // A null result means either no report yet or the background, so the second wait also asks for
    // at least one report to tell them apart.
    auto lastReport = [&] { return moves.isEmpty() ? nullptr : moves.last()[0].value<SkinObject*>(); };
    moveTo(QPoint(20, 20));
    EXPECT_TRUE(waitUntil([&] { return lastReport() == object("go"); }, 5000));
    moveTo(QPoint(150, 60));
    EXPECT_TRUE(waitUntil([&] { return !moves.isEmpty() && lastReport() == nullptr; }, 5000)) << "the background";
}

// The keyboard reaches the objects that take the focus, while they are on:
// the focus coming to one is reported like the pointer over it, and Space or
// Enter click it.
TEST_F(SkinnedWindow, ObjectsThatTakeTheFocusAreKeyboardStops)
{
    // Only objects with focus=1 get a stop; seek has none.
    SkinFocusStop* go = surface()->focusStop(object("go"));
    SkinFocusStop* later = surface()->focusStop(object("later"));
    ASSERT_NE(go, nullptr);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(surface()->focusStop(object("seek")), nullptr);
    EXPECT_TRUE(go->isVisible());
    EXPECT_FALSE(later->isVisible()) << "an object that is off is no stop";
    EXPECT_TRUE(go->geometry().contains(object("go")->rect()));
    // The stop's name drops the "&" mnemonic mark from the text.
    EXPECT_EQ(go->accessibleName(), "Go");

    QSignalSpy clicks(&skin, &SkinControl::objectClicked);
    QSignalSpy moves(&skin, &SkinControl::pointerMoved);
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Focus is cleared and the spy emptied first, so the report seen comes from this setFocus.
    go->clearFocus();
    moves.clear();
    go->setFocus(Qt::TabFocusReason);
    ASSERT_FALSE(moves.isEmpty());
    EXPECT_EQ(moves.last()[0].value<SkinObject*>(), object("go"));
    // Space and Return each click; the letter A does not, hence two clicks.
    QTest::keyClick(go, Qt::Key_Space);
    QTest::keyClick(go, Qt::Key_Return);
    QTest::keyClick(go, Qt::Key_A);
    ASSERT_EQ(clicks.size(), 2);
    EXPECT_EQ(clicks[1][0].value<SkinObject*>(), object("go"));

    // Tab cannot reach later while it is off.
    QTest::keyClick(go, Qt::Key_Tab);
    EXPECT_FALSE(later->hasFocus());
    // Switching later on and moving it makes its stop visible over the new rectangle; switching go
    // off hides go's stop.
    object("later")->setOn(true);
    object("later")->setRect({10, 60, 80, 30});
    EXPECT_TRUE(later->isVisible()) << "the stop follows its object";
    EXPECT_TRUE(later->geometry().contains(QRect(10, 60, 80, 30)));
    object("go")->setOn(false);
    EXPECT_FALSE(go->isVisible());
}

} // namespace
