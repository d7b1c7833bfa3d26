// The page around the game: its arguments from the query string, the store's folder kept in
// IndexedDB, the page's safe area, hide and close, sound after the first touch, landscape.
(function () {
  var query = new URLSearchParams(window.location.search);
  var args = [];
  // ?scenario=NAME plays scenarios/NAME.json from the page's own folder, its lines to the console.
  var scenario = query.get("scenario");
  if (scenario !== null && !/^[A-Za-z0-9_-]{1,64}$/.test(scenario)) {
    console.error("shiver: the scenario name \"" + scenario + "\" is not a plain name; playing instead");
    scenario = null;
  }
  if (scenario !== null) args.push("--scenario", "/scenario.json");
  var seed = query.get("seed");
  if (seed !== null && /^[0-9]{1,9}$/.test(seed)) args.push("--seed", seed);
  Module.arguments = args;
  Module.canvas = document.getElementById("canvas");
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.error(text); };

  function notice(text) {
    var box = document.getElementById("notice");
    if (!box) return;
    box.textContent = text;
    box.hidden = false;
    setTimeout(function () { box.hidden = true; }, 6000);
  }

  // The store's folder. A browser that refuses storage (private mode, no quota) still plays,
  // with the store in memory until the page goes; it says so once.
  var store = { kept: false, changed: false, writing: false, told: false };
  Module.shiverStore = store;
  function refused(why) {
    store.kept = false;
    if (store.told) return;
    store.told = true;
    console.error("shiver: this browser keeps no saved data (" + why + "); progress lasts until the page closes");
    notice("This browser keeps no saved data: progress lasts until the page closes.");
  }
  store.writeThrough = function () {
    if (!store.kept || !store.changed || store.writing) return;
    store.changed = false;
    store.writing = true;
    FS.syncfs(false, function (error) {
      store.writing = false;
      if (error) { refused(String(error)); return; }
      // A save made while this write was on its way goes now.
      if (store.changed) store.writeThrough();
    });
  };

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    FS.mkdir("/data");
    var usable = true;
    try { usable = typeof indexedDB !== "undefined" && indexedDB !== null; } catch (e) { usable = false; }
    if (!usable) {
      refused("no IndexedDB");
      if (window.shiverStoreLoaded) window.shiverStoreLoaded(FS);
      return;
    }
    FS.mount(IDBFS, {}, "/data");
    addRunDependency("shiver-store");
    try {
      FS.syncfs(true, function (error) {
        if (error) refused(String(error)); else store.kept = true;
        // A test of the page may lay the folder out before the game opens it.
        if (window.shiverStoreLoaded) window.shiverStoreLoaded(FS);
        removeRunDependency("shiver-store");
      });
    } catch (e) {
      refused(String(e));
      removeRunDependency("shiver-store");
    }
  });
  if (scenario !== null) {
    Module.preRun.push(function () {
      addRunDependency("shiver-scenario");
      fetch("scenarios/" + scenario + ".json").then(function (response) {
        if (!response.ok) throw new Error("HTTP " + response.status);
        return response.text();
      }).then(function (text) {
        FS.writeFile("/scenario.json", text);
      }).catch(function (error) {
        console.error("shiver: cannot read scenarios/" + scenario + ".json: " + error);
      }).finally(function () { removeRunDependency("shiver-scenario"); });
    });
  }

  // env(safe-area-inset-*) read through a probe styled with them (web/shell.html).
  Module.shiverSafeInset = function (side) {
    var probe = document.getElementById("safe-area");
    if (!probe) return 0;
    var style = getComputedStyle(probe);
    var name = ["paddingLeft", "paddingTop", "paddingRight", "paddingBottom"][side];
    return parseFloat(style[name]) || 0;
  };

  // Hidden or closed: the game hears of the pause (as a phone app does) and the store goes to
  // IndexedDB at once.
  function hidden(isHidden) {
    if (Module._shiver_page_hidden) Module._shiver_page_hidden(isHidden ? 1 : 0);
  }
  document.addEventListener("visibilitychange", function () { hidden(document.visibilityState === "hidden"); });
  window.addEventListener("pagehide", function () { hidden(true); });
  window.addEventListener("pageshow", function (event) { if (event.persisted) hidden(false); });

  // Browsers start sound only after a touch, a click or a key, so every one of them resumes it
  // while it is not running: the first may come before the game has opened its sound, and a
  // phone suspends it again for a call or another app ("interrupted" on iOS). On a phone the
  // first touch also asks for landscape, which only a full-screen page may lock.
  var gestured = false;
  function gesture() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== "running" && audio.state !== "closed") audio.resume().catch(function () {});
    if (gestured) return;
    gestured = true;
    var touch = window.matchMedia && window.matchMedia("(pointer: coarse)").matches;
    if (touch && document.documentElement.requestFullscreen && !document.fullscreenElement) {
      document.documentElement.requestFullscreen().then(function () {
        if (screen.orientation && screen.orientation.lock) return screen.orientation.lock("landscape");
      }).catch(function () {});
    }
  }
  ["touchend", "mouseup", "keydown"].forEach(function (kind) {
    window.addEventListener(kind, gesture, { capture: true, passive: true });
  });

  // Held upright, the page shows its card and the game pauses until it is turned.
  var upright = window.matchMedia ? window.matchMedia("(orientation: portrait) and (pointer: coarse)") : null;
  function turned() { hidden(upright.matches || document.visibilityState === "hidden"); }
  if (upright && upright.addEventListener) upright.addEventListener("change", turned);

  // The scenario runner says how it ended; tests read it from here.
  Module.shiverScenarioEnded = function (code) { window.shiverScenarioExit = code; };
})();
