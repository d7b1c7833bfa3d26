#pragma once
#include <string>

#include "engine/sequence/Sequence.h"
#include "game/kernel/TickBehaviour.h"

// A monster's capture camera, on an object kept inactive until a capture. Bound to the
// monster's attack event: it cuts to the attack view, holds it `timeHideCam` seconds of game
// time, plays the attack sound, closes the eyes and opens the lose screen. However many attacks
// arrive meanwhile (two monsters, a second lunge), the lose screen opens once.
class CamAttackPlayer : public TickBehaviour {
  public:
    enum class NameMonster { None = 0, Vesper = 1, Quillon = 2, Ferrow = 3 };

    NameMonster nameMonster = NameMonster::None;
    // "Vesper", "Quillon", "Ferrow" ("" for None): what the lose screen shows for it.
    static const char* NameOf(NameMonster name);
    float timeHideCam = 1;
    std::string nameSoundAttack;

    void AttackPlayer();
    bool capturing() const { return capturing_; }

  protected:
    void OnDisable() override;

  private:
    void CutToAttackView();
    engine::Sequence HoldThenCloseEyes();
    void OpenLoseScreen();

    bool capturing_ = false;
    engine::SequenceHandle hold_;
};
