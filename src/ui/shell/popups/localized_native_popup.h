#pragma once

#include <functional>
#include <string>

#include "engine/scene/asset_object.h"
#include "engine/ui/alert/alert.h"
#include "ui/shell/popups/popup.h"

namespace ui {

/// A system alert described by four text keys, which takes its turn in the popup queue. It holds one alert at a time.
///
///     <LocalizedNativePopup type="ErrorPopup" titleTypeLocalizationKey="..." messageTypeLocalizationKey="..."
///                           acceptTypeLocalizationKey="OkayButtonText" shouldQueuePopup="true"/>
class LocalizedNativePopup : public engine::AssetObject, public IPopup {
public:
    using Callback = std::function<void()>;

    PopupType Type() const override { return _type; }
    void SetType(PopupType type) { _type = type; }

    // Empty for a key without a text.
    std::string Title() const;
    std::string Message() const;
    std::string AcceptButtonTitle() const;
    std::string CancelButtonTitle() const;

    /// Asks the queue for its turn. Any of them may be empty; `dismissHandler` runs after either button. With
    /// `dismissedWithoutButton`, Escape closes it without a button and calls that, then `dismissHandler`.
    void Show(Callback acceptCallback, Callback cancelCallback = {}, Callback dismissHandler = {},
              Callback dismissedWithoutButton = {}, QueuePlace place = QueuePlace::Last);
    void Show() override;
    /// Tells the queue, once, that it is over. The alert itself closes with its buttons.
    void Dismiss();

private:
    PopupType _type = PopupType::ErrorPopup;
    std::string _titleTypeLocalizationKey;
    std::string _messageTypeLocalizationKey;
    std::string _acceptTypeLocalizationKey;
    std::string _cancelTypeLocalizationKey;
    bool _shouldQueuePopup = false;
    engine::Alert _alert;
    bool _isShowing = false;

    DESCRIBE(LocalizedNativePopup, (engine::AssetObject), _type, _titleTypeLocalizationKey, _messageTypeLocalizationKey,
             _acceptTypeLocalizationKey, _cancelTypeLocalizationKey, _shouldQueuePopup)
};

}  // namespace ui
