/*
 * Notes each address in order and opens none of them.
 */
#pragma once

#include "platform/Browser.h"

#include <QList>
#include <QUrl>

class FakeBrowser final : public Browser
{
public:
    void open(const QUrl &url) override { opened.append(url); }

    QList<QUrl> opened;
};
