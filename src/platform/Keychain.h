#pragma once

#include <QByteArray>

#include <optional>

/// Asks the device's keychain for the app's key. When it holds none and a new key is offered, it is given that one.
/// None when no keychain answers. Blocks for a few seconds at the most, so it is not for the application thread.
std::optional<QByteArray> keyFromKeychain(const std::optional<QByteArray> &newKey);
