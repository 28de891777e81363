#pragma once

#include "engine/text/font.h"
#include "engine/text/typeface.h"

namespace engine {

/// The rounded Latin face. Faces are found through fontconfig and opened on first need, and last until the program
/// ends. Throws when the system has no font at all.
Typeface& MainTypeface();

/// Lets go of what every face but the main one read of its file; each reads it again on its next use. A player who
/// once read the game in Japanese then no longer holds the CJK face's tables and pages.
void CloseFallbackTypefaces();

/// The main face if it has the character, else the font's CJK face, else any face of the system that has it.
Typeface& TypefaceFor(char32_t codePoint, Font font);

}  // namespace engine
