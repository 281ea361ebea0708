// The attendance model's entries of the key-value store.

#include "core/DateTimeManager.h"
#include "core/LooseValue.h"
#include "core/Manager.h"
#include "core/MyConstants.h"
#include "models/AttendanceModel.h"
#include "platform/Platform.h"

namespace {

constexpr auto IS_LOGGED_IN = "isLoggedIn";
constexpr auto DOWNLOAD_DATE = "date";

// The fallback stands in only for a missing entry; a stored empty text is returned as it is.
QString scannerSetting(const QString &key, const QString &fallback)
{
    return platform().store.value(MyConstants::SCANNER_STATE_SO, key).value_or(fallback);
}

// "2,5" gives 2 and 5, and an empty text gives the default types 1 and 3.
QList<int> classTypeIds(const QString &text)
{
    if (text.isEmpty())
        return {1, 3};
    QList<int> ids;
    for (const QString &piece : text.split(','))
        ids.append(Loose::integer(piece));
    return ids;
}

} // namespace

void AttendanceModel::updateLogin(const QString &value)
{
    platform().store.setValue(MyConstants::LOGIN_SO, IS_LOGGED_IN, value);
}

// Only the exact text "1" counts as logged in; a missing entry does not.
bool AttendanceModel::checkIfLoggedIn() const
{
    return platform().store.value(MyConstants::LOGIN_SO, IS_LOGGED_IN) == "1";
}

void AttendanceModel::updateDownloadResources()
{
    platform().store.setValue(MyConstants::DOWNLOAD_RESOURCES_SO, DOWNLOAD_DATE, DateTimeManager::today());
}

// The stored day stops matching at midnight, so the mark lapses without being cleared.
bool AttendanceModel::checkIfHasDownloadedResources() const
{
    return platform().store.value(MyConstants::DOWNLOAD_RESOURCES_SO, DOWNLOAD_DATE) == DateTimeManager::today();
}

void AttendanceModel::getScannerState(bool isLoadSO)
{
    // Without isLoadSO the class types go back to 1 and 3, and the scanner and camera settings
    // keep their present values.
    selectedClassTypes = classTypeIds(isLoadSO ? scannerSetting("selectedClassTypes", "") : "");
    if (!isLoadSO)
        return;
    scannerMode = scannerSetting("state", "barcode");
    cameraType = scannerSetting("type", Manager::isAndroid() ? "back" : "front");
    cameraWindow = scannerSetting("window", "hide");
    isVisualCheck = scannerSetting("isVisualCheck", "yes");
}
