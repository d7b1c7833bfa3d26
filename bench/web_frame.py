#!/usr/bin/python3
"""web frame Map1: the same headless frames of Map1 (bench/web-frame.json: the player walking
by the stick for 20 s of game time, back for 20 s and the first 20 s again) timed in the browser
build in headless Chromium and in the desktop build, in one run; the ratio is WebAssembly's cost
over native.

The headline is the second walk: a page's first seconds run in the browser's baseline compiler
while its optimising one works in the background, which is over long before a player has
walked a room. The first walk's ratio is printed too, as the cold figure. Each build plays the
script RUNS times, taking turns, and keeps its fastest: a shared machine's load lands on
neither side's figure more than the other's.

    bench/web_frame.py NATIVE_SHIVER WEB_BUILD_DIR"""
import json
import os
import subprocess
import sys
import tempfile

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "web"))
from Browser import Browser  # noqa: E402
from test_web import PAST_TUTORIAL, seeded, serve, store_with  # noqa: E402

SCENARIO = os.path.join(here, "web-frame.json")
RUNS = 3
FRAMES = 20 * 60


def timed(lines):
    """The milliseconds of the cold walk and of the warm one."""
    ms = []
    for line in lines:
        if line.startswith('{"step"'):
            step = json.loads(line)
            if not step.get("ok"):
                raise RuntimeError(f"the scenario failed: {line}")
            if "ms" in step:
                ms.append(step["ms"])
    if len(ms) != 2:
        raise RuntimeError(f"the scenario printed {len(ms)} timed steps, not 2")
    return ms


def native(shiver):
    import base64
    with tempfile.TemporaryDirectory() as data:
        with open(os.path.join(data, "prefs.sqlite3"), "wb") as f:
            f.write(base64.b64decode(store_with({"player_data": PAST_TUTORIAL})))
        run = subprocess.run([shiver, "--headless", "--scenario", SCENARIO, "--data-dir", data],
                             capture_output=True, text=True, timeout=600)
        return timed(run.stdout.splitlines())


def browser(folder):
    server, url = serve(folder)
    page = Browser(1280, 720)
    try:
        page.open(url + "?scenario=web-frame", before_load=seeded({"player_data": PAST_TUTORIAL}))
        if page.wait_for("window.shiverScenarioExit !== undefined", 600, step=0.5) is None:
            raise RuntimeError("the scenario did not end in the browser")
        return timed(page.console)
    finally:
        page.close()
        server.shutdown()


def fastest(shiver, folder):
    """(cold, warm) milliseconds of each build, the fastest of its runs; the builds take turns,
    so that a change in the machine's load meets both."""
    web, desktop = [], []
    for _ in range(RUNS):
        web.append(browser(folder))
        desktop.append(native(shiver))
    return [(min(r[0] for r in runs), min(r[1] for r in runs)) for runs in (web, desktop)]


def main():
    shiver, folder = sys.argv[1], sys.argv[2]
    try:
        (web_cold, web), (desktop_cold, desktop) = fastest(shiver, folder)
    except (RuntimeError, OSError, subprocess.SubprocessError) as e:
        print(f"web frame Map1: n/a ({e})")
        return 0
    print(f"web frame Map1: {web / desktop:.2f}x native ({web / FRAMES:.3f} ms a frame in the browser, "
          f"{desktop / FRAMES:.3f} ms native; the fastest of {RUNS} runs each, after 20 s walked)")
    print(f"web frame Map1 cold: {web_cold / desktop_cold:.2f}x native (the first 20 s, while the browser "
          f"still compiles: {web_cold / FRAMES:.3f} ms a frame, {desktop_cold / FRAMES:.3f} ms native)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
