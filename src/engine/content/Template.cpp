/*
 * Reads a template's JSON into a tree of TemplateNode values, refusing the whole text at the first
 * problem. Template::Parse bounds the nesting, checks the outer object and starts a Reader at the
 * root; Reader::Node then fills one node and calls itself for each child. One Reader serves the
 * whole tree, so its error and node count are shared by all levels of the recursion.
 */
#include "engine/content/Template.h"

#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/JsonNesting.h"
#include "engine/content/JsonNumber.h"

namespace engine {
namespace {

using json = nlohmann::json;

// Its bool methods return false once something is wrong, and callers pass that straight up, so
// reading stops there.
class Reader {
public:
    std::string error;
    std::size_t nodes = 0;

    // Fills out in place and may leave it half filled on failure; Parse then drops the whole
    // template. Until the node's name is known, errors carry the parent's path.
    bool Node(const json& value, TemplateNode& out, const std::string& parentPath, int depth) {
        if (!value.is_object()) return Fail(parentPath, "a node must be an object");
        // The root is at depth 0, so a node at depth 64 is accepted and one at depth 65 refused.
        if (depth > Template::MaxDepth) return Fail(parentPath, "nodes are nested too deeply");
        if (++nodes > Template::MaxNodes) return Fail(parentPath, "the template has too many nodes");
        if (!value.contains("name") || !value["name"].is_string() || value["name"].get<std::string>().empty())
            return Fail(parentPath, "a node has no name");
        out.name = value["name"].get<std::string>();
        // Paths are joined with "/", so a node called "a/b" could not be told from a node "b"
        // under "a".
        if (out.name.find('/') != std::string::npos) return Fail(parentPath, "the name \"" + out.name + "\" holds a \"/\"");
        std::string path = parentPath.empty() ? out.name : parentPath + "/" + out.name;
        static const std::set<std::string, std::less<>> known = {"name",     "active",   "size",     "pivot",
                                                                 "anchor",   "anchorMin", "anchorMax", "position",
                                                                 "scale",    "rotation", "components", "children"};
        // Refusing unknown keys turns a misspelt field into an error instead of a silent default.
        for (const auto& [key, unused] : value.items()) {
            if (!known.count(key)) return Fail(path, "unknown field \"" + key + "\"");
        }
        if (value.contains("active")) {
            if (!value["active"].is_boolean()) return Fail(path, "\"active\" must be true or false");
            out.active = value["active"].get<bool>();
        }
        if (!Vec2Field(value, "size", out.rect.size, path) || !Vec2Field(value, "pivot", out.rect.pivot, path))
            return false;
        // "anchor" is shorthand that sets both corners to one point. Giving it with either corner
        // field is an error, so the two reads below find no key and leave these values alone.
        if (value.contains("anchor")) {
            if (value.contains("anchorMin") || value.contains("anchorMax"))
                return Fail(path, "\"anchor\" and \"anchorMin\"/\"anchorMax\" both given");
            if (!Vec2Field(value, "anchor", out.rect.anchorMin, path)) return false;
            out.rect.anchorMax = out.rect.anchorMin;
        }
        if (!Vec2Field(value, "anchorMin", out.rect.anchorMin, path) ||
            !Vec2Field(value, "anchorMax", out.rect.anchorMax, path) ||
            !Vec3Field(value, "position", out.position, 0, path) || !Vec3Field(value, "scale", out.scale, 1, path) ||
            !Vec3Field(value, "rotation", out.rotation, 0, path))
            return false;
        if (value.contains("components")) {
            const json& list = value["components"];
            if (!list.is_array()) return Fail(path, "\"components\" must be a list");
            for (const json& item : list) {
                if (!item.is_object() || !item.contains("type") || !item["type"].is_string() ||
                    item["type"].get<std::string>().empty())
                    return Fail(path, "a component has no type");
                TemplateComponent component;
                component.type = item["type"].get<std::string>();
                // The settings are a copy of the component's object without "type"; their contents
                // are not checked here.
                auto settings = std::make_shared<json>(item);
                settings->erase("type");
                component.settings = std::move(settings);
                out.components.push_back(std::move(component));
            }
        }
        if (value.contains("children")) {
            const json& list = value["children"];
            if (!list.is_array()) return Fail(path, "\"children\" must be a list");
            std::set<std::string, std::less<>> names;
            // Children are built in place, and reserving first keeps finished subtrees from being
            // moved as the list grows. The reference passed to Node stays good because the
            // recursion adds only to that child's own list.
            out.children.reserve(list.size());
            for (const json& item : list) {
                out.children.emplace_back();
                if (!Node(item, out.children.back(), path, depth + 1)) return false;
                // Controls are found by path, so two siblings of one name would make
                // the second unreachable.
                if (!names.insert(out.children.back().name).second)
                    return Fail(path, "two children are named \"" + out.children.back().name + "\"");
            }
        }
        return true;
    }

private:
    // Returns false so that callers can report and leave in one statement. Only the first message
    // is kept, and an empty path is shown as "root": a bad field in "Title" under "Panel" starts
    // with "Panel/Title: ".
    bool Fail(const std::string& path, const std::string& message) {
        if (error.empty()) error = (path.empty() ? std::string("root") : path) + ": " + message;
        return false;
    }

