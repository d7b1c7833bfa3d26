/*
 * Turns the player's presence in a trigger volume into one tutorial step, chosen by typeTutorial.
 */
#include "game/guidance/BoxActiveTutorial.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/kernel/GameEvents.h"
#include "game/ui/PanelTutorials.h"

void BoxActiveTutorial::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    // Switched off before the step is raised: the stay callback repeats while the player is
    // inside, and the step must run only once.
    gameObject()->SetActive(false);
    switch (typeTutorial) {
        case TypeTutorial::Jump:
            GameEvents::Current().tutorialJumpReached.Invoke();
            break;
        case TypeTutorial::End:
            GameEvents::Current().tutorialEndReached.Invoke();
            break;
        case TypeTutorial::SpeechAndShowSuggest:
            // A replay of the first map: no tutorial, so the door hint comes on here.
            if (PanelTutorials::TutorialDone()) PanelTutorials::StartDoorHint();
            break;
        case TypeTutorial::None:
            break;
    }
}
