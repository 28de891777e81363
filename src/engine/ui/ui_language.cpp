/*
 * Answers with the code that was set, and with the system's language for as long as that is empty.
 */
#include "engine/ui/ui_language.h"

#include "engine/app/system_info.h"

namespace engine {

std::string UiLanguage::Code() {
    return _code.empty() ? SystemInfo::LanguageCode() : _code;
}

void UiLanguage::Set(std::string code) {
    if (code == _code) return;
    _code = std::move(code);
    Changed.Invoke();
}

void UiLanguage::Forget() {
    _code.clear();
    Changed.Clear();
}

}  // namespace engine
