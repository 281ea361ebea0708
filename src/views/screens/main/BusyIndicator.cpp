/*
 * Keeps the host's spinner hold in m_hold; a repeated show takes the new hold before the old one
 * is replaced.
 */
#include "views/screens/main/BusyIndicator.h"

#include "views/screens/MainScreen.h"

void BusyIndicator::show(const QString &messageKey)
{
    m_hold = m_host.holdSpinner(AppConfig::sysMsg(messageKey));
}
