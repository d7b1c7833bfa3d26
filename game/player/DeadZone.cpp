#include "game/player/DeadZone.h"

#include "engine/physics/Collider.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelLose.h"
#include "game/ui/UIManager.h"

void DeadZone::OnTriggerEnter(engine::Collider* other) {
    if (!other || !other->CompareTag("Player")) return;
    UIManager::HidePanel<PanelGamePlay>();
    PanelLose::ShowFor(PanelLose::Cause::Fell);
}
