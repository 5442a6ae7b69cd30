"""Drives the browser build in headless Chromium for the browser test and the measurements.

Starts serve.py on a free local port and Chromium (Debian's, through chromium-driver) with a
fresh profile, and gives the page's view of the game: its log lines (window.sketchfillLog; the
debug lines too when the page's address asks for them with ?verbose), its
frames (Module.sketchfillFrames), its files (Module.FS) and touch and mouse input through
Chromium's DevTools protocol.
"""
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
# The game's home folder in the page; saves are under it (engine::Paths).
PAGE_DATA_DIR = "/home/web_user/.local/share/sketchfill"
# Bounds for waits on the game; a wait ends as soon as the page shows what it waits for.
SLOW_MACHINE_SECONDS = 120


class Server:
    def __init__(self, directory):
        env = dict(os.environ, SKETCHFILL_SERVE_QUIET="1")
        self.process = subprocess.Popen(
            [sys.executable, os.path.join(HERE, "serve.py"), "--dir", directory, "--port", "0"],
            stdout=subprocess.PIPE, text=True, env=env)
        line = self.process.stdout.readline().strip()
        if not line.startswith("Serving "):
            self.stop()
            raise RuntimeError("serve.py did not start: " + line)
        self.url = line.split(" ", 1)[1]

    def stop(self):
        self.process.terminate()
        self.process.wait(timeout=10)


class BrowserUnavailable(Exception):
    """Chromium or its driver could not start on this machine."""


