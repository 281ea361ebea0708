#pragma once

#include "events/Payloads.h"

/// Reads and writes whole files. Safe on any thread.
namespace CacheFile {

/// Empty when the file cannot be read.
QByteArray read(const QString &path);
/// The file appears whole or not at all, and missing folders are made. Gives the error's text when that fails.
Text write(const QString &path, const QByteArray &bytes);

} // namespace CacheFile
