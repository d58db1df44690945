// What covers what at the five screen shapes the game is made for: on the table no
// piece of the interface lies over a card and the bar pieces keep clear of each other;
// on the win panel, a dialog and the settings, statistics and rules no text or control
// lies over another, no picture covers a text, every text stands out 4.5:1 from what
// is behind it, and the floating coin counter covers no control of the bars. With
// TRIPEAKS_SHOTS=<folder> the pictures are written too.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "GameRun.h"
#include "ScreenView.h"
#include "TempDir.h"
#include "daily/UIDailyGuide.h"
#include "daily/UIDailyPanel.h"
#include "engine/app/Display.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectClip.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "presentation/LanguageManager.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIManager.h"
#include "ui/UIWinPanel.h"

namespace tripeaks::test {
namespace {

constexpr const char* kSizes[] = {"720x1280", "1080x1920", "1536x2048", "1920x1080", "2048x1536"};
const std::string kUi = "GameScene/UI/UIManager/";
const std::string kHud = kUi + "LayerBase/hud/";

bool Under(const engine::Node* node, const engine::Node* ancestor) {
    for (; node && ancestor; node = node->Parent())
        if (node == ancestor) return true;
    return false;
}

std::string PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* n = node.Parent(); n && n->Parent(); n = n->Parent()) path = n->Name() + "/" + path;
    return path;
}

engine::Rect Intersect(const engine::Rect& a, const engine::Rect& b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// The part of `box` not cut away by the clipping rectangles above the node.
engine::Rect Clipped(const engine::Node& node, engine::Rect box) {
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (n->GetComponent<engine::RectClip>()) box = Intersect(box, engine::RectLayout::ScreenBounds(*n));
    return box;
}

bool Empty(const engine::Rect& r) { return r.width < 1 || r.height < 1; }

struct Piece {
    const engine::Node* node;
    engine::Rect box;  // on the screen, clipped
    std::size_t order;  // drawing order
    enum Kind { Label, Control, Picture, Card } kind;
    std::string name;
};

const engine::Node* ControlAbove(const engine::Node& node) {
    for (const engine::Node* n = &node; n; n = n->Parent())
        if (n->GetComponent<engine::Button>() || n->GetComponent<engine::Toggle>()) return n;
    return nullptr;
}

// What the player sees, front layer only: the graphics after the last cover over the
// whole screen (the dimming behind a panel), plus, with `behind`, what lies under it.
std::vector<Piece> Pieces(GameRun& run, bool behind = false) {
    const engine::Node& root = run.app.GetEngine().GetScene().Root();
    const engine::Vec2 screen = run.app.GetDisplay().GetScreen().Size();
    const std::vector<DrawnGraphic> drawn = Visible(root, screen);
    std::size_t front = 0;
    const engine::Rect whole{0, 0, screen.x, screen.y};
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        auto* image = dynamic_cast<const engine::Image*>(drawn[i].graphic);
        if (image && drawn[i].alpha >= 0.3f && Contains(drawn[i].bounds, whole)) front = i + 1;
    }
    const engine::Node* cards = root.Find("GameScene/Game/GameFront");
    std::vector<Piece> pieces;
    std::vector<const engine::Node*> controls;
    for (std::size_t i = behind ? 0 : front; i < drawn.size(); ++i) {
        const DrawnGraphic& g = drawn[i];
        if (g.alpha < 0.1f) continue;
        if (auto* text = dynamic_cast<const engine::Text*>(g.graphic)) {
            if (text->GetText().empty()) continue;
            const engine::Rect box = Clipped(*g.node, InkBox(*text));
            if (!Empty(box)) pieces.push_back({g.node, box, i, Piece::Label, Describe(*text)});
        } else if (dynamic_cast<const engine::Image*>(g.graphic)) {
            const engine::Rect box = Clipped(*g.node, g.bounds);
            if (Empty(box) || Contains(box, whole)) continue;
            // A card is its face picture; its shadow and rim may reach under a bar.
            const bool card = Under(g.node, cards);
            if (card && g.node->Name() != "image") continue;
            pieces.push_back({g.node, box, i, card ? Piece::Card : Piece::Picture, PathOf(*g.node)});
        }
        const engine::Node* control = ControlAbove(*g.node);
        if (control && std::find(controls.begin(), controls.end(), control) == controls.end()) {
            controls.push_back(control);
            const engine::Rect box = Clipped(*control, engine::RectLayout::ScreenBounds(*control));
            if (!Empty(box)) pieces.push_back({control, box, i, Piece::Control, PathOf(*control)});
        }
    }
    return pieces;
}

