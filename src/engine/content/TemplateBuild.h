#pragma once
// The state of one template instantiation, handed to component factories: the copy's
// root, picture lookup, and two kinds of deferred work. Links run once every node and
// component of the copy exists (references to other nodes by path); finishers run
// once the copy hangs under its parent in the scene (registering with scene services).

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ComponentRegistry;
class Node;
class Sprite;

class TemplateBuild {
public:
    // Returns false and sets `error` when the reference cannot be resolved.
    using Link = std::function<bool(TemplateBuild&, std::string& error)>;
    // Finds a picture by reference ("bundle/sheet/frame"); null with `error` set.
    using SpriteSource = std::function<std::shared_ptr<Sprite>(std::string_view reference, std::string& error)>;

    TemplateBuild(Node& root, const ComponentRegistry& registry, const SpriteSource& sprites)
        : root_(root), registry_(registry), sprites_(sprites) {}

    Node& Root() const { return root_; }
    const ComponentRegistry& Registry() const { return registry_; }
    // A picture; null with `error` set when it does not exist or no source was given.
    std::shared_ptr<Sprite> FindSprite(std::string_view reference, std::string& error) const;
    // A node of the copy by its path from the root ("" is the root itself), or null.
    Node* Resolve(std::string_view path) const;

    // Deferred work of the component being built (the instantiator says which).
    void AddLink(Link link);
    void AddFinisher(std::function<void()> finish);

    // --- used by the instantiator ---
    void SetPlace(std::string place) { place_ = std::move(place); }
    // Runs the links; false with `error` ("<place>: <message>") at the first failure.
    bool RunLinks(std::string& error);
    void RunFinishers();

private:
    struct PendingLink {
        std::string place;
        Link link;
    };
    Node& root_;
    const ComponentRegistry& registry_;
    const SpriteSource& sprites_;
    std::string place_;
    std::vector<PendingLink> links_;
    std::vector<std::function<void()>> finishers_;
};

}  // namespace engine
