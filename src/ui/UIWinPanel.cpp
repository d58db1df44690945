/*
 * Fills and runs the results window. Open writes the texts from the results and statistics, then
 * ShowAni starts the looping effects and decides whether a video is offered. A tap on collect or
 * video switches both buttons off and ends in Pay, which closes the window after the coin flight;
 * the video path gets there through flags that the ad callbacks set and Update reads. SetResults
 * and SetHightScore must run before Open. Close stops what ShowAni started and opens what comes
 * next.
 */
#include "ui/UIWinPanel.h"

#include <algorithm>
#include <cstdio>

#include "data/DataManager.h"
#include "data/Utility.h"
#include "engine/input/PointerInput.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/TextFormat.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewGroup.h"
#include "platform/DelayManager.h"
#include "ui/IAdPlacements.h"
#include "ui/UICoinCount.h"
#include "ui/UIManager.h"
#include "ui/UIText.h"

namespace tripeaks {

namespace {
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}
}  // namespace

// Meant to run once: the vectors are appended to, not cleared, so a second call would list each
// letter and sparkle twice. A widget may be absent; later code tests these pointers before using
// them.
void UIWinPanel::Init() {
    timeText = FindComponent<engine::Text>("Window/Results/Time/Value");
    moveText = FindComponent<engine::Text>("Window/Results/Moves/Value");
    socreText = FindComponent<engine::Text>("Window/Results/Score/Value");
    hightScoreText = FindComponent<engine::Text>("Window/Results/Best/Value");
    const std::string list = "Window/Stats/Content/";
    SWTText = FindComponent<engine::Text>(list + "SWT/Value");
    FWMText = FindComponent<engine::Text>(list + "FWM/Value");
    WCText = FindComponent<engine::Text>(list + "WC/Value");
    CWSText = FindComponent<engine::Text>(list + "CWS/Value");
    HWSText = FindComponent<engine::Text>(list + "HWS/Value");
    coinText = FindComponent<engine::Text>("Window/Reward/Amount");
    go_newRecord = Find("Window/NewRecord");
    if (engine::Node* letters = Find("Window/NewRecord/Letters"))
        for (std::size_t i = 0; i < letters->ChildCount(); ++i) {
            newRecordTfs.push_back(letters->Child(i));
            // Kept at the same index as newRecordTfs: the hops start from this y, and Close puts
            // the letter back here.
            origin.push_back(letters->Child(i)->LocalPosition());
        }
    PointLight = Find("Window/NewRecord/Rays");
    AdtiveLight = Find("Window/NewRecord/Shine/Streak");
    if (engine::Node* sparkles = Find("Window/Sparkles"))
        for (std::size_t i = 0; i < sparkles->ChildCount(); ++i) particleSystems.push_back(sparkles->Child(i));
    closeButton = FindComponent<engine::Button>("Window/" + std::string(CollectButton));
    videoButton = FindComponent<engine::Button>("Window/" + std::string(VideoButton));
    buttonLight[0] = Find("Window/Glow0");
    buttonLight[1] = Find("Window/Glow1");
    X10Logo = Find("Window/X10");
    CoinOrigin = Find("Window/Reward/Coin");
    uiCoinCount = Manager().GetPanel<UICoinCount>(UIPanelType::coincount);
    scrollRect = FindComponent<engine::ScrollRect>("Window/Stats");
    cg_scrollbar = FindComponent<engine::ViewGroup>("Window/Stats/Bar");
    tipsCg = FindComponent<engine::ViewGroup>("Window/Tips");
    if (scrollRect) scrollRect->OnValueChanged().AddListener([this](float) { ShowScrollbar(); });
}

void UIWinPanel::ShowScrollbar() {
    if (!cg_scrollbar) return;
    cg_scrollbar->SetAlpha(1);
    // Update counts this second down and then fades the bar over about one more, so it is gone
    // about 2 s after the last scroll.
    scrollbarTimer = 1;
}

void UIWinPanel::Open() {
    UIManager& ui = Manager();
    DataManager& data = ui.Data();
    SetText(timeText, UIText::MinutesSeconds(result.seconds));
    SetText(moveText, std::to_string(result.moves));
    SetText(socreText, std::to_string(result.score));
    // Beside "New record!" the best is this game's score, not the beaten one.
    SetText(hightScoreText, std::to_string(std::max(hightScore, result.score)));
    const int layout = data.GameDifficult();
    // The difficulty serves as an index here; outside the table the statistics texts keep what
    // they showed before.
    if (layout >= 0 && layout < static_cast<int>(data.statistics.size())) {
        const Statistics& stats = data.statistics[static_cast<std::size_t>(layout)];
        SetText(SWTText, UIText::MinutesSeconds(stats.GameSWT()));
        SetText(FWMText, std::to_string(stats.GameFWM()));
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.2f", static_cast<double>(stats.GameWonRate()));
        SetText(WCText, engine::TextFormat::Format("{0}({1}%)", {std::to_string(stats.GameWon()), rate}));
        SetText(CWSText, std::to_string(stats.CWS()));
        SetText(HWSText, std::to_string(stats.HWS()));
    }
    SetText(coinText, std::to_string(Reward));
    if (scrollRect) scrollRect->SetVerticalNormalizedPosition(1);
    ShowScrollbar();
    ShowAni();
    if (uiCoinCount) uiCoinCount->Open();
    UIPanel::Open();
    if (data.IsFirstOpenWinPanel())
        DelayManager::Instance().DelayCallBack(
            1.0f, [this] {
                // A second later the buttons may already be off because the player has collected;
                // the bubble is then left out.
                if (closeButton && closeButton->Interactable()) ShowTips();
            },
            *this);
}

