// The house-ad overlays and the banner strip.
#include "platform/ads/AdOverlays.h"

#include <algorithm>
#include <cmath>

#include "platform/ads/HouseAdArt.h"
#include "platform/engine/RectTransform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTexts.h"

namespace pn {
namespace {

constexpr float kProgressWidth = 1000;

// Picture coordinates (y down) to the world (y up).
Vec2 FromTop(float x, float y) {
    return {x, kCanvasSize.y - y};
}

GameObject& Place(Engine& engine, const std::string& name, GameObject* parent, Vec2 world, Vec2 size,
                  Vec2 pivot = {0.5f, 0.5f}) {
    GameObject& object = engine.CreateObject(name, parent);
    object.Transform().Place({0.5f, 0.5f}, {}, size, pivot);
    object.Transform().SetWorldPosition(world);
    return object;
}

Image& AddPicture(GameObject& object, PictureRef picture, bool raycast = false) {
    Image& image = object.AddComponent<Image>();
    image.sprite = std::move(picture);
    image.raycastTarget = raycast;
    return image;
}

Text& AddText(GameObject& object, std::string text, float size, bool bold, uint32_t rgba) {
    Text& label = object.AddComponent<Text>();
    label.text = std::move(text);
    label.fontSize = size;
    label.bold = bold;
    label.color = Color::FromHex(rgba);
    return label;
}

Button& AddButton(Engine& engine, const std::string& name, GameObject* parent, Vec2 at, Vec2 size,
                  PictureRef face, std::function<void()> onClick) {
    GameObject& object = Place(engine, name, parent, at, size);
    Image& image = AddPicture(object, std::move(face), true);
    Button& button = object.AddComponent<Button>();
    button.targetGraphic = Ref<Graphic>(image);
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

// A root over the whole canvas at SORTING_ORDER that survives scene loads.
GameObject& OverlayRoot(Engine& engine, const std::string& name, int sortingOrder) {
    GameObject& root = Place(engine, name, nullptr, kCanvasSize / 2, kCanvasSize);
    root.AddComponent<Canvas>().sortingOrder = sortingOrder;
    root.DontDestroyOnLoad();
    return root;
}

// The poster, badge, icon, texts and call to action every full-screen ad shows.
void AddFullScreenCreative(Engine& engine, GameObject& root, int creative, std::function<void()> onClick) {
    // The backdrop takes every tap the ad's own buttons do not.
    Image& backdrop = root.AddComponent<Image>();
    backdrop.color = Color::FromHex(0x000000FF);
    backdrop.raycastTarget = true;
    const house_ads::Creative& ad = house_ads::CreativeAt(creative);
    AddPicture(Place(engine, "AdPoster", &root, kCanvasSize / 2, kCanvasSize), house_ads::Poster(creative));
    GameObject& badge = Place(engine, "AdBadge", &root, FromTop(80, 70), {90, 56});
    AddPicture(badge, house_ads::AdBadge());
    AddText(Place(engine, "AdBadgeLabel", &badge, FromTop(80, 68), {80, 50}), UiText("ad.badge"), 34, true,
            0x5D4037FF);

    GameObject& card = Place(engine, "AdCard", &root, FromTop(540, 1620), {980, 420});
    Image& cardFace = AddPicture(card, house_ads::ButtonFace(980, 420, 0xFFFFFFFF));
    cardFace.color = Color::FromHex(0xFFFFFFE6);
    AddPicture(Place(engine, "AdIcon", &card, FromTop(175, 1530), {180, 180}), house_ads::Icon(creative));
    Text& title = AddText(Place(engine, "AdTitle", &card, FromTop(610, 1495), {620, 90}), ad.title, 64, true,
                          0x2B2B2BFF);
    title.alignment = TextAnchor::MiddleLeft;
    Text& tagline = AddText(Place(engine, "AdTagline", &card, FromTop(610, 1575), {620, 70}), ad.tagline, 38,
                            false, 0x555555FF);
    tagline.alignment = TextAnchor::MiddleLeft;
    PictureRef ctaFace = house_ads::ButtonFace(760, 130, ad.accentRgba);
    GameObject* cta = nullptr;
    if (onClick)
        cta = &AddButton(engine, "AdInstallButton", &card, FromTop(540, 1730), {760, 130}, ctaFace,
                         std::move(onClick))
                   .GetGameObject();
    else
        AddPicture(*(cta = &Place(engine, "AdInstall", &card, FromTop(540, 1730), {760, 130})), ctaFace);
    AddText(Place(engine, "AdInstallLabel", cta, FromTop(540, 1727), {700, 100}), ad.callToAction, 56, true,
            0xFFFFFFFF);
}

Button& AddCloseButton(Engine& engine, GameObject& root, std::function<void()> onClose) {
    return AddButton(engine, "AdCloseButton", &root, FromTop(1000, 80), {110, 110}, house_ads::CloseButton(),
                     std::move(onClose));
}

std::string CountdownText(double remaining) {
    const int seconds = static_cast<int>(std::ceil(std::max(0.0, remaining)));
    return UiText("ad.reward_countdown", {{"seconds", std::to_string(seconds)}});
}

}  // namespace

void InterstitialAdView::Update() {
    _elapsed += GetEngine().Time().deltaTime;
    if (_elapsed >= closeDelay)
        if (GameObject* close = closeButton.Get(); close && !close->ActiveSelf()) close->SetActive(true);
}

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
    _completed = true;
    Show(0);
    if (Text* label = countdown.Get()) label->SetText(UiText("ad.reward_granted"));
    if (onCompleted) onCompleted();
}

void RewardedAdView::Show(double remaining) {
    if (Text* label = countdown.Get()) label->SetText(CountdownText(remaining));
    if (GameObject* bar = progressBar.Get()) {
        const double done = duration > 0 ? 1.0 - remaining / duration : 1.0;
        bar->Transform().SetSize({kProgressWidth * static_cast<float>(std::clamp(done, 0.0, 1.0)), 16});
    }
}

GameObject& BuildInterstitialOverlay(Engine& engine, int creative, AdOverlayActions actions) {
    GameObject& root = OverlayRoot(engine, "InterstitialAd", kAdOverlaySortingOrder);
    AddFullScreenCreative(engine, root, creative, std::move(actions.onClick));
    Button& close = AddCloseButton(engine, root, std::move(actions.onClose));
    close.GetGameObject().SetActive(false);
    root.AddComponent<InterstitialAdView>().closeButton = Ref<GameObject>(close.GetGameObject());
    return root;
}

GameObject& BuildRewardedOverlay(Engine& engine, int creative, AdOverlayActions actions,
                                 std::function<void()> onCompleted) {
    GameObject& root = OverlayRoot(engine, "RewardedAd", kAdOverlaySortingOrder);
    AddFullScreenCreative(engine, root, creative, std::move(actions.onClick));
    GameObject& pill = Place(engine, "AdCountdownPill", &root, FromTop(540, 80), {460, 84});
    Image& pillFace = AddPicture(pill, house_ads::ButtonFace(460, 84, 0x000000FF));
    pillFace.color = Color::FromHex(0xFFFFFFA0);
    Text& countdown =
        AddText(Place(engine, "AdCountdown", &pill, FromTop(540, 80), {420, 70}), "", 40, true, 0xFFFFFFFF);
    GameObject& track = Place(engine, "AdProgressTrack", &root, FromTop(540, 1890), {kProgressWidth, 16});
    Image& trackFace = track.AddComponent<Image>();
    trackFace.color = Color::FromHex(0xFFFFFF55);
    trackFace.raycastTarget = false;
    GameObject& bar =
        Place(engine, "AdProgress", &root, FromTop(540 - kProgressWidth / 2, 1890), {0, 16}, {0.0f, 0.5f});
    Image& barFace = bar.AddComponent<Image>();
    barFace.color = Color::FromHex(house_ads::CreativeAt(creative).accentRgba);
    barFace.raycastTarget = false;
    AddCloseButton(engine, root, std::move(actions.onClose));
    RewardedAdView& view = root.AddComponent<RewardedAdView>();
    view.countdown = Ref<Text>(countdown);
    view.progressBar = Ref<GameObject>(bar);
    view.onCompleted = std::move(onCompleted);
    return root;
}

GameObject& BuildBannerStrip(Engine& engine, int creative, uint32_t backgroundRgba, BannerPosition position) {
    const float y =
        position == BannerPosition::BottomCenter ? kCanvasSize.y - kBannerHeight / 2 : kBannerHeight / 2;
    GameObject& root = Place(engine, "BannerAd", nullptr, FromTop(540, y), {kCanvasSize.x, kBannerHeight});
    root.AddComponent<Canvas>().sortingOrder = kBannerSortingOrder;
    root.DontDestroyOnLoad();
    // The strip takes the taps that land on it, as a real banner view does.
    Image& background = root.AddComponent<Image>();
    background.color = Color::FromHex(backgroundRgba);
    background.raycastTarget = true;
    const house_ads::Creative& ad = house_ads::CreativeAt(creative);
    AddPicture(Place(engine, "BannerArt", &root, FromTop(540, y), {kCanvasSize.x - 12, kBannerHeight - 12}),
               house_ads::BannerStrip(creative));
    AddPicture(Place(engine, "BannerIcon", &root, FromTop(85, y), {116, 116}), house_ads::Icon(creative));
    Text& title = AddText(Place(engine, "BannerTitle", &root, FromTop(440, y - 22), {520, 60}), ad.title, 46,
                          true, creative % house_ads::CreativeCount() == 1 ? 0xFFFFFFFF : 0x2B2B2BFF);
    title.alignment = TextAnchor::MiddleLeft;
    Text& tagline =
        AddText(Place(engine, "BannerTagline", &root, FromTop(440, y + 28), {520, 44}), ad.tagline, 30, false,
                creative % house_ads::CreativeCount() == 1 ? 0xE0E0FFFF : 0x555555FF);
    tagline.alignment = TextAnchor::MiddleLeft;
    GameObject& cta = Place(engine, "BannerInstall", &root, FromTop(885, y), {330, 96});
    AddPicture(cta, house_ads::ButtonFace(330, 96, ad.accentRgba));
    AddText(Place(engine, "BannerInstallLabel", &cta, FromTop(885, y - 2), {300, 70}), ad.callToAction, 38,
            true, 0xFFFFFFFF);
    GameObject& badge = Place(engine, "BannerBadge", &root, FromTop(1040, y - 50), {54, 34});
    AddPicture(badge, house_ads::AdBadge());
    AddText(Place(engine, "BannerBadgeLabel", &badge, FromTop(1040, y - 50), {50, 30}), UiText("ad.badge"),
            22, true, 0x5D4037FF);
    return root;
}

}  // namespace pn
