#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/math.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;
struct hb_font_t;

namespace engine {

/// How much of each pixel a glyph covers, in rows from the top.
struct GlyphMask {
    /// The top left corner, from the pen's position on the baseline and with y up.
    Vec2i corner{0};
    Vec2i size{0};
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file. Its measures are in ems and unhinted, so a text is laid out alike at every size and
/// density. What it read of the file can be let go of, and is read again when it is next asked.
class Typeface {
public:
    /// Throws when the file holds no such face with outlines.
    Typeface(FT_LibraryRec_* library, const std::string& file, int index);
    Typeface(const Typeface&) = delete;
    ~Typeface();

    /// 0, the glyph for a missing character, when the face lacks it.
    unsigned GlyphOf(char32_t codePoint) const;
    float Advance(unsigned glyph) const;
    /// What is added to the advance of the first when the second follows it.
    float Kerning(char32_t first, char32_t second);

    GlyphMask Render(unsigned glyph, float pixelsPerEm, bool italic) const;

    /// The face and its tables take a few megabytes, and a CJK face's file is large.
    void Close();
    bool IsOpen() const { return _face != nullptr; }

private:
    /// False when the file can no longer be read, after it was at first.
    bool Open() const;

    FT_LibraryRec_* _library;
    std::string _file;
    int _index;
    mutable FT_FaceRec_* _face = nullptr;
    mutable hb_font_t* _shaper = nullptr;
    std::unordered_map<std::uint64_t, float> _kernings;
};

}  // namespace engine
