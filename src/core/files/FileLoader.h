#pragma once

#include "events/FileEvent.h"
#include "framework/EventDispatcher.h"

/// Loads one picture or file: from the cache when it is there, else by downloading it into the cache first.
///
/// It answers once, on itself, possibly before the call returns. A listener may destroy the loader.
class FileLoader : public EventDispatcher
{
public:
    /// Answers FILE_LOAD_COMPLETE, with the decoded picture or else the cache file, or FILE_LOAD_ERROR.
    void load(const QString &address, bool isUserIcon = false, bool isThumb = false, bool eventGallery = false,
              const Text &module = {});
    /// Answers FILE_DELETE_COMPLETE, FILE_DELETE_ERROR or FILE_DOES_NOT_EXISTS.
    void deleteLocalFile(const QString &address, bool isUserIcon = false, bool isThumb = false,
                         bool eventGallery = false, const Text &module = {});
    void cleanUp();
};
