/*
 * Sets up platform, configuration and store for a BluetoothController and turns its events into a
 * list of words that tests can compare. The arrow operator reaches the controller, while renew
 * exchanges it and subscribes again, leaving the store and the words noted so far as they are.
 */
#pragma once

#include "core/AppConfig.h"
#include "core/Core.h"
#include "database/DBConnection.h"
#include "events/AttendanceEvent.h"
#include "events/BluetoothEvent.h"
#include "models/BluetoothController.h"
#include "support/TestDevice.h"

/// A controller with the packaged configuration and an open store, whose events are noted as words.
class RunningController
{
public:
    RunningController(TestDevice &device, const std::shared_ptr<BluetoothCentral> &central)
        : m_platform(device.info, device.folders, device.devices())
    {
        m_platform.bluetooth = central;
        AppConfig::load();
        DBConnection::connect();
        // Lets the work begun so far finish before the messages are loaded; the controller is made
        // last, when all is ready.
        device.settle();
        AppConfig::loadMessage();
        device.settle();
        renew();
    }

    /// Replaces the controller by a new one, as the next run of the app would.
    void renew()
    {
        // The old controller is gone before the new one is built, so two never listen to the same
        // radio.
        m_controller.reset();
        m_controller.emplace();
        note(BluetoothEvent::PROCESSING_CONNECTION, "cycle");
        note(BluetoothEvent::START_SCAN, "scan");
        note(BluetoothEvent::CONNECTING, "connecting");
        note(BluetoothEvent::CONNECTED, "connected");
        note(BluetoothEvent::DISCONNECT, "disconnect");
        note(BluetoothEvent::SHOW_BLUETOOTH_PROMPT, "prompt");
        // The trailing blank separates the word from the value: "reading " and "36.6" give
        // "reading 36.6".
        note(BluetoothEvent::SCANNED_TEMP, "reading ");
        note(BluetoothEvent::FAIL, "fail: ");
        note(BluetoothEvent::ERROR, "error: ");
        m_listeners +=
            m_controller->on(AttendanceEvent::DELETE_BLUETOOTH_PERIPHERAL_SUCCESS, [this] { events << "erased"; });
        m_listeners +=
            m_controller->on(AttendanceEvent::DELETE_BLUETOOTH_PERIPHERAL_FAILED, [this] { events << "not erased"; });
    }

    BluetoothController *operator->() { return &*m_controller; }

    QStringList events;

private:
    void note(BluetoothEvent::Type type, const QString &word)
    {
        m_listeners += m_controller->on(type, [this, word](const BluetoothEvent &event) {
            events << word + event.temp.value_or("") + event.message.value_or("");
        });
    }

    // Members are destroyed in reverse order, so the listeners and the controller go before the
    // store and the platform.
    Platform m_platform;
    Core m_core;
    Databases m_databases;
    std::optional<BluetoothController> m_controller;
    Subscriptions m_listeners;
};
