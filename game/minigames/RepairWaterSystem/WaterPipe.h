#pragma once
#include <cstdint>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerHandlers.h"
#include "game/kernel/TickBehaviour.h"

class RepairWaterSystem;

// One segment of the water pipes. A tap turns its parent, the visible piece, a further
// quarter turn about its local x axis; it counts how many quarter turns it is from right.
class WaterPipe : public TickBehaviour, public engine::IPointerDownHandler {
  public:
    enum class TypePipe { None = 0, PipeNotBomb = 1, PipeBomb = 2 };
    static constexpr float kTurnTime = 0.3f;

    TypePipe typePipe = TypePipe::None;
    engine::Ref<engine::GameObject> tutorialsHand;
    engine::Ref<RepairWaterSystem> repairWaterSystem;
    // Quarter turns away from right: 0 is right.
    int32_t numberCheckWin = 0;
    // A straight piece: two opposite orientations are both right.
    bool pipeSpecial = false;
    engine::Color colorWin{100 / 255.0f, 220 / 255.0f, 1, 200 / 255.0f};
    engine::Ref<engine::MeshRenderer> meshRenderer;
    // The angle about the local x axis the piece is turned to, in degrees.
    float rotXCurrent = 0;
    // A turn is under way: taps are ignored meanwhile.
    bool canClick = false;

    // A new start: one quarter off (a third of the time) or three (two thirds), never right.
    void RandomRotWaterPipe();
    int32_t GetNumberCheckWin() const { return numberCheckWin; }
    void SetMaterPipeWin();
    // The tap.
    void OnPointerDown(engine::PointerEventData& eventData) override;

    // What a tap makes of the count: the next quarter, a straight piece right again halfway.
    static int32_t NextCount(int32_t count, bool special);

  protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

  private:
    void TurnTo(float rotX, float duration);

    // The piece's own yaw and roll, kept from its authoring so that turns about x never read
    // them back from a pose that has gone past upright.
    float restY_ = 0, restZ_ = 0;
};
