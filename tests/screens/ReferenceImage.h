// Reference images of screens: a drawn display compared pixel for pixel with a PNG kept in
// the repository. A difference writes the new image and a difference image (changed pixels
// in magenta over a dimmed copy of the new one) into an output folder. With the environment
// variable FS_UPDATE_SCREENS set the references themselves are rewritten.
#pragma once

#include <cstdint>
#include <string>

namespace screens {

class ReferenceImages {
public:
    ReferenceImages(std::string referenceDir, std::string outputDir);

    // Empty when the display matches the reference <name>.png (or the reference was rewritten);
    // otherwise what differs and where the new and difference images went.
    std::string Check(const std::string& name, const uint16_t* pPixels, int iWidth, int iHeight) const;

    bool IsUpdating() const { return m_bUpdate; }

private:
    std::string m_referenceDir;
    std::string m_outputDir;
    bool m_bUpdate;
};

}  // namespace screens