class Page:
    """One Chromium with its own profile (IndexedDB included) showing the game."""

    def __init__(self, url, width, height, mobile):
        self.profile = tempfile.mkdtemp(prefix="sketchfill-chromium-")
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        for argument in ["--headless=new", "--no-sandbox", "--disable-dev-shm-usage", "--mute-audio",
                         "--user-data-dir=" + self.profile, "--enable-unsafe-swiftshader",
                         "--use-angle=swiftshader", "--window-size=%d,%d" % (width, height)]:
            options.add_argument(argument)
        service = Service(shutil.which("chromedriver") or "/usr/bin/chromedriver")
        try:
            self.driver = webdriver.Chrome(service=service, options=options)
        except WebDriverException as error:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise BrowserUnavailable(str(error).splitlines()[0]) from error
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": 1, "mobile": mobile})
        if mobile:
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        self.url = url
        self.seen = 0  # log lines already looked at by wait_for_log

    def open(self):
        self.seen = 0
        self.driver.get(self.url)

    def reload(self):
        self.seen = 0
        self.driver.refresh()

    def close(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)

    def script(self, code, *args):
        return self.driver.execute_script(code, *args)

    def log(self):
        return self.script("return window.sketchfillLog || [];")

    def wait_for_log(self, text, seconds=SLOW_MACHINE_SECONDS, from_start=False):
        """Waits for a log line holding `text` after the last one found (or anywhere since the
        page was opened); returns [time, line]."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            lines = self.log()
            for index in range(0 if from_start else self.seen, len(lines)):
                if text in lines[index][1]:
                    self.seen = max(self.seen, index + 1)
                    return lines[index]
            failure = self.script("var s = document.getElementById('status'); "
                                  "return s && s.className === 'error' ? s.textContent : null;")
            if failure:
                raise AssertionError("the page failed while waiting for %r: %s" % (text, failure))
            time.sleep(0.05)
        raise AssertionError("no log line with %r within %d s; last lines:\n%s" % (
            text, seconds, "\n".join(line for _, line in self.log()[-15:])))

    def wait_for_status(self, text, seconds=SLOW_MACHINE_SECONDS):
        """Waits for the page's own status line (not the game's) to say `text`; returns it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            status = self.script("var s = document.getElementById('status'); return s ? s.textContent : '';")
            if text in status:
                return status
            time.sleep(0.05)
        raise AssertionError("the page's status never said %r" % text)

    def audio_state(self):
        """The state of the game's sound in the page: "suspended" before a gesture, "running" after."""
        return self.script("var sdl = Module.SDL2; return sdl && sdl.audioContext ? sdl.audioContext.state : 'none';")

    def wait_for_audio(self, state, seconds=10):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if self.audio_state() == state:
                return
            time.sleep(0.05)
        raise AssertionError("the game's sound is %s, not %s" % (self.audio_state(), state))

    def has_logged(self, text, since=0):
        return any(text in line for _, line in self.log()[since:])

    def canvas_rect(self):
        return self.script("var r = document.getElementById('canvas').getBoundingClientRect();"
                           "return [r.left, r.top, r.width, r.height];")

    def to_page(self, fraction):
        """A point given as a fraction of the canvas (x right, y down) in page pixels."""
        left, top, width, height = self.canvas_rect()
        return left + fraction[0] * width, top + fraction[1] * height

    # Input through the DevTools protocol: the browser's own touch and mouse events.
    def touch(self, kind, point):
        touch_points = [] if kind == "touchEnd" else [{"x": point[0], "y": point[1], "id": 1}]
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": kind, "touchPoints": touch_points})

    def mouse(self, kind, point):
        self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
            "type": kind, "x": point[0], "y": point[1], "button": "left",
            "buttons": 0 if kind == "mouseReleased" else 1, "clickCount": 1})

    def tap(self, fraction, touch):
        point = self.to_page(fraction)
        if touch:
            self.touch("touchStart", point)
            self.touch("touchEnd", point)
        else:
            self.mouse("mouseMoved", point)
            self.mouse("mousePressed", point)
            self.mouse("mouseReleased", point)

    def drag(self, fractions, touch, step_seconds=0.016):
        points = [self.to_page(f) for f in fractions]
        if touch:
            self.touch("touchStart", points[0])
            for point in points[1:]:
                time.sleep(step_seconds)
                self.touch("touchMove", point)
            time.sleep(0.05)
            self.touch("touchEnd", points[-1])
        else:
            self.mouse("mouseMoved", points[0])
            self.mouse("mousePressed", points[0])
            for point in points[1:]:
                time.sleep(step_seconds)
                self.driver.execute_cdp_cmd("Input.dispatchMouseEvent", {
                    "type": "mouseMoved", "x": point[0], "y": point[1], "button": "left", "buttons": 1})
            time.sleep(0.05)
            self.mouse("mouseReleased", points[-1])

    def tap_until(self, fraction, effect, touch, attempts=10, seconds_each=1.5):
        """Taps until the log shows `effect`: a button can still be moving into place."""
        for _ in range(attempts):
            self.tap(fraction, touch)
            try:
                return self.wait_for_log(effect, seconds_each)
            except AssertionError:
                continue
        raise AssertionError("tapping %r never led to %r" % (fraction, effect))

    def persist(self):
        """Copies the game's files to the browser's storage now; true when written."""
        return self.driver.execute_async_script(
            "var done = arguments[arguments.length - 1];"
            "Module.sketchfillStorage.persist().then(done);")

    def read_file(self, path):
        return self.script("try { return Module.FS.readFile(arguments[0], {encoding: 'utf8'}); }"
                           "catch (e) { return null; }", path)

    def frames(self):
        return self.script("return (Module.sketchfillFrames || {recent: []}).recent;")

    def screenshot(self, path):
        os.makedirs(os.path.dirname(path), exist_ok=True)
        self.driver.save_screenshot(path)


def level_one_answer(desktop_binary):
    """Level 1's own hint path as fractions of the screen (x right, y down), from the game's
    check-levels tool, which reports it in window points."""
    out = subprocess.run([desktop_binary, "check-levels", "Level1", "--json"], capture_output=True, text=True,
                         check=True, env=dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")).stdout
    report = json.loads(out)
    width, height = report["window"]
    hints = report["levels"][0]["hints"]
    # Denser than the way-points: a finger reports every few pixels, not every corner.
    dense = []
    for (x0, y0), (x1, y1) in zip(hints, hints[1:]):
        for step in range(4):
            t = step / 4
            dense.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t))
    dense.append(tuple(hints[-1]))
    return [(x / width, y / height) for x, y in dense]


def consent_accept():
    """Where the consent popup's accept button stands, as a fraction of the screen: its offset
    from the popup's centre, which stands at the screen's centre, on the 1080 x 1920 canvas."""
    with open(os.path.join(ROOT, "assets", "Prefabs", "Popups", "PopupGDPR.json")) as source:
        prefab = json.load(source)
    x, y = next(child["rect"]["position"] for child in prefab["overrides"]["MainObj"]["addChildren"]
                if child["name"] == "BtnAccpet")
    return 0.5 + x / 1080, 0.5 - y / 1920


# Next stands where the hint button stood: the bottom centre (540, 262 up from the bottom).
NEXT_BUTTON = (0.5, 1 - 262 / 1920)
