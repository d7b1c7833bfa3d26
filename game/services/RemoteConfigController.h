#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/runtime/InstanceSlot.h"
#include "engine/scene/Behaviour.h"
#include "engine/sequence/Sequence.h"
#include "game/services/RemoteConfigData.h"

// The remote-configuration service on the "API Controller" object. Every key is declared with
// its default in the "android_Config" resource; the last fetched value of each is cached under
// "RemoteConfigData_" + key, so an offline device uses what it fetched last. One fetch per
// run, made once the ad service lets the analytics SDK start.
class RemoteConfigController : public engine::Behaviour {
  public:
    static constexpr const char* kCachePrefix = "RemoteConfigData_";

    static RemoteConfigController* Instance() { return engine::InstanceSlot<RemoteConfigController>::Peek(); }

    // Raised after every completed fetch (one per run); a reader subscribing later must
    // also read its value directly.
    engine::Event<> OnFetchComplete;
    bool IsFetchComplete() const { return isFetchComplete_; }
    const std::vector<RemoteConfigData>& RemoteData() const { return remoteData_; }
    const std::map<std::string, std::string>& defaults() const { return defaults_; }

    // Reads the declaration (a JSON object of key → default) and waits for the ad service.
    void Init(const std::string& json);
    // The first entry with this exact key; 0 when the key is not declared.
    template <class T>
    T GetValue(const std::string& key) const {
        for (const RemoteConfigData& data : remoteData_)
            if (data.Key == key) return data.GetValue<T>();
        return T{};
    }

    void InitDefault();
    void FetchData();
    void FetchComplete();
    void SetData();
    void OnAnalyticsInitCompleted();

    void Awake() override;

  private:
    engine::Sequence WaitInitAnalytics();
    engine::Sequence IEWaitSetDefaultData();
    void AddDefault(const std::string& key, const std::string& value);
    // Sets data.Data to `value` when the key's bound lets it in, else to `instead`.
    static void Admit(RemoteConfigData& data, const std::string& value, const char* origin,
                      const std::string& instead);

    std::vector<RemoteConfigData> remoteData_;
    std::map<std::string, std::string> defaults_;
    std::string adKey_;
    bool isFetchComplete_ = false;
};
