/*
 * Checks the order in which the board's switches are pressed and opens the door once the whole
 * order is right. Start numbers the switches by list position, so the correct order is 0, 1, 2 and
 * so on. Each pressed switch reports its number, which joins the attempt and is compared with that
 * order; a mismatch cuts the attempt down to the last press.
 */
#include "game/minigames/ElectricalConnection/ElectricalConnection.h"

#include "engine/tween/Tweens.h"
#include "game/audio/AudioManager.h"
#include "game/kernel/ObjectExtensions.h"

void ElectricalConnection::Start() {
    MiniGameInMap::Start();
    InitTableElectric();
}

void ElectricalConnection::InitTableElectric() {
    lstNumberElectric.clear();
    for (size_t i = 0; i < lstElectricalRepair.size(); ++i)
        lstNumberElectric.push_back(static_cast<int32_t>(i));
    for (size_t i = 0; i < lstTableNumberElectric.size(); ++i) {
        TableNumberElectric* plate = lstTableNumberElectric[i].get();
        if (!plate) continue;
        const engine::Color color =
            i < lstColorTableElectric.size() ? lstColorTableElectric[i] : engine::Color::white();
        // Plates count from 1 while switch ids count from 0, so switch 0 goes with plate 1.
        plate->Init(static_cast<int>(i) + 1, color);
        ObjectExtensions::ActiveObj(plate->gameObject(), false);
    }
    for (size_t i = 0; i < lstElectricalRepair.size(); ++i)
        if (lstElectricalRepair[i]) lstElectricalRepair[i]->Init(static_cast<int>(i));
}

void ElectricalConnection::AddNumberCheckFixElectric(int number) {
    numCheckCurrent = number;
    lstNumberCheckElectric.push_back(number);
    // The order check must precede the length check. With three switches pressed 0, 2, 1 the
    // attempt has full length, but the check cuts it to {1} first; otherwise it would win.
    if (AttemptIsChecked(lstNumberCheckElectric.size(), number)) ResetElectricRepair();
    if (lstNumberCheckElectric.size() == lstNumberElectric.size()) CorrectAll();
}

void ElectricalConnection::ResetElectricRepair() {
    for (size_t i = 0; i < lstNumberCheckElectric.size(); ++i) {
        if (i < lstNumberElectric.size() && lstNumberCheckElectric[i] == lstNumberElectric[i]) continue;
        // The switch just pressed is spared because it opens the new attempt, and it lights itself
        // once this call returns.
        for (const auto& repair : lstElectricalRepair)
            if (repair && repair->idElectricalRepair != numCheckCurrent)
                repair->ActiveTableAndChangeColorBtn("Items", kUnlit, false);
        OnchangedTextCheckWrongAndPass("Wrong", {1, 0, 0, 1});
        lstNumberCheckElectric = {numCheckCurrent};
        return;
    }
}

void ElectricalConnection::CorrectAll() {
    AudioManager::PlaySoundOne("Correct");
    AudioManager::PlaySoundOne("OpenDoor");
    HideSuggest();
    if (door) engine::Tweens::LocalRotate(door.get(), engine::Vector3(0, rotY, 0), kDoorTime);
    OnchangedTextCheckWrongAndPass("Pass", {0, 1, 0, 1});
}

void ElectricalConnection::OnchangedTextCheckWrongAndPass(const std::string& content, engine::Color color) {
    if (!txtCheckWrondAndPass) return;
    txtCheckWrondAndPass->text = content;
    // Only a colour with all four parts near zero counts as unset; opaque black gives 1 and stays
    // black.
    const float squared = color.r * color.r + color.g * color.g + color.b * color.b + color.a * color.a;
    txtCheckWrondAndPass->color = squared < 1e-10f ? engine::Color::white() : color;
}

void ElectricalConnection::ReceiveReward() {
    MiniGameInMap::ReceiveReward();
    for (const auto& repair : lstElectricalRepair)
        if (repair) repair->ActiveTableAndChangeColorBtn("Untagged", kLit, true);
    CorrectAll();
}
