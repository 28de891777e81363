/*
 * Fills in one category tab: its name, its unlock count and its highlight. The localization key is
 * kept, so the name can be looked up again without the caller passing it in. Selecting the tab
 * highlights it before the listeners are told.
 */
#include "ui/menus/preview/ui_skin_category_menu_item.h"

#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "ui/localization/localization_manager.h"

namespace ui {

void UISkinCategoryMenuItem::SetCategoryName(const std::string& name, std::string localizationKey) {
    _localizationKey = std::move(localizationKey);
    _nameText->text = name;
    UpdateCategoryNameLocalization();
}

void UISkinCategoryMenuItem::UpdateCategoryNameLocalization() {
    std::string localized = LocalizationManager::Instance().GetLocalizedText(_localizationKey, "");
    // A key without text leaves the label alone, which is why SetCategoryName writes the plain
    // name first.
    if (!localized.empty()) _nameText->text = std::move(localized);
}

void UISkinCategoryMenuItem::UpdateProgress(int current, int total) {
    const bool isComplete = current >= total;
    _progressText->text = fmt::format("{}/{}", current, total);
    _progressText->color = isComplete ? _unlockedAllProgressTextColor : _defaultProgressTextColor;
    _crown->SetActive(isComplete);
}

void UISkinCategoryMenuItem::ShowSelectedBackground(bool show) {
    _selectedBackground->SetEnabled(show);
}

void UISkinCategoryMenuItem::OnItemSelected() {
    ShowSelectedBackground(true);
    SkinCategoryItemSelected.Invoke(*this);
}

}  // namespace ui