void UIWinPanel::ShowAni() {
    const int score = result.score;
    if (X10Logo) X10Logo->SetActive(false);
    if (PointLight) {
        PointLight->SetLocalEulerAngles({0, 0, 0});
        tweeners.push_back(engine::Tween::Rotate(*PointLight, {0, 0, -360}, 8.0f, engine::RotateMode::LocalAxisAdd)
                               .SetEase(engine::Ease::Linear)
                               .SetLoops(-1)
                               .SetTarget(*PointLight));
    }
    // One cycle: each letter hops in turn while the streak sweeps across, then a rest.
    engine::SequenceHandle cycle = engine::Tween::Sequence();
    const float w = wordJumpDuration;
    // Letter i starts at i * 0.12 s and hops for 0.24 s, so each one rises while the one before it
    // falls. y comes from origin and not from the node, so a hop cut short does not shift the rest
    // position.
    for (std::size_t i = 0; i < newRecordTfs.size(); ++i) {
        engine::Node& letter = *newRecordTfs[i];
        const float y = origin[i].y;
        engine::SequenceHandle hop = engine::Tween::Sequence();
        hop.Append(engine::Tween::MoveY(letter, y + 20, w).SetEase(engine::Ease::OutQuad));
        hop.Append(engine::Tween::MoveY(letter, y, w).SetEase(engine::Ease::InQuad));
        cycle.Insert(w * static_cast<float>(i), hop);
    }
    if (AdtiveLight) {
        AdtiveLight->SetLocalPosition({-540, AdtiveLight->LocalPosition().y, 0});
        cycle.Insert(0, engine::Tween::MoveX(*AdtiveLight, 540, 12 * w).SetEase(engine::Ease::Linear));
    }
    // With the streak present and at most 11 letters, the moving part lasts 12 * 0.12 = 1.44 s and
    // the rest 2.88 s, a cycle of 4.32 s.
    cycle.AppendInterval(24 * w);
    // Targeted at the banner: the panel's opening animation kills its own node's tweens.
    if (go_newRecord) {
        cycle.SetLoops(-1).SetTarget(*go_newRecord);
    } else {
        cycle.SetLoops(-1).SetTarget(*this);
    }
    tweeners.push_back(cycle);
    // Strictly higher: equalling the old best shows no banner.
    if (go_newRecord) go_newRecord->SetActive(hightScore < score);

    // Called once per opening, as the call itself lowers the win counter. The code below and the
    // click handler use the stored answer.
    videoShown = CanShowVideoButton();
    // With an offer the two buttons stand 193.5 either side of the middle; without one, collect
    // stands alone at 0.
    if (closeButton) closeButton->GetNode().SetAnchoredPosition({videoShown ? -193.5f : 0.0f, closeButton->GetNode().AnchoredPosition().y});
    if (videoButton) {
        videoButton->GetNode().SetAnchoredPosition({193.5f, videoButton->GetNode().AnchoredPosition().y});
        videoButton->GetNode().SetActive(videoShown);
    }
    for (int i = 0; i < 2; ++i)
        if (buttonLight[i]) buttonLight[i]->SetActive(false);
    if (engine::Node* glow = buttonLight[videoShown ? 1 : 0]) {
        glow->SetActive(true);
        if (auto* image = glow->GetComponent<engine::Image>()) {
            // Close may have killed the earlier fade at any alpha, so the glow starts from full
            // again.
            image->SetColor({1, 1, 1, 1});
            tweeners.push_back(engine::Tween::Fade(*image, 0, 1.0f)
                                   .SetLoops(-1, engine::LoopType::Yoyo)
                                   .SetEase(engine::Ease::InOutSine)
                                   .SetTarget(*glow));
        }
    }
    SetEnabled(true);
    IsVideoClick = isVideoOver = isFinish = false;
    waitingForVideo = false;
    for (engine::Node* effect : particleSystems) effect->SetActive(true);
}

// A counter at 1 drops to 0 and the offer is due. With no ad loaded the answer is false, and as
// Close then leaves the counter alone, the next win asks again.
bool UIWinPanel::CanShowVideoButton() {
    DataManager& data = Manager().Data();
    data.SetVideoNeedWinCount(Utility::Add(data.VideoNeedWinCount(), -1));
    return data.VideoNeedWinCount() <= 0 && Manager().Ads().IsRewardLoaded();
}

// The collect button's interactable state doubles as the lock against a second payment: both click
// handlers test it and switch it off before anything is paid. Without that button neither handler
// goes on.
bool UIWinPanel::ButtonsEnabled() const { return closeButton && closeButton->Interactable(); }

