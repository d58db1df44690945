#pragma once
// Draws the scene: walks the node tree in sibling order (later siblings on top),
// skips inactive nodes and disabled graphics, multiplies view-group opacity down the
// tree, clips RectClip subtrees, and hands each graphic its transform. Fully
// transparent subtrees are skipped.

namespace engine {

class Node;
class Renderer;
class TextSystem;

class SceneDrawer {
public:
    SceneDrawer(Renderer& renderer, TextSystem* text) : renderer_(renderer), text_(text) {}

    // Draws the tree under `root` (whose rectangle is the screen) into the current frame.
    void Draw(Node& root);
    // Number of graphics drawn by the last Draw.
    int GraphicsDrawn() const { return drawn_; }

private:
    void DrawNode(Node& node, const struct DrawState& parent);

    Renderer& renderer_;
    TextSystem* text_;
    int drawn_ = 0;
};

}  // namespace engine
