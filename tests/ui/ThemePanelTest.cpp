// The theme panel family over the built bundles: choosing on each tab shows and stores
// at once, the price covers of a fresh installation, buying with enough coins and
// without, the stored choice that has no toggle, the grid heights, the reveal's own
// close with something over it, the preview's confirm and cancel, the tips once each,
// and the player's own pictures through the device bridge.

#include <gtest/gtest.h>

#include <SDL.h>

#include <map>

#include "../platform/PictureFiles.h"
#include "LogCapture.h"
#include "PanelFixture.h"
#include "TempDir.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ViewGroup.h"
#include "platform/GameJava.h"
#include "ui/IThemeTable.h"
#include "ui/UIBottomPanel.h"
#include "ui/UIConfirmPanel.h"
#include "ui/UIGetCoinPanel.h"
#include "ui/UIMessage.h"
#include "ui/UINewThemTip.h"
#include "ui/UIPreviewThemPanel.h"
#include "ui/UIShowResPanel.h"
#include "ui/UIThemTipPanel.h"
#include "ui/UIThemePanel.h"

namespace tripeaks::test {
namespace {

using T = UIPanelType;

// What the table was told to show, in order ("bg3", "faces1", "backs5").
class RecordingTable : public IThemeTable {
public:
    void ShowBackground(int index) override { shown.push_back("bg" + std::to_string(index)); }
    void ShowCardFronts(int set) override { shown.push_back("faces" + std::to_string(set)); }
    void ShowCardBacks(int back) override { shown.push_back("backs" + std::to_string(back)); }
    std::vector<std::string> shown;
};

class ThemePanels : public PanelFixture {
protected:
    ThemePanels() {
        resources->LoadCardBack();
        ui->SetThemeTable(&table);
    }
    UIThemePanel* Theme() {
        ui->Open(T::theme);
        Frames(30);  // the opening animation ends; the covers take taps
        auto* panel = ui->GetPanel<UIThemePanel>(T::theme);
        EXPECT_NE(panel, nullptr);
        return panel;
    }
    UIConfirmPanel* Confirm() { return ui->GetPanel<UIConfirmPanel>(T::confirm); }
    // Runs frames until no face set is on its way (decoded apart from the frame loop).
    void UntilFacesArrive() {
        for (int i = 0; i < 2000; ++i) {
            resources->Update();
            bool pending = false;
            for (int k = 0; k < resources->FaceSetCount(); ++k) pending = pending || resources->IsCardFrontPending(k);
            if (!pending) return;
            SDL_Delay(1);
        }
        ADD_FAILURE() << "a face set never arrived";
    }
    // A tap on the cover of a theme, then "yes" on the question.
    void Buy(UIThemePanel& panel, const char* key, int index) {
        engine::Node* cover = panel.Cover(key, index);
        ASSERT_NE(cover, nullptr) << key << index;
        auto* button = cover->GetComponent<engine::Button>();
        ASSERT_TRUE(button->IsInteractable()) << key << index << " is not on the page shown";
        button->Press();
        ASSERT_EQ(ui->GetTop(), T::confirm);
        Confirm()->OnButtonClick(UIConfirmPanel::yes);
    }
    std::string Toast() const {
        return ui->uiMessage && ui->uiMessage->text ? ui->uiMessage->text->GetText() : std::string();
    }
    static std::shared_ptr<engine::Sprite> PictureOf(engine::Toggle* toggle) {
        engine::Node* node = toggle ? toggle->GetNode().Find("Picture") : nullptr;
        return node ? node->GetComponent<engine::Image>()->GetSprite() : nullptr;
    }

