#pragma once

#include "core/Core.h"
#include "support/CannedServer.h"
#include "support/TestDevice.h"

#include <QBuffer>

/// A running platform and core, with nothing loaded yet, and a web server.
class FoundationTest : public testing::Test
{
protected:
    FoundationTest() { restart(); }

    /// Ends the app and starts it again on the same device.
    void restart(const std::optional<QUrl> &serverOverride = {})
    {
        m_core.reset();
        m_platform.reset();
        m_platform = device.makePlatform();
        m_core = std::make_unique<Core>(serverOverride);
    }

    static QImage plainPicture(int width, int height, const QColor &colour = Qt::red)
    {
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(colour);
        return picture;
    }

    static QByteArray encoded(const QImage &picture, const char *format = "PNG")
    {
        QBuffer buffer;
        picture.save(&buffer, format);
        return buffer.data();
    }

    TestDevice device;
    CannedServer server;

private:
    std::unique_ptr<Platform> m_platform;
    std::unique_ptr<Core> m_core;
};
