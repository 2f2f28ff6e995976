"""The real program through AT-SPI, as a screen reader sees it: every control's role and name, a
button pressed through its action, and the view's description heard as the keyboard's cursor moves.

Argument: the program. Needs a display, and an accessibility bus that is switched on."""
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

TIMEOUT = 30.0
failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what, flush=True)
    if not ok:
        failures.append(what)


def wait_for(what, probe, timeout=TIMEOUT):
    """probe() until it gives something, spinning the main loop so that events arrive."""
    context = GLib.MainContext.default()
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        try:
            found = probe()
        except GLib.Error:
            found = None
        if found:
            return found
        time.sleep(0.05)
    raise SystemExit("timed out waiting for " + what)


def children(node):
    return [node.get_child_at_index(i) for i in range(node.get_child_count())]


def walk(node):
    yield node
    for child in children(node):
        if child is not None:
            yield from walk(child)


def has(node, state):
    return node.get_state_set().contains(state)


def the_app(pid):
    desktop = Atspi.get_desktop(0)
    for app in children(desktop):
        if app is not None and app.get_process_id() == pid:
            return app
    return None


# What the close question and Qt's own save dialog say in each language: the question's title, its
# text, its buttons; the dialog's title and two of Qt's own buttons.
LANGUAGES = {
    "C": ("Save Changes?", "Save changes to the scene before closing?", ["Cancel", "Close without Saving", "Save"],
          "Save Scene", ["Cancel", "Save"]),
    "de_DE.UTF-8": ("Änderungen speichern?", "Änderungen an der Szene vor dem Schließen speichern?",
                    ["Abbrechen", "Ohne Speichern schließen", "Speichern"], "Szene speichern", ["Abbrechen", "Speichern"]),
}


def start(program, language=None):
    home = tempfile.mkdtemp(prefix="trevalo-a11y-")
    env = dict(os.environ, XDG_STATE_HOME=home + "/state", XDG_CONFIG_HOME=home + "/config",
               XDG_DATA_HOME=home + "/data", HOME=home, SDL_AUDIODRIVER="dummy", QT_QPA_PLATFORMTHEME="")
    if language:
        for name in ("LC_ALL", "LC_MESSAGES", "LANGUAGE"):
            env.pop(name, None)
        env["LANG"] = language
    return subprocess.Popen([program], env=env)


def stop(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()


def main():
    program = sys.argv[1]
    process = start(program)
    try:
        run(process)
    finally:
        stop(process)
    for language, expected in LANGUAGES.items():
        process = start(program, language)
        try:
            speaks(process, language, expected)
        finally:
            stop(process)
    return 1 if failures else 0


def frame_of(app):
    for window in children(app):
        if window is not None and window.get_role() == Atspi.Role.FRAME and window.get_name() == "Trevalo":
            if has(window, Atspi.StateType.SHOWING):
                return window
    return None


def run(process):
    Atspi.init()
    app = wait_for("the program on the accessibility bus", lambda: the_app(process.pid))
    # The splash goes, and leaves no window behind: the frame alone remains.
    frame = wait_for("the main window", lambda: frame_of(app))
    wait_for("the splash to leave", lambda: [w for w in children(app) if w is not None] == [frame] or None)
    check(True, "the main window is a frame named Trevalo, and the splash has left the tree")

    nodes = list(walk(frame))
    by_name = {}
    for node in nodes:
        by_name.setdefault(node.get_name(), node)

    buttons = ["Open Scene", "Save Scene", "New Scene", "Change Floor", "Export Picture", "Menu", "Close"]
    for name in buttons:
        node = by_name.get(name)
        check(node is not None and node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_description() != "",
              f"{name}: a push button with a description")
    radios = {"Cube": True, "Slab": False, "Ramp Rising Left": False, "Ramp Rising Right": False,
              "Red": True, "Yellow": False, "Blue": False, "Green": False, "White": False, "Black": False}
    for name, checked in radios.items():
        node = by_name.get(name)
        check(node is not None and node.get_role() == Atspi.Role.RADIO_BUTTON
              and has(node, Atspi.StateType.CHECKED) == checked,
              f"{name}: a radio button, {'checked' if checked else 'not checked'}")
    scene = by_name.get("Scene")
    check(scene is not None and scene.get_role() == Atspi.Role.IMAGE and has(scene, Atspi.StateType.FOCUSABLE),
          "Scene: a focusable graphic")
    labels = [n for n in nodes if n.get_role() == Atspi.Role.LABEL]
    check(any(n.get_name().startswith("x:") for n in labels), "the coordinate text is a label")

    # A kind chosen through its radio button's action, as a screen reader presses it.
    slab = by_name["Slab"]
    slab.do_action(0)
    wait_for("Slab to be checked", lambda: has(slab, Atspi.StateType.CHECKED))
    check(not has(by_name["Cube"], Atspi.StateType.CHECKED), "pressing Slab checks it and no other kind")

    # The view's description, heard as the keyboard's cursor moves.
    heard = []

    def on_change(event):
        if event.source is not None and event.source.get_name() == "Scene":
            heard.append(event.source.get_description())

    listener = Atspi.EventListener.new(on_change)
    listener.register("object:property-change:accessible-description")
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid), "--name",
                             "^Trevalo$"], capture_output=True, text=True, check=True).stdout.split()[0]
    for _ in range(3):
        if os.environ.get("TREVALO_E2E_WM"):
            subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
        else:
            subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
        subprocess.run(["xdotool", "key", "shift+Right"], check=True)
        try:
            wait_for("a description of the view", lambda: heard, timeout=5)
            break
        except SystemExit:
            continue
    check(bool(heard) and heard[-1].startswith("x:") and heard[-1].endswith(": empty"),
          f"the view's description is heard as the cursor moves ({heard[-1] if heard else 'nothing'})")

    # The save button pressed through its action: the save dialog comes, titled for what it does.
    by_name["Save Scene"].do_action(0)
    dialog = wait_for("the save dialog", lambda: next(
        (w for w in children(app) if w is not None and w.get_name() == "Save Scene"
         and has(w, Atspi.StateType.SHOWING)), None))
    check(dialog.get_role() in (Atspi.Role.DIALOG, Atspi.Role.FILE_CHOOSER, Atspi.Role.FRAME),
          "pressing Save Scene opens a dialog named Save Scene")
    cancel = next((n for n in walk(dialog) if n.get_role() == Atspi.Role.PUSH_BUTTON
                   and n.get_name() == "Cancel"), None)
    check(cancel is not None, "the save dialog can be cancelled")
    if cancel is not None:
        cancel.do_action(0)
        wait_for("the save dialog to close", lambda: not has(dialog, Atspi.StateType.SHOWING) or None)


