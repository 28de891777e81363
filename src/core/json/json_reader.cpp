#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <istream>
#include <iterator>
#include <span>

#include "core/json/json_authority.h"
#include "core/json/plinth_json.h"
#include "engine/base/unicode.h"

namespace core {

namespace {

enum class Byte : std::uint8_t { Word, Space, Punctuation, NonAscii };

constexpr std::array<Byte, 256> ByteClasses = [] {
    std::array<Byte, 256> classes{};
    for (const char c : std::string_view(" \t\n\v\f\r")) classes[c] = Byte::Space;
    for (const char c : std::string_view("{}[],:\"")) classes[c] = Byte::Punctuation;
    std::fill(classes.begin() + 0x80, classes.end(), Byte::NonAscii);
    return classes;
}();

/// 0 unless the whole word is such a number.
template <class Number>
Number NumberOrZero(std::string_view word) {
    Number number = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    return error == std::errc() && end == word.data() + word.size() && std::isfinite(number) ? number : 0;
}

constexpr bool IsHighSurrogate(char32_t unit) {
    return unit >= 0xD800 && unit < 0xDC00;
}

constexpr bool IsLowSurrogate(char32_t unit) {
    return unit >= 0xDC00 && unit < 0xE000;
}

}  // namespace

/// One pass of recursive descent. A malformed container becomes null, and reading goes on in the one around it.
class PlinthJson::RecursiveParser {
public:
    explicit RecursiveParser(std::string_view text) : _text(text) {}

    Json Parse() {
        Json value = ParseByToken(NextToken(), 0);
        return _isAbandoned ? Json() : std::move(value);
    }

private:
    enum class Token {
        None,
        CurlyOpen,
        CurlyClose,
        SquaredOpen,
        SquaredClose,
        Colon,
        Comma,
        String,
        Number,
        True,
        False,
        Null
    };

    bool IsExhausted() const { return _at == _text.size(); }

    /// Makes the whole text null. With nothing left to read, every open container ends at its next token.
    Json Abandon() {
        _isAbandoned = true;
        _at = _text.size();
        return {};
    }

    /// What the next character is, and where it ends.
    Byte PeekChar(std::size_t& end) const {
        const Byte kind = ByteClasses[static_cast<unsigned char>(_text[_at])];
        end = _at + 1;
        if (kind != Byte::NonAscii) return kind;
        end = _at;
        return engine::IsWhiteSpace(engine::NextCodePoint(_text, end)) ? Byte::Space : Byte::Word;
    }

    void SkipChar() {
        std::size_t end = _at;
        if (!IsExhausted()) PeekChar(end);
        _at = end;
    }

    void SkipWhile(Byte kind) {
        for (std::size_t end = 0; !IsExhausted() && PeekChar(end) == kind;) _at = end;
    }

    std::string_view NextWord() {
        const std::size_t start = _at;
        SkipWhile(Byte::Word);
        return _text.substr(start, _at - start);
    }

    /// Takes closing brackets, commas and words; whatever begins a value, and a colon, is left in place.
    Token NextToken() {
        SkipWhile(Byte::Space);
        if (IsExhausted()) return Token::None;
        const char next = _text[_at];
        switch (next) {
            case '{': return Token::CurlyOpen;
            case '[': return Token::SquaredOpen;
            case ':': return Token::Colon;
            case '"': return Token::String;
            case '}': ++_at; return Token::CurlyClose;
            case ']': ++_at; return Token::SquaredClose;
            case ',': ++_at; return Token::Comma;
        }
        if (next == '-' || (next >= '0' && next <= '9')) return Token::Number;
        const std::string_view word = NextWord();
        if (word == "true") return Token::True;
        if (word == "false") return Token::False;
        return word == "null" ? Token::Null : Token::None;
    }

    Json ParseByToken(Token token, int depth) {
        switch (token) {
            case Token::CurlyOpen: return depth < Json::MaxDepth ? ParseObject(depth + 1) : Abandon();
            case Token::SquaredOpen: return depth < Json::MaxDepth ? ParseArray(depth + 1) : Abandon();
            case Token::String: return ParseString();
            case Token::Number: return ParseNumber();
            case Token::True: return true;
            case Token::False: return false;
            default: return {};
        }
    }