    RecordingTable table;
};

TEST_F(ThemePanels, AFreshInstallationCoversTheLockedThemesWithTheirPrices) {
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->BGDefaultCount, resources->BuiltInBgCount());
    EXPECT_EQ(panel->CBDefaultCount, resources->BuiltInCardBackCount());
    ASSERT_EQ(panel->cardFrontToggles.size(), static_cast<std::size_t>(resources->FaceSetCount()));
    const std::map<std::pair<std::string, int>, std::string> expected = {
        {{"LOCK_BG", 1}, "239"},       {{"LOCK_BG", 2}, "119"},       {{"LOCK_BG", 3}, "299"},
        {{"LOCK_CARDBACK", 1}, "239"}, {{"LOCK_CARDBACK", 2}, "119"}, {{"LOCK_CARDBACK", 4}, "119"},
    };
    for (const char* key : {"LOCK_BG", "LOCK_CARDBACK", "LOCK_CARDFACE"})
        for (int i = 0; i < 6; ++i) {
            engine::Node* cover = panel->Cover(key, i);
            auto want = expected.find({key, i});
            if (want == expected.end()) {
                EXPECT_EQ(cover, nullptr) << key << i << " should be free";
                continue;
            }
            ASSERT_NE(cover, nullptr) << key << i;
            EXPECT_EQ(cover->Find("Price")->GetComponent<engine::Text>()->GetText(), want->second) << key << i;
        }
    // Every toggle shows a picture, and the stored choices (the defaults) are on.
    for (auto* list : {&panel->bgToggles, &panel->cardBackToggles, &panel->cardFrontToggles})
        for (engine::Toggle* t : *list) EXPECT_NE(PictureOf(t), nullptr);
    EXPECT_TRUE(panel->bgToggles[0]->IsOn());
    EXPECT_TRUE(panel->cardBackToggles[0]->IsOn());
    EXPECT_TRUE(panel->cardFrontToggles[0]->IsOn());
    EXPECT_TRUE(table.shown.empty()) << "opening re-applied the stored themes";
}

TEST_F(ThemePanels, ChoosingOnEachTabShowsAndStoresAtOnce) {
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    struct Case {
        int tab;
        std::vector<engine::Toggle*>* toggles;
        int index;
        int (DataManager::*stored)() const;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {0, &panel->bgToggles, 4, &DataManager::SettingBG, "bg4"},
        {1, &panel->cardBackToggles, 3, &DataManager::SettingCardBack, "backs3"},
        {2, &panel->cardFrontToggles, 2, &DataManager::SettingCardFront, "faces2"},
    };
    for (const Case& c : cases) {
        panel->MenuToggles[static_cast<std::size_t>(c.tab)]->SetIsOn(true);
        for (int page = 0; page < UIThemePanel::PageCount; ++page) {
            EXPECT_EQ(panel->panels[static_cast<std::size_t>(page)]->ActiveSelf(), page == c.tab) << c.shown;
            EXPECT_EQ(panel->MenuTogglesLan[static_cast<std::size_t>(page)]->IsOn(), page == c.tab) << c.shown;
        }
        table.shown.clear();
        (*c.toggles)[static_cast<std::size_t>(c.index)]->SetIsOn(true);
        UntilFacesArrive();  // a face set is stored once it is decoded
        EXPECT_EQ((data.get()->*c.stored)(), c.index) << c.shown;
        EXPECT_EQ(table.shown, std::vector<std::string>{c.shown});
        // The one that was on went off and changed nothing.
        EXPECT_FALSE((*c.toggles)[0]->IsOn()) << c.shown;
    }
}

TEST_F(ThemePanels, BuyingWithEnoughCoinsSpendsUnlocksChoosesAndRevealsUntilItClosesItself) {
    data->SetCoinCount(300);
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    Buy(*panel, "LOCK_BG", 3);
    EXPECT_EQ(data->CoinCount(), 1);
    EXPECT_EQ(data->GetResPrice("LOCK_BG", 3), 0);
    EXPECT_EQ(data->SettingBG(), 3);
    EXPECT_TRUE(panel->bgToggles[3]->IsOn());
    EXPECT_EQ(panel->Cover("LOCK_BG", 3), nullptr);
    EXPECT_EQ(table.shown, std::vector<std::string>{"bg3"});
    auto* reveal = ui->GetPanel<UIShowResPanel>(T::showres);
    ASSERT_EQ(ui->OpenPanels(), (std::vector<T>{T::theme, T::showres}));
    EXPECT_EQ(reveal->res->GetSprite(), PictureOf(panel->bgToggles[3]));
    Frames(170);  // 2.8 s
    EXPECT_EQ(ui->GetTop(), T::showres);
    Frames(20);
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::theme});
    // Too few coins left for a card back: the other covers stay.
    panel->MenuToggles[1]->SetIsOn(true);
    Buy(*panel, "LOCK_CARDBACK", 2);
    EXPECT_EQ(data->CoinCount(), 1);  // 119 is more than 1: nothing bought
    EXPECT_NE(panel->Cover("LOCK_CARDBACK", 2), nullptr);
    EXPECT_NE(panel->Cover("LOCK_BG", 1), nullptr);
}

