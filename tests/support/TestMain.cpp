#include <QGuiApplication>

#include <gmock/gmock.h>

int main(int argc, char *argv[])
{
    // Tests need no display, unless one is asked for to watch them.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariable("SORVELL_TEST_QPA", "offscreen").toUtf8());
    testing::InitGoogleMock(&argc, argv);
    const QGuiApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
