// Country codes of navigation data, their names and world regions.
#pragma once

#include <cstdint>

namespace route {

enum Country : int32_t {
    cInvalid = 0,
    cUnknown = 0,
    cAF = 1, cAL, cDZ, cAS, cAD, cAO, cAI, cAQ, cAG, cAR, cAM, cAW, cAU, cAT, cAZ, cBH, cBD, cBB,
    cBY, cBE, cBZ, cBJ, cBM, cBT, cBO, cBA, cBW, cBV, cBR, cIO, cVG, cBN, cBG, cBF, cBI, cCI, cKH,
    cCM, cCA, cCV, cKY, cCF, cTD, cCL, cCN, cCX, cCC, cCO, cKM, cCG, cCK, cCR, cHR, cCU, cCY, cCZ,
    cCD, cDK, cDJ, cDM, cDO, cTL, cEC, cEG, cSV, cGQ, cER, cEE, cET, cFO, cFK, cFJ, cFI, cMK, cFR,
    cGF, cPF, cTF, cGA, cGE, cDE, cGH, cGI, cGR, cGL, cGD, cGP, cGU, cGT, cGN, cGW, cGY, cHT, cHM,
    cHN, cHK, cHU, cIS, cIN, cID, cIR, cIQ, cIE, cIL, cIT, cJM, cJP, cJO, cKZ, cKE, cKI, cKW, cKG,
    cLA, cLV, cLB, cLS, cLR, cLY, cLI, cLT, cLU, cMO, cMG, cMW, cMY, cMV, cML, cMT, cMH, cMQ, cMR,
    cMU, cYT, cMX, cFM, cMD, cMC, cMN, cME, cMS, cMA, cMZ, cMM, cNA, cNR, cNP, cNL, cAN, cNC, cNZ,
    cNI, cNE, cNG, cNU, cNF, cKP, cMP, cNO, cOM, cPK, cPW, cPA, cPG, cPY, cPE, cPH, cPN, cPL, cPT,
    cPR, cQA, cRE, cRO, cRU, cRW, cST, cSH, cKN, cLC, cPM, cVC, cWS, cSM, cSA, cSN, cRS, cSC, cSL,
    cSG, cSK, cSI, cSB, cSO, cZA, cGS, cKR, cES, cLK, cSD, cSR, cSJ, cSZ, cSE, cCH, cSY, cTW, cTJ,
    cTZ, cTH, cBS, cGM, cTG, cTK, cTO, cTT, cTN, cTR, cTM, cTC, cTV, cVI, cUG, cUA, cAE, cGB, cUS,
    cUM, cUY, cUZ, cVU, cVA, cVE, cVN, cWF, cEH, cYE, cYU, cZM, cZW, cXK = 241,
    cAll = 242,
    cLastCountry = 243,
    cusAL = 243, cusAK, cusAZ, cusAR, cusCA, cusCO, cusCT, cusDE, cusDC, cusFL, cusGA, cusHI, cusID,
    cusIL, cusIN, cusIA, cusKS, cusKY, cusLA, cusME, cusMD, cusMA, cusMI, cusMN, cusMS, cusMO,
    cusMT, cusNE, cusNV, cusNH, cusNJ, cusNM, cusNY, cusNC, cusND, cusOH, cusOK, cusOR, cusPA,
    cusRI, cusSC, cusSD, cusTN, cusTX, cusUT, cusVT, cusVA, cusWA, cusWV, cusWI, cusWY, cusAS,
    cusGU, cusMP, cusPR, cusVI, cusFM, cusMH, cusPW = 301,
    cEnd = 302
};

enum Region : int32_t {
    rInvalid = 0,
    rUnknown = 0,
    rAF = 1,
    rAN = 2,
    rAS = 3,
    rEU = 4,
    rNA = 5,
    rOC = 6,
    rSA = 7,
    rAll = 8,
    rLastRegion = 9
};

// The country of the first table row whose short code matches pCN
// case-insensitively, a prefix counting as a match (common::StrCaseCmp);
// cUnknown when none does.
Country ParseCountry(const char* pCN);

// Names and region of a country; values without a row answer with the
// unknown row ("--", "Unknown", rUnknown), cAll with "--", "All", rUnknown.
const char* GetCountryShortName(Country eC);
const char* GetCountryLongName(Country eC);
Region GetRegionForCountry(Country eC);

// Name of a region; the empty text for a value without a row.
const char* GetRegionName(Region eR);

}  // namespace route
