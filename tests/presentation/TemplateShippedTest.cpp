/*
 * Loads each bundle in the built assets, makes a real copy of every template its manifest lists,
 * and looks in that copy for the nodes the game's code asks for by path. The wanted names are
 * first gathered into one flat table, and each copy is then checked against the rows for its
 * bundle and template. A final sweep over the table reports rows whose template never turned up.
 * One log capture spans the whole run, so an error logged while loading or copying fails the test
 * even when all the nodes are there.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "BuiltContent.h"
#include "app/GalleryView.h"
#include "engine/content/Bundle.h"
#include "engine/content/BundleLibrary.h"
#include "engine/content/ComponentRegistry.h"
#include "engine/content/ComponentSettings.h"
#include "engine/content/EngineComponents.h"
#include "engine/content/TemplateInstantiator.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Toggle.h"
#include "presentation/AdaptiveElementTemplate.h"
#include "presentation/LanguageText.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace {

// A node the game's code looks up in a shipped template, and what it must carry.
struct Needed {
    // Compared with the entry's file name under assets/Bundle, so it must match that name exactly,
    // case included.
    std::string bundle;
    std::string templateName;
    // Passed to Find on the copy; some rows leave it empty.
    std::string path;
    std::string kind;  // "Button", "Toggle", "GridLayout" or "" (any node)
};

// Every lookup by name the code makes in a shipped template. A panel that finds a
// control by name adds its line here, so a renamed node in a template fails this test
// instead of the panel at run time.
std::vector<Needed> NamesTheCodeAsksFor() {
    // The two gallery paths come from GalleryView's own constants and follow a change there. The
    // other paths are spelled out here and must be kept in step by hand.
    std::vector<Needed> names = {
        {"gallery", "Gallery", tripeaks::GalleryView::FacesGrid, "GridLayout"},
        {"gallery", "Gallery", tripeaks::GalleryView::SmallGrid, "GridLayout"},
        {"cardani", "CardAni", "svgAni/51", ""},
        {"cardani", "CardAni", "Figures/ButterflyPos/51", ""},
        {"cardani", "CardAni", "Figures/EiffelTowerPos_L/51", ""},
        {"cardani", "CardAni", "Figures/BallMovePos/12", ""},
        {"cardani", "CardAni", "Figures/FireworksPos/7", ""},
        {"cardani", "CardAni", "Figures/CarPath", ""},
        {"cardani", "SpiderCardAni", "spdier/Cards/101", ""},
        {"cardani", "SpiderCardAni", "spdier/PathL0_0", ""},
        {"cardani", "SpiderCardAni", "spdier/PathR3_1", ""},
    };
    // Gives six rows, the first being "Window/Scroll/rectPor/Switches/sound". The single controls
    // are listed under rectPor only; of rectLan just the two grids are asked for below.
    for (const char* name : {"sound", "lockOrientation", "winAni", "autoHint", "leftHand", "autoHideMenu"})
        names.push_back({"settings", "settings", "Window/Scroll/rectPor/Switches/" + std::string(name), "Toggle"});
    for (const char* name : {"difficulty", "statistics", "rule", "privacyPolicy"})
        names.push_back({"settings", "settings", "Window/Scroll/rectPor/Entries/" + std::string(name), "Button"});
    for (const char* path : {"Window/Scroll/rectPor/Switches", "Window/Scroll/rectPor/Entries",
                             "Window/Scroll/rectLan/Switches", "Window/Scroll/rectLan/Entries"})
        names.push_back({"settings", "settings", path, "GridLayout"});
    for (const char* path : {"Window/RedPoint", "Sprites/On", "Sprites/Off"}) names.push_back({"settings", "settings", path, ""});
    names.push_back({"statistics", "statistics", "Window/reset", "Button"});
    // Five sections times eleven rows give 55 entries, such as
    // "Window/Scroll/Content/Layout0/Won/Value". Their kind is empty, so only the node's presence
    // is checked.
    for (const char* section : {"Layout0", "Layout1", "Layout2", "Layout3", "Total"})
        for (const char* row : {"Won", "Lost", "WST", "WAT", "WFM", "WWU", "HS", "AS", "MCC", "CWS", "HWS"})
            names.push_back({"statistics", "statistics",
                             std::string("Window/Scroll/Content/") + section + "/" + row + "/Value", ""});
    names.push_back({"statisticstip", "statisticstip", "Window/try", "Button"});
    // The theme panel family.
    for (const char* bar : {"Window/Tabs", "Window/TabsLan"})
        for (const char* tab : {"/Tab0", "/Tab1", "/Tab2"}) names.push_back({"theme", "theme", std::string(bar) + tab, "Toggle"});
    for (const char* page : {"Page0", "Page1", "Page2"})
        names.push_back({"theme", "theme", std::string("Window/Pages/") + page + "/Scroll/Content", "GridLayout"});
    names.push_back({"theme", "theme", "Window/Pages/Page0/Scroll/Content/addBackground", "Button"});
    names.push_back({"theme", "theme", "Window/Pages/Page1/Scroll/Content/addCardBack", "Button"});
    // Here the loop variable is a template name inside the theme bundle, not a path.
    for (const char* cell : {"bgToggle", "cbToggle"}) {
        // With an empty path the Toggle is expected on whatever node Find returns for "", so this
        // row relies on Find accepting it.
        names.push_back({"theme", cell, "", "Toggle"});
        names.push_back({"theme", cell, "Picture", ""});
        names.push_back({"theme", cell, "Check", ""});
    }
    names.push_back({"theme", "lockMask", "", "Button"});
    names.push_back({"theme", "lockMask", "Price", ""});
    for (const char* path : {"Window/Res", "Window/Light", "Shade"}) names.push_back({"showres", "showres", path, ""});
    for (const char* path : {"Buttons/confirm", "Buttons/cancel"}) names.push_back({"previewthem", "previewthem", path, "Button"});
    names.push_back({"previewthem", "previewthem", "Light", ""});
    // Each of these bundles holds a template of its own name, so the one string fills both fields.
    for (const char* tip : {"themtip", "newthemtip"}) {
        names.push_back({tip, tip, "Window/try", "Button"});
        names.push_back({tip, tip, "Window/CloseButton", "Button"});
    }
    return names;
}

bool Carries(const engine::Node& node, const std::string& kind) {
    if (kind.empty()) return true;
    if (kind == "Button") return node.GetComponent<engine::Button>() != nullptr;
    if (kind == "Toggle") return node.GetComponent<engine::Toggle>() != nullptr;
    if (kind == "GridLayout") return node.GetComponent<engine::GridLayout>() != nullptr;
    // Reached when a row has a kind not handled above. ADD_FAILURE does not leave the function, so
    // a value must still be returned; a new kind needs its own line here.
    ADD_FAILURE() << "unknown kind " << kind;
    return false;
}

class TemplateShippedTest : public testsupport::EngineFixture {
protected:
    std::filesystem::path assets = std::filesystem::path(TRIPEAKS_BINARY_DIR) / "assets";
    engine::ComponentRegistry registry;

    void SetUp() override {
        TRIPEAKS_REQUIRE_BUILT(assets / "Bundle");
        // Every layer that adds component types registers them here too.
        engine::RegisterEngineComponents(registry);
        tripeaks::RegisterAdaptiveComponents(registry);
        tripeaks::LanguageText::RegisterComponents(registry);
        // The celebrations' types (the win animation manager, the walking-cards figure)
        // live a layer higher; their settings are read as their own factories read them
        // (tests/celebration make real copies).
        registry.Register("WinAnimtionManage", [](engine::Node&, engine::ComponentSettings& s, engine::TemplateBuild&) {
            // Nothing is added to the node and the value read is dropped, so copies made in this
            // test lack this component.
            s.Float("aniTime", 2.0f);
        });
        registry.Register("SpiderCardAni", [](engine::Node&, engine::ComponentSettings& s, engine::TemplateBuild&) {
            s.Raw("growthRate");
        });
    }
};

TEST_F(TemplateShippedTest, EveryShippedTemplateMakesACopyWithTheNamesTheCodeAsksFor) {
    // Declared ahead of the library and the instantiator so that it also catches what they log.
    testsupport::LogCapture log;
    engine::BundleLibrary library{engine::AssetFiles(assets)};
    // The lambda holds the library by reference, so the library has to be declared first and
    // outlive the instantiator.
    engine::TemplateInstantiator instantiator(registry, [&](std::string_view ref, std::string& error) {
        return library.TrySpriteByRef(ref, error);
    });
    std::vector<Needed> needed = NamesTheCodeAsksFor();
    // Runs parallel to needed by index. It records that a row's template was seen, not that its
    // node was found.
    std::vector<bool> found(needed.size(), false);
    int templates = 0;
    // The iterator gives no fixed order, so no bundle may count on another having been loaded
    // before it.
    for (const auto& entry : std::filesystem::directory_iterator(assets / "Bundle")) {
        const std::string name = entry.path().filename().string();
        engine::Bundle* bundle = library.Load(name);
        // A failed ASSERT leaves the whole test body, so later bundles and the final sweep are
        // then skipped.
        ASSERT_TRUE(bundle) << name;
        for (const auto& listed : bundle->Manifest().templates) {
            ++templates;
            auto parsed = bundle->LoadTemplate(listed.name);
            ASSERT_TRUE(parsed) << name << "/" << listed.name;
            engine::Node* copy = instantiator.Instantiate(*parsed, Root());
            ASSERT_TRUE(copy) << name << "/" << listed.name << ": " << (log.Errors().empty() ? "" : log.Errors().back());
            // There is no early exit because one template can match many rows; settings alone has
            // 17.
            for (std::size_t i = 0; i < needed.size(); ++i) {
                if (needed[i].bundle != name || needed[i].templateName != listed.name) continue;
                // Set before the lookup, so a missing node is reported once and not also as a
                // template that is not shipped.
                found[i] = true;
                engine::Node* node = copy->Find(needed[i].path);
                EXPECT_TRUE(node) << name << "/" << listed.name << " has no node " << needed[i].path;
                // EXPECT_TRUE carries on after a failure, so the null case must be kept away from
                // the dereference.
                if (node) {
                    EXPECT_TRUE(Carries(*node, needed[i].kind)) << needed[i].path << " is no " << needed[i].kind;
                }
            }
            // All copies share the fixture's root; without this they would pile up there through
            // the loop.
            copy->Destroy();
        }
    }
    for (std::size_t i = 0; i < needed.size(); ++i)
        EXPECT_TRUE(found[i]) << "template " << needed[i].templateName << " of bundle " << needed[i].bundle
                              << " is asked for but not shipped";
    // If no template was listed, the sweep above fails row by row; this states the plain cause.
    EXPECT_GT(templates, 0);
    // The message is evaluated only on failure, when the list has at least one entry, so front()
    // is valid.
    EXPECT_TRUE(log.Errors().empty()) << log.Errors().front();
}

}  // namespace
