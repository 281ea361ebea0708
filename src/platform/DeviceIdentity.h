#pragma once

#include <QString>

/// The identifier of this installation: made at random on first use and kept in the storage folder.
QString deviceIdentifier(const QString &storageFolder);
