#pragma once
// A template: a node tree described in JSON (names, rectangles, components with their
// settings) that is instantiated as a copy under a parent. Panels find their controls
// in the copy by object name, so the names are part of the data. The format is
// described in docs/content-formats.md ("Templates").

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"

namespace engine {

struct TemplateComponent {
    std::string type;
    // The component's object without its "type" (shared, so copies of the tree are
    // cheap and only the readers of settings need the whole JSON header).
    std::shared_ptr<const nlohmann::json> settings;
};

struct TemplateNode {
    std::string name;
    bool active = true;
    RectData rect;
    Vec3 position{};
    Vec3 scale = Vec3::One();
    Vec3 rotation{};
    std::vector<TemplateComponent> components;
    std::vector<TemplateNode> children;
};

class Template {
public:
    // Deeper trees or more nodes than this are refused as malformed.
    static constexpr int MaxDepth = 64;
    static constexpr std::size_t MaxNodes = 20000;

    // Reads a template; null, with `error` naming the place and the problem, when the
    // text is malformed (component settings are checked when instantiated).
    static std::shared_ptr<const Template> Parse(std::string_view json, std::string name, std::string& error);

    const std::string& Name() const { return name_; }
    const TemplateNode& Root() const { return root_; }
    std::size_t NodeCount() const { return nodeCount_; }

private:
    std::string name_;
    TemplateNode root_;
    std::size_t nodeCount_ = 0;
};

}  // namespace engine
