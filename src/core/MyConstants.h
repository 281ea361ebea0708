#pragma once

#include <chrono>

namespace MyConstants {

// Entries of the key-value store
inline constexpr auto LOGIN_SO = "loginSONew";
inline constexpr auto LANGUAGE_SO = "languageSONew";
inline constexpr auto ATTENDANCEAPP_STATE_SO = "attendanceStateSONew";
inline constexpr auto SCANNER_STATE_SO = "scannerStateSONew";
inline constexpr auto DOWNLOAD_RESOURCES_SO = "downloadResourcesSONew";

inline constexpr std::chrono::milliseconds IDLE_TIMEOUT{3'600'000};

inline constexpr auto ATTENDANCE_MODE = "attendance";
inline constexpr auto DISMISSAL_MODE = "dismissal";
inline constexpr auto TEMP_DEGREE = "°C";

// Folders of the photo file cache
inline constexpr auto SORVELL = "Sorvell";
inline constexpr auto MEDIA_FOLDER = "Media";
inline constexpr auto GRAPHICS_FOLDER = "Sorvell Photos";
inline constexpr auto VIDEOS_FOLDER = "Sorvell Videos";
inline constexpr auto AUDIOS_FOLDER = "Sorvell Audios";
inline constexpr auto DOCUMENTS_FOLDER = "Sorvell PDF";
inline constexpr auto HIDDEN_PDF_FOLDER = ".pdf";
inline constexpr auto THUMBDRIVE = ".thumbdrive";
inline constexpr auto ICON_FOLDER = ".Icon";

// Modules whose documents are kept in the visible documents folder
inline constexpr auto MOD_GALLERY = "gallery";
inline constexpr auto MOD_CLASSNEWS = "classNews";
inline constexpr auto MOD_MESSAGE = "message";
inline constexpr auto MOD_EVENT = "event";
inline constexpr auto MOD_ANNOUNCEMENT = "announcement";
inline constexpr auto MOD_PROGRESS_REPORT = "report";
inline constexpr auto MOD_EPORTFOLIO = "ePortfolio";

} // namespace MyConstants
