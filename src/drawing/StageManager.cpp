// The level loop: start-up wiring, level set-up, strokes, success and Next.
#include "drawing/StageManager.h"

#include <limits>
#include <string>

#include "ads/IAdManager.h"
#include "ads/InterstitialTimer.h"
#include "ads/RewardIntegrator.h"
#include "drawing/HintBtn.h"
#include "drawing/LineDrawer.h"
#include "drawing/StageJudgement.h"
#include "drawing/UnpaidStageCoins.h"
#include "economy/DiamondAnimator.h"
#include "economy/RoomManager.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/GameSound.h"
#include "foundation/SingletonComponent.h"
#include "foundation/StoredCounters.h"
#include "foundation/TapticActiveManager.h"
#include "navigation/RatingPanel.h"
#include "navigation/StageListManager.h"
#include "navigation/StagePageTurn.h"
#include "platform/engine/Bind.h"
#include "platform/log/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "services/FirebaseEventSender.h"
#include "services/GameAnalyticsEventSender.h"
#include "services/RemoteConfigDataStore.h"
#include "skins/PresentProgress.h"
#include "skins/SkinGetPanel.h"
#include "skins/SkinImageSetter.h"

namespace pn {
namespace {

constexpr double kShowNextDelaySeconds = 1.0;
constexpr double kAfterCoinsSeconds = 0.2;
// Shorter than kShowNextDelaySeconds, so after one success a won skin's panel is due at 0.9 s and
// Next at 1.0 s.
constexpr double kSkinGetPanelDelaySeconds = 0.9;
// Levels up to this one give the hint for free; later ones ask for a rewarded video.
constexpr int kFreeHintLevels = 4;

// Scene objects of one stage, each removed at the end of this frame.
void DestroyStageObjects(const ImageSetObjects& stage) {
    // Any part may be absent, so a null object is passed over rather than dereferenced.
    const auto destroy = [](GameObject* object) {
        if (object) object->Destroy();
    };
    destroy(stage.TelopBefore.Get());
    destroy(stage.TelopAfter.Get());
    destroy(stage.Nav.Get());
    destroy(stage.GifAnimationBefore.Get());
    destroy(stage.GifAnimationAfter.Get());
    // The line and area references point at components, so the objects carrying them are what gets
    // destroyed.
    if (const LineRenderer* line = stage.AnswerLine.Get()) destroy(&line->GetGameObject());
    if (const Image* area = stage.AnswerArea.Get()) destroy(&area->GetGameObject());
}

// The level after LEVEL; the last int level is played again rather than overflowing.
int32_t LevelAfter(int32_t level) {
    return level < std::numeric_limits<int32_t>::max() ? level + 1 : level;
}

// The level after the stored highest cleared one. Any int may be stored; one below 0 is
// nobody's progress, so play starts at level 1 (the stored value is left as it is).
int32_t StartLevel() {
    const int32_t cleared = ClearedStageLevel::Value();
    // A stored 0 starts at level 1 and a stored 7 at level 8.
    if (cleared >= 0) return LevelAfter(cleared);
    Log::Warning("StageManager: the stored cleared level " + std::to_string(cleared) +
                 " is below 0; starting at level 1");
    return 1;
}

}  // namespace

StageManager::StageManager() {
    // Invoke and CancelInvoke find the method by this string, so the name must stay the same here,
    // in Succeed and in OnStageChosen.
    RegisterMethod("ShowNextBtn", &StageManager::ShowNextBtn);
}

void StageManager::Awake() {
    RegisterSingleton(Singleton, *this);
}

void StageManager::Start() {
    GameObject& owner = GetGameObject();
    if (StageListManager* list = _stageList.Get())
        list->OnClickOne().Subscribe(Bind(this, &StageManager::OnStageChosen)).AddTo(owner);
    if (IAdManager* ads = IAdManager::Instance()) {
        ads->ShowBanner();
        ads->AddOnInterstitialDismissedEventListener(Bind(this, &StageManager::OnInterstitialDismissed));
        ads->AddOnInterstitialFailedToDisplayEventListener(
            Bind(this, &StageManager::OnInterstitialFailedToDisplay));
    }
    if (InterstitialTimer* timer = InterstitialTimer::Instance()) timer->StartTimer();
    if (Button* next = _btnNext.Get())
        next->OnClick().Subscribe(Bind(this, &StageManager::OnClickNext)).AddTo(owner);
    if (HintBtn* hint = _btnHint.Get())
        hint->OnClickAsObservable().Subscribe(Bind(this, &StageManager::OnClickHint)).AddTo(owner);
    _currentLevel = StartLevel();
    Init(_currentLevel);
    PayCoinsOwedFromLastRun();
    if (LineDrawer* drawer = LineDrawer::Singleton.Get())
        drawer->OnDrawEnd().Subscribe(Bind(this, &StageManager::OnDrawEnd)).AddTo(owner);
    else
        Log::Error("StageManager: the scene has no LineDrawer; strokes cannot be judged");
}

void StageManager::Init(int currentLevel) {
    _currentLevel = currentLevel;
    if (RoomManager* room = _roomMng.Get()) room->ShowOpenBtnIfneed();
    isSucceeded = false;
    if (SkinImageSetter* skins = _penSkinImageSetter.Get(); skins && skins->IsUnlockCompleted())
        if (PresentProgress* progress = _progress.Get()) progress->GetGameObject().SetActive(false);
    _stagePaid = false;
    _awaitingInterstitial = false;
    _wrongCount = 0;
    if (Button* next = _btnNext.Get()) next->GetGameObject().SetActive(false);
    const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    SetHintActive(remote ? remote->IsHintShow.Value : false);
    if (HintBtn* hint = _btnHint.Get()) {
        hint->ResetAnimation();
        hint->SetCostsVideo(HintCostsVideo());
    }
    if (!stageDebug) stageId = GetStageIdFromLevel(_currentLevel);
    SetDayText(_currentLevel);
    ImageSet* view = _targetImageSet.Get();
    const ImageSetModel* model = CurrentImageSetModel();
    if (view && model) {
        ReplaceStageObjects(*model);
        view->Init(_stageObjects);
        view->SetNavigationActiveIfNeed(_currentLevel <= static_cast<int>(_imageSetModels.Size()));
    } else {
        Log::Error("StageManager: no stage view or no stage with id " + std::to_string(stageId));
    }
    for (const Ref<ParticleSystem>& cracker : _crackers) {
        if (ParticleSystem* p = cracker.Get()) {
            p->Stop();
            p->Clear();
        }
    }
    if (view) view->GetGameObject().SetActive(true);
    if (PresentProgress* progress = _progress.Get()) progress->SetCurrentPhaseFromLevelBefore(_currentLevel);
}

void StageManager::OnStageChosen(int index) {
    // Chosen while the last level is solved and Next not yet shown: Next belongs to that
    // level, so it must not appear over the chosen one unsolved.
    CancelInvoke("ShowNextBtn");
    // Leaving a solved stage this way forgoes its coins.
    if (isSucceeded && !_stagePaid) UnpaidStageCoins::Take(stageAddCoin);
    Init(index + 1);
}

// Destroys the old stage's objects before their references are overwritten, since _stageObjects is
// where the manager keeps them. Without a builder the set holds the model alone and no scene
// objects.
void StageManager::ReplaceStageObjects(const ImageSetModel& model) {
    DestroyStageObjects(_stageObjects);
    if (_buildStageObjects) {
        _stageObjects = _buildStageObjects(model);
    } else {
        _stageObjects = {};
        _stageObjects.Model = model;
    }
}

void StageManager::OnDrawEnd(const DrawResult& result) {
    // Once solved, further strokes are ignored until Init clears the flag, so one play of a level
    // cannot succeed twice or count misses afterwards.
    if (isSucceeded) return;
    ImageSet* view = _targetImageSet.Get();
    if (view && IsSuccess(*view, result)) {
        // Succeed must run before the level advances, because it reports and records _currentLevel
        // as the level just solved. stageId is not touched here and keeps naming the solved stage
        // until Init.
        Succeed(*view);
        isSucceeded = true;
        _currentLevel = LevelAfter(_currentLevel);
        return;
    }
    _wrongCount = _wrongCount + 1;
    GameSound::Play(Sfx::Miss);
    if (LineDrawer* drawer = LineDrawer::Singleton.Get()) drawer->FadeOutLastStroke();
    // With HINT_ANIM_WC at 2, the first miss leaves the hint still; the second and every later one
    // shake it, until Init sets the count back to 0.
    if (_wrongCount >= HINT_ANIM_WC)
        if (HintBtn* hint = _btnHint.Get()) hint->Shake();
}

void StageManager::Succeed(ImageSet& imageSet) {
    SetHintActive(false);
    imageSet.SetImageAfter();
    if (PresentProgress* progress = _progress.Get()) progress->SetCurrentPhaseComplete();
    for (const Ref<ParticleSystem>& cracker : _crackers)
        if (ParticleSystem* p = cracker.Get()) p->Play();
    GameSound::Play(Sfx::Success);
    const std::string stageName = imageSet.GetGameObject().Name();
    if (auto* firebase = FirebaseEventSender::Instance())
        firebase->PostLevelEnd(_currentLevel, stageName, stageId);
    if (auto* gameAnalytics = GameAnalyticsEventSender::Instance())
        gameAnalytics->PostLevelEnd(_currentLevel, stageName, stageId);
    // Owed from this moment, with the clear: a game closed before Next pays them at its next start.
    UnpaidStageCoins::Add(stageAddCoin);
    if (_currentLevel > ClearedStageLevel::Value()) {
        ClearedStageLevel::SetValue(_currentLevel);
        ShowSkinGetPanelIfNeed(ClearedStageLevel::Value());
    }
    if (TapticActiveManager* taptic = TapticActiveManager::Instance()) taptic->Impact();
    Invoke("ShowNextBtn", kShowNextDelaySeconds);
}

void StageManager::ShowNextBtn() {
    if (ClearedStageLevel::Value() == rateLevel)
        if (RatingPanel* rating = _ratingPanel.Get()) rating->Show();
    if (Button* next = _btnNext.Get()) {
        // Coins owed from the last run may still be flying; Next waits for them to land.
        next->SetInteractable(!_coinsFlying);
        next->GetGameObject().SetActive(true);
    }
}

void StageManager::ShowSkinGetPanelIfNeed(int level) {
    PresentProgress* progress = _progress.Get();
    SkinImageSetter* skins = _penSkinImageSetter.Get();
    if (!progress || !skins || !progress->IsPresentPhase(level) || skins->IsUnlockCompleted()) return;
    // Locked ids that left the catalogue keep the states incomplete with nothing to hand out.
    const SkinImageSet* next = skins->NextSkin();
    if (!next) return;
    if (SkinGetPanel* panel = _skinGetPanel.Get()) panel->SetWonSkin(*next);
    const int32_t id = next->Id;
    skins->Unlock(id);
    skins->Select(id);
    StartCoroutine(ShowSkinGetPanelAfter(kSkinGetPanelDelaySeconds));
}

Routine StageManager::ShowSkinGetPanelAfter(double delaySeconds) {
    co_await WaitForSeconds(delaySeconds);
    if (SkinGetPanel* panel = _skinGetPanel.Get()) {
        panel->GetGameObject().SetActive(true);
        GameSound::Play(Sfx::SkinWon);
    }
}

void StageManager::OnClickNext() {
    // A solved stage pays once, however often Next is pressed before the next level.
    if (_stagePaid || _coinsFlying) return;
    _stagePaid = true;
    // Down until the page turns (hiding Next releases it), not greyed out while the coins fly.
    if (Button* next = _btnNext.Get()) {
        next->SetInteractable(false);
        next->SetHeldDown(true);
    }
    PayStageCoins(stageAddCoin, Bind(this, [](StageManager& s) {
                      s.GetEngine().After(
                          kAfterCoinsSeconds,
                          [&s] {
                              if (Button* b = s._btnNext.Get()) b->SetInteractable(true);
                              s.ShowInterstitialIfNeed();
                          },
                          Ref<Trackable>(&s));  // the timed call dies with the manager
                  }));
}

void StageManager::PayCoinsOwedFromLastRun() {
    const int owed = UnpaidStageCoins::Value();
    if (owed == 0) return;
    Log::Info("StageManager: paying the " + std::to_string(owed) +
              " coins of a stage solved before the game closed");
    PayStageCoins(owed, Bind(this, [](StageManager& s) {
                      // A stage solved meanwhile shows Next, held until these coins had landed.
                      if (Button* next = s._btnNext.Get(); next && !s._stagePaid) next->SetInteractable(true);
                  }));
}

void StageManager::PayStageCoins(int amount, std::function<void()> then) {
    TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get();
    const int balance = wallet ? wallet->Coin.Value() : TotalCoin::Value();
    // A balance edited near the int limit tops out there rather than wrapping negative;
    // what cannot fit is owed no longer.
    const int awarded = balance > std::numeric_limits<int>::max() - amount ? std::numeric_limits<int>::max()
                                                                           : balance + amount;
    if (awarded - balance < amount) UnpaidStageCoins::Take(amount - (awarded - balance));
    DiamondAnimator* animator = _dAnim.Get();
    if (!animator) {
        Log::Error("StageManager: no DiamondAnimator; the stage's coins are paid without the flight");
        if (wallet) wallet->Coin.SetValue(awarded);
        UnpaidStageCoins::Take(awarded - balance);
        if (then) then();
        return;
    }
    _coinsFlying = true;
    const Subscription landing =
        animator->OnCoinsLanded().Subscribe([](const int& coins) { UnpaidStageCoins::Take(coins); });
    landing.AddTo(GetGameObject());
    animator->OnAnimEnd()
        .First()
        .Subscribe(Bind(this,
                        [landing, then](StageManager& s) {
                            landing.Dispose();
                            s._coinsFlying = false;
                            if (then) then();
                        }))
        .AddTo(GetGameObject());
    animator->PlayAnimation(balance, awarded);
}

void StageManager::ShowInterstitialIfNeed() {
    const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    const int firstShow = remote ? remote->InterstitialFirstShow.Value : kDefaultInterstitialFirstShow;
    InterstitialTimer* timer = InterstitialTimer::Instance();
    IAdManager* ads = IAdManager::Instance();
    // Without pacing or an ad manager no interstitial can show: the next level comes at once.
    if (ClearedStageLevel::Value() < firstShow || !timer || !timer->CanShow() || !ads) {
        InitBeneathPageTurn();
        return;
    }
    // The fallbacks run only inside ShowInterstitial, while this call is on the stack.
    bool fellBack = false;
    auto setUpNext = [this, &fellBack] {
        fellBack = true;
        InitBeneathPageTurn();
    };
    ads->ShowInterstitial(setUpNext, setUpNext);
    // Shown: the dismissed listener (or a failed display) sets up the next level.
    if (!fellBack) _awaitingInterstitial = true;
}

void StageManager::OnInterstitialDismissed() {
    InterstitialShowTimes::SetValue(InterstitialShowTimes::Value() + 1);
    InitBeneathPageTurn();
    if (InterstitialTimer* timer = InterstitialTimer::Instance()) timer->StartTimer();
}

void StageManager::OnInterstitialFailedToDisplay() {
    // Advertising never blocks the game: a failed display goes on as if none had been ready
    // (nothing counted, the timer not restarted).
    if (!_awaitingInterstitial) return;
    InitBeneathPageTurn();
}

void StageManager::InitBeneathPageTurn() {
    StagePageTurn* turn = _pageTurn.Get();
    if (!turn) {
        Init(_currentLevel);
        return;
    }
    turn->TurnPage(Bind(this, [](StageManager& s) { s.Init(s._currentLevel); }));
}

void StageManager::OnClickHint() {
    auto giveHint = Bind(this, [](StageManager& s) {
        if (ImageSet* view = s._targetImageSet.Get()) view->ShowAnswerLine();
        s.SetHintActive(false);
    });
    if (HintCostsVideo()) {
        RewardIntegrator::Instance()->ShowReward(giveHint);
        return;
    }
    giveHint();
}

bool StageManager::HintCostsVideo() const {
    return _currentLevel > kFreeHintLevels && RewardIntegrator::Instance();
}

bool StageManager::IsSuccess(const ImageSet& imageSet, const DrawResult& result) const {
    // The pn:: prefix is needed because the member of the same name hides the free function.
    return pn::IsSuccess(imageSet, result, correctRateBorder);
}

int32_t StageManager::GetStageIdFromLevel(int level) const {
    const RemoteConfigDataStore* remote = RemoteConfigDataStore::Instance();
    // Without the remote store the built-in default list is used, so levels map to stages even
    // when no remote values are available.
    const std::vector<int> ids =
        remote ? remote->StageIdList.Value : RemoteConfigDataStore::DefaultStageIdList();
    return pn::GetStageIdFromLevel(level, std::vector<int32_t>(ids.begin(), ids.end()), _imageSetModels);
}

void StageManager::SetDayText(int level) {
    if (Text* label = _dayText.Get()) label->SetText(DayText(level));
}

void StageManager::SetHintActive(bool active) {
    if (HintBtn* hint = _btnHint.Get()) hint->GetGameObject().SetActive(active);
}

}  // namespace pn
