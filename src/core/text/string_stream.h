#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <string_view>

namespace core {

/// A sink for text that writes either into a pooled buffer or into an output stream. Putting anything after Dispose
/// throws InvalidOperationException.
class StringStream {
public:
    static StringStream ForBuilder();
    /// Goes on after the text that `builder` holds, and gives it to the pool in the end.
    static StringStream ForBuilder(std::string builder);
    /// The writer must outlive this; it is flushed in the end.
    static StringStream ForWriter(std::ostream& writer);

    StringStream(const StringStream&) = delete;
    StringStream& operator=(const StringStream&) = delete;
    ~StringStream() { Dispose(); }

    void Put(char c, std::size_t count = 1) {
        if (_hasBuilder) {
            m_Builder.append(count, c);
        } else {
            Write(std::string(count, c));
        }
    }
    void Put(std::string_view text) {
        if (_hasBuilder) {
            m_Builder += text;
        } else {
            Write(text);
        }
    }

    /// What was put; empty when that went to a writer other than a std::ostringstream.
    std::string ToString() const;
    void Dispose();

private:
    StringStream(std::string builder, std::ostream* writer)
        : m_Builder(std::move(builder)), m_Writer(writer), _hasBuilder(!writer) {}

    void Write(std::string_view text);

    std::string m_Builder;
    std::ostream* m_Writer;
    bool _hasBuilder;
};

}  // namespace core
