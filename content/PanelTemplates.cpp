/*
 * Fills two registries from one list of panels: each panel's builder goes into the engine's
 * templates under a name, and the same name is paired with the panel's class in a PanelConfig. The
 * config is then published as a resource, which ties a panel class to the template that builds it.
 * One helper writes both halves, so they stay in step.
 */
#include "content/PanelTemplates.h"

#include <memory>

#include "content/guidance/GuidanceTemplates.h"
#include "content/ui/CurtainTemplates.h"
#include "content/ui/HomeTemplates.h"
#include "content/ui/HudTemplates.h"
#include "content/ui/ResultPanelTemplates.h"
#include "content/ui/SettingTemplates.h"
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
// T is used only for its kClassName, so the template name and the builder must be matched to it by
// hand at the call.
template <class T>
void Add(PanelConfig& config, const std::string& templateName, engine::Templates::Builder builder) {
    engine::Templates::Register(templateName, std::move(builder));
    config.Panels.push_back({T::kClassName, templateName});
}
}  // namespace

void RegisterPanelTemplates() {
    // A new config on each call, so a repeated call starts from an empty list instead of listing
    // the panels twice.
    auto config = std::make_shared<PanelConfig>();
    Add<PanelLoading>(*config, "PanelLoading", BuildPanelLoading);
    // Called without the config, so it adds no entry to the panel list.
    RegisterChapterCardTemplates();
    Add<PanelHome>(*config, "PanelHome", BuildPanelHome);
    Add<PanelSetting>(*config, "PanelSetting", BuildPanelSetting);
    Add<PanelLoadScene>(*config, "PanelLoadScene", BuildPanelLoadScene);
    Add<PanelTransition>(*config, "PanelTransition", BuildPanelTransition);
    Add<PanelGamePlay>(*config, "PanelGamePlay", BuildPanelGamePlay);
    Add<PanelPauseGame>(*config, "PanelPauseGame", BuildPanelPauseGame);
    Add<PanelWin>(*config, "PanelWin", BuildPanelWin);
    Add<PanelLose>(*config, "PanelLose", BuildPanelLose);
    Add<PanelRateGame>(*config, "PanelRateGame", BuildPanelRateGame);
    Add<PanelSuggestIngame>(*config, "PanelSuggestIngame", BuildPanelSuggestIngame);
    Add<PanelTextSpeech>(*config, "PanelTextSpeech", BuildPanelTextSpeech);
    Add<PanelTutorials>(*config, "PanelTutorials", BuildPanelTutorials);
    // Published last, once the list is complete.
    engine::Resources::Register("PanelConfig", config);
}

}  // namespace content
