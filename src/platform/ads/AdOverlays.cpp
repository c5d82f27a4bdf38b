// The house-ad overlays and the banner strip.
#include "platform/ads/AdOverlays.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/HouseAdArt.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

// Builds the ad screens as UI objects: two full-screen overlays and a banner strip, each on a root
// canvas of its own that survives scene loads. The full-screen builders share one creative layout,
// then add a close button and a view component that holds references to the parts it changes.
// Those views run on the engine's frame time: the interstitial's reveals its close button after a
// delay, while the rewarded one's fills a progress bar and reports completion once. Callers'
// callbacks are moved into the buttons and the view, and the root is returned to the caller.
constexpr float kProgressWidth = 1000;

// The house ads' own looks: an ad shows its creative's style, not the game's.
namespace ad_look {
constexpr TextStyle Title{64, true}, Tagline{38, false}, Action{56, true}, Badge{34, true};
constexpr TextStyle BannerTitle{46, true}, BannerTagline{30, false}, BannerAction{38, true},
    BannerBadge{22, true};
constexpr TextStyle Countdown{40, true};
constexpr Color Ink = Color::FromHex(0x2B2B2BFF), Grey = Color::FromHex(0x555555FF);
// A dark creative's texts.
constexpr Color InkOnDark = Color::White(), GreyOnDark = Color::FromHex(0xE0E0FFFF);
constexpr Color BadgeInk = Color::FromHex(0x5D4037FF);
// The last two hex digits are the alpha: E6 is 230 of 255, about 90 percent opaque, and A0 is 160,
// about 63 percent.
constexpr Color CardVeil = Color::FromHex(0xFFFFFFE6), CountdownVeil = Color::FromHex(0xFFFFFFA0);
constexpr Color Track = Color::FromHex(0xFFFFFF55);
}  // namespace ad_look

// An empty onClick is allowed and leaves the button with no subscriber from here.
Button& AddAdButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                    PictureRef face, std::function<void()> onClick) {
    Button& button = ui::AddButton(engine, name, parent, at, size, std::move(face));
    if (onClick) button.OnClick().Subscribe(std::move(onClick));
    return button;
}

// A root over the whole canvas at SORTING_ORDER that survives scene loads.
GameObject& OverlayRoot(Engine& engine, const std::string& name, int sortingOrder) {
    GameObject& root = ui::AddChild(engine, name, nullptr, kCanvasSize / 2, kCanvasSize);
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    root.DontDestroyOnLoad();
    return root;
}

// The poster, badge, icon, texts and call to action every full-screen ad shows.
void AddFullScreenCreative(Engine& engine, GameObject& root, int creative, std::function<void()> onClick) {
    // The backdrop takes every tap the ad's own buttons do not.
    ui::AddTint(root, Color::Black(), ui::Taps::Catch);
    const house_ads::Creative& ad = house_ads::CreativeAt(creative);
    ui::AddPicture(ui::AddFill(engine, "AdPoster", &root), house_ads::Poster(creative));
    // Places count from the parent's corner to the child's centre, with y growing downwards: the
    // label at {45, 26} sits midway across this 90 by 56 badge and 2 units above its middle.
    GameObject& badge = ui::AddChild(engine, "AdBadge", &root, {80, 70}, {90, 56});
    ui::AddPicture(badge, house_ads::AdBadge());
    ui::AddLabel(engine, "AdBadgeLabel", &badge, {45, 26}, {80, 50}, UiText("ad.badge"), ad_look::Badge,
                 ad_look::BadgeInk);

    GameObject& card = ui::AddChild(engine, "AdCard", &root, {540, 1620}, {980, 420});
    ui::AddPicture(card, house_ads::ButtonFace(980, 420, 0xFFFFFFFF)).color = ad_look::CardVeil;
    ui::AddPicture(ui::AddChild(engine, "AdIcon", &card, {125, 120}, {180, 180}), house_ads::Icon(creative));
    ui::AddLabel(engine, "AdTitle", &card, {560, 85}, {620, 90}, ad.title, ad_look::Title, ad_look::Ink)
        .alignment = TextAnchor::MiddleLeft;
    ui::AddLabel(engine, "AdTagline", &card, {560, 165}, {620, 70}, ad.tagline, ad_look::Tagline,
                 ad_look::Grey)
        .alignment = TextAnchor::MiddleLeft;
    PictureRef ctaFace = house_ads::ButtonFace(760, 130, ad.accentRgba);
    constexpr Vec2 kActionAt{490, 320}, kActionSize{760, 130};
    GameObject* cta = nullptr;
    // Without a click action the same face is drawn as a plain picture at the same place and size.
    // Either way cta ends up pointing at the object made, which the label below needs as its
    // parent.
    if (onClick)
        cta = &AddAdButton(engine, "AdInstallButton", &card, kActionAt, kActionSize, ctaFace,
                           std::move(onClick))
                   .GetGameObject();
    else
        ui::AddPicture(*(cta = &ui::AddChild(engine, "AdInstall", &card, kActionAt, kActionSize)), ctaFace);
    ui::AddLabel(engine, "AdInstallLabel", cta, {380, 62}, {700, 100}, ad.callToAction, ad_look::Action,
                 ad_look::InkOnDark);
}

