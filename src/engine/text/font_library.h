#pragma once

#include "engine/text/font.h"
#include "engine/text/typeface.h"

namespace engine {

/// The rounded Latin face. Faces are found through fontconfig and opened on first need, and last until the program
/// ends. Throws when the system has no font at all.
Typeface& MainTypeface();

/// The main face if it has the character, else the font's CJK face, else any face of the system that has it.
Typeface& TypefaceFor(char32_t codePoint, Font font);

}  // namespace engine
