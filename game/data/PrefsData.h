#pragma once
#include <string>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/prefs/Preferences.h"
#include "game/data/IData.h"

// A record kept as one JSON text under one preference key.
template <class T>
class PrefsData : public IData<T> {
  public:
    explicit PrefsData(std::string key) : key(std::move(key)) {}

    std::string key;

    T LoadData() override {
        std::string text = engine::Preferences::GetString(key);
        T record;
        if (text.empty()) return record;
        if (auto result = engine::Json::Read(text, record))
            return record;
        else {
            // Start from defaults but keep what was there: a later save overwrites the key,
            // and the player's old progress must still be recoverable by hand.
            engine::Preferences::SetString(key + ".corrupt", text);
            engine::Log::Error("saved data under \"" + key + "\" is unreadable (" + result.error +
                               "); starting from defaults, the old text is kept under \"" + key +
                               ".corrupt\"");
            return T{};
        }
    }

    void Save(const std::string& data) override { engine::Preferences::SetString(key, data); }
};
