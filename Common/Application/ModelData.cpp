/*
 * Sets starting values for the model data and keeps the two flap position texts in fixed fields
 * that need no terminator when full; reading copies a field into a buffer one byte longer and
 * terminates it there.
 */
#include "Common/Application/ModelData.h"

#include <cstring>

#include "Common/MathEx.h"

namespace model {

namespace {

// Bounded copy of at most c_iFlapPosLen characters; the rest of the field is
// cleared, a full field gets no terminator.
void CopyFlapText(char (&acDst)[ModelData::c_iFlapPosLen], const char* pcText)
{
    // Clearing first means a shorter text leaves zeros behind it rather than the tail of the
    // previous one, and a null text leaves an empty field.
    std::memset(acDst, 0, sizeof(acDst));
    if (pcText == nullptr) {
        return;
    }
    for (int i = 0; i < ModelData::c_iFlapPosLen && pcText[i] != '\0'; ++i) {
        acDst[i] = pcText[i];
    }
}

void ReadFlapText(const char (&acSrc)[ModelData::c_iFlapPosLen],
                  char (&acOut)[ModelData::c_iFlapPosLen + 1])
{
    // All c_iFlapPosLen bytes are copied and the extra byte is terminated, so a full field without
    // a terminator reads as a complete string.
    std::memcpy(acOut, acSrc, sizeof(acSrc));
    acOut[ModelData::c_iFlapPosLen] = '\0';
}

}  // namespace

ModelData::ModelData()
{
    m_fElevation = 9999.0f;
    m_byGpsSatellites = 0;
    m_byGnssSatellites = 0;
    m_fGpsLatitude = common::Rad(46.15f);
    m_fGpsLongitude = common::Rad(15.15f);
}

void ModelData::SetFlapPos(const char* pcText)
{
    CopyFlapText(m_acFlapPos, pcText);
}

void ModelData::SetFlapPosRec(const char* pcText)
{
    CopyFlapText(m_acFlapPosRec, pcText);
}

void ModelData::GetFlapPos(char (&acOut)[c_iFlapPosLen + 1]) const
{
    ReadFlapText(m_acFlapPos, acOut);
}

void ModelData::GetFlapPosRec(char (&acOut)[c_iFlapPosLen + 1]) const
{
    ReadFlapText(m_acFlapPosRec, acOut);
}

}  // namespace model
