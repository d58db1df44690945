#pragma once
// The base of every panel: a view group on the panel's root that shows or hides the
// whole panel, and button wiring by object name. Panels tell their buttons apart by the
// node names in their templates; a name a panel does not know is logged.

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "ui/UIPanelType.h"

namespace engine {
class Button;
class Node;
class ViewGroup;
}  // namespace engine

namespace tripeaks {

class UIManager;

class UIPanelBase : public engine::Component {
public:
    // The panel's kind.
    virtual UIPanelType Type() const = 0;
    // Hides the panel at once.
    virtual void Close();
    // Shows the panel at once.
    virtual void Open();
    // A button of the panel was clicked; unknown names are logged.
    virtual void OnButtonClick(const std::string& buttonName);

    // Called once by the panel manager after the copy is in the scene: fetches the view
    // group, wires the buttons, then runs Init.
    void Setup(UIManager& manager);
    // Shown: fully opaque and taking touches.
    bool IsShown() const;

    engine::ViewGroup* canvasGroup = nullptr;
    // Wire the buttons to OnButtonClick; every button of the subtree (forChild) or
    // only the root's own.
    bool buttonClick = true;
    bool forChild = true;

protected:
    // Finds the panel's controls; runs once after the buttons are wired.
    virtual void Init() {}
    // A node of the panel by path from its root; logs when it is missing.
    engine::Node* Find(const std::string& path) const;
    template <class T>
    T* FindComponent(const std::string& path) const;
    UIManager& Manager() const { return *manager; }

private:
    UIManager* manager = nullptr;
};

template <class T>
T* UIPanelBase::FindComponent(const std::string& path) const {
    engine::Node* node = Find(path);
    return node ? node->template GetComponent<T>() : nullptr;
}

}  // namespace tripeaks
