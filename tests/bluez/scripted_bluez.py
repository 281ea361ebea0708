"""Plays org.bluez, with one adapter and one peripheral, on the session bus.

Prints the bus's address. Then each line of input is a JSON list of a method of Script and its arguments, and is
answered with a line of JSON. Ends with its input.
"""

import json
import os
import sys

import dbus
import dbus.service
from dbus.mainloop.glib import DBusGMainLoop
from gi.repository import GLib

NAME = "org.bluez"
PROPERTIES = "org.freedesktop.DBus.Properties"
MANAGER = "org.freedesktop.DBus.ObjectManager"
ADAPTER = "org.bluez.Adapter1"
DEVICE = "org.bluez.Device1"
SERVICE = "org.bluez.GattService1"
CHARACTERISTIC = "org.bluez.GattCharacteristic1"
DESCRIPTOR = "org.bluez.GattDescriptor1"
CLIENT_CONFIGURATION = "00002902-0000-1000-8000-00805f9b34fb"

DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


def failure():
    return dbus.DBusException("Operation failed", name="org.bluez.Error.Failed")


class Root(dbus.service.Object):
    def __init__(self):
        super().__init__(bus, "/")
        self.nodes = []

    def add(self, node):
        self.nodes.append(node)
        self.InterfacesAdded(node.path, {node.interface: node.values})
        return node

    def clear(self):
        while self.nodes:
            node = self.nodes.pop()
            node.remove_from_connection()
            self.InterfacesRemoved(node.path, [node.interface])

    @dbus.service.method(MANAGER, out_signature="a{oa{sa{sv}}}")
    def GetManagedObjects(self):
        return {node.path: {node.interface: node.values} for node in self.nodes}

    @dbus.service.signal(MANAGER, signature="oa{sa{sv}}")
    def InterfacesAdded(self, path, interfaces):
        pass

    @dbus.service.signal(MANAGER, signature="oas")
    def InterfacesRemoved(self, path, interfaces):
        pass


class Node(dbus.service.Object):
    def __init__(self, path, interface, **values):
        super().__init__(bus, path)
        self.path = dbus.ObjectPath(path)
        self.interface = interface
        self.values = values

    def change(self, **values):
        self.values.update(values)
        self.PropertiesChanged(self.interface, values, [])

    @dbus.service.method(PROPERTIES, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        if name not in self.values:
            raise failure()
        return self.values[name]

    @dbus.service.method(PROPERTIES, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.values

    @dbus.service.method(PROPERTIES, in_signature="ssv")
    def Set(self, interface, name, value):
        self.change(**{name: value})

    @dbus.service.signal(PROPERTIES, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass


class Adapter(Node):
    def __init__(self):
        super().__init__("/org/bluez/hci0", ADAPTER, Address="00:11:22:33:44:55", Name="tablet", Alias="tablet",
                         Powered=True, Discoverable=False, Discovering=False)

    @dbus.service.method(ADAPTER, in_signature="a{sv}")
    def SetDiscoveryFilter(self, _filter):
        pass

    @dbus.service.method(ADAPTER)
    def StartDiscovery(self):
        self.change(Discovering=True)
        GLib.idle_add(script.advertise)

    @dbus.service.method(ADAPTER)
    def StopDiscovery(self):
        self.change(Discovering=False)
        if script.device:
            script.device.values.pop("RSSI", None)


class Device(Node):
    def __init__(self, adapter, address, name):
        super().__init__(f"{adapter.path}/dev_{address.replace(':', '_')}", DEVICE, Adapter=adapter.path,
                         Address=address, Name=name, Alias=name, Paired=False, Connected=False, ServicesResolved=False)

    @dbus.service.method(DEVICE)
    def Connect(self):
        script.reach("Connect")
        self.change(Connected=True)
        GLib.idle_add(self.resolve)

    def resolve(self):
        if script.fault == "Resolve":
            self.Disconnect()
        else:
            self.change(ServicesResolved=True)

    @dbus.service.method(DEVICE)
    def Disconnect(self):
        script.characteristic.values["Notifying"] = False
        self.change(Connected=False, ServicesResolved=False)


class Characteristic(Node):
    def __init__(self, service, uuid):
        super().__init__(f"{service.path}/char0011", CHARACTERISTIC, UUID=uuid, Service=service.path,
                         Flags=["read", "notify"], Notifying=False, Value=dbus.ByteArray(b""))

    @dbus.service.method(CHARACTERISTIC)
    def StartNotify(self):
        script.reach("StartNotify")
        self.change(Notifying=True)


class Script:
    def __init__(self):
        self.root = Root()
        self.stop()

    def start(self, has_adapter):
        bus.request_name(NAME)
        if has_adapter:
            self.adapter = self.root.add(Adapter())

    def stop(self):
        self.root.clear()
        bus.release_name(NAME)
        self.adapter = self.device = self.characteristic = self.fault = None

    def set_adapter(self, name, value):
        self.adapter.change(**{name: value})

    def add_peripheral(self, address, name, service_uuid, characteristic_uuid):
        self.device = self.root.add(Device(self.adapter, address, name))
        service = self.root.add(Node(f"{self.device.path}/service0010", SERVICE, UUID=service_uuid,
                                     Device=self.device.path, Primary=True))
        self.characteristic = self.root.add(Characteristic(service, characteristic_uuid))
        self.root.add(Node(f"{self.characteristic.path}/desc0013", DESCRIPTOR, UUID=CLIENT_CONFIGURATION,
                           Characteristic=self.characteristic.path))

    def advertise(self):
        if self.device and self.fault != "Advertise":
            self.device.change(RSSI=dbus.Int16(self.device.values.get("RSSI", -50) - 1))

    def fail_at(self, step):
        self.fault = step

    def reach(self, step):
        if self.fault == step:
            raise failure()

    def notify(self, hex_value):
        self.characteristic.change(Value=dbus.ByteArray(bytes.fromhex(hex_value)))

    def vanish(self):
        self.device.Disconnect()

    def is_connected(self):
        return self.device.values["Connected"]

    def is_notifying(self):
        return self.characteristic.values["Notifying"]

    def is_discovering(self):
        return self.adapter.values["Discovering"]


def obey(_source, _condition):
    line = sys.stdin.readline()
    if not line:
        loop.quit()
        return False
    method, *arguments = json.loads(line)
    print(json.dumps(getattr(script, method)(*arguments)), flush=True)
    return True


script = Script()
loop = GLib.MainLoop()
GLib.io_add_watch(sys.stdin.fileno(), GLib.PRIORITY_DEFAULT, GLib.IO_IN | GLib.IO_HUP, obey)
print(os.environ["DBUS_SESSION_BUS_ADDRESS"], flush=True)
loop.run()
