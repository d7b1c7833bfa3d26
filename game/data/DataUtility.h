#pragma once
#include <memory>
#include <string>

#include "engine/json/Json.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Runtime.h"
#include "game/data/PrefsData.h"
#include "game/kernel/AppPauseHandler.h"

// Holds one live record and writes it back when the application loses focus, is paused or
// quits, and then only if its text changed since the last write.
template <class T>
class DataUtility {
  public:
    explicit DataUtility(std::string key) : key(std::move(key)) { Init(); }
    virtual ~DataUtility() { Unsubscribe(); }
    DataUtility(const DataUtility&) = delete;
    DataUtility& operator=(const DataUtility&) = delete;

    T Profile;
    std::unique_ptr<IData<T>> typeData;
    std::string key;
    // The text last written. It starts empty, so the first trigger always writes.
    std::string previousData;

    // Whether the store holds the record as it is now: false after a write it refused (a full
    // disk), until a later trigger's write is taken.
    bool Saved() const { return engine::Json::Write(Profile) == previousData; }

    void Save() {
        std::string text = engine::Json::Write(Profile);
        if (text == previousData) return;
        // Only a text the store confirmed counts as written; a refused one is tried again at
        // the next trigger instead of being skipped as unchanged.
        if (typeData->Save(text)) previousData = text;
    }

  protected:
    virtual void Init() {
        typeData = std::make_unique<PrefsData<T>>(key);
        previousData.clear();
        Profile = typeData->LoadData();
        Subscribe();
    }

  private:
    void Subscribe() {
        if (!engine::Runtime::HasCurrent()) return;
        runtime_ = &engine::Runtime::Current();
        quitId_ = engine::Application::quitting().Add([this] { Save(); });
        focusId_ = engine::Application::focusChanged().Add([this](bool focus) {
            if (!focus) Save();
        });
        pauseId_ = AppPauseHandler::pauseChanged().Add([this](bool pause) {
            if (pause) Save();
        });
    }
    void Unsubscribe() {
        // The runtime's events went with it if it is gone already.
        if (engine::Runtime::HasCurrent() && &engine::Runtime::Current() == runtime_) {
            if (auto* paused = AppPauseHandler::FindPauseChanged()) paused->Remove(pauseId_);
            engine::Application::quitting().Remove(quitId_);
            engine::Application::focusChanged().Remove(focusId_);
        }
    }

    engine::Runtime* runtime_ = nullptr;
    int quitId_ = 0, focusId_ = 0, pauseId_ = 0;
};
