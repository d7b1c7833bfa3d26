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
        // A control byte cannot start a record's text, so it tells "not a text" from "".
        const char* none = "\x01";
        std::string text = engine::Preferences::GetString(key, none);
        T record;
        if (text == none) {
            // Absent, or stored as a number by some other writer: the latter is kept aside too.
            std::optional<std::string> other = engine::Preferences::GetAsText(key);
            if (!other) return record;
            KeepAside(*other, "not a text");
            return T{};
        }
        if (text.empty()) return record;
        if (auto result = engine::Json::Read(text, record))
            return record;
        else
            KeepAside(text, result.error);
        return T{};
    }

    bool Save(const std::string& data) override { return engine::Preferences::SetString(key, data); }

  private:
    // Start from defaults but keep what was there: a later save overwrites the key, and the
    // player's old progress must still be recoverable by hand.
    void KeepAside(const std::string& text, const std::string& why) {
        const std::string kept = engine::Preferences::KeepAside(key, text);
        engine::Log::Error("saved data under \"" + key + "\" is unreadable (" + why +
                           "); starting from defaults, the old value is kept under \"" + kept + "\"");
    }
};
