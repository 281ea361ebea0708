/*
 * Names the extensions that FileManager::getFileType sorts into kinds; a new one has no effect
 * until it is added to the table there.
 */
#pragma once

/// The file extensions that have a kind, in lower case.
namespace FileType {

inline constexpr auto JPG = "jpg";
inline constexpr auto JPEG = "jpeg";
inline constexpr auto PNG = "png";
// Also selects the separate decoder in FileLoader::loadLocalFile.
inline constexpr auto BMP = "bmp";
inline constexpr auto GIF = "gif";
inline constexpr auto HEIC = "heic";

inline constexpr auto MP4 = "mp4";
inline constexpr auto MOV = "mov";
inline constexpr auto FLV = "flv";
// A C++ name cannot begin with a digit.
inline constexpr auto V3GP = "3gp";
inline constexpr auto WMV = "wmv";
inline constexpr auto AVI = "avi";

inline constexpr auto PDF = "pdf";

inline constexpr auto MP3 = "mp3";
inline constexpr auto OGG = "ogg";
inline constexpr auto M4A = "m4a";
inline constexpr auto WAV = "wav";
inline constexpr auto AAC = "aac";

} // namespace FileType
