// What the pen-skin tests share: an in-memory settings store that counts the writes to
// each key, an engine on a virtual clock, and catalogues of plain skins.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/settings/MemorySettingsStore.h"
#include "platform/settings/SettingsStore.h"
#include "skins/SkinImageSet.h"

namespace pn::skins_test {

class CountingStore final : public ISettingsStore {
public:
    int32_t GetInt(std::string_view key, int32_t d) const override { return _inner.GetInt(key, d); }
    float GetFloat(std::string_view key, float d) const override { return _inner.GetFloat(key, d); }
    std::string GetString(std::string_view key, std::string_view d) const override {
        return _inner.GetString(key, d);
    }
    bool HasKey(std::string_view key) const override { return _inner.HasKey(key); }
    bool SetInt(std::string_view key, int32_t value) override {
        ++writes[std::string(key)];
        return _inner.SetInt(key, value);
    }
    bool SetFloat(std::string_view key, float value) override {
        ++writes[std::string(key)];
        return _inner.SetFloat(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        ++writes[std::string(key)];
        return _inner.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return _inner.DeleteKey(key); }
    std::vector<SettingEntry> Entries() const override { return _inner.Entries(); }
    bool IsPersistent() const override { return false; }

    int WritesTo(const std::string& key) const {
        auto it = writes.find(key);
        return it == writes.end() ? 0 : it->second;
    }

    std::map<std::string, int> writes;

private:
    MemorySettingsStore _inner;
};

class SkinsTest : public ::testing::Test {
protected:
    QuietLog quiet;
    SkinsTest() {
        auto owned = std::make_unique<CountingStore>();
        store = owned.get();
        SettingsStore::Install(std::move(owned));
    }
    ~SkinsTest() override {
        engine.reset();  // objects go before the store they write to
        SettingsStore::Uninstall();
    }

    // Skins with IDS in this order, each with its own pictures and stroke colour.
    static std::vector<SkinImageSet> Catalogue(const std::vector<int32_t>& ids) {
        std::vector<SkinImageSet> skins;
        for (int32_t id : ids) {
            SkinImageSet skin;
            skin.Id = id;
            skin.Name = "skin " + std::to_string(id);
            const std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                                    std::to_string(10 + id) + "\" height=\"10\"/>";
            skin.Applyed = Picture::FromSvg(svg, "worn " + std::to_string(id));
            skin.CollectionIcon = Picture::FromSvg(svg, "icon " + std::to_string(id));
            skin.GiftPageSprite = Picture::FromSvg(svg, "gift " + std::to_string(id));
            skin.StrokeColor = Color::FromHex(0x10203000u + static_cast<uint32_t>(id));
            skin.StrokeWidth = 10.0f + static_cast<float>(id);
            skins.push_back(std::move(skin));
        }
        return skins;
    }

    void Frame() { engine->Step(1.0 / 60); }
    // Builds a scene with BUILD (creation steps run after it, as in the game) and runs one frame.
    void Build(std::function<void(Engine&)> build) {
        engine->RegisterScene("SkinsTest", std::move(build));
        engine->LoadSceneNow("SkinsTest");
        Frame();
    }

    CountingStore* store = nullptr;
    std::unique_ptr<Engine> engine = std::make_unique<Engine>(WallClock::Virtual({}), 1);
    LogCapture log;
};

}  // namespace pn::skins_test