// With an empty onClose the button is still made, but nothing is subscribed to it here.
Button& AddCloseButton(Engine& engine, GameObject& root, std::function<void()> onClose) {
    Button& close = ui::AddCloseButton(engine, "AdCloseButton", &root, {1000, 80});
    if (onClose) close.OnClick().Subscribe(std::move(onClose));
    return close;
}

// Rounds up, so 0 appears only when no time is left: 4.2 seconds shows 5, 0.3 shows 1, and a
// negative rest is clamped to 0.
std::string CountdownText(double remaining) {
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, remaining)));
    return UiText("ad.reward_countdown", {{"seconds", std::to_string(seconds)}});
}

}  // namespace

// Time goes on adding up after the delay, but SetActive is called only while the button is
// inactive. A button hidden again later would therefore come back on the next update.
void InterstitialAdView::Update() {
    _elapsed += GetEngine().Time().deltaTime;
    if (_elapsed >= closeDelay)
        if (GameObject* close = closeButton.Get(); close && !close->ActiveSelf()) close->SetActive(true);
}

// Fills in the countdown label, which the builder leaves empty, with the full duration before any
// time is counted.
void RewardedAdView::Start() {
    Show(duration);
}

void RewardedAdView::Update() {
    if (_completed) return;
    _elapsed += GetEngine().Time().deltaTime;
    if (_elapsed < duration) {
        Show(duration - _elapsed);
        return;
    }
    // Set before the callback runs, so the early return above keeps the completion from being
    // reported a second time.
    _completed = true;
    // Fills the bar to its end. The granted text has to follow, because Show writes the countdown
    // into the same label.
    Show(0);
    if (Text* label = countdown.Get()) label->SetText(UiText("ad.reward_granted"));
    // Comes last, so the callback finds the label and bar in their final state.
    if (onCompleted) onCompleted();
}

void RewardedAdView::Show(double remaining) {
    if (Text* label = countdown.Get()) label->SetText(CountdownText(remaining));
    if (GameObject* bar = progressBar.Get()) {
        // A duration of zero or less counts as finished, which avoids dividing by zero. With 30
        // seconds in all and 7.5 remaining, done is 0.75 and the bar is 750 of 1000 wide.
        const double done = duration > 0 ? 1.0 - remaining / duration : 1.0;
        bar->Transform().SetSize({kProgressWidth * static_cast<float>(std::clamp(done, 0.0, 1.0)), 16});
    }
}

GameObject& BuildInterstitialOverlay(Engine& engine, int creative, AdOverlayActions actions) {
    GameObject& root = OverlayRoot(engine, "InterstitialAd", kAdOverlaySortingOrder);
    AddFullScreenCreative(engine, root, creative, std::move(actions.onClick));
    Button& close = AddCloseButton(engine, root, std::move(actions.onClose));
    // Hidden from the start; the view added next holds the reference through which it is shown
    // again once closeDelay has passed.
    close.GetGameObject().SetActive(false);
    root.AddComponent<InterstitialAdView>().closeButton = Ref<GameObject>(close.GetGameObject());
    return root;
}

