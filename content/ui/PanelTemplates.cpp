/*
 * Makes the game's panels available by name. Each panel goes through one helper that registers its
 * builder as a template and adds a matching entry to a shared PanelConfig, which is published as a
 * resource once the list is complete. Most builders come from other files; the settings and rating
 * panels use a small generic one here that makes just a backdrop and a title.
 */
#include "content/ui/PanelTemplates.h"

#include <memory>

#include "content/guidance/GuidanceTemplates.h"
#include "content/ui/CurtainTemplates.h"
#include "content/ui/HomeTemplates.h"
#include "content/ui/HudTemplates.h"
#include "content/ui/ResultPanelTemplates.h"
#include "content/ui/TutorialTemplates.h"
#include "content/ui/UiKit.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/guidance/PanelSuggestIngame.h"
#include "game/guidance/PanelTextSpeech.h"
#include "game/ui/PanelConfig.h"
#include "game/ui/PanelGamePlay.h"
#include "game/ui/PanelHome.h"
#include "game/ui/PanelLoadScene.h"
#include "game/ui/PanelLoading.h"
#include "game/ui/PanelLose.h"
#include "game/ui/PanelPauseGame.h"
#include "game/ui/PanelRateGame.h"
#include "game/ui/PanelSetting.h"
#include "game/ui/PanelTransition.h"
#include "game/ui/PanelTutorials.h"
#include "game/ui/PanelWin.h"

namespace content {
namespace {
using engine::Color;
using engine::GameObject;
using engine::Transform;

const Color kShade = Color::FromBytes(8, 6, 10, 230);
const Color kBone = Color::FromBytes(226, 218, 200);

// A screen whose content arrives with its own system: a dark backdrop and its title, so it is
// recognisable when shown.
template <class T>
GameObject* TitledPanel(Transform* parent, const char* title) {
    // T can't be deduced from the arguments, so callers name it; it decides which panel component
    // the root carries.
    T* panel = ui::PanelRoot<T>(parent);
    GameObject* go = panel->gameObject();
    ui::AddImage(ui::FullScreen("Background", go->transform()), kShade);
    ui::AddText(ui::Placed("txtTitle", go->transform(), {0.5f, 1}, {0, -140}, {1400, 160}), title, 96, kBone);
    return go;
}

// One templateName feeds both the template registry and the config entry, so the two can't drift
// apart. T must offer kClassName, and T should be the panel type that the builder puts on its
// root, since nothing here checks that they match.
template <class T>
void Add(PanelConfig& config, const std::string& templateName, engine::Templates::Builder builder) {
    engine::Templates::Register(templateName, std::move(builder));
    config.Panels.push_back({T::kClassName, templateName});
}
}  // namespace

void RegisterPanelTemplates() {
    auto config = std::make_shared<PanelConfig>();
    Add<PanelLoading>(*config, "PanelLoading", BuildPanelLoading);
    // Gets no config, so unlike the Add calls around it this puts no entry in the panel list.
    RegisterChapterCardTemplates();
    Add<PanelHome>(*config, "PanelHome", BuildPanelHome);
    // TitledPanel also needs a title, so a lambda supplies it and leaves the one-argument form a
    // builder must have.
    Add<PanelSetting>(*config, "PanelSetting",
                      [](Transform* p) { return TitledPanel<PanelSetting>(p, "SETTINGS"); });
    Add<PanelLoadScene>(*config, "PanelLoadScene", BuildPanelLoadScene);
    Add<PanelTransition>(*config, "PanelTransition", BuildPanelTransition);
    Add<PanelGamePlay>(*config, "PanelGamePlay", BuildPanelGamePlay);
    Add<PanelPauseGame>(*config, "PanelPauseGame", BuildPanelPauseGame);
    Add<PanelWin>(*config, "PanelWin", BuildPanelWin);
    Add<PanelLose>(*config, "PanelLose", BuildPanelLose);
    Add<PanelRateGame>(*config, "PanelRateGame",
                       [](Transform* p) { return TitledPanel<PanelRateGame>(p, "RATE US"); });
    Add<PanelSuggestIngame>(*config, "PanelSuggestIngame", BuildPanelSuggestIngame);
    Add<PanelTextSpeech>(*config, "PanelTextSpeech", BuildPanelTextSpeech);
    Add<PanelTutorials>(*config, "PanelTutorials", BuildPanelTutorials);
    engine::Resources::Register("PanelConfig", config);
}

}  // namespace content
