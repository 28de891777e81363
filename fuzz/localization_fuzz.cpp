// Reads a downloaded file of texts, and uses each of them as a pattern and as markup.

#include <cstdlib>

#include "engine/assets/asset_bundle.h"
#include "engine/base/strings.h"
#include "engine/base/unicode.h"
#include "engine/text/markup.h"
#include "max_length.h"
#include "ui/localization/localization_object_provider.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // As much as a bundle holds: the texts come in a bundle.
    return fuzz::MaxLength(argc, argv, engine::AssetBundle::MaxBytes);
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    const auto table = ui::LocalizationObjectProvider::ConvertTextAssetToDictionary({data, size});
    if (!table) return 0;
    for (const auto& [key, text] : *table) {
        engine::StripMarkup(engine::ToUpper(engine::Format(text, key, 12)));
        const std::string valid = engine::EncodeUtf8(engine::DecodeUtf8(text));
        if (engine::StripMarkup(engine::EscapeMarkup(valid)) != valid) std::abort();
    }
    return 0;
}
