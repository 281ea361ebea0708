#pragma once

class QUrl;

/// Opens an address outside the app.
class Browser
{
public:
    virtual ~Browser() = default;

    virtual void open(const QUrl &url) = 0;
};

class SystemBrowser final : public Browser
{
public:
    void open(const QUrl &url) override;
};
