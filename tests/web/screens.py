#!/usr/bin/python3
"""Screenshots of the browser build in headless Chromium: the loading screen, Map1's hall, the
pause screen and the home screen, at each size asked for (default 1280x720 and 2340x1080).

    tests/web/screens.py WEB_BUILD_DIR OUT_DIR [WxH ...]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Browser import Browser  # noqa: E402
from test_web import PAST_TUTORIAL, Page, seeded, serve  # noqa: E402


def shoot(url, out, width, height):
    browser = Browser(width, height)
    page = Page(browser, url)
    name = lambda what: os.path.join(out, f"{what}-{width}x{height}.png")  # noqa: E731
    try:
        browser.open(url, before_load=seeded({"player_data": PAST_TUTORIAL}))
        # Before the first start's app-open ad comes over it.
        assert page.wait({"active": "UI ROOT/PanelLoading", "is": True}, 60, step=0.05), "no loading screen"
        browser.screenshot(name("loading"))
        assert page.wait({"active": "UI ROOT/PanelGamePlay", "is": True}, 120, past_ads=True), "no chapter"
        page.close_ads()
        browser.pump(3)
        browser.screenshot(name("map1-hall"))
        page.tap("UI ROOT/PanelGamePlay/btnPauseGame")
        assert page.wait({"active": "UI ROOT/PanelPauseGame", "is": True}, 60), "no pause screen"
        browser.pump(1.5)
        browser.screenshot(name("pause"))
        page.tap("UI ROOT/PanelPauseGame/btnHome")
        assert page.wait({"active": "UI ROOT/PanelHome", "is": True}, 120, past_ads=True), "no home screen"
        browser.pump(2)
        browser.screenshot(name("home"))
    finally:
        browser.close()


def main():
    folder, out = sys.argv[1], sys.argv[2]
    sizes = [tuple(map(int, s.split("x"))) for s in sys.argv[3:]] or [(1280, 720), (2340, 1080)]
    os.makedirs(out, exist_ok=True)
    server, url = serve(folder)
    for width, height in sizes:
        shoot(url, out, width, height)
        print(f"screens: {width}x{height} in {out}")
    server.shutdown()


if __name__ == "__main__":
    main()
