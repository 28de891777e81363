#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/wired_event.h"
#include "ui/shell/popups/popup.h"

namespace engagement {

enum class RateMeStepID {
    HavingFun = 1,
    HowWeCouldImprove = 2,
    Settings = 3,
    Settings5Stars = 4,
    SettingsUpdate = 5,
    SettingsUpdate5Stars = 6,
    GameComplete = 7,
    GameComplete5Stars = 8,
    GameCompleteUpdate = 9,
    GameCompleteUpdate5Stars = 10,
    HavingFunNoFeedback = 11,
    ThankYou = 100,
};
DESCRIBE_ENUM(RateMeStepID, HavingFun, HowWeCouldImprove, Settings, Settings5Stars, SettingsUpdate,
              SettingsUpdate5Stars, GameComplete, GameComplete5Stars, GameCompleteUpdate, GameCompleteUpdate5Stars,
              HavingFunNoFeedback, ThankYou)

/// The texts of the prompts; each name is its localization key.
enum class RateMePopupText {
    RateUsTitleText,
    RateUsMessageText,
    YesText,
    NoText,
    YesFiveStarsText,
    RateUsUpdateMessageText,
    RateMeQuestionText,
    RateMeLoveItText,
    RateMeRoomForImprovementText,
    RateMeImproveText,
    RateMeMaybeLaterText,
    ThankYouText,
    FeedbackCompletedText,
    AwesomeText,
    YesItsGreatText,
    BlankText,
};
DESCRIBE_ENUM(RateMePopupText, RateUsTitleText, RateUsMessageText, YesText, NoText, YesFiveStarsText,
              RateUsUpdateMessageText, RateMeQuestionText, RateMeLoveItText, RateMeRoomForImprovementText,
              RateMeImproveText, RateMeMaybeLaterText, ThankYouText, FeedbackCompletedText, AwesomeText,
              YesItsGreatText, BlankText)

/// Remembers which version of the game was rated, so that an update may be rated again.
class RateMeHelper {
public:
    /// Empty when none was.
    static std::string LastVersionUpdated();
    static void SetLastVersionUpdated(const std::string& version);
    static bool IsAppVersionAnUpdate();
    /// Marks the running version as rated and opens its store page.
    static void OpenStoreURL();
};

/// One alert of the prompt, shown through the popup queue. Its buttons call the controller as the scene wires them.
class RateMeStep : public engine::Component, public ui::IPopup {
public:
    ui::PopupType Type() const override;
    RateMeStepID StepID() const { return _StepID; }
    void Show() override;

    std::string TitleText() const { return GetLocalizedText(_Title); }
    std::string MessageText() const { return GetLocalizedText(_Message); }
    std::string PositiveButtonTitleText() const { return GetLocalizedText(_PositiveButtonTitle); }
    std::string NegativeButtonTitleText() const { return GetLocalizedText(_NegativeButtonTitle); }
    static std::string GetLocalizedText(RateMePopupText text);

    void OnPopupShown();
    void OnPopupDismissed();
    void OnPositiveButtonClicked();
    void OnNegativeButtonClicked();

private:
    RateMeStepID _StepID = RateMeStepID::GameComplete;
    RateMePopupText _Title = RateMePopupText::RateUsTitleText;
    RateMePopupText _Message = RateMePopupText::RateUsMessageText;
    bool _ShowPositiveButton = true;
    RateMePopupText _PositiveButtonTitle = RateMePopupText::YesText;
    bool _ShowNegativeButton = true;
    RateMePopupText _NegativeButtonTitle = RateMePopupText::NoText;
    engine::WiredEvent<> _OnPositiveButtonClick;
    engine::WiredEvent<> _OnNegativeButtonClick;

    DESCRIBE(RateMeStep, (engine::Component), _StepID, _Title, _Message, _ShowPositiveButton, _PositiveButtonTitle,
             _ShowNegativeButton, _NegativeButtonTitle, _OnPositiveButtonClick, _OnNegativeButtonClick)
};

/// Asks the player once, after enough games and time since installing, to rate the game in the store. The counters
/// and flags live in the stored preferences.
class RateMeController : public engine::Component {
public:
    static inline Ref<RateMeController> Current;

    /// A finished game counts towards the prompt.
    static void OnGameEnd();
    /// Whether a prompt was shown.
    static bool TryToShowRateMe();
    /// `TryToShowRateMe` would show one now.
    static bool IsPromptDue();
    /// From showing the prompt until it is answered.
    static bool IsPromptOpen() { return Current && Current->_isShowing; }
    /// Opens the store page, also when no prompt shows: the settings' rate button.
    void OnRateMeAccept();
    void RequestReview() { OnRateMeAccept(); }
    static bool CanShowRateMe();
    /// After a game reset.
    static void Reset();
    static void ResetGameCount();

    // Where the steps' buttons lead.
    void OnRateMeCancel();
    void OnThankYouClosePopup();
    void ShowNextStep(RateMeStepID id);

    static bool ShouldShowRateMe();
    static bool ShouldShowInitialRateMe();
    static int GameCount();
    static int RateMeAttemptCount();

private:
    void Awake() override;
    void OnDestroy() override;

    bool TryToShow();
    void ShowRateMe();
    static Routine PostStep(Ref<RateMeStep> step);
    static Routine ThankAfterASecond();

    std::vector<Ref<RateMeStep>> _Steps;
    bool _isShowing = false;

    DESCRIBE(RateMeController, (engine::Component), _Steps, OnRateMeAccept, OnRateMeCancel, OnThankYouClosePopup)
};

}  // namespace engagement
