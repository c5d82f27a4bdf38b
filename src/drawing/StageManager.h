// The level loop of the stage screen: sets up the level after the highest cleared one,
// judges every finished stroke, and on success shows the finished picture, fires
// confetti, reports the level, records progress and a second later shows Next. Next pays
// the stage's coins once with the diamond flight and then, from the fourth cleared level
// and paced by InterstitialTimer, shows an interstitial whose dismissal (or failed display)
// sets up the next level. A solved stage's coins are owed from its success until they land
// (UnpaidStageCoins), so coins a closed game did not pay fly in at the next start. The
// banner is asked for at start-up; from level 5 the hint costs
// a rewarded video (RewardIntegrator). The present row follows the levels, and a level that
// ends a present phase hands out the next pen skin, whose panel shows 0.9 s later. One stage
// manager per scene (Singleton).
//
// Its collaborators are scene references set by the stage screen's panel builders; a
// feature whose panel is not on the screen is absent and its steps are skipped. Only the
// current stage's own objects exist: level set-up builds them and removes the previous ones.
#pragma once

#include <functional>
#include <vector>

#include "drawing/ImageSet.h"
#include "drawing/StageCatalog.h"
#include "drawing/StageJudgement.h"
#include "platform/engine/Component.h"

namespace pn {

// The collaborators are held by reference only; their users include them.
class Button;
class DiamondAnimator;
class HintBtn;
class ParticleSystem;
class PresentProgress;
class RatingPanel;
class RoomManager;
class SkinGetPanel;
class SkinImageSetter;
class StageListManager;
class StagePageTurn;
class Text;

class StageManager final : public Component {
public:
    static constexpr int HINT_ANIM_WC = 2;
    static constexpr int stageAddCoin = 10;
    // The remote InterstitialFirstShow's default, for a scene without the remote store.
    static constexpr int kDefaultInterstitialFirstShow = 4;

    inline static Ref<StageManager> Singleton;

    // Builds one stage's own scene objects (captions, answer line, guide, animations,
    // correct area), hidden.
    using StageObjectBuilder = std::function<ImageSetObjects(const ImageSetModel&)>;

    StageManager();

    // Scene values.
    Ref<ImageSet> _targetImageSet;
    StageCatalog _imageSetModels;  // every stage in list order, with its index by id
    Ref<Text> _dayText;
    std::vector<Ref<ParticleSystem>> _crackers;
    float correctRateBorder = DEFAULT_CORRECT_RATE_BORDER;
    Ref<Button> _btnNext;
    Ref<HintBtn> _btnHint;
    int32_t stageId = 0;
    bool stageDebug = false;
    int32_t rateLevel = 4;
    Ref<RatingPanel> _ratingPanel;
    Ref<DiamondAnimator> _dAnim;
    Ref<RoomManager> _roomMng;
    StageObjectBuilder _buildStageObjects;
    Ref<PresentProgress> _progress;
    Ref<SkinGetPanel> _skinGetPanel;
    Ref<SkinImageSetter> _penSkinImageSetter;
    Ref<StageListManager> _stageList;
    Ref<StagePageTurn> _pageTurn;

    ImageSet* CurrentImageSet() const { return _targetImageSet.Get(); }
    // Null only when no stage has the current id (the content guarantees one does).
    const ImageSetModel* CurrentImageSetModel() const { return _imageSetModels.Find(stageId); }
    const std::vector<ImageSetModel>& ImageSetModelList() const { return _imageSetModels.Models(); }
    // The current stage's own scene objects, as the last level set-up built them.
    const ImageSetObjects& CurrentStageObjects() const { return _stageObjects; }

    // The level being played; after a success it already holds the next level.
    int32_t CurrentLevel() const { return _currentLevel; }
    bool IsSucceeded() const { return isSucceeded; }
    int32_t WrongCount() const { return _wrongCount; }

protected:
    void Awake() override;
    void Start() override;

private:
    void Init(int currentLevel);
    void OnDrawEnd(const DrawResult& result);
    void Succeed(ImageSet& imageSet);
    void ShowNextBtn();
    void OnClickNext();
    // Flies AMOUNT coins into the wallet, taking them off what is owed as they land; THEN
    // runs once all have landed.
    void PayStageCoins(int amount, std::function<void()> then);
    void PayCoinsOwedFromLastRun();
    void OnClickHint();
    // Whether the hint of the current level is paid for with a rewarded video.
    bool HintCostsVideo() const;
    void ShowInterstitialIfNeed();
    void ShowSkinGetPanelIfNeed(int level);
    Routine ShowSkinGetPanelAfter(double delaySeconds);
    void OnInterstitialDismissed();
    void OnInterstitialFailedToDisplay();
    // Sets the next level up beneath a page turn, or at once without one.
    void InitBeneathPageTurn();
    bool IsSuccess(const ImageSet& imageSet, const DrawResult& result) const;
    int32_t GetStageIdFromLevel(int level) const;
    void SetDayText(int level);
    void SetHintActive(bool active);
    void ReplaceStageObjects(const ImageSetModel& model);
    void OnStageChosen(int index);

    ImageSetObjects _stageObjects;
    int32_t _wrongCount = 0;
    bool isSucceeded = false;
    int32_t _currentLevel = 0;
    bool _stagePaid = false;             // Next has paid this solved stage's coins
    bool _coinsFlying = false;           // a payment's diamonds are in the air
    bool _awaitingInterstitial = false;  // an interstitial was shown; its end sets up the next level
};

}  // namespace pn
