/*
 * Looks up device/id in the key-value store, and only when it is missing makes and writes a new
 * identifier.
 */
#include "platform/DeviceIdentity.h"

#include "platform/KeyValueStore.h"

#include <QUuid>

QString deviceIdentifier(const QString &storageFolder)
{
    KeyValueStore store(storageFolder);
    if (const auto stored = store.value("device", "id"))
        return *stored;
    // Id128 gives 32 hex digits without braces or hyphens.
    const QString made = QUuid::createUuid().toString(QUuid::Id128);
    store.setValue("device", "id", made);
    return made;
}
