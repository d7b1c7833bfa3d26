// Functions of Emscripten's own library that SDL's Web Audio calls from its inline scripts,
// which declare no dependencies: the link brings them in through this one.
mergeInto(LibraryManager.library, {
  shiver_sdl_audio__deps: ["$autoResumeAudioContext", "$dynCall"],
  shiver_sdl_audio: function () {},
});
