#pragma once

#include <QString>

/// Where the app reads and writes. The two writable folders may not exist yet.
struct Folders
{
    /// The packaged files; read-only.
    QString application;
    /// Private to the app: databases, settings and keys.
    QString storage;
    /// The user's documents, which hold the photo cache.
    QString documents;

    /// The system's folders.
    static Folders standard();
    /// Everything that the app keeps lies in storage/ and documents/ of this folder.
    static Folders below(const QString &dataDir);
};
