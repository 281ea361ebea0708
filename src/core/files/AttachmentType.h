#pragma once

/// The kinds of file that the cache tells apart.
namespace AttachmentType {

inline constexpr auto PICTURE = "Picture";
inline constexpr auto VIDEO = "Video";
inline constexpr auto DOCUMENT = "Document";
inline constexpr auto AUDIO = "Audio";
inline constexpr auto OTHERS = "Others";
inline constexpr auto PDF = "PDF";
inline constexpr auto RECORD = "Record";
inline constexpr auto PHOTO_CAPTURE = "PhotoCapture";

} // namespace AttachmentType
