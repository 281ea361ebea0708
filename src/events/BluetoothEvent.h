/*
 * Reports the thermometer's connection, scans and readings as one event class with two optional
 * texts. The type decides what happened; the texts add a reading or a message, and either may be
 * missing.
 */
#pragma once

#include "events/Payloads.h"
#include "framework/Event.h"

/// What the thermometer button asks and the thermometer client reports.
class BluetoothEvent : public Event
{
public:
    using Type = EventType<BluetoothEvent>;

    static constexpr Type CONNECTING{"bluetoothConnecting"};
    static constexpr Type CONNECTED{"bluetoothConnected"};
    static constexpr Type DISCONNECT{"bluetoothDisconnect"};
    static constexpr Type SCANNED_TEMP{"bluetoothScannedTemp"};
    static constexpr Type START_SCAN{"bluetoothStartScan"};
    static constexpr Type PROCESSING_CONNECTION{"bluetoothProcessingConnection"};
    static constexpr Type SHOW_BLUETOOTH_PROMPT{"bluetoothShowBluetoothPrompt"};
    static constexpr Type FAIL{"bluetoothFail"};
    static constexpr Type ERROR{"bluetoothError"};
    static constexpr Type ON{"bluetoothON"};
    static constexpr Type OFF{"bluetoothOFF"};
    static constexpr Type SWITCH_TO_PINKY{"bluetoothSwitchToPinky"};
    // Spelled with a capital S in the text; the comparison is case-sensitive, so "bluetoothRescan"
    // would not match.
    static constexpr Type RESCAN{"bluetoothReScan"};
    static constexpr Type SCAN{"bluetoothScan"};
    static constexpr Type UPDATE_MESSAGE{"bluetoothUpdateMessage"};

    explicit BluetoothEvent(Type type, Text temp = {}, Text message = {})
        : Event(type), temp(std::move(temp)), message(std::move(message))
    {}

    // Both texts are copied, so the clone does not depend on this event.
    BluetoothEvent clone() const { return BluetoothEvent(Type{type()}, temp, message); }

    // Kept as text and not parsed here, so a reader must check that it is present and convert it.
    Text temp;
    Text message;
};
