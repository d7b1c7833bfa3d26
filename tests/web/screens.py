#!/usr/bin/python3
"""Screenshots of the browser build in headless Chromium: the loading screen, Map1's hall, the
pause screen and the home screen, at each size asked for (default 1280x720 and 2340x1080).
WxH@R is a phone instead: W by H CSS pixels at a pixel ratio of R, touch only, with a notch's
safe-area inset on the long sides when it is 20:9 or longer (the picture is W*R by H*R).

    tests/web/screens.py WEB_BUILD_DIR OUT_DIR [WxH | WxH@R ...]"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from Browser import Browser  # noqa: E402
from test_web import PAST_TUTORIAL, Page, seeded, serve  # noqa: E402


def phone(browser, width, height, ratio):
    browser.resize(width, height, scale=ratio, mobile=True)
    if width >= 2 * height:
        browser.call("Emulation.setSafeAreaInsetsOverride", insets={"left": 44, "right": 44, "bottom": 21})


def shoot(url, out, width, height, ratio=None):
    browser = Browser(width, height)
    if ratio:
        phone(browser, width, height, ratio)
    page = Page(browser, url)
    size = f"{width}x{height}" + (f"@{ratio:g}" if ratio else "")
    name = lambda what: os.path.join(out, f"{what}-{size}.png")  # noqa: E731
    try:
        browser.open(url, before_load=seeded({"player_data": PAST_TUTORIAL}))
        # Before the first start's app-open ad comes over it.
        assert page.wait({"active": "UI ROOT/PanelLoading", "is": True}, 60, step=0.05), "no loading screen"
        browser.screenshot(name("loading"))
        assert page.wait({"active": "UI ROOT/PanelGamePlay", "is": True}, 120, past_ads=True), "no chapter"
        page.close_ads()
        browser.pump(3)
        browser.screenshot(name("map1-hall"))
        paused = {"active": "UI ROOT/PanelPauseGame", "is": True}
        assert page.tap_until("UI ROOT/PanelGamePlay/btnPauseGame", paused), "no pause screen"
        browser.pump(1.5)
        browser.screenshot(name("pause"))
        home = {"active": "UI ROOT/PanelHome", "is": True}
        assert page.tap_until("UI ROOT/PanelPauseGame/btnHome", home), "no home screen"
        browser.pump(2)
        browser.screenshot(name("home"))
    finally:
        browser.close()


def parse(size):
    """WxH or WxH@R."""
    dims, _, ratio = size.partition("@")
    width, height = map(int, dims.split("x"))
    return width, height, float(ratio) if ratio else None


def main():
    folder, out = sys.argv[1], sys.argv[2]
    sizes = [parse(s) for s in sys.argv[3:]] or [(1280, 720, None), (2340, 1080, None)]
    os.makedirs(out, exist_ok=True)
    server, url = serve(folder)
    for width, height, ratio in sizes:
        shoot(url, out, width, height, ratio)
        print(f"screens: {width}x{height}{f'@{ratio:g}' if ratio else ''} in {out}")
    server.shutdown()


if __name__ == "__main__":
    main()
