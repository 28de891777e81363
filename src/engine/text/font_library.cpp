/*
 * Picks a typeface for a character by asking fontconfig for a file and opening it with FreeType.
 * One library object, made on first use, owns the faces by file and index, so searches that end at
 * the same file share one face. The other maps remember search results as bare pointers into that
 * store, which stay good because faces are closed but not erased before the program ends.
 */
#include "engine/text/font_library.h"

#include <map>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

#include "engine/base/log.h"

namespace engine {
namespace {

constexpr const char* MainFamily = "Quicksand";

const char* CjkFamily(Font font) {
    if (font == Font::Korean) return "Noto Sans CJK KR";
    if (font == Font::TraditionalChinese) return "Noto Sans CJK TC";
    // Default shares the Japanese forms.
    return "Noto Sans CJK JP";
}

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

class FontLibrary {
public:
    static FontLibrary& Instance() {
        static FontLibrary library;
        return library;
    }

    Typeface& Main() {
        // A failed search is not remembered, so the next call tries again.
        if (!_main) _main = Match(MainFamily, U'a');
        if (!_main)
            throw std::runtime_error(
                "No font is installed, and the game needs one: install the package fonts-quicksand (./play does)");
        return *_main;
    }

    Typeface& Fallback(char32_t codePoint, Font font) {
        const auto [cjk, isNew] = _cjkFaces.try_emplace(font);
        // Searched once for each font, as a null result is kept too.
        if (isNew) cjk->second = Match(CjkFamily(font), U'一');
        // Fontconfig gives the nearest font even when the family is missing, so the face must
        // prove that it has the character; glyph 0 means it has not.
        if (cjk->second && cjk->second->GlyphOf(codePoint) != 0) return *cjk->second;

        // Keyed by the character alone, since this search does not depend on the font.
        Typeface*& found = _otherFaces[codePoint];
        if (found) return *found;
        found = Match("sans-serif", codePoint);
        // The main face is stored as the answer when no face has the character, which spares a new
        // search at each drawing.
        if (!found || found->GlyphOf(codePoint) == 0) found = &Main();
        return *found;
    }

    void CloseFallbacks() {
        for (const auto& [where, face] : _faces) {
            // Null stands for a file that failed to open. The face objects stay in place, so
            // references handed out earlier remain valid.
            if (face && face.get() != _main) face->Close();
        }
    }

private:
    FontLibrary() : _config(FcInitLoadConfigAndFonts()) { FT_Init_FreeType(&_freeType); }

    ~FontLibrary() {
        // The faces go first, as they were opened with the FreeType library that ends next.
        _faces.clear();
        FT_Done_FreeType(_freeType);
        if (_config) FcConfigDestroy(_config);
    }

    /// The bold face of that family if it has the character, or else the nearest that has.
    Typeface* Match(const char* family, char32_t codePoint) {
        const Pattern wanted(FcPatternCreate(), FcPatternDestroy);
        FcCharSet* characters = FcCharSetCreate();
        FcCharSetAddChar(characters, codePoint);
        FcPatternAddCharSet(wanted.get(), FC_CHARSET, characters);
        // The pattern holds its own reference to the set.
        FcCharSetDestroy(characters);
        FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family));
        FcPatternAddInteger(wanted.get(), FC_WEIGHT, FC_WEIGHT_BOLD);
        FcPatternAddBool(wanted.get(), FC_OUTLINE, FcTrue);
        FcConfigSubstitute(_config, wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());

        FcResult result;
        const Pattern match(FcFontMatch(_config, wanted.get(), &result), FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) return nullptr;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        // `file` belongs to `match`; Open gets a string copy of it, which outlives the pattern.
        return Open(reinterpret_cast<const char*>(file), index);
    }

    Typeface* Open(const std::string& file, int index) {
        const auto [entry, isNew] = _faces.try_emplace({file, index});
        // A file that failed before gives null here, without a second try or warning.
        if (!isNew) return entry->second.get();
        try {
            entry->second = std::make_unique<Typeface>(_freeType, file, index);
        } catch (const std::runtime_error& error) {
            LogWarning("{}", error.what());
        }
        return entry->second.get();
    }

    FcConfig* _config;
    FT_Library _freeType = nullptr;
    std::map<std::pair<std::string, int>, std::unique_ptr<Typeface>> _faces;
    Typeface* _main = nullptr;
    std::map<Font, Typeface*> _cjkFaces;
    std::map<char32_t, Typeface*> _otherFaces;
};

}  // namespace

Typeface& MainTypeface() {
    return FontLibrary::Instance().Main();
}

void CloseFallbackTypefaces() {
    FontLibrary::Instance().CloseFallbacks();
}

Typeface& TypefaceFor(char32_t codePoint, Font font) {
    Typeface& main = MainTypeface();
    return main.GlyphOf(codePoint) != 0 ? main : FontLibrary::Instance().Fallback(codePoint, font);
}

}  // namespace engine
