#pragma once
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine

class BtnStSoundMusic;

// The screens that interrupt play: lose, win and pause.
namespace content {

engine::GameObject* BuildPanelLose(engine::Transform* parent);
engine::GameObject* BuildPanelWin(engine::Transform* parent);
engine::GameObject* BuildPanelPauseGame(engine::Transform* parent);
// A labelled on/off switch row at height y of `parent`: the track is the returned button,
// the switch view fills it and moves the knob (the pause and settings dialogs share it).
engine::Button* SwitchRow(const char* buttonName, const char* viewName, const char* label,
                          engine::Transform* parent, float y, engine::Ref<BtnStSoundMusic>& view);

}  // namespace content
