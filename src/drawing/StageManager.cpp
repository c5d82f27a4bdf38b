// The level loop: start-up wiring, level set-up, strokes, success and Next.
#include "drawing/StageManager.h"

#include <limits>
#include <string>

#include "drawing/LineDrawer.h"
#include "drawing/StageJudgement.h"
#include "economy/TotalCoinObserver.h"
#include "foundation/SingletonComponent.h"
#include "foundation/StoredCounters.h"
#include "foundation/TapticActiveManager.h"
#include "platform/log/Log.h"
#include "services/FirebaseEventSender.h"
#include "services/GameAnalyticsEventSender.h"
#include "services/RemoteConfigDataStore.h"

namespace pn {
namespace {

constexpr double kShowNextDelaySeconds = 1.0;
constexpr double kAfterCoinsSeconds = 0.2;

// The remote-config store of the scene, looked up without the singleton's warning so a
// scene without one quietly plays on the built-in defaults.
RemoteConfigDataStore* RemoteStore(const Engine& engine) {
    return engine.FindFirstObjectOfType<RemoteConfigDataStore>();
}

// The level after LEVEL; the last int level is played again rather than overflowing.
int32_t LevelAfter(int32_t level) {
    return level < std::numeric_limits<int32_t>::max() ? level + 1 : level;
}

// The level after the stored highest cleared one. Any int may be stored; one below 0 is
// nobody's progress, so play starts at level 1 (the stored value is left as it is).
int32_t StartLevel() {
    const int32_t cleared = ClearedStageLevel::Value();
    if (cleared >= 0) return LevelAfter(cleared);
    Log::Warning("StageManager: the stored cleared level " + std::to_string(cleared) +
                 " is below 0; starting at level 1");
    return 1;
}

}  // namespace

StageManager::StageManager() {
    RegisterMethod("ShowNextBtn", &StageManager::ShowNextBtn);
}

void StageManager::Awake() {
    RegisterSingleton(Singleton, *this);
}

const ImageSetObjects* StageManager::CurrentImageSetModel() const {
    auto it = _imageSetModelDic.find(stageId);
    return it == _imageSetModelDic.end() ? nullptr : &_imageSetModels[it->second];
}

void StageManager::Start() {
    // The stage list's taps (level = index + 1) are wired here once the scene has one.
    std::vector<ImageSetModel> content;
    for (size_t i = 0; i < _imageSetModels.size(); ++i) {
        _imageSetModelDic.emplace(_imageSetModels[i].Id(), i);
        content.push_back(_imageSetModels[i].Model);
    }
    _catalog = StageCatalog(std::move(content));
    // Banner, interstitial-dismissed listener and the pacing timer join here with the ad components.
    Ref<StageManager> self(this);
    if (Button* next = _btnNext.Get())
        next->OnClickAsObservable()
            .Subscribe([self](const Unit&) {
                if (StageManager* s = self.Get()) s->OnClickNext();
            })
            .AddTo(GetGameObject());
    if (HintBtn* hint = _btnHint.Get())
        hint->OnClickAsObservable()
            .Subscribe([self](const Unit&) {
                if (StageManager* s = self.Get()) s->OnClickHint();
            })
            .AddTo(GetGameObject());
    _currentLevel = StartLevel();
    Init(_currentLevel);
    if (LineDrawer* drawer = LineDrawer::Singleton.Get())
        drawer->OnDrawEnd()
            .Subscribe([self](const DrawResult& r) {
                if (StageManager* s = self.Get()) s->OnDrawEnd(r);
            })
            .AddTo(GetGameObject());
    else
        Log::Error("StageManager: the scene has no LineDrawer; strokes cannot be judged");
}

void StageManager::Init(int currentLevel) {
    _currentLevel = currentLevel;
    // The room button updates here once the scene has a room.
    isSucceeded = false;
    // The present progress hides here once every pen skin is unlocked.
    _wrongCount = 0;
    if (Button* next = _btnNext.Get()) next->GetGameObject().SetActive(false);
    const RemoteConfigDataStore* remote = RemoteStore(GetEngine());
    SetHintActive(remote ? remote->IsHintShow.Value : false);
    if (HintBtn* hint = _btnHint.Get()) hint->ResetAnimation();
    if (!stageDebug) stageId = GetStageIdFromLevel(_currentLevel);
    SetDayText(_currentLevel);
    ImageSet* view = _targetImageSet.Get();
    const ImageSetObjects* model = CurrentImageSetModel();
    if (view && model) {
        view->Init(*model);
        view->SetNavigationActiveIfNeed(_currentLevel <= static_cast<int>(_imageSetModels.size()));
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
    // The present progress takes its phase from the level here once the scene has one.
}

void StageManager::OnDrawEnd(const DrawResult& result) {
    if (isSucceeded) return;
    ImageSet* view = _targetImageSet.Get();
    if (view && IsSuccess(*view, result)) {
        Succeed(*view);
        isSucceeded = true;
        _currentLevel = LevelAfter(_currentLevel);
        return;
    }
    _wrongCount = _wrongCount + 1;
    if (_wrongCount >= HINT_ANIM_WC)
        if (HintBtn* hint = _btnHint.Get()) hint->Shake();
}

void StageManager::Succeed(ImageSet& imageSet) {
    SetHintActive(false);
    imageSet.SetImageAfter();
    // The present progress marks the phase complete here once the scene has one.
    for (const Ref<ParticleSystem>& cracker : _crackers)
        if (ParticleSystem* p = cracker.Get()) p->Play();
    const std::string stageName = imageSet.GetGameObject().Name();
    if (auto* firebase = GetEngine().FindFirstObjectOfType<FirebaseEventSender>())
        firebase->PostLevelEnd(_currentLevel, stageName, stageId);
    if (auto* gameAnalytics = GetEngine().FindFirstObjectOfType<GameAnalyticsEventSender>())
        gameAnalytics->PostLevelEnd(_currentLevel, stageName, stageId);
    if (_currentLevel > ClearedStageLevel::Value()) {
        ClearedStageLevel::SetValue(_currentLevel);
        // The pen skin of a completed present phase is handed out here once the scene has skins.
    }
    if (TapticActiveManager* taptic = TapticActiveManager::Instance()) taptic->Impact();
    Invoke("ShowNextBtn", kShowNextDelaySeconds);
}

void StageManager::ShowNextBtn() {
    // At ClearedStageLevel == rateLevel the rating panel is asked to show here once the scene has one.
    if (Button* next = _btnNext.Get()) next->GetGameObject().SetActive(true);
}

void StageManager::OnClickNext() {
    Button* next = _btnNext.Get();
    if (next) next->SetInteractable(false);
    TotalCoinObserver* wallet = TotalCoinObserver::Singleton.Get();
    const int balance = wallet ? wallet->Coin.Value() : TotalCoin::Value();
    // A balance edited near the int limit tops out there rather than wrapping negative.
    const int awarded = balance > std::numeric_limits<int>::max() - stageAddCoin
                            ? std::numeric_limits<int>::max()
                            : balance + stageAddCoin;
    Ref<StageManager> self(this);
    auto afterCoins = [self] {
        StageManager* s = self.Get();
        if (!s) return;
        s->GetEngine().After(
            kAfterCoinsSeconds,
            [self] {
                StageManager* m = self.Get();
                if (!m) return;
                if (Button* b = m->_btnNext.Get()) b->SetInteractable(true);
                m->ShowInterstitialIfNeed();
            },
            Ref<Trackable>(s));
    };
    DiamondAnimator* animator = _dAnim.Get();
    if (!animator) {
        Log::Error("StageManager: no DiamondAnimator; the stage's coins are paid without the flight");
        if (wallet) wallet->Coin.SetValue(awarded);
        afterCoins();
        return;
    }
    animator->OnAnimEnd()
        .First()
        .Subscribe([afterCoins](const Unit&) { afterCoins(); })
        .AddTo(GetGameObject());
    animator->PlayAnimation(balance, awarded);
}

void StageManager::ShowInterstitialIfNeed() {
    // Without an ad manager and pacing timer in the scene no interstitial can show, so the
    // next level is set up at once, as the ad manager's fall-back action would.
    Init(_currentLevel);
}

void StageManager::OnClickHint() {
    // From level 5 on the answer line comes through the rewarded-ad flow once the scene
    // has one; with none, no rewarded video is ready and the hint is given at once.
    if (ImageSet* view = _targetImageSet.Get()) view->ShowAnswerLine();
    SetHintActive(false);
}

bool StageManager::IsSuccess(const ImageSet& imageSet, const DrawResult& result) const {
    return pn::IsSuccess(imageSet, result, correctRateBorder);
}

int32_t StageManager::GetStageIdFromLevel(int level) const {
    const RemoteConfigDataStore* remote = RemoteStore(GetEngine());
    const std::vector<int> ids =
        remote ? remote->StageIdList.Value : RemoteConfigDataStore::DefaultStageIdList();
    return pn::GetStageIdFromLevel(level, std::vector<int32_t>(ids.begin(), ids.end()), _catalog);
}

void StageManager::SetDayText(int level) {
    if (Text* label = _dayText.Get()) label->SetText(DayText(level));
}

void StageManager::SetHintActive(bool active) {
    if (HintBtn* hint = _btnHint.Get()) hint->GetGameObject().SetActive(active);
}

}  // namespace pn
