#!/usr/bin/python3
"""Reads a running program as a screen reader does: over the desktop's
accessibility bus (AT-SPI), never through the program itself.

Answers one command a line on standard input with one JSON line on standard
output; the program under test keeps its event loop running meanwhile, since
it answers the bus from there. Objects are named by their paths on the bus.

  ready                                 -> {"ready": true} once the program is on the bus
  controls <window> <role>              -> the objects of that role in the window, each with its
                                           path, its parent's path and its index there, name,
                                           description, relations and states
  menus <window>                        -> the names of the items of the window's menu bar and of
                                           their menus, depth first
  cell <window> <table> <row> <column>  -> the table's cell: path, name, states
  events                                -> the changes of checked states and of values seen since
                                           the last call

Run with the program's process id as the argument. Uses the system's Python,
where the Debian package python3-pyatspi puts the bindings.
"""
import json
import sys

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

# Roles whose children are items, not controls: the walk does not go into them.
LEAVES = {"table", "tree table", "list", "list box", "combo box", "menu bar", "menu"}


class Reader:
    def __init__(self, pid):
        self.pid = pid
        self.events = []
        self.checked = Atspi.EventListener.new(self.on_checked)
        self.checked.register("object:state-changed:checked")
        self.value = Atspi.EventListener.new(self.on_value)
        self.value.register("object:property-change:accessible-value")

    def on_checked(self, event):
        self.events.append({"path": event.source.path, "event": "checked", "checked": event.detail1})

    def on_value(self, event):
        self.events.append({"path": event.source.path, "event": "value"})

    def application(self):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_process_id() == self.pid:
                return app
        return None

    def window(self, path):
        app = self.application()
        if app is None:
            raise LookupError("the program is not on the bus")
        for i in range(app.get_child_count()):
            window = app.get_child_at_index(i)
            if window is not None and window.path == path:
                return window
        raise LookupError("no window " + path)

    @staticmethod
    def describe(accessible):
        relations = []
        for relation in accessible.get_relation_set() or []:
            targets = [relation.get_target(i) for i in range(relation.get_n_targets())]
            relations.append({"type": relation.get_relation_type().value_nick,
                              "targets": [t.get_name() for t in targets if t is not None]})
        states = accessible.get_state_set().get_states()
        parent = accessible.get_parent()
        return {"path": accessible.path, "parent": parent.path if parent is not None else "",
                "index": accessible.get_index_in_parent(), "name": accessible.get_name(),
                "description": accessible.get_description(), "role": accessible.get_role_name(),
                "relations": relations, "states": [s.value_nick for s in states]}

    def controls(self, window_path, role):
        found = []

        def walk(accessible):
            if accessible is None:
                return
            accessible_role = accessible.get_role_name()
            if accessible_role == role:
                found.append(self.describe(accessible))
            if accessible_role in LEAVES:
                return
            for i in range(accessible.get_child_count()):
                walk(accessible.get_child_at_index(i))

        walk(self.window(window_path))
        return found

    def menus(self, window_path):
        names = []

        def walk(accessible):
            if accessible is None:
                return
            role = accessible.get_role_name()
            if role == "menu item" or role == "menu":
                names.append(accessible.get_name())
            if role in LEAVES - {"menu bar", "menu"}:
                return
            for i in range(accessible.get_child_count()):
                walk(accessible.get_child_at_index(i))

        walk(self.window(window_path))
        return names

    def find(self, root, path):
        if root is None or root.path == path:
            return root
        if root.get_role_name() in LEAVES:
            return None
        for i in range(root.get_child_count()):
            found = self.find(root.get_child_at_index(i), path)
            if found is not None:
                return found
        return None

    def cell(self, window_path, table_path, row, column):
        table = self.find(self.window(window_path), table_path)
        if table is None:
            raise LookupError("no table " + table_path)
        return self.describe(Atspi.Table.get_accessible_at(table, row, column))

    def answer(self, line):
        words = line.split()
        if not words:
            return None
        command, arguments = words[0], words[1:]
        if command == "ready":
            return {"ready": self.application() is not None}
        if command == "controls":
            return {"controls": self.controls(arguments[0], " ".join(arguments[1:]))}
        if command == "menus":
            return {"menus": self.menus(arguments[0])}
        if command == "cell":
            return {"cell": self.cell(arguments[0], arguments[1], int(arguments[2]), int(arguments[3]))}
        if command == "events":
            events, self.events = self.events, []
            return {"events": events}
        raise ValueError("unknown command " + command)


def main():
    reader = Reader(int(sys.argv[1]))
    loop = GLib.MainLoop()

    def on_line(channel, condition):
        line = sys.stdin.readline()
        if not line:
            loop.quit()
            return False
        try:
            reply = reader.answer(line)
        except Exception as error:  # the test reports it
            reply = {"error": "%s: %s" % (type(error).__name__, error)}
        if reply is not None:
            sys.stdout.write(json.dumps(reply) + "\n")
            sys.stdout.flush()
        return True

    GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.PRIORITY_DEFAULT,
                      GLib.IOCondition.IN | GLib.IOCondition.HUP, on_line)
    loop.run()


if __name__ == "__main__":
    main()
