// The collection panel: registry, open button and the collection screen.
#include "app/scenes/stage/CollectionPanel.h"
#include "app/GameContent.h"

#include <string>

#include "app/scenes/GameSceneArt.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/SkinSceneArt.h"
#include "app/scenes/stage/DrawingSurfacePanel.h"
#include "app/scenes/stage/PresentProgressPanel.h"
#include "drawing/StageManager.h"
#include "foundation/GlobalConfig.h"
#include "platform/ui/CachedLayer.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Outline.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UiTexts.h"
#include "skins/CollectionGenre.h"
#include "skins/CollectionManager.h"
#include "skins/CollectionSkinSelected.h"
#include "skins/CollectionSkinUnlockedList.h"

namespace pn {
namespace {

// Builds the collection screen from the content pack's skins and links its parts by reference.
// BuildCollectionPanel makes the open button and the skin registry first, then the hidden panel,
// whose pages come from AddPages and their cards from AddItem, and last the components that open,
// close and run it. One registry is shared by the genre, the pager, the collection manager and the
// stage manager. The drawing surface and the present row are looked up with screen.Find, and their
// links stay unset when it returns null.
constexpr float kPagesTop = 420;  // picture y of the first row of items
constexpr Vec2 kItemSize{400, 330};
constexpr float kItemStepY = 360;
// How much a locked card's pale veil hides of its pen.
constexpr Color kLockVeil{1, 1, 1, 0.62f};

// Builds one skin's card as a button on PAGE, centred at AT, and returns the component that holds
// references to the parts. Child positions count from the card's top left corner, so x 200 is the
// middle of its 400 width. Children made later are drawn over earlier ones: icon, then lock, then
// name.
CollectionItem& AddItem(Engine& engine, GameObject& page, const SkinImageSet& skin, Vec2 at) {
    Button& button = ui::AddButton(engine, "CollectionSkin" + std::to_string(skin.Id), &page, at, kItemSize,
                                   skin_art::Card(400, 330, "#FFFFFF", 44));
    button.disabledColor = Color::White();  // the lock's veil says it, not a tint of the card
    GameObject& object = button.GetGameObject();
    Outline& outline = object.AddComponent<Outline>();
    outline.effectColor = Palette::Pen;
    outline.effectDistance = {9, -9};
    GameObject& icon = ui::AddChild(engine, "Icon", &object, {200, 135}, {220, 220});
    Image& iconImage = ui::AddPicture(icon, skin.CollectionIcon);

    // A locked pen: a pale veil over its picture and, over that, how it is won. Its name stays
    // readable above the veil.
    GameObject& lock = ui::AddChild(engine, "Lock", &object, {200, 162}, kItemSize - Vec2{8, 14});
    ui::AddPicture(lock, skin_art::Card(392, 316, "#FFFFFF", 40)).color = kLockVeil;
    // The lock is 392 x 316 around (200, 162), so its corner lies at (4, 4) in the card; the
    // icon's centre (200, 135) less that corner gives (196, 131). Moving the icon or resizing the
    // lock means working this out again.
    constexpr Vec2 kOverIcon{196, 131};  // the icon's middle, inside the lock
    GameObject& padlock = ui::AddPadlock(engine, "Padlock", &lock, kOverIcon, {110, 110}).GetGameObject();
    GameObject& note = ui::AddChild(engine, "WinNote", &lock, kOverIcon, {270, 78});
    ui::AddPicture(note, game_art::Pill(270, 78, "#FFFFFF", "#D9CCE6"));
    Text& noteText =
        ui::AddLabel(engine, "WinNoteText", &note, {135, 36}, {250, 60}, "", TextStyle::Note, Palette::Pen);
    // The note and the padlock share one centre and would overlap, so the note starts hidden and
    // the padlock shown. The label is empty here; the item keeps a reference to it for its words.
    note.SetActive(false);
    // The display name is picked once, by the locale in force while the screen is built.
    ui::AddLabel(engine, "Name", &object, {200, 285}, {380, 60}, skin.DisplayName(GlobalConfig::IsLocaleJP()),
                 TextStyle::Note, Palette::Ink);

    CollectionItem& item = object.AddComponent<CollectionItem>();
    item._button = Ref<Button>(button);
    item._icon = Ref<Image>(iconImage);
    item.outline = Ref<Outline>(outline);
    item._lockSurface = Ref<GameObject>(lock);
    item._padlock = Ref<GameObject>(padlock);
    item._winNote = Ref<GameObject>(note);
    item._winNoteText = Ref<Text>(noteText);
    return item;
}

// Pages of items in catalogue order, the last one carrying the coming-soon label.
std::vector<Ref<CollectionPage>> AddPages(Engine& engine, GameObject& pages,
                                          const std::vector<SkinImageSet>& skins) {
    std::vector<Ref<CollectionPage>> made;
    // Rounds up, so a part-filled page still counts: 13 skins give (13 + 5) / 6 = 3 pages, 12 give
    // 2, and none gives 0.
    const size_t pageCount = (skins.size() + kCollectionItemsPerPage - 1) / kCollectionItemsPerPage;
    for (size_t p = 0; p < pageCount; ++p) {
        GameObject& object = ui::AddFill(engine, "CollectionPage" + std::to_string(p + 1), &pages);
        CollectionPage& page = object.AddComponent<CollectionPage>();
        for (size_t i = 0; i < kCollectionItemsPerPage; ++i) {
            const size_t index = p * kCollectionItemsPerPage + i;
            // Ends a short last page. With 13 skins the third page places index 12 and stops at
            // 13.
            if (index >= skins.size()) break;
            // The columns sit evenly about the canvas middle, 540: cards 400 wide span 120 to 520
            // and 560 to 960, leaving a gap of 40.
            const float x = i % 2 == 0 ? 320 : 760;
            // Integer division turns the slot into a row: slots 4 and 5 are row 2, centred at 420
            // + 720 + 165 = 1305. That row ends at 1470, just above the coming-soon label, so a
            // larger step or a fourth row would run into it.
            const float y = kPagesTop + kItemStepY * static_cast<float>(i / 2) + kItemSize.y / 2;
            page._Items.emplace_back(AddItem(engine, object, skins[index], {x, y}));
        }
        // Pages before the last leave _comingSoonTxt unset, so its users must allow for an empty
        // reference.
        if (p + 1 == pageCount) {
            GameObject& soon = ui::AddChild(engine, "ComingSoon", &object, {540, 1500}, {800, 70});
            ui::AddLabel(soon, UiText("collection.coming_soon"), TextStyle::Emphasis, Palette::Pen);
            soon.SetActive(false);
            page._comingSoonTxt = Ref<GameObject>(soon);
        }
        made.emplace_back(page);
    }
    return made;
}

}  // namespace

CollectionPanel BuildCollectionPanel(StageScreen& screen) {
    // This return also skips the open button and leaves the stage manager's _penSkinImageSetter as
    // it was. The caller gets empty references.
    if (screen.content.skins.empty()) return {};
    Engine& engine = screen.engine;

    Button& open = ui::AddButton(engine, "CollectionOpenButton", &screen.canvas, {262, 150}, {130, 130},
                                 game_art::Pill(130, 130, "#FFFFFF", "#D9CCE0"));
    GameObject& openPen =
        ui::AddChild(engine, "CollectionOpenPen", &open.GetGameObject(), {65, 60}, {92, 92});
    // Starts without a picture; the registry gets this image below as _collectionSkinBtnImage.
    Image& openPenImage = ui::AddPicture(openPen, nullptr);

    SkinImageSetter& registry =
        engine.CreateObject("PenSkins", &screen.canvas).AddComponent<SkinImageSetter>();
    registry._skinSets = screen.content.skins;
    registry._collectionSkinBtnImage = Ref<Image>(openPenImage);
    // The pencil's image and the stroke line belong to the drawer that BuildDrawingSurfacePanel
    // set up. Each link is checked, so a missing panel, drawer or pencil leaves the matching
    // registry reference unset and the rest of the screen is still built.
    if (const DrawingSurfacePanel* surface = screen.Find<DrawingSurfacePanel>())
        if (const LineDrawer* drawer = surface->drawer.Get()) {
            if (GameObject* pencil = drawer->_drawPencil.Get())
                registry._targetSkin = Ref<Image>(pencil->GetComponent<Image>());
            registry._strokeLine = drawer->_lineRenderer;
        }

    // The root stays active while the collection is closed: just the panel and the close button
    // are switched off below. Components that must outlive a closed panel therefore go on the
    // root.
    GameObject& root = engine.CreateObject("Collection", &screen.screens);
    root.Transform().Stretch();
    root.AddComponent<CollectionSkinSelected>();
    root.AddComponent<CollectionSkinUnlockedList>();
    GameObject& panel = ui::AddFill(engine, "CollectionPanel", &root);
    ui::AddTint(panel, Palette::PanelDim, ui::Taps::Catch);
    // Still most of the time it is open, and drawn in many see-through layers.
    panel.AddComponent<CachedLayer>();
    constexpr Vec2 kCardCentre{540, 990}, kCardSize{1000, 1560};
    ui::AddPicture(ui::AddChild(engine, "CollectionCard", &panel, kCardCentre, kCardSize),
                   skin_art::Card(1000, 1560, "#FBF7FF", 60));
    ui::AddLabel(engine, "CollectionTitle", &panel, {540, 320}, {700, 110}, UiText("collection.title"),
                 TextStyle::PanelTitle, Palette::Ink);

    // Made before the dots and arrows, so those lie over the swipe area.
    GameObject& pagesObject = ui::AddFill(engine, "CollectionPages", &panel);
    ui::AddTint(pagesObject, Color::Clear(), ui::Taps::Catch);  // catches swipes between the items
    CollectionGenre& genre = pagesObject.AddComponent<CollectionGenre>();
    genre.SkinImageSetter = Ref<SkinImageSetter>(registry);
    genre.Pages = AddPages(engine, pagesObject, screen.content.skins);
    genre.nextPenLine = Ref<Text>(ui::AddLabel(engine, "NextPenLine", &panel, {540, 1568}, {800, 60}, "",
                                               TextStyle::Prompt, Palette::Muted));
    if (const PresentProgressPanel* row = screen.Find<PresentProgressPanel>()) genre.progress = row->progress;

    // Shares its object with the genre. Pages and dots are both added in the order of genre.Pages,
    // so one index names a page and its dot.
    CollectionPager& pager = pagesObject.AddComponent<CollectionPager>();
    pager.registry = Ref<SkinImageSetter>(registry);
    for (const Ref<CollectionPage>& page : genre.Pages)
        pager.pages.emplace_back(&page.Get()->GetGameObject());
    // Each dot takes a 56 wide cell and the row is centred on 540. Three pages give a width of 168
    // and dots at 484, 540 and 596. The arrow buttons leave 305 to 775 free, which holds eight
    // cells.
    const float dotsWidth = 56.0f * static_cast<float>(genre.Pages.size());
    for (size_t i = 0; i < genre.Pages.size(); ++i) {
        GameObject& dot =
            ui::AddChild(engine, "CollectionPageDot" + std::to_string(i + 1), &panel,
                         {540 - dotsWidth / 2 + 28 + 56.0f * static_cast<float>(i), 1660}, {30, 30});
        pager.dots.emplace_back(ui::AddPicture(dot, skin_art::Dot()));
    }
    pager.previousBtn = Ref<Button>(
        ui::AddButton(engine, "CollectionPrevPage", &panel, {250, 1660}, {110, 110}, skin_art::ArrowLeft()));
    pager.nextBtn = Ref<Button>(
        ui::AddButton(engine, "CollectionNextPage", &panel, {830, 1660}, {110, 110}, skin_art::ArrowRight()));

    GameObject& confettiObject = ui::AddChild(engine, "CollectionConfetti", &panel, {540, 1700}, {10, 10});
    ParticleSystem& confetti = confettiObject.AddComponent<ParticleSystem>();
    // The burst is drawn over the cards and buttons, so it must not take their taps.
    confetti.raycastTarget = false;
    genre.confetti = Ref<ParticleSystem>(confetti);

    // The card's own corner; the close control lives on the root, shown and hidden with the panel.
    Button& close = ui::AddCloseButton(engine, "CollectionCloseButton", &root,
                                       kCardCentre - kCardSize / 2 + ui::CloseCorner(kCardSize));
    panel.SetActive(false);
    close.GetGameObject().SetActive(false);

    CollectionManager& manager = root.AddComponent<CollectionManager>();
    manager._skinImageSetter = Ref<SkinImageSetter>(registry);
    manager._collectionGenre = Ref<CollectionGenre>(genre);
    CollectionList& list = root.AddComponent<CollectionList>();
    list.openBtn = Ref<Button>(open);
    list.closeBtn = Ref<Button>(close);
    list.collectionPanel = Ref<GameObject>(panel);

    // The stage manager gets the same registry as the collection, so both work on one set of
    // skins.
    screen.manager._penSkinImageSetter = Ref<SkinImageSetter>(registry);
    return {Ref<SkinImageSetter>(registry), Ref<CollectionList>(list), Ref<CollectionPager>(pager)};
}

}  // namespace pn
