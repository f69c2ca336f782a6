#!/usr/bin/python3
"""A stand-in for the desktop's screen saver on a private bus.

Usage: fake_screensaver.py BUS_ADDRESS LOG_PATH
It answers Inhibit(ss) with a new cookie and UnInhibit(u), as the freedesktop
screen saver does, and appends a line per call to LOG_PATH: "Inhibit <cookie>"
or "UnInhibit <cookie>". SetActive(b) makes it go active or inactive, which it
announces with the ActiveChanged(b) signal, as a screen saver that blanks the
screen does."""

import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

INTERFACE = "org.freedesktop.ScreenSaver"


class ScreenSaver(dbus.service.Object):
    def __init__(self, bus, log):
        super().__init__(bus, "/org/freedesktop/ScreenSaver")
        self.log = log
        self.next = 1

    def write(self, line):
        with open(self.log, "a") as out:
            out.write(line + "\n")

    @dbus.service.method(INTERFACE, in_signature="ss", out_signature="u")
    def Inhibit(self, application, reason):
        cookie = self.next
        self.next += 1
        self.write("Inhibit %d" % cookie)
        return dbus.UInt32(cookie)

    @dbus.service.method(INTERFACE, in_signature="u", out_signature="")
    def UnInhibit(self, cookie):
        self.write("UnInhibit %d" % cookie)

    @dbus.service.method(INTERFACE, in_signature="b", out_signature="")
    def SetActive(self, active):
        self.ActiveChanged(active)

    @dbus.service.signal(INTERFACE, signature="b")
    def ActiveChanged(self, active):
        pass


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.bus.BusConnection(sys.argv[1])
    saver = ScreenSaver(bus, sys.argv[2])
    name = dbus.service.BusName(INTERFACE, bus)
    GLib.MainLoop().run()
    del saver, name


if __name__ == "__main__":
    main()