    static bool Number(const json& v) { return IsFloatNumber(v); }

    // True means nothing is wrong, not that the key was found: a missing key leaves out at its
    // default.
    bool Vec2Field(const json& object, const char* key, Vec2& out, const std::string& path) {
        if (!object.contains(key)) return true;
        const json& v = object[key];
        if (!v.is_array() || v.size() != 2 || !Number(v[0]) || !Number(v[1]))
            return Fail(path, std::string("\"") + key + "\" must be [x, y]");
        out = {v[0].get<float>(), v[1].get<float>()};
        return true;
    }

    // The third number is optional, and defaultZ fills it so that it does no harm: "scale": [2, 2]
    // gives {2, 2, 1}, while a two-number position gets z 0.
    bool Vec3Field(const json& object, const char* key, Vec3& out, float defaultZ, const std::string& path) {
        if (!object.contains(key)) return true;
        const json& v = object[key];
        if (!v.is_array() || (v.size() != 2 && v.size() != 3) || !Number(v[0]) || !Number(v[1]) ||
            (v.size() == 3 && !Number(v[2])))
            return Fail(path, std::string("\"") + key + "\" must be [x, y] or [x, y, z]");
        out = {v[0].get<float>(), v[1].get<float>(), v.size() == 3 ? v[2].get<float>() : defaultZ};
        return true;
    }
};

}  // namespace

std::shared_ptr<const Template> Template::Parse(std::string_view text, std::string name, std::string& error) {
    bool tooDeep = false;
    // The limit also covers component settings, which keeps the recursive copying of them in
    // Reader::Node shallow.
    json doc = JsonNesting::Parse(text, JsonNesting::MaxContentDepth, tooDeep);
    if (tooDeep) {
        error = "nested deeper than " + std::to_string(JsonNesting::MaxContentDepth) + " levels";
        return nullptr;
    }
    if (doc.is_discarded() || !doc.is_object()) {
        error = "not JSON";
        return nullptr;
    }
    if (!doc.contains("format") || doc["format"] != 1) {
        error = "no \"format\": 1";
        return nullptr;
    }
    if (!doc.contains("root")) {
        error = "no \"root\" node";
        return nullptr;
    }
    auto result = std::make_shared<Template>();
    Reader reader;
    // The empty parent path makes the root's own name the first part of every path below it.
    if (!reader.Node(doc["root"], result->root_, "", 0)) {
        error = reader.error;
        return nullptr;
    }
    result->name_ = std::move(name);
    result->nodeCount_ = reader.nodes;
    return result;
}

}  // namespace engine
