/*
 * Asks for a rating through an alert with three answers and remembers a yes or a no in the
 * preferences. The start count taken on waking decides whether pop may ask.
 */
#include "ui/shell/popups/ui_rate_popup.h"

#include "engine/app/settings.h"
#include "engine/storage/preferences.h"
#include "engine/ui/alert/alert.h"
#include "ui/shell/links/link_controllers.h"

namespace ui {
namespace {

using engine::Preferences;

constexpr std::string_view RatedKey = "rated";
constexpr std::string_view OpenCountKey = "rateOpenCount";
constexpr int UndisturbedStarts = 3;

}  // namespace

void UIratepopup::Awake() {
    // A second instance removes itself before it can count the same start again.
    if (current) return engine::Destroy(&Owner());
    current = this;
    Owner().KeepAcrossScenes();
    rated = Preferences::HasKey(RatedKey);
    openCount = Preferences::GetInt(OpenCountKey) + 1;
    Preferences::SetInt(OpenCountKey, openCount);
}

void UIratepopup::pop() {
    // The fourth start is the first that can ask. "Later" at start 4 sets onRateCount to 4, which
    // silences this run only, as that field is not saved.
    if (rated || openCount <= UndisturbedStarts || openCount == onRateCount) return;

    const auto answer = [self = Ref(this)](RateResult result) {
        return [self, result] {
            const std::string storePage = engine::Settings::Get("rate.storeUrl");
            // Without a store page nothing opens, but the yes is still recorded.
            if (result == RateResult::Rated && !storePage.empty()) OpenRemoteLink(storePage);
            if (self) self->OnRatePopUpClose(result);
        };
    };
    engine::Alert::Show({.title = "Like this game?",
                         .message = "Please rate to support future updates!",
                         .buttons = {{"Rate Us", answer(RateResult::Rated)},
                                     {"No, Thanks", answer(RateResult::Declined)},
                                     {"Later", answer(RateResult::Remind)}}});
}

void UIratepopup::OnRatePopUpClose(RateResult result) {
    if (result == RateResult::Remind) onRateCount = openCount;
    if (result != RateResult::Rated && result != RateResult::Declined) return;
    Preferences::SetInt(RatedKey, 1);
    rated = true;
}

}  // namespace ui
