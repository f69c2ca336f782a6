#!/usr/bin/python3
"""A stand-in for the desktop portal's Settings interface on a private bus.

Usage: fake_portal.py BUS_ADDRESS COLOR_SCHEME [ANSWER_DELAY_MS]
It answers ReadOne and Read for org.freedesktop.appearance / color-scheme (after
the delay, as a slow portal does) and
has a control method SetColorScheme(u) that changes the value and emits
SettingChanged, as the real portal does when the user switches."""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SETTINGS = "org.freedesktop.portal.Settings"
CONTROL = "org.tonaspect.test.FakePortal"


class Portal(dbus.service.Object):
    def __init__(self, bus, scheme, delay_ms):
        super().__init__(bus, "/org/freedesktop/portal/desktop")
        self.scheme = scheme
        self.delay_ms = delay_ms

    def answer(self, make, reply, error):
        def send():
            try:
                reply(make())
            except dbus.exceptions.DBusException as failure:
                error(failure)
            return False
        if self.delay_ms > 0:
            GLib.timeout_add(self.delay_ms, send)
        else:
            send()

    def value(self, namespace, key):
        if namespace == "org.freedesktop.appearance" and key == "color-scheme":
            return dbus.UInt32(self.scheme, variant_level=1)
        raise dbus.exceptions.DBusException("Requested setting not found",
                                            name="org.freedesktop.portal.Error.NotFound")

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v", async_callbacks=("reply", "error"))
    def ReadOne(self, namespace, key, reply, error):
        self.answer(lambda: self.value(namespace, key), reply, error)

    @dbus.service.method(SETTINGS, in_signature="ss", out_signature="v", async_callbacks=("reply", "error"))
    def Read(self, namespace, key, reply, error):
        self.answer(lambda: dbus.Struct([self.value(namespace, key)], signature="v", variant_level=1), reply, error)

    @dbus.service.signal(SETTINGS, signature="ssv")
    def SettingChanged(self, namespace, key, value):
        pass

    @dbus.service.method(CONTROL, in_signature="u", out_signature="")
    def SetColorScheme(self, scheme):
        self.scheme = int(scheme)
        self.SettingChanged("org.freedesktop.appearance", "color-scheme", dbus.UInt32(self.scheme, variant_level=1))


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    portal = Portal(bus, int(sys.argv[2]), int(sys.argv[3]) if len(sys.argv) > 3 else 0)
    name = dbus.service.BusName("org.freedesktop.portal.Desktop", bus)
    GLib.MainLoop().run()
    del portal, name


if __name__ == "__main__":
    main()
