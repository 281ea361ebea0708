/*
 * Lists the folders and pictures of the current folder, and either moves to the chosen folder or
 * ends with the chosen file's absolute path.
 */
#include "views/screens/photo/FileChooser.h"

#include "platform/Platform.h"

FileChooser::FileChooser() : m_folder(platform().folders.documents)
{
    if (!m_folder.exists())
        m_folder = QDir::home();
}

void FileChooser::choose(const QString &entry)
{
    // The slash that entries() appends is what tells a folder from a file. If a folder cannot be
    // entered, the list stays as it is.
    if (!entry.endsWith('/'))
        ended(Shot{.filePath = m_folder.absoluteFilePath(entry)});
    else if (m_folder.cd(entry))
        emit changed();
}

QStringList FileChooser::entries() const
{
    // The root has no folder above it, so it gets no "../".
    QStringList entries = m_folder.isRoot() ? QStringList() : QStringList{"../"};
    for (const QString &folder : m_folder.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Readable))
        entries.append(folder + '/');
    return entries + m_folder.entryList({"*.jpg", "*.jpeg", "*.png", "*.gif"}, QDir::Files);
}
