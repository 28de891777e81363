/*
 * Gives developers three separate tools: a frame rate and memory overlay, a panel of device
 * identifiers and a popup that requests credits. Statman::Show keeps its one overlay in
 * shownOverlay, and the identifier panel switches its canvas on and off. The popup is a fresh copy
 * for each Open; it sends a request when OK is pressed with a usable amount, shows the answer and
 * stays until cancelled.
 */
#include "devtools/diagnostics/diagnostics.h"

#include <fmt/format.h>

#include "app/context/application_info.h"
#include "app/events/while_alive.h"
#include "app/net/server_reply.h"
#include "app/net/service.h"
#include "core/device/device_spy.h"
#include "engine/app/settings.h"
#include "engine/app/system_info.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/saturating.h"
#include "engine/base/strings.h"
#include "engine/input/input.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/dropdown_list.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/graphics/text.h"

namespace devtools {
namespace {

constexpr std::string_view OverlayTemplate = "devtools/frame_rate";
constexpr std::string_view CreditPopupTemplate = "devtools/credit_grant";

Ref<Statman> shownOverlay;

/// The kinds of credit that support grants, in the order of their values; noAds has no grant.
constexpr std::array<std::pair<std::string_view, std::string_view>, 3> CreditKinds = {{
    {"Opt out", "optOut"},
    {"Skin", "skin"},
    {"Score", "score"},
}};

}  // namespace

void Statman::Show(bool shown) {
    if (shown == IsShown()) return;
    if (!shown) {
        engine::Destroy(&shownOverlay->Owner());
        shownOverlay = nullptr;
        return;
    }
    engine::SceneObject& overlay = engine::Instantiate(engine::LoadTemplate(OverlayTemplate));
    overlay.KeepAcrossScenes();
    shownOverlay = overlay.GetComponentInChildren<Statman>();
}

bool Statman::IsShown() {
    return shownOverlay != nullptr;
}

void Statman::Restart() {
    mFrameCount = 0;
    // Starts just above zero, because Update divides by it before any time is added.
    mTimeElapsed = mMinTimeElapsed;
}

void Statman::Update() {
    // The average since the last Restart: 30 frames over 0.5 s come to just under 60 before the
    // cast.
    mCurrentFps = engine::SaturatingCast<int>(static_cast<float>(mFrameCount) / mTimeElapsed);
    mTimeElapsed += engine::Time::UnscaledDeltaTime();
    if (++mFrameCount > FpsFrameInterval) Restart();
    // The text is rebuilt only on a change; mLastFps starts at -1, so the first value counts as
    // one.
    if (mCurrentFps != mLastFps) {
        if (FpsText) FpsText->SetText(fmt::format("FPS: {}", mCurrentFps));
        mLastFps = mCurrentFps;
    }
    if (MemText) {
        MemText->SetText(fmt::format("MEM: {:.2f}", static_cast<double>(engine::SystemInfo::HeapMemory()) / 1'000'000));
    }
}

void ExtraDebugInfoView::Open() {
    if (current && current->_canvas) current->_canvas->SetActive(true);
}

void ExtraDebugInfoView::OnEnable() {
    _idValues = "UDID: " + core::DeviceSpy::UDID() + "\nApplication.UDID: " + app::ApplicationInfo::Udid();
    if (_udidText) _udidText->SetText(_idValues);
}

void ExtraDebugInfoView::ToggleView() {
    // With _tapCountToToggle at 8 the ninth call toggles. Calls add up however far apart they
    // come.
    if (++_count <= _tapCountToToggle) return;
    _count = 0;
    if (_canvas) _canvas->SetActive(!_canvas->ActiveSelf());
}

void ExtraDebugInfoView::CopyDeviceUdid() {
    // Calls alternate: the first copies the identifiers, the next restores the plain text and
    // empties the clipboard.
    if (!_udidTextCopied) {
        engine::Input::SetClipboard(_idValues);
        if (_udidText) _udidText->SetText("Copied " + _idValues);
    } else {
        if (_udidText) _udidText->SetText(_idValues);
        engine::Input::SetClipboard("");
    }
    _udidTextCopied = !_udidTextCopied;
}

void ExtraDebugInfoView::Close() {
    // Taps made before closing do not count towards the next toggle.
    _count = 0;
    if (_canvas) _canvas->SetActive(false);
}

void RedeemCreditsCheatPopup::Open() {
    engine::Instantiate(engine::LoadTemplate(CreditPopupTemplate));
}

void RedeemCreditsCheatPopup::Start() {
    std::vector<std::string> options;
    // Keeps the order of CreditKinds, because OnOkayButton uses the selected position as an index
    // into it.
    for (const auto& [caption, type] : CreditKinds) options.emplace_back(caption);
    redeemCreditDropdown->SetOptions(std::move(options));
}

void RedeemCreditsCheatPopup::OnOkayButton() {
    const std::string_view amount = engine::Trim(amountText->Value());
    // An empty field means 0; text that does not parse ends the method before anything is sent.
    const auto number = amount.empty() ? std::optional<int>(0) : engine::ParseNumber<int>(amount);
    if (!number) return engine::LogError("The amount {} is no whole number", amount);
    // A position of -1 becomes 0 and one of 3 becomes 2, so the index stays inside the table.
    const int chosen = std::clamp(redeemCreditDropdown->Value(), 0, static_cast<int>(CreditKinds.size()) - 1);
    const std::string typeText =
        engine::Settings::Get(AppIdPrefixSetting, app::ApplicationInfo::RedeemCreditsAppName() + "_") +
        std::string(CreditKinds[static_cast<std::size_t>(chosen)].second);

    _Service->SetQueryItem("password", engine::Settings::Get(AccessCodeSetting));
    _Service->SetQueryItem("appNameType", typeText);
    _Service->SetQueryItem("amount", std::to_string(*number));
    _Service->SetQueryItem("metadata", metadataText->Value());
    _Service->SetQueryItem("uniqueid", app::ApplicationInfo::Udid());
    // Stands in the popup until the answer replaces it.
    responseText->SetText(typeText);
    // OnCancelButton can destroy the popup while the request runs, and the lambda holds a bare
    // this, so the callback is tied to the popup's life.
    _Service->Execute(app::WhileAlive(this, [this](const app::Service::ServiceRequestInfo& info) {
        OnRequestComplete(info.ResponseString, info.Error.has_value());
    }));
}

void RedeemCreditsCheatPopup::OnCancelButton() {
    engine::Destroy(&Owner());
}

void RedeemCreditsCheatPopup::OnRequestComplete(const std::string& reply, bool failed) {
    if (failed) return responseText->SetText(reply);
    // A request that went through can still bring back an error in its body, so this is tested
    // before success is shown.
    if (const auto error = app::ServerError::Create(reply)) return responseText->SetText(error->Message);
    responseText->SetText("Request sent");
}

}  // namespace devtools