TEST_F(ThemePanels, ShortOfCoinsAToastWithoutAVideoAndTheSixtyCoinOfferWithOne) {
    data->SetCoinCount(100);
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    ads.loaded = false;
    Buy(*panel, "LOCK_BG", 1);
    EXPECT_EQ(Toast(), "金币不足");
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::theme});
    EXPECT_EQ(ads.videos, 0);

    ads.loaded = true;
    Buy(*panel, "LOCK_BG", 1);
    ASSERT_EQ(ui->OpenPanels(), (std::vector<T>{T::theme, T::confirm}));
    EXPECT_EQ(Confirm()->ShownText(), "金币不足!\n是否观看一个短视频来获取60金币？");
    Confirm()->OnButtonClick(UIConfirmPanel::yes);
    ASSERT_EQ(ads.videos, 1);
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::theme});  // nothing before the reward
    ads.finish();
    EXPECT_EQ(ui->GetTop(), T::getcoin);
    EXPECT_EQ(ui->GetPanel<UIGetCoinPanel>(T::getcoin)->Count, 60);
    // Never a coin less, never a theme more.
    EXPECT_EQ(data->CoinCount(), 100);
    EXPECT_EQ(data->GetResPrice("LOCK_BG", 1), 239);
    EXPECT_EQ(data->SettingBG(), 0);
    EXPECT_NE(panel->Cover("LOCK_BG", 1), nullptr);
}

TEST_F(ThemePanels, AStoredChoiceWithoutAToggleTurnsOnTheFirstAndStoresIt) {
    // An own background and card back were chosen, but their files are gone; a face
    // set index from nowhere.
    data->SetSettingBG(6);
    data->SetSettingCardBack(6);
    data->SetSettingCardFront(7);
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    UntilFacesArrive();
    EXPECT_EQ(panel->bgToggles.size(), 6u);
    EXPECT_TRUE(panel->bgToggles[0]->IsOn());
    EXPECT_TRUE(panel->cardBackToggles[0]->IsOn());
    EXPECT_TRUE(panel->cardFrontToggles[0]->IsOn());
    EXPECT_EQ(data->SettingBG(), 0);
    EXPECT_EQ(data->SettingCardBack(), 0);
    EXPECT_EQ(data->SettingCardFront(), 0);
}

