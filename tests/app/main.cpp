// The app tests run the real windows in one QApplication.

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // No display needed, and none used even where one is.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("TAVI_SEED", "20261215"); // the same random starts in every run
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
