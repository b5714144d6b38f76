/*
 * Keeps one function-local static registry that builds its three objects lazily. SetBuilder names
 * the builder, the first GetInstance runs it, and Discard clears the pointers so the next
 * GetInstance builds a fresh set.
 */
#include "gui/src/common/ApplicationObjects.h"

#include <cassert>

namespace core {

namespace {

ApplicationObjects::Builder s_pfnBuilder = nullptr;

}  // namespace

void ApplicationObjects::SetBuilder(Builder pfnBuilder) {
    // The objects never change once handed out.
    assert(!Registry().m_bBuilt && "application objects already built");
    s_pfnBuilder = pfnBuilder;
}

ApplicationObjects& ApplicationObjects::GetInstance() {
    ApplicationObjects& rRegistry = Registry();
    if (!rRegistry.m_bBuilt) {
        assert(s_pfnBuilder != nullptr && "no builder for the application objects");
        // The builder runs only on the first call after construction or after Discard; later calls
        // return the stored set.
        rRegistry.m_objects = s_pfnBuilder();
        rRegistry.m_bBuilt = true;
    }
    return rRegistry;
}

void ApplicationObjects::Discard() {
    ApplicationObjects& rRegistry = Registry();
    // Only the pointers are forgotten; the objects themselves are not destroyed here.
    rRegistry.m_objects = Objects{nullptr, nullptr, nullptr};
    rRegistry.m_bBuilt = false;
}

ApplicationObjects& ApplicationObjects::Registry() {
    static ApplicationObjects s_instance;
    return s_instance;
}

ApplicationObjects::ApplicationObjects() : m_objects{nullptr, nullptr, nullptr}, m_bBuilt(false) {}

}  // namespace core
