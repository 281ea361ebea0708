#pragma once

#include "views/screens/photo/PhotoSource.h"

#include <QDir>

/// Stands in for the camera in a development build: a walk through the folders to a picture file.
class FileChooser : public PhotoSource
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QString folder READ folder NOTIFY changed)
    Q_PROPERTY(QStringList entries READ entries NOTIFY changed)

public:
    FileChooser();

    /// Enters a folder, or ends with a file.
    Q_INVOKABLE void choose(const QString &entry);

    QString folder() const { return m_folder.absolutePath(); }
    /// The folders, whose names end in "/", and then the picture files.
    QStringList entries() const;

private:
    QDir m_folder;
};
