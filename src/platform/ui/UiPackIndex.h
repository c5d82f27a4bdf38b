// What the code asks of the content pack's ui folder: the key of every UI text and the name of
// every UI picture (ui/<name>.svg), templates with the parameters the code fills them with and
// sample values. The code can ask for nothing else (a key or name not listed here does not
// compile), and the content check proves the pack holds every one and nothing more.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>

namespace pn {

inline constexpr auto kUiTextKeys = std::to_array<std::string_view>({
    "level",
    "next",
    "room.buy",
    "settings.title",
    "settings.sound",
    "settings.music",
    "settings.vibration",
    "settings.on",
    "settings.off",
    "rating.title",
    "rating.prompt",
    "rating.submit",
    "rating.not_now",
    "offline_reward.title",
    "offline_reward.prompt",
    "offline_reward.claim",
    "stage_list.title",
    "stage_list.day",
    "skin_get.title",
    "skin_get.use",
    "collection.title",
    "collection.coming_soon",
    "collection.win_in_levels",
    "collection.win_next_level",
    "collection.next_pen",
    "collection.next_pen_next_level",
    "loading.title",
    "loading.tagline",
    "loading.caption",
    "ad.badge",
    "ad.reward_countdown",
    "ad.reward_granted",
});

struct UiArtPiece {
    std::string_view name;
    // A template's parameters with sample values ("width=480 fill=#5BBF7A"); empty for a picture.
    std::string_view sample;
};

inline constexpr auto kUiArtPieces = std::to_array<UiArtPiece>({
    {"close", ""},
    {"padlock", ""},
    {"video_badge", ""},
    {"sunburst_disc", ""},
    {"sunburst_rays", ""},
    {"diamond", ""},
    {"pencil", ""},
    {"finger", ""},
    {"light_bulb", ""},
    {"gear", ""},
    {"star", ""},
    {"rounded_box", "width=860 height=820 radius=48 fill=#FFFDF8 edge=#E6DCCF"},
    {"pill", "width=480 height=160 fill=#5BBF7A edge=#3E9A5C"},
    {"card", "width=900 height=1160 radius=70 fill=#FFFDF6"},
    {"progress_segment", ""},
    {"present_segment", ""},
    {"arrow_left", ""},
    {"arrow_right", ""},
    {"dot", ""},
    {"house", ""},
    {"badge", ""},
    {"grid_icon", ""},
    {"stage_card", "size=280"},
    {"check_badge", ""},
    {"next_ring", "size=296"},
    {"ads/bloom_garden_poster", ""},
    {"ads/bloom_garden_banner", ""},
    {"ads/bloom_garden_icon", ""},
    {"ads/star_sweep_poster", ""},
    {"ads/star_sweep_banner", ""},
    {"ads/star_sweep_icon", ""},
    {"ads/tiny_bakery_poster", ""},
    {"ads/tiny_bakery_banner", ""},
    {"ads/tiny_bakery_icon", ""},
    {"ads/badge", ""},
    {"ads/button_face", "width=760 height=130 fill=#F06292"},
    {"loading_background", ""},
    {"loading_logo", ""},
    {"loading_bar_frame", "width=720 height=56 surround=#F8E8EE"},
});

constexpr bool IsUiTextKey(std::string_view key) {
    return std::find(kUiTextKeys.begin(), kUiTextKeys.end(), key) != kUiTextKeys.end();
}

constexpr bool IsUiArtName(std::string_view name) {
    return std::any_of(kUiArtPieces.begin(), kUiArtPieces.end(),
                       [name](const UiArtPiece& piece) { return piece.name == name; });
}

// A key or name the code gives as a literal, checked when it is compiled: IS_LISTED must hold
// for it, so the code can ask the pack for nothing this index does not list.
template <bool (*IsListed)(std::string_view)>
class PackIndexName {
public:
    consteval PackIndexName(const char* name) : _name(name) {  // implicit, so a literal reads as a name
        if (!IsListed(_name)) throw "not listed in the UI pack index";
    }
    std::string_view Name() const { return _name; }

private:
    std::string_view _name;
};

// A key of kUiTextKeys, and a name of kUiArtPieces.
using UiTextKey = PackIndexName<IsUiTextKey>;
using UiArtName = PackIndexName<IsUiArtName>;

constexpr const UiArtPiece* FindUiArtPiece(std::string_view name) {
    for (const UiArtPiece& piece : kUiArtPieces)
        if (piece.name == name) return &piece;
    return nullptr;
}

}  // namespace pn
