/*
 * Keeps a behaviour on the tick manager's lists while it is active. Awake, Start and OnEnable all
 * register, OnDisable and OnDestroy both unregister, and the isRegister flag turns repeated calls
 * into no-ops, so the order of the hooks does not matter.
 */
#include "game/kernel/TickBehaviour.h"

#include "game/kernel/TickUpdateManager.h"

TickBehaviour::~TickBehaviour() {
    // A subclass that forgot to unregister must still never leave a dangling entry.
    if (isRegister) TickUpdateManager::RemoveIfStillListed(this);
}

engine::Transform* TickBehaviour::CachedTransform() {
    if (!m_cachedTransform) m_cachedTransform = transform();
    return m_cachedTransform.get();
}

// The manager does not check for duplicates when adding, so this flag is what keeps a behaviour
// from being ticked twice in a pass.
void TickBehaviour::Register() {
    if (isRegister) return;
    TickUpdateManager::AddItem(this);
    isRegister = true;
}

void TickBehaviour::Unregister() {
    if (!isRegister) return;
    TickUpdateManager::RemoveSpecificItem(this);
    isRegister = false;
}

void TickBehaviour::Awake() {
    Register();
}
void TickBehaviour::Start() {
    Register();
}
void TickBehaviour::OnEnable() {
    Register();
}
void TickBehaviour::OnDisable() {
    Unregister();
}
void TickBehaviour::OnDestroy() {
    Unregister();
}
