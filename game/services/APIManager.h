#pragma once

class RemoteConfigController;

// The service bootstrap. The ad and analytics services come first, at start-up; the object
// carrying remote configuration follows once the first scene has loaded.
class APIManager {
  public:
    static constexpr const char* kServiceObject = "API Controller";
    // The template of the object carrying AdManager and LogEventManager.
    static constexpr const char* kAdServices = "Ad Services";

    // The service object "API Controller" has been created in this run.
    static bool isLoadAPI();

    // Before the first scene: the ad SDK starts first, everything else waits on it.
    static void CreateAdServices();
    // After the first scene has loaded; once per run.
    static void Init();
    static void InitRemoteConfig(RemoteConfigController* controller);
    // The declaration resource: the platform's name, then "_Config".
    static const char* DeclarationName();
};