bool Nested(const Piece& a, const Piece& b) { return Under(a.node, b.node) || Under(b.node, a.node); }

// Texts and controls of the front layer keep clear of each other (a label inside its
// own control aside), no picture drawn over a text covers it, every text fits its
// rectangle and a switch's caption its row.
std::vector<std::string> Crowding(const std::vector<Piece>& pieces) {
    std::vector<std::string> faults;
    constexpr float kTolerance = 1.5f;  // layer units: rounding of the laid-out lines
    for (const Piece& p : pieces) {
        auto* text = p.kind == Piece::Label ? p.node->GetComponent<engine::Text>() : nullptr;
        if (!text) continue;
        const engine::Vec2 size = engine::RectLayout::Size(*p.node);
        if (text->Wrap() ? text->PreferredHeight() > size.y + kTolerance : text->PreferredWidth() > size.x + kTolerance)
            faults.push_back(p.name + " is cut off");
        // A switch's caption lies inside its row (a caption taller than the row spills
        // over the row's rim).
        const engine::Node* control = ControlAbove(*p.node);
        if (control && control->GetComponent<engine::Toggle>() &&
            !Contains(engine::RectLayout::ScreenBounds(*control), engine::RectLayout::ScreenBounds(*p.node)))
            faults.push_back(p.name + " is higher or wider than its row");
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        for (std::size_t j = i + 1; j < pieces.size(); ++j) {
            const Piece& a = pieces[i];
            const Piece& b = pieces[j];
            if (Nested(a, b) || !Overlap(a.box, b.box)) continue;
            const bool solid = a.kind == Piece::Label || a.kind == Piece::Control;
            const bool other = b.kind == Piece::Label || b.kind == Piece::Control;
            // A picture counts when drawn over a text (the later one is on top).
            const bool covered = (a.kind == Piece::Label && b.kind == Piece::Picture && b.order > a.order &&
                                  !ControlAbove(*b.node)) ||
                                 (b.kind == Piece::Label && a.kind == Piece::Picture && a.order > b.order &&
                                  !ControlAbove(*a.node));
            if ((solid && other) || covered) faults.push_back(a.name + " and " + b.name);
        }
    }
    return faults;
}

// Every text shown stands wholly inside the screen (a caption at an edge loses its
// last line or its descenders).
std::vector<std::string> OffScreenFaults(GameRun& run, const std::vector<Piece>& pieces) {
    std::vector<std::string> faults;
    const engine::Vec2 screen = run.app.GetDisplay().GetScreen().Size();
    for (const Piece& p : pieces)
        if (p.kind == Piece::Label && !Contains({0, 0, screen.x, screen.y}, p.box))
            faults.push_back(p.name + " reaches past the screen's edge");
    return faults;
}

