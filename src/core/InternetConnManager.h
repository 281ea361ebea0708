#pragma once

#include "core/UrlMonitor.h"

class InternetConnManager
{
public:
    InternetConnManager() = delete;

    /// The one reachability monitor of the request address, made on first use.
    static UrlMonitor &urlMonitor();
};
