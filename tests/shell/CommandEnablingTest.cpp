#include "shell/CommandEnabling.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    const char* name;
    EnablingState state;
    CommandStates expected;
};

// Columns of the expectation: add, selected item, list items, batch, preview,
// start enabled, start shown.
constexpr CommandStates on(bool add, bool item, bool list, bool batch, bool preview, bool start, bool shown)
{
    return {add, item, list, batch, preview, start, shown};
}

// While a file plays, the pause object stands in the play button's place;
// paused, the play button is back and resumes the file.
constexpr CommandStates playing()
{
    CommandStates s = on(false, false, false, false, true, false, true);
    s.pauseShown = true;
    return s;
}
constexpr CommandStates paused()
{
    CommandStates s = on(false, false, false, false, true, false, true);
    s.resumeEnabled = true;
    return s;
}

// Converting, Pause stands beside Stop; paused, Continue takes its place.
constexpr CommandStates converting(bool batchPaused)
{
    CommandStates s = on(false, false, false, true, false, false, false);
    s.batchPauseShown = !batchPaused;
    s.batchContinueShown = batchPaused;
    return s;
}

class Enabling : public ::testing::TestWithParam<Case> {};

TEST_P(Enabling, FollowsTheStateTable)
{
    EXPECT_EQ(commandStates(GetParam().state), GetParam().expected) << GetParam().name;
}

INSTANTIATE_TEST_SUITE_P(States, Enabling, ::testing::Values(
    Case{"A empty list", {0, false, false, false}, on(true, false, false, false, false, false, true)},
    Case{"B items, no selection", {3, false, false, false}, on(true, false, true, false, false, true, true)},
    Case{"C a selection", {3, true, false, false}, on(true, true, true, false, false, true, true)},
    Case{"D playing with a selection", {3, true, true, false}, playing()},
    Case{"D playing, empty list", {0, false, true, false}, playing()},
    Case{"D paused", {3, true, true, false, true}, paused()},
    Case{"E converting", {3, false, false, true}, converting(false)},
    Case{"E paused batch", {3, false, false, true, false, true}, converting(true)},
    Case{"E wins over D", {3, true, true, true}, converting(false)},
    Case{"A batch's pause means nothing without a batch", {3, false, false, false, false, true},
         on(true, false, true, false, false, true, true)}),
    [](const auto& info) { return caseName(info.param.name); });

} // namespace