// On the table: no piece of the interface over a card, and the top bar, the mode tag,
// the side menu and the bottom bar clear of each other.
std::vector<std::string> TableFaults(GameRun& run) {
    std::vector<std::string> faults;
    const std::vector<Piece> pieces = Pieces(run);
    const engine::Node* ui = run.app.GetEngine().GetScene().Root().Find(kUi);
    for (const Piece& card : pieces) {
        if (card.kind != Piece::Card) continue;
        for (const Piece& p : pieces)
            if (p.kind != Piece::Card && Under(p.node, ui) && Overlap(p.box, card.box))
                faults.push_back(p.name + " over card " + card.node->Parent()->Name());
    }
    const engine::Node& root = run.app.GetEngine().GetScene().Root();
    std::vector<const engine::Node*> bars;
    for (const char* part : {"TopPanel", "ModeTip", "LanMenu", "BottomPanel"}) bars.push_back(root.Find(kHud + part));
    for (std::size_t i = 0; i < bars.size(); ++i) {
        for (std::size_t j = i + 1; j < bars.size(); ++j) {
            auto shown = [&](const engine::Node* bar, engine::Rect& box) {
                bool any = false;
                for (const Piece& p : pieces)
                    if (Under(p.node, bar) && p.kind == Piece::Picture) {
                        box = any ? engine::Rect{std::min(box.x, p.box.x), std::min(box.y, p.box.y),
                                                 std::max(box.x + box.width, p.box.x + p.box.width) - std::min(box.x, p.box.x),
                                                 std::max(box.y + box.height, p.box.y + p.box.height) - std::min(box.y, p.box.y)}
                                  : p.box;
                        any = true;
                    }
                return any;
            };
            engine::Rect a, b;
            if (bars[i] && bars[j] && shown(bars[i], a) && shown(bars[j], b) && Overlap(a, b))
                faults.push_back(bars[i]->Name() + " and " + bars[j]->Name());
        }
    }
    for (const std::string& f : Crowding(pieces)) faults.push_back(f);
    return faults;
}

// A panel leaves every caption of the bars behind it (the top bar, the mode tag, the
// side menu, the bottom bar and its bring-back button) either wholly covered or wholly
// clear: a window edge through a caption shows a cut-off word (the windows over the
// top bar's score in landscape, over the mode tag on a tablet).
std::vector<std::string> CutFaults(GameRun& run) {
    std::vector<std::string> faults;
    const engine::Node* hud = run.app.GetEngine().GetScene().Root().Find(kHud);
    const std::vector<Piece> front = Pieces(run);
    for (const Piece& label : Pieces(run, true)) {
        if (label.kind != Piece::Label || !Under(label.node, hud)) continue;
        const Piece* cut = nullptr;
        bool hidden = false;
        for (const Piece& p : front) {
            if (p.kind != Piece::Picture || Under(p.node, hud) || !Overlap(p.box, label.box)) continue;
            if (Contains(p.box, label.box)) hidden = true;
            else if (!cut) cut = &p;
        }
        if (cut && !hidden) faults.push_back(cut->name + " cuts " + label.name);
    }
    return faults;
}

// The coin counter floats over the dimmed bars: it covers none of their controls, and
// no part of the open panel's window.
std::vector<std::string> CounterFaults(GameRun& run) {
    std::vector<std::string> faults;
    const engine::Node& root = run.app.GetEngine().GetScene().Root();
    const engine::Node* counter = root.FindDeep("coincount");
    const std::vector<std::string> open = run.Panels();
    if (counter && !open.empty())
        if (const engine::Node* panel = root.FindDeep(open.back()))
            if (const engine::Node* window = panel->FindChild("Window");
                window && Overlap(engine::RectLayout::ScreenBounds(*counter), engine::RectLayout::ScreenBounds(*window)))
                faults.push_back("coincount over " + open.back() + "/Window");
    const engine::Node* hud = root.Find(kHud);
    const std::vector<Piece> all = Pieces(run, true);
    for (const Piece& c : all) {
        if (!Under(c.node, counter) || c.kind == Piece::Card) continue;
        for (const Piece& p : all)
            if (p.kind == Piece::Control && Under(p.node, hud) && Overlap(p.box, c.box))
                faults.push_back(c.name + " over " + p.name);
    }
    return faults;
}