    Json ParseObject(int depth) {
        const std::size_t first = _pending.size();
        ++_at;
        for (Token token = NextToken(); token != Token::None; token = NextToken()) {
            if (token == Token::CurlyClose) return TakeMap(first);
            if (token == Token::Comma) continue;
            std::string name = ParseString();
            if (NextToken() != Token::Colon) break;
            ++_at;
            _pending.push_back({std::move(name), ParseByToken(NextToken(), depth)});
        }
        _pending.resize(first);
        return {};
    }

    Json ParseArray(int depth) {
        const std::size_t first = _pending.size();
        ++_at;
        for (Token token = NextToken(); token != Token::None; token = NextToken()) {
            if (token == Token::SquaredClose) return TakeList(first);
            if (token == Token::Colon) return Abandon();
            if (token != Token::Comma) _pending.push_back({{}, ParseByToken(token, depth)});
        }
        _pending.resize(first);
        return {};
    }

    JsonMap TakeMap(std::size_t first) {
        JsonMap map = _makeMap(_pending.size() - first);
        for (auto& [name, value] : std::span(_pending).subspan(first)) map.Set(std::move(name), std::move(value));
        _pending.resize(first);
        return map;
    }

    JsonList TakeList(std::size_t first) {
        JsonList list = _makeList(_pending.size() - first);
        for (JsonMember& item : std::span(_pending).subspan(first)) list.push_back(std::move(item.value));
        _pending.resize(first);
        return list;
    }

    /// The next character counts as the opening quote, whatever it is; the end of the text closes the string too.
    std::string ParseString() {
        SkipChar();
        std::string text(NextPlainRun());
        while (!IsExhausted() && _text[_at++] == '\\') {
            AppendEscape(text);
            text += NextPlainRun();
        }
        return text;
    }

    std::string_view NextPlainRun() {
        const auto start = _text.begin() + _at;
        const auto end = std::find_if(start, _text.end(), [](char c) { return c == '"' || c == '\\'; });
        _at = end - _text.begin();
        return {start, end};
    }

    void AppendEscape(std::string& text) {
        if (IsExhausted()) return;
        const char escape = _text[_at];
        SkipChar();
        switch (escape) {
            case '"':
            case '/':
            case '\\': text += escape; break;
            case 'b': text += '\b'; break;
            case 'f': text += '\f'; break;
            case 'n': text += '\n'; break;
            case 'r': text += '\r'; break;
            case 't': text += '\t'; break;
            case 'u': engine::AppendCodePoint(text, NextEscapedCodePoint()); break;
        }
    }

    char32_t NextEscapedCodePoint() {
        const char32_t first = NextCodeUnit();
        if (!IsHighSurrogate(first) || !_text.substr(_at).starts_with("\\u")) return first;
        const std::size_t afterFirst = std::exchange(_at, _at + 2);
        const char32_t second = NextCodeUnit();
        if (IsLowSurrogate(second)) return 0x10000 + ((first - 0xD800) << 10) + (second - 0xDC00);
        if (!_isAbandoned) _at = afterFirst;
        return first;
    }

    char32_t NextCodeUnit() {
        const std::string_view digits = _text.substr(_at, 4);
        if (digits.size() < 4) {
            Abandon();
            return 0;
        }
        std::uint16_t unit = 0;
        if (std::from_chars(digits.begin(), digits.end(), unit, 16).ptr != digits.end()) {
            throw JsonError("A \\u escape in a JSON string needs four hexadecimal digits.");
        }
        _at += 4;
        return unit;
    }

    Json ParseNumber() {
        const std::string_view word = NextWord();
        const bool isReal = std::ranges::any_of(word, [](char c) { return c == '.' || c == 'e' || c == 'E'; });
        return isReal ? Json(NumberOrZero<double>(word)) : Json(NumberOrZero<std::int64_t>(word));
    }

    const std::string_view _text;
    const JsonAuthority::ObjMaker& _makeMap = JsonAuthority::JsonObjMaker();
    const JsonAuthority::ArrMaker& _makeList = JsonAuthority::JsonArrMaker();
    /// The entries of all open containers. Each is made when it closes, and so with exactly the room it needs.
    std::vector<JsonMember> _pending;
    std::size_t _at = 0;
    bool _isAbandoned = false;
};

Json PlinthJson::Deserialize(std::string_view json) {
    return RecursiveParser(json).Parse();
}

Json PlinthJson::DeserializeStream(std::istream& source) {
    return Deserialize(ReadToEnd(source));
}

std::string ReadToEnd(std::istream& source) {
    return {std::istreambuf_iterator<char>(source), std::istreambuf_iterator<char>()};
}

}  // namespace core
