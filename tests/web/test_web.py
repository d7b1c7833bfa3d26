#!/usr/bin/python3
"""The browser build played in headless Chromium by real touch events through the DevTools
protocol: the page loads and starts the saved chapter, the stick walks, pause -> home -> PLAY,
a reload keeps the chapter reached, a page refused storage still plays, and a play-through
scenario passes as on the desktop.

    tests/web/test_web.py BUILD_WEB_DIR [SHOTS_DIR] [-k NAME]

Prints one line per test and 'web: N passed, N failed' at the end; exits 1 on a failure."""
import base64
import functools
import http.server
import os
import sqlite3
import sys
import tempfile
import threading
import time
import traceback
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Browser import Browser  # noqa: E402

PAST_TUTORIAL = '{"Tutorials":true,"SensitivityCam":0.5}'


class Quiet(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map, ".wasm": "application/wasm"}

    def end_headers(self):
        self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


def serve(folder):
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(Quiet, directory=folder))
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server, f"http://127.0.0.1:{server.server_address[1]}/"


def store_with(values):
    """A preference store holding these strings, as the game's own store lays it out."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "prefs.sqlite3")
        db = sqlite3.connect(path)
        db.execute("CREATE TABLE prefs(key TEXT PRIMARY KEY, type TEXT, value)")
        db.executemany("INSERT INTO prefs VALUES(?, 'string', ?)", values.items())
        db.commit()
        db.close()
        with open(path, "rb") as f:
            return base64.b64encode(f.read()).decode()


def seeded(values):
    """A script for before the page's own: it lays the store into the page's folder once the
    folder has been read back from IndexedDB, if the page has none yet."""
    data = store_with(values)
    return ("window.shiverStoreLoaded = function (FS) {"
            " if (FS.analyzePath('/data/prefs.sqlite3').exists) return;"
            f" FS.writeFile('/data/prefs.sqlite3', Uint8Array.from(atob('{data}'), c => c.charCodeAt(0)));"
            "};")


def png_pixels(path):
    """(width, height, rows of RGB(A) bytes) of an 8-bit PNG as Chromium writes it."""
    with open(path, "rb") as f:
        data = f.read()
    at, idat, width, height, channels = 8, b"", 0, 0, 4
    while at < len(data):
        length = int.from_bytes(data[at:at + 4], "big")
        kind, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        if kind == b"IHDR":
            width, height = int.from_bytes(body[0:4], "big"), int.from_bytes(body[4:8], "big")
            channels = {2: 3, 6: 4}[body[9]]
        elif kind == b"IDAT":
            idat += body
        at += 12 + length
    raw, stride, rows, previous = zlib.decompress(idat), width * channels, [], bytearray(width * channels)
    for y in range(height):
        kind, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up, corner = previous[i], previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 255
            elif kind == 2:
                line[i] = (line[i] + up) & 255
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def lit_share(path, right_top_quarter=False):
    """The share of pixels brighter than near-black, sampled on a grid (over the whole picture
    or its top right quarter only)."""
    width, height, channels, rows = png_pixels(path)
    left, bottom = (width // 2, height // 2) if right_top_quarter else (0, height)
    samples = lit = 0
    for y in range(0, bottom, 8):
        for x in range(left, width, 8):
            r, g, b = rows[y][x * channels:x * channels + 3]
            samples += 1
            lit += max(r, g, b) > 24
    return lit / samples


class Page:
    """The game in one browser page."""

    def __init__(self, browser, url):
        self.browser, self.url = browser, url

    def step(self, step):
        return self.browser.step(step)

    def holds(self, expectation):
        line = self.step({"expect": expectation})
        return bool(line and line.get("ok"))

    def wait(self, expectation, seconds, past_ads=False, step=0.3):
        """Whether the expectation comes to hold in time; past_ads closes full-screen ads that
        come up meanwhile, by their X, as a player would."""
        end = time.time() + seconds
        while time.time() < end:
            if self.browser.evaluate("typeof Module !== 'undefined' && !!Module.calledRun"):
                if self.holds(expectation):
                    return True
                if past_ads and self.holds({"active": "Ad Overlay/btnClose", "is": True}):
                    self.close_ad()
            self.browser.pump(step)
        return False

    def screen(self, path):
        """Where a UI object is drawn, in the page's CSS pixels."""
        line = self.step({"dump": path})
        assert line and line.get("ok") and line.get("active"), f"{path} is not on screen: {line}"
        x, y = line["screen"]
        ratio = self.browser.evaluate("document.getElementById('canvas').width / window.innerWidth")
        height = self.browser.evaluate("window.innerHeight")
        return x / ratio, height - y / ratio

    def tap(self, path):
        self.browser.tap(*self.screen(path))
        self.browser.pump(0.5)

    def tap_until(self, path, expectation, seconds=40, tries=3):
        """Taps a control until what it does shows, as a player taps again when a tap is lost
        to a screen still coming in under a loaded machine."""
        for _ in range(tries):
            if self.holds({"active": path, "is": True}):
                self.tap(path)
            if self.wait(expectation, seconds, past_ads=True):
                return True
        return False

    def close_ad(self):
        # The ad goes a frame or two after the tap: a second tap meanwhile would land on
        # whatever lies under its X (the pause button).
        self.tap("Ad Overlay/btnClose")
        self.browser.pump(1.5)

    def close_ads(self):
        """Closes a full-screen ad the way a player does: its X, once it may be closed."""
        for _ in range(60):
            if self.holds({"ad": "none"}) or self.holds({"ad": "banner"}):
                return
            if self.holds({"active": "Ad Overlay/btnClose", "is": True}):
                self.close_ad()
            else:
                self.browser.pump(0.5)
        raise AssertionError("the full-screen ad would not close")

    def player(self):
        line = self.step({"dump": "player"})
        assert line and line.get("ok"), f"no player: {line}"
        return line["position"]


