#!/usr/bin/python3
"""web frame Map1: the same headless frames of Map1 (bench/web-frame.json: the player walking
by the stick for 20 s of game time) timed in the browser build in headless Chromium and in
the desktop build, in one run; the ratio is WebAssembly's cost over native.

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


def timed(lines):
    for line in lines:
        if line.startswith('{"step"'):
            step = json.loads(line)
            if not step.get("ok"):
                raise RuntimeError(f"the scenario failed: {line}")
            if "ms" in step:
                return step["ms"]
    raise RuntimeError("the scenario printed no timed step")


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


def main():
    shiver, folder = sys.argv[1], sys.argv[2]
    try:
        web, desktop = browser(folder), native(shiver)
    except (RuntimeError, OSError, subprocess.SubprocessError) as e:
        print(f"web frame Map1: n/a ({e})")
        return 0
    frames = 20 * 60
    print(f"web frame Map1: {web / desktop:.2f}x native ({web / frames:.3f} ms a frame in the browser, "
          f"{desktop / frames:.3f} ms native)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