double Luminance(double r, double g, double b) {
    auto lin = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

// Every shown text (drawn at least 60 % opaque: a dimmed control's label counts as
// off) stands out at least 4.5:1 from what is drawn behind it: the frame is drawn once
// more with the texts switched off, and in nine of ten places of each text's ink box
// the text's colour, blended as drawn, is compared with the picture there.
std::vector<std::string> ContrastFaults(GameRun& run, const std::vector<Piece>& pieces) {
    struct Shown {
        const engine::Text* text;
        engine::Rect box;
        float alpha;
        std::string name;
    };
    const engine::Node& root = run.app.GetEngine().GetScene().Root();
    const engine::Vec2 screen = run.app.GetDisplay().GetScreen().Size();
    std::vector<Shown> shown;
    for (const DrawnGraphic& g : Visible(root, screen)) {
        auto* text = dynamic_cast<const engine::Text*>(g.graphic);
        if (!text || g.alpha < 0.6f) continue;
        for (const Piece& p : pieces)
            if (p.node == g.node && p.kind == Piece::Label) shown.push_back({text, p.box, g.alpha, p.name});
    }
    std::vector<engine::Text*> all;
    root.GetComponentsInChildren(all);
    std::vector<engine::Text*> switched;
    for (engine::Text* t : all)
        if (t->Enabled()) {
            t->SetEnabled(false);
            switched.push_back(t);
        }
    run.Frames(1);
    FramePixels behind(run.app.GetDisplay().GetRenderer());
    for (engine::Text* t : switched) t->SetEnabled(true);
    run.Frames(1);

    std::vector<std::string> faults;
    for (const Shown& s : shown) {
        const engine::Color c = s.text->GetColor();
        const double a = s.alpha;
        std::vector<double> ratios;
        const int x0 = std::max(0, static_cast<int>(s.box.x)), y0 = std::max(0, static_cast<int>(s.box.y));
        const int x1 = std::min(behind.Width(), static_cast<int>(s.box.x + s.box.width));
        const int y1 = std::min(behind.Height(), static_cast<int>(s.box.y + s.box.height));
        for (int y = y0; y < y1; y += 2) {
            for (int x = x0; x < x1; x += 2) {
                const SDL_Color p = behind.At(x, y);
                const double br = p.r / 255.0, bg = p.g / 255.0, bb = p.b / 255.0;
                const double lb = Luminance(br, bg, bb);
                const double lt = Luminance(a * c.r + (1 - a) * br, a * c.g + (1 - a) * bg, a * c.b + (1 - a) * bb);
                ratios.push_back((std::max(lb, lt) + 0.05) / (std::min(lb, lt) + 0.05));
            }
        }
        if (ratios.empty()) continue;
        std::sort(ratios.begin(), ratios.end());
        const double ratio = ratios[ratios.size() / 10];
        if (ratio < 4.5) {
            char figure[32];
            std::snprintf(figure, sizeof figure, "%.2f", ratio);
            faults.push_back(s.name + " contrast " + figure + ":1");
        }
    }
    return faults;
}

void Shot(GameRun& run, const std::string& name) {
    if (const char* shots = std::getenv("TRIPEAKS_SHOTS"))
        run.app.GetDisplay().GetRenderer().SavePng(std::string(shots) + "/" + name + ".png");
}

void ExpectNone(const std::vector<std::string>& faults, const std::string& where) {
    for (const std::string& f : faults) ADD_FAILURE() << where << ": " << f;
}

// One screen shape per case, so the shapes run side by side.
class ScreenShape : public testing::TestWithParam<const char*> {};

TEST_P(ScreenShape, TheTableAndTheDialogsAreUncovered) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7);
    run.UntilPlayable();
    {
        const char* size = GetParam();
        run.Script(std::string("resize ") + size + "\nwait 0.5\n");
        Shot(run, std::string("table_") + size);
        ExpectNone(TableFaults(run), std::string("table ") + size);
        ExpectNone(OffScreenFaults(run, Pieces(run)), std::string("table ") + size);
        ExpectNone(ContrastFaults(run, Pieces(run)), std::string("table ") + size);
        struct Dialog {
            UIPanelType type;
            const char* name;
        };
        for (const Dialog d : {Dialog{UIPanelType::confirm, "confirm"}, Dialog{UIPanelType::settings, "settings"},
                               Dialog{UIPanelType::statistics, "statistics"}, Dialog{UIPanelType::newgame, "newgame"},
                               Dialog{UIPanelType::noviceguide, "rules"}, Dialog{UIPanelType::theme, "themes"},
                               Dialog{UIPanelType::hintnewgame, "stuck"}}) {
            // English, then German (long words) for the panels full of text.
            for (MySystemLanguage language : {MySystemLanguage::English, MySystemLanguage::German}) {
                const bool german = language == MySystemLanguage::German;
                if (german && d.type != UIPanelType::settings && d.type != UIPanelType::noviceguide) continue;
                LanguageManager::Instance->UpdateLoadLanguae(language);
                // The bars stand shown behind the dialog, as after a tap on the table.
                if (UIBottomPanel* bar = run.Scene().UI().uiBottomPanel) bar->Show(true);
                run.Scene().UI().Open(d.type);
                run.Script("wait 0.4\n");
                const std::string name = std::string(d.name) + (german ? "_de_" : "_") + size;
                Shot(run, name);
                const std::vector<Piece> pieces = Pieces(run);
                ExpectNone(Crowding(pieces), name);
                ExpectNone(ContrastFaults(run, pieces), name);
                ExpectNone(CutFaults(run), name);
                ExpectNone(OffScreenFaults(run, Pieces(run, true)), name);
                run.Scene().UI().Close();
                run.Script("wait 0.4\n");
            }
        }
        // The daily challenge: its guide (shown at the first opening), then the calendar.
        UIManager::Instance()->ShowDaily();
        run.Script("wait 0.5\n");
        const engine::Node* daily = run.app.GetEngine().GetScene().Root().Find(kUi + "LayerDaily/DailyChalleng");
        auto* calendar = daily ? daily->GetComponent<UIDailyPanel>() : nullptr;
        ASSERT_TRUE(calendar && calendar->uiGuide);
        for (const char* part : {"daily_guide_", "daily_"}) {
            if (part == std::string("daily_guide_") && !calendar->uiGuide->IsShow()) continue;
            const std::string name = part + std::string(size);
            Shot(run, name);
            const std::vector<Piece> pieces = Pieces(run);
            ExpectNone(Crowding(pieces), name);
            ExpectNone(ContrastFaults(run, pieces), name);
            run.Script("back\nwait 0.5\n");
        }
    }
    LanguageManager::Instance->UpdateLoadLanguae(MySystemLanguage::English);
}

