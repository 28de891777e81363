/*
 * Reduces an HTML file to a flat list of blocks and draws each as a row cloned from a prototype
 * object. LoadURL reads the file, PageContent::Parse makes the title and blocks, and Show builds
 * the rows. A tap on a row returns through OnLinkTapped, which sends a message, loads a
 * neighbouring page through LoadURL again, or opens an outside link. The stored address is the
 * base for neighbouring pages, so it changes only once a file has been read.
 */
#include "ui/shell/web_view/page_view.h"

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/net/url.h"
#include "engine/scene/templates.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/layout/rect_transform.h"
#include "ui/shell/links/link_controllers.h"

namespace ui {
namespace {

using Kind = PageContent::Kind;

constexpr std::string_view FileScheme = "file://";
/// A link to this scheme hands the rest of its address to the message handler.
constexpr std::string_view MessageScheme = "message:";

std::string DecodeEntities(std::string_view text) {
    // The ampersand has to come last. "&amp;lt;" then ends as the text "&lt;", whereas decoding
    // the ampersand first would turn it into "<".
    static constexpr std::pair<std::string_view, std::string_view> Entities[] = {
        {"&lt;", "<"},   {"&gt;", ">"},   {"&quot;", "\""}, {"&#39;", "'"},
        {"&apos;", "'"}, {"&nbsp;", " "}, {"&amp;", "&"}};
    std::string decoded(text);
    for (const auto& [entity, character] : Entities) decoded = engine::ReplaceAll(decoded, entity, character);
    return decoded;
}

/// The text without its tags, its runs of white space made one blank.
std::string PlainText(std::string_view html) {
    std::string text;
    bool inTag = false;
    // Starting as if after a blank drops leading white space. Tags leave the flag alone, so "a <b>
    // b" gives "a b" with a single blank.
    bool wasSpace = true;
    for (const char c : html) {
        if (c == '<') inTag = true;
        if (inTag) {
            inTag = c != '>';
            continue;
        }
        const bool isSpace = c == ' ' || c == '\n' || c == '\r' || c == '\t';
        if (isSpace && wasSpace) continue;
        text += isSpace ? ' ' : c;
        wasSpace = isSpace;
    }
    // Entities are decoded only after the tags are gone, so "&lt;b&gt;" survives as the visible
    // text "<b>".
    return DecodeEntities(engine::Trim(text));
}

/// The value of the first href inside the text, quoted with either kind of quote.
std::string FirstHref(std::string_view html, std::string_view lower) {
    // The search runs on the lower-case copy and the value is cut from the original, so both views
    // must cover the same range. An href without quotes, or with no closing quote, gives an empty
    // string and so no link.
    const std::size_t at = lower.find("href=");
    if (at == lower.npos || at + 5 >= html.size()) return {};
    const char quote = html[at + 5];
    if (quote != '"' && quote != '\'') return {};
    const std::size_t end = html.find(quote, at + 6);
    return end == html.npos ? std::string() : DecodeEntities(html.substr(at + 6, end - at - 6));
}

/// Where a tag of one of these names opens at or after `from`, and which.
std::pair<std::size_t, std::string_view> NextOpening(std::string_view lower, std::size_t from) {
    static constexpr std::pair<std::string_view, Kind> Tags[] = {
        {"h1", Kind::Heading}, {"h2", Kind::Subheading}, {"p", Kind::Paragraph}, {"li", Kind::Item}};
    // The largest position stands for "none yet", so any real find is smaller and replaces it.
    std::pair<std::size_t, std::string_view> first{lower.npos, {}};
    for (const auto& [name, kind] : Tags) {
        for (std::size_t at = lower.find(fmt::format("<{}", name), from); at != lower.npos;
             at = lower.find(fmt::format("<{}", name), at + 1)) {
            const char after = at + 1 + name.size() < lower.size() ? lower[at + 1 + name.size()] : '\0';
            // The character after the name must end it, or "<pre>" would pass for "<p" and
            // "<link>" for "<li". A false match moves the search on to the next place.
            if (after != '>' && after != ' ') continue;
            if (at < first.first) first = {at, name};
            break;
        }
    }
    return first;
}

// A new tag needs an entry both here and in NextOpening; with the latter alone its blocks would
// come out as paragraphs.
Kind KindOf(std::string_view tag) {
    if (tag == "h1") return Kind::Heading;
    if (tag == "h2") return Kind::Subheading;
    if (tag == "li") return Kind::Item;
    return Kind::Paragraph;
}

/// The text with each element of these names cut out, its content too.
std::string WithoutElements(std::string html, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) {
        while (true) {
            // The copy is made anew in each round because the erase below shifts every later
            // position.
            const std::string lower = engine::AsciiLower(html);
            const std::size_t start = lower.find(fmt::format("<{}", name));
            if (start == lower.npos) break;
            const std::size_t end = lower.find(fmt::format("</{}>", name), start);
            // The 3 counts the characters "</" and ">" of the closing tag. In "a<style>x</style>b"
            // the start is 1 and the end 9, so 9 + 5 + 3 - 1 = 16 characters go and "ab" is left.
            // An element that is never closed takes the rest of the page with it.
            html.erase(start, end == lower.npos ? lower.npos : end + name.size() + 3 - start);
        }
    }
    return html;
}

// These names must match the children of the "Prototypes" object, since Show looks up each row's
// template by them.
std::string_view KindName(Kind kind) {
    switch (kind) {
        case Kind::Heading: return "Heading";
        case Kind::Subheading: return "Subheading";
        case Kind::Item: return "Item";
        case Kind::Link: return "Link";
        case Kind::Paragraph: break;
    }
    return "Paragraph";
}

}  // namespace

