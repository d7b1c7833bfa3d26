#include "game/guidance/BoxActiveTutorial.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/ui/PanelTutorials.h"
#include "game/ui/UIManager.h"

void BoxActiveTutorial::OnTriggerStay(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    gameObject()->SetActive(false);
    PanelTutorials* tutorial = UIManager::Panel<PanelTutorials>();
    switch (typeTutorial) {
        case TypeTutorial::Jump:
        case TypeTutorial::End:
            if (tutorial && !PanelTutorials::TutorialDone())
                tutorial->ActiveTutorialJumpAndEndTutorial(typeTutorial == TypeTutorial::Jump);
            break;
        case TypeTutorial::SpeechAndShowSuggest:
            // A replay of the first map: no tutorial, so the door hint comes on here.
            if (PanelTutorials::TutorialDone()) PanelTutorials::StartDoorHint();
            break;
        case TypeTutorial::None:
            break;
    }
}
