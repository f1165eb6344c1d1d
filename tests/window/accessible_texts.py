"""Prints the name of everything that an application's windows hold, one a line, as the accessibility bus
of the desktop reports them: the texts of labels, buttons, list and table cells. The application's name is
the only argument."""
import sys

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"


def texts(bus, name, path, depth=0):
    node = bus.get_object(name, path)
    yield str(dbus.Interface(node, dbus.PROPERTIES_IFACE).Get(ACCESSIBLE, "Name"))
    if depth < 40:
        for child_name, child_path in node.GetChildren(dbus_interface=ACCESSIBLE):
            yield from texts(bus, str(child_name), str(child_path), depth + 1)


def main():
    session = dbus.SessionBus()
    address = session.get_object("org.a11y.Bus", "/org/a11y/bus").GetAddress(dbus_interface="org.a11y.Bus")
    bus = dbus.bus.BusConnection(str(address))
    root = bus.get_object("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    for name, path in root.GetChildren(dbus_interface=ACCESSIBLE):
        application = bus.get_object(str(name), str(path))
        if dbus.Interface(application, dbus.PROPERTIES_IFACE).Get(ACCESSIBLE, "Name") == sys.argv[1]:
            for text in texts(bus, str(name), str(path)):
                if text:
                    print(text)


main()
