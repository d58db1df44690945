/*
 * Builds an adaptive element from template settings in stages. The settings and records are read
 * and checked at once, while a record's parent path goes into a link that resolves it through the
 * build. A finisher then runs Init, which needs the complete record list. A malformed record or a
 * repeated id ends the reading early, before the finisher is added.
 */
#include "presentation/AdaptiveElementTemplate.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>

#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/content/JsonNumber.h"
#include "engine/content/TemplateBuild.h"
#include "engine/scene/Node.h"
#include "presentation/AdaptiveElement.h"

namespace tripeaks {
namespace {

using json = nlohmann::json;

// One record of "adaptiveDatas"; false with `error` set when it is malformed.
// `parentPath` is none when the record names no parent ("" names the copy's root).
bool ReadRecord(const json& item, AdaptiveData& data, std::optional<std::string>& parentPath, std::string& error) {
    if (!item.is_object()) {
        error = "an adaptive record must be an object";
        return false;
    }
    engine::ComponentSettings s(item);
    data.name = s.String("name");
    // The record's present value is passed as the fallback, so a setting left out keeps the
    // default of AdaptiveData, such as 100 x 100 here.
    data.sizeDelta = s.Vector2("sizeDelta", data.sizeDelta);
    data.pivot = s.Vector2("pivot", data.pivot);
    data.ancors = s.Vector2("ancors", data.ancors);
    data.localPosition = s.Vector3("localPosition", data.localPosition);
    data.localScale = s.Vector3("localScale", data.localScale);
    data.rotation = s.Vector3("rotation", data.rotation);
    if (s.Has("parent")) parentPath = s.String("parent");
    const json* ids = s.Raw("hashSet");
    if (!ids || !ids->is_array() || ids->empty()) {
        s.Fail("\"hashSet\" must list the layout ids of the record");
    } else {
        for (const json& id : *ids) {
            // The type test comes first, so get<int> runs only on a number it accepted; -1 passes
            // that test and is refused by the second one.
            if (!engine::IsIntNumber(id) || id.get<int>() < 0) {
                s.Fail("\"hashSet\" must hold layout ids (whole numbers from 0)");
                break;
            }
            data.hashSet.push_back(id.get<int>());
        }
    }
    // Must follow the reads above, since a setting not yet asked for would count as unread.
    s.CheckAllRead();
    if (s.Failed()) {
        error = "record \"" + data.name + "\": " + s.Error();
        return false;
    }
    return true;
}

void AddAdaptiveElement(engine::Node& node, engine::ComponentSettings& s, engine::TemplateBuild& build) {
    auto* element = node.AddComponent<AdaptiveElement>();
    // The position of the chosen word is cast straight to the enum, so this list must keep the
    // order of ChangeType: "ForSize" is at position 2, which is also the default.
    element->changeType = static_cast<ChangeType>(s.Choice("changeType", {"NotScale", "ForScale", "ForSize"}, 2));
    element->priority = s.Int("priority", 0);
    element->IsChangeParent = s.Bool("IsChangeParent", false);
    element->ancors = s.Vector2("ancors", element->ancors);
    const json* records = s.Raw("adaptiveDatas");
    if (records && !records->is_array()) {
        s.Fail("\"adaptiveDatas\" must be a list");
        return;
    }
    // Shared by all records of the element, so an id repeated in a later record is caught too,
    // while the template can still report it; Init would only log it.
    std::set<int> seen;
    engine::WeakRef<AdaptiveElement> self(element);
    // A missing list counts as an empty one: the element is still created and gets its finisher,
    // but has no placements.
    for (const json& item : records ? *records : json::array()) {
        AdaptiveData data;
        std::optional<std::string> parentPath;
        std::string error;
        if (!ReadRecord(item, data, parentPath, error)) {
            s.Fail(error);
            return;
        }
        for (int id : data.hashSet) {
            if (!seen.insert(id).second) {
                s.Fail("layout id " + std::to_string(id) + " is listed twice");
                return;
            }
        }
        // The size before the push is the new record's index. The link keeps that index, not a
        // pointer, because later pushes may move the records in memory.
        std::size_t index = element->adaptiveDatas.size();
        element->adaptiveDatas.push_back(std::move(data));
        if (parentPath) {
            build.AddLink([self, index, path = *parentPath](engine::TemplateBuild& b, std::string& why) {
                engine::Node* parent = b.Resolve(path);
                if (!parent) {
                    why = "\"parent\" names no node: \"" + path + "\"";
                    return false;
                }
                self->adaptiveDatas[index].parent = parent;
                return true;
            });
        }
    }
    // Registering with the layout controller waits until the copy is in the scene.
    build.AddFinisher([self] {
        // The weak reference makes this a no-op when the element is gone before the finisher runs.
        if (AdaptiveElement* e = self.Get()) e->Init();
    });
}

}  // namespace

void RegisterAdaptiveComponents(engine::ComponentRegistry& registry) {
    registry.Register("AdaptiveElement", AddAdaptiveElement);
}

}  // namespace tripeaks
