/*
 * Writes the five choices together under one store key. The class type ids become a single joined
 * text, with a fallback for when joinIds() has no value to give.
 */
#include "views/screens/main/ScannerSettings.h"

#include "core/Manager.h"
#include "core/MyConstants.h"
#include "platform/Platform.h"

void ScannerSettings::updateScannerStates() const
{
    platform().store.setValues(MyConstants::SCANNER_STATE_SO,
                               {{"state", currentScanMode},
                                {"window", cameraWindow},
                                {"type", cameraType},
                                {"isVisualCheck", isVisualCheckRequired},
                                {"selectedClassTypes", Manager::joinIds(classTypesSelected).value_or("")}});
}