TEST_P(ScreenShape, TheWinPanelIsUncovered) {
    testsupport::TempDir dir;
    GameRun run(dir.Path(), 7, true);
    ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
    run.Script("wait 0.5\ntap-at 10 480\n");  // skips the celebration
    run.UntilPanels({"win"});
    auto* win = run.Scene().UI().GetPanel<UIWinPanel>(UIPanelType::win);
    ASSERT_TRUE(win);
    win->ShowTips();  // the help bubble, as its button shows it
    {
        const char* size = GetParam();
        run.Script(std::string("resize ") + size + "\nwait 1\n");
        Shot(run, std::string("win_") + size);
        const std::vector<Piece> pieces = Pieces(run);
        ExpectNone(Crowding(pieces), std::string("win ") + size);
        ExpectNone(ContrastFaults(run, pieces), std::string("win ") + size);
        ExpectNone(CounterFaults(run), std::string("win ") + size);
        ExpectNone(CutFaults(run), std::string("win ") + size);
        ExpectNone(OffScreenFaults(run, Pieces(run, true)), std::string("win ") + size);
    }
}

// After a watched video the "x10" mark over the video button stands clear of the help
// button and of every other text, in portrait and in landscape, undimmed by the
// buttons switched off while the coins fly (4.5:1 against the window).
TEST(ScreenLayout, AfterAVideoTheTenfoldMarkStandsClearOfTheHelpButton) {
    for (const char* size : {"1080x1920", "1920x1080"}) {
        SCOPED_TRACE(size);
        testsupport::TempDir dir;
        engine::LaunchOptions options = RunOptions(dir.Path(), 7, true);
        options.extra.emplace_back("--ads", "simulate");
        GameRun run(options);
        run.Data().SetVideoNeedWinCount(1);  // this win offers the video
        ASSERT_EQ(run.Autoplay().rfind("won ", 0), 0u);
        run.Script(std::string("resize ") + size + "\nwait 0.5\ntap-at 10 480\n");
        run.UntilPanels({"win"});
        run.Script("wait 1.5\ntap VideoButton\n");  // the first win's help bubble has come; the tap hides it
        const engine::Node* mark = run.app.GetEngine().GetScene().Root().FindDeep("X10");
        ASSERT_TRUE(mark);
        ASSERT_TRUE(run.Until([&] { return mark->ActiveInHierarchy(); }, 600)) << "no reward for the video";
        Shot(run, std::string("win_video_") + size);
        const std::vector<Piece> pieces = Pieces(run);
        ExpectNone(Crowding(pieces), std::string("win after the video ") + size);
        ExpectNone(ContrastFaults(run, pieces), std::string("win after the video ") + size);
    }
}

