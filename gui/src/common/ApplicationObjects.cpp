#include "gui/src/common/ApplicationObjects.h"

#include <cassert>

namespace core {

namespace {

ApplicationObjects::Builder s_pfnBuilder = nullptr;
bool s_bBuilt = false;

ApplicationObjects::Objects Build() {
    assert(s_pfnBuilder != nullptr && "no builder for the application objects");
    s_bBuilt = true;
    if (s_pfnBuilder == nullptr) {
        return ApplicationObjects::Objects{nullptr, nullptr, nullptr};
    }
    return s_pfnBuilder();
}

}  // namespace

void ApplicationObjects::SetBuilder(Builder pfnBuilder) {
    // The objects never change once handed out.
    assert(!s_bBuilt && "application objects already built");
    if (!s_bBuilt) {
        s_pfnBuilder = pfnBuilder;
    }
}

ApplicationObjects& ApplicationObjects::GetInstance() {
    static ApplicationObjects s_instance;
    return s_instance;
}

ApplicationObjects::ApplicationObjects() : m_objects(Build()) {}

}  // namespace core
