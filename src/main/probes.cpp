#include "main/probes.h"

#include "engine/base/log.h"
#include "sdk/identity/halvane_sdk_center.h"
#include "skins/catalogue/skin_controller.h"
#include "ui/localization/localization_manager.h"

namespace wrigglehall {
namespace {

using Value = Probe::Value;

constexpr char Unset[] = "unset";

Value State() {
    return Unset;
}
Value Score() {
    return 0;
}
Value Best() {
    return 0;
}
Value Games() {
    return 0;
}
Value Snakes() {
    return 0;
}
Value Pellets() {
    return 0;
}
Value Skin() {
    const auto& catalogue = skins::SkinController::Current;
    return catalogue ? Value(catalogue->EquippedSkinID) : Value(Unset);
}
Value Profile() {
    const auto& center = sdk::HalvaneSdkCenter::Current;
    return center ? center->GetCachedProfileId().value_or(Unset) : Unset;
}
Value Language() {
    return ui::LocalizationManager::Instance().LoadedLanguageCode();
}
Value Errors() {
    return engine::LoggedErrorCount();
}

constexpr Probe AllProbes[] = {
    {"state", State},     {"score", Score}, {"best", Best},       {"games", Games},       {"snakes", Snakes},
    {"pellets", Pellets}, {"skin", Skin},   {"profile", Profile}, {"language", Language}, {"errors", Errors},
};

}  // namespace

std::span<const Probe> Probes() {
    return AllProbes;
}

}  // namespace wrigglehall
