#include "platform/UiLanguage.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The tests read the program's English texts, whatever the locale of
    // the machine they run on.
    setUiLanguage(UiLanguage::English);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
