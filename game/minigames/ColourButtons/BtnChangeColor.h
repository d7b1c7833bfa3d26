#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "engine/render/MeshRenderer.h"
#include "game/items/Items.h"

class ChangeColorAsPictures;

// A colour button: each press moves it on to its next colour. Its list ends with one colour
// more, the "solved" colour, which it shows only once every button of its set is right.
class BtnChangeColor : public Items {
  public:
    engine::Ref<ChangeColorAsPictures> changeColorAsPictures;
    // The colours it cycles through, then the solved colour.
    std::vector<engine::Color> color;
    int32_t idBtn = 0;
    int32_t idBtnCorrect = 0;
    // The button's face; taken from the object when it is created.
    engine::Ref<engine::MeshRenderer> meshRenderer;

    // Shows colour `id` of the list.
    void ChangeColor(int id);
    bool CheckCorrectBtn() const { return idBtn == idBtnCorrect; }
    // Solved: out of play, in the solved colour.
    void EndGame();

    // The colour after `id` for a list of `count` colours: all but the last, round and round.
    static int32_t NextIndex(int32_t id, size_t count) {
        return id < static_cast<int32_t>(count) - 2 ? id + 1 : 0;
    }

  protected:
    void Awake() override;
    void InteractItem() override;
};
