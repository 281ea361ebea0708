#include "core/Core.h"

#include "platform/Platform.h"

Core::Core(std::optional<QUrl> serverOverride)
    : configuration(std::move(serverOverride)), cachedInstant(platform().clock->now())
{}