std::string FileAddressPart(std::string_view path) {
    // Percent signs are escaped first; otherwise the "%20" made from a blank would itself become
    // "%2520". "my 5%.html" gives "my%205%25.html", which LoadURL turns back.
    return engine::ReplaceAll(engine::ReplaceAll(path, "%", "%25"), " ", "%20");
}

PageContent PageContent::Parse(std::string_view source) {
    const std::string html = WithoutElements(std::string(source), {"script", "style"});
    // Made after the cutting, so a position found in this copy also fits the original text.
    const std::string lower = engine::AsciiLower(html);
    PageContent page;
    if (const std::size_t start = lower.find("<title>"); start != lower.npos) {
        const std::size_t end = lower.find("</title>", start);
        // The 7 is the length of "<title>". A title that is never closed is left empty.
        page.title = PlainText(std::string_view(html).substr(start + 7, end == lower.npos ? 0 : end - start - 7));
    }
    for (auto [at, tag] = NextOpening(lower, 0); at != lower.npos; std::tie(at, tag) = NextOpening(lower, at + 1)) {
        const std::size_t open = lower.find('>', at);
        if (open == lower.npos) break;
        std::size_t end = lower.find(fmt::format("</{}>", tag), open);
        if (end == lower.npos) end = lower.size();
        const std::string_view inner = std::string_view(html).substr(open + 1, end - open - 1);
        // Tags within the block count as its text, and the scan resumes at its end.
        // "<li><p>x</p></li>" therefore gives one item "x" and no paragraph.
        Block block{.kind = KindOf(tag), .text = PlainText(inner)};
        block.href = FirstHref(inner, std::string_view(lower).substr(open + 1, end - open - 1));
        // The first link makes the whole block a link, so a block can lead to one place only.
        if (!block.href.empty()) block.kind = Kind::Link;
        if (!block.text.empty()) page.blocks.push_back(std::move(block));
        at = end;
    }
    return page;
}

bool PageView::CanShow(std::string_view address) {
    return engine::AsciiLower(address).starts_with(FileScheme);
}

void PageView::SetMargins(float left, float top, float right, float bottom) {
    engine::RectTransform& transform = engine::RectTransform::Of(Owner());
    // The anchors are fractions measured from the lower left corner, so the right and top margins
    // are taken from 1. A margin of 0.125 at the left and right gives anchors at 0.125 and 0.875,
    // and the zero offsets pin the edges there.
    transform.SetAnchorMin({left, bottom});
    transform.SetAnchorMax({1 - right, 1 - top});
    transform.SetOffsets({0, 0}, {0, 0});
}