INSTANTIATE_TEST_SUITE_P(FiveShapes, ScreenShape, testing::ValuesIn(kSizes),
                         [](const testing::TestParamInfo<const char*>& info) { return "s" + std::string(info.param); });

// The label-and-value rows found under `node` (a child "Label" beside a "Value" or a
// "Switch"): the label's centre and the other's, on the screen.
void Rows(const engine::Node& node, std::vector<std::pair<float, float>>& out, std::vector<std::string>& names) {
    const engine::Node* label = node.FindChild("Label");
    const engine::Node* other = node.FindChild("Value");
    if (!other) other = node.FindChild("Switch");
    if (label && other && node.ActiveInHierarchy()) {
        out.emplace_back(engine::RectLayout::ScreenCenter(*label).x, engine::RectLayout::ScreenCenter(*other).x);
        names.push_back(PathOf(node));
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) Rows(*node.Child(i), out, names);
}

// In Arabic every label-and-value row of the settings and the statistics reads from
// the right (label right, value or switch left), as the win panel's rows do, and the
// settings' entries, the theme tabs and the themes fill their rows from the right.
TEST(ScreenLayout, InArabicTheSettingsAndStatisticsRowsReadFromTheRight) {
    for (const char* lang : {"en", "ar"}) {
        testsupport::TempDir dir;
        GameRun run(dir.Path(), 7, false, RunSetup{lang, false});
        run.UntilPlayable();
        for (UIPanelType type : {UIPanelType::settings, UIPanelType::statistics}) {
            run.Scene().UI().Open(type);
            run.Script("wait 0.6\n");
            std::vector<std::pair<float, float>> rows;
            std::vector<std::string> names;
            Rows(*run.app.GetEngine().GetScene().Root().Find(kUi), rows, names);
            EXPECT_GE(rows.size(), 6u) << PanelName(type);
            for (std::size_t i = 0; i < rows.size(); ++i)
                EXPECT_EQ(rows[i].first > rows[i].second, std::string(lang) == "ar") << lang << ": " << names[i];
            run.Scene().UI().Close();
            run.Script("wait 0.6\n");
        }
        // The grids read from the right too: the settings' first entry, the themes'
        // first tab and first background stand right of the second.
        const engine::Node& ui = *run.app.GetEngine().GetScene().Root().Find(kUi);
        const struct {
            UIPanelType type;
            const char* grid;
        } grids[] = {{UIPanelType::settings, "settings/Window/Scroll/rectPor/Entries"},
                     {UIPanelType::theme, "theme/Window/Tabs"},
                     {UIPanelType::theme, "theme/Window/Pages/Page0/Scroll/Content"}};
        for (const auto& g : grids) {
            run.Scene().UI().Open(g.type);
            run.Script("wait 0.6\n");
            const engine::Node* grid = ui.Find(std::string("LayerPanel/") + g.grid);
            ASSERT_TRUE(grid) << g.grid;
            std::vector<float> x;  // the first two cells the grid places, in its order
            for (std::size_t i = 0; i < grid->ChildCount() && x.size() < 2; ++i)
                if (grid->Child(i)->ActiveSelf()) x.push_back(engine::RectLayout::ScreenCenter(*grid->Child(i)).x);
            ASSERT_EQ(x.size(), 2u) << g.grid;
            EXPECT_EQ(x[0] > x[1], std::string(lang) == "ar") << lang << ": " << g.grid;
            run.Scene().UI().Close();
            run.Script("wait 0.6\n");
        }
    }
}

}  // namespace
}  // namespace tripeaks::test
