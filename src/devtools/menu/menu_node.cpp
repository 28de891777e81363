/*
 * Sorts the menu's items into a tree by their paths and keeps each node's expanded and selected
 * flags in step with the buttons and controls on screen. Filing works without any widgets; the
 * showing and hiding methods skip whatever has no button or control yet. Expanding affects only
 * the node buttons below a node, while selecting decides whose item controls are shown.
 */
#include "devtools/menu/menu_node.h"

#include <algorithm>

#include "devtools/menu/menu_controls.h"
#include "engine/base/strings.h"

namespace devtools {

constexpr std::string_view DefaultNodeName = "default";

void MenuNode::FindAddItem(UIItem& item) {
    std::vector<std::string> segments;
    for (std::string_view segment : engine::Split(item.info->Path(), '/')) segments.emplace_back(segment);
    MenuNode* node = this;
    if (segments.size() <= 1) {
        node = &Child(std::string(DefaultNodeName), 1);
    } else {
        // The last segment is the item's own name and makes no node. "Skins/RandomSkin/Set SkinID"
        // has three segments, so the loop visits Skins at depth 1 and RandomSkin at depth 2.
        for (std::size_t i = 0; i + 1 < segments.size(); ++i) node = &node->Child(segments[i], static_cast<int>(i) + 1);
    }
    node->ForceAddItem(item);
}

void MenuNode::ForceAddItem(UIItem& item) {
    _items.push_back(&item);
    SortItems();
}

MenuNode& MenuNode::Child(const std::string& name, int depth) {
    for (const auto& child : _children) {
        if (child->_name == name) return *child;
    }
    MenuNode& added = *_children.emplace_back(std::make_unique<MenuNode>(name, depth));
    // Sorting moves the owning pointers and not the nodes, so the reference taken above still
    // names the new child.
    std::ranges::stable_sort(_children, {}, &MenuNode::_name);
    return added;
}

void MenuNode::SortItems() {
    std::ranges::stable_sort(_items, {}, [](const UIItem* item) { return item->info->Name(); });
}

std::vector<MenuNode*> MenuNode::AllNodes() const {
    std::vector<MenuNode*> nodes;
    for (const auto& child : _children) {
        nodes.push_back(child.get());
        const std::vector<MenuNode*> below = child->AllNodes();
        nodes.insert(nodes.end(), below.begin(), below.end());
    }
    return nodes;
}

void MenuNode::SetExpanded(bool expanded) {
    // A leaf's flag is left alone, as it has nothing to open, but its button is still refreshed.
    if (!IsLeaf()) _expanded = expanded;
    if (navButton) navButton->SetShowChildrenState(_expanded, IsLeaf());
}

void MenuNode::SetSelected(bool selected) {
    _selected = selected;
    if (navButton) navButton->SetActionShowState(selected);
}

void MenuNode::ShowButton(bool shown) const {
    if (navButton) navButton->Owner().SetActive(shown);
}

void MenuNode::ShowItems(bool shown) const {
    for (const UIItem* item : _items) {
        if (item->control) item->control->Owner().SetActive(shown);
    }
}

void MenuNode::ExposeChildren() {
    SetExpanded(!_expanded);
    // Closing hides the whole subtree but keeps the flags of the nodes below, so opening again
    // brings back the deeper levels that were open before.
    _expanded ? ShowIfEnabled() : HideAll();
}

void MenuNode::ShowIfEnabled() {
    for (const auto& child : _children) {
        child->ShowButton(true);
        if (child->_expanded) child->ShowIfEnabled();
    }
}

void MenuNode::HideAll() {
    for (const auto& child : _children) {
        child->ShowButton(false);
        child->ShowItems(false);
        child->HideAll();
    }
}

void MenuNode::ToggleShowingActions(MenuNode& rootNode) {
    if (_selected) return;
    SetSelected(true);
    UnselectAllExcept(*this, rootNode);
    for (UIItem* item : _items) {
        if (!item->control) continue;
        item->control->Owner().SetActive(true);
        // The callback tests the control when it is called, and gives an empty argument if the
        // control is gone by then.
        item->info->SetArgumentsCallback(
            [control = item->control](ArgType type) { return control ? control->GetArguments(type) : ArgValue{}; });
        item->control->SetArgumentType(item->info);
    }
}

void MenuNode::UnselectAllExcept(const MenuNode& exception, MenuNode& rootNode) {
    for (MenuNode* node : rootNode.AllNodes()) {
        if (node->_name == exception._name) continue;
        node->SetSelected(false);
        node->ShowItems(false);
    }
}

void MenuNode::InitializeHiding() {
    for (const auto& child : _children) {
        child->InitializeHiding();
        // Cleared directly because SetExpanded does not touch a leaf's flag; the call that follows
        // then brings the button into line.
        child->_expanded = false;
        child->SetExpanded(false);
        child->SetSelected(false);
        child->ShowItems(false);
        if (child->_depth > 1) child->ShowButton(false);
    }
}

}  // namespace devtools