void PageView::SetVisibility(bool visible) {
    for (engine::SceneObject* child : Owner().Children()) {
        // The prototypes are only templates for Show, so they are left as they are and do not
        // appear with the page.
        if (child->Name() != "Prototypes") child->SetActive(visible);
    }
}

void PageView::LoadURL(const std::string& address) {
    if (!CanShow(address)) {
        if (_handlers.error) _handlers.error("This view shows only the game's own pages: " + address);
        return;
    }
    if (_handlers.started) _handlers.started(address);
    const std::string path = engine::UnescapeUrl(address.substr(FileScheme.size()));
    const std::optional<std::string> html = engine::ReadFile(path);
    if (!html) {
        if (_handlers.error) _handlers.error("There is no page at " + address);
        return;
    }
    // Reached only after a successful read, so a failed load keeps the old page, its address and
    // its rows.
    _address = address;
    _content = PageContent::Parse(*html);
    Show(_content);
    if (_handlers.loaded) _handlers.loaded(address);
}

void PageView::Show(const PageContent& content) {
    if (_title) _title->text = content.title;
    if (!_list) return;
    const engine::SceneObject* prototypes = Owner().FindChild("Prototypes");
    for (engine::SceneObject* row : _list->Children()) engine::Destroy(row);
    for (const PageContent::Block& block : content.blocks) {
        const engine::SceneObject* prototype = prototypes ? prototypes->FindChild(KindName(block.kind)) : nullptr;
        // A block whose kind has no prototype is left out, and the rest of the page still shows.
        if (!prototype) continue;
        engine::SceneObject& row = engine::Instantiate(*prototype, _list.Get());
        row.SetActive(true);
        if (auto* text = row.GetComponentInChildren<engine::Text>()) {
            text->text = block.kind == Kind::Item ? "<color=#FFD93B>\u2022</color> " + block.text : block.text;
        }
        if (auto* button = row.GetComponent<engine::Button>()) {
            // The link is captured as a copy because a tap may load another page, which replaces
            // the content the block belongs to.
            button->onClick.Add([self = Ref<PageView>(this), href = block.href] {
                if (self) self->OnLinkTapped(href);
            });
        }
    }
}

void PageView::EvaluateJS(std::string_view script) {
    engine::LogInfo("The web view runs no script, so this one is not run: {}", script);
}

void PageView::OnLinkTapped(const std::string& href) {
    const std::string lower = engine::AsciiLower(href);
    if (lower.starts_with(MessageScheme)) {
        // The scheme is compared in lower case, but the word is cut from the original link, so its
        // own capitals reach the handler.
        if (_handlers.message) _handlers.message(href.substr(MessageScheme.size()));
        return;
    }
    // A page of the game's own, beside this one.
    if (!lower.starts_with("http:") && !lower.starts_with("https:") && !lower.starts_with("market:")) {
        // Only a bare file name passes, such as "terms.html". A folder, a step upwards or another
        // scheme fails on the slash, the two dots or the colon.
        const bool isPlainName = !href.empty() && href.find('/') == href.npos && href.find('\\') == href.npos &&
                                 href.find(':') == href.npos && href.find("..") == href.npos;
        if (!isPlainName) {
            engine::LogWarning("The page link {} leads nowhere", href);
            return;
        }
        // Without a fetch handler the page is taken to be there already. With one, a false answer
        // ends the tap and the present page stays.
        if (_handlers.fetch && !_handlers.fetch(href)) return;
        // Everything up to the last slash is kept. From a page at "web/a.html" a link to "b
        // c.html" thus leads to "web/b%20c.html".
        const std::string here = _address.substr(0, _address.rfind('/') + 1);
        LoadURL(here + FileAddressPart(href));
        // After a failed load this still reports the old address, because LoadURL has not replaced
        // it.
        if (_handlers.message) _handlers.message(_address);
        return;
    }
    if (_handlers.message) _handlers.message(href);
    OpenRemoteLink(href);
}

}  // namespace ui
