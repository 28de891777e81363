/*
 * Reads one face of a font file through two libraries: FreeType finds glyphs and rasterizes
 * outlines, HarfBuzz measures advances and kerning. The queries go through Open, so after Close
 * the next one that needs the file loads it again, and when that fails it gives 0 or an empty
 * mask. Close drops both handles together but keeps the kernings already measured.
 */
#include "engine/text/typeface.h"

#include <stdexcept>
#include <utility>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <hb.h>

namespace engine {
namespace {

constexpr float ItalicSlant = 0.2f;
/// FreeType counts outlines in 64ths of a pixel, and factors in 65536ths.
constexpr int Subpixels = 64;

FT_Fixed ToFixed(float factor) {
    return RoundToInt(factor * 65536);
}

}  // namespace

Typeface::Typeface(FT_Library library, const std::string& file, int index)
    : _library(library), _file(file), _index(index) {
    // The destructor does not run when a constructor throws, so the handles are released here.
    if (!Open() || !FT_IS_SCALABLE(_face)) {
        Close();
        throw std::runtime_error("Cannot read the font " + file);
    }
}

Typeface::~Typeface() {
    Close();
}

bool Typeface::Open() const {
    if (_face) return true;
    if (FT_New_Face(_library, _file.c_str(), _index, &_face) != 0) {
        _face = nullptr;
        return false;
    }
    hb_blob_t* blob = hb_blob_create_from_file(_file.c_str());
    hb_face_t* face = hb_face_create(blob, _index);
    _shaper = hb_font_create(face);
    // The font holds a reference to its face and the face to its blob, so these two go with
    // _shaper.
    hb_face_destroy(face);
    hb_blob_destroy(blob);
    return true;
}

void Typeface::Close() {
    // Both libraries take null without harm, so closing twice, or destroying a closed face, is
    // fine.
    hb_font_destroy(std::exchange(_shaper, nullptr));
    FT_Done_Face(std::exchange(_face, nullptr));
}

unsigned Typeface::GlyphOf(char32_t codePoint) const {
    return Open() ? FT_Get_Char_Index(_face, codePoint) : 0;
}

float Typeface::Advance(unsigned glyph) const {
    if (!Open()) return 0;
    return static_cast<float>(hb_font_get_glyph_h_advance(_shaper, glyph)) / _face->units_per_EM;
}

float Typeface::Kerning(char32_t first, char32_t second) {
    // The key is ordered: the pair (A, V) has another entry than (V, A).
    const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{first} << 32 | second, 0.f);
    if (!isNew || !Open()) return entry->second;

    const std::uint32_t pair[] = {first, second};
    hb_buffer_t* buffer = hb_buffer_create();
    hb_buffer_add_utf32(buffer, pair, 2, 0, 2);
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(_shaper, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer, &count);
    if (count == 2) {
        // With 1000 units per em, a first glyph shaped to 560 that alone advances 600 gives -0.04.
        // A pair that shapes to other than two glyphs, such as a ligature, keeps 0.
        entry->second = static_cast<float>(positions[0].x_advance) / _face->units_per_EM - Advance(GlyphOf(first));
    }
    hb_buffer_destroy(buffer);
    return entry->second;
}

GlyphMask Typeface::Render(unsigned glyph, float pixelsPerEm, bool italic) const {
    if (!Open()) return {};
    FT_GlyphSlot slot = _face->glyph;
    if (FT_Load_Glyph(_face, glyph, FT_LOAD_NO_SCALE) != 0 || slot->format != FT_GLYPH_FORMAT_OUTLINE) return {};
    // The outline is loaded in font units: at 32 pixels and 2048 units per em the scale is 1, so a
    // unit is a 64th of a pixel.
    const float scale = pixelsPerEm * Subpixels / _face->units_per_EM;
    const FT_Matrix matrix{ToFixed(scale), italic ? ToFixed(scale * ItalicSlant) : 0, 0, ToFixed(scale)};
    FT_Outline_Transform(&slot->outline, &matrix);
    if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return {};

    const FT_Bitmap& bitmap = slot->bitmap;
    GlyphMask mask{{slot->bitmap_left, slot->bitmap_top}, Vec2i(bitmap.width, bitmap.rows)};
    for (int y = 0; y < mask.size.y; ++y) {
        // Rows may be padded, so they are stepped by pitch but copied by width.
        const std::uint8_t* row = bitmap.buffer + y * bitmap.pitch;
        mask.coverage.insert(mask.coverage.end(), row, row + mask.size.x);
    }
    return mask;
}

}  // namespace engine
