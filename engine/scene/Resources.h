#pragma once
#include <memory>
#include <string>
#include <typeindex>

namespace engine {

// Built-in resources (configuration assets, pictures, clips) loaded by name. Registered with
// the current runtime: each run (and each test) registers what it uses.
class Resources {
  public:
    template <class T>
    static void Register(const std::string& name, std::shared_ptr<T> value) {
        RegisterRaw(typeid(T), name, std::static_pointer_cast<void>(std::move(value)));
    }
    template <class T>
    static std::shared_ptr<T> Load(const std::string& name) {
        return std::static_pointer_cast<T>(LoadRaw(typeid(T), name));
    }

  private:
    static void RegisterRaw(std::type_index type, const std::string& name, std::shared_ptr<void> value);
    static std::shared_ptr<void> LoadRaw(std::type_index type, const std::string& name);
};

}  // namespace engine
