#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/sequence/Sequence.h"

namespace engine {
class GameObject;
class Picture;
}  // namespace engine
class MapController;

// What happened in play. Whoever makes a thing happen (an item, the player, the flow) raises
// it here; whoever shows or follows it (the screens, the tutorial, later hints, speech and the
// mini-games' HUDs) listens, without either including the other. Subscribers add their
// handlers in their enable hook and take them off when disabled, so a hidden screen hears
// nothing; a method the game names (a tutorial step, a hint switch) stays as the handler.
// One hub per runtime: a test, or a second run in the same process, starts with no listener.
class GameEvents {
  public:
    // The current runtime's hub, made on first use.
    static GameEvents& Current();

    GameEvents();
    ~GameEvents();
    GameEvents(const GameEvents&) = delete;
    GameEvents& operator=(const GameEvents&) = delete;

    // The carried-item strip's side of picking up and using items: the HUD answers these.
    // An item asks the strip to take one of its icon; a strip with room sets `taken`.
    struct ItemOffer {
        std::shared_ptr<engine::Picture> icon;
        bool taken = false;
    };
    // A releasing item (a key door, a lock) asks for one carried item of its icon: the strip
    // gives one up and runs `have`, or runs `missing` when it holds none.
    struct ItemWanted {
        std::shared_ptr<engine::Picture> icon;
        std::function<void()> have;
        std::function<void()> missing;
    };
    engine::Event<ItemOffer&> itemOffered;
    engine::Event<ItemWanted&> itemWanted;

    // Items.
    // Every frame of play: whether the aim rests on something usable.
    engine::Event<bool> itemAimed;
    // A key went into the strip; the key's object is on its way out.
    engine::Event<engine::GameObject&> keyPickedUp;
    // A key door took its key and swings open.
    engine::Event<engine::GameObject&> doorUnlocked;
    // A door was tried and would not open (locked, or its key not carried): it rattles.
    engine::Event<engine::GameObject&> doorRefused;
    // The exit door was used: a scene camera takes the view over `seconds`.
    engine::Event<float> exitDoorOpened;
    // The exit door has pulled the player through: on to the next chapter, behind a black
    // close fading in over `seconds` (the screens draw it, then ask the flow for the next).
    engine::Event<float> exitReached;
    // A hint named by an item is to show (true) or go (false).
    engine::Event<const std::string&, bool> hintSwitched;

    // The player.
    // A frame in which the finger on the look area moved the view.
    engine::Event<> lookDragged;
    // The player's controls: false while a scene camera has the view (frozen), true when the
    // view is the player's again (freed).
    engine::Event<bool> playerControlsChanged;
    // The player fell into a dead zone.
    engine::Event<> playerFell;
    // The player passed a revive point of the map (its number).
    engine::Event<int> checkpointReached;

    // The first chapter's tutorial volumes.
    engine::Event<> tutorialJumpReached;
    engine::Event<> tutorialEndReached;
    // The first map's door hint came on (the tutorial just ended, or a replay reached it).
    engine::Event<> doorHintStarted;

    // The mini-games.
    // A puzzle hands the view to its scene camera (`toPlayer` false: the player is frozen and
    // its controls hidden) or gives it back (true); the flow takes it (`taken`) and runs `then`
    // `seconds` of game time later.
    struct ViewHandOver {
        bool toPlayer = true;
        float seconds = 0;
        std::function<void()> then;
        bool taken = false;
    };
    engine::Event<ViewHandOver&> viewHandOver;
    // A mini-game's HUD asks for the map in play, which answers with itself.
    struct MapWanted {
        MapController* map = nullptr;
    };
    engine::Event<MapWanted&> mapWanted;
    // A paid hint carries the player on to the map's revive point of that number.
    engine::Event<int> reviveAtAsked;
    // The gameplay HUD was set up: a mini-game HUD left showing puts itself away.
    engine::Event<> miniGameHudsHidden;

    // The chapter flow.
    // A chapter's load begins, before its scene loads: the last chapter's hints are forgotten.
    engine::Event<> chapterLoading;
    // The hint timer is to start from zero (true: a chapter after the first has come up, or a
    // revive) or to stop (false: the first chapter, whose tutorial starts it).
    engine::Event<bool> hintTimerAsked;
    // The flow's screens, asked for in its order; the screens answer them.
    // A chapter's load is to be covered: the curtain comes down at once, and the screens set
    // `cover`, which the flow calls with the load once it has begun and what to run when the
    // screen is dark. Left unset, the flow goes on without a curtain.
    struct CurtainAsked {
        std::function<void(engine::SequenceHandle loading, std::function<void()> onDark)> cover;
    };
    engine::Event<CurtainAsked&> curtainAsked;
    // The chapter has come up behind the curtain: the HUD, with an empty carried-item strip.
    engine::Event<> playScreenAsked;
    // A transition of that name over `seconds` (the chapter's opening, the exit's black
    // close), running `then` when it ends.
    struct TransitionAsked {
        std::string name;
        float seconds = 0;
        std::function<void()> then;
    };
    engine::Event<const TransitionAsked&> transitionAsked;
    // No chapter came up: back to the chapter list.
    engine::Event<> chapterListAsked;
    // The last chapter is finished: the win screen.
    engine::Event<> winScreenAsked;

    // The screens.
    // The play screen went: the HUD was hidden or a result screen came up. What belongs to
    // the chapter on screen (a speech line) goes with it.
    engine::Event<> playScreenLeft;

    // The profile, by chapter number (1-based).
    engine::Event<int> chapterFinished;
    engine::Event<int> chapterUnlocked;

    // The handlers one subscriber added to the current hub, taken off together (in its disable
    // hook) or when it goes; safe after the hub itself is gone.
    //     subscriptions_.Add(&GameEvents::keyPickedUp, [this](engine::GameObject&) { ... });
    class Subscriptions {
      public:
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) = delete;
        Subscriptions& operator=(const Subscriptions&) = delete;
        ~Subscriptions() { Clear(); }

        template <class... Args, class Handler>
        void Add(engine::Event<Args...> GameEvents::*event, Handler&& handler) {
            GameEvents& hub = GameEvents::Current();
            engine::Event<Args...>& raised = hub.*event;
            int id = raised.Add(std::forward<Handler>(handler));
            removers_.push_back([&raised, id, alive = std::weak_ptr<bool>(hub.alive_)] {
                if (!alive.expired()) raised.Remove(id);
            });
        }
        void Clear();
        bool empty() const { return removers_.empty(); }

      private:
        std::vector<std::function<void()>> removers_;
    };

  private:
    std::shared_ptr<bool> alive_;
};
