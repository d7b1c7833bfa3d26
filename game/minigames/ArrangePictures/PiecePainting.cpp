/*
 * Lets the player drag one piece and decides where it ends up. A press stores the grab offset and
 * starts the drag, moves follow the pointer, and the release casts a ray from the camera to find
 * what lies under the piece. The drag flag links the three steps, and the piece's collider is off
 * between press and release. Each tick also brings back a piece that has fallen too low.
 */
#include "game/minigames/ArrangePictures/PiecePainting.h"

#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/Preconsts.h"
#include "game/minigames/ArrangePictures/ArrangePictures.h"

void PiecePainting::Start() {
    TickBehaviour::Start();
    if (!meshCollider) meshCollider = gameObject()->GetComponent<engine::Collider>();
    // Wrong drops, a pause in mid-drag and falls all send the piece back to this point.
    posStart = transform()->position();
}

void PiecePainting::ClickBlockPuzzle(const std::function<void()>& action) {
    if (shadow || !arrangePictures || !arrangePictures->GetCanPlayMinigame()) return;
    if (action) action();
}

void PiecePainting::SetBlockMeshCollider(bool state) {
    if (meshCollider) meshCollider->set_enabled(state);
}

engine::Vector3 PiecePainting::MouseWorldPosition(engine::Vector2 screen) const {
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return transform()->position();
    // Reusing the piece's own depth keeps the converted point as far from the camera as the piece
    // is. With no camera the piece's position is returned instead, so a drag leaves it in place.
    const float depth = camera->WorldToScreenPoint(transform()->position()).z;
    return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

void PiecePainting::OnWorldPointerDown(engine::Vector2 screen) {
    if (engine::Time::timeScale() == 0) return;
    ClickBlockPuzzle([this, screen] {
        AudioManager::PlaySoundOne(Preconsts::AuPointDownPiece);
        // A lifted piece no longer counts as placed, even if it was resting on its outline.
        shadowOfPiecePainting = nullptr;
        // Keeps the grabbed spot under the pointer; without it the piece's origin would jump
        // there.
        offset = transform()->position() - MouseWorldPosition(screen);
        // With its collider on, the piece itself would stop the release ray before it reached the
        // outline.
        SetBlockMeshCollider(false);
        arrangePictures->ActiveTutorialGame(false);
        dragging_ = true;
    });
}

void PiecePainting::OnWorldPointerDrag(engine::Vector2 screen) {
    if (!dragging_) return;
    if (engine::Time::timeScale() == 0) {
        // A pause cancels the drag of an unplaced piece and puts it back where it started.
        if (!GetHaveShadowOfPiecePainting()) {
            dragging_ = false;
            SetBlockMeshCollider(true);
            transform()->SetPosition(posStart);
        }
        return;
    }
    ClickBlockPuzzle([this, screen] {
        transform()->SetPosition(MouseWorldPosition(screen) + offset);
        engine::Vector3 local = transform()->localPosition();
        local.y = kLiftY;
        transform()->SetLocalPosition(local);
    });
}

void PiecePainting::OnWorldPointerUp(engine::Vector2 screen) {
    if (!dragging_ || engine::Time::timeScale() == 0) return;
    ClickBlockPuzzle([this, screen] {
        engine::Camera* camera = engine::Camera::main();
        engine::Collider* met = nullptr;
        if (camera) {
            const engine::Vector3 from = camera->transform()->position();
            const int mask = ~engine::LayerMask::GetMask(Preconsts::LayerPlayer);
            engine::RaycastHit hit;
            if (engine::Physics::Raycast(from, (MouseWorldPosition(screen) - from).normalized(), hit, kReach,
                                         mask))
                met = hit.collider;
        }
        Drop(met);
    });
    // Done outside the callback, so the drag also ends when the puzzle has stopped being playable
    // since the press.
    dragging_ = false;
    SetBlockMeshCollider(true);
}

void PiecePainting::Drop(engine::Collider* hit) {
    dragging_ = false;
    AudioManager::PlaySoundOne(Preconsts::AuPointUpPiece);
    PiecePainting* outline = hit ? hit->gameObject()->GetComponent<PiecePainting>() : nullptr;
    // Loose pieces carry this component too, hence the shadow test. Piece 2 let go over outline 5
    // fails on the number and goes back to its start.
    if (outline && outline->shadow && outline->idPiecePainting == idPiecePainting) {
        // Recorded before WinMiniGame is called, because the painting counts a piece as placed by
        // this reference.
        shadowOfPiecePainting = outline;
        transform()->SetPosition(outline->transform()->position() +
                                 engine::Vector3{distanceWithShadow, 0, 0});
        SetBlockMeshCollider(true);
        if (arrangePictures) arrangePictures->WinMiniGame();
        return;
    }
    if (hit) BackToStart();
    SetBlockMeshCollider(true);
}

void PiecePainting::BackToStart() {
    transform()->SetPosition(posStart);
}

void PiecePainting::OnUpdate() {
    // Uses world height: at y -49 nothing happens, at -50 or lower the piece is reset. Outlines
    // are left alone.
    if (shadow || transform()->position().y > kLostBelow) return;
    engine::Log::Error(gameObject()->name + ": fell out of the world; put back where it started");
    dragging_ = false;
    shadowOfPiecePainting = nullptr;
    BackToStart();
    SetBlockMeshCollider(true);
}