TEST(ThemeGridHeight, HoldsEveryRowAndTheWholePaddingForThreeAndFourColumns) {
    struct Case {
        int n, columns;
        float expected;  // rows x (cell 300 + spacing 20) + padding 20 + 30
    };
    const Case cases[] = {
        {0, 3, 50}, {3, 3, 370}, {4, 3, 690}, {7, 3, 1010},
        {4, 4, 370}, {5, 4, 690}, {8, 4, 690}, {9, 4, 1010},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(UIThemePanel::GridHeight(c.n, c.columns, 300, 20, 20, 30), c.expected)
            << c.n << " cells in " << c.columns << " columns";
}

TEST_F(ThemePanels, TheRevealClosesOnlyItselfAndOnlyTheOpeningItTimed) {
    auto* reveal = ui->GetPanel<UIShowResPanel>(T::showres);
    ASSERT_NE(reveal, nullptr);
    // A question over the reveal is not closed by the reveal's timer.
    ui->Open(T::showres);
    Frames(60);
    Confirm()->SetConfirmYesEvent([] { return std::string("?"); }, [] {});
    ui->Open(T::confirm);
    Frames(150);
    EXPECT_EQ(ui->OpenPanels(), (std::vector<T>{T::showres, T::confirm}));
    ui->CloseAll();
    // Closed early and opened again: the first opening's timer does nothing.
    ui->Open(T::showres);
    Frames(120);
    ui->Close();
    ui->Open(T::showres);
    Frames(90);  // the first timer fell due meanwhile
    EXPECT_EQ(ui->GetTop(), T::showres);
    Frames(100);  // the second opening's 3 s
    EXPECT_TRUE(ui->OpenPanels().empty());
}

TEST_F(ThemePanels, ThePreviewShowsTheFeaturedThemeAndConfirmKeepsItWhileCancelRestores) {
    data->SetSettingBG(2);
    data->SetSettingCardBack(3);
    for (const char* button : {UIPreviewThemPanel::cancel, UIPreviewThemPanel::confirm}) {
        table.shown.clear();
        ui->Open(T::previewthem);
        auto* preview = ui->GetPanel<UIPreviewThemPanel>(T::previewthem);
        ASSERT_NE(preview, nullptr);
        UntilFacesArrive();
        EXPECT_EQ(table.shown, (std::vector<std::string>{"bg5", "backs5", "faces1"})) << button;
        EXPECT_FALSE(ui->FindPanel(T::mask)->canvasGroup->BlocksTouches()) << "the table is dimmed";
        table.shown.clear();
        preview->OnButtonClick(button);
        UntilFacesArrive();
        EXPECT_TRUE(ui->OpenPanels().empty()) << button;
        const bool kept = std::string(button) == UIPreviewThemPanel::confirm;
        EXPECT_EQ(data->SettingBG(), kept ? 5 : 2) << button;
        EXPECT_EQ(data->SettingCardBack(), kept ? 5 : 3) << button;
        EXPECT_EQ(data->SettingCardFront(), kept ? 1 : 0) << button;
        // Closing shows the stored themes (the confirmed faces may be shown once more before).
        ASSERT_GE(table.shown.size(), 3u) << button;
        EXPECT_EQ(std::vector<std::string>(table.shown.end() - 3, table.shown.end()),
                  (std::vector<std::string>{kept ? "bg5" : "bg2", kept ? "faces1" : "faces0", kept ? "backs5" : "backs3"}))
            << button;
    }
}

TEST_F(ThemePanels, TheTipsRememberThemselvesAndTryLeadsOn) {
    // The news of the featured theme: shown once, "try" previews it.
    ui->Open(T::newthemtip);
    EXPECT_TRUE(data->OpenedNewThemeTip());
    ui->GetPanel<UINewThemTip>(T::newthemtip)->OnButtonClick("try");
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::previewthem});
    ui->GetPanel<UIPreviewThemPanel>(T::previewthem)->OnButtonClick(UIPreviewThemPanel::cancel);
    // Closed at the fourth real game with the themes never opened: the theme tip follows.
    data->SetRealPlayCount(4);
    ui->Open(T::newthemtip);
    ui->GetPanel<UINewThemTip>(T::newthemtip)->OnButtonClick(UIPanel::CloseButton);
    ASSERT_EQ(ui->OpenPanels(), std::vector<T>{T::themtip});
    EXPECT_TRUE(data->OpenedTheme());
    ui->GetPanel<UIThemTipPanel>(T::themtip)->OnButtonClick("try");
    EXPECT_EQ(ui->OpenPanels(), std::vector<T>{T::theme});
    // Once the themes were offered, closing the news leads nowhere.
    ui->CloseAll();
    ui->Open(T::newthemtip);
    ui->GetPanel<UINewThemTip>(T::newthemtip)->OnButtonClick(UIPanel::CloseButton);
    EXPECT_TRUE(ui->OpenPanels().empty());
}