void UIWinPanel::SetEnabled(bool on) {
    if (closeButton) closeButton->SetInteractable(on);
    if (videoButton) videoButton->SetInteractable(on);
}

void UIWinPanel::OnButtonClick(const std::string& buttonName) {
    if (buttonName == CollectButton) {
        OnComClick();
    } else if (buttonName == VideoButton) {
        OnVideoClick();
    } else if (buttonName == tipsBtnName) {
        ShowTips();
    } else {
        UIPanel::OnButtonClick(buttonName);
    }
}

// CoinAni returns how long the flight takes; without the counter or the coin node it counts as 0.
// The window closes 0.2 s after that. `tip` has an effect only together with `interstitial`.
void UIWinPanel::Pay(int coins, bool multiple, bool interstitial, bool tip) {
    const float d = uiCoinCount && CoinOrigin ? uiCoinCount->CoinAni(*CoinOrigin, coins, multiple) : 0.0f;
    UIManager* ui = &Manager();
    DelayManager::Instance().DelayCallBack(
        d + 0.2f,
        [ui, interstitial, tip] {
            // Closing comes first, so the ad and the tip follow the window instead of standing
            // over it.
            ui->Close();
            if (!interstitial) return;
            ui->Ads().ShowItWinClose();
            DataManager& data = ui->Data();
            if (tip && !data.OpenedStatistic() && data.RealWinCount() == 1 && ui->HasPanelKind(UIPanelType::statisticstip))
                ui->Open(UIPanelType::statisticstip);
        },
        *this);
}

void UIWinPanel::OnComClick() {
    HideTips();
    if (!ButtonsEnabled()) return;
    for (engine::Node* glow : buttonLight)
        if (glow) glow->SetActive(false);
    // Before Pay, so a second tap during the coin flight stops at the guard above.
    SetEnabled(false);
    Pay(Reward, false, true, true);
}

void UIWinPanel::OnVideoClick() {
    if (!ButtonsEnabled() || !videoShown) return;
    IsVideoClick = true;
    for (engine::Node* glow : buttonLight)
        if (glow) glow->SetActive(false);
    SetEnabled(false);
    waitingForVideo = true;
    // The ad can outlast this panel, so the callbacks check the handle before they write a member.
    engine::ObjectHandle alive = Handle();
    // The callbacks only raise flags; Update pays. isFinish has to be set by the frame that sees
    // isVideoOver, or the plain reward is paid.
    Manager().Ads().ShowRewardVideo(
        [this, alive] {
            if (alive.IsAlive()) isFinish = true;
        },
        [this, alive] {
            if (alive.IsAlive()) isVideoOver = true;
        });
}

void UIWinPanel::ShowTips() {
    if (!tipsCg) return;
    tipsCg->SetAlpha(1);
    tipsWatch = true;
}

void UIWinPanel::HideTips() {
    tipsWatch = false;
    if (tipsCg) tipsCg->SetAlpha(0);
}

void UIWinPanel::Update() {
    const float dt = engine::Engine::Instance().GetTime().DeltaTime();
    if (cg_scrollbar && cg_scrollbar->Alpha() > 0) {
        if (scrollbarTimer > 0) {
            scrollbarTimer -= dt;
        } else {
            cg_scrollbar->SetAlpha(cg_scrollbar->Alpha() - dt);
        }
    }
    if (tipsWatch) {
        // The first touch after the bubble appeared hides it (the bubble's own frame aside).
        engine::PointerInput* input = Manager().Context().input;
        if (input && input->PointerWentDown()) HideTips();
    }
    if (waitingForVideo && isVideoOver) {
        // Cleared first, so this branch pays once. A finished video pays 100 with no interstitial
        // after it; one broken off pays 10 and gives the interstitial its chance.
        waitingForVideo = false;
        if (isFinish) {
            if (X10Logo) X10Logo->SetActive(true);
            DelayManager::Instance().DelayCallBack(0.5f, [this] { Pay(VideoReward, true, false, false); }, *this);
        } else {
            DelayManager::Instance().DelayCallBack(0.5f, [this] { Pay(Reward, false, true, false); }, *this);
        }
    }
}

void UIWinPanel::Close() {
    UIManager& ui = Manager();
    // Only an offer that was shown updates the counter, and it is told whether the video was over,
    // not whether the reward was earned.
    if (videoShown) ui.Data().UpdateVideoNeedWinCount(isVideoOver);
    for (engine::Node* effect : particleSystems) effect->SetActive(false);
    for (engine::TweenRef& t : tweeners) t.Kill();
    // After the kills, as a running hop would move the letter again.
    for (std::size_t i = 0; i < newRecordTfs.size(); ++i) newRecordTfs[i]->SetLocalPosition(origin[i]);
    tweeners.clear();
    HideTips();
    if (uiCoinCount) uiCoinCount->Close();
    UIPanel::Close();
    if (ui.Data().Mode() != DataManager::GameMode::Daily) {
        ui.Open(UIPanelType::newgame);
    } else {
        ui.CloseAll();
        ui.ShowDaily();
    }
}

}  // namespace tripeaks
