#pragma once
#include "app/pages/PortChoicePage.h"

// 呼出ベル周波数: the frequency of the ringing signal (setting 31, m_anaBellFrequence).
class CBellFrequencePage : public CPortChoicePage {
public:
    CBellFrequencePage();
};
