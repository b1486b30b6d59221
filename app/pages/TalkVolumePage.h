#pragma once
#include "app/pages/PortTrackbarPage.h"

// 通話ボリューム: the talk volume of each port (setting 30, m_anaTalkVolume),
// one horizontal trackbar per port from 0 (小) to 4 (大). The positions are
// set when the page is created and again on every load.
class CTalkVolumePage : public CPortTrackbarPage {
public:
    CTalkVolumePage();
};