class Tests:
    def __init__(self, folder, shots):
        self.folder, self.shots = folder, shots
        self.server, self.url = serve(folder)

    def started(self, width=1280, height=720, before=None, query=""):
        browser = Browser(width, height)
        browser.open(self.url + query, before_load=before)
        return browser, Page(browser, self.url)

    def test_the_saved_chapter_starts_and_is_drawn(self):
        browser, page = self.started(before=seeded({"player_data": PAST_TUTORIAL, "gameplay_data": '{"Level":2}'}))
        try:
            assert page.wait({"active": "UI ROOT/PanelLoading", "is": True}, 120), "no loading screen"
            assert page.wait({"scene": "Map2"}, 120), f"the saved chapter did not start: {browser.console[-5:]}"
            assert page.wait({"active": "UI ROOT/PanelGamePlay", "is": True}, 120), "no HUD"
            page.close_ads()
            browser.pump(2)
            shot = browser.screenshot(os.path.join(self.shots, "web-map2.png"))
            assert lit_share(shot) > 0.05, f"the chapter is drawn nearly black ({shot})"
            # Malformed JSON is thrown inside the parser and caught: an error line, and play goes on.
            text = browser.evaluate("Module.ccall('shiver_step', 'string', ['string'], ['{\"expect\": '])")
            assert '"ok":false' in text and "scenario:" in text, text
            assert page.holds({"scene": "Map2"}), "the game did not play on after a malformed step"
            assert not browser.exceptions, browser.exceptions
        finally:
            browser.close()

    def test_the_stick_walks_and_pause_home_play_starts_the_chapter_again(self):
        browser, page = self.started(before=seeded({"player_data": PAST_TUTORIAL}))
        try:
            assert page.wait({"active": "UI ROOT/PanelGamePlay", "is": True}, 120), "no HUD"
            page.close_ads()
            browser.pump(1)
            before = page.player()
            x, y = page.screen("UI ROOT/PanelGamePlay/floatingJoystick")
            browser.touch("touchStart", [(x, y)])
            for i in range(1, 9):
                browser.pump(0.05)
                browser.touch("touchMove", [(x, y - 12 * i)])
            browser.pump(2)
            browser.screenshot(os.path.join(self.shots, "web-stick.png"))
            browser.touch("touchEnd", [])
            after = page.player()
            moved = sum((a - b) ** 2 for a, b in zip(after, before)) ** 0.5
            assert moved > 2, f"the stick moved the player {moved:.2f} units ({before} -> {after})"

            paused = {"active": "UI ROOT/PanelPauseGame", "is": True}
            assert page.tap_until("UI ROOT/PanelGamePlay/btnPauseGame", paused), "no pause screen"
            browser.pump(1.5)  # the screen's pop-in, so the finger goes where HOME comes to rest
            browser.screenshot(os.path.join(self.shots, "web-pause.png"))
            home = {"active": "UI ROOT/PanelHome", "is": True}
            assert page.tap_until("UI ROOT/PanelPauseGame/btnHome", home), "no home screen"
            browser.pump(1.5)
            browser.screenshot(os.path.join(self.shots, "web-home.png"))
            playing = {"active": "UI ROOT/PanelGamePlay", "is": True}
            assert page.tap_until("UI ROOT/PanelHome/btnPlayGame", playing), "PLAY did not start the chapter"
            assert page.holds({"scene": "Map1"})
        finally:
            browser.close()

    def test_a_phone_fills_its_canvas_takes_its_taps_and_gets_its_sound_back(self):
        # A 20:9 phone held in landscape: 780x360 CSS pixels at a pixel ratio of 3, with a notch.
        browser = Browser(780, 360)
        browser.resize(780, 360, scale=3, mobile=True)
        browser.call("Emulation.setSafeAreaInsetsOverride", insets={"left": 44, "right": 44, "bottom": 21})
        page = Page(browser, self.url)
        browser.open(self.url, before_load=seeded({"player_data": PAST_TUTORIAL}))
        try:
            assert page.wait({"active": "UI ROOT/PanelGamePlay", "is": True}, 120, past_ads=True), "no HUD"
            page.close_ads()
            size = browser.evaluate("[document.getElementById('canvas').width, document.getElementById('canvas').height]")
            assert size == [1560, 720], f"the canvas is {size}, not the page's size at the capped ratio of 2"
            browser.pump(2)
            shot = browser.screenshot(os.path.join(self.shots, "web-phone.png"))
            assert lit_share(shot, right_top_quarter=True) > 0.1, f"the picture does not fill the canvas ({shot})"
            # The notch's side keeps the pause button clear of it.
            x, _ = page.screen("UI ROOT/PanelGamePlay/btnPauseGame")
            assert x < 780 - 44, f"the pause button sits under the notch at x = {x:.0f}"
            # The phone takes the sound away (a call); the next touch brings it back.
            state = "Module.SDL2.audioContext.state"
            assert browser.evaluate(f"Module.SDL2.audioContext.suspend().then(() => {state})") == "suspended"
            paused = {"active": "UI ROOT/PanelPauseGame", "is": True}
            assert page.tap_until("UI ROOT/PanelGamePlay/btnPauseGame", paused), "the tap on pause was lost"
            assert browser.wait_for(f"{state} === 'running'", 10), "the touch did not bring the sound back"
        finally:
            browser.close()

    def test_a_play_through_passes_and_a_reload_keeps_the_chapter_reached(self):
        browser, page = self.started(before=seeded({"player_data": PAST_TUTORIAL}), query="?scenario=play-through")
        try:
            ended = browser.wait_for("window.shiverScenarioExit !== undefined ? String(window.shiverScenarioExit) : ''",
                                     900, step=1)
            steps = [line for line in browser.console if line.startswith('{"step"')]
            assert ended == "0", f"the play-through ended with {ended}; last lines: {browser.console[-4:]}"
            assert steps and all('"ok":true' in line for line in steps), steps[-1:]
            # The same page again, without the script: the game starts where the play-through got to.
            browser.open(self.url)
            assert page.wait({"scene": "Map4"}, 120), f"the reload lost the chapter reached: {browser.console[-5:]}"
        finally:
            browser.close()

    def test_a_page_refused_storage_plays_and_says_so_once(self):
        refuse = ("Object.defineProperty(window, 'indexedDB', {get() {"
                  " throw new DOMException('refused', 'SecurityError'); }});")
        browser, page = self.started(before=refuse)
        try:
            assert page.wait({"scene": "Map1"}, 120), f"no chapter without storage: {browser.console[-5:]}"
            told = [line for line in browser.console if "keeps no saved data" in line]
            assert len(told) == 1, told
        finally:
            browser.close()


def main():
    args = [a for a in sys.argv[1:] if not a.startswith("-k")]
    only = next((a[2:] or None for a in sys.argv[1:] if a.startswith("-k")), None)
    folder = args[0] if args else "build-web"
    shots = args[1] if len(args) > 1 else tempfile.mkdtemp(prefix="shiver-web-shots-")
    os.makedirs(shots, exist_ok=True)
    tests = Tests(folder, shots)
    names = [n for n in dir(tests) if n.startswith("test_") and (not only or only in n)]
    passed = failed = 0
    for name in names:
        start = time.time()
        try:
            getattr(tests, name)()
            passed += 1
            print(f"web: {name} passed ({time.time() - start:.0f} s)", flush=True)
        except Exception:  # noqa: BLE001 - every failure is reported and counted
            failed += 1
            print(f"web: {name} FAILED ({time.time() - start:.0f} s)\n{traceback.format_exc()}", flush=True)
    print(f"web: {passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
