/*
 * Gives text output one form over either a pooled string buffer or a caller's stream, which it
 * holds by pointer and must not outlive.
 */
#include "core/text/string_stream.h"

#include <sstream>
#include <utility>

#include "core/foundation/exceptions.h"
#include "core/text/recycled_string_builder.h"

namespace core {

StringStream StringStream::ForBuilder() {
    return ForBuilder(RecycledStringBuilder::Borrow());
}

StringStream StringStream::ForBuilder(std::string builder) {
    return {std::move(builder), nullptr};
}

StringStream StringStream::ForWriter(std::ostream& writer) {
    return {"", &writer};
}

std::string StringStream::ToString() const {
    if (_hasBuilder) return m_Builder;
    // Only a string stream can give its text back; any other writer, or none after Dispose, yields
    // an empty text.
    const auto* textWriter = dynamic_cast<const std::ostringstream*>(m_Writer);
    return textWriter ? textWriter->str() : "";
}

void StringStream::Dispose() {
    // The exchanges make a second call do nothing, so the buffer is returned once. The writer is
    // flushed but not closed.
    if (std::exchange(_hasBuilder, false)) RecycledStringBuilder::Return(std::move(m_Builder));
    if (m_Writer) std::exchange(m_Writer, nullptr)->flush();
}

void StringStream::Write(std::string_view text) {
    if (!m_Writer) throw InvalidOperationException("The StringStream has been disposed.");
    *m_Writer << text;
}

}  // namespace core
