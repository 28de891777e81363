#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/graphics/text.h"

namespace ui {

/// What a page shows, in order: headings, paragraphs, list items and links.
struct PageContent {
    enum class Kind { Heading, Subheading, Paragraph, Item, Link };
    struct Block {
        Kind kind = Kind::Paragraph;
        std::string text;
        /// Where a link leads; empty for other blocks.
        std::string href;
    };

    std::string title;
    std::vector<Block> blocks;

    /// Reads the plain HTML of the game's own pages: the title, h1, h2, p and li, and a whose href leads on. Tags
    /// inside a block are dropped and the common entities decoded; scripts and styles are never run or shown.
    static PageContent Parse(std::string_view html);
};

/// A path as it stands in a "file://" address: with its blanks and percent signs escaped.
std::string FileAddressPart(std::string_view path);

/// The game's own web view: it shows the pages that the game ships, drawn with its own UI, and hands every link that
/// leads elsewhere to the system as a web or store link. It runs no script: a page speaks to the game through links to
/// "message:" and a word, which reach the message handler as that word.
class PageView : public engine::Component {
public:
    struct Handlers {
        /// The page's address whenever it changes: on a load and on a tap on a link.
        std::function<void(const std::string&)> message;
        std::function<void(const std::string&)> error;
        std::function<void(const std::string&)> loaded;
        /// The address of a page as its load begins.
        std::function<void(const std::string&)> started;
        /// Makes another of the game's pages, by its name, ready beside this one before a link opens it; false when
        /// the game has no such page.
        std::function<bool(const std::string&)> fetch;
    };

    /// Whether this view can show the page at that address: only files, given as "file://" and a path.
    static bool CanShow(std::string_view address);

    void Init(Handlers handlers) { _handlers = std::move(handlers); }
    /// Fractions of the screen kept free at each side.
    void SetMargins(float left, float top, float right, float bottom);
    void SetVisibility(bool visible);
    void LoadURL(const std::string& address);
    /// This view has no script engine, so it only logs that the script is not run.
    void EvaluateJS(std::string_view script);

    const std::string& Address() const { return _address; }
    const PageContent& Content() const { return _content; }

private:
    void Show(const PageContent& content);
    void OnLinkTapped(const std::string& href);

    Ref<engine::SceneObject> _list;
    Ref<engine::Text> _title;
    Handlers _handlers;
    std::string _address;
    PageContent _content;

    DESCRIBE(PageView, (engine::Component), _list, _title)
};

}  // namespace ui