// The player's own pictures, through the desktop bridge and a stand-in chooser.
class OwnThemePictures : public ThemePanels {
protected:
    OwnThemePictures() {
        DesktopActivity activity;
        activity.dataDir = temp.Path() / "data";
        activity.engine = &engine;
        activity.choosers = {Chooser()};
        MyAndroidJava::Install(std::make_unique<GameJava>(activity));
        MyAndroidJava::GetInstance().SetToastSink([this](const std::string& text) { toasts.push_back(text); });
    }
    // The bridge goes before the engine it hooks into.
    void TearDown() override {
        MyAndroidJava::ResetInstance();
        ThemePanels::TearDown();
    }
    // The chooser prints the file named in `answer` (empty: cancelled, status 1).
    ChooserProgram Chooser() {
        const std::filesystem::path script = temp.Path() / "chooser.sh";
        platformtest::WriteAll(script, "#!/bin/sh\nf=$(cat '" + (temp.Path() / "answer").string() +
                                           "')\n[ -n \"$f\" ] || exit 1\nprintf '%s\\n' \"$f\"\n");
        return {"/bin/sh", {script.string()}};
    }
    // Picks `file` (or cancels with none) through the panel's button and waits for the answer.
    void Pick(UIThemePanel& panel, const std::string& button, const std::string& file) {
        platformtest::WriteAll(temp.Path() / "answer", file);
        panel.OnButtonClick(button);
        GameJava& bridge = MyAndroidJava::GetInstance<GameJava>();
        for (int i = 0; i < 3000 && bridge.PickPending(); ++i) {
            Frames(1);
            SDL_Delay(1);
        }
        ASSERT_FALSE(bridge.PickPending());
    }
    std::filesystem::path Photo(const char* name, int w, int h) {
        std::filesystem::path file = temp.Path() / "Pictures" / name;
        platformtest::WritePicture(file, w, h);
        return file;
    }

    testsupport::TempDir temp;
    std::vector<std::string> toasts;
};

TEST_F(OwnThemePictures, AnOwnBackgroundIsAddedChosenAndReplacedInPlace) {
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    Pick(*panel, UIThemePanel::addBackground, Photo("first.png", 600, 400).string());
    ASSERT_EQ(panel->bgToggles.size(), 7u);
    EXPECT_EQ(data->SettingBG(), 6);
    EXPECT_TRUE(panel->bgToggles[6]->IsOn());
    EXPECT_EQ(panel->bgToggles[6]->GetNode().SiblingIndex(), 6u);  // before the import button
    EXPECT_EQ(table.shown, std::vector<std::string>{"bg6"});
    const std::shared_ptr<engine::Sprite> first = PictureOf(panel->bgToggles[6]);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Size().x, 170);
    EXPECT_EQ(first->Size().y, 258);
    // A second pick replaces the own entry; it is on already, so it is shown again.
    table.shown.clear();
    Pick(*panel, UIThemePanel::addBackground, Photo("second.png", 400, 700).string());
    EXPECT_EQ(panel->bgToggles.size(), 7u);
    EXPECT_EQ(resources->BgSpritesCount(), 7);
    EXPECT_NE(PictureOf(panel->bgToggles[6]), first);
    EXPECT_EQ(table.shown, std::vector<std::string>{"bg6"});
    EXPECT_TRUE(toasts.empty());
}

TEST_F(OwnThemePictures, AnOwnCardBackIsComposedAndChosen) {
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    Pick(*panel, UIThemePanel::addCardBack, Photo("back.png", 300, 300).string());
    ASSERT_EQ(panel->cardBackToggles.size(), 7u);
    EXPECT_EQ(data->SettingCardBack(), 6);
    EXPECT_EQ(PictureOf(panel->cardBackToggles[6]), resources->GetCardBack(6));
    EXPECT_EQ(table.shown, std::vector<std::string>{"backs6"});
}

TEST_F(OwnThemePictures, ARefusedOrCancelledPickChangesNothing) {
    data->SetSettingBG(4);
    UIThemePanel* panel = Theme();
    ASSERT_NE(panel, nullptr);
    const std::filesystem::path text = temp.Path() / "Pictures" / "notes.png";
    platformtest::WriteAll(text, "not a picture at all");
    Pick(*panel, UIThemePanel::addBackground, text.string());
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0], "该文件不是可用的图片。");
    Pick(*panel, UIThemePanel::addBackground, "");
    EXPECT_EQ(toasts.size(), 1u);
    EXPECT_EQ(panel->bgToggles.size(), 6u);
    EXPECT_EQ(resources->BgSpritesCount(), 6);
    EXPECT_EQ(data->SettingBG(), 4);
    EXPECT_TRUE(table.shown.empty());
}

}  // namespace
}  // namespace tripeaks::test
