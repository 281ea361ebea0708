/*
 * Tells how a download, load or deletion of a cached file ended, using one variant for whatever
 * data comes with it.
 */
#pragma once

#include "events/Payloads.h"
#include "framework/Event.h"

#include <QImage>

#include <variant>

/// The answers of the photo file cache.
class FileEvent : public Event
{
public:
    using Type = EventType<FileEvent>;
    /// A decoded picture, or the path of a cache file.
    using FileData = std::variant<std::monostate, QImage, QString>;

    static constexpr Type FILE_DOWNLOAD_COMPLETE{"fileDownloadComplete"};
    static constexpr Type FILE_DOWNLOAD_ERROR{"fileDownloadError"};
    static constexpr Type FILE_LOAD_COMPLETE{"fileLoadComplete"};
    static constexpr Type FILE_LOAD_ERROR{"fileLoadError"};
    static constexpr Type FILE_DELETE_COMPLETE{"fileDeleteComplete"};
    static constexpr Type FILE_DELETE_ERROR{"fileDeleteError"};
    static constexpr Type FILE_DOES_NOT_EXISTS{"fileDoesNotExists"};

    // A default FileData holds std::monostate, the first alternative, so an event made from a type
    // alone carries neither picture nor path.
    explicit FileEvent(Type type, FileData fileData = {}, Text file = {}, Text errorMsg = {}, bool bubbles = false)
        : Event(type, bubbles), fileData(std::move(fileData)), file(std::move(file)), errorMsg(std::move(errorMsg))
    {}

    // Check which alternative is held before reading; std::get throws std::bad_variant_access for
    // the wrong one.
    FileData fileData;
    Text file;
    Text errorMsg;
};