def focus_and_press(process, *keys):
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(process.pid), "--name",
                             "^Trevalo$"], capture_output=True, text=True, check=True).stdout.split()[0]
    if os.environ.get("TREVALO_E2E_WM"):
        subprocess.run(["xdotool", "windowactivate", "--sync", window], check=False)
    else:
        subprocess.run(["xdotool", "windowfocus", "--sync", window], check=False)
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)


def window_named(app, name):
    return next((w for w in children(app) if w is not None and w.get_name() == name
                 and has(w, Atspi.StateType.SHOWING)), None)


def press(node):
    node.do_action(0)


def speaks(process, language, expected):
    """The close question and Qt's own save dialog, in the language LANG names."""
    title, text, buttons, save_title, save_buttons = expected
    app = wait_for("the program on the accessibility bus", lambda: the_app(process.pid))
    frame = wait_for("the main window", lambda: frame_of(app))
    wait_for("the splash to leave", lambda: [w for w in children(app) if w is not None] == [frame] or None)
    # A block placed, so that closing asks; then the close question.
    focus_and_press(process, "shift+Right", "space", "ctrl+w")
    box = wait_for(f"the close question ({language})", lambda: window_named(app, title))
    words = [n.get_name() for n in walk(box) if n.get_role() == Atspi.Role.LABEL]
    found = sorted(n.get_name() for n in walk(box) if n.get_role() == Atspi.Role.PUSH_BUTTON)
    check(text in words and found == buttons, f"{language}: the close question says {title!r}, {text!r}, {found}")
    cancel = next(n for n in walk(box) if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == buttons[0])
    press(cancel)
    wait_for("the close question to close", lambda: not has(box, Atspi.StateType.SHOWING) or None)
    # Qt's own file dialog, through the save button's action.
    save = next(n for n in walk(frame) if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == save_title)
    press(save)
    dialog = wait_for(f"the save dialog ({language})", lambda: window_named(app, save_title))
    found = {n.get_name() for n in walk(dialog) if n.get_role() == Atspi.Role.PUSH_BUTTON}
    check(set(save_buttons) <= found, f"{language}: the save dialog {save_title!r} has {save_buttons}")
    press(next(n for n in walk(dialog) if n.get_role() == Atspi.Role.PUSH_BUTTON and n.get_name() == save_buttons[0]))
    wait_for("the save dialog to close", lambda: not has(dialog, Atspi.StateType.SHOWING) or None)


if __name__ == "__main__":
    sys.exit(main())
