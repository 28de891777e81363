#pragma once

#include <memory>
#include <string>
#include <vector>

#include "devtools/menu/debug_items.h"
#include "engine/base/object.h"

namespace devtools {

class BaseControl;
class NavigationButton;

/// A menu item and the control that shows it, which exists once the menu has first been opened.
struct UIItem {
    std::shared_ptr<FunctionInfo> info;
    Ref<BaseControl> control;
};

/// A node of the menu's tree, which the items' paths define: "Skins/RandomSkin/Set SkinID" puts the item "Set SkinID"
/// in the node RandomSkin below Skins. Children and items are kept in name order.
class MenuNode {
public:
    MenuNode(std::string name, int depth) : _name(std::move(name)), _depth(depth) {}

    const std::string& Name() const { return _name; }
    int Depth() const { return _depth; }
    bool IsLeaf() const { return _children.empty(); }
    const std::vector<std::unique_ptr<MenuNode>>& Children() const { return _children; }
    const std::vector<UIItem*>& Items() const { return _items; }
    bool IsExpanded() const { return _expanded; }
    bool IsSelected() const { return _selected; }

    /// Files the item under its path; a path of one segment goes to the node "default".
    void FindAddItem(UIItem& item);
    void ForceAddItem(UIItem& item);
    /// Every node below this one, each before its own, depth first.
    std::vector<MenuNode*> AllNodes() const;

    /// Flips whether the children's buttons show.
    void ExposeChildren();
    /// Selects this node and shows its items' controls; every node of another name is unselected and hidden.
    void ToggleShowingActions(MenuNode& rootNode);
    void UnselectAllExcept(const MenuNode& exception, MenuNode& rootNode);
    void ShowIfEnabled();
    void HideAll();
    /// Leaves only the top-level buttons showing, collapsed and unselected.
    void InitializeHiding();

    Ref<NavigationButton> navButton;

private:
    MenuNode& Child(const std::string& name, int depth);
    void SortItems();
    void SetExpanded(bool expanded);
    void SetSelected(bool selected);
    void ShowButton(bool shown) const;
    void ShowItems(bool shown) const;

    std::string _name;
    int _depth;
    std::vector<std::unique_ptr<MenuNode>> _children;
    std::vector<UIItem*> _items;
    bool _expanded = false;
    bool _selected = false;
};

}  // namespace devtools
