/*
 * Checks the whole set after a press and, once no button is wrong, fixes the colours and swings
 * the door open. A reward takes the same ending without the check.
 */
#include "game/minigames/ColourButtons/ChangeColorAsPictures.h"

#include "engine/math/Vector3.h"
#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"

void ChangeColorAsPictures::CorrectFullBtn() {
    // Empty entries are passed over and do not hold the door shut.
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
    if (door) engine::Tweens::LocalRotate(door.get(), engine::Vector3(0, rotY, 0), kDoorTime);
}

void ChangeColorAsPictures::ReceiveReward() {
    MiniGameInMap::ReceiveReward();
    OpenDoorAngChangeColorBtn();
}
