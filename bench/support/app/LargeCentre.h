#pragma once

#include "bench/support/app/Program.h"

#include <QTemporaryDir>
#include <QUrl>

/// The stand-in server of a large centre. It is a process of its own, so that its work and memory are not the app's.
class LargeCentre
{
public:
    static constexpr int CHILD_COUNT = 300;
    static constexpr int FIRST_CHILD_ID = 100'001;
    static constexpr int CLASS_SIZE = 40;
    static constexpr auto FIRST_CLASS_TILE = "class11";

    enum class Day {
        NobodyHasCome,
        /// Every child has an arrival, a temperature, a visual check and a departure.
        Over
    };

    explicit LargeCentre(Day day = Day::NobodyHasCome);

    QUrl url;
    QString username;
    QString password;

private:
    QTemporaryDir m_folder;
    std::optional<Program> m_server;
};
