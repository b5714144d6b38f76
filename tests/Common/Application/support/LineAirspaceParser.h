// A small line grammar over the airspace parser base, for the tests:
//   AN name / AY type number / AF floor metres MSL / AH ceiling metres MSL /
//   DP lonDeg latDeg; a zone starts at AN and ends before the next AN.
#pragma once

#include <cstring>

#include "Common/Application/AbstractAirspaceParser.h"
#include "Common/Format.h"
#include "Common/MathEx.h"

namespace cubtest {

// GetKeyword classifies the line at iPos by its leading keyword; a NUL there means end of text,
// and any other line is a comment.
class LineAirspaceParser : public parse::AbstractAirspaceParser {
public:
    parse::ParserKeyword GetKeyword(int& iPos) override {
        if (At(iPos) == '\0') {
            return parse::pkEOF;
        }
        if (IsEqual(iPos, "AN", true)) {
            return parse::pkName;
        }
        if (IsEqual(iPos, "AY", true)) {
            return parse::pkType;
        }
        if (IsEqual(iPos, "AF", true)) {
            return parse::pkFloor;
        }
        if (IsEqual(iPos, "AH", true)) {
            return parse::pkCeil;
        }
        if (IsEqual(iPos, "DP", true)) {
            return parse::pkPoint;
        }
        return parse::pkComment;
    }

    // Reads one zone from iPos, calling Init first. The loop stops at the end of text or at a
    // second AN, leaving iPos on that line so the next call starts there. The call returns false
    // if no AN was met; otherwise CalculateRect runs over the gathered points.
    bool Parse(int& iPos) override {
        Init();
        MoveOverSpaces(iPos);
        bool bZone = false;
        while (true) {
            const parse::ParserKeyword e = GetKeyword(iPos);
            if (e == parse::pkEOF || (e == parse::pkName && bZone)) {
                break;
            }
            int iEnd = 0;
            bool bOK = false;
            int i = iPos;
            switch (e) {
                case parse::pkName:
                    FindValue(i, "AN", iEnd);
                    bZone = true;
                    {
                        // The name is cut to 63 characters, then terminated at that length.
                        const int iLen = iEnd - i < 63 ? iEnd - i : 63;
                        std::memcpy(m_achTitle, m_pchText + i, static_cast<size_t>(iLen));
                        m_achTitle[iLen] = '\0';
                    }
                    break;
                case parse::pkType:
                    FindValue(i, "AY", iEnd);
                    // The number is read as a float, truncated to int, and taken as a cub::Type
                    // value.
                    m_eType = static_cast<cub::Type>(static_cast<int>(ReadNumber(i, bOK)));
                    break;
                case parse::pkFloor:
                    FindValue(i, "AF", iEnd);
                    m_fFloor = ReadNumber(i, bOK);
                    m_eFloorAttr = cub::aaMSL;
                    break;
                case parse::pkCeil:
                    FindValue(i, "AH", iEnd);
                    m_fCeiling = ReadNumber(i, bOK);
                    m_eCeilingAttr = cub::aaMSL;
                    break;
                case parse::pkPoint: {
                    FindValue(i, "DP", iEnd);
                    const float fLon = ReadNumber(i, bOK);
                    const float fLat = ReadNumber(i, bOK);
                    // Points are given in degrees and stored in radians, in separate longitude and
                    // latitude vectors kept in step.
                    m_vfLon.push_back(common::Rad(fLon));
                    m_vfLat.push_back(common::Rad(fLat));
                    break;
                }
                default:
                    break;
            }
            // Every line, comments and unknown keywords included, is left for the next line once
            // handled.
            MoveToNextLine(iPos);
        }
        if (!bZone) {
            return false;
        }
        CalculateRect();
        return true;
    }

    using parse::AbstractAirspaceParser::At;
};

}  // namespace cubtest
