# SPDX-License-Identifier: GPL-3.0-or-later
# What the checks through the desktop's accessibility bus (AT-SPI) share: an X server and a
# session bus of their own, the reader that finds objects, hears events and presses keys,
# and the board's cells as it finds them.
import os
import signal
import subprocess
import time

# How long to wait for the program or the bus to answer before the check fails: long
# enough for a machine busy with the other tests.
PATIENCE = 60.0

class Failure(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def start_x_server(folder):
    """An X server of our own; -displayfd gives its number once it takes connections."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
         "-noreset"],
        pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=open(os.path.join(folder, "xvfb.log"), "w"))
    os.close(write_end)
    with os.fdopen(read_end) as numbers:
        number = numbers.readline().strip()
    check(number, "the X server did not start")
    return server, ":" + number


def start_session_bus(folder):
    bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                           stdout=subprocess.PIPE, text=True,
                           stderr=open(os.path.join(folder, "dbus.log"), "w"))
    address = bus.stdout.readline().strip()
    check(address, "the session bus did not start")
    return bus, address


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


class Reader:
    """What a screen reader does: finds objects, listens to events, presses keys."""

    def __init__(self, program_pid):
        import pyatspi
        from gi.repository import GLib
        self.pyatspi = pyatspi
        self.context = GLib.MainContext.default()
        self.events = []
        self.pid = program_pid
        self.listener = lambda event: self.mine(event) and self.events.append(
            (event.type, event.detail1, self.safe_name(event.source)))
        pyatspi.Registry.registerEventListener(
            self.listener, "object:property-change:accessible-name", "object:state-changed:focused",
            "object:state-changed:selected")

    def mine(self, event):
        """The event is of this reader's program, not of another on the bus."""
        try:
            return event.host_application.get_process_id() == self.pid
        except Exception:
            return False

    @staticmethod
    def safe_name(accessible):
        try:
            return accessible.name
        except Exception:
            return None

    def pump(self, seconds):
        """Lets the bus deliver for a while."""
        end = time.monotonic() + seconds
        while time.monotonic() < end:
            while self.context.iteration(False):
                pass
            time.sleep(0.02)

    def wait_for(self, what, condition):
        end = time.monotonic() + PATIENCE
        while time.monotonic() < end:
            while self.context.iteration(False):
                pass
            result = condition()
            if result:
                return result
            time.sleep(0.05)
        raise Failure("waited in vain for " + what)

    def application(self):
        desktop = self.pyatspi.Registry.getDesktop(0)
        for app in desktop:
            try:
                if app is not None and app.get_process_id() == self.pid:
                    return app
            except Exception:
                pass
        return None

    def find(self, root, predicate):
        found = []

        def walk(node):
            if predicate(node):
                found.append(node)
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child is not None:
                    walk(child)

        walk(root)
        return found

    def states(self, accessible):
        return {self.pyatspi.stateToString(s) for s in accessible.getState().getStates()}

    def press(self, accessible):
        """Activates a button as a reader's command does: through its action."""
        action = accessible.queryAction()
        check(action.nActions > 0, accessible.name + " has no action")
        action.doAction(0)

    def heard(self, kind, name):
        return any(t.startswith(kind) and n == name and (detail or kind.startswith("object:property"))
                   for t, detail, n in self.events)


def keys(display, window, *names):
    """Keys as the keyboard gives them, to the window that has the keyboard focus."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True,
                   env=dict(os.environ, DISPLAY=display))
    for name in names:
        subprocess.run(["xdotool", "key", "--delay", "50", name], check=True,
                       env=dict(os.environ, DISPLAY=display))


def board_cells(reader, app):
    boards = reader.find(app, lambda n: n.getRoleName() == "panel" and n.name == "The cube")
    check(len(boards) == 1, "one board: found %d" % len(boards))
    board = boards[0]
    tables = [board.getChildAtIndex(i) for i in range(board.childCount)]
    check([t.getRoleName() for t in tables] == ["table"] * 4, "four tables in the board")
    check([t.name for t in tables] == ["layer %d" % k for k in range(1, 5)], "tables named by layer")
    cells = []
    for table in tables:
        check(table.queryTable().nRows == 4 and table.queryTable().nColumns == 4, "4 x 4 tables")
        cells += [table.getChildAtIndex(i) for i in range(table.childCount)]
    check(len(cells) == 64, "64 cells: found %d" % len(cells))
    return cells


def start_desktop(folder, started):
    """An X server, a session bus and the accessibility bus of their own for the programs to
    come, which the environment now names; the processes go into started."""
    server, display = start_x_server(folder)
    started.append(server)
    bus, address = start_session_bus(folder)
    started.append(bus)
    runtime = os.path.join(folder, "runtime")
    os.mkdir(runtime, 0o700)
    os.environ.update(DISPLAY=display, DBUS_SESSION_BUS_ADDRESS=address, XDG_RUNTIME_DIR=runtime,
                      XDG_CONFIG_HOME=os.path.join(folder, "config"),
                      XDG_DATA_HOME=os.path.join(folder, "data"))
    # The accessibility bus starts on the first call for it; the programs then find it at once.
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], check=True,
                   stdout=subprocess.DEVNULL)
    return display


def program_environment():
    """What a program needs to be on the accessibility bus of the X server."""
    return dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")


def window_of(display, pid):
    """The program's main window on the X server: of its process and named so, both."""
    return subprocess.run(["xdotool", "search", "--sync", "--all", "--pid", str(pid), "--name",
                           "^Glimmora$"],
                          capture_output=True, text=True, check=True,
                          env=dict(os.environ, DISPLAY=display)).stdout.split()[0]


def activate(reader, app, display, window):
    """Gives the program's window the keyboard focus and waits until it reads as active: keys
    sent before can be lost on a busy machine."""
    subprocess.run(["xdotool", "windowfocus", "--sync", window], check=True,
                   env=dict(os.environ, DISPLAY=display))
    windows = [app.getChildAtIndex(i) for i in range(app.childCount)]
    check(len(windows) == 1, "one window: found %d" % len(windows))
    reader.wait_for("the window to be active", lambda: "active" in reader.states(windows[0]))
