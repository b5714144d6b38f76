// The process-wide registry of the long-lived objects: the model hub, the one dialog frame
// and the one FLARM warning overlay. Screens come and go with every page; these stay.
#pragma once

namespace model {
class AbstractModel;
}
namespace dialog {
class AbstractDialog;
}
namespace widget {
class WidgetFlarmWarning;
}

namespace core {

class ApplicationObjects {
public:
    // The objects the registry hands out. The builder creates them in this order (model,
    // dialog frame, warning overlay set invisible), keeps them for the rest of the run and
    // destroys them in reverse order.
    struct Objects {
        model::AbstractModel* pModel;
        dialog::AbstractDialog* pDialog;
        widget::WidgetFlarmWarning* pFlarmWarning;
    };
    typedef Objects (*Builder)();

    // Names the builder that the first GetInstance runs. The program (or a test) sets it
    // once, before anything asks for the registry.
    static void SetBuilder(Builder pfnBuilder);

    // The one instance; the first call builds the objects.
    static ApplicationObjects& GetInstance();

    // Forgets the objects handed out, so that the next GetInstance builds a fresh set; their
    // owner destroys them. For test programs that run the front end several times, each on
    // objects of its own; the program builds its objects once.
    static void Discard();

    model::AbstractModel* GetModel() const { return m_objects.pModel; }
    dialog::AbstractDialog* GetDialog() const { return m_objects.pDialog; }
    widget::WidgetFlarmWarning* GetFlarmWarning() const { return m_objects.pFlarmWarning; }

    ApplicationObjects(const ApplicationObjects&) = delete;
    ApplicationObjects& operator=(const ApplicationObjects&) = delete;

private:
    static ApplicationObjects& Registry();

    ApplicationObjects();
    ~ApplicationObjects() = default;

    Objects m_objects;
    bool m_bBuilt;
};

}  // namespace core
