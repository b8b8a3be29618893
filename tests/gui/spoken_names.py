"""Form1's names as a screen reader gets them on Linux: through AT-SPI, as Orca reads them.

Runs the real program on an X display of its own (Xvfb, on a display number it picks itself, so
that tests running at once never race for one) with an accessibility bus (run under
dbus-run-session for a session bus of its own) and reads its accessibility tree with pyatspi, the library Orca uses. Checks every
control that takes the focus for its role and name, as the description gives them (printed by
expected_names), then presses Calculate through AT-SPI's action, as a screen reader user can:
the message dialog, its caption, its text and its one button, which closes it.

Usage: spoken_names.py VARNOK EXPECTED_NAMES
"""
import json
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
WAIT_SECONDS = 30


def wait_for(what, find):
    """find() until it gives something, at most WAIT_SECONDS."""
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    raise AssertionError(f"no {what} after {WAIT_SECONDS} s")


def role_of(node):
    """The node's role by name, as the expected names give it: at-spi2-core 2.50 and later
    (Debian 13) call the push button role "button", older ones "push button"."""
    if node.getRole() == pyatspi.ROLE_PUSH_BUTTON:
        return "push button"
    return node.getRoleName()


def descendants(node):
    for child in node:
        if child is not None:
            yield child
            yield from descendants(child)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid and app.childCount > 0:
            return app
    return None


def window_of(app, roles):
    for window in app:
        try:
            if window is not None and role_of(window) in roles:
                return window
        except GLib.GError:
            # A window closed between the listing and the reading: it is gone.
            continue
    return None


def press(node):
    actions = node.queryAction()
    names = [actions.getName(i) for i in range(actions.nActions)]
    actions.doAction(names.index("Press"))


def check_controls(form, expected, failures):
    spoken = {(role_of(node), node.name): node for node in descendants(form)}
    for control in expected:
        if (control["role"], control["spoken"]) not in spoken:
            failures.append(f"{control['name']}: no {control['role']} named {control['spoken']}")
    for role, name in spoken:
        if role in ("text", "radio button", "push button") and not name:
            failures.append(f"an unnamed {role}")
    print("Orca is given, in the tab order:")
    for control in expected:
        print(f"  {control['name']}: \"{control['spoken']}\", {control['role']}")


def check_message(app, form, expected, failures):
    button = next(node for node in descendants(form)
                  if role_of(node) == "push button" and node.name == expected["pressed"])
    press(button)
    dialog = wait_for("message dialog", lambda: window_of(app, ("alert", "dialog")))
    texts = [node.name for node in descendants(dialog) if role_of(node) == "label"]
    buttons = [node for node in descendants(dialog) if role_of(node) == "push button"]
    print(f"the message: {role_of(dialog)} \"{dialog.name}\", labels {texts}, "
          f"buttons {[node.name for node in buttons]}")
    if dialog.name != expected["caption"]:
        failures.append(f"the dialog is named {dialog.name!r}")
    if expected["text"] not in texts:
        failures.append(f"the dialog does not say {expected['text']}")
    if [node.name for node in buttons] != [expected["button"]]:
        failures.append(f"the dialog's buttons are {[node.name for node in buttons]}")
        return
    press(buttons[0])
    wait_for("dialog closed", lambda: None if window_of(app, ("alert", "dialog")) else True)


def start_display():
    """Xvfb on the first free display, and its name once it takes connections. -noreset: a
    server resets when its last client leaves (the bus launcher, which sets a property on the root
    window and goes), and a client connecting during the reset is refused; under load that was
    Varnok, about one start in eight."""
    read, write = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp", "-noreset"], pass_fds=[write])
    os.close(write)
    with os.fdopen(read) as number:
        return server, ":" + number.readline().strip()


def main(varnok, expected_names):
    expected = json.loads(subprocess.run([expected_names], check=True, capture_output=True,
                                         text=True).stdout)
    server, display = start_display()
    environment = dict(os.environ, DISPLAY=display, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    bus = subprocess.Popen([BUS_LAUNCHER, "--launch-immediately"], env=environment)
    program = subprocess.Popen([varnok], env=environment)
    failures = []
    try:
        app = wait_for("varnok on the accessibility bus", lambda: application(program.pid))
        form = wait_for("Form1", lambda: window_of(app, ("frame", "filler", "window")))
        check_controls(form, expected["controls"], failures)
        message = dict(expected["message"], pressed=next(
            c["spoken"] for c in expected["controls"] if c["role"] == "push button"))
        check_message(app, form, message, failures)
    finally:
        for process in (program, bus, server):
            process.terminate()
            process.wait()
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
