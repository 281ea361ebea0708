#pragma once

#include "platform/SoundPlayer.h"

#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

/// Notes the sounds by name ("beep"). A sound that is not packaged fails the test.
class FakeSoundPlayer final : public SoundPlayer
{
public:
    Channel play(const QString &path) override
    {
        EXPECT_TRUE(QFileInfo::exists(path)) << qPrintable(path);
        played.append(QFileInfo(path).baseName());
        m_channels.append(played.last());
        return Channel(m_channels.size()) - 1;
    }

    void stop(Channel channel) override { stopped.append(m_channels[channel]); }

    QStringList played;
    QStringList stopped;

private:
    QStringList m_channels;
};
