/*
 * Builds cache paths from addresses: the last part of the address becomes the file name, pathOf
 * refuses a name that is not plain, and folderOf picks the folder by name, kind and module.
 * getLocalFilePath and saveVideoThumbnail both go through videoThumbName and pathOf, so a saved
 * thumbnail is found again under the same path.
 */
#include "core/files/FileManager.h"

#include "core/ImageCodec.h"
#include "core/Manager.h"
#include "core/MyConstants.h"
#include "core/files/AttachmentType.h"
#include "core/files/CacheFile.h"
#include "core/files/FileType.h"
#include "platform/Platform.h"

using namespace MyConstants;

namespace {

// An address ending in "/.." yields the name "..", which would lead out of the chosen folder.
// Backslashes are refused because they separate folders on some platforms.
bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && name != "." && name != ".." && !name.contains('/') && !name.contains('\\')
           && !name.contains(QChar::Null);
}

bool hasVisibleDocuments(const Text &module)
{
    static const QStringList modules{MOD_GALLERY, MOD_CLASSNEWS,       MOD_ANNOUNCEMENT, MOD_EVENT,
                                     MOD_MESSAGE, MOD_PROGRESS_REPORT, MOD_EPORTFOLIO};
    return module && modules.contains(*module, Qt::CaseInsensitive);
}

QStringList folderOf(const QString &name, bool isUserIcon, const Text &module)
{
    // This test must come first. saveVideoThumbnail passes neither the icon flag nor the module,
    // so a thumbnail's folder may not depend on them, or a later lookup with them would miss the
    // file.
    if (name.contains("thumb_"))
        return {THUMBDRIVE};
    if (isUserIcon)
        return {ICON_FOLDER};

    const QString kind = FileManager::getFileType(name);
    if (kind == AttachmentType::PICTURE)
        return {MEDIA_FOLDER, GRAPHICS_FOLDER};
    if (kind == AttachmentType::VIDEO)
        return {MEDIA_FOLDER, VIDEOS_FOLDER};
    if (kind == AttachmentType::AUDIO)
        return {MEDIA_FOLDER, AUDIOS_FOLDER};
    // PDF files and unknown kinds get here. A module given by the caller wins over the one in the
    // file name, and without a listed module the file goes to the hidden folder.
    if (hasVisibleDocuments(module ? module : FileManager::getModuleName(name)))
        return {MEDIA_FOLDER, DOCUMENTS_FOLDER};
    return {HIDDEN_PDF_FOLDER};
}

Text pathOf(const QString &name, bool isUserIcon = false, const Text &module = {})
{
    if (!isPlainFileName(name))
        return {};
    const QString folder = folderOf(name, isUserIcon, module).join('/');
    return QStringList{platform().folders.documents, SORVELL, folder, name}.join('/');
}

} // namespace

Text FileManager::getLocalFilePath(const QString &address, bool isUserIcon, bool isThumb, const Text &module)
{
    // Only videos have a separate thumbnail file; for a picture isThumb changes nothing, and its
    // own name is used.
    const bool isVideoThumb = isThumb && getFileType(address) == AttachmentType::VIDEO;
    return pathOf(isVideoThumb ? videoThumbName(address) : getFileNameFromURL(address), isUserIcon, module);
}

QString FileManager::getFileType(const QString &address)
{
    using namespace FileType;
    static const std::pair<QString, QStringList> kinds[] = {
        {AttachmentType::PICTURE, {JPG, JPEG, PNG, BMP, GIF, HEIC}},
        {AttachmentType::VIDEO, {MP4, MOV, FLV, V3GP, WMV, AVI}},
        {AttachmentType::PDF, {PDF}},
        {AttachmentType::AUDIO, {MP3, OGG, M4A, WAV, AAC}},
    };
    // The extension arrives in lower case, so "A.JPG" counts as a picture. Without a dot the whole
    // name is taken as the extension, and "readme" falls through to OTHERS.
    const QString extension = getFileExtension(address);
    for (const auto &[kind, extensions] : kinds) {
        if (extensions.contains(extension))
            return kind;
    }
    return AttachmentType::OTHERS;
}

Text FileManager::getModuleName(const QString &fileName)
{
    const QStringList words = Manager::getFileNameOnly(fileName).split('_');
    // The word before the last one is the module, so a name needs at least two words; one without
    // an underscore gives none.
    return words.size() >= 2 ? Text(words[words.size() - 2].toLower()) : std::nullopt;
}

QString FileManager::changeFileExtension(const QString &name, const QString &extension)
{
    return name.section('.', 0, 0) + '.' + extension;
}

QString FileManager::videoThumbName(const QString &address)
{
    const QString name = getFileNameFromURL(address);
    // Only the part after the last dot is replaced: "trip.day1.mp4" gives
    // "thumb_video_trip.day1.jpg". A name without a dot is kept whole, since left(-1) returns the
    // full string.
    return "thumb_video_" + name.left(name.lastIndexOf('.')) + ".jpg";
}

void FileManager::saveVideoThumbnail(const QString &address, const QImage &bitmap)
{
    // The JPEG encoding runs on the worker too, on the captured image. Nobody is told of a failed
    // write, which CacheFile::write only logs.
    if (const Text path = pathOf(videoThumbName(address)))
        platform().worker.post([file = *path, bitmap] { CacheFile::write(file, ImageCodec::toJpeg(bitmap, 100)); });
}
