/*
 * Declares the Last Chance popup as a scene component that also serves as a back button action and
 * a popup. Its widgets are references filled from outside, and its private state is the step,
 * rank, event key and participation given before it is shown. Callers set rank, key and
 * participation, then call SetupLastChanceUI, then Show, since the setup reads the earlier values.
 */
#pragma once

#include <string>
#include <vector>

#include "app/input/back_button_service.h"
#include "engine/scene/component.h"
#include "liveevents/events/snake_live_event.h"
#include "ui/shell/popups/popup.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace leaderboards {
class EventLeaderboardCell;
}

namespace liveevents {
class ChangeableImageTexture;
}

namespace skins {
class UISkinItem;
}

namespace ui {

class LastChanceDisplayNames;

/// After an event ended, offers one more game for the skin the player missed: the skin at stake, the progress towards
/// it or the score to beat, the event's other skins, and a button for the Last Chance game.
class EventLastChancePopup : public engine::Component, public app::IBackButtonAction, public IPopup {
public:
    // Written into a colour tag around the numbers in the header and the message, hence a string
    // and not a colour value.
    static constexpr const char* YellowColor = "#FFEC78";

    Ref<engine::Text> _TitleText;
    Ref<skins::UISkinItem> _SkinItemMain;
    // Takes the place of _SkinItemMain when the leaderboard rows are shown; the two are never
    // active together after setup.
    Ref<skins::UISkinItem> _SkinItemBoss;
    std::vector<Ref<skins::UISkinItem>> _SideSkinItems;
    // Matched to _SideSkinItems by index. It may be shorter, and cards without a partner then show
    // no name.
    std::vector<Ref<LastChanceDisplayNames>> _SideSkinDisplayNames;
    Ref<engine::SceneObject> LeaderboardCellGroup;
    Ref<leaderboards::EventLeaderboardCell> LeadingCell;
    Ref<leaderboards::EventLeaderboardCell> PlayerCell;
    Ref<engine::Text> _MessageText;
    Ref<engine::SceneObject> ProgressBar;
    Ref<engine::Text> ProgressBarHeaderText;
    Ref<engine::Text> ProgressBarText;
    Ref<engine::Image> ProgressBarImage;
    Ref<engine::Image> _PopupBackground;
    std::vector<Ref<liveevents::ChangeableImageTexture>> _ImageTextures;

    PopupType Type() const override { return PopupType::LiveEventLastChance; }
    void Show() override;
    // Back counts as declining the offer, with the same logging and the same return to the menu as
    // the button.
    void OnBackButtonPressed() override { OnMenuPressed(); }

    void SetRankAndEventKey(const std::string& rank, const std::string& eventKey);
    // Matters for Step4 only, where it decides between rows and bar and which score is required.
    void SetAsParticipant(bool participated) { _DidParticipateLiveEvent = participated; }
    void SetupLastChanceUI(liveevents::LastChanceStep step);
    void OnPlayButtonPressed();
    void OnMenuPressed();
    void DismissWithErrorLog(const std::string& eventKey, const std::string& message);
    void DisplaySkinNames();
    static bool EventLeaderboardEnabled();

private:
    // Paired with OnDisable, so the popup holds the back button only while it is active.
    void OnEnable() override { app::BackButtonService::TryToRegisterAction(this, false); }
    void OnDisable() override;
    void SetupProgressDetailsForStep(liveevents::LastChanceStep step, const skins::Skin& mainSkin);
    std::string GetHeaderForStep(liveevents::LastChanceStep step, const skins::Skin& skin) const;
    void SetupDetailsForStep(liveevents::LastChanceStep step, const skins::Skin& mainSkin);
    void SetupLeaderboardRows(const skins::Skin& mainSkin);
    void SetupTitleText(const skins::Skin& mainSkin);
    void SetupSkinsForStep(liveevents::LastChanceStep step, const skins::SkinPtr& mainSkin);
    bool ShowsLeaderboardRows(liveevents::LastChanceStep step) const;
    std::string StepSource() const;

    liveevents::LastChanceStep _LastChanceStep = liveevents::LastChanceStep::Step0;
    // Used for logging only; the rank in the player's row is read from the local user instead.
    std::string _PlayerRank;
    // Key for the stored target, the recorded rank and the reward rank, and part of the log
    // entries as well.
    std::string _EventKey;
    bool _DidParticipateLiveEvent = false;

    // DisplaySkinNames is listed beside the two button handlers, so it can be reached by name as
    // they can. The step, rank, key and participation are set by code and stay out of the list.
    DESCRIBE(EventLastChancePopup, (engine::Component), _TitleText, _SkinItemMain, _SkinItemBoss, _SideSkinItems,
             _SideSkinDisplayNames, LeaderboardCellGroup, LeadingCell, PlayerCell, _MessageText, ProgressBar,
             ProgressBarHeaderText, ProgressBarText, ProgressBarImage, _PopupBackground, _ImageTextures,
             OnPlayButtonPressed, OnMenuPressed, DisplaySkinNames)
};

}  // namespace ui
