#include "game/minigames/ColourButtons/ChangeColorAsPictures.h"

#include "engine/math/Vector3.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/MotionExtensions.h"

void ChangeColorAsPictures::CorrectFullBtn() {
    for (const auto& button : lstBtnChangeColor)
        if (button && !button->CheckCorrectBtn()) return;
    OpenDoorAngChangeColorBtn();
}

void ChangeColorAsPictures::OpenDoorAngChangeColorBtn() {
    AudioManager::PlaySoundOne("Correct");
    HideSuggest();
    for (const auto& button : lstBtnChangeColor)
        if (button) button->EndGame();
    AudioManager::PlaySoundOne("OpenDoor");
    if (door) MotionExtensions::DLocalRotTrans(door.get(), engine::Vector3(0, rotY, 0), kDoorTime, nullptr);
}

void ChangeColorAsPictures::ReceiveReward() {
    MiniGameInMap::ReceiveReward();
    OpenDoorAngChangeColorBtn();
}