GameObject& BuildRewardedOverlay(Engine& engine, int creative, AdOverlayActions actions,
                                 std::function<void()> onCompleted) {
    GameObject& root = OverlayRoot(engine, "RewardedAd", kAdOverlaySortingOrder);
    AddFullScreenCreative(engine, root, creative, std::move(actions.onClick));
    GameObject& pill = ui::AddChild(engine, "AdCountdownPill", &root, {540, 80}, {460, 84});
    ui::AddPicture(pill, house_ads::ButtonFace(460, 84, 0x000000FF)).color = ad_look::CountdownVeil;
    Text& countdown = ui::AddLabel(engine, "AdCountdown", &pill, {230, 42}, {420, 70}, "", ad_look::Countdown,
                                   ad_look::InkOnDark);
    ui::AddTint(ui::AddChild(engine, "AdProgressTrack", &root, {540, 1890}, {kProgressWidth, 16}),
                ad_look::Track);
    // The bar is anchored by its left end at 540 - 500 = 40, where the track begins, so Show can
    // widen it to the right without moving it.
    GameObject& bar =
        ui::AddChild(engine, "AdProgress", &root, {540 - kProgressWidth / 2, 1890}, {0, 16}, {0.0f, 0.5f});
    ui::AddTint(bar, Color::FromHex(house_ads::CreativeAt(creative).accentRgba));
    // Unlike the interstitial's, this button is active at once, so onClose can run before
    // onCompleted, or without it.
    AddCloseButton(engine, root, std::move(actions.onClose));
    RewardedAdView& view = root.AddComponent<RewardedAdView>();
    view.countdown = Ref<Text>(countdown);
    view.progressBar = Ref<GameObject>(bar);
    view.onCompleted = std::move(onCompleted);
    return root;
}

// Takes no callbacks: the strip catches taps, but its call to action is a plain picture and starts
// nothing.
GameObject& BuildBannerStrip(Engine& engine, int creative, uint32_t backgroundRgba, BannerPosition position) {
    const float y =
        position == BannerPosition::BottomCenter ? kCanvasSize.y - kBannerHeight / 2 : kBannerHeight / 2;
    GameObject& root = ui::AddChild(engine, "BannerAd", nullptr, {540, y}, {kCanvasSize.x, kBannerHeight});
    root.AddComponent<Canvas>().sortingOrder = kBannerSortingOrder;
    root.DontDestroyOnLoad();
    // The strip takes the taps that land on it, as a real banner view does.
    ui::AddTint(root, Color::FromHex(backgroundRgba), ui::Taps::Catch);
    const house_ads::Creative& ad = house_ads::CreativeAt(creative);
    // The remainder lets indexes past the last creative wrap round: with a count of 3, for
    // example, 1, 4 and 7 would all be dark. Only the title and tagline colours depend on it.
    const bool dark = creative % house_ads::CreativeCount() == 1;
    constexpr float kMiddle = kBannerHeight / 2;
    // Being 12 units shorter than the strip and centred on it, the art leaves 6 units of the
    // background colour showing above and below.
    ui::AddPicture(
        ui::AddChild(engine, "BannerArt", &root, {540, kMiddle}, {kCanvasSize.x - 12, kBannerHeight - 12}),
        house_ads::BannerStrip(creative));
    ui::AddPicture(ui::AddChild(engine, "BannerIcon", &root, {85, kMiddle}, {116, 116}),
                   house_ads::Icon(creative));
    ui::AddLabel(engine, "BannerTitle", &root, {440, kMiddle - 22}, {520, 60}, ad.title, ad_look::BannerTitle,
                 dark ? ad_look::InkOnDark : ad_look::Ink)
        .alignment = TextAnchor::MiddleLeft;
    ui::AddLabel(engine, "BannerTagline", &root, {440, kMiddle + 28}, {520, 44}, ad.tagline,
                 ad_look::BannerTagline, dark ? ad_look::GreyOnDark : ad_look::Grey)
        .alignment = TextAnchor::MiddleLeft;
    GameObject& cta = ui::AddChild(engine, "BannerInstall", &root, {885, kMiddle}, {330, 96});
    ui::AddPicture(cta, house_ads::ButtonFace(330, 96, ad.accentRgba));
    ui::AddLabel(engine, "BannerInstallLabel", &cta, {165, 46}, {300, 70}, ad.callToAction,
                 ad_look::BannerAction, ad_look::InkOnDark);
    GameObject& badge = ui::AddChild(engine, "BannerBadge", &root, {1040, kMiddle - 50}, {54, 34});
    ui::AddPicture(badge, house_ads::AdBadge());
    ui::AddLabel(engine, "BannerBadgeLabel", &badge, {27, 17}, {50, 30}, UiText("ad.badge"),
                 ad_look::BannerBadge, ad_look::BadgeInk);
    return root;
}

}  // namespace pn
