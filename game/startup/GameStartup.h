#pragma once

// The game's start-up order: the save system, the tick dispatcher, the panels and the ad and
// analytics services before the first scene; then the first scene "Boot"; then what needs a
// loaded scene (the pause relay, the remote-configuration service).
class GameStartup {
  public:
    static constexpr const char* kFirstScene = "Boot";
    // Runs the pre-scene start-up and asks for the first scene; the rest follows when it
    // has loaded (at the start of the next frame).
    static void Begin();
    // Ends the run's game-side state (the save holders); the runtime goes after.
    static void End();
    static bool startedAfterFirstScene();
};
